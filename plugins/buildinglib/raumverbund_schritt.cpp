// The room group's step: the boundary record of the step, one network step,
// the rooms' heat flows and temperatures, and the energy balance.
#include "plugins/buildinglib/raumverbund.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "foundation/komponenten/ergrec.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzstabilitaet.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbundergebnisse.h"

namespace {

constexpr double ZulaessigeBilanz = 0.001;   // per floor area [W/m²]
constexpr int32_t KuehlpauseMinute = 360;    // set-point cooling rests in this minute of the day

// The heat flows of one room in a step [W]; cooling is negative.
struct TRaumbilanz {
  double Flaechenheizung = 0.0;
  double Flaechenkuehlung = 0.0;
  double FreierLuftwechsel = 0.0;      // heat carried out by the free air change
  double MechanischerLuftwechsel = 0.0;
  double Gewinne = 0.0;
  double Luftheizung = 0.0;
  double Luftkuehlung = 0.0;
  double Verluste = 0.0;

  // Gains and services minus everything that left the room.
  double Bilanz() const {
    return Gewinne + Luftheizung + Flaechenheizung + Luftkuehlung + Flaechenkuehlung - Verluste - FreierLuftwechsel -
           MechanischerLuftwechsel;
  }
  TRaumbilanz& operator+=(const TRaumbilanz& b) {
    Flaechenheizung += b.Flaechenheizung;
    Flaechenkuehlung += b.Flaechenkuehlung;
    FreierLuftwechsel += b.FreierLuftwechsel;
    MechanischerLuftwechsel += b.MechanischerLuftwechsel;
    Gewinne += b.Gewinne;
    Luftheizung += b.Luftheizung;
    Luftkuehlung += b.Luftkuehlung;
    Verluste += b.Verluste;
    return *this;
  }
  // Into the eight heat-flow records from "PH" on, which a room's family and
  // the group's hold in the same order, for n identical groups; cooling
  // counts positive there.
  void SchreibeIn(const std::unique_ptr<Ergrec>* e, double n) const {
    e[0]->Wert = Luftheizung * n;
    e[1]->Wert = -Luftkuehlung * n;
    e[2]->Wert = Flaechenheizung * n;
    e[3]->Wert = -Flaechenkuehlung * n;
    e[4]->Wert = Gewinne * n;
    e[5]->Wert = FreierLuftwechsel * n;
    e[6]->Wert = MechanischerLuftwechsel * n;
    e[7]->Wert = Verluste * n;
  }
};

double Leistung(const TEdge* kante) { return kante != nullptr ? kante->GetPower() : 0.0; }
// The heat a fixed node gave the network in the step [J].
double Abgabe(const TNode* knoten) { return knoten != nullptr ? knoten->GetBoundaryEnergy() : 0.0; }
// The committed temperature, 0 for no node [°C]; the network caps it at 100.
double Temperatur(const TNode* knoten) { return knoten != nullptr ? knoten->GetTemperature(false) : 0.0; }

}  // namespace

double Heizkurventemperatur(double ta, double tn, double tg, double tMax, double tEnd) {
  if (ta <= tn) return tMax;
  if (ta >= tg) return tEnd;
  return tMax + (ta - tn) / (tg - tn) * (tEnd - tMax);
}

double Kuehlsollwert(const TKuehlvorgaben& kuehlung, double tAussen, double dtGleitend) {
  const double gleitend = tAussen - dtGleitend;
  return kuehlung.Gleitend && gleitend > kuehlung.Sollwert ? gleitend : kuehlung.Sollwert;
}

void SetzeSchrittwerte(TConditions& c, const TRaumverbundSchritt& s, const TSimZeit& zeit,
                       const TKuehlvorgaben& kuehlung, const TCalcParams& p) {
  c.heatingActive = s.HeizungAn;
  c.panelHeatingActive = s.FlaechenheizungAn;
  c.heatingSeason = s.Heizperiode;
  c.TOutside = s.TAussen;
  c.coolingByPower = s.Heizperiode == 0 && kuehlung.Splitgeraet;
  c.coolingEnabled = s.Kuehlperiode != 0 && kuehlung.SollwertGegeben;
  c.TSupplyAir = s.TZuluft;
  if (c.coolingEnabled && zeit.MinuteDesTages == KuehlpauseMinute) c.coolingEnabled = 0;
  if (c.coolingByPower || c.coolingEnabled) c.TCoolingSetpoint = Kuehlsollwert(kuehlung, s.TAussen, p.DTgliding);
  c.THeatingCurve = Flaechenheizungsvorlauf(p, c);
  c.TSupplyPanelCooling = s.TKaltwasserVorlauf;
  c.heatingFlowSum = 0.0;
  c.coolingFlowSum = 0.0;
}

bool BilanzGeschlossen(double bilanz, double bodenflaeche) {
  if (!(bodenflaeche > 0.0)) return true;
  return std::fabs(bilanz / bodenflaeche) <= ZulaessigeBilanz;
}

double Flaechenheizungsvorlauf(const TCalcParams& p, const TConditions& c) {
  return Heizkurventemperatur(c.TOutside, p.TDesignWinter, p.TheatingCurvemax, p.TPanelHeatingMax,
                              c.THeatingSetpoint + p.DTPanelHeatingMin);
}

void TRaumverbund::pruefeNeuerZeitschritt(const TSimZeit& zeit) {
  if (zeit.Zaehler != m_letzterZaehler) m_simulation->Update();
  m_letzterZaehler = zeit.Zaehler;
}

void TRaumverbund::setzeSchrittbedingungen(const TRaumverbundSchritt& s, const TSimZeit& zeit) {
  SetzeSchrittwerte(*m_bedingungen, s, zeit, m_kuehlung, *m_parameter);
  m_raeume->UpdateRooms(zeit.Stunde);
}

void TRaumverbund::pruefeStabilitaet(int32_t dt) {
  m_geprueftSchritt = dt;
  const TNode* knoten = InstabilerKnoten(*m_netz, dt);
  m_stabil = knoten == nullptr;
  if (!m_stabil)
    throw ECalculation("Zeitschritt zu lang fuEr das Netz des Raumverbunds %s (Knoten %s, %d s)",
                       {m_name.str(), knoten->GetName(), dt});
}

void TRaumverbund::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr || m_netz == nullptr) return;
  try {
    this->schritt(zeit, *static_cast<TRaumverbundSchritt*>(schritt));
  } catch (const std::exception& fehler) {
    meldeFehler(zeit, fehler.what());
  }
}

void TRaumverbund::schritt(const TSimZeit& zeit, TRaumverbundSchritt& s) {
  const int32_t dt = zeit.Schritt * 60;  // [s]
  if (dt <= 0) return;
  // A network found unstable at this step length is not stepped again.
  if (!m_stabil && dt == m_geprueftSchritt) return;
  pruefeNeuerZeitschritt(zeit);
  TConditions& c = *m_bedingungen;
  const TCalcParams& p = *m_parameter;
  const int32_t raeume = m_raeume->Count();
  for (int32_t i = 0; i < raeume; ++i) {
    c.gains[static_cast<size_t>(i)] = s.FaktorGewinne;
    c.ventilationConductance[static_cast<size_t>(i)] = s.FaktorLueftung;
  }
  c.THeatingSetpoint = s.THeizungSoll;
  if (p.ProgramMode == 1.0) c.transmittedFirstRoom = -s.Programmwert - 1.0;
  setzeSchrittbedingungen(s, zeit);
  if (s.THeizungVorlauf > 0.0) c.TSupplyHeatingAir = c.TSupplyPanelHeating = s.THeizungVorlauf;
  if (s.TKaltwasserVorlauf > 0.0) c.TSupplyCoolingAir = s.TKaltwasserVorlauf;

  // Before the network step, on the temperatures the step starts from: the
  // owner's three rooms, and every room with results.
  std::array<double, ErgebnisraeumeAnzahl> operativ{};
  const int32_t operativRaeume = std::min(raeume, m_ergRaeume >= 0 ? ErgebnisraeumeAnzahl : 3);
  for (int32_t i = 0; i < operativRaeume; ++i) {
    const size_t r = static_cast<size_t>(i);
    operativ[r] = m_raeume->Room(i).OperativeTemperature();
    if (m_hatNachtlueftung && i < 3) s.Lueftung[r] = c.ventilationConductance[r];
  }

  const double gespeichert = m_simulation->Simulate(dt) / dt;  // [W]
  if (dt != m_geprueftSchritt) pruefeStabilitaet(dt);

  // The sums go to the owner's record once, after the rooms.
  double pFenster = 0.0, pHeizung = 0.0, pKuehlung = 0.0, abluft = 0.0, lueftung = 0.0;
  double tMin = 1000.0, tMax = -1000.0, summeLuft = 0.0, summeGelueftet = 0.0;
  int32_t gelueftet = 0;
  TRaumbilanz gruppe;
  const double n = m_anzahl;
  const double fensterAnteilFlaechen = 1.0 - p.fWindowRadiationAir;
  const double* gewinne = c.gains.data();
  const double* sonne = c.solarGains.data();
  const double* luftTemperatur = c.roomTemperatures.data();
  const double* leitwertLueftung = c.ventilationConductance.data();
  for (int32_t i = 0; i < raeume; ++i) {
    const size_t r = static_cast<size_t>(i);
    const TRoom& raum = m_raeume->Room(i);
    TRaumbilanz b;
    b.Flaechenheizung = Abgabe(raum.panelHeatingNode) / dt;
    b.Flaechenkuehlung = Abgabe(raum.panelCoolingNode) / dt;
    b.FreierLuftwechsel = -Leistung(raum.freeAirEdge);
    b.MechanischerLuftwechsel = m_hatNachtlueftung ? -Leistung(raum.ventilationEdge) : 0.0;
    b.Gewinne = gewinne[r];
    const double luft = Leistung(raum.airHeatingCoolingEdge);
    (luft < 0.0 ? b.Luftkuehlung : b.Luftheizung) = luft;
    const double verlustknoten = raum.outerLossesNode != nullptr ? raum.outerLossesNode->GetLastEnergy() : 0.0;
    b.Verluste = verlustknoten / dt - Leistung(raum.windowLossesEdge) - fensterAnteilFlaechen * sonne[r];
    const double tLuft = luftTemperatur[r];
    if (raum.HasVentilationProfile()) {
      ++gelueftet;
      summeGelueftet += tLuft;
    }
    if (m_ergRaeume >= 0 && i < ErgebnisraeumeAnzahl) {
      const std::unique_ptr<Ergrec>* e = &m_ergrecs[static_cast<size_t>(m_ergRaeume + (ErgebnisraeumeAnzahl - 1 - i) * ErgebnisseProRaum)];
      e[ErgTR]->Wert = tLuft;
      e[ErgTRop]->Wert = operativ[r];
      e[ErgTRMoEb]->Wert = Temperatur(raum.extraCapacityNode);
      b.SchreibeIn(&e[ErgPH], n);
      e[ErgPWin]->Wert = sonne[r] * n;
    }
    const double heizung = b.Luftheizung + b.Flaechenheizung;
    const double kuehlung = b.Luftkuehlung + b.Flaechenkuehlung;
    if (i < 3) {
      s.PHeizung[r] = heizung;
      s.PKuehlung[r] = kuehlung;
      s.TOperativ[r] = operativ[r];
      s.TLuft[r] = tLuft;
    }
    tMin = std::min(tMin, tLuft);
    tMax = std::max(tMax, tLuft);
    summeLuft += tLuft;
    pHeizung += heizung;
    pKuehlung += kuehlung;
    pFenster += sonne[r];
    lueftung += leitwertLueftung[r];
    abluft += tLuft * leitwertLueftung[r];
    gruppe += b;
  }
  s.PFenster = pFenster;
  s.PHeizungSumme = pHeizung;
  s.PKuehlungSumme = pKuehlung;
  s.LueftungSumme = lueftung;
  s.TMin = tMin;
  s.TMax = tMax;
  s.TSummeGelueftet = summeGelueftet;
  s.AnzahlGelueftet = gelueftet;
  if (raeume > 0) s.TMittel = summeLuft / raeume;
  s.TAbluftMittel = !m_hatNachtlueftung ? abluft : lueftung > 0.0 ? abluft / lueftung : 0.0;

  if (m_ergGruppe >= 0) {
    const std::unique_ptr<Ergrec>* e = &m_ergrecs[static_cast<size_t>(m_ergGruppe)];
    gruppe.SchreibeIn(&e[ErgGruppePH], n);
    e[ErgGruppePkapaz]->Wert = gespeichert * n;
  }
  if (m_ergFlaechen >= 0 && raeume > 0) {
    const TRoom& erster = m_raeume->Room(0);
    const std::unique_ptr<Ergrec>* e = &m_ergrecs[static_cast<size_t>(m_ergFlaechen)];
    for (int32_t j = 0; j < TRoom::SurfaceCount; ++j) {
      const size_t f = static_cast<size_t>(j);
      e[ErgTFlaeche + j]->Wert = Temperatur(erster.walls[f].innerNode);
      e[ErgGFlaeche + j]->Wert = c.incidentFirstRoom[f];
    }
    const TNode* decke = erster.walls[TRoom::SurfaceCount - 1].innerNode;
    e[ErgPSchDe]->Wert = decke != nullptr ? decke->GetLastEnergy() / dt : 0.0;
    e[ErgGGlas]->Wert = c.transmittedFirstRoom;
  }

  if (c.heatingFlowSum > 0.0) {
    s.HeizungKapazitaetsstrom = c.heatingFlowSum;
    s.THeizungRuecklauf = s.THeizungVorlauf - gruppe.Luftheizung / c.heatingFlowSum;
  } else {
    s.HeizungKapazitaetsstrom = s.THeizungRuecklauf = 0.0;
  }
  if (c.coolingFlowSum > 0.0) {
    s.KaltwasserKapazitaetsstrom = c.coolingFlowSum;
    s.TKaltwasserRuecklauf = s.TKaltwasserVorlauf - gruppe.Luftkuehlung / c.coolingFlowSum;
  } else {
    s.KaltwasserKapazitaetsstrom = s.TKaltwasserRuecklauf = 0.0;
  }

  // Reported once a run: a later failing step ends here without building
  // its message or writing the listing again.
  if (!BilanzGeschlossen(gruppe.Bilanz() - gespeichert, m_bodenflaeche)) {
    if (m_fehlerGemeldet) return;
    throw ECalculation(Kennung.Klassenname.str() + " Balancetest failed");
  }
  if (zeit.Monat == 13 && !m_fehlerGemeldet) {
    schreibeNetzwerk();
    throw ECalculation("Nummer des Monats ist unguEltig!");
  }
}
