// kollektorfeld2wtdlg.h: TKollektorfeld2WTDlg, the dialog of the collector
// field with two heat exchangers: the loop's flow and fluid, the heating
// side's heat exchanger with its secondary flow and secondary speed control,
// and the loop pump's switching differences and speed control.
//
// The controls work on the field's parameter block through setdata and
// getdata of the base dialog, which keeps the copies that cancel restores.
#pragma once

#include <cstdint>

#include "plugins/collectorlib/dlg/kollektorfelddlgbasis.h"

class TKollektorfelder2WT;
struct TKollektorfeld2WTParameter;

class TKollektorfeld2WTDlg : public TKollektorfeldDlgBasis {
  Q_OBJECT

 public:
  explicit TKollektorfeld2WTDlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // The secondary pumps' speed control enables its group; the loop pump's
  // box only applies the same rule again.
  void chdrehzahlgeregeltClick();

  // The radio groups of the loop's and the secondary flow.
  QGroupBox* rgfestspez1 = nullptr;
  QGroupBox* rgfestspez2 = nullptr;
  // Page "Speicheranbindung", group "SekundaErkreis".
  QCheckBox* chdrehzahlgeregelt = nullptr;
  // Page "Regelung".
  QCheckBox* cBpdrehzahlgeregelt = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  TNEdit* Ndpmin = nullptr;
  TNEdit* ndpmax = nullptr;
  TNEdit* NTPsollplus = nullptr;

 protected:
  TAbstractKomp* kollektorkreis() const override;
  TAbstractKomp* waermetauscher() const override;
  TFeldbezug<double> volumenstrom(bool sekundaer) const override;
  uint8_t& proFlaeche(bool sekundaer) const override;
  // The manufacturer as stored; the type translated, then shortened.
  void zeigeWTLabels() override;

 private:
  TKollektorfelder2WT& feld() const;
  TKollektorfeld2WTParameter& parameter() const;
};

// The opener of the table of component dialogs for "TKollektorfeld2WTDlg";
// `daten` points to the heating exchanger's option (int32_t) or is nullptr.
void ZeigeKollektorfeld2WTDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
