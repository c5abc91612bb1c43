#include "plugins/poollib/poolanlage.h"

#include <cstring>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/einsparung.h"

namespace {

// The schema's boiler: its picture, its fuel arrow and its heat to the pool.
constexpr int GrafikKessel = 5;
constexpr int PfeilKesselBrennstoff = 10;
constexpr int PfeilKesselWaerme = 42;

constexpr int32_t BrennstoffindexErdgas = 0;  // old fuel index of natural gas H
constexpr int32_t DialogDatenimport = -299;

}  // namespace

void SetzePoolblockVorgaben(TSystemdaten& block) {
  block.Referenzflag = 1;
  block.DienstSB = 1;
  if (HoleBrennstoffNachIndex(BrennstoffindexErdgas, block.Referenzbrennstoff))
    block.Brennstoff2 = block.Referenzbrennstoff;
}

void ZeigePoolanlagendialog(TStdSA& anlage, const char* dialog, int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = anlage.zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(dialog, anlage, code, daten);
}

void UebernehmeRaumtemperatur(uint8_t id, const void* daten, double& tUmgebung) {
  if (id == DatenIdRaumtemperatur && daten != nullptr) std::memcpy(&tUmgebung, daten, sizeof tUmgebung);
}

bool BereitePoolanlageVor(TStdSA& anlage, TAbstractKomp* wetter, void* daten, TWetterDaten& wetterdaten) {
  return MeldeLeerenPlatz(anlage) && wetter != nullptr &&
         BereiteWetterVor(*wetter, daten, &anlage.Systemdatenblock().Datenimport, wetterdaten);
}

void SchnellauslegungPoolanlage(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* feld, int32_t modus,
                                void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      // The assistant chooses no boiler for a pool system.
      assi.KesselBehalten = 1;
      SchnellauslegungWarmwasserMerkmale(anlage, wetter, nullptr, feld, assi);
      break;
    case 2:
      anlage.getKennungPtr()->Name = assi.Variantenname;
      Schnellauslegungen({wetter}, 2, daten);
      break;
    default:
      break;
  }
}

void RichtePoolwetterEin(TStdSA& anlage, TAbstractKomp& wetter, bool voll, TWetterDaten& wetterdaten) {
  wetter.initrechne(voll, nullptr);
  wetter.getparams(&wetterdaten);
  anlage.seturkompdata(DatenIdWetter, &wetterdaten);
}

bool BereiteHeizungspoolVor(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* heizwaerme,
                            TAbstractKomp* verbraucher, void* daten, TWetterDaten& wetterdaten) {
  TDatenimportRec* messdaten = &anlage.Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatz(anlage) || !BereiteWetterVor(*wetter, daten, messdaten, wetterdaten)) return false;
  bool bereit = true;
  heizwaerme->setparams(&wetterdaten);
  heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (bereit) verbraucher->vorausrechne(daten, bereit, messdaten);
  return bereit;
}

void StartePoolsatz(SchwimmbadKopplung& pool, const SchwimmbadStartwerte& start) {
  pool = SchwimmbadKopplung{};
  pool.tRuecklauf = start.sollTemp;
  pool.tBecken = pool.tBeckenAus = start.tStart;
}

void SetzePooleinsparung(Ergrec& einsparung, Ergrec& co2, double waerme, double nutzungsgrad,
                         const TSystemdaten& block, const TBrennstoffRecord& brennstoff) {
  SetzeEinsparung(einsparung, co2, waerme, nutzungsgrad, Einsparungsheizwert(block, brennstoff), brennstoff);
}

void SetzePoolMerkmale(TMainInfo& info) {
  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = true;
  info.Heizungohne = true;
  info.WWSp2ohne = true;
  info.WWBereitschaftsspeicherohne = true;
  info.WWohne = true;
  info.Nachheizungohne = true;
  info.mitDeckungHzg = false;
  info.mitDeckungSB = false;
  info.Warmwasservorrang = false;
  info.Speicherumschichtung = false;
}

void TragePooleinsparungEin(TMainInfo& info, const TErgrecListe& ergebnisse, const TBrennstoffRecord& brennstoff,
                            double solarwaerme, const TSystemdaten& block, bool immerReferenz) {
  const int32_t nutzungsgrad = FindeErgrec(ergebnisse, "Nutzungsgrad", false);
  if (nutzungsgrad >= 0) {
    const Ergrec& e = *ergebnisse[static_cast<size_t>(nutzungsgrad)];
    if (e.Jahr2 > 0.0) info.Nutzungsgrad = e.Jahr / e.Jahr2;
  }
  const int32_t einsparung = FindeErgrec(ergebnisse, brennstoff.EinsparungKurz.str(), false);
  if (einsparung >= 0)
    TrageEinsparungEin(info, *ergebnisse[static_cast<size_t>(einsparung)], brennstoff, solarwaerme,
                       Einsparungsheizwert(block, brennstoff), block, immerReferenz);
  else
    info.Brennstoff = brennstoff;
  const int32_t co2 = FindeErgrec(ergebnisse, "Verm. CO2-Emissionen", false);
  if (co2 >= 0) info.CO2Einsparung = ergebnisse[static_cast<size_t>(co2)]->Jahr;
}

void FuellePoolbilanz(TEnergiebilanz& w, TAbstractKomp* feld, TAbstractKomp* pool, double solarwaerme) {
  FuelleKollektorbilanz(feld, w);
  w[38] = solarwaerme;
  w[3] = w[38] + w[5] + w[4];
  w[39] = JahreswertVon(pool, "Schwimmbad", "WV-SB");
  w[40] = JahreswertVon(pool, "Schwimmbad", "E-SB Strahlung");
}

void FuellePoolschema(pugi::xml_node& schema, const TEnergiebilanz& werte, bool ohneNachheizung) {
  const auto pfeilregel = [ohneNachheizung](pugi::xml_node pfeil, int id, const TEnergiebilanz&) {
    if (ohneNachheizung && (id == PfeilKesselBrennstoff || id == PfeilKesselWaerme)) VerbergeSchemaelement(pfeil);
  };
  const auto grafikregel = [ohneNachheizung](pugi::xml_node grafik, int id) {
    if (ohneNachheizung && id == GrafikKessel) VerbergeSchemaelement(grafik);
  };
  FuelleEnergieSchema(schema, werte, pfeilregel, grafikregel);
}

// The heat of the two streams follows from the pool's own balance: its
// content changed by the passive gain less the losses plus what the
// streams brought.
void PruefePoolbilanz(Bilanzpruefsatz& satz, const TBilanzwert& wert, const std::string& kollektorwaerme) {
  satz.Einstrahlung = wert("G Bezug, Versch.");
  satz.Kollektorkreiswaerme = wert(kollektorwaerme);
  satz.Solarwaerme = satz.Kollektorkreiswaerme;
  satz.Kesselwaerme = wert("E-Kess");
  satz.EnergieEin = satz.Solarwaerme + satz.Kesselwaerme;
  satz.EnergieAus = Poolzufuhr(wert);
  satz.Differenz = satz.EnergieEin - satz.EnergieAus;
  satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
}

double Poolzufuhr(const TBilanzwert& wert) { return wert("E-SB Inhalt") - wert("E-SB Strahlung") + wert("WV-SB"); }

void SchliesseBilanzMitPool(Bilanzpruefsatz& satz, const TBilanzwert& wert) {
  satz.EnergieAus += Poolzufuhr(wert);
  satz.Differenz = satz.EnergieEin - satz.EnergieAus;
  satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
}

void TrageSolarpoolergebnisseEin(TMainInfo& info, const TErgrecListe& ergebnisse, const TSolarpoolErgebnisplaetze& p,
                                 bool nachheizung, const TBrennstoffRecord& brennstoff, const TSystemdaten& block) {
  const auto quotient = [&](size_t i, double& ziel) {
    const Ergrec& e = *ergebnisse[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(p.DeckungGes, info.DeckungGes);
  quotient(p.Nutzungsgrad, info.Nutzungsgrad);
  if (nachheizung) quotient(p.DeckungSB, info.DeckungSB);
  TrageEinsparungEin(info, *ergebnisse[p.Einsparung], brennstoff,
                     ergebnisse[p.SolarSpeicher]->Jahr + ergebnisse[p.SolarSB]->Jahr,
                     Einsparungsheizwert(block, brennstoff), block);
  info.CO2Einsparung = ergebnisse[p.CO2]->Jahr;
  info.ESolarWW = ergebnisse[p.SolarSpeicher]->Jahr;
  info.ESolarSB = ergebnisse[p.SolarSB]->Jahr;
}

int32_t RegistriereRuecklaufinhalt(TErgrecListe& liste) {
  return fuegeErgebnisHinzu(liste, 1, ErgrecImmerAusgeben,
                            _("AEnderung des Energieinhaltes im RuEcklauf des Solarkreises"), N_("E-RL Inhalt"), 203);
}
