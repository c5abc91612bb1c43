// wwetagegruppedlg.h: T_DLG_WUES_TWW_Etagen, the dialog of a building's
// transfer stations: the name of the distribution and the list of its
// apartments, which the planner adds, removes and edits one by one.
//
// Every change to the list acts on the component at once, so there is
// nothing to cancel: the dialog has no cancel button and no close box and
// closes only through "&SchliesZen", which asks the variant window to draw
// the scheme anew.
#pragma once

#include "plugins/basis/dlg/parameterdlggross.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TWW_EtagenWUES;

class T_DLG_WUES_TWW_Etagen : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit T_DLG_WUES_TWW_Etagen(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  // Flips the accept byte of the parameter block and takes the name.
  void getdata() override;
  // The inherited OK, then the dialog may close and the scheme is redrawn.
  void BtnOKClick(int32_t knopf = DialogOK) override;
  void BtnAbbruchClick() override;

  // The list of the used places' floors, the first selected.
  void fuelleListe();
  void ButtonWaermeUbergabeStHinzuClick();
  void ButtonWaermeuebergabeStWegClick();
  // Without a selection a warning; else the selected floor's dialog.
  void ButtonBearbeitenClick();
  bool Geschlossen() const { return m_geschlossen; }

  QGroupBox* GroupBoxName = nullptr;
  QLineEdit* AdvEdit1 = nullptr;
  QGroupBox* GroupBoxStationen = nullptr;
  QListWidget* ListBoxTwwWUEStationen = nullptr;
  QPushButton* ButtonWaermeUbergabeStHinzu = nullptr;
  QPushButton* ButtonWaermeuebergabeStWeg = nullptr;
  QPushButton* ButtonBearbeiten = nullptr;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  // Escape does not close it either.
  void reject() override;

 private:
  TWW_EtagenWUES* gruppe() const;
  // The place of the selected floor; -1 without a selection.
  int32_t gewaehlterPlatz() const;

  bool m_geschlossen = false;
};

// The opener of the table of component dialogs for "T_DLG_WUES_TWW_Etagen".
void ZeigeDLG_WUES_TWW_Etagen(TAbstractKomp& komponente, int32_t& code, void* daten);
