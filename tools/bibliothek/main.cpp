// bibliothek: makes the component library and the system template that the
// program ships in its folder's "Database/":
//
//   Components/<sub-folder>/<manufacturer><type>.kom   library components
//   Profiles/Consumption/Mehrfamilienhaus.kom           the example's load profile
//   Templates/WW-System.var                             the type-A system
//
//   bibliothek <program folder> <stamp file>
//
// Every component is made by the plug-ins themselves, through the module
// manager, from their classes and defaults, with manufacturer "Standard",
// library status 1 and an option text that starts with "FA=Standard" (the
// store search filters on it); each file is named by manufacturer and type
// as the library save names files. The build runs it after the plug-ins; it
// starts the program's start-up in a private HOME, writes each file through
// a temporary file, and writes the stamp file after a run without error.
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/projekte/variante.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Hersteller = "Standard";
constexpr const char* Wetterdatei = "PVGIS_TMY_45N_8E.wbv";
constexpr int32_t DatenIdKesselleistung = 8;  // the boiler's nominal power [W]

// One library component: its class, sub-folder, type and, for stores, the
// volume of one tank; what else sets it apart from its class's defaults.
struct TBibliotheksteil {
  const char* Gruppe;
  const char* Klasse;
  std::string TUnterOrdner::*Unterordner;
  const char* Typ;
  double Volumen = 0.0;      // [m³]; 0 keeps the class's
  double Leistung = 0.0;     // [W]; 0 keeps the class's
  void (*Anpassen)(TAbstractKomp&) = nullptr;  // what else the part needs
};

// A gas once-through heater keeps no water hot between draws: it has no
// standby loss, and its efficiency is the same in and out of the heating
// season and at any inlet temperature (on the lower heating value; natural
// gas's upper heating value is about 1.11 times the lower).
constexpr double DurchlauferhitzerNutzungsgrad = 0.86;     // [-]
constexpr double DurchlauferhitzerNutzungsgradHo = 0.775;  // [-]

// The gas once-through heater of the apartments' transfer stations: a boiler
// of the backup-heater type "Gastherme" (drawn as a gas flow heater) with its
// power fixed, which the systems that need a flow heater find by "DL=1".
void alsDurchlauferhitzer(TAbstractKomp& kessel) {
  auto* komponente = dynamic_cast<TUrKomp*>(&kessel);
  const std::span<uint8_t> block = komponente ? komponente->Parameterbytes() : std::span<uint8_t>();
  if (block.size() != sizeof(TBrennerParameter))
    throw std::runtime_error("der Kessel hat keinen passenden Parameterblock");
  constexpr uint8_t TypGastherme = 5;
  auto& parameter = *reinterpret_cast<TBrennerParameter*>(block.data());
  parameter.Nachheizungstyp = TypGastherme;
  parameter.LeistungSpezifisch = 0;
  for (double* eta : {&parameter.NutzungsgradSommer, &parameter.EtaRuecklaufTLow, &parameter.EtaRuecklaufTHigh})
    *eta = DurchlauferhitzerNutzungsgrad;
  for (double* eta :
       {&parameter.NutzungsgradSommer_HO, &parameter.EtaRuecklaufTLow_HO, &parameter.EtaRuecklaufTHigh_HO})
    *eta = DurchlauferhitzerNutzungsgradHo;
  TKomponentenKennung& kennung = *kessel.getKennungPtr();
  kennung.Name = "Durchlauferhitzer";
  kennung.Optionen = kennung.Optionen.str() + "NA=5;DL=1;";
}

// The smaller fresh-water station of 25 l/min: an exchanger whose fixed kA
// is a third of the station's nominal capacity flow.
void alsFrischwasserstation(TAbstractKomp& wt) {
  double kA = StationsKA(StationsVolumenstroeme[0]);
  wt.seturkompdata(DatenIdFesterKAWert, &kA);
}

const TBibliotheksteil Bibliothek[] = {
    {"kollektoren", "TFlachKollektor", &TUnterOrdner::KollektorOrdner, "Standard-Flachkollektor"},
    {"Kessel", "Tbrenner_mod", &TUnterOrdner::KesselOrdner, "Gaskessel  - 30", 0.0, 30000.0},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 200 l", 0.2},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 300 l", 0.3},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 400 l", 0.4},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 500 l", 0.5},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 750 l", 0.75},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 1000 l", 1.0},
    {"WWspmon", "TWWspmon", &TUnterOrdner::MonoSpeicherOrdner, "Monovalent 200 l", 0.2},
    {"WWspmon", "TWWspmon", &TUnterOrdner::MonoSpeicherOrdner, "Monovalent 300 l", 0.3},
    {"WWsporvat", "Twwspeicherorvat", &TUnterOrdner::WWSpeicherOrdner, "Warmwasserspeicher 300 l"},
    {"hzgPufferspeicher", "ThzgPuffersp", &TUnterOrdner::HeizungspufferOrdner, "Heizungspuffer 500 l", 0.5},
    {"hzgPufferspeicher", "ThzgPuffersp", &TUnterOrdner::HeizungspufferOrdner, "Heizungspuffer 800 l", 0.8},
    {"externerWT", "TexternerWT", &TUnterOrdner::WaermetauscherOrdner, "Externer Waermetauscher"},
    {"externerWT", "TexternerWT", &TUnterOrdner::FrischwasserOrdner, "Frischwasserstation 25", 0.0, 0.0,
     alsFrischwasserstation},
    {"Kessel", "Tbrenner_mod", &TUnterOrdner::KesselOrdner, "Gas-Durchlauferhitzer  - 22", 0.0, 22000.0,
     alsDurchlauferhitzer},
};

TKomponentenPlatz erzeuge(const char* gruppe, const char* klasse, const std::string& name) {
  TKomponentenPlatz k(ErzeugeKomponente(gruppe, klasse));
  if (!k) throw std::runtime_error(std::string("die Module bieten ") + gruppe + "/" + klasse + " nicht an");
  k->init(true, name, nullptr, nullptr, 0, 0);
  return k;
}

// The volume through the component's configuration document, as the
// configurator sets a parameter.
void setzeVolumen(TAbstractKomp& speicher, double volumen) {
  pugi::xml_document dokument;
  std::string typwort, klasse, schluessel;
  int32_t index = 0;
  speicher.getTypwort(typwort);
  speicher.getKennungVon(&speicher, klasse, index, schluessel);
  pugi::xml_node element = dokument.append_child(typwort.c_str());
  element.append_attribute("name") = klasse.c_str();
  if (!schluessel.empty() || index != 0) element.append_attribute("id") = schluessel.c_str();
  if (index != 0) element.append_attribute("index") = index;
  pugi::xml_node parameter = element.append_child("parameter");
  parameter.append_attribute("name") = "Volumenfest";
  parameter.text() = ZahlTextPunkt(volumen).c_str();
  TConfigurationReader leser(dokument);
  speicher.wendeKonfigurationAn(&leser);
}

// A library store named by its volume keeps that volume in every system, as
// a store imported from a product table does: the fixed volume, not one sized
// from the collector area and the daily draw.
void festesVolumen(TAbstractKomp& speicher) {
  auto* komponente = dynamic_cast<TUrKomp*>(&speicher);
  const std::span<uint8_t> block = komponente ? komponente->Parameterbytes() : std::span<uint8_t>();
  if (block.size() != sizeof(TWWSpeicherParameter))
    throw std::runtime_error("der Speicher hat keinen passenden Parameterblock");
  reinterpret_cast<TWWSpeicherParameter*>(block.data())->VolumenSpezifisch = 0;
}

std::string volumenzelle(TAbstractKomp& speicher) {
  Ladeinfo zeilen;
  speicher.getladeinfoZeile(zeilen);
  return zeilen.GueltigeAnzahl() >= 4 ? zeilen.Zeilen[3].str() : std::string();
}

// Marks the component as the library's: manufacturer, type, status, file
// name and the company option.
void alsBibliotheksteil(TAbstractKomp& k, const std::string& typ, const std::string& datei) {
  TKomponentenKennung& kennung = *k.getKennungPtr();
  kennung.Hersteller = Hersteller;
  kennung.Typ = typ;
  kennung.Bibliotheksstatus = 1;
  kennung.Dateiname = datei;
  kennung.Optionen = "FA=" + std::string(Hersteller) + ";" + kennung.Optionen.str();
}

void speichere(TAbstractKomp& k, const fs::path& datei) {
  fs::create_directories(datei.parent_path());
  SpeichereKomponentendatei(k, datei.string());
  std::printf("bibliothek: %s\n", datei.c_str());
}

void erzeugeKomponenten(const fs::path& komponenten) {
  for (const TBibliotheksteil& t : Bibliothek) {
    TKomponentenPlatz k = erzeuge(t.Gruppe, t.Klasse, "");
    const std::string datei = GueltigerDateiname(std::string(Hersteller) + t.Typ) + ".kom";
    alsBibliotheksteil(*k, t.Typ, datei);
    if (t.Volumen > 0.0) {
      setzeVolumen(*k, t.Volumen);
      festesVolumen(*k);
      const std::string liter = ZahlTextPunkt(t.Volumen * 1000.0);
      if (volumenzelle(*k) != liter)
        throw std::runtime_error(std::string(t.Typ) + ": das Volumen ist " + volumenzelle(*k) + " statt " + liter);
    }
    if (t.Leistung > 0.0) {
      double leistung = t.Leistung;
      k->seturkompdata(DatenIdKesselleistung, &leistung);
    }
    if (t.Anpassen != nullptr) t.Anpassen(*k);
    speichere(*k, komponenten / (UnterOrdner().*t.Unterordner) / datei);
  }
}

// The load profile the example's hot-water consumer holds.
void erzeugeProfil(const fs::path& profile) {
  TKomponentenPlatz profil = erzeuge("Lastgang", "TLastgang", "");
  const std::string name = profil->getKennungPtr()->Name.str();
  alsBibliotheksteil(*profil, "", name + ".kom");
  speichere(*profil, profile / UnterOrdner().VerbrauchOrdner / (name + ".kom"));
}

// The standard template of the type-A system: the standard system of a
// variant without window, prepared, with the bundled weather named without
// a folder.
void erzeugeVorlage(const fs::path& vorlagen) {
  Projekt projekt;
  const std::unique_ptr<TVariante> variante = StandardVariante(projekt);
  if (variante->Anlage() == nullptr || !variante->Rechenbereit())
    throw std::runtime_error("die Standardanlage konnte nicht erzeugt und vorbereitet werden");
  TAbstractKomp& anlage = *variante->Anlage();
  TKomponentenKennung& kennung = *anlage.getKennungPtr();
  kennung.Name = "WW-System";
  kennung.Hersteller = Hersteller;
  kennung.Typ = "A1";
  TAbstractKomp* wetter = anlage.findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  if (wetter == nullptr) throw std::runtime_error("die Standardanlage hat keine Wetterkomponente");
  TWetterAuswahl auswahl{};
  auswahl.Wetterdatei = Wetterdatei;
  auswahl.Standort = wetter->getKennungPtr()->Hersteller.str();
  UebertrageWetterdaten(anlage, &auswahl);
  speichere(anlage, vorlagen / "WW-System.var");
}

void erzeugeDatenbank(const fs::path& programm, const TWerkzeugmeldungen&) {
  TEigeneUmgebung umgebung("quel-bibliothek");
  {
    MainPresenter presenter;
    StarteProgrammOhneFenster(presenter, programm, QUEL_VERSION);
    erzeugeKomponenten(programm / "Database/Components");
    erzeugeProfil(programm / "Database/Profiles");
    erzeugeVorlage(programm / "Database/Templates");
  }
  for (const char* ordner : {"Database/Components", "Database/Profiles", "Database/Templates"})
    GibLesbarFrei(programm / ordner);
}

}  // namespace

int main(int argc, char** argv) { return FuehreWerkzeugAus(argc, argv, "bibliothek", erzeugeDatenbank); }
