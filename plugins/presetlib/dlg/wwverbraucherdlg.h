// wwverbraucherdlg.h: TWWverbraucherDlg, the dialog of the hot-water
// consumer: daily or annual volume, set and cold-water temperatures, the
// circulation with its day clock, the operating days on the year clock, and
// the load profile (chosen from the library or edited in its own dialog).
// After every change the annual figures are computed again by the consumer
// itself and shown.
//
// The clocks work on the consumer's tables in place; every other control
// goes through setdata and getdata of the base dialog, which keeps the copy
// that cancel restores.
#pragma once

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/wwschnittstelle.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TJahresUhr;
class TTagesUhr;
struct TWWVerbraucherParameter;

class TWWverbraucherDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13220;

  explicit TWWverbraucherDlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers; `benutzer`: the user clicked (not the filling).
  void CBZirkulationClick(bool benutzer);
  void RBTagesverbrauchClick(bool benutzer);
  void CBKWberechnenClick(bool benutzer);
  void CBallegleichClick(bool benutzer);
  void UpDown1Click(int tag);
  // A numeric edit was left: apply and recompute when it changed and every
  // edit holds a valid value.
  void N_AnzahlExit();
  void btnauswaehlenClick();
  void BtnParameterClick();

  // The figures the consumer computed last.
  const TWWVerbraucherDaten& Daten() const { return m_daten; }

  QCheckBox* CBZirkulation = nullptr;
  QGroupBox* GBVerbrauch = nullptr;
  QRadioButton* RBTagesverbrauch = nullptr;
  QRadioButton* RBJahresverbrauch = nullptr;
  TNEdit* NTagesVerbrauch = nullptr;
  TNEdit* NJahresverbrauch = nullptr;
  QLabel* LJahresQB = nullptr;
  QGroupBox* GBTemperaturen = nullptr;
  TNEdit* NSolltemperatur = nullptr;
  QCheckBox* CBKWberechnen = nullptr;
  TNEdit* NTKWFeb = nullptr;
  TNEdit* NTKWAug = nullptr;
  QLabel* lbezeichner = nullptr;
  QPushButton* btnauswaehlen = nullptr;
  QPushButton* BtnParameter = nullptr;
  QWidget* TSZirkulation = nullptr;
  TNEdit* NLaenge = nullptr;
  TNEdit* NDeltaT = nullptr;
  TNEdit* NspezVerlust = nullptr;
  TTagesUhr* TagesUhr1 = nullptr;
  QCheckBox* CBallegleich = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* LVolstromZirk1 = nullptr;
  QLabel* LJahreszirkulationsverluste1 = nullptr;
  QWidget* TSBetrieb = nullptr;
  TJahresUhr* JahresUhr1 = nullptr;
  QLabel* LBetriebstage = nullptr;
  QPushButton* SBLupe = nullptr;
  // Carried through the dialog unchanged, never shown.
  QComboBox* RGZirkreg = nullptr;
  TNEdit* NTein = nullptr;
  TNEdit* Ntaus = nullptr;
  TNEdit* NPumpespringtan = nullptr;
  TNEdit* NLaufzeitpumpe = nullptr;
  QLabel* LMax = nullptr;

 private:
  TWWVerbraucherParameter& parameter() const;
  TAbstractKomp* lastgang() const;
  // getdata, then setdata (which recomputes).
  void uebernimmUndRechne();
  void rechne();
  void zeigeLastgang();
  // The consumer takes the cold-water temperatures of its system's climate.
  void uebernimmKlimaKaltwasser();

  TWWVerbraucherDaten m_daten;
  bool m_gefuellt = false;  // setdata ran: RGZirkreg may act
};

// The opener of the table of component dialogs for "TWWverbraucherDlg".
void ZeigeWWverbraucherDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
