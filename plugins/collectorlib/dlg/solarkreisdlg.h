// solarkreisdlg.h: TSolarkreisDlg, the dialog of the solar circuit: the list
// of its collector loops with adding, editing and removing, and the
// circuit's external heat exchanger with its secondary flow.
//
// The dialog edits the circuit's parameter block in place. Without the pipe
// network every page but "Solarkreis-Anbindung" stays hidden, and that one
// shows only when the circuit has an exchanger; with it, the loops' page
// shows the network's totals and opens its dialog, and what that dialog
// changes counts as a change of the circuit, as the loops' dialogs do (also
// when this dialog is then closed without OK). Every OK flips the change
// marker, so the host always takes the parameters as changed, and asks the
// window to draw the scheme anew.
#pragma once

#include <cstdint>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class TFrNetzaufruf;
class TSolarkreis;
struct TSolarkreisParameter;

// The secondary flow after switching between fixed [l/h] and per m² of the
// reference area [l/(h m²)]; a circuit without area keeps the number.
double WandleSekundaerstrom(double wert, bool zuProFlaeche, double flaeche);

class TSolarkreisDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 50020;

  explicit TSolarkreisDlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // Handlers.
  void ButtonKollkreisHinzuClick();
  void ButtonBearbeitenClick();
  void ListBoxKollektorkreiseDblClick() { ButtonBearbeitenClick(); }
  void BtnKollektorkreisloeschenClick();
  void BtnParameter1Click();
  void btnauswaehlen1Click();
  void rgfestspez2Click();

  // Page "Kollektorkreis".
  QWidget* TSKollektorkreis = nullptr;
  QGroupBox* GBKollektorkreise = nullptr;
  QListWidget* ListBoxKollektorkreise = nullptr;
  QPushButton* ButtonKollkreisHinzu = nullptr;
  QPushButton* ButtonBearbeiten = nullptr;
  QPushButton* BtnKollektorkreisloeschen = nullptr;
  TFrNetzaufruf* FrNetzaufruf1 = nullptr;
  // Page "Solarkreis-Anbindung".
  QWidget* TSSKAnbindung = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QLabel* lbezeichner_1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  TNEdit* nsvolumenstrom = nullptr;
  QButtonGroup* rgfestspez2 = nullptr;
  QRadioButton* rgfestspez2_fest = nullptr;
  QRadioButton* rgfestspez2_Kollektor = nullptr;

 private:
  TSolarkreis& kreis() const;
  TSolarkreisParameter& parameter() const;
  // The loops in place order; `auswahl` selects the item of that place (0:
  // the first item).
  void fuelleListe(size_t auswahl = 0);
  void zeigeWT();

  double m_flaeche = 0;  // the circuit's reference area when shown [m²]
  TKomponentenKennung m_wtKennung{};
};

// The opener of the table of component dialogs for "TSolarkreisDlg".
void ZeigeSolarkreisDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
