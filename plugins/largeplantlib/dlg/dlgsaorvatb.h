// dlgsaorvatb.h: TSAOrvatBDlg, the dialog of the large systems B and A3:
// the catalogue buffer systems' dialog without heating, without a boiler
// of the system's own and without its control page, the hidden choice of the buffer's discharge at byte 8 of
// the block, and the group "Warmwasserbereitung" whose box shows the
// preparer's variant of the block (byte 20) and, when changed, puts a new
// preparer of the chosen class in the system's place.
#pragma once

#include <array>
#include <cstddef>

#include "plugins/plantlib/dlg/dlgsaorvata1.h"

class TSAOrvatBDlg : public TSAOrvatA1Dlg {
  Q_OBJECT

 public:
  static constexpr size_t OffsetAuswahl = 8, OffsetWWBereitungsart = 20;
  // The preparer's class of each item of the box.
  static constexpr std::array<const char*, 3> Bereiterklassen = {"TWWbereiterBiv1", "TWWbereiterBiv2",
                                                                 "TWWbereiterBiv3"};

  explicit TSAOrvatBDlg(QWidget* eltern = nullptr);

  // The base's; the control page hidden, the box shown disabled.
  void FormShow() override;
  // The base's, then the box's item of the block's variant.
  void setdata() override;
  // A preparer of the chosen class in the system's place, handed over
  // through a component file of its own in the temporary folder, which is
  // removed again; the system binds its places anew. A class the plug-ins
  // do not offer is said and changes nothing.
  void cbwwbereitungChange() override;
};

// The opener of the table of component dialogs.
void ZeigeSAOrvatBDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
