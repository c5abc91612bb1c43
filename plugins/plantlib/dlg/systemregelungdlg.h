// systemregelungdlg.h: TCorvellSystemregelungDLG, the system control of the
// buffer-store systems with a buffer manager: the hot-water set
// temperature, the store targets the solar station controls to (which
// follow the heat source), the heating curve and the time window of the
// auxiliary heating. It works on a copy of the system's control record.
#pragma once

#include <string>

#include "foundation/einheiten/einheiten.h"
#include "foundation/ui/nubform.h"
#include "plugins/basis/anlagenregelung.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TAdvNEdit;

// The hot-water target a wall-hung boiler controls to: 65 °C below a set
// temperature of 40 °C, otherwise the larger of a quarter of the excess over
// 40 °C above 65 °C and the set temperature + 10 K.
double berechneWarmwasserZielwert(double solltemperatur);

// What the dialog shows for a heat source (0 wall-hung boiler, 1 pellet
// boiler, 2 heat pump, 3 combined heat and power unit).
struct TModusAnsicht {
  double WWZielwert = 0;
  std::string ZielwertBeschriftung;  // msgid
  bool WinterUndHeizungSichtbar = false;
  bool HeizkurveSichtbar = true;
  std::string Modus1, Modus2;  // the solar station's mode labels, translated
};
TModusAnsicht BerechneModusAnsicht(uint8_t waermeerzeuger, double solltemperatur, const TSystemregelungRec& daten);

class TCorvellSystemregelungDLG : public TNubForm {
  Q_OBJECT

 public:
  explicit TCorvellSystemregelungDLG(const TSystemregelungRec& daten, QWidget* eltern = nullptr);

  // The edits and groups from the record; the heat source is the system's
  // and cannot be changed here.
  void FormShow();
  // The targets and the visible edits follow the heat source.
  void aktualisiereModus();
  // The edited values into the record, and closes with OK.
  void BtnOKClick();
  // The heating curve in its own dialog; its values come back after OK.
  void BtnHeizkurveClick();
  // The time window in the operating-times dialog; back after OK.
  void BtnZeitfensterClick();

  const TSystemregelungRec& Daten() const { return m_daten; }

  QGroupBox* RGAnwendung = nullptr;
  QRadioButton* RBWohnung = nullptr;
  QRadioButton* RBSportstaette = nullptr;
  QGroupBox* RGWaermeerzeuger = nullptr;
  QRadioButton* RBWaermeerzeuger[4] = {};
  TAdvNEdit* AdvNWWSolltemperatur = nullptr;
  QGroupBox* GBSpeicherzieltemperaturen = nullptr;
  TAdvNEdit* AdvNWWZielwert = nullptr;
  TAdvNEdit* AdvNWWZielwertWinter = nullptr;
  TAdvNEdit* AdvNHzgZielwert = nullptr;
  QPushButton* BtnHeizkurve = nullptr;
  QGroupBox* GBSolarstation = nullptr;
  QLabel* LModus1 = nullptr;
  QLabel* LModus2 = nullptr;
  TAdvNEdit* AdvNModus3 = nullptr;
  QPushButton* BtnZeitfenster = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbrechen = nullptr;
  TEinheiten Einheiten;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  uint8_t waermeerzeuger() const;
  TSystemregelungRec m_daten;
};

// Shows the dialog modally on the record; after OK the record takes what it
// holds. The dialog's result.
int ZeigeSystemregelung(TSystemregelungRec& daten);
// The opener of the table of component dialogs: `daten` is the system's
// copy of its control record; the dialog's result into `code` (cancel
// without a record or without windows).
class TAbstractKomp;
void ZeigeSystemregelungDLG(TAbstractKomp& anlage, int32_t& code, void* daten);
