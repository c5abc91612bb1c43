// The parts the system types share: identity, places and weather before a
// run, annual values, report head, conversion and quick design.
#include "plugins/basis/anlagenteile.h"

#include <span>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/anlageschreiben.h"

namespace {

// Stored blocks before this format kept old system data behind the parameters.
constexpr int32_t VersionMitSystemblockverweis = 1002;

}  // namespace

void SetzeSystemkennung(TKomponentenKennung& kennung, const std::string& name, const char* klassenname,
                        int32_t klassenindex, const char* merkmale, const char* hersteller) {
  kennung.Klassengruppe = "Solaranlagen";
  kennung.Klassenname = klassenname;
  kennung.Klassenindex = klassenindex;
  kennung.Hersteller = hersteller;
  kennung.Name = name;
  kennung.Optionen = merkmale;
}

void MeldeFehlendeKomponente(const char* klassengruppe) {
  MeldungsDialog(Format(_("Die Anlage kann nicht gerechnet werden: die Komponente \"%s\" fehlt."), {klassengruppe}),
                 mtWarning, mbOKOnly, 0, mbOK);
}

bool MeldeLeerenPlatz(TUrKomp& anlage, bool letzterPflicht) {
  const size_t anzahl = anlage.Platzregeln().size();
  return MeldeLeerenPlatzAusser(anlage, letzterPflicht || anzahl == 0 ? anzahl : anzahl - 1);
}

bool MeldeLeerenPlatzAusser(TUrKomp& anlage, size_t frei) {
  // Every step hands values from place to place; a system with an empty
  // place cannot run at all.
  const std::span<const TPlatzregel> regeln = anlage.Platzregeln();
  const TKomponentenListe& plaetze = anlage.getUnterkomponenten();
  for (size_t i = 0; i < regeln.size(); ++i) {
    if (i == frei || (i < plaetze.size() && plaetze[i])) continue;
    MeldeFehlendeKomponente(regeln[i].Klassengruppe);
    return false;
  }
  return true;
}

bool BereiteWetterVor(TAbstractKomp& wetter, void* daten, TDatenimportRec* messdaten, TWetterDaten& summe) {
  bool wetterGeladen = true;
  wetter.vorausrechne(daten, wetterGeladen, messdaten);
  summe = TWetterDaten{};
  wetter.getparams(&summe);
  if (summe.Stundenwerte != nullptr && *summe.Stundenwerte != nullptr) return true;
  MeldungsDialog(_("Klimadaten nicht gefunden"), mtWarning, mbOKOnly, 0, mbOK);
  return false;
}

double JahreswertVon(TAbstractKomp* komponente, const char* rolle, std::string_view kurzname) {
  if (komponente == nullptr)
    throw QuelException::Fmt(FehlerDatenBeschaedigt,
                             "Die Energiebilanz kann nicht gefuEllt werden: die Komponente \"%s\" fehlt.", {rolle});
  return Jahreswert(*komponente, kurzname);
}

void FuelleKollektorbilanz(TAbstractKomp* feld, TEnergiebilanz& w) {
  TAbstractKomp* kreis = nullptr;  // the collector loop holds the collector values
  if (feld != nullptr && !feld->getUnterkomponenten().empty()) kreis = feld->getUnterkomponenten().front().get();
  const auto kollektor = [&](size_t i, const char* kurzname) {
    w[i] = JahreswertVon(kreis, "kollektorkreise", kurzname);
  };
  kollektor(68, "G Brutto, Versch.");
  kollektor(0, "G Bezug, Versch.");
  kollektor(1, "WV-Koll opt");
  kollektor(2, "WV-Koll therm");
  kollektor(4, "WV-Koll Rohrinnen");
  kollektor(5, "WV-Koll RohrauSZen");
}

double JahreswertImPuffer(TKomponentenpuffer& puffer, int32_t anzahl, const std::string& kurzname) {
  const ShortString<255> gesucht(kurzname);
  puffer.ZurueckAuf(0);
  bool gefunden = false;
  for (int32_t i = 0; i < anzahl && !gefunden; ++i) {
    Ergrec e;
    puffer.Lese(e);
    gefunden = e.Kurzname == gesucht;
  }
  if (!gefunden) {
    DebugMeldung(_("Ergrec nicht gefunden:") + kurzname);
    return 0.0;
  }
  return TStdSA::leseErgebnis(puffer, anzahl, kurzname);
}

void PruefeAnlagenbilanz(TAbstractKomp& anlage, void* daten,
                         const std::function<void(Bilanzpruefsatz&, const TBilanzwert&)>& pruefe) {
  if (daten == nullptr) return;
  Bilanzpruefsatz& satz = *static_cast<Bilanzpruefsatz*>(daten);
  satz = Bilanzpruefsatz{};
  TKomponentenpuffer puffer;
  int32_t anzahl = 0;
  anlage.kopiereErgebnisse(puffer, anzahl);
  SchreibeBilanzpruefnamen(anlage, satz);
  pruefe(satz, [&](const std::string& kurzname) { return JahreswertImPuffer(puffer, anzahl, kurzname); });
}

void SchnellauslegungWarmwasserMerkmale(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher,
                                        TAbstractKomp* kollektoren, TQUEL_assiData& assi) {
  const TKomponentenKennung& kennung = *anlage.getKennungPtr();
  assi.Variantenname = kennung.Name;
  assi.Merkmale = kennung.Optionen;
  assi.Auslegungswert = 0.5;
  assi.MitHeizung = 0;
  assi.MitWarmwasser = 1;
  assi.MitSchwimmbad = 0;
  for (TAbstractKomp* k : {wetter, verbraucher, kollektoren})
    if (k != nullptr) k->TSSchnellauslegung(1, &assi);
}

void Schnellauslegungen(std::initializer_list<TAbstractKomp*> komponenten, int32_t modus, void* daten) {
  for (TAbstractKomp* k : komponenten)
    if (k != nullptr) k->TSSchnellauslegung(modus, daten);
}

void ZeichneKomponenteAn(TAbstractKomp* komponente, TPunkt position, TPunkt& ausdehnung) {
  ausdehnung = position;
  if (komponente != nullptr) komponente->initpaint(position, ausdehnung, true);
}

void SchreibeTypABericht(const TKomponentenKennung& kennung, const std::string& einzeiler, pugi::xml_node& bericht) {
  TAnlageSchreiben schreiber;
  schreiber.SetKnoten(bericht);
  schreiber.SetTitel(kennung.Name.str());
  schreiber.SetName(kennung.Typ.str());
  schreiber.SetEinzeiler(einzeiler);
  schreiber.SetHersteller(kennung.Hersteller.str());
  schreiber.schreibeBildUndTitel();
}

void KonvertiereTypA(TStdSA& anlage, int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  if (wert != 0 || anlage.getKennungPtr()->Version >= VersionMitSystemblockverweis) {
    anlage.TStdSA::konvertieren(wert, gespeicherteGroesse, puffer);
    return;
  }
  anlage.setzedefaultwerte(0, nullptr);
  const TSystemdaten vorher = anlage.Systemdatenblock();
  anlage.TStdSA::konvertieren(wert, gespeicherteGroesse, puffer);
  anlage.Systemdatenblock() = vorher;
}
