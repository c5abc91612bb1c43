// messlueckendlg.h: TMesslueckenDlg, the report of the gaps that the
// data-import dialog found in the ticked columns of a measured-data file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ui/nubform.h"

class QTreeWidget;

// One series with gaps.
struct TLueckenEintrag {
  std::string Name;                 // msgid of the series
  int32_t Luecken = 0;              // runs of missing values
  int32_t fehlendeWerte = 0;
  int32_t Zeilen = 8760;            // rows checked (not shown)
};

class TMesslueckenDlg : public TNubForm {
 public:
  explicit TMesslueckenDlg(QWidget* eltern = nullptr);

  // One row per entry: translated name, gaps, missing values.
  void setzeListe(const std::vector<TLueckenEintrag>& liste);

  QTreeWidget* LVMessluecken = nullptr;
};
