// roehrenkollektordlg.h: TRoehrenKollektordlg, the parameter dialog of the
// evacuated-tube collector: what every collector shows, and on the page
// "Optische Verluste" the conversion factor, the diffuse factor and an
// editor of the two incidence-angle tables (along and across the tubes):
// a list of the 18 angles with their values, an edit for the selected
// value and a bar chart of the table. The tables are written into the
// collector's parameters while they are edited; cancel restores them with
// everything else. In expert mode two buttons copy the values to the
// clipboard and paste them from it.
#pragma once

#include "plugins/collectorlib/dlg/stdkollektordlg.h"
#include "plugins/collectorlib/dlg/winkeltabelle.h"

class QGroupBox;
class QListWidget;
class QPainter;
class QRadioButton;

class TRoehrenKollektordlg : public Tstandardkollektordlg {
  Q_OBJECT

 public:
  explicit TRoehrenKollektordlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  void PageControl1Change();
  // "laEngs" or "quer" chosen: the selected row is committed and the other
  // table edited; while NEdit1 holds no number the choice goes back.
  void RadioGroup1Click();
  void PaintBox1Paint(QPainter& maler);
  // Commits the value of NEdit1 into the selected row.
  void NEdit1Exit();
  // Page Up/Down and Up/Down move the selection; true when the key was one
  // of them.
  bool NEdit1KeyDown(int taste);
  void TabClick();
  void BtnkopierenClick();
  void BtnEinfuegenClick();

  // The table being edited: lengthwise or crosswise, 19 values in per cent,
  // copied out of the parameter block and written back into it.
  void kopiereTabelle(double (&tabelle)[19]) const;
  void setzeTabelle(const double (&tabelle)[19]);
  double Skalenmaximum() const { return m_maximum; }
  const std::array<TWinkelbalken, Winkelzeilen>& Balkenrechtecke() const { return m_balken; }

  QWidget* TabSheet3 = nullptr;
  TNEdit* nkonversionsfaktor = nullptr;
  TNEdit* nwinkelkorrdiff = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RBLaengs = nullptr;
  QRadioButton* RBQuer = nullptr;
  QWidget* PaintBox1 = nullptr;
  QListWidget* TabList1 = nullptr;
  TNEdit* NEdit1 = nullptr;
  QPushButton* BtnEinfuegen = nullptr;
  QPushButton* Btnkopieren = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void fuelleListe();
  void berechneBalken();
  // The selected row (0 when none) takes the value of NEdit1 when it holds a
  // number; false when it does not.
  bool uebernimmZeile();
  int gewaehlteZeile() const;

  bool m_laengs = true;         // the table being edited
  bool m_vorherLaengs = true;   // the table shown before the last switch
  bool m_gezeigt = false;       // the dialog is on screen
  bool m_fokusZurueck = false;  // the value edit takes the focus at the next drawing
  double m_maximum = 1.0;
  std::array<TWinkelbalken, Winkelzeilen> m_balken{};
};

void ZeigeRoehrenKollektordlg(TAbstractKomp& komponente, int32_t& code, void* daten);
