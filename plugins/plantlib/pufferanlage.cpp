// The shared part of the storage-centred systems: their results and fuel,
// the heating mark, the balance check and the schema's arrow rules.
#include "plugins/plantlib/pufferanlage.h"

#include <algorithm>
#include <utility>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/solarkreisanlage.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void FuegePufferergebnisseHinzu(TErgrecListe& e) {
  fuegeErgebnisHinzu(e, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(e, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckung Gesamt"), N_("Deckung Ges."), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energielieferung Solarsystem"), N_("E-Solar"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
}

TWWBereitungStart WWBereitungsstart(const TWWAuslegung& ww) {
  TWWBereitungStart b{};
  b.Zirkulation = ww.Zirkulation;
  b.Last2 = ww.Solltemperatur;
  b.Tagesvolumen = ww.Tagesvolumen;
  b.TWarmSoll = ww.Solltemperatur2;
  b.TKalt = ww.MinKaltwasser;
  return b;
}

TKesselAuslegung BereiterkesselAuslegung(double ladeleistung, double heizlast, uint8_t vorrang) {
  TKesselAuslegung k{};
  k.Leistung2 = ladeleistung;
  k.Leistung3 = heizlast;
  k.Vorrang = vorrang;
  k.Volumenstromregelung = 1;
  return k;
}

TBrennstoffRecord WaehlePufferbrennstoff(TStdSA& anlage, const TBrennstoffRecord& kessel) {
  const TSystemdaten& block = anlage.Systemdatenblock();
  TBrennstoffRecord brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : kessel;
  BenenneEinsparung(*anlage.getErgrecListe()[PufferErgEinsparung], brennstoff);
  return brennstoff;
}

void SetzePufferergebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, const TBrennstoffRecord& brennstoff,
                           const TPufferschritt& s, const TPufferergebnisplaetze& plaetze) {
  const auto e = [&](size_t i) -> Ergrec& { return *ergebnisse[i]; };
  SetzeEinsparung(e(PufferErgEinsparung), e(PufferErgCO2), s.Solar,
                  Einsparungsnutzungsgrad(block, s.Kesselnutzungsgrad), Einsparungsheizwert(block, brennstoff),
                  brennstoff);
  e(PufferErgNutzungsgrad).Wert = s.Solar;
  e(PufferErgNutzungsgrad).Wert2 = s.Einstrahlung;
  e(PufferErgDeckung).Wert = s.Solar;
  e(PufferErgDeckung).Wert2 = s.Solar + s.Zusatz;
  e(plaetze.Solar).Wert = s.Solar;
  e(plaetze.Zusatz).Wert = s.Zusatz;
}

double Bereiterwaerme(const TWWBereitungSchritt& b) {
  if (!(b.MPrimaer > 0.0)) return 0.0;
  return std::max(b.MPrimaer * cpWasser * (b.TPufferAus - b.TPrimaerRueck), 0.0);
}

void SetzeBereiterdeckung(Ergrec& deckung, double solar, double waerme) {
  const double ganz = std::max(waerme, 0.0);
  deckung.Wert = std::clamp(solar, 0.0, ganz);
  deckung.Wert2 = ganz;
}

void PufferergebnisseInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info, const TBrennstoffRecord& brennstoff,
                                const TSystemdaten& block, const TPufferergebnisplaetze& plaetze) {
  const auto quotient = [&](TPufferergebnis i, double& ziel) {
    const Ergrec& e = *ergebnisse[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  info.ESolarWW = ergebnisse[plaetze.Solar]->Jahr;
  TrageEinsparungEin(info, *ergebnisse[PufferErgEinsparung], brennstoff, info.ESolarWW,
                     Einsparungsheizwert(block, brennstoff), block);
  info.CO2Einsparung = ergebnisse[PufferErgCO2]->Jahr;
  quotient(PufferErgDeckung, info.DeckungGes);
  quotient(PufferErgNutzungsgrad, info.Nutzungsgrad);
}

double RechnePufferheizkreis(TAbstractKomp& heizkreis, Heizkreisschnittstelle& h, const Heizbedarfsschritt& bedarf,
                             double vorlauf, bool gesperrt, const TSimZeit& zeit) {
  return RechnePufferheizkreis(heizkreis, h, bedarf, vorlauf, vorlauf, gesperrt, zeit);
}

double RechnePufferheizkreis(TAbstractKomp& heizkreis, Heizkreisschnittstelle& h, const Heizbedarfsschritt& bedarf,
                             double vorlaufHT, double vorlaufNT, bool gesperrt, const TSimZeit& zeit) {
  h.Bedarf = bedarf.Bedarf;
  h.Lastanteil = bedarf.Lastanteil;
  h.QuelleHT = gesperrt ? 0.0 : vorlaufHT;
  h.QuelleNT = gesperrt ? 0.0 : vorlaufNT;
  heizkreis.rechne(zeit, &h);
  if (gesperrt) {
    h.MassenstromHT = h.MassenstromNT = 0.0;
    return 0.0;
  }
  return Mischung::Mischtemperatur(h.RuecklaufHT, h.MassenstromHT, h.RuecklaufNT, h.MassenstromNT);
}

bool BereitePufferanlageVor(TStdSA& anlage, const TPufferkinder& k, void* daten, TWetterDaten& wetter,
                            TKollektorkreis06Konfig& kreis) {
  TDatenimportRec* messdaten = &anlage.Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatz(anlage) || !BereiteWetterVor(*k.Wetter, daten, messdaten, wetter)) return false;
  bool bereit = true;
  k.Heizwaerme->setparams(&wetter);
  k.Heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return false;
  k.Station->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return false;
  kreis = TKollektorkreis06Konfig{};
  kreis.Wetter = &wetter;
  k.Solarkreis->setparams(&kreis);
  k.Solarkreis->vorausrechne(&kreis, bereit, nullptr);
  return bereit;
}

void StartePufferschritt(TSpeicher03Schritt& s, TKesselSchritt& k, double raum) {
  s.TUmgebung = raum;
  for (double* t : {&s.TBelRuecklauf, &s.TKollEinAus, &s.TKollAb, &s.TSchwellwert, &s.TWWVorlauf, &s.TWWEin, &s.TWWAus,
                    &s.THzgVorlauf, &s.THzgEin, &s.THzgRuecklauf, &s.TNHRuecklauf})
    *t = 20.0;
  s.KollAbschalten = 0;
  s.NHEin = 0;
  k.Solltemperatur = 0.0;
  k.Volumenstrom = 0.0;
  k.TVorlauf = 50.0;
}

Speicheranschlusssatz Pufferspeicheranschluesse() {
  Speicheranschlusssatz k{};
  k.Kreisflags[0] = 1;  // the collector loop
  k.Kreisflags[3] = 1;  // the heating draw
  k.Anschlusskorrektur[KorrekturBeladung] = 1;
  k.Anschlusskorrektur[KorrekturWW] = 1;
  k.Anschlusskorrektur[KorrekturHzg] = 1;
  k.Anschlusskorrektur[KorrekturNH] = 1;
  k.nachKollektorflaeche = 1;
  k.Detail = "P";
  return k;
}

void PufferanlageInMainInfo(TStdSA& anlage, const TPufferkinder& k, const TBrennstoffRecord& brennstoff,
                            TMainInfo& info, const TPufferergebnisplaetze& plaetze) {
  PufferergebnisseInMainInfo(anlage.getErgrecListe(), info, brennstoff, anlage.Systemdatenblock(), plaetze);
  info.Brennstoff = brennstoff;
  for (TAbstractKomp* kind : {k.Wetter, k.Heizwaerme, k.Heizkreis, k.Solarkreis, k.Speicher, k.Kessel, k.Station})
    if (kind != nullptr) kind->getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = true;
  info.Heizungohne = false;
  info.PufferSpohne = false;
  info.WWSp2ohne = true;
  info.SBTyp = 0.0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = true;
  anlage.TStdSA::getmaininfo(info);
  info.hatZwei_Kolls_OW = anlage.zweiKollektorkreisevorhanden();
}

// Every value is a child's annual result; a child without the record
// raises before anything is handed back.
void FuellePufferenergiebilanz(const std::string& anlage, const TPufferkinder& k, TEnergiebilanz& w) {
  for (const TAbstractKomp* kind : {k.Heizkreis, k.Solarkreis, k.Speicher, k.Kessel, k.Station})
    if (kind == nullptr) throw QuelException(FehlerDatenBeschaedigt, anlage + ": ein Platz der Anlage ist leer");
  FuelleKreisbilanz(k.Solarkreis, w, [](TAbstractKomp* kind, const std::string& name) {
    return kind != nullptr ? Jahreswert(*kind, name) : 0.0;
  });
  FuellePufferverbraucherbilanz(anlage, k, w);
}

void FuellePufferverbraucherbilanz(const std::string& anlage, const TPufferkinder& k, TEnergiebilanz& w) {
  for (const TAbstractKomp* kind : {k.Heizkreis, k.Speicher, k.Kessel, k.Station})
    if (kind == nullptr) throw QuelException(FehlerDatenBeschaedigt, anlage + ": ein Platz der Anlage ist leer");
  const TKomponentenListe& station = k.Station->getUnterkomponenten();
  TAbstractKomp* verbraucher = station.empty() ? nullptr : station.front().get();
  if (verbraucher == nullptr)
    throw QuelException(FehlerDatenBeschaedigt, anlage + ": die Station hat keinen Verbraucher");
  w[7] = Jahreswert(*k.Speicher, NameMitDetail(*k.Speicher, "WV-SP"));
  w[9] = Jahreswert(*k.Kessel, "PE-WaErmeerzeuger");
  w[10] = Jahreswert(*k.Kessel, "E-Kess");
  w[8] = Jahreswert(*verbraucher, "E-Zirk");
  w[11] = Jahreswert(*verbraucher, "E-TWW");
  w[21] = Jahreswert(*k.Heizkreis, "E-HK HT");
  w[22] = Jahreswert(*k.Heizkreis, "E-HK NT");
  w[23] = w[21] + w[22];
}

void SetzeHeizungsmerkmal(std::string& merkmale, bool heizung) {
  const size_t stelle = merkmale.find(heizung ? "Hzg=0" : "Hzg=1");
  if (stelle != std::string::npos) merkmale[stelle + 4] = heizung ? '1' : '0';
}

double Kreiseinstrahlung(TAbstractKomp* solarkreis, const TBilanzwert& wert) {
  double summe = 0.0;
  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p)
    if (TAbstractKomp* kreis = Kollektorkreis(solarkreis, p)) summe += wert(NameMitDetail(*kreis, "G Bezug, Versch."));
  return summe;
}

void PruefePufferbilanz(TAbstractKomp& anlage, TAbstractKomp* solarkreis, const TBrennstoffRecord& brennstoff,
                        void* daten, const char* kollektorwaerme, const TBilanzschluss& schliesse) {
  PruefePufferbilanz(
      anlage, [solarkreis](const TBilanzwert& wert) { return Kreiseinstrahlung(solarkreis, wert); }, brennstoff, daten,
      kollektorwaerme, schliesse);
}

void PruefePufferbilanz(TAbstractKomp& anlage, const std::function<double(const TBilanzwert&)>& einstrahlung,
                        const TBrennstoffRecord& brennstoff, void* daten, const char* kollektorwaerme,
                        const TBilanzschluss& schliesse) {
  PruefeAnlagenbilanz(anlage, daten, [&](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung += einstrahlung(wert);
    satz.Kollektorkreiswaerme = wert(kollektorwaerme);
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, brennstoff);
    // The solar heat used is the system's own record of what it gave the store.
    satz.Solarwaerme = wert("E-Solar");
    SchliesseHeizspeicherbilanz(satz, wert);
    if (schliesse) schliesse(satz, wert);
  });
}

TPufferschemaregel StandardPufferschemaregel() {
  TPufferschemaregel regel;
  regel.NachTyp.push_back({21, {6, 8}, {22, 23, 24}});
  return regel;
}

void PfeilregelPufferanlage(pugi::xml_node schema, const TEnergiebilanz& werte, uint8_t typnummer,
                            const TPufferschemaregel& regel) {
  const auto enthalten = [](const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  const TPufferschemaregel::TNachTyp* typ = nullptr;
  for (const TPufferschemaregel::TNachTyp& t : regel.NachTyp)
    if (t.Typnummer == typnummer) typ = &t;
  pugi::xml_node pfeilHT, pfeilNT;
  FuelleEnergieSchema(
      schema, werte,
      [&](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
        PfeilregelZirkulation(pfeil, id, w, regel.Zirkulation, regel.Warmwasser);
        if (enthalten(regel.Verborgen, id) || (typ != nullptr && enthalten(typ->Pfeile, id)))
          VerbergeSchemaelement(pfeil);
        if (regel.Zusatz) regel.Zusatz(pfeil, id, w);
        if (id == 22) pfeilHT = pfeil;
        if (id == 23) pfeilNT = pfeil;
      },
      [&](pugi::xml_node grafik, int id) {
        if (typ != nullptr && enthalten(typ->Grafiken, id)) VerbergeSchemaelement(grafik);
      });
  if (regel.Heizkreise) PfeilregelHeizkreise(pfeilHT, pfeilNT, werte);
}
