#include "app/fenster/dateiwahl.h"

#include <QFileDialog>

#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

std::optional<std::string> zeige(QFileDialog& dialog, const char* name) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setObjectName(name);
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return StdText(dialog.selectedFiles().front());
}

}  // namespace

std::optional<std::string> WaehleOrdner(QWidget* eltern, const char* name, const std::string& titel,
                                        const std::string& start) {
  QFileDialog dialog(eltern, QtText(titel), QtText(start));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return zeige(dialog, name);
}

std::optional<std::string> WaehleDatei(QWidget* eltern, const char* name, const std::string& titel,
                                       const std::string& start, const std::string& filter) {
  QFileDialog dialog(eltern, QtText(titel), QtText(start), QtText(filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  return zeige(dialog, name);
}

std::optional<std::string> WaehleSpeicherdatei(QWidget* eltern, const char* name, const std::string& titel,
                                               const std::string& start, const std::string& filter) {
  QFileDialog dialog(eltern, QtText(titel), QtText(start), QtText(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  return zeige(dialog, name);
}
