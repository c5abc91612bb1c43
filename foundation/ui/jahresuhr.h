// jahresuhr.h: TJahresUhr, the year clock: a strip of 365 pixel columns, one
// per day, on which the user switches whole months on and off (for example
// the operating months of a pool).
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class TJahresUhr : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Tage = 365;
  static constexpr int Streifenhoehe = 25;  // without a magnifier button [pixels]

  explicit TJahresUhr(QWidget* eltern = nullptr);

  // The caller's 365 day values (0 off, anything else on); not owned, and
  // they must live as long as the clock shows them. nullptr: none.
  void SetWerte(uint8_t* werte);
  uint8_t* Werte() const { return m_werte; }
  // The number of days switched on.
  int32_t Summe() const { return m_summe; }

  // The label that shows the number of days on, or none.
  void Set_LBetrieb(QLabel* label) { m_betriebLabel = label; }
  // With a magnifier button beside the strip, the strip takes its height.
  void Set_MitLupe(bool mit) { m_mitLupe = mit; }
  void Set_SBLupe(QAbstractButton* knopf) { m_lupe = knopf; }

  QSize sizeHint() const override;

  // The day-by-day editor (TJahrdetail2) on a copy of the day values, shown
  // modally; on OK the days are taken over, counted anew and OnChange
  // fires. The clock repaints either way.
  void zeigeJahrdetail();

 signals:
  // The user switched a month.
  void OnChange();

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;

 private:
  int streifenhoehe() const;
  void zaehle();
  void zeigeSumme();
  // Without day values: says so once, until values are given.
  void meldeFehlendeWerte();

  uint8_t* m_werte = nullptr;
  int32_t m_summe = 0;
  QPointer<QLabel> m_betriebLabel;
  QPointer<QAbstractButton> m_lupe;
  bool m_mitLupe = false;
  bool m_fehlendGemeldet = false;
};
