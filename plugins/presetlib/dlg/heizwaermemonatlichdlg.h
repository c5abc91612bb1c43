// heizwaermemonatlichdlg.h: THeizwaermeMonatlichDlg, the small form in which
// the twelve monthly values of the heating demand are typed, with their sum
// in the last row. A cell that is no number, or a negative one, is refused
// with a message and stays selected; OK is refused while one is.
#pragma once

#include <array>
#include <string>

#include "foundation/ui/nubform.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class THeizwaermeMonatlichDlg : public TNubForm {
  Q_OBJECT

 public:
  explicit THeizwaermeMonatlichDlg(QWidget* eltern = nullptr);

  // The unit's text goes into the column header; the values into the month
  // rows, their sum below.
  void setzeWerte(const std::string& einheit, const std::array<double, 12>& werte);
  // The values as typed (as given where a cell was refused).
  const std::array<double, 12>& Werte() const { return m_werte; }

  void EingabegridCellValidate(QTableWidgetItem* zelle);
  void EingabegridCellsChanged();
  void BtnOKClick();

  QTableWidget* Eingabegrid = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbruch = nullptr;

 private:
  void fuelle();

  std::array<double, 12> m_werte{};
  std::array<bool, 12> m_ungueltig{};
  std::string m_einheit;
  bool m_fuellt = false;
};
