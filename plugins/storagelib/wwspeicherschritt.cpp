// The minute step of the hot-water tanks: the system's step record becomes
// connection volumes, exchanger inputs and heater switches of the layered
// tank; after the layered step the outlets and sensors go back into the
// record, and the auxiliary-heating control decides for the next step.
//
// The heaters of a step follow the auxiliary state and set temperature
// decided at the end of the previous step; what this step decides reaches
// the heaters in the next step and the system's boiler in this one.
#include "plugins/storagelib/stdwwspeicher.h"

#include <algorithm>
#include <exception>

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// Sensor numbers.
constexpr int32_t FuehlerNHAus = 1;
constexpr int32_t FuehlerNHEin = 2;
constexpr int32_t FuehlerKollAb = 3;
constexpr int32_t FuehlerKollBezug = 4;

// Water of a mass flow [kg/s] over a step [min] as volume [m3].
double volumenImSchritt(double massenstrom, int32_t minuten) { return minuten * massenstrom * 60.0 / 1000.0; }

// Index of day d (1..365) in an operating-day table.
size_t tagIndex(const TSimZeit& zeit) { return static_cast<size_t>(std::clamp(zeit.TagDesJahres, 1, 365) - 1); }

}  // namespace

void TStdWWSpeicher::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  // Without a set-up there are no connections to fill; the layered step
  // reports the missing initrechne.
  if (m_auslass == 0) {
    TStandardspeicher2::rechne(zeit, schritt);
    return;
  }
  auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
  try {
    schrittVorbereiten(zeit, r);
    TStandardspeicher2::rechne(zeit, schritt);
    schrittAuswerten(zeit, r);
  } catch (const std::exception&) {
    // The record keeps what was written before the error.
    meldeRechenfehler(0, zeit);
  }
}

// The parts of the step, inline in it.
inline void TStdWWSpeicher::schrittVorbereiten(const TSimZeit& zeit, const TWWSpeicherRechendaten& r) {
  const TWWSpeicherParameter& p = m_parameter;
  const double n = AnzahlSpeicher;
  TUmgebung = r.Umgebungstemperatur;

  WT2.Eintritt = r.SolarVorlauf;
  WT2.Durchfluss = r.SolarMassenstrom / n;
  WT2.Waerme = 0;
  WT2.KorrigierterAustritt = r.SolarRuecklaufKorrigiert;
  WT3.Eintritt = r.NHVorlauf;
  WT3.Durchfluss = r.NHMassenstrom / n;
  WT3.Waerme = 0;
  WT3.KorrigierterAustritt = r.NHRuecklauf;

  // The outlet delivers the draw and the circulation; the circulation comes
  // back at its height, cold water replaces the draw at the bottom.
  auto& a = Anschlusstabelle;
  const size_t kalt = static_cast<size_t>(m_kaltwasser - 1), aus = static_cast<size_t>(m_auslass - 1);
  a.Volumen[kalt] = volumenImSchritt(r.Zapfmassenstrom, zeit.Schritt);
  a.Eintrittstemperatur[kalt] = r.Kaltwassertemperatur;
  a.Eintrittstemperatur[aus] = r.WWAustritt;
  if (m_zirkulationsanschluss > 0) {
    const size_t zirk = static_cast<size_t>(m_zirkulationsanschluss - 1);
    a.Volumen[zirk] = volumenImSchritt(r.ZirkMassenstrom, zeit.Schritt);
    a.Eintrittstemperatur[zirk] = r.ZirkRuecklauf;
    a.Volumen[aus] = volumenImSchritt(-r.Zapfmassenstrom - r.ZirkMassenstrom, zeit.Schritt);
  } else {
    a.Volumen[aus] = volumenImSchritt(-r.Zapfmassenstrom, zeit.Schritt);
  }

  const size_t tag = tagIndex(zeit);
  m_brennerAn = p.BrennerVorhanden == 1 && r.NachheizungEin && p.BrennerBetriebstage[tag];
  mitNachheizung = m_brennerAn;
  if (m_brennerAn) Nachheizung.Solltemperatur = m_solltemperatur + p.DTBaus;
  m_heizstabAn = p.HStabVorhanden == 1 && r.NachheizungEin && p.HStabBetriebstage[tag];
  mitHeizstab = m_heizstabAn;

  // Each tank of the row takes its share; a single tank all, v / 1 being v.
  if (AnzahlSpeicher > 1)
    for (int32_t i = 0; i < AnzahlAnschluesse; ++i) a.Volumen[static_cast<size_t>(i)] /= n;
}

inline void TStdWWSpeicher::schrittAuswerten(const TSimZeit& zeit, TWWSpeicherRechendaten& r) {
  const TWWSpeicherParameter& p = m_parameter;
  const double n = AnzahlSpeicher;
  const auto& a = Anschlusstabelle;
  const size_t aus = static_cast<size_t>(m_auslass - 1);
  r.WWAustritt = a.Eintrittstemperatur[aus];
  r.WWAustrittGemischt = a.Austrittstemperatur[aus];
  r.Kollektorbezugstemperatur = fuehler(FuehlerKollBezug);
  r.SolarRuecklaufKorrigiert = WT2.KorrigierterAustritt;
  r.SolarRuecklauf = WT2.Austritt;
  r.NHRuecklauf = r.NHMassenstrom == 0 ? 0.0 : WT3.Austritt;
  r.KollektorladungErlaubt = p.Tkab > fuehler(FuehlerKollAb) ? 1 : 0;

  double soll = Grundsolltemperatur(r.WWSolltemperatur);
  if (p.OptimierteWWNH) soll = GleitenderSollwert(soll, fuehler(FuehlerKollBezug));
  m_solltemperatur = soll;
  r.Solltemperatur = soll;
  regleNachheizung(zeit, r, soll);

  r.WWWaerme =
      r.Zapfmassenstrom > 0 ? (r.WWAustrittGemischt - r.Kaltwassertemperatur) * r.Zapfmassenstrom * cpWasser : 0.0;
  setzeErgebnis(ErgKollBezug, fuehler(FuehlerKollBezug));
  setzeErgebnis(ErgKollAb, fuehler(FuehlerKollAb));
  setzeErgebnis(ErgNHEin, fuehler(FuehlerNHEin));
  setzeErgebnis(ErgNHAus, fuehler(FuehlerNHAus));

  r.Heizstableistung = m_heizstabAn ? n * Heizstab.Leistung : 0.0;
  setzeErgebnis(ErgHeizstab, r.Heizstableistung);
  r.HeizstabHeuteVerfuegbar = p.HStabVorhanden == 1 && p.HStabBetriebstage[tagIndex(zeit)] ? 1 : 0;

  const double brenner = m_brennerAn ? n * Nachheizung.Leistung : 0.0;
  r.Brennerwaerme = brenner;
  // Without an efficiency or a heating value there is nothing to divide by:
  // no primary energy and no fuel are counted.
  const double primaer = m_eta > 0 ? brenner / m_eta : 0.0;
  setzeErgebnis(ErgBrenner, brenner);
  setzeErgebnis(ErgBrennerPrimaer, primaer);
  setzeErgebnis(ErgVerbrauch, m_heizwert > 0 ? primaer / m_heizwert : 0.0);
  setzeErgebnis(ErgSolltemp, soll);
}

// Hysteresis between two sensors: on below the set temperature plus DTBein
// at sensor 2, off above it plus DTBaus at sensor 1, both only while the
// charging clock allows; while on, the boiler is asked for 10 K above the
// switch-off temperature.
inline void TStdWWSpeicher::regleNachheizung(const TSimZeit& zeit, TWWSpeicherRechendaten& r, double soll) {
  const TWWSpeicherParameter& p = m_parameter;
  const double anforderung = p.DTBaus > 0 ? soll + p.DTBaus + 10 : soll + 10;
  const bool erlaubt = LadezeitErlaubt(zeit);
  if (!r.NachheizungEin) {
    if (fuehler(FuehlerNHEin) < soll + p.DTBein && erlaubt) {
      r.NachheizungEin = 1;
      r.NHAnforderung = anforderung;
    }
    return;
  }
  if (fuehler(FuehlerNHAus) <= soll + p.DTBaus && erlaubt) {
    r.NHAnforderung = anforderung;
  } else {
    r.NachheizungEin = 0;
    r.NHAnforderung = 0;
  }
}
