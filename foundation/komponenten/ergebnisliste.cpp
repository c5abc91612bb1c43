// The result records of a run: interval sums per kept step, one value per
// output interval written onto the row, monthly and weekly sums.
#include "foundation/komponenten/ergebnisliste.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

namespace {

// How a unit code is written and summed.
enum class TArt { Mittel, Energie, Menge, Mal, Momentan, Verhaeltnis };

TArt artDerEinheit(uint8_t einheit) {
  switch (einheit) {
    case 1: case 2: case 3: case 4: case 34: return TArt::Energie;   // a mean power gives Wh
    case 6: case 7: case 8: case 9: case 10: case 11: return TArt::Menge;  // a mean flow per second gives the amount
    case 35: return TArt::Mal;
    case ErgrecMomentanwert: return TArt::Momentan;
    case 5: case 17: case 19: return TArt::Verhaeltnis;
    default: return TArt::Mittel;
  }
}

// Writes the text of a closed output interval of m minutes at p, led by a
// TAB: values of 5 significant digits with the user's decimal separator,
// the last one (the only one but for a ratio) by schreibeWert(p, wert).
// Returns its end.
template <typename TSchreibeWert>
char* schreibeIntervall(const Ergrec& e, TArt art, double mittel1, double mittel2, int32_t m, char dezimal, char* p,
                        TSchreibeWert schreibeWert) {
  *p++ = '\t';
  double wert = mittel1;
  switch (art) {
    case TArt::Energie: wert = mittel1 * m / 60.0; break;
    case TArt::Menge: wert = mittel1 * m * 60.0; break;
    case TArt::Mal: wert = mittel1 * m; break;
    case TArt::Momentan: wert = e.Wert; break;
    case TArt::Verhaeltnis:
      if (mittel1 == 0.0 && mittel2 == 0.0) return p;
      *p++ = '=';
      p = SchreibeZahlFuenfStellen(p, mittel1, dezimal);
      *p++ = '/';
      wert = mittel2;
      break;
    case TArt::Mittel: break;
  }
  return schreibeWert(p, wert);
}

}  // namespace

char* SchliesseIntervall(Ergrec& e, double summe1, double summe2, size_t monat, size_t woche, int32_t ausgabe,
                         char dezimal, char* p) {
  const TArt art = artDerEinheit(e.Einheit);
  const double mittel1 = art == TArt::Momentan ? e.Wert : summe1 / ausgabe;
  const double mittel2 = summe2 / ausgabe;
  e.Monat[monat] += ausgabe * mittel1;
  e.Woche[woche] += ausgabe * mittel1;
  e.Monat2[monat] += ausgabe * mittel2;
  e.Woche2[woche] += ausgabe * mittel2;
  return schreibeIntervall(e, art, mittel1, mittel2, ausgabe, dezimal, p,
                           [dezimal](char* q, double wert) { return SchreibeZahlFuenfStellen(q, wert, dezimal); });
}

void TErgebnisliste::Erfasse(TAbstractKomp& wurzel) {
  m_eintraege.clear();
  m_summiert.clear();
  m_momentan.clear();
  m_minuten.clear();
  const auto sammle = [this](auto& selbst, TAbstractKomp& k) -> void {
    auto* u = SelbstAls<TUrKomp>(&k);
    if (u != nullptr && !u->ErgebnisseImLauf()) return;
    if (u != nullptr) m_minuten.push_back(&u->Ausgabeminuten());
    for (const auto& e : k.getErgrecListe()) {
      if (!IstAktiv(*e)) continue;
      m_eintraege.push_back({e.get(), &k});
      (e->Einheit == ErgrecMomentanwert ? m_momentan : m_summiert).push_back(e.get());
    }
    for (TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) selbst(selbst, *platz);
  };
  sammle(sammle, wurzel);
  static const Ergrec nullen{};
  m_schritt.clear();
  for (const Ergrec* e : m_summiert) m_schritt.push_back({TSummen{e->Intervallsumme, e->Intervallsumme2}, e});
  for (const Ergrec* e : m_momentan) m_schritt.push_back({TSummen{0.0, 0.0}, e});
  while (m_schritt.size() % 4 != 0) m_schritt.push_back({TSummen{0.0, 0.0}, &nullen});
  m_spalten.clear();
  m_perioden.resize(m_eintraege.size() * AnzahlPerioden);
  TSchrittsumme* summen = m_schritt.data();
  TSummen* perioden = m_perioden.data();
  for (const TEintrag& eintrag : m_eintraege) {
    Ergrec* e = eintrag.Ergebnis;
    const TArt art = artDerEinheit(e->Einheit);
    for (size_t i = 0; i < 12; ++i) perioden[i] = TSummen{e->Monat[i], e->Monat2[i]};
    for (size_t i = 0; i < 53; ++i) perioden[12 + i] = TSummen{e->Woche[i], e->Woche2[i]};
    m_spalten.push_back(
        {e, art == TArt::Momentan ? nullptr : &(summen++)->Summen, perioden, static_cast<uint8_t>(art), {}});
    perioden += AnzahlPerioden;
  }
  m_zeile.resize(m_eintraege.size() * ZeichenJeIntervall);
  m_zurueckgegeben = false;
}

void TErgebnisliste::GibSummenZurueck() {
  if (m_zurueckgegeben) return;
  m_zurueckgegeben = true;
  const TSchrittsumme* s = m_schritt.data();
  for (Ergrec* e : m_summiert) {
    e->Intervallsumme = s->Summen[0];
    e->Intervallsumme2 = s->Summen[1];
    ++s;
  }
  for (const TSpalte& spalte : m_spalten) {
    Ergrec& e = *spalte.Ergebnis;
    const TSummen* perioden = spalte.Perioden;
    for (size_t i = 0; i < 12; ++i) {
      e.Monat[i] = perioden[i][0];
      e.Monat2[i] = perioden[i][1];
    }
    for (size_t i = 0; i < 53; ++i) {
      e.Woche[i] = perioden[12 + i][0];
      e.Woche2[i] = perioden[12 + i][1];
    }
  }
}

namespace {

using TPaar = double __attribute__((vector_size(16)));

// Adds each record's values, weighted by `gewicht`, to its sums: both
// series as one pair, the same products and sums as AddiereSchritt's; the
// records come in blocks of four. Returns the total of the new sums.
template <typename TSchrittsumme, typename TGewicht>
TPaar addiere(std::vector<TSchrittsumme>& schritt, TGewicht gewicht) {
  TPaar summe{0.0, 0.0};
  TSchrittsumme* s = schritt.data();
  for (TSchrittsumme* const ende = s + schritt.size(); s != ende; s += 4) {
#pragma GCC unroll 4
    for (size_t i = 0; i < 4; ++i) {
      const TPaar neu = s[i].Summen + gewicht(TPaar{s[i].Ergebnis->Wert, s[i].Ergebnis->Wert2});
      s[i].Summen = neu;
      summe += neu;
    }
  }
  return summe;
}

// The sum of the records' values, both series as one pair.
template <typename TSchrittsumme>
TPaar werte(const std::vector<TSchrittsumme>& schritt) {
  TPaar summe{0.0, 0.0};
  const TSchrittsumme* s = schritt.data();
  for (const TSchrittsumme* const ende = s + schritt.size(); s != ende; s += 4) {
#pragma GCC unroll 4
    for (size_t i = 0; i < 4; ++i) summe += TPaar{s[i].Ergebnis->Wert, s[i].Ergebnis->Wert2};
  }
  return summe;
}

bool endlich(const TPaar& p) { return std::isfinite(p[0]) && std::isfinite(p[1]); }

bool alleEndlich(const std::vector<Ergrec*>& ergebnisse) {
  return std::all_of(ergebnisse.begin(), ergebnisse.end(),
                     [](const Ergrec* e) { return std::isfinite(e->Wert) && std::isfinite(e->Wert2); });
}

}  // namespace

// The values are checked by the total of what they were added to, finite
// while they all are (a sum stays finite only while every value added to it
// is, and the run ends at the first that is not); only when the total is
// not (a value is not, or a sum overflows) are they checked one by one. A
// step that adds nothing totals the values themselves. The records taken at
// the end are added to sums of their own that nobody reads, which checks
// them on the same pass.
bool TErgebnisliste::Summiere(int32_t minuten) {
  TPaar summe{};
  // A one-minute step adds the values themselves (1 x is x exactly).
  if (minuten == 1) summe = addiere(m_schritt, [](TPaar w) { return w; });
  else if (minuten > 0) summe = addiere(m_schritt, [m = double(minuten)](TPaar w) { return m * w; });
  else summe = werte(m_schritt);
  return endlich(summe) || (alleEndlich(m_momentan) && alleEndlich(m_summiert));
}

void TErgebnisliste::SchreibeZeile(const TSimZeit& zeit, int32_t neu, int32_t ausgabe, std::string& zeile) {
  const size_t woche = static_cast<size_t>(WochenIndex(zeit.TagDesJahres));
  const size_t monat = static_cast<size_t>(zeit.Monat - 1);
  for (TAusgabeminuten* m : m_minuten) {
    m->Monat[monat] += ausgabe;
    m->Woche[woche] += ausgabe;
  }
  const double n = neu;
  if (ausgabe <= 0) {
    TSchrittsumme* s = m_schritt.data();
    for (const Ergrec* e : m_summiert) (s++)->Summen += n * TSummen{e->Wert, e->Wert2};
    return;
  }
  // Each summed record gets the step's minutes, then its interval is closed:
  // what SchliesseIntervall does, with both series as one pair.
  const char dezimal = Dateizahlenformat().Dezimaltrenner;
  const double m = ausgabe;
  const TSummen minuten{m, m};
  char* const anfang = m_zeile.data();
  char* p = anfang;
  for (TSpalte& spalte : m_spalten) {
    Ergrec& e = *spalte.Ergebnis;
    const auto art = static_cast<TArt>(spalte.Art);
    TSummen summen;
    if (spalte.Summen == nullptr) {
      summen = TSummen{e.Intervallsumme, e.Intervallsumme2};
      e.Intervallsumme = e.Intervallsumme2 = 0.0;
    } else {
      summen = *spalte.Summen + n * TSummen{e.Wert, e.Wert2};
      *spalte.Summen = TSummen{0.0, 0.0};
    }
    TSummen mittel = summen / minuten;
    if (art == TArt::Momentan) mittel[0] = e.Wert;
    const TSummen anteil = minuten * mittel;
    spalte.Perioden[monat] += anteil;
    spalte.Perioden[12 + woche] += anteil;
    // A value of the same bits as the column's last one has its text again.
    p = schreibeIntervall(e, art, mittel[0], mittel[1], ausgabe, dezimal, p, [&spalte, dezimal](char* q, double wert) {
      TLetzterWert& letzter = spalte.Letzter;
      const uint64_t bits = std::bit_cast<uint64_t>(wert);
      if (bits == letzter.Bits) {
        std::memcpy(q, letzter.Text, sizeof letzter.Text);
        return q + letzter.Laenge;
      }
      char* const ende = SchreibeZahlFuenfStellen(q, wert, dezimal);
      std::memcpy(letzter.Text, q, sizeof letzter.Text);
      letzter.Laenge = static_cast<uint8_t>(ende - q);
      letzter.Bits = bits;
      return ende;
    });
  }
  zeile.append(anfang, static_cast<size_t>(p - anfang));
}
