// The step of the process-heat system without store: weather, collector
// field on the load's return and flow, the load on the field's outlet, and
// the solar heat.
#include <exception>

#include "plugins/plantlib/sapw_3.h"

namespace {

// The secondary inlet the field's exchanger aims above: no target of its
// own, the load's flow is dictated [°C].
constexpr double SekundaerBasis = 100.0;

}  // namespace

void TSAPW_3::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

// A repeated minute starts again from the records the year loop put back.
void TSAPW_3::minutenschritt(const TSimZeit& zeit) {
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  Prozesswaerme100Schnittstelle& last = m_schritt.Last;
  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  // The field on the load's return and flow of the previous step.
  const double ruecklauf = last.Ruecklauf;
  f.TInnen = m_parameter.Umgebungstemperatur;
  f.TReferenz = f.TRuecklauf = ruecklauf;
  f.TBasis = SekundaerBasis;
  f.Freigabe = 1;
  f.SekMassenstrom = last.Massenstrom;
  kollfeld->rechne(zeit, &f);
  if (FeinschrittAngefordert()) return;

  // The load draws while the field's outlet is above its return.
  last.Vorlauf = f.TVorlauf;
  const bool zapft = f.TVorlauf > ruecklauf;
  last.Eingeschaltet = zapft ? 1 : 0;
  pwaerme->rechne(zeit, &last);

  const double solar = f.Leistung;
  m_ergrecs.front()->Wert = solar;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = zapft ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
