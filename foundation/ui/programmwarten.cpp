#include "foundation/ui/programmwarten.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include "foundation/ui/qttext.h"

int32_t StarteUndWarteImFenster(const std::vector<std::string>& argumente, QWidget* fenster) {
  if (argumente.empty()) return -1;
  QStringList weitere;
  for (size_t i = 1; i < argumente.size(); ++i) weitere << QtText(argumente[i]);
  QProcess prozess;
  QEventLoop schleife;
  QObject::connect(&prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
  QObject::connect(&prozess, &QProcess::errorOccurred, &schleife, [&](QProcess::ProcessError fehler) {
    if (fehler == QProcess::FailedToStart) schleife.quit();
  });
  prozess.start(QtText(argumente[0]), weitere);
  if (fenster != nullptr) fenster->setEnabled(false);
  if (prozess.state() != QProcess::NotRunning) schleife.exec();
  if (fenster != nullptr) fenster->setEnabled(true);
  if (prozess.error() == QProcess::FailedToStart) return -1;
  // After a crash QProcess gives the signal's number as the exit code.
  return prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : 128 + prozess.exitCode();
}
