// The shared part of the storage-centred systems: their results and fuel,
// the heating mark, the balance check and the schema's arrow rules.
#include "plugins/plantlib/pufferanlage.h"

#include <algorithm>
#include <utility>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/einsparung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"

void FuegePufferergebnisseHinzu(TErgrecListe& e) {
  fuegeErgebnisHinzu(e, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(e, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(e, 5, ErgrecImmerAusgeben, _("Deckung Gesamt"), N_("Deckung Ges."), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energielieferung Solarsystem"), N_("E-Solar"), 0);
  fuegeErgebnisHinzu(e, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
}

TBrennstoffRecord WaehlePufferbrennstoff(TStdSA& anlage, const TBrennstoffRecord& kessel) {
  const TSystemdaten& block = anlage.Systemdatenblock();
  TBrennstoffRecord brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : kessel;
  BenenneEinsparung(*anlage.getErgrecListe()[PufferErgEinsparung], brennstoff);
  return brennstoff;
}

void SetzePufferergebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, const TBrennstoffRecord& brennstoff,
                           const TPufferschritt& s) {
  const auto e = [&](TPufferergebnis i) -> Ergrec& { return *ergebnisse[i]; };
  SetzeEinsparung(e(PufferErgEinsparung), e(PufferErgCO2), s.Solar,
                  Einsparungsnutzungsgrad(block, s.Kesselnutzungsgrad), Einsparungsheizwert(block, brennstoff),
                  brennstoff);
  e(PufferErgNutzungsgrad).Wert = s.Solar;
  e(PufferErgNutzungsgrad).Wert2 = s.Einstrahlung;
  e(PufferErgDeckung).Wert = s.Solar;
  e(PufferErgDeckung).Wert2 = s.Solar + s.Zusatz;
  e(PufferErgSolar).Wert = s.Solar;
  e(PufferErgZusatz).Wert = s.Zusatz;
}

void PufferergebnisseInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info, const TBrennstoffRecord& brennstoff,
                                const TSystemdaten& block) {
  const auto quotient = [&](TPufferergebnis i, double& ziel) {
    const Ergrec& e = *ergebnisse[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  info.ESolarWW = ergebnisse[PufferErgSolar]->Jahr;
  TrageEinsparungEin(info, *ergebnisse[PufferErgEinsparung], brennstoff, info.ESolarWW,
                     Einsparungsheizwert(block, brennstoff), block);
  info.CO2Einsparung = ergebnisse[PufferErgCO2]->Jahr;
  quotient(PufferErgDeckung, info.DeckungGes);
  quotient(PufferErgNutzungsgrad, info.Nutzungsgrad);
}

double RechnePufferheizkreis(TAbstractKomp& heizkreis, Heizkreisschnittstelle& h, const Heizbedarfsschritt& bedarf,
                             double vorlauf, bool gesperrt, const TSimZeit& zeit) {
  h.Bedarf = bedarf.Bedarf;
  h.Lastanteil = bedarf.Lastanteil;
  h.QuelleHT = h.QuelleNT = gesperrt ? 0.0 : vorlauf;
  heizkreis.rechne(zeit, &h);
  if (gesperrt) {
    h.MassenstromHT = h.MassenstromNT = 0.0;
    return 0.0;
  }
  return Mischung::Mischtemperatur(h.RuecklaufHT, h.MassenstromHT, h.RuecklaufNT, h.MassenstromNT);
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
                        void* daten) {
  PruefePufferbilanz(
      anlage, [solarkreis](const TBilanzwert& wert) { return Kreiseinstrahlung(solarkreis, wert); }, brennstoff, daten);
}

void PruefePufferbilanz(TAbstractKomp& anlage, const std::function<double(const TBilanzwert&)>& einstrahlung,
                        const TBrennstoffRecord& brennstoff, void* daten) {
  PruefeAnlagenbilanz(anlage, daten, [&](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    // The heat the collector side gave the store is the system's own record of it.
    satz.Einstrahlung += einstrahlung(wert);
    satz.Kollektorkreiswaerme = wert("E-Solar");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, brennstoff);
    SchliesseHeizspeicherbilanz(satz, wert);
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
        if (id == 22) pfeilHT = pfeil;
        if (id == 23) pfeilNT = pfeil;
      },
      [&](pugi::xml_node grafik, int id) {
        if (typ != nullptr && enthalten(typ->Grafiken, id)) VerbergeSchemaelement(grafik);
      });
  PfeilregelHeizkreise(pfeilHT, pfeilNT, werte);
}
