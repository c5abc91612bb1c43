// jahrdetail.h: TJahrdetail2, the form "Definition der Betriebszeiten" that
// switches single days or ranges of days of the 365-day year on and off.
//
// A grid shows one row per month and one cell per day (the row ends after
// the month's last day), green for a day in operation. A click switches a
// day; dragging from one day to another switches the whole range to the
// opposite of the first day's state. While the mouse is dragged the range
// shows what it will become; nothing is stored before the button is
// released. The caller copies the days back on OK only.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "foundation/ui/nubform.h"

class QLabel;
class QPushButton;

// The grid of TJahrdetail2: days 1..365.
class TJahrdetailGitter : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Zellenbreite = 15, Zellenhoehe = 10, Zeilenabstand = 15, Oben = 20;  // [pixels]

  explicit TJahrdetailGitter(QWidget* eltern = nullptr);

  // The state of each day 1..365 (non-zero: in operation).
  bool An(int tag) const { return m_tage[static_cast<size_t>(tag)] != 0; }
  void SetzeAn(int tag, bool an) { m_tage[static_cast<size_t>(tag)] = an ? 1 : 0; }
  // The cell of a day; the day under a point (0 outside the cells).
  QRect Zelle(int tag) const;
  int TagAn(QPoint punkt) const;
  QSize sizeHint() const override;

 signals:
  // The status line: what a click or drag would do, or the date under the mouse.
  void Status(const QString& text);
  // Shown after a button is released, hidden while it is pressed.
  void HinweisSichtbar(bool sichtbar);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  int linkerRand() const;
  // The text of the pending action ("Einschalten" or "Ausschalten").
  std::string aktion() const;
  // The first and last day of the range dragged.
  int vonTag() const { return std::min(m_anker, m_aktuell); }
  int bisTag() const { return std::max(m_anker, m_aktuell); }

  // Index 0: the state a drag writes; 1..365 the days.
  std::array<uint8_t, 366> m_tage{};
  int m_anker = -1;    // the day the drag started on; -1 none
  int m_aktuell = -1;  // the day it reached
  int m_zuletzt = -1;  // the cell handled last while dragging
};

class TJahrdetail2 : public TNubForm {
 public:
  explicit TJahrdetail2(QWidget* eltern = nullptr);

  // The 365 day values of the caller (index 0 = 1 January).
  void SetzeWerte(const uint8_t* werte);
  void HoleWerte(uint8_t* werte) const;

  TJahrdetailGitter* Gitter = nullptr;
  QLabel* LStatus = nullptr;
  QLabel* LHinweis = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbruch = nullptr;
};
