// ergrec.h: a component's result record, as kept in memory and saved raw in
// component files.
//
// A record is a named series: the component sets the current value in each
// step; the base component keeps the time-weighted sums of the output
// interval, months, weeks and the year. The second series serves ratio
// records, which write series 1 over series 2.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

struct Ergrec {
  ShortString<255> Langname;
  ShortString<255> Text;            // empty as created; carried through files unchanged
  ShortString<255> Kurzname;        // key by which records are found and columns named
  uint8_t Einheit;                  // unit code of the result file
  uint8_t Bilanzkategorie;          // grouping of the energy balance; 0 for none
  uint8_t Reserve1[254];
  // Series 1.
  double Wert;                      // current value, set by the component each step
  double Intervallsumme;            // time-weighted sum of the output interval
  double Monat[12];                 // months 1..12 at index 0..11
  double Woche[53];                 // weeks 0..52
  double Jahr;
  // Series 2 (note: its annual value comes before its weeks).
  double Wert2;
  double Intervallsumme2;
  double Monat2[12];
  double Jahr2;
  double Woche2[53];
  uint8_t Reserve2;
  uint8_t Ausgabe;                  // 0 not written, 1 written (saved choice), 2 always written
  uint8_t Reserve3[46];
};

#pragma pack(pop)

QUEL_GROESSE(Ergrec, 2160);
QUEL_OFFSET(Ergrec, Kurzname, 512);
QUEL_OFFSET(Ergrec, Einheit, 768);
QUEL_OFFSET(Ergrec, Wert, 1024);
QUEL_OFFSET(Ergrec, Woche, 1136);
QUEL_OFFSET(Ergrec, Jahr, 1560);
QUEL_OFFSET(Ergrec, Wert2, 1568);
QUEL_OFFSET(Ergrec, Jahr2, 1680);
QUEL_OFFSET(Ergrec, Woche2, 1688);
QUEL_OFFSET(Ergrec, Ausgabe, 2113);

// Size of a saved result record in files older than version 1015.
constexpr int32_t ErgrecGroesseAlt = 1312;

// Output flags.
constexpr uint8_t ErgrecNichtAusgeben = 0;
constexpr uint8_t ErgrecAusgeben = 1;
constexpr uint8_t ErgrecImmerAusgeben = 2;

inline bool IstAktiv(const Ergrec& e) { return e.Ausgabe == ErgrecAusgeben || e.Ausgabe == ErgrecImmerAusgeben; }

// Unit code of a value taken at the end of the output interval, not summed.
constexpr uint8_t ErgrecMomentanwert = 15;

// Adds a step of `minuten` minutes, weighted by the current values, to the
// record's interval sums.
inline void AddiereSchritt(Ergrec& e, double minuten) {
  e.Intervallsumme += minuten * e.Wert;
  e.Intervallsumme2 += minuten * e.Wert2;
}

// The same for a record of any unit: one that is taken at the end of the
// interval sums nothing.
inline void SummiereSchritt(Ergrec& e, double minuten) {
  if (e.Einheit != ErgrecMomentanwert) AddiereSchritt(e, minuten);
}

// A component's own result records; records keep their addresses.
using TErgrecListe = std::vector<std::unique_ptr<Ergrec>>;
// Records collected from a tree, not owned.
using TErgrecVerweise = std::vector<Ergrec*>;

// Index of the first record whose short name equals `kurzname`, letter case
// ignored; -1 when there is none (then, with `melden`, a debug message).
int32_t FindeErgrec(const TErgrecListe& liste, std::string_view kurzname, bool melden);
// The same in records collected from a tree (sammleErgrecs).
int32_t FindeErgrec(const TErgrecVerweise& liste, std::string_view kurzname, bool melden);
