// dlgsapw_1.h: TSAPW_1DLG, the dialog of the process-heat systems with a
// buffer store (the catalogue buffer of "A13" and "A14", the general tank
// of "A14.1"): the process load's picture button on the first page in the
// hot water's place, the store's group (its texts whole, the choice from
// the buffer library, its own dialog) and the load's group on the
// components page. The room temperature is the base's edit on byte 0 of
// the block.
#pragma once

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/plantlib/dlg/speichergruppe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class TSAPW_1DLG : public TStdanlageDlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13410;

  explicit TSAPW_1DLG(QWidget* eltern = nullptr);

  // The base's showing, the hot water's group hidden, the load's picture.
  void FormShow() override;
  // The base's, then the store's texts.
  void setdata() override;

  // Handlers.
  // The base's (which finds no hot-water consumer here), then the load's
  // dialog.
  void SPWWVerbrauchClick() override;
  // Offers the buffer library's files without filter; a chosen file that
  // exists replaces the store (a failure is said), which the system binds
  // again, then the texts.
  void btnauswaehlen1Click();
  // The store's own dialog, then its texts.
  void BtnParameter1Click();
  void BtnProzesswaermeClick();

  // Page "Vorgaben".
  QGroupBox* GroupBox1 = nullptr;
  QToolButton* SPProzesswaerme = nullptr;
  QCheckBox* Auswahl = nullptr;  // "Auswahl Pufferspeicherentladung", never shown or read
  // Page "Komponenten".
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPushButton* BtnProzesswaerme = nullptr;

 protected:
  // The store: the catalogue buffer (class group "Pufferspeicher") or the
  // general tank ("Speicher"); nullptr when the place is empty.
  TAbstractKomp* pufferspeicher() const;
  TAbstractKomp* prozesswaerme() const;
  // The store's manufacturer, type and name, translated, from a copy of
  // its identity.
  void zeigeSpeicherdaten();

 private:
  TPufferspeichergruppe m_speichergruppe{};
  TKomponentenKennung m_speicherkennung{};
};

// The opener of the table of component dialogs.
void ZeigeSAPW_1DLG(TAbstractKomp& anlage, int32_t& code, void* daten);
