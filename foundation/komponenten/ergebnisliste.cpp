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

// The record of zeros that fills the last block of the step's sums.
const Ergrec nullen{};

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
  // The blocks start as zeros at the record of zeros.
  m_schritt.assign((m_summiert.size() + m_momentan.size() + 3) / 4, TSchrittblock{{}, {}, {&nullen, &nullen, &nullen, &nullen}});
  size_t platz = 0;
  const auto nimmAuf = [this, &platz](const Ergrec* e, double summe1, double summe2) {
    TSchrittblock& block = m_schritt[platz / 4];
    block.Summe1[platz % 4] = summe1;
    block.Summe2[platz % 4] = summe2;
    block.Ergebnis[platz % 4] = e;
    ++platz;
  };
  for (const Ergrec* e : m_summiert) nimmAuf(e, e->Intervallsumme, e->Intervallsumme2);
  for (const Ergrec* e : m_momentan) nimmAuf(e, 0.0, 0.0);
  m_spalten.clear();
  m_perioden.resize(m_eintraege.size() * AnzahlPerioden);
  size_t summiert = 0;
  TSummen* perioden = m_perioden.data();
  for (const TEintrag& eintrag : m_eintraege) {
    Ergrec* e = eintrag.Ergebnis;
    const TArt art = artDerEinheit(e->Einheit);
    for (size_t i = 0; i < 12; ++i) perioden[i] = TSummen{e->Monat[i], e->Monat2[i]};
    for (size_t i = 0; i < 53; ++i) perioden[12 + i] = TSummen{e->Woche[i], e->Woche2[i]};
    TSpalte spalte{e, nullptr, nullptr, perioden, static_cast<uint8_t>(art), {}};
    if (art != TArt::Momentan) {
      TSchrittblock& block = m_schritt[summiert / 4];
      spalte.Summe1 = &block.Summe1[summiert % 4];
      spalte.Summe2 = &block.Summe2[summiert % 4];
      ++summiert;
    }
    m_spalten.push_back(spalte);
    perioden += AnzahlPerioden;
  }
  m_zeile.resize(m_eintraege.size() * ZeichenJeIntervall);
  m_zurueckgegeben = false;
}

void TErgebnisliste::GibSummenZurueck() {
  if (m_zurueckgegeben) return;
  m_zurueckgegeben = true;
  for (size_t i = 0; i < m_summiert.size(); ++i) {
    m_summiert[i]->Intervallsumme = m_schritt[i / 4].Summe1[i % 4];
    m_summiert[i]->Intervallsumme2 = m_schritt[i / 4].Summe2[i % 4];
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

// Two doubles as one value, at any 16-byte aligned pair of doubles.
using TPaar = double __attribute__((vector_size(16), may_alias));
TPaar& paar(double* p) { return *reinterpret_cast<TPaar*>(p); }

// Adds each record's values, multiplied by the step's minutes (`Art` 1; not
// for a one-minute step, as 1 x is x exactly), to its sums (`Art` 0 adds
// nothing and totals the values), the values of a series two records at a
// time: the products and sums are those of one record at a time. Returns
// the total of what was summed.
template <int Art, typename TSchrittblock>
TPaar summiere(std::vector<TSchrittblock>& schritt, double minuten) {
  const TPaar m{minuten, minuten};
  TPaar summe{0.0, 0.0};
  for (TSchrittblock& b : schritt) {
    const Ergrec &e0 = *b.Ergebnis[0], &e1 = *b.Ergebnis[1], &e2 = *b.Ergebnis[2], &e3 = *b.Ergebnis[3];
    TPaar w[4] = {{e0.Wert, e1.Wert}, {e2.Wert, e3.Wert}, {e0.Wert2, e1.Wert2}, {e2.Wert2, e3.Wert2}};
    TPaar* s[4] = {&paar(b.Summe1), &paar(b.Summe1 + 2), &paar(b.Summe2), &paar(b.Summe2 + 2)};
#pragma GCC unroll 4
    for (size_t i = 0; i < 4; ++i) {
      if constexpr (Art == 1) w[i] = m * w[i];
      if constexpr (Art != 0) {
        w[i] = *s[i] + w[i];
        *s[i] = w[i];
      }
    }
    summe += (w[0] + w[1]) + (w[2] + w[3]);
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
  TPaar summe;
  if (minuten == 1) summe = summiere<2>(m_schritt, 1.0);
  else if (minuten > 0) summe = summiere<1>(m_schritt, minuten);
  else summe = summiere<0>(m_schritt, 0.0);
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
    for (const TSpalte& spalte : m_spalten) {
      if (spalte.Summe1 == nullptr) continue;
      *spalte.Summe1 += n * spalte.Ergebnis->Wert;
      *spalte.Summe2 += n * spalte.Ergebnis->Wert2;
    }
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
    if (spalte.Summe1 == nullptr) {
      summen = TSummen{e.Intervallsumme, e.Intervallsumme2};
      e.Intervallsumme = e.Intervallsumme2 = 0.0;
    } else {
      summen = TSummen{*spalte.Summe1, *spalte.Summe2} + n * TSummen{e.Wert, e.Wert2};
      *spalte.Summe1 = *spalte.Summe2 = 0.0;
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
