// wetterdlg.h: TWetterDlg, the dialog of the weather component: the site
// values of the loaded weather file, the site name, the choice of another
// weather file (through the climate-data program, or the weather picker
// when that program is not installed), how the design outside temperature
// is found and storing one in the weather file, and the monthly wind speeds
// used for files without wind data.
//
// The dialog edits the component's parameter block in place; the base
// dialog's copies taken before the filling put it back on cancel. A chosen
// file is loaded into the component at once.
#pragma once

#include <array>
#include <string>

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/wetterdaten.h"

class QGroupBox;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class TWetterdateiZugriff;
struct TWetterParameter;

class TWetterDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13210;
  static constexpr int Monate = 12;

  explicit TWetterDlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // Cancel puts the parameters back; a file chosen meanwhile is replaced
  // by the one the component had, loaded again.
  void BtnAbbruchClick() override;

  // Handlers.
  void BT_StarteKlimadexClick();
  void BtnAuswaehlenClick();
  void RG_natempauswahlClick();
  void AdvNnorm_aussentempClick();
  void Button1Click();
  // Loads the weather file into the component; a file that cannot be loaded
  // is reported by the reader and the previous file is loaded again.
  void UebernimmWetterdatei(const std::string& datei);
  // Whether the climate-data program runs (the dialog is disabled then).
  bool KlimadexLaeuft() const { return m_klimadexLaeuft; }

  QLineEdit* EStandort = nullptr;
  QGroupBox* gbLaden = nullptr;
  QLabel* lbezeichner = nullptr;
  QPushButton* BT_StarteKlimadex = nullptr;
  QPushButton* btnauswaehlen = nullptr;
  QLabel* LBreitengrad = nullptr;
  QLabel* lLaengengrad = nullptr;
  QLabel* LSummeGlobal = nullptr;
  QLabel* LAnteilDiffus = nullptr;
  QLabel* LMitteltemp = nullptr;
  QLabel* Ltiefsttemp = nullptr;
  QRadioButton* RB_NAausDatei = nullptr;
  QRadioButton* RB_NAeingabe = nullptr;
  TAdvNEdit* AdvNnorm_aussentemp = nullptr;
  QPushButton* Button1 = nullptr;
  QWidget* TSWinddaten = nullptr;
  QTableWidget* Eingabegrid = nullptr;
  QLabel* LAktuelleAnlage = nullptr;
  QLabel* LHinweis = nullptr;

 protected:
  // While the climate-data program runs the dialog does not close.
  void done(int ergebnis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  TWetterParameter& parameter() const;
  TWetterdateiZugriff* zugriff() const;
  TWetterDaten wetterdaten() const;
  void klimadexBeendet(const std::string& datei);
  // Loads the component's weather file; false (the reader's message shown)
  // when it cannot be loaded.
  bool ladeWetter();
  // Fills the wind tab from the parameter block.
  void zeigeWind();
  void zeigeJahresmittel();
  // A typed wind speed in a month's cell: checked, then taken into the
  // parameter block, or refused with its message and the cell reset.
  void EingabegridCellValidate(QTableWidgetItem* zelle);
  // Pastes the clipboard's lines from the current month downwards, each
  // value checked as if typed.
  void fuegeWindEin();

  bool m_schwimmbad = false;  // the owner system has a pool
  bool m_klimadexLaeuft = false;
  bool m_fuelltGrid = false;
  bool m_dateiGewechselt = false;  // a file was loaded into the component
};

// The opener of the table of component dialogs for "TWetterDlg".
void ZeigeWetterDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
