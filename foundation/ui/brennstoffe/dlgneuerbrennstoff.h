// dlgneuerbrennstoff.h: TDlg_neuerBrennstoff, the dialog in which the user
// adds or edits one fuel of the fuels database (name, unit, fuel type,
// heating values, CO2 emission and price).
//
// The dialog shows heating values in kJ per amount unit, the emission in
// g/kJ and the price per amount unit; a fuel counted in J ("J", "kWh") has
// no heating values and its price is shown per MJ or per kWh. Both OK paths
// copy the dialog back into the fuel object the caller owns.
#pragma once

#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/ui/nubform.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TAdvNEdit;

class TDlg_neuerBrennstoff : public TNubForm {
 public:
  // The lists and the fuel stay the caller's and must outlive the dialog.
  TDlg_neuerBrennstoff(QWidget* eltern, const TBrennstoffEinheitListe& einheiten,
                       const TBrennstofftypListe& typen, TBrennstoffObj& brennstoff);

  // A new record is saved without the question before a change.
  void SetNeu(bool neu) { m_neu = neu; }
  // The record's user flag before editing, restored when a change is refused.
  void SetWarEigener(bool warEigener) { m_warEigener = warEigener; }

  // Fills the controls from the fuel; call before showing.
  void FormShow();
  // The unit labels and the heating-value edits after a unit was chosen.
  void CBBSEinheitChange();
  // "OK": asks before an existing record is changed.
  void HTMLButtonSpeichernClick();
  // Enter, "In Datenbank uEbernehmen": saves without a question.
  void BitBtn1Click();

 private:
  // The unit labels of the unit at that list position; the edits of a fuel
  // counted in J hidden, the price shown per MJ or kWh.
  void zeigeEinheit(int position, double kosten);
  // The dialog's values into the fuel object.
  void speichere();

  TBrennstoffObj& m_brennstoff;
  const TBrennstoffEinheitListe& m_einheiten;
  bool m_neu = false;
  bool m_warEigener = false;

  QLineEdit* etyp = nullptr;
  QComboBox* CBBSArt = nullptr;
  QComboBox* CBBSEinheit = nullptr;
  TAdvNEdit* AdvNHeizwert = nullptr;
  TAdvNEdit* AdvNBrennwert = nullptr;
  TAdvNEdit* AdvNCO2Emissionen = nullptr;
  TAdvNEdit* AdvNKosten = nullptr;
};
