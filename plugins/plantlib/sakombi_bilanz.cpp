// The combination-store system after a run: its annual summary, the
// 69-value energy balance (exchange id 7) and the balance check of what
// crossed the system's border.
#include <cstring>

#include "foundation/anlagen/anlagentypen.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombi.h"

void TSAKombi::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// Every value is a child's annual result or the system's own; a missing
// child or record raises before anything is handed back.
void TSAKombi::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  const auto rolle = [](size_t platz) { return SAKombiPlaetze[platz].Klassengruppe; };
  fuelleKollektorbilanz(w);
  w[7] = JahreswertVon(m_speicher, rolle(KombiPlatzSpeicher), "WV-SP");
  w[8] = JahreswertVon(m_verbraucher, rolle(KombiPlatzVerbraucher), "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, rolle(KombiPlatzVerbraucher), "E-TWW");
  w[9] = JahreswertVon(m_kessel, rolle(KombiPlatzKessel), "PE-WaErmeerzeuger");
  w[21] = JahreswertVon(m_heizkreis, rolle(KombiPlatzHeizkreis), "E-HK HT");
  w[22] = JahreswertVon(m_heizkreis, rolle(KombiPlatzHeizkreis), "E-HK NT");
  fuelleSpeicherbilanz(w);
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAKombi::fuelleSpeicherbilanz(TEnergiebilanz& w) {
  w[23] = JahreswertVon(m_speicher, SAKombiPlaetze[KombiPlatzSpeicher].Klassengruppe, "E-SP Hzg RL");
  w[10] = m_ergrecs[ergebnisplatz(ErgKesselSpeicher)]->Jahr;
  w[20] = m_ergrecs[ergebnisplatz(ErgKesselHeizung)]->Jahr;
}

void TSAKombi::fuelleKollektorbilanz(TEnergiebilanz& w) {
  FuelleKollektorbilanz(m_kollektorfeld, w);
  w[6] = JahreswertVon(m_kollektorfeld, SAKombiPlaetze[KombiPlatzKollektorfeld].Klassengruppe, "E-KK");
  w[3] = w[6] + w[5] + w[4];
}

// The types without heating circuit ("A5.1" and "A5.3") hide the heating's
// pictures 6 and 7 and its arrows 21 to 24.
void TSAKombi::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel;
  for (const char* ohneHeizung : {"A5.1", "A5.3"})
    regel.NachTyp.push_back({AnlagentypNummer(ohneHeizung), {6, 7}, {21, 22, 23, 24}});
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
}

void TSAKombi::trageQuotientEin(size_t ergebnis, double& ziel) const {
  const Ergrec& e = *m_ergrecs[ergebnis];
  if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
}

void TSAKombi::trageKombiinfoEin(TMainInfo& info, size_t einsparung, size_t co2, double solarwaerme) {
  TrageEinsparungEin(info, *m_ergrecs[einsparung], m_brennstoff, solarwaerme, einsparungsheizwert(),
                     Systemdatenblock());
  info.CO2Einsparung = m_ergrecs[co2]->Jahr;
  info.PufferSpohne = true;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = leseBlock().WWVorrang != 0;
  info.Speicherumschichtung = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  for (TAbstractKomp* k :
       {m_kollektorfeld, m_warmwasser, m_heizkreis, Wetterkomponente, m_heizwaerme, m_kessel, m_speicher})
    if (k != nullptr) k->getmaininfo(info);
}

void TSAKombi::getmaininfo(TMainInfo& info) {
  trageQuotientEin(ErgDeckungWW, info.DeckungWW);
  trageQuotientEin(ErgDeckungGes, info.DeckungGes);
  trageQuotientEin(ErgDeckungHzg, info.DeckungHzg);
  trageQuotientEin(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[ErgSolarWW]->Jahr;
  info.ESolarHzg = m_ergrecs[ErgSolarHzg]->Jahr;
  trageKombiinfoEin(info, ErgEinsparung, ErgCO2, m_ergrecs[ErgSolar]->Jahr);
  if (m_speicher != nullptr && !m_speicher->getErgrecListe().empty())
    info.ESpeicherverluste = m_speicher->getErgrecListe().front()->Jahr;
  // Only the system knows of the split (no child speaks of it): without it
  // the whole solar heat counts for hot water.
  info.TrennungWW_hzg_nichtmgl = !m_trennung;
  if (!m_trennung) info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;
  TStdSA::getmaininfo(info);
}

// In came the collector loop's heat and the boiler's, less what the store
// kept; out went the hot water, the circulation, the heating circuits'
// heat and the store's losses.
void TSAKombi::bilanzpruefen(void* daten) { PruefeHeizungsbilanz(*this, m_brennstoff, daten); }
