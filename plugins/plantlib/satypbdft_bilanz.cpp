// The directly fired systems after a run: the 69-value energy balance
// (exchange id 7), the arrows of the energy-flow schema, the balance check
// over both stores and the annual summary, in which the standby store's
// burner stands for the boiler.
#include <cstring>
#include <string>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/plantlib/satypbow.h"

void TSAtypB_DFTBasis::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// The circuit's loops at 0 to 6, 13 and 68; the burner's primary energy at
// 9, its heat at 10 and their difference at 66.
void TSAtypB_DFTBasis::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleSolarkreisbilanz(m_kreis, w);
  w[3] = w[6] + w[5] + w[4];
  const char* bereitschaft = Platzregeln()[DFTPlatzBereitschaftsspeicher].Klassengruppe;
  const char* solar = Platzregeln()[DFTPlatzSolarspeicher].Klassengruppe;
  w[14] = JahreswertVon(m_solarspeicher, solar,
                        m_solarspeicher != nullptr ? NameMitDetail(*m_solarspeicher, "WV-SP") : "WV-SP");
  w[7] = JahreswertVon(m_bereitschaftsspeicher, bereitschaft, "WV-SP");
  w[12] = JahreswertVon(m_bereitschaftsspeicher, bereitschaft, "E-el HS");
  w[9] = JahreswertVon(m_bereitschaftsspeicher, bereitschaft, "PE Brenner");
  w[10] = JahreswertVon(m_bereitschaftsspeicher, bereitschaft, "E Brenner");
  w[66] = w[9] - w[10];
  const char* verbraucher = Platzregeln()[DFTPlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW");
  w[15] = m_ergrecs[ErgSolar]->Jahr;
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypB_DFTBasis::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleWarmwasserSchema(*this, schema, info);
}

// In: the heat the preheat store took from the circuit, the burner's heat
// and the element's, less what both stores kept; out: hot water,
// circulation and both stores' losses.
void TSAtypB_DFTBasis::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    PruefeSolarkreisbilanz(m_kreis, satz, wert);
    PruefeZweispeicherbilanz(satz, wert, m_solarspeicher, m_brennstoff);
    // The burner's heat and primary energy stand for the boiler's.
    satz.Kesselwaerme = wert("E Brenner");
    satz.PrimaerenergieErzeuger = wert("PE Brenner");
    SchliesseSpeicherbilanz(satz);
  });
}

// The standby store's summary carries its burner as the boiler; the system
// names the store in the boiler's fields and counts the run's fuel.
void TSAtypB_DFTBasis::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckung, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff, info.ESolarWW,
                     Einsparungsheizwert(Systemdatenblock(), m_brennstoff), Systemdatenblock());
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;

  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = true;
  info.Heizungohne = true;
  info.WWSp2ohne = false;
  info.Warmwasservorrang = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;

  for (TAbstractKomp* k : {m_kreis, m_verbraucher, Wetterkomponente})
    if (k != nullptr) k->getmaininfo(info);
  info.KesselArt = _("modulierender Heizkessel");
  // The element that counts is the standby store's: it comes last.
  for (TAbstractKomp* k : {m_solarspeicher, m_bereitschaftsspeicher})
    if (k != nullptr) k->getmaininfo(info);
  if (m_bereitschaftsspeicher != nullptr) {
    const TKomponentenKennung& speicher = *m_bereitschaftsspeicher->getKennungPtr();
    info.Kesselbez = speicher.Name;
    info.KesselHersteller = speicher.Hersteller;
    info.KesselTyp = speicher.Typ;
    info.KesselBiblioCode = speicher.Bibliotheksstatus;
  }
  if (info.EHeizstab != -1.0) info.WWSpHeizstab = true;
  if (m_bereitschaftsspeicher != nullptr && m_solarspeicher != nullptr &&
      !m_bereitschaftsspeicher->getErgrecListe().empty() && !m_solarspeicher->getErgrecListe().empty())
    info.ESpeicherverluste =
        m_bereitschaftsspeicher->getErgrecListe().front()->Jahr + m_solarspeicher->getErgrecListe().front()->Jahr;
  geturkompdata(DatenIdEnergiebilanz, info.Energiebilanz);
  TStdSA::getmaininfo(info);
  info.Brennstoff = m_brennstoff;
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}
