// The step of the collector field for several consumers: the choice of the
// consumer, its direct charge or its heat exchanger, the loop and the
// results of the step.
#include <algorithm>
#include <exception>

#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/anbindungswahl.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"

namespace {

constexpr double cWasser = KollektorfeldWasserkapazitaet;

}  // namespace

void TKollektorfelderSB1::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr)
    return MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, _("Kollektorfeld ohne Kollektorkreis"));
  try {
    rechneSchritt(zeit, *static_cast<TKollektorfeldSBDaten*>(schritt));
  } catch (const std::exception& e) {
    MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, e.what());
  }
}

void TKollektorfelderSB1::rechneSchritt(const TSimZeit& zeit, TKollektorfeldSBDaten& d) {
  TKollektorfeldSBZustand& z = m_zustand;
  const TKollektorfeldSBParameter& p = m_parameter;
  if (zeit.MinuteDesTages == 0) z.MaxRuecklauf = 0.0;
  // The state at the step's start is the previous step's: it tells whether a
  // direct charge starts now.
  uint8_t warAktiv[AnzahlAnbindungen];
  for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
    TAnbindungsZustand& a = z.Anbindung[i];
    warAktiv[i] = a.Aktiv;
    a.TReferenz = d.TReferenz[i];
    a.Anforderung = d.Anforderung[i];
  }
  if (p.Prioritaetenregelung)
    waehleNachPrioritaet(p, z, zeit.Schritt);
  else if (p.EnergetischeRegelung)
    waehleEnergetisch(p, z);

  double c = 0.0;  // loop capacity flow [W/K]
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i) {
    const TAnbindungsZustand& a = z.Anbindung[i];
    d.Massenstrom[i] = a.Aktiv ? a.Volumenstrom : 0.0;  // provisional; its sign counts below
    if (a.Aktiv) c = m_cNenn[i];
  }
  d.Massenstrom[AnzahlAnbindungen - 1] = 0.0;  // the fourth slot is never charged

  // The exchangers' first pass and the direct charge give the loop its
  // inlet; the consumers receive the loop's new outlet.
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i) {
    const bool aktiv = z.Anbindung[i].Aktiv != 0;
    if (mitWT(i)) {
      rechneWaermetauscher(zeit, d, i, c);
      if (aktiv) z.TRueck = z.WT[i].TPrimAus;
    } else if (aktiv) {
      // The step in which a direct charge starts passes no flow; the negative
      // sign tells the consumer the flow to come.
      if (!warAktiv[i]) {
        d.Massenstrom[i] = -m_cNenn[i] / cWasser;
        c = 0.0;
      }
      z.TRueck = d.TRuecklauf[i];
      if (d.Massenstrom[i] > 0.0) d.Massenstrom[i] = c / cWasser;
    }
  }

  m_kreisSchritt.Kapazitaetsstrom = c;
  m_kreisSchritt.TInnen = KollektorfeldInnentemperatur;
  m_kreisSchritt.TEin = z.TRueck;
  m_kreis->rechne(zeit, &m_kreisSchritt);
  z.TAus = m_kreisSchritt.TAus;
  d.Einstrahlung = m_kreisSchritt.Einstrahlung;

  double leistung[AnzahlLadbareAnbindungen] = {};  // [W]
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i) {
    if (z.Anbindung[i].Aktiv == 0) continue;
    if (mitWT(i)) {
      leistung[i] = zweiterDurchgang(zeit, d, i, c);
    } else {
      d.TVorlauf[i] = z.TAus;
      leistung[i] = (z.TAus - z.TRueck) * c;
    }
  }
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i) d.Leistung[i] = leistung[i];
  d.Leistung[AnzahlAnbindungen - 1] = 0.0;

  d.RelativerDurchfluss = 0.0;
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i)
    if (leistung[i] != 0.0 && m_cNenn[i] != 0.0) d.RelativerDurchfluss = c / m_cNenn[i];
  schreibeErgebnisse(d, c, leistung);
}

void TKollektorfelderSB1::rechneWaermetauscher(const TSimZeit& zeit, TKollektorfeldSBDaten& d, size_t i, double c) {
  TKollektorfeldSBZustand& z = m_zustand;
  TexternerWTSchritt& wt = z.WT[i];
  wt.WpPrimaer = z.Anbindung[i].Aktiv ? c : 0.0;
  wt.WpSekundaer = wt.WpPrimaer > 0.0 ? z.Anbindung[i].SekKapazitaetsstrom : 0.0;
  wt.SollTemp = d.TZiel[i];
  wt.TPrimEin = z.TAus;
  wt.TSekEin = d.TRuecklauf[i];
  m_wt[i]->rechne(zeit, &wt);
  d.TVorlauf[i] = wt.TSekAus;
  d.Massenstrom[i] = wt.WpSekundaer / cWasser;
}

double TKollektorfelderSB1::zweiterDurchgang(const TSimZeit& zeit, TKollektorfeldSBDaten& d, size_t i, double c) {
  TKollektorfeldSBZustand& z = m_zustand;
  TexternerWTSchritt& wt = z.WT[i];
  if (ZweiterWTDurchgang(*m_wt[i], wt, zeit, c, z.TAus, z.Anbindung[i].SekKapazitaetsstrom,
                         m_parameter.Anbindung[i].Drehzahlgeregelt != 0))
    pruefeFeinschritt(zeit);
  d.TVorlauf[i] = wt.TSekAus;
  d.Massenstrom[i] = wt.WpSekundaer / cWasser;
  return (wt.TSekAus - wt.TSekEin) * wt.WpSekundaer;
}

// "T-KK RL" and "T-KK VL" show the loop's own inlet and outlet while it runs.
void TKollektorfelderSB1::schreibeErgebnisse(const TKollektorfeldSBDaten& d, double c,
                                            const double (&p)[AnzahlLadbareAnbindungen]) {
  TKollektorfeldSBZustand& z = m_zustand;
  const bool fliesst = c > 0.0;
  const auto setze = [this](TErgebnis e, double wert) { m_ergrecs[e]->Wert = wert; };
  setze(ErgReferenz1, d.TReferenz[0]);
  setze(ErgReferenz2, d.TReferenz[1]);
  setze(ErgReferenz3, d.TReferenz[2]);
  SetzeLaufwert(*m_ergrecs[ErgRuecklauf], fliesst, z.TRueck);
  z.MaxRuecklauf = std::max({z.MaxRuecklauf, d.TRuecklauf[0], d.TRuecklauf[1]});
  setze(ErgRuecklaufMax, z.MaxRuecklauf);
  SetzeLaufwert(*m_ergrecs[ErgVorlauf], fliesst, z.TAus);
  const double summe = p[0] + p[1] + p[2];
  setze(ErgEnergie, summe);
  setze(ErgEnergie1, p[0]);
  setze(ErgEnergie2, p[1]);
  setze(ErgEnergie3, p[2]);
  setze(ErgNutzung, summe);
  m_ergrecs[ErgNutzung]->Wert2 = d.Einstrahlung;
}
