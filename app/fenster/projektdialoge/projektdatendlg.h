// projektdatendlg.h: the general project data: name, folder and comment, the
// building project's and the planner's contact details, and the building
// project's picture.
//
// The dialog edits the project record it is given; OK copies every control
// into it (Uebernehmen) and closes with OK. The folder shown follows the
// name as it is typed (OrdnernameFuerProjekt).
#pragma once

#include <array>
#include <string>

#include "foundation/einstellungen/projekt.h"
#include "foundation/ui/nubform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// The folder name that a project name gives in the projects folder: the
// name's first 50 characters with the characters not allowed in file names
// as '_'; the project's own folder name when that is it (letter case
// ignored); else the name when no folder of it exists, otherwise the name, a
// blank and the first free number from 1. An empty name gives none.
std::string OrdnernameFuerProjekt(const std::string& name, const std::string& eigenerOrdner,
                                  const std::string& projektpfad);

// Pictures of building projects: the user's picture folder (Benutzerpfad +
// "Images/"), as the program folder is read-only.
std::string BenutzerBilderpfad();
// The file of a project picture: in the user's picture folder when it is
// there, else in the program's picture folder (Bilderpfad).
std::string Projektbildpfad(const std::string& bilddatei);
// Takes a picture chosen elsewhere into the user's picture folder under its
// name, or under a free name (name1, name2, ...) when a different file has
// it, so that no other project's picture is replaced; returns the name.
// A picture of the program's picture folder stays where it is.
std::string UebernimmProjektbild(const std::string& quelle);

class TProjektdatenDlg : public TNubForm {
 public:
  TProjektdatenDlg(QWidget* eltern, Projekt& projekt);

  // Fills every control from the record.
  void Anzeigen();
  // Copies every control into the record.
  void Uebernehmen();
  void ZeigeBild();
  void BildLaden();
  void BildLoeschen();
  // OK: the controls into the record, unless the name gives no folder.
  void BTNOKClick();

  Projekt& projekt;
  std::string Bilddatei;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void e001Change();

  QTabWidget* m_seiten;
  QLineEdit* m_name;
  QLabel* m_ordner;
  QPlainTextEdit* m_kommentar;
  QLabel* m_bild;
  // The contacts' controls in the order of TKontaktFeld, the picture left out.
  std::array<QWidget*, 11> m_bauvorhaben{};
  std::array<QWidget*, 11> m_planer{};
};
