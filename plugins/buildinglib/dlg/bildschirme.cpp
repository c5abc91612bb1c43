#include "plugins/buildinglib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <stdexcept>

#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/buildinglib/dlg/dlgassignment.h"
#include "plugins/buildinglib/dlg/dlgbuilding.h"
#include "plugins/buildinglib/dlg/dlguseprofile.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

namespace {

TNutzungsprofil wohnhausprofil(TProfilart art) {
  const std::string datei = Profildatei("QUEL_House", art);
  const std::optional<TNutzungsprofil> profil = LeseProfildatei(datei);
  if (!profil) throw std::runtime_error("kein Nutzungsprofil in " + datei);
  return *profil;
}

}  // namespace

std::unique_ptr<TDlgAsmnt> BildschirmDlgAsmnt() {
  auto dialog = std::make_unique<TDlgAsmnt>();
  dialog->setzeNutzungsprofil(wohnhausprofil(TProfilart::Solltemperatur));
  return Gezeigt(std::move(dialog));
}

std::unique_ptr<TDlgProfil> BildschirmDlgProfil(TProfilart art) {
  auto dialog = std::make_unique<TDlgProfil>();
  dialog->setzeNutzungsprofil(wohnhausprofil(art));
  return Gezeigt(std::move(dialog));
}

std::unique_ptr<TBuildingDLG> BildschirmBuildingDLG(TAbstractKomp& gebaeude, int seite) {
  return GezeigterDialog(std::make_unique<TBuildingDLG>(), gebaeude, seite);
}
