// dlgsapw_1.h: TSAPW_1DLG, the dialog of the process-heat systems with a
// buffer store (the catalogue buffer of "A13" and "A14", the general tank
// of "A14.1"): the process-heat systems' dialog on the load
// "ProzesswaErme" with the store's group on the components page (its texts
// whole, the choice from the buffer library, its own dialog). The room
// temperature is the base's edit on byte 0 of the block.
#pragma once

#include "foundation/komponenten/kennung.h"
#include "plugins/plantlib/dlg/prozesswaermeanlagedlg.h"
#include "plugins/plantlib/dlg/speichergruppe.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TSAPW_1DLG : public TProzesswaermeanlageDlg {
  Q_OBJECT

 public:
  explicit TSAPW_1DLG(QWidget* eltern = nullptr);

  // The base's, then the store's texts.
  void setdata() override;

  // Handlers.
  // Offers the buffer library's files without filter; a chosen file that
  // exists replaces the store (a failure is said), which the system binds
  // again, then the texts.
  void btnauswaehlen1Click();
  // The store's own dialog, then its texts.
  void BtnParameter1Click();

  // Page "Komponenten".
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;

 protected:
  // The store: the catalogue buffer (class group "Pufferspeicher") or the
  // general tank ("Speicher"); nullptr when the place is empty.
  TAbstractKomp* pufferspeicher() const;
  // The store's manufacturer, type and name, translated, from a copy of
  // its identity.
  void zeigeSpeicherdaten();

 private:
  TPufferspeichergruppe m_speichergruppe{};
  TKomponentenKennung m_speicherkennung{};
};

// The opener of the table of component dialogs.
void ZeigeSAPW_1DLG(TAbstractKomp& anlage, int32_t& code, void* daten);
