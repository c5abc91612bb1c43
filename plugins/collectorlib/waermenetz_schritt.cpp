// The run of the pipe network: the start checks, the minute step of both
// lines and the correction of the temperatures the connections receive.
#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/waermenetz.h"

namespace {

constexpr double Starttemperatur = 5.0;     // of both nodes [°C]
// A correction never moves a delivered temperature further [K].
constexpr double MaxKorrektur = 20.0;
// A jump between the delivered and the last corrected temperature above
// this asks for one-minute steps [K].
constexpr double Feinschrittsprung = 10.0;
constexpr double Gleich = 1e-10;  // [K]

}  // namespace

void Twaermenetz::initrechne(bool voll, void* daten) {
  if (const auto* start = static_cast<const TNetzStartdaten*>(daten)) {
    m_lieferungen = std::clamp<int32_t>(start->AnzahlLieferungen, 0, MaxNetzAnschluesse);
    m_entnahmen = std::clamp<int32_t>(start->AnzahlEntnahmen, 0, MaxNetzAnschluesse);
  }
  const TWaermenetzParameter& p = m_parameter;
  m_vl = Leitungskennwerte(p.Vorlauf, p.Werkstoff, p.AnzahlArmaturen * p.VerlustJeArmatur);
  m_rl = Leitungskennwerte(p.Ruecklauf, p.Werkstoff, 0.0);
  // A line without capacity cannot be stepped; the run goes on and reports
  // its steps as failed.
  if (!(m_vl.Waermekapazitaet > 0.0)) ZeigeNachricht("VL Netz <= 0");
  if (!(m_rl.Waermekapazitaet > 0.0)) ZeigeNachricht("RL Netz <= 0");
  if (!(m_vl.Aequivalentvolumen > 0.0)) ZeigeNachricht("VL Netzvol <= 0");
  if (!(m_rl.Aequivalentvolumen > 0.0)) ZeigeNachricht("RL Netzvol <= 0");
  if (const auto* start = static_cast<const TNetzStartdaten*>(daten);
      start != nullptr && start->Grenzstrom < start->StromLieferungen && start->Grenzstrom < start->StromEntnahmen)
    ZeigeNachricht(_("Volumenstrom der Entnahmen ist zu grosZ"));
  m_zustand = TSchrittzustand{};
  m_zustand.VL.TKnoten = m_zustand.RL.TKnoten = Starttemperatur;
  m_fehlerGemeldet = false;
  if (voll) TStdKomp::initrechne(voll, daten);
}

// The line as one mixed node: first its losses over the step, then the
// inflow displaces its volume.
void Twaermenetz::rechneLeitung(const TNetzKennwerte& k, TLeitungszustand& l,
                                std::span<const TNetzAnschluss> anschluesse, const TNetzSchrittdaten& s,
                                double dt) const {
  const double sekunden = 60.0 * dt;
  const double t = l.TKnoten;
  const double q = sekunden * ((s.TGebaeude - t) * k.VerlustGebaeude + (s.TAussen - t) * k.VerlustFreien +
                               (s.TErdreich - t) * k.VerlustErdreich);
  l.Verlust = -q / sekunden;
  const double tNachVerlust = t + q / k.Waermekapazitaet;
  double strom = 0.0, waerme = 0.0;
  for (const TNetzAnschluss& a : anschluesse) {
    strom += a.Strom;
    waerme += a.Strom * a.TEin;
  }
  l.Zustrom = strom;
  l.TZulauf = strom > 0.0 ? waerme / strom : 0.0;
  const double volumen = strom * sekunden / 1000.0;  // 1 kg per litre [m³]
  const double veq = k.Aequivalentvolumen;
  if (volumen <= veq) {
    l.TAuslauf = tNachVerlust;
    l.TKnoten = ((veq - volumen) * tNachVerlust + volumen * l.TZulauf) / veq;
  } else {
    l.TKnoten = l.TZulauf;
    l.TAuslauf = ((volumen - veq) * l.TZulauf + veq * tNachVerlust) / volumen;
  }
}

// The delivered temperature moved so that over time the connection gets
// the energy the line gave: the difference of each step accumulates and a
// quarter of it per minute flows back.
double Twaermenetz::korrigiere(const TSimZeit& zeit, size_t nummer, double strom, double vorher, double geliefert) {
  long double& korrekturleistung = m_zustand.Korrekturleistung[nummer];
  if (!(strom > 0.0)) {
    korrekturleistung = 0.0L;
    return geliefert;
  }
  if (std::fabs(vorher - geliefert) < Gleich) vorher = geliefert;
  if (std::fabs(geliefert - vorher) > Feinschrittsprung) pruefeFeinschritt(zeit);
  const double dt = zeit.Schritt;
  const long double kapazitaet = dt * strom * 60.0L * KollektorfeldWasserkapazitaet / 3600.0L;  // [Wh/K]
  korrekturleistung = static_cast<long double>(vorher - geliefert) * strom * KollektorfeldWasserkapazitaet;
  long double& differenz = m_zustand.Differenz[nummer];
  differenz += (vorher - geliefert) * kapazitaet;
  const long double korrektur =
      std::clamp<long double>(-differenz / kapazitaet * dt / 4.0L, -MaxKorrektur, MaxKorrektur);
  return geliefert + static_cast<double>(korrektur);
}

void Twaermenetz::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& s = *static_cast<TNetzSchrittdaten*>(schritt);
  const auto fehler = [&] {
    if (!m_fehlerGemeldet) meldeRechenfehler(0, zeit);
    m_fehlerGemeldet = true;
  };
  if (!(m_vl.Waermekapazitaet > 0.0 && m_rl.Waermekapazitaet > 0.0 && m_vl.Aequivalentvolumen > 0.0 &&
        m_rl.Aequivalentvolumen > 0.0)) {
    fehler();
    return;
  }
  try {
    const double dt = zeit.Schritt;
    const double tVLStart = m_zustand.VL.TKnoten, tRLStart = m_zustand.RL.TKnoten;
    const auto lieferungen = std::span<TNetzAnschluss>(s.Lieferungen, static_cast<size_t>(m_lieferungen));
    const auto entnahmen = std::span<TNetzAnschluss>(s.Entnahmen, static_cast<size_t>(m_entnahmen));
    TLeitungszustand& vl = m_zustand.VL;
    TLeitungszustand& rl = m_zustand.RL;
    rechneLeitung(m_vl, vl, lieferungen, s, dt);
    const bool durchreichen = s.Durchreichen != 0 && !entnahmen.empty();
    if (durchreichen) entnahmen[0].TEin = vl.TAuslauf;
    rechneLeitung(m_rl, rl, entnahmen, s, dt);
    for (size_t i = 0; i < lieferungen.size(); ++i) {
      TNetzAnschluss& a = lieferungen[i];
      a.TGeliefert = rl.TAuslauf;
      const double vorher = a.Strom > 0.0 ? a.TKorrigiert : rl.TKnoten;
      a.TKorrigiert = korrigiere(zeit, i, a.Strom, vorher, a.TGeliefert);
    }
    if (durchreichen) entnahmen[0].TKorrigiert = vl.TAuslauf;
    for (size_t j = 0; j < entnahmen.size(); ++j) {
      TNetzAnschluss& a = entnahmen[j];
      a.TGeliefert = vl.TAuslauf;
      const double vorher = a.Strom > 0.0 ? a.TKorrigiert : vl.TKnoten;
      a.TKorrigiert = korrigiere(zeit, lieferungen.size() + j, a.Strom, vorher, a.TGeliefert);
    }
    // Passed through, the connection returns exactly what it received.
    if (durchreichen) entnahmen[0].TKorrigiert = entnahmen[0].TGeliefert;
    const double inhaltVL = (vl.TKnoten - tVLStart) * m_vl.Waermekapazitaet / (60.0 * dt);
    const double inhaltRL = (rl.TKnoten - tRLStart) * m_rl.Waermekapazitaet / (60.0 * dt);
    s.Verlust = vl.Verlust + rl.Verlust;
    s.Inhaltsaenderung = inhaltVL + inhaltRL;
    schreibeErgebnisse(s, inhaltVL, inhaltRL);
  } catch (const std::exception&) {
    fehler();
  }
}

void Twaermenetz::schreibeErgebnisse(const TNetzSchrittdaten& s, double inhaltVL, double inhaltRL) {
  const TLeitungszustand& vl = m_zustand.VL;
  const TLeitungszustand& rl = m_zustand.RL;
  const TNetzAnschluss& lieferung = s.Lieferungen[0];
  const TNetzAnschluss& entnahme = s.Entnahmen[0];
  const double werte[AnzahlErgebnisse] = {
      vl.TKnoten,          vl.TZulauf,         entnahme.TGeliefert, entnahme.TKorrigiert,
      rl.TKnoten,          rl.TZulauf,         lieferung.TGeliefert, lieferung.TKorrigiert,
      vl.Zustrom,          rl.Zustrom,         vl.Verlust,          rl.Verlust,
      inhaltVL,            inhaltRL,
      static_cast<double>(m_zustand.Korrekturleistung[0]),
      static_cast<double>(m_zustand.Korrekturleistung[static_cast<size_t>(m_lieferungen)]),
  };
  const size_t n = std::min<size_t>(AnzahlErgebnisse, m_ergrecs.size());
  for (size_t e = 0; e < n; ++e) m_ergrecs[e]->Wert = werte[e];
}
