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

// The most characters the text of one record's interval takes: a TAB, two
// numbers and the signs of a ratio.
constexpr size_t ZeichenJeIntervall = 2 * ZahlAllgemeinLaenge + 3;

// Closes the output interval of `ausgabe` minutes (> 0) of a record whose
// sums hold it: its means go into the month and week at index `monat` and
// `woche`, and their text, led by a TAB, is written at p (at most
// ZeichenJeIntervall characters); the interval sums start anew. Returns the
// text's end.
char* SchliesseIntervall(Ergrec& e, size_t monat, size_t woche, int32_t ausgabe, char dezimal, char* p);

class TErgebnisliste {
public:
  struct TEintrag {
    Ergrec* Ergebnis;
    TAbstractKomp* Komponente;  // the record's owner
  };

  // Collects the active records of the tree under `wurzel` in the order of
  // the result file's columns (a component's own, then its places depth
  // first), and the output minutes of every component of the tree.
  void Erfasse(TAbstractKomp& wurzel);
  const std::vector<TEintrag>& Eintraege() const { return m_eintraege; }

  // Adds a kept step of `minuten` minutes (0: none) to the interval sums of
  // the summed records; false when a value of any record is not finite.
  bool Summiere(int32_t minuten);
  // What TUrKomp::SammleErgebnisse does over the tree: `neu` minutes of the
  // step at `zeit` are added, then the interval of `ausgabe` minutes (0:
  // none) is closed onto `zeile`.
  void SchreibeZeile(const TSimZeit& zeit, int32_t neu, int32_t ausgabe, std::string& zeile);

private:
  std::vector<TEintrag> m_eintraege;          // every active record
  std::vector<Ergrec*> m_summiert;            // of them those summed over the interval
  std::vector<Ergrec*> m_momentan;            // and those taken at its end
  std::vector<TAusgabeminuten*> m_minuten;    // the counters of the tree's components
  std::vector<char> m_zeile;                  // room for the text of a row's values
};
