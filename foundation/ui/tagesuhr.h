// tagesuhr.h: TTagesUhr, the day clock of the operating-time dialogs: a ring
// of 24 hour sectors, 0 at the top and 12 at the bottom, in which a click
// switches an hour on or off.
//
// The clock shows and changes the caller's table by reference: the switch
// hours of a week (7 rows, Monday first, of 24 bytes; non-zero = on) or a
// single row of 24 hours. With all days equal a click writes the row to
// every weekday.
#pragma once

#include <QWidget>
#include <algorithm>
#include <cstdint>

class TTagesUhr : public QWidget {
  Q_OBJECT

 public:
  using TWochenzeiten = uint8_t[7][24];

  explicit TTagesUhr(QWidget* eltern = nullptr);

  // The caller's week table (nullptr: none); it must live as long as the
  // clock shows it. Repaints.
  void SetZeitenArray(TWochenzeiten* werte);
  TWochenzeiten* ZeitenArray() const { return m_woche; }
  // The caller's single row of 24 hours, used while _TageVar is off.
  void SetZeiten(uint8_t* zeile);
  uint8_t* Zeiten() const { return m_zeile; }

  // On (default): the week table; off: the single row.
  void Set_TageVar(bool mitTagen);
  bool TageVar() const { return m_tageVar; }
  // Switched on (from off), the current weekday's row goes to all seven days,
  // Monday becomes the current day and OnChange fires; off only stores it.
  void Set_allegleich(bool gleich);
  bool allegleich() const { return m_alleGleich; }
  // Off, the hours show silver and grey and the clock takes no clicks.
  void Set_myenabled(bool aktiv);
  bool myenabled() const { return m_aktiv; }
  // The weekday shown and changed, 0 Monday .. 6 Sunday.
  void SetWochentag(int tag);
  int Wochentag() const { return m_wochentag; }

  // The hour 0..23 at a point of the ring; -1 in the inner disc, outside
  // the ring and on the horizontal line through the centre.
  int StundeAn(QPoint punkt) const;
  QSize sizeHint() const override { return QSize(150, 150); }

 signals:
  // A click wrote the row back, or all days were made equal.
  void OnChange();

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;

 private:
  // Centre, outer and inner radius [pixels].
  int mitte() const { return std::min(width(), height()) / 2; }
  int aussen() const { return mitte() - mitte() / 3; }
  int innen() const { return aussen() * 2 / 3; }
  // The row shown: the current weekday's or the single row; nullptr when
  // the table it comes from is missing.
  uint8_t* zeile() const;
  // Without the table: its message, once after a paint.
  void meldeFehlendeWerte();
  const char* fehlendeWerteText() const;

  TWochenzeiten* m_woche = nullptr;
  uint8_t* m_zeile = nullptr;
  bool m_tageVar = true;
  bool m_alleGleich = true;
  bool m_aktiv = true;
  int m_wochentag = 0;
  bool m_fehlendGemeldet = false;
};
