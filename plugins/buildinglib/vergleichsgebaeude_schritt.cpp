// One step of the comparison system's building: the heating and cooling
// situation, the cold source and the air-handling unit, the room groups,
// and the hour's sums in the owner's buffer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "foundation/komponenten/ergrec.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/raumverbundergebnisse.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"

namespace {

constexpr double KeinHeizungsvorlauf = -1.0;  // the groups' radiators and panels take their own supply [°C]
constexpr double Ruhekaltwasser = 25.0;       // the cold source's water outside its season [°C]

}  // namespace

double TGebaeude::niedrigsteRaumtemperatur() const {
  double t = KeineRaumtemperatur;
  for (int i = 0; i <= m_letzteGruppe; ++i) {
    const auto g = static_cast<size_t>(i);
    if (m_gruppen[g] == nullptr) continue;
    // The record holds the first three rooms; a larger group's others are
    // not in it.
    const int32_t raeume = std::min<int32_t>(m_letzterRaum[g] + 1, TStundenpuffer::Raeume);
    for (int32_t r = 0; r < raeume; ++r) t = std::min(t, m_schritte[g].TOperativ[static_cast<size_t>(r)]);
  }
  return t;
}

double TGebaeude::Jahresheizwaerme() const {
  double waerme = m_ergrecs[static_cast<size_t>(m_ergebnis[VgPRLTHeizung])]->Jahr;
  for (const TRaumverbund* gruppe : m_gruppen) {
    if (gruppe == nullptr) continue;
    for (const TGruppenergebnis e : {ErgGruppePH, ErgGruppePHAF})
      if (const Ergrec* r = gruppe->Gruppenergebnis(e)) waerme += r->Jahr;
  }
  return waerme;
}

// The groups' records count every room of a group, the building's own
// totals only the rooms of the hourly buffer; the air-handling unit's
// cooling counts not positive.
double TGebaeude::Jahreskaelte() const {
  double kaelte = -m_ergrecs[static_cast<size_t>(m_ergebnis[VgPRLTKuehlung])]->Jahr;
  for (const TRaumverbund* gruppe : m_gruppen) {
    if (gruppe == nullptr) continue;
    for (const TGruppenergebnis e : {ErgGruppePK, ErgGruppePKAF})
      if (const Ergrec* r = gruppe->Gruppenergebnis(e)) kaelte += r->Jahr;
  }
  return kaelte;
}

double TGebaeude::Messwert(const TSimZeit& zeit, int tabelle) const {
  const int32_t index = zeit.MinuteDesJahres / 6;
  if (index < 0 || index >= static_cast<int32_t>(TCalcParams::MeasurementLines) || tabelle < 0 || tabelle > 1)
    return 0.0;
  return m_messwerte[static_cast<size_t>(tabelle) * TCalcParams::MeasurementLines + static_cast<size_t>(index)];
}

void TGebaeude::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  try {
    this->schritt(zeit, *static_cast<Vergleichsgebaeudeschritt*>(schritt));
  } catch (const std::exception& fehler) {
    meldeErstenRechenfehler(m_fehlerGemeldet, fehler.what(), zeit);
  }
}

void TGebaeude::schritt(const TSimZeit& zeit, Vergleichsgebaeudeschritt& s) {
  const Vergleichsgebaeudeparameter& p = m_daten;
  const TCalcParams& c = *m_parameter;
  double programmwert = 0.0;
  if (c.ProgramMode == 1) {
    s.TAussen = Messwert(zeit, 0);
    programmwert = Messwert(zeit, 1);
  }
  if (m_puffer != nullptr) {
    if (zeit.MinuteDesTages % 60 == 0) m_puffer->Werte.fill(0.0);
    m_puffer->Werte[0] = s.TAussenGleitend;
  }
  m_einstrahlung->Advance(zeit.MinuteDesJahres);
  m_profile->Advance(zeit);

  const bool heizperiode = istHeizperiode(p.HeizperiodeVon, p.HeizperiodeBis, zeit.TagDesJahres);
  const bool kuehlperiode = !heizperiode;
  const double stunde = zeit.Stunde;
  const bool nacht = p.Nachtabsenkung != 0;
  const bool heizungAn = heizperiode && !(nacht && (stunde >= c.hNightSetBackStart || stunde < c.hNightSetBackStop));
  const bool flaechenheizungAn =
      heizperiode &&
      !(nacht && (stunde >= c.hNightSetBackPanelHeatingStart || stunde < c.hNightSetBackPanelHeatingStop));
  s.TOperativMin = niedrigsteRaumtemperatur();

  // The cold source meets the last step's load.
  TKMStep& k = m_kmSchritt;
  if (kuehlperiode && p.KuehlungGegeben != 0) {
    k.TOutside = s.TAussen;
    m_km->Compute(zeit.TagDesJahres, zeit.Stunde, k);
  } else {
    k.coolingLoad = 0.0;
    k.TSupply = k.TReturn = Ruhekaltwasser;
  }

  // The unit works on a capacity flow of 1 W/K: its powers are per unit of
  // the rooms' ventilation capacity flow.
  TRLTStep& l = m_rltSchritt;
  l.reheatWanted = heizungAn ? 1 : 0;
  l.coolingMode = kuehlperiode ? 1 : 0;
  l.recoveryBlockedWhenWarm = 0;
  l.capacityFlow = 1.0;
  l.TOutside = s.TAussen;
  l.TReheatTarget = p.HeizSollwert;
  l.TCoolingSetpoint = p.KuehlSollwert;
  l.TCoolingSource = k.TReturn;
  l.TExtract = s.TOperativMin;
  l.glidingSetpoint = p.GleitenderKuehlsollwert;
  m_rlt->Compute(zeit.TagDesJahres, l);

  const double m = zeit.Schritt;  // [min]
  double kapazitaet = 0.0;        // Σ count × ventilation capacity flow [W/K]
  double kuehlung = 0.0;          // Σ count × cooling power, not positive [W]
  for (int i = 0; i <= m_letzteGruppe; ++i) {
    const auto g = static_cast<size_t>(i);
    TRaumverbund* gruppe = m_gruppen[g];
    if (gruppe == nullptr) continue;
    TRaumverbundSchritt& r = m_schritte[g];
    r.Heizperiode = heizperiode ? 1 : 0;
    r.HeizungAn = heizungAn ? 1 : 0;
    r.Kuehlperiode = kuehlperiode ? 1 : 0;
    r.FlaechenheizungAn = flaechenheizungAn ? 1 : 0;
    r.TAussen = s.TAussen;
    r.TZuluft = l.TSupply;
    r.THeizungVorlauf = KeinHeizungsvorlauf;
    r.TKaltwasserVorlauf = p.KuehlungGegeben != 0 ? k.TSupply : KeinKaltwasser;
    r.FaktorGewinne = 0.0;
    r.THeizungSoll = p.HeizSollwert;
    r.Programmwert = programmwert;
    gruppe->rechne(zeit, &r);
    const double n = m_anzahl[g];
    for (size_t raum = 0; raum < TStundenpuffer::Raeume; ++raum) {
      const double v = r.Lueftung[raum];
      const double kuehlleistung = v * l.coolingPower + r.PKuehlung[raum];
      kapazitaet += n * v;
      kuehlung += n * kuehlleistung;
      if (m_puffer == nullptr) continue;
      auto& b = m_puffer->Werte;
      b[TStundenpuffer::Operativ(g, raum)] += m * r.TOperativ[raum] / 60.0;
      b[TStundenpuffer::Heizung(g, raum)] += (v * l.reheatPower + r.PHeizung[raum]) * m * 60.0;
      b[TStundenpuffer::Kuehlung(g, raum)] -= kuehlleistung * m * 60.0;
    }
  }
  k.coolingLoad = -kuehlung;

  const auto setze = [this](TVergleichsgebaeudeergebnis e, double wert) {
    m_ergrecs[static_cast<size_t>(m_ergebnis[e])]->Wert = wert;
  };
  setze(VgTAussen, s.TAussen);
  setze(VgPKaelte, kuehlung);
  setze(VgTVLKaelte, k.TSupply);
  setze(VgPRLTHeizung, kapazitaet * l.reheatPower);
  setze(VgPRLTErdreich, kapazitaet * l.groundPower);
  setze(VgPRLTWRG, kapazitaet * l.recoveryPower);
  setze(VgPRLTKuehlung, kapazitaet * l.coolingPower);
  setze(VgTRLTAbluft, s.TOperativMin);
  setze(VgTRLTZuluft, l.TSupply);
}
