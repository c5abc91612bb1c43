// xachsedlg.h: the scaling dialog of a graph's plain x axis: first value
// shown, window width, width of a drawn point, major and minor tick step and
// grid, all in a time unit of the user's choice, edited on a copy of the
// axis's time-window block.
#pragma once

#include "app/ergebnisgrafik/grafikrecord.h"
#include "foundation/ui/nubform.h"

class QComboBox;
class Tnumedit;

class TXAchseDlg : public TNubForm {
 public:
  explicit TXAchseDlg(const TZeitachsensatz& z, QWidget* eltern = nullptr);

  // The edited block; valid after OK.
  TZeitachsensatz Z;

  // Unit and grid lists, values and limits (once).
  void FormShow();
  // The values and their limits in the unit chosen in the list.
  void ZeigeWerte();
  void SetzeGrenzen();
  void BalkenListeChange();
  void RasterListChange();
  void OKBtnClick();

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  // The unit chosen in the list and its factor.
  int32_t einheit() const;
  double faktor() const;

  Tnumedit* m_minX;
  Tnumedit* m_anzeigeInt;
  Tnumedit* m_balkenBr;
  Tnumedit* m_hauptinterv;
  Tnumedit* m_hilfsinterv;
  QComboBox* m_balkenListe;
  QComboBox* m_rasterList;
  bool m_gezeigt = false;
};

// Shows the dialog modally on the block; true (and the block changed) on OK.
bool ZeigeXAchseDlg(TZeitachsensatz& z, QWidget* eltern = nullptr);
