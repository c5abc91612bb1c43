// prozesswaermeanlagedlg.h: TProzesswaermeanlageDlg, the base of the
// process-heat systems' dialogs: the base system dialog without its
// hot-water group, with the hidden choice of the buffer's discharge and a
// group "ProzesswaErme" on the first page (in the hot water's place) and on
// the page of components, each opening the dialog of the system's
// process-heat load.
#pragma once

#include <string>

#include "plugins/basis/dlg/stdanlagedlg.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QToolButton;

class TProzesswaermeanlageDlg : public TStdanlageDlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13410;

  // `lastgruppe`: the class group of the system's process-heat load.
  explicit TProzesswaermeanlageDlg(std::string lastgruppe, QWidget* eltern = nullptr);

  // The base's, then the process-heat button's picture.
  void FormShow() override;
  // The base's handler (the system has no hot-water consumer), then the
  // load's dialog.
  void SPWWVerbrauchClick() override;
  void BtnProzesswaermeClick();

  // "Auswahl Pufferspeicherentladung", never shown.
  QCheckBox* Auswahl = nullptr;
  // Page "Vorgaben".
  QGroupBox* GroupBox1 = nullptr;
  QToolButton* SPProzesswaerme = nullptr;
  // Page "Komponenten".
  QGroupBox* GroupBox2 = nullptr;
  QPushButton* BtnProzesswaerme = nullptr;

 protected:
  // Adds a group to the page of components, before the load's group.
  void fuegeKomponenteHinzu(QWidget* gruppe);
  TAbstractKomp* prozesswaerme() const;

 private:
  void zeigeLast();

  std::string m_lastgruppe;
};
