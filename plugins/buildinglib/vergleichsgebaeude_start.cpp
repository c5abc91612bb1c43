// The start of a run of the comparison system's building: heating, cooling,
// the cold source and the air-handling unit from the variant's services,
// then its room groups and the cold source's size.
#include <cstdint>
#include <optional>

#include "foundation/kern/uebersetzung.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/raum.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"

namespace {

// The cold source's water: its capacity flow [W/K] per unit of flow [l/h].
constexpr double WasserkapazitaetProLiterStunde = 1.1560022222222222;
constexpr double StartKaltwasser = 25.0;  // supply and return of the cold source outside its season [°C]

}  // namespace

std::optional<TKMParameters> TGebaeude::Kaeltequelle(const TXMLKaeltequelle& quelle, const TCalcParams& c) {
  // Each source present replaces the one before it, where it sets a value.
  std::optional<TKMParameters> k;
  auto setze = [&k](uint8_t art, double leistung, double mittel, double abweichung, std::optional<double> grad) {
    if (!k) k.emplace();
    k->kind = art;
    k->maxPower = leistung;
    k->groundMeanTemperature = mittel;
    k->groundAmplitude = abweichung;
    if (grad) k->effectiveness = *grad;
  };
  if (const TXMLErdkollektoren e = quelle.Erdkollektoren(); e.HatWert("MaxLeistung"))
    setze(TKM::GroundCollector, e.MaxLeistung(), e.MittlereTemp(), e.Abweichung(), c.COPCollectorField);
  if (const TXMLErdsonde e = quelle.Erdsonde(); e.HatWert("MaxLeistung"))
    setze(TKM::Borehole, e.MaxLeistung(), e.MittlereTemp(), e.Abweichung(), c.COPEarthBore);
  if (const TXMLKKM e = quelle.KKM(); e.HatWert("MaxLeistung")) setze(TKM::Chiller, e.MaxLeistung(), 0.0, 0.0, 0.0);
  if (const TXMLTrKuehlwerk e = quelle.TrKuehlwerk(); e.HatWert("MaxLeistung"))
    setze(TKM::OutsideAir, e.MaxLeistung(), 0.0, 0.0, e.Ausnutzungsgrad() / 100.0);
  if (const TXMLNaKuehlwerk e = quelle.NaKuehlwerk(); e.HatWert("MaxLeistung"))
    setze(TKM::CoolingTower, e.MaxLeistung(), 0.0, 0.0, e.Ausnutzungsgrad() / 100.0);
  if (const TXMLSplitGeraet e = quelle.SplitGeraet(); e.HatWert("MaxSpezLeistung"))
    setze(Splitgeraet, e.MaxSpezLeistung(), 0.0, 0.0, std::nullopt);
  return k;
}

void TGebaeude::initrechne(bool voll, void* daten) {
  TStdKomp::initrechne(voll, daten);
  if (!voll) {
    for (TRaumverbund* gruppe : m_gruppen)
      if (gruppe != nullptr) gruppe->initrechne(false, nullptr);
    return;
  }
  m_fehlerGemeldet = false;
  if (!Variantenknoten) throw EInitialization(N_("Dem GebaEude ist keine Variante zugeordnet"));
  const TXMLEnergietechnik technik = Variantenknoten->Energietechnik();
  leseHeizung(technik.Heizung());
  leseKuehlung(technik.Kaelte());
  leseRLT(technik);
  starteGruppen();
  const Vergleichsgebaeudeparameter& p = m_daten;
  m_rltKuehlkapazitaet = p.RLTKuehlung != 0 ? m_nachtlueftung * rhoCAir / WasserkapazitaetProLiterStunde : 0.0;
  m_km->SetFlow(m_lueftungskapazitaet + m_rltKuehlkapazitaet);
  m_schritte = {};
  m_rltSchritt = TRLTStep{};
  m_kmSchritt = TKMStep{};
  m_kmSchritt.TSupply = m_kmSchritt.TReturn = StartKaltwasser;
}

// Without a heating period no day heats; the last day is cleared too, so
// that no value of an earlier run makes one.
void TGebaeude::leseHeizung(const TXMLHeizung& heizung) {
  Vergleichsgebaeudeparameter& p = m_daten;
  p.HeizSollwert = heizung.Solltemperatur();
  p.Nachtabsenkung = heizung.HatNachtabsenkung() ? 1 : 0;
  const TXMLHeizperiode periode = heizung.Heizperiode();
  if (periode.HatWert("Von")) {
    p.HeizperiodeVon = Jahrestag(periode.Von());
    p.HeizperiodeBis = Jahrestag(periode.Bis());
  } else {
    p.HeizperiodeVon = p.HeizperiodeBis = KeinTag;
  }
}

// A set point without a cold source keeps the set point's values and
// cools nothing.
void TGebaeude::leseKuehlung(const TXMLKaelte& kaelte) {
  Vergleichsgebaeudeparameter& p = m_daten;
  const TCalcParams& c = *m_parameter;
  m_kaeltequelle.reset();
  const TXMLSolltemperatur soll = kaelte.Solltemperatur();
  p.KuehlungGegeben = soll.HatWert("Wert") ? 1 : 0;
  if (p.KuehlungGegeben == 0) {
    p.KuehlSollwert = KeineKuehlung;
    p.GleitenderKuehlsollwert = 0;
    p.RLTKuehlung = 0;
    p.KuehlVorlauf = KeineKuehlung;
    return;
  }
  p.KuehlSollwert = soll.Wert();
  p.GleitenderKuehlsollwert = soll.IsKonstant() ? 0 : 1;
  const TXMLKaelteverteilung verteilung = kaelte.Kaelteverteilung();
  p.RLTKuehlung = verteilung.RLT() ? 1 : 0;
  const TXMLKAktiveFlaechen flaechen = verteilung.KAktiveFlaechen();
  p.KuehlVorlauf = flaechen.HatWert("Versorgungstemperatur") ? flaechen.Versorgungstemperatur() : c.TMinCompression;
  m_kaeltequelle = Kaeltequelle(kaelte.Kaeltequelle(), c);
  if (!m_kaeltequelle) {
    p.KuehlungGegeben = 0;
    return;
  }
  TKMParameters& k = *m_kaeltequelle;
  k.minSupplyTemperature = p.KuehlVorlauf;
  k.dayOfLowestGroundTemperature = c.DayOfYearTGroundHasMinimum;
  k.fixedSupplyTemperature = c.TMinCompression;
  m_km->SetParameters(k);
}

void TGebaeude::leseRLT(const TXMLEnergietechnik& technik) {
  Vergleichsgebaeudeparameter& p = m_daten;
  const TCalcParams& c = *m_parameter;
  const TXMLRLTAnlage anlage = technik.Lueftung().RLTAnlage();
  p.RLTAnlage = anlage.HatWert("Sommernachtlueftung") ? 1 : 0;
  TRLTParameters r;
  // Without a unit the one of an earlier run does nothing either.
  if (p.RLTAnlage == 0) {
    m_rlt->SetParameters(r);
    return;
  }
  p.RLTHeizung = technik.Heizung().Waermeverteilung().RLT() ? 1 : 0;
  r.reheatEnabled = p.RLTHeizung;
  const TXMLWaermerueckgewinnung rueckgewinnung = anlage.Waermerueckgewinnung();
  r.heatRecoveryPresent = rueckgewinnung.HatWert("Waermebereitstellungsgrad") ? 1 : 0;
  if (r.heatRecoveryPresent != 0) r.heatRecoveryEffectiveness = rueckgewinnung.Waermebereitstellungsgrad();
  const TXMLErdwaermetauscher erdreich = anlage.Erdwaermetauscher();
  r.groundExchangerPresent = erdreich.HatWert("MittlereTemp") ? 1 : 0;
  if (r.groundExchangerPresent != 0) {
    r.groundMeanTemperature = erdreich.MittlereTemp();
    r.groundAmplitude = erdreich.Abweichung();
  }
  r.groundExchangerEffectiveness = c.COPGroundHeatExchangerForAirCooling;
  if (p.KuehlungGegeben == 0) p.RLTKuehlung = 0;
  r.coolingCoilPresent = p.RLTKuehlung;
  r.dayOfLowestGroundTemperature = c.DayOfYearTGroundHasMinimum;
  r.coolingCoilEffectiveness = c.COPHeatExchangerForAirCooling;
  r.glidingDifference = c.DTgliding;
  r.supplyUndercooling = c.DTUnderCoolingAirSupply;
  m_rlt->SetParameters(r);
}

// Every group in use starts on its part of the document with the count it
// stands for and the weather's summer design temperature; the others rest,
// so that the run's results hold no columns of groups the building lacks.
void TGebaeude::starteGruppen() {
  const Vergleichsgebaeudeparameter& p = m_daten;
  m_lueftungskapazitaet = m_nachtlueftung = 0.0;
  for (int i = 0; i < MaxGruppen; ++i) {
    const auto g = static_cast<size_t>(i);
    TRaumverbund* gruppe = m_gruppen[g];
    if (gruppe == nullptr) continue;
    if (i > m_letzteGruppe || !gruppe->Raumverbundknoten) {
      gruppe->ruhtImLauf();
      continue;
    }
    m_anzahl[g] = Gruppenanzahl(gruppe->Raumverbundknoten->Haeufigkeit());
    TRaumverbundStart start;
    start.Anzahl = m_anzahl[g];
    start.Summenlueftung = p.RLTKuehlung;
    start.Flaechenkuehlungsmerker = !m_kaeltequelle || m_kaeltequelle->kind != TKM::Chiller ? 1 : 0;
    start.TAuslegungSommer = m_tAuslegungSommer;
    start.Parameter = m_parameter.get();
    start.Besitzer = 0;
    gruppe->initrechne(true, &start);
    m_lueftungskapazitaet += m_anzahl[g] * start.Lueftungskapazitaetsstrom;
    m_nachtlueftung += m_anzahl[g] * start.Nachtlueftungskapazitaet;
  }
}
