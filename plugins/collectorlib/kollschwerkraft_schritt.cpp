// The steps of the gravity loop: the switching of the circulation, the
// buoyancy-driven flow, the minute step and the hourly step.
#include <exception>

#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollschwerkraft.h"

namespace {

// The hourly model feeds the loop this much above the store's return [K].
constexpr double StundenZulaufzuschlag = 1.0;

}  // namespace

void TKollSchwerkraft::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr)
    return MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, _("Kollektorfeld ohne Kollektorkreis"));
  try {
    rechneSchritt(zeit, *static_cast<TKollektorfeldDaten*>(schritt));
  } catch (const std::exception& e) {
    MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, e.what());
  }
}

// The loop outlet of the previous step serves as the collector sensor: while
// the loop rests it stagnates and its outlet is the collector's.
void TKollSchwerkraft::rechneSchritt(const TSimZeit& zeit, TKollektorfeldDaten& d) {
  TSchrittzustand& z = m_zustand;
  if (z.Tageswechsel.NeuerTag(zeit)) z.Tagesmaximum = 0.0;
  const bool vorher = z.Umlauf != 0;
  if (!d.Freigabe) {
    z.Umlauf = 0;
  } else if (schaltetUm(z.TAus, d)) {
    z.Umlauf = !z.Umlauf;
    if (z.Umlauf) pruefeFeinschritt(zeit);
  }
  z.TRueck = d.TRuecklauf;
  double c = z.Umlauf ? SchwerkraftFaktor(z.TAus, z.TRueck) * m_c0 : 0.0;  // [W/K]
  d.Massenstrom = c / KollektorfeldWasserkapazitaet;
  if (z.Umlauf && !vorher) {
    // The step in which circulation starts passes no flow; the negative
    // sign tells the system the flow to come.
    c = 0.0;
    d.Massenstrom = -d.Massenstrom;
  }

  TKollkreisSchnittstelle& s = m_kreisSchritt;
  s.TInnen = d.TInnen;
  s.TReferenz = d.TReferenz;
  s.TEin = z.TRueck;
  s.Kapazitaetsstrom = c;
  m_kreis->rechne(zeit, &s);
  const double leistung = s.Nutzleistung;  // [W]
  d.Leistung = leistung;
  z.TAus = s.TAus;
  if (schaltetUm(z.TAus, d)) pruefeFeinschritt(zeit);

  d.TVorlauf = z.TAus;
  d.Einstrahlung = s.Einstrahlung;
  d.RelativerDurchfluss = m_c0 != 0.0 ? c / m_c0 : 0.0;
  SchreibeKollektorfeldSchritt(m_ergrecs, d, c, m_cv, leistung, z.Tagesmaximum);
}

bool TKollSchwerkraft::schaltetUm(double tAus, const TKollektorfeldDaten& d) const {
  if (!m_zustand.Umlauf) return d.TReferenz + m_parameter.DTEin < tAus;
  return tAus <= d.TReferenz + m_parameter.DTAus;
}

// The loop's hourly model decides whether the loop circulates in the hour
// and may raise its inlet; the heat, flow and return handed back are those
// of what ran. The system's power field holds what it rejects in the hour.
void TKollSchwerkraft::kurzrechne(const TSimZeit& zeit, void* schritt) {
  static constexpr const char* Stundenfehler = "Fehler in Kollektorfelder1";
  if (schritt == nullptr) return;
  if (m_kreis == nullptr)
    return MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, _("Kollektorfeld ohne Kollektorkreis"),
                                    Stundenfehler);
  auto& d = *static_cast<TKollektorfeldDaten*>(schritt);
  try {
    // The outlet of the previous hour drives the flow.
    const double c = SchwerkraftFaktor(m_kreisSchritt.TAus, d.TRuecklauf + StundenZulaufzuschlag) * m_c0;
    RechneKollektorfeldStunde(*m_kreis, zeit, m_kreisSchritt, d, m_ergrecs, StundenZulaufzuschlag, m_parameter.DTEin,
                              m_parameter.DTAus, c);
  } catch (const std::exception& e) {
    MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, e.what(), Stundenfehler);
  }
}
