// zeitachsedlg.h: the scaling dialog of a graph's calendar axes: the date
// from which to show, the length of the window in days, weeks, months or a
// year, which also chooses the view, and the bar width in a unit up to that
// of the view; and the time-axis dialogs as the windowed program installs
// them for the graph model.
#pragma once

#include "app/ergebnisgrafik/grafikrecord.h"
#include "app/ergebnisgrafik/zeitachse.h"
#include "foundation/ui/nubform.h"

class QComboBox;
class TDateEdit;
class TGrafikModell;
class Tnumedit;

class TZeitAchseDlg : public TNubForm {
 public:
  // The model is the graph whose calendar axes give the width of a view chosen.
  TZeitAchseDlg(TGrafikModell& modell, const TZeitachsensatz& z, QWidget* eltern = nullptr);

  // The edited block; valid after OK.
  TZeitachsensatz Z;

  // The view and bar-unit lists, values and limits (once).
  void FormShow();
  void ZeigeWerte();
  void NehmeWerte();
  void SetzeGrenzen();
  void AnzeigelisteChange();
  void BalkenListeChange();
  void OKBtnClick();

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void fuelleBalkenliste();
  void zeigeBreiten();

  TGrafikModell& m_modell;
  TDateEdit* m_minX;
  Tnumedit* m_anzeigeInt;
  Tnumedit* m_balkenBr;
  QComboBox* m_anzeigeliste;
  QComboBox* m_balkenListe;
  double m_tageszeit = 0;        // minutes of the start the date does not show
  int32_t m_niedrigsteEinheit = 0;  // the first bar unit offered
  bool m_gezeigt = false;
};

// Shows the dialog modally on the block; true (and the block changed) on OK.
bool ZeigeZeitAchseDlg(TGrafikModell& modell, TZeitachsensatz& z, QWidget* eltern = nullptr);

// The scaling dialogs of the time axes, opened through ZeigeModal.
class TQtZeitachsenDialoge : public TZeitachsenDialoge {
 public:
  bool ZeigeXAchseDlg(TGrafikModell& modell, TZeitachsensatz& z) override;
  bool ZeigeZeitAchseDlg(TGrafikModell& modell, TZeitachsensatz& z) override;
};
