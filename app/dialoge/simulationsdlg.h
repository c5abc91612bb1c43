// simulationsdlg.h: the simulation-period dialog "Simulationszeitraum": the
// whole year, one month or a free range of dates, the recording interval of
// the result file and the length of the pre-run of a project.
//
// It edits Daten, a copy of the project's settings; ZeigeSimulationszeitraum
// writes the copy back only on OK, so a cancelled dialog changes neither the
// next run nor the saved project.
#pragma once

#include <array>
#include <string>

#include "foundation/einstellungen/projekt.h"
#include "foundation/ui/nubform.h"

class QAbstractButton;
class QComboBox;
class QRadioButton;
class TDateEdit;
class Tnumedit;

class TSimulationsDlg : public TNubForm {
 public:
  explicit TSimulationsDlg(QWidget* eltern = nullptr);

  // The settings being edited; set before the dialog is shown.
  TSimulationsdata Daten;

  // Fills the controls from Daten (once; showing the window runs it too).
  void FormShow();
  void Anzeigen();
  // The standard period (the month list) or the free one (the dates):
  // Begin and End follow, the intervals are offered anew.
  void SetzeModus(bool standardzeitraum);
  // Offers the intervals of the current period; returns the default one.
  int32_t BestimmeIntervalle();
  // What OK takes over into Daten.
  void Uebernehmen();
  void LadeIntervalltexte();
  bool IstStandardzeitraum() const { return Standardzeitraum; }

  // The handlers.
  void BtnOKClick();
  void CBSimZeitCBChange();
  void RBSimzeitdefaultClick();
  void CBVorlaufCBChange();
  void NVorlaufzahlExit();
  void CBSimZeitCBEnter(QObject* sender);
  void DStartSimChange();

  int32_t IntervallVon = 1;
  int32_t IntervallBis = 3;
  int32_t Standardintervall = 6;
  bool Standardzeitraum = true;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void waehleIntervall(int32_t minuten);
  void faerbe(QWidget& feld, bool aktiv);

  QRadioButton* m_standard = nullptr;
  QRadioButton* m_frei = nullptr;
  QComboBox* m_monat = nullptr;
  TDateEdit* m_start = nullptr;
  TDateEdit* m_ende = nullptr;
  QComboBox* m_intervall = nullptr;
  Tnumedit* m_vorlauf = nullptr;
  QComboBox* m_vorlaufEinheit = nullptr;
  std::array<std::string, 4> m_intervalltexte;
  bool m_gezeigt = false;
  bool m_zeigtAn = false;  // Anzeigen fills the controls: their change events wait
};

// Shows the dialog for a copy of `daten` (parent window `eltern`) and, on
// OK, writes the copy back; true on OK.
bool ZeigeSimulationszeitraum(TSimulationsdata& daten, QWidget* eltern = nullptr);
