// Reads arbitrary bytes as a building input document (rooms, constructions,
// layers, materials, windows, use profiles, phase-change curves) as the
// building components do: saved and read again it saves to the same bytes;
// its use profiles load; every room group of the reference and the PCM
// system builds its network (merging thin layers) and steps an hour of a
// winter night. A document the program cannot use raises the system's error.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/raumverbund.h"

namespace {

// More room groups than a building of three zones has.
constexpr int32_t MaxGruppen = 4;
constexpr int32_t Minuten = 60;

std::string gespeichert(const TXMLProjekt& projekt, const std::string& datei) {
  projekt.SpeichereDokument(datei);
  return LeseTextdatei(datei).value_or(std::string());
}

// Builds the group's network from its part of the document and steps it;
// the system's errors end the run as they end the program's.
void rechneGruppe(const TXMLSystemType& system, const TXMLDatensaetze& daten, int32_t index, TProfiles& profile,
                  TEinstrahlungsListe& einstrahlung) {
  TCalcParams parameter;
  parameter.Initialisieren();
  TPCMList pcm;
  TKomponentenPlatz platz(new TRaumverbund);
  auto& gruppe = static_cast<TRaumverbund&>(*platz);
  gruppe.init(true, "", nullptr, nullptr, 0, 0);
  ShortString<255> name(std::to_string(index));
  gruppe.setparams(&name);
  gruppe.setEinstrahlungsliste(&einstrahlung);
  gruppe.setProfile(&profile);
  gruppe.setPCMListe(&pcm);
  gruppe.Raumverbundknoten = system.Raumparameter().Item(index);
  gruppe.Technikknoten = system.Energietechnik();
  gruppe.Datensatzknoten = daten;
  TRaumverbundStart start;
  start.Parameter = &parameter;
  start.TAuslegungSommer = 30.0;
  try {
    gruppe.initrechne(true, &start);
    TRaumverbundSchritt schritt;
    schritt.TAussen = -5.0;
    schritt.TZuluft = -1000.0;
    schritt.THeizungSoll = 20.0;
    schritt.HeizungAn = 1;
    schritt.Heizperiode = 1;
    schritt.FaktorGewinne = 1.0;
    schritt.FaktorLueftung = 1.0;
    for (int32_t minute = 0; minute < Minuten; ++minute) {
      TSimZeit zeit;
      SetzeMinute(minute, zeit);
      zeit.Schritt = 1;
      profile.Advance(zeit);
      gruppe.rechne(zeit, &schritt);
      if (!gruppe.getFehlerliste().empty()) break;
    }
  } catch (const QuelException&) {
    // refused as the program refuses it
  }
  gruppe.nachrechne(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteFuzzBenutzerEin();
  GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  std::optional<TXMLProjekt> projekt;
  try {
    projekt = LeseProjekt(std::string_view(reinterpret_cast<const char*>(daten), groesse), "Gebaeude");
  } catch (const QuelException&) {
    return 0;
  }

  // What is saved reads back and saves the same.
  const std::string datei = (FuzzOrdner() / "gebaeude.xml").string();
  std::string einmal;
  try {
    einmal = gespeichert(*projekt, datei);
  } catch (const QuelException&) {
    return 0;  // an encoding the document cannot be written in
  }
  if (gespeichert(LadeProjekt(datei), datei) != einmal) std::abort();

  const TXMLDatensaetze datensaetze = projekt->Datensaetze();
  TProfiles profile;
  try {
    profile.Load(datensaetze.Profile());
  } catch (const QuelException&) {
    return 0;
  }
  static const std::unique_ptr<TStundenwerte> dunkel = std::make_unique<TStundenwerte>();
  static const TStundenwerte* stundenwerte = dunkel.get();
  TWetterDaten wetter;
  wetter.Stundenwerte = &stundenwerte;
  TEinstrahlungsListe einstrahlung;
  einstrahlung.SetLocation(wetter);
  for (const TXMLSystemType& system : {projekt->Referenzsystem(), projekt->PCMSystem()}) {
    const int32_t gruppen = system.Raumparameter().Count();
    for (int32_t i = 0; i < gruppen && i < MaxGruppen; ++i) rechneGruppe(system, datensaetze, i, profile, einstrahlung);
  }
  return 0;
}
