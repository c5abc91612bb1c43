// prozesswaermedlg.h: TProzesswaermeDLG, the dialog of the process-heat
// load: the mean daily demand, the three temperatures, the load profile
// (chosen from the library or edited in its own dialog) and the operating
// days on the year clock. After every change the load computes its annual
// and largest hourly demand again, which the dialog shows.
//
// With measured process-heat data in use the file gives demand and
// temperatures: the status bar says so and the four edits are disabled.
#pragma once

#include <functional>

#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class TJahresUhr;
struct TProzesswaermeParameter;

// Adds the page "Betriebszeiten" with a year clock of operating days after
// the first page; `verlassen` runs whenever the planner leaves the page.
QWidget* NeueBetriebszeitenseite(TParameterDlggross& dialog, TJahresuhrGruppe& uhr, std::function<void()> verlassen);

class TProzesswaermeDLG : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit TProzesswaermeDLG(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // Refused, with the message and on the first page, unless supply, minimum
  // supply and return temperature fall in this order.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // A numeric edit was left: apply and recompute when it changed and every
  // edit holds a valid value.
  void EditOnExit();
  // Leaving the operating-days page: apply and recompute.
  void BetriebszeitenHide();
  void BtnAuswaehlenClick();
  void BtnParameterClick();

  TNEdit* NTagesBedarf = nullptr;
  TNEdit* NVorlauftemperatur = nullptr;
  TNEdit* NMinVorlauftemperatur = nullptr;
  TNEdit* NRuecklauftemperatur = nullptr;
  QLabel* LJahresQB = nullptr;
  QLabel* LMaxQB = nullptr;
  QLabel* lbezeichner = nullptr;
  QLabel* lkennwerte = nullptr;
  QPushButton* BtnAuswaehlen = nullptr;
  QPushButton* BtnParameter = nullptr;
  QWidget* TSBetriebszeiten = nullptr;
  TJahresUhr* JahresUhr1 = nullptr;
  QPushButton* SBLupe = nullptr;

 private:
  TProzesswaermeParameter& parameter() const;
  TAbstractKomp* lastgang() const;
  void zeigeLastgang();
  // The load's own figures: its preparation without new settings.
  void zeigeKennwerte();
  // getdata, the figures, setdata.
  void uebernimmUndRechne();
};

// The opener of the table of component dialogs for "TProzesswaermeDLG".
void ZeigeProzesswaermeDLG(TAbstractKomp& komponente, int32_t& code, void* daten);
