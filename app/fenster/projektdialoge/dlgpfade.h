// dlgpfade.h: the paths dialog, in which the user chooses the folders of
// projects, components, load profiles and weather data.
//
// The caller fills the four folders (each with a trailing '/') before showing
// and takes them after OK. A chosen component or profile folder that lacks
// one of its sub-folders is reported; the choice stays.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/nubform.h"

class QLabel;

// The sub-folders a component folder must hold, in the order they are
// tested, and those of a profile folder.
std::vector<std::string> KomponentenUnterordner();
std::vector<std::string> ProfilUnterordner();
// True when every sub-folder exists in the folder.
bool UnterordnerVorhanden(const std::string& ordner, const std::vector<std::string>& unterordner);

class TDlgPfade : public TNubForm {
 public:
  explicit TDlgPfade(QWidget* eltern = nullptr);

  std::string Wetterpfad;
  std::string Komponentenpfad;
  std::string Profilpfad;
  std::string Projektpfad;

  // The folder chosen in the folder dialog, or `start` when it is cancelled.
  std::string WaehleOrdner(const std::string& start, const std::string& titel);
  void btnProjekteClick();
  void btnkomponentenClick();
  void btnprofileClick();
  void BtnWetterdateienClick();

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  // Lets the user choose the field's folder anew and shows it.
  void waehle(std::string& feld, QLabel* label, const char* knopftext);
  void zeige(QLabel* label, const std::string& ordner);
  void pruefe(const std::string& ordner, const std::vector<std::string>& unterordner);

  QLabel* m_projekte;
  QLabel* m_komponenten;
  QLabel* m_profile;
  QLabel* m_wetter;
};
