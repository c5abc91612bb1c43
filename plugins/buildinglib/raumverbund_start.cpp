// The room group's start of a run: the services of the variant, the boundary
// record's set-up and the rooms' start values around the network's build.
#include "plugins/buildinglib/raumverbund.h"

#include <limits>
#include <vector>

#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"

namespace {

constexpr double TagesendeStunde = 22.0;   // night ventilation may run from [h]
constexpr double TagesanfangStunde = 6.0;  // until [h]
constexpr double Kuehlhysterese = 2.0;     // [K]

}  // namespace

TKuehlvorgaben LiesKuehlvorgaben(const TXMLEnergietechnik& technik) {
  TKuehlvorgaben k;
  const TXMLKaelte kaelte = technik.Kaelte();
  const TXMLSolltemperatur soll = kaelte.Solltemperatur();
  if (soll.HatWert("Wert")) {
    k.SollwertGegeben = true;
    k.Sollwert = soll.Wert();
    k.Gleitend = !soll.IsKonstant();
  }
  const TXMLSplitGeraet split = kaelte.Kaeltequelle().SplitGeraet();
  if (split.HatWert("MaxSpezLeistung")) {
    k.Splitgeraet = true;
    k.SollwertGegeben = false;
    k.SpezLeistung = split.MaxSpezLeistung();
  }
  return k;
}

void TRaumverbund::beginneLauf(const TRaumverbundStart& start) {
  m_parameter = start.Parameter;
  m_anzahl = start.Anzahl;
  m_letzterZaehler = std::numeric_limits<int32_t>::min();
  m_geprueftSchritt = 0;
  m_stabil = true;
  m_fehlerGemeldet = false;
}

void TRaumverbund::leseTechnik(const TXMLEnergietechnik& technik) {
  const TXMLRLTAnlage rlt = technik.Lueftung().RLTAnlage();
  m_hatNachtlueftung = rlt.HatWert("Sommernachtlueftung");
  m_nachtlueftung = m_hatNachtlueftung && rlt.Sommernachtlueftung();
  m_kuehlung = LiesKuehlvorgaben(technik);
}

void TRaumverbund::richteBedingungenEin(const TXMLEnergietechnik& technik, const TRaumverbundStart& start,
                                        size_t raeume) {
  TConditions& c = *m_bedingungen;
  c.Create();
  c.SetRoomCount(raeume);
  c.dayEnd = TagesendeStunde;
  c.dayStart = TagesanfangStunde;
  uebernimmRechenparameter(*m_parameter, c);
  c.coolingHysteresis = Kuehlhysterese;

  const TXMLHeizung heizung = technik.Heizung();
  c.THeatingSetpoint = heizung.Solltemperatur();
  const TXMLWaermeverteilung waerme = heizung.Waermeverteilung();
  if (waerme.WAktiveFlaechen().HatWert("Versorgungstemperatur")) {
    c.heatingSupplyGiven = 1;
    c.TSupplyPanelHeating = waerme.WAktiveFlaechen().Versorgungstemperatur();
  }
  if (waerme.Radiatoren().HatWert("Auslegungsvorlauftemperatur")) {
    c.heatingByFlowTemperature = 1;
    c.TDesignFlowHeating = waerme.Radiatoren().Auslegungsvorlauftemperatur();
    c.TDesignReturnHeating = waerme.Radiatoren().Auslegungsruecklauftemperatur();
  }
  const TXMLKaelteverteilung kaelte = technik.Kaelte().Kaelteverteilung();
  if (kaelte.KAktiveFlaechen().HatWert("Versorgungstemperatur")) {
    c.coolingSupplyGiven = 1;
    c.TSupplyPanelCooling = kaelte.KAktiveFlaechen().Versorgungstemperatur();
  }
  if (kaelte.Klimatruhe().HatWert("Auslegungsvorlauftemperatur")) {
    c.coolingByFlowTemperature = 1;
    c.TDesignFlowCooling = kaelte.Klimatruhe().Auslegungsvorlauftemperatur();
    c.TDesignReturnCooling = kaelte.Klimatruhe().Auslegungsruecklauftemperatur();
  }

  c.TGround = m_parameter->Tground;
  c.ventilateOnOverheating = 0;
  c.summerNightVentilation = m_hatNachtlueftung;
  c.nightVentilationActive = m_nachtlueftung;
  c.reportVentilationFlow = start.Summenlueftung;
  c.panelCoolingLatch = start.Flaechenkuehlungsmerker;
  c.TCoolingSetpoint = m_kuehlung.Sollwert;
  c.TDesignSummer = start.TAuslegungSommer;

  const double startwert = m_parameter->TRoomsInit > 0.0 ? m_parameter->TRoomsInit
                                                          : c.THeatingSetpoint + c.heatingHysteresis;
  for (double& t : c.roomTemperatures) t = startwert;
}

void TRaumverbund::bestimmeRaumwerte(TRaumverbundStart& start, std::span<const double> bodenflaechen,
                                     std::optional<double> spezHeizleistung) {
  TConditions& c = *m_bedingungen;
  m_bodenflaeche = 0.0;
  double nachtlueftung = 0.0;
  for (int32_t i = 0; i < m_raeume->Count(); ++i) {
    const size_t r = static_cast<size_t>(i);
    TRoom& raum = m_raeume->Room(i);
    const double flaeche = bodenflaechen[r];
    m_bodenflaeche += flaeche;
    if (spezHeizleistung) c.maxHeatingPower[r] = flaeche * *spezHeizleistung;
    if (m_hatNachtlueftung) nachtlueftung += raum.volume * raum.mechanicalAirChangeRate;
    if (raum.airNode != nullptr) raum.airNode->SetTemperature(c.roomTemperatures[r]);
    c.maxCoolingPower[r] = m_kuehlung.Splitgeraet ? flaeche * m_kuehlung.SpezLeistung : 0.0;
  }
  start.Lueftungskapazitaetsstrom = m_raeume->totalFlow;
  start.Nachtlueftungskapazitaet = nachtlueftung;
}

void TRaumverbund::uebernimmNetz(std::shared_ptr<TNodeController> netz, std::unique_ptr<TConditions> bedingungen,
                                 std::unique_ptr<TRoomComposite> raeume, TRaumverbundStart& start,
                                 const TKuehlvorgaben& kuehlung) {
  beendeLauf();
  beginneLauf(start);
  m_netz = std::move(netz);
  m_simulation = m_netz.get();
  m_fabrik = m_netz.get();
  m_bedingungen = std::move(bedingungen);
  m_raeume = std::move(raeume);
  m_kuehlung = kuehlung;
  m_hatNachtlueftung = m_nachtlueftung = m_bedingungen->summerNightVentilation != 0;
  std::vector<double> flaechen;
  for (int32_t i = 0; i < m_raeume->Count(); ++i) flaechen.push_back(m_raeume->Room(i).floorArea);
  bestimmeRaumwerte(start, flaechen, std::nullopt);
}
