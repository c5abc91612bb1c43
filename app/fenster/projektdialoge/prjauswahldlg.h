// prjauswahldlg.h: the list to pick a project (or, with several rows marked,
// projects) from.
//
// The caller gives the project folders and, in Projektauswahl, the name to
// preselect; after OK Projektauswahl holds the chosen name and
// getSelectedItems() the names of all marked rows.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/nubform.h"

class QPushButton;
class QTreeWidget;

class TPrjAuswahlDlg : public TNubForm {
 public:
  TPrjAuswahlDlg(QWidget* eltern, std::vector<std::string> projektliste);

  // Several rows may be marked (the delete command).
  void SetzeMehrfachauswahl(bool mehrfach);
  // The captions of the marked rows, from the last row to the first.
  std::vector<std::string> getSelectedItems() const;

  std::vector<std::string> Projektliste;  // full paths of project folders
  std::string Projektauswahl;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  // With a row selected: its caption becomes the choice and the dialog closes
  // with OK; without one it stays open.
  void uebernimm();

  QTreeWidget* m_liste;
  QPushButton* m_ok;
};
