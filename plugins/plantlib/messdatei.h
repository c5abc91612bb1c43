// messdatei.h: a test-rig measurement of a store, read into one-minute
// records.
//
// The rig logs every connection of the store every 1.5 minutes into a text
// file of fixed columns (a sequence ".dat", or its sensor file ".stm" with
// the store's sensor temperatures). Each store make has its own column
// layout (types 0 to 6). Two samples become three one-minute records: the
// first sample, their mean and the second sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One minute of the rig; temperatures [°C], volume flows in the rig's unit.
struct TMesssatz {
  double Zeit;                                        // sample time from the start of the sequence [h]
  double TUmgebung;                                   // ambient
  double TKollEin, TKollAus, vKoll;                   // collector circuit: warm inlet, cold outlet, flow
  double THkEin, THkAus, vHk;                         // heating circuit: cold inlet, warm outlet, flow
  double TTwEin, TTwAus, vTw;                         // drinking water: cold inlet, warm outlet, flow
  double TBelEin, TBelAus, vBel;                      // charging circuit: warm inlet, cold outlet, flow
  double TEntEin, TEntAus, vEnt;                      // discharging circuit: cold inlet, warm outlet, flow
  double TNhEin, TNhAus, vNh;                         // auxiliary heating: warm inlet, cold outlet, flow
  double TFuehler1, TFuehler2, TFuehler3, TFuehler4;  // store sensors (sensor file only)
};
static_assert(sizeof(TMesssatz) == 192);

// M := (A + B) / 2, field by field.
void mittle(const TMesssatz& a, const TMesssatz& b, TMesssatz& m);

class TMessdatei {
 public:
  static constexpr int32_t AnzahlTypen = 7;

  // Reads the file of layout `typ` (0 to 6; the sensor layout with
  // `fuehler`) into Saetze. A file whose first two samples are not at 0 and
  // 0.025 h, or that has fewer than two lines, gets the warning
  // "<path>: nicht in 1,5 Minuten AufloEsung" and no records; unreadable
  // fields are reported and reading goes on. A missing file or a type
  // outside 0 to 6 raises QuelException and leaves the records as they were.
  void lade(const std::string& datei, int32_t typ, bool fuehler);
  void leere();
  // Record `index`; outside the records a record of zeros at an ambient
  // temperature of 20 °C.
  void gibSatz(int32_t index, TMesssatz& satz) const;
  // Reads line `zeile` of `zeilen` by the sensor flag and the layout type
  // into `satz`: fields that fail to read are reported, a field beyond the
  // line's end keeps its value, one that does not convert becomes 0.
  void leseZeile(const std::vector<std::string>& zeilen, size_t zeile, TMesssatz& satz) const;

  std::vector<TMesssatz> Saetze;
  int32_t Typ = 0;
  int32_t Anzahl = 0;
  bool nurFuehler = false;
};
