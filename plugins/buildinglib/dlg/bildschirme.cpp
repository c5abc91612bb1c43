#include "plugins/buildinglib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <stdexcept>

#include "plugins/buildinglib/dlg/dlgassignment.h"
#include "plugins/buildinglib/dlg/dlguseprofile.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

namespace {

TNutzungsprofil wohnhausprofil(TProfilart art) {
  const std::string datei = Profildatei("QUEL_House", art);
  const std::optional<TNutzungsprofil> profil = LeseProfildatei(datei);
  if (!profil) throw std::runtime_error("kein Nutzungsprofil in " + datei);
  return *profil;
}

template <typename T>
std::unique_ptr<T> gezeigt(std::unique_ptr<T> dialog) {
  dialog->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

}  // namespace

std::unique_ptr<TDlgAsmnt> BildschirmDlgAsmnt() {
  auto dialog = std::make_unique<TDlgAsmnt>();
  dialog->setzeNutzungsprofil(wohnhausprofil(TProfilart::Solltemperatur));
  return gezeigt(std::move(dialog));
}

std::unique_ptr<TDlgProfil> BildschirmDlgProfil(TProfilart art) {
  auto dialog = std::make_unique<TDlgProfil>();
  dialog->setzeNutzungsprofil(wohnhausprofil(art));
  return gezeigt(std::move(dialog));
}
