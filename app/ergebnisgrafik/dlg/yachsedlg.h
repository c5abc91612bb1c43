// yachsedlg.h: the y-axis dialog of a result graph: the unit shown, the
// range and major step, where the time axis crosses, the side, the grid and
// automatic scaling, edited on copies of the axis's unit list and value
// range.
#pragma once

#include "app/ergebnisgrafik/grafikrecord.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class Tnumedit;

class TYAchseDlg : public TNubForm {
 public:
  TYAchseDlg(const TEinheitensatz& einheiten, const TAchsensatz& bereich, QWidget* eltern = nullptr);

  // The edited blocks; valid after OK.
  TEinheitensatz Einheiten;
  TAchsensatz Bereich;

  void FormShow();
  // The values in the unit chosen in the list.
  void ZeigeWerte();
  void EinhListeChange();
  void SkalaChange();
  void NullPunktEnter();
  void NullpunktChange();
  void RasterListChange();
  void OkButtonClick();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  double faktor() const;
  double offset() const;

  QComboBox* m_einheiten;
  QCheckBox* m_rechts;
  QRadioButton* m_unten;
  QRadioButton* m_oben;
  Tnumedit* m_nullpunkt;
  Tnumedit* m_minimum;
  Tnumedit* m_maximum;
  Tnumedit* m_haupt;
  QCheckBox* m_auto;
  QComboBox* m_raster;
  bool m_gezeigt = false;
  bool m_zeigtWerte = false;
};

// Shows the dialog modally on the blocks; true (and the blocks changed) on OK.
bool ZeigeYAchseDlg(TEinheitensatz& einheiten, TAchsensatz& bereich, QWidget* eltern = nullptr);
