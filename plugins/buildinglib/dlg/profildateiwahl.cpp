/*
 * Asks for a profile file in a modal Qt dialog and treats its extension as plain text.
 * WaehleProfildatei returns the path just as chosen, so a save name typed without an extension
 * gets it only through MitEndung.
 */
#include "plugins/buildinglib/dlg/profildateiwahl.h"

#include <QFileDialog>
#include <filesystem>

#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

std::optional<std::string> WaehleProfildatei(QWidget* eltern, const char* name, bool speichern, const std::string& art,
                                             std::string_view endung) {
  const QString filter = QtText(art) + " (*." + QtText(endung) + ")";
  QFileDialog dialog(eltern, QString(), QtText(Gebaeudeprofilordner()), filter);
  dialog.setObjectName(name);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Accepting with nothing selected counts as cancelling, which also keeps front() off an empty
  // list.
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return StdText(dialog.selectedFiles().front());
}

std::string MitEndung(const std::string& pfad, std::string_view endung) {
  const std::string punktEndung = "." + std::string(endung);
  // The size test comes first because the subtraction would wrap around for a shorter path. Case
  // counts: "a.UPA" with "upa" becomes "a.UPA.upa".
  if (pfad.size() >= punktEndung.size() && pfad.compare(pfad.size() - punktEndung.size(), punktEndung.size(), punktEndung) == 0)
    return pfad;
  return pfad + punktEndung;
}

bool NurEndung(const std::string& pfad, std::string_view endung) {
  return std::filesystem::path(pfad).filename().string() == "." + std::string(endung);
}
