// The hot-water heater's minute step: the exchanger charges the tank's
// reheating connection once a request has waited long enough, the
// legionella protection raises the tank's set temperature while a phase
// runs, and the tank serves the draw.
#include "plugins/storagelib/wwbereiter.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TWWbereiter::rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) {
  const TWWbereiterBivdata& p = m_parameter;
  OrvatSpeicherdaten& tank = m_speicher;
  const bool angefordert = s.LadungEin != 0;
  const bool laden = angefordert && m_verzoegerung > Ladeverzoegerung;
  setzeWTLadung(laden, ladestrom(p.PSpezifisch, p.PVolumenstrom), ladestrom(p.SSpezifisch, p.SVolumenstrom), s,
                tank.TNHAustritt);
  if (laden) m_wt.SollTemp = p.SollTempFestGewaehlt != 0 ? p.SollTempFest : s.SollTempUebernahme;
  rechneWT(zeit, s, laden);

  pruefeLegionellen(zeit, tank.TNHAus);

  tank.TUmgebung = s.TUmgebung;
  tank.TNHSollVariabel = m_leg.PhaseLaeuft ? double{p.Legionellen.Schutztemperatur} : s.TWarmSoll;
  tank.TNHVorlauf = m_wt.TSekAus;
  tank.mNH = m_wt.WpSekundaer / cpWasser;
  tank.TKaltwasser = s.TKalt;
  tank.TZirkRuecklauf = s.TZirkRueck;
  tank.TWWSoll = s.TWarmSoll;
  tank.mWW = s.MZapf;
  tank.mZirk = s.MZirk;
  if (TAbstractKomp* t = Speicher()) t->rechne(zeit, &tank);

  if (m_leg.PhaseLaeuft)
    pruefeLegionellenEnde(p.Legionellen, zeit, m_leg.Phasenbeginn, m_leg.PhaseLaeuft, m_leg.Erreichtzeit, tank.TNHAus);

  // A new request restarts the delay; one that was already standing keeps
  // counting.
  m_verzoegerung += zeit.Schritt;
  if (!angefordert && tank.NHAnforderung != 0) m_verzoegerung = 0;

  s.TWarmAus = tank.TWWVorlauf;
  s.LadungEin = tank.NHAnforderung;
  s.SollTempUebernahme = tank.TNHVorlaufSoll;
}
