// The two controls of the collector field for several consumers.
#include "plugins/collectorlib/anbindungswahl.h"

namespace {

constexpr int32_t KeineAnbindung = -1;

bool waehlbar(const TKollektorfeldSBParameter& p, size_t i) {
  return i < AnzahlLadbareAnbindungen && p.Anbindung[i].Vorhanden != 0;
}

// The outlet temperature at which the connection is (kept) on [°C].
double schwelle(const TKollektorfeldSBParameter& p, const TAnbindungsZustand& a) {
  const TAnbindung& b = p.Anbindung[a.Index];
  return a.TReferenz + (a.Aktiv ? b.DTAus : b.DTEin);
}

void aktiviere(TKollektorfeldSBZustand& z, int32_t gewaehlt) {
  for (TAnbindungsZustand& a : z.Anbindung) a.Aktiv = a.Index == gewaehlt ? 1 : 0;
}

}  // namespace

void waehleEnergetisch(const TKollektorfeldSBParameter& p, TKollektorfeldSBZustand& z) {
  double beste = 1000.0;
  int32_t gewaehlt = KeineAnbindung;
  for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
    const TAnbindungsZustand& a = z.Anbindung[i];
    if (!waehlbar(p, i) || a.Anforderung != 1) continue;
    const double v = schwelle(p, a);
    if (v < beste && v <= z.TAus) {
      beste = v;
      gewaehlt = a.Index;
    }
  }
  aktiviere(z, gewaehlt);
}

bool waehleAnbindung(const TKollektorfeldSBParameter& p, TKollektorfeldSBZustand& z, uint8_t klasse) {
  for (int32_t prioritaet = 1; prioritaet <= static_cast<int32_t>(AnzahlAnbindungen); ++prioritaet)
    for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
      const TAnbindungsZustand& a = z.Anbindung[i];
      if (a.Prioritaet != prioritaet || !waehlbar(p, i) || a.Anforderung != klasse) continue;
      if (schwelle(p, a) <= z.TAus) {
        aktiviere(z, a.Index);
        return true;
      }
    }
  return false;
}

void waehleNachPrioritaet(const TKollektorfeldSBParameter& p, TKollektorfeldSBZustand& z, int32_t minuten) {
  for (const TAnbindungsZustand& a : z.Anbindung)
    if (a.Aktiv && a.Prioritaet > 1) z.MinutenNiedrig += minuten;
  if (z.MinutenNiedrig > NiedrigePrioritaetMax) {
    for (TAnbindungsZustand& a : z.Anbindung)
      if (a.Aktiv && a.Prioritaet > 1) {
        a.Aktiv = 0;
        a.Anforderung = 0;
      }
    z.MinutenNiedrig = 0;
    z.Pausenzaehler = 0;
    z.Pause = 1;
  }
  // After a forced switch-off the lower priorities wait, so that the first
  // priority gets its chance.
  if (z.Pause && z.Pausenzaehler < NiedrigePrioritaetPause) {
    for (TAnbindungsZustand& a : z.Anbindung)
      if (a.Prioritaet > 1) a.Anforderung = 0;
    z.Pausenzaehler += minuten;
  }
  if (!waehleAnbindung(p, z, 1) && !waehleAnbindung(p, z, 2)) aktiviere(z, KeineAnbindung);
}
