// poolgruppen.h: what the dialogs of the hot-water systems with a pool
// share: the pool's group and the group of its auxiliary heating's
// external heat exchanger on the components page, each with a button
// "Parameter", and whether the system's block says the boiler heats the
// pool.
#pragma once

#include <cstddef>

class QGroupBox;
class QPushButton;
class QWidget;
class TStdSA;

struct TPoolgruppen {
  QGroupBox* Schwimmbad = nullptr;
  QPushButton* SchwimmbadKnopf = nullptr;
  QGroupBox* Waermetauscher = nullptr;  // "GroupBox1"
  QPushButton* WaermetauscherKnopf = nullptr;
};
// Both groups at the end of the page's column, above the space that stays
// free; the pool's named `schwimmbad`, the buttons `poolknopf` and
// `wtknopf`.
TPoolgruppen BauePoolgruppen(QWidget& seite, const char* schwimmbad, const char* poolknopf, const char* wtknopf);

// The byte `nachheizungByte` of the system's parameter block is set (false
// without a system).
bool MitPoolnachheizung(TStdSA* anlage, size_t nachheizungByte);
