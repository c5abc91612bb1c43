// dlgupdateshowdbchanges.h: the list of the products a database update
// changed or added, which the user may copy (Ctrl+C, "&kopieren") or print.
#pragma once

#include "foundation/ui/nubform.h"

class INubDataBase;
class QTableWidget;

class TDlgUpdateShowDBChanges : public TNubForm {
 public:
  explicit TDlgUpdateShowDBChanges(QWidget* eltern = nullptr);
  // Fills the grid with the products changed since `datum`; with none, the
  // third column of the one row says so. Raises QuelException without an
  // updater.
  void showDBDate(INubDataBase* updater, double datum);
  // The grid with its header as lines of tab-separated cells.
  QString GridText() const;
  void KopierenClick();
  void DruckenClick();

 private:
  QTableWidget* m_grid;
};
