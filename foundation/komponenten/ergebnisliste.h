// The result records of a component tree as the year loop writes them: a
// flat list of the active records, collected once per run, that sums each
// kept step and writes each row without a walk of the tree.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/ergrec.h"

class TAbstractKomp;

// The output minutes a component counted in a run, per month and per week;
// its monthly, weekly and annual values are means over them.
struct TAusgabeminuten {
  std::array<int32_t, 12> Monat{};
  std::array<int32_t, 53> Woche{};
};

// The room the text of one record's interval needs: a TAB, two numbers and
// the signs of a ratio.
constexpr size_t ZeichenJeIntervall = 2 * ZahlAllgemeinLaenge + 3;

// Closes the output interval of `ausgabe` minutes (> 0) of a record whose
// interval sums of its two series are `summe1` and `summe2`: its means go
// into the month and week at index `monat` and `woche`, and their text, led
// by a TAB, is written at p (with room for ZeichenJeIntervall characters).
// Returns the text's end; the caller starts the sums anew.
char* SchliesseIntervall(Ergrec& e, double summe1, double summe2, size_t monat, size_t woche, int32_t ausgabe,
                         char dezimal, char* p);

class TErgebnisliste {
public:
  struct TEintrag {
    Ergrec* Ergebnis;
    TAbstractKomp* Komponente;  // the record's owner
  };

  // Collects the active records of the tree under `wurzel` in the order of
  // the result file's columns (a component's own, then its places depth
  // first), and the output minutes of every component of the tree. From
  // here until GibSummenZurueck the list keeps the summed records' interval
  // sums and the monthly and weekly sums of all of them.
  void Erfasse(TAbstractKomp& wurzel);
  // Writes the interval sums and the monthly and weekly sums back into the
  // records; once per Erfasse, later calls do nothing.
  void GibSummenZurueck();
  const std::vector<TEintrag>& Eintraege() const { return m_eintraege; }

  // Adds a kept step of `minuten` minutes (0: none) to the interval sums of
  // the summed records; false when a value of any record is not finite.
  bool Summiere(int32_t minuten);
  // What TUrKomp::SammleErgebnisse does over the tree: `neu` minutes of the
  // step at `zeit` are added, then the interval of `ausgabe` minutes (> 0)
  // is closed onto `zeile`.
  void SchreibeZeile(const TSimZeit& zeit, int32_t neu, int32_t ausgabe, std::string& zeile);

private:
  // The interval sums of a summed record's two series, kept here side by
  // side while a run goes, so that a step adds to one array.
  using TSummen = double __attribute__((vector_size(16)));  // series 1 and 2

  // The last value a column wrote, by its bits, and its text (a value of
  // five digits takes at most 12 characters); at first the 0 of a run that
  // has written none.
  struct TLetzterWert {
    uint64_t Bits = 0;
    char Text[16] = {'0'};
    uint8_t Laenge = 1;
  };
  // A record as a row closes it: its sums of the two series in m_schritt
  // (null for one taken at the end, whose sums are its own), its monthly and weekly sums in m_perioden, how its unit is
  // written and its last value.
  struct TSpalte {
    Ergrec* Ergebnis;
    double* Summe1;
    double* Summe2;
    TSummen* Perioden;
    uint8_t Art;
    TLetzterWert Letzter;
  };
  // The monthly and weekly sums of a record's two series, kept here while a
  // run goes, so that a row adds to each as one pair: months 1..12 at index
  // 0..11, then weeks 0..52.
  static constexpr size_t AnzahlPerioden = 12 + 53;

  std::vector<TEintrag> m_eintraege;          // every active record
  std::vector<TSpalte> m_spalten;             // and the same in the columns' order
  std::vector<Ergrec*> m_summiert;            // the records summed over the interval
  std::vector<Ergrec*> m_momentan;            // the records taken at its end
  // What a kept step adds to, in blocks of four records: the summed
  // records, then the ones taken at the end and a record of zeros up to a
  // whole block, so that one pass over the blocks takes them all. A block
  // holds the four records' sums of series 1, those of series 2, and the
  // four records, so that a series' values are added two at a time. The
  // sums of the records taken at the end are never read.
  struct alignas(16) TSchrittblock {
    double Summe1[4];
    double Summe2[4];
    const Ergrec* Ergebnis[4];
  };
  std::vector<TSchrittblock> m_schritt;
  std::vector<TSummen> m_perioden;            // AnzahlPerioden per column
  bool m_zurueckgegeben = true;               // the sums are back in the records
  std::vector<TAusgabeminuten*> m_minuten;    // the counters of the tree's components
  std::vector<char> m_zeile;                  // room for the text of a row's values
};
