// The step of the charging system with space heating: the heating circuit
// on the boiler's flow of the last step, the exchanger, the solar stage
// with its own charging control, the boiler stage, and the boiler serving
// both tanks and the heating; then the heating return's preheating in the
// buffer for the next step.
#include <algorithm>

#include "plugins/basis/legionellen.h"
#include "plugins/storagelib/wwbereitunghzg.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// The solar stage stops charging above this sensor temperature [°C]; a
// reserve below it keeps room for the legionella heating unless the buffer
// is hot enough to do the disinfection itself.
constexpr double LadeGrenze = 63.0;
constexpr double Reserve = 10.0;               // [K]
constexpr double LegionellenPufferAbstand = 5.0;  // [K]
constexpr double Wiedereinschaltband = 5.0;    // [K]
// The mixing valve holds the exchanger this far below its largest flow
// temperature; a legionella phase that waits for its temperature gets this
// set temperature instead [°C].
constexpr double Beimischabstand = 6.0;  // [K]
constexpr double LegionellenWartetSoll = 61.0;
// The boiler's return while nothing flows through it [°C].
constexpr double RuecklaufOhneStrom = 2.0;
constexpr double KeinPufferstrom = 1e-11;  // [kg/s]

// The results after the saving and the avoided CO2, by index.
enum : size_t { ErgSolarHz = 2, ErgSolarWW, ErgKesselWW, ErgKesselHz, ErgLegKesselstufe, ErgLegSolarstufe };

// Both heating branches' flows mixed.
double Mischtemperatur(const Heizkreisschnittstelle& hk) {
  const double m = hk.MassenstromHT + hk.MassenstromNT;
  return m > 0 ? (hk.MassenstromHT * hk.RuecklaufHT + hk.MassenstromNT * hk.RuecklaufNT) / m : 0.0;
}

}  // namespace

bool SolarladungEin(bool ein, bool erreicht, double tl, double tPufferEin, double tPufferAusschalt, double dtEin,
                    double dtAus, double t1, double t2) {
  if (t1 > LadeGrenze) return false;
  const double r = tl + LegionellenPufferAbstand < tPufferEin && !erreicht ? 0.0 : Reserve;
  if (ein) return tPufferAusschalt - dtAus > t2 && t1 < LadeGrenze - r + Wiedereinschaltband;
  return t1 < tPufferEin - dtEin && t1 < LadeGrenze - r;
}

void TwwbereiterundHzg::setzeWT(const TWWBereitungHzgSchritt& s, bool laden) {
  const TWWbereiterBivdata& p = m_parameter;
  // The specific flows are shares of the largest hourly flow.
  setzeWTLadung(laden, primaerstrom(), sekundaerstrom(), s, m_solar.TBelAustritt);
  if (!laden) return;
  m_wt.SollTemp = p.SollTempFestGewaehlt != 0 ? double{p.SollTempFest} : s.SollTempUebernahme;
  if (p.Beimischung != 0) {
    const bool legionellenWartet =
        p.Legionellenschaltung != 0 && p.Legionellen.Erkennung != 0 && !m_leg.TemperaturErreicht;
    m_wt.SollTemp = legionellenWartet ? LegionellenWartetSoll : p.TVorlaufMax - Beimischabstand;
  }
}

void TwwbereiterundHzg::rechneSolarladung(const TSimZeit& zeit, TWWBereitungHzgSchritt& s) {
  const TWWbereiterBivdata& p = m_parameter;
  rechneSolarstufe(zeit, s, m_leg.PhaseLaeuft ? m_ladestrom : 0.0);
  const OrvatSpeicherdaten& solar = m_solar;
  s.SollTempUebernahme = 0;

  // The system's own control, not the tank's request; every switching asks
  // the year loop for finer steps.
  const bool bisher = s.LadungEin != 0;
  const bool ein = SolarladungEin(bisher, m_leg.TemperaturErreicht, p.Legionellen.Schutztemperatur, s.TPufferEin,
                                  s.TPufferAusschalt, hzgStart().DTEin, hzgStart().DTAus, solar.TBelRef,
                                  solar.TBelAus);
  s.LadungEin = ein ? 1 : 0;
  if (ein != bisher) pruefeFeinschritt(zeit);
}

void TwwbereiterundHzg::rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& familie) {
  auto& s = static_cast<TWWBereitungHzgSchritt&>(familie);
  const TWWBereitungHzgStart& r = hzgStart();
  TKesselSchritt& k = m_kessel;

  // Heating circuit on the boiler's flow of the last step.
  m_hk.Bedarf = s.QHzBedarf;
  m_hk.Lastanteil = s.HzWert2;
  m_hk.QuelleHT = m_hk.QuelleNT = k.TVorlauf;
  if (TAbstractKomp* hk = Heizkreis()) hk->rechne(zeit, &m_hk);
  const double mHz = m_hk.MassenstromHT + m_hk.MassenstromNT;
  const double tr = Mischtemperatur(m_hk);

  const bool laden = s.LadungEin != 0;
  setzeWT(s, laden);
  rechneWT(zeit, s, laden);
  pruefeLegionellen(zeit, m_solar.TLegAus);
  rechneSolarladung(zeit, s);

  // Boiler stage: the boiler's flow reaches its reheating connection while
  // the stage asks for heat, its legionella connection during a phase.
  const bool phase = m_leg.PhaseLaeuft;
  OrvatSpeicherdaten& stufe = m_speicher;
  OrvatSpeicherdaten& solar = m_solar;
  setzeZapfung(stufe, s, solar.TEntAustritt);
  stufe.mNH = !phase && stufe.NHAnforderung != 0 ? m_ladestrom : 0.0;
  stufe.mLeg = phase ? m_ladestrom : 0.0;
  if (TAbstractKomp* t = Platz(PlatzKesselstufe)) t->rechne(zeit, &stufe);
  s.TWarmAus = stufe.TWWVorlauf;
  s.SollTempUebernahme = 0;

  // Boiler for tanks and heating.
  if (phase) {
    pruefeLegionellenEnde(m_parameter.Legionellen, zeit, m_leg.Phasenbeginn, m_leg.PhaseLaeuft, m_leg.Erreichtzeit,
                          k.TRuecklauf);
    if (!m_leg.PhaseLaeuft) solar.LegAnforderung = 0;
  }
  const double nhSoll = stufe.NHAnforderung != 0 ? stufe.TNHVorlaufSoll : 0.0;
  const double legSoll = solar.LegAnforderung != 0 ? solar.TLegVorlaufSoll : 0.0;
  k.Solltemperatur = std::max({m_hk.VorlaufSollHT, m_hk.VorlaufSollNT, nhSoll, legSoll});
  k.Anforderung = s.QHzBedarf > 0 || stufe.NHAnforderung != 0 || solar.LegAnforderung != 0 ? 1 : 0;
  k.Heiztag = s.QHzBedarf > 0 ? 1 : 0;
  // While the heating return runs through the buffer (as decided in the
  // last step), this step's heating flow reaches the boiler at the buffer's
  // outlet temperature. One step's flows weight the mean.
  const bool durchPuffer = m_hzPuffer > KeinPufferstrom;
  const double tPuffer = s.TPufferHzVorlauf > 0 ? s.TPufferHzVorlauf : s.TPufferAus;
  const double tHz = durchPuffer ? tPuffer : tr;
  const double mPuffer = durchPuffer ? mHz : 0.0;
  k.Volumenstrom = stufe.mNH + stufe.mLeg + mHz;
  k.TRuecklauf = k.Volumenstrom > 0
                     ? (stufe.TNHAustritt * stufe.mNH + solar.TLegAustritt * stufe.mLeg + tHz * mHz) / k.Volumenstrom
                     : RuecklaufOhneStrom;
  const double qWW = stufe.QNH + stufe.QLeg + solar.QLeg;
  const double qHz = (k.TVorlauf - tHz) * mHz * cpWasser;
  if (TAbstractKomp* kessel = Kessel()) kessel->rechne(zeit, &k);
  // The burner's heat: a return warmer than the boiler's water warms the
  // water, which gives that heat back later; it is no heat of the boiler.
  s.QKesselGesamt = k.Brennerwaerme;

  // The heating return's preheating in the buffer for the next step.
  const bool vorwaermen = (s.TPufferHzEin - tr > r.DTHzEin && tr > 0) || (m_hzPuffer > 0 && s.TPufferHzAus - tr > r.DTHzAus);
  m_hzPuffer = vorwaermen ? mHz : 0.0;
  s.MHzPuffer = m_hzPuffer;
  s.THzRueck = tr;

  s.QKesselWW = qWW;
  s.QSolarWW = solar.QEnt - solar.QLeg;
  s.MHzPufferJetzt = mPuffer;
  s.QSolarHz = (tPuffer - tr) * mPuffer * cpWasser;
  s.QSolarGesamt = s.QSolarHz + s.QSolarWW;
  rechneEinsparung(s.QSolarGesamt);
  m_ergrecs[ErgSolarHz]->Wert = s.QSolarHz;
  m_ergrecs[ErgSolarWW]->Wert = s.QSolarWW;
  m_ergrecs[ErgKesselWW]->Wert = qWW;
  m_ergrecs[ErgKesselHz]->Wert = qHz;
  m_ergrecs[ErgLegKesselstufe]->Wert = stufe.QLeg;
  m_ergrecs[ErgLegSolarstufe]->Wert = solar.QLeg;
}
