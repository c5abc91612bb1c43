// wwbereiterdlg.h: TWWBereiterDlg, the dialog of the hot-water heater
// TWWbereiter.
//
// Page "Komponenten" shows the exchanger and the standby tank in their
// panels; the tank may be replaced from the library, the exchanger only
// under a large system of class "TSAGAC2". A newly chosen exchanger with a
// fixed kA brings its nominal flow: both circuits switch to that fixed
// flow. Page "Regelung" holds the charging time, the two circuits' flows
// (fixed, or computed from the charging time and the tank volume of the
// last run), the mixing valve, the speed-controlled pump with its limits
// and the exchanger's set temperature; page "Legionellen" the protection,
// offered while it is switched on.
#pragma once

#include <cstdint>

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/storagelib/dlg/komponentenpanel.h"
#include "plugins/storagelib/dlg/legionellenseite.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TNEdit;
struct TWWbereiterBivdata;

class TWWBereiterDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13391;
  // The owner under which the exchanger may be chosen from the library.
  static constexpr const char* AuswahlEigentuemer = "TSAGAC2";

  explicit TWWBereiterDlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // A circuit's flow: fixed, or computed from the charging time.
  struct TKreis {
    QRadioButton* Fest = nullptr;
    QRadioButton* Spezifisch = nullptr;
    TNEdit* Volumenstrom = nullptr;
  };

  // Handlers.
  void FestClick(TKreis& kreis);
  void SpezifischClick(TKreis& kreis);
  void nladezeitChange();
  void rbtssolabsClick();
  void chdrehzahlgeregeltClick();
  void cblegionellenClick();
  void AuswaehlenClick(TKomponentenPanel& panel, size_t platz);
  void ParameterClick(TKomponentenPanel& panel, size_t platz);

  // Page "Komponenten".
  QWidget* TSKomponenten = nullptr;
  TKomponentenPanel Panel1, Panel2;  // exchanger, tank
  QGroupBox*& gbLaden1 = Panel1.Gruppe;
  QGroupBox*& gbLaden2 = Panel2.Gruppe;
  QPushButton*& btnauswaehlen1 = Panel1.Auswaehlen;
  QPushButton*& btnauswaehlen2 = Panel2.Auswaehlen;
  QPushButton*& BtnParameter1 = Panel1.Parameter;
  QPushButton*& BtnParameter2 = Panel2.Parameter;
  // Page "Regelung".
  QWidget* TSRegelung = nullptr;
  TNEdit* nladezeit = nullptr;
  QCheckBox* cblegionellen = nullptr;
  TKreis Primaer, Sekundaer;
  QRadioButton*& rbpvolfest = Primaer.Fest;
  QRadioButton*& rbpvolspez = Primaer.Spezifisch;
  TNEdit*& npvolumenstrom = Primaer.Volumenstrom;
  QRadioButton*& rbsvolfest = Sekundaer.Fest;
  QRadioButton*& rbsvolspez = Sekundaer.Spezifisch;
  TNEdit*& nsvolumenstrom = Sekundaer.Volumenstrom;
  QCheckBox* CBbeimischung = nullptr;
  QCheckBox* chdrehzahlgeregelt = nullptr;
  QGroupBox* gbdrehzahlgeregelt = nullptr;
  TNEdit* nsminvol = nullptr;
  TNEdit* nsmaxvol = nullptr;
  QRadioButton* rbtssolabs = nullptr;
  TNEdit* ntssolabs = nullptr;
  QRadioButton* rbtssolplus = nullptr;
  // Page "Legionellen".
  TLegionellenSeite Legionellen;

 private:
  void baueKomponenten();
  void baueRegelung();
  QGroupBox* baueKreis(TKreis& kreis, const char* gruppe, const char* titel, const char* fest, const char* spezifisch,
                       const char* edit);
  TWWbereiterBivdata& daten() const;
  TAbstractKomp* platz(size_t index) const;
  // The circuit's edit: its fixed flow, or the flow of the charging time.
  void zeigeVolumenstrom(TKreis& kreis, double fest);
  // The panel refreshed; after a new exchanger its nominal flow, when it has
  // one, becomes both circuits' fixed flow.
  void zeigeWT(bool neu);
  double m_ladezeit = 0;   // the charging time the computed flows show [s]
  bool m_fuellen = false;  // true while the form fills its controls
};

// The opener of the table of component dialogs for "TWWBereiterDlg".
void ZeigeWWBereiterDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
