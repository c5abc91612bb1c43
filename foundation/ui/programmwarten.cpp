#include "foundation/ui/programmwarten.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <utility>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/ui/qttext.h"

namespace {

// The process outlives the call; it is freed once it has ended. Its output
// goes nowhere and its errors to ours, so no pipe fills up unread.
bool starteProzess(const std::vector<std::string>& argumente, TProgrammende fertig) {
  QStringList weitere;
  for (size_t i = 1; i < argumente.size(); ++i) weitere << QtText(argumente[i]);
  auto* prozess = new QProcess(QCoreApplication::instance());
  prozess->setStandardInputFile(QProcess::nullDevice());
  prozess->setStandardOutputFile(QProcess::nullDevice());
  prozess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(prozess, &QProcess::finished, prozess,
                   [prozess, fertig = std::move(fertig)](int code, QProcess::ExitStatus status) {
                     prozess->deleteLater();
                     if (fertig) fertig(status == QProcess::NormalExit ? code : -1);
                   });
  prozess->start(QtText(argumente[0]), weitere);
  if (prozess->waitForStarted()) return true;
  DebugMeldung("Das Programm " + argumente[0] + " kann nicht gestartet werden: " + StdText(prozess->errorString()));
  delete prozess;
  return false;
}

TProgrammstart& aktuellerStart() {
  static TProgrammstart start;
  return start;
}

}  // namespace

bool StarteProgramm(const std::vector<std::string>& argumente, TProgrammende fertig) {
  if (argumente.empty()) return false;
  if (argumente[0].empty() || argumente[0].front() != '/') {
    DebugMeldung("Das Programm '" + argumente[0] + "' wird nicht gestartet: sein Pfad ist nicht absolut");
    return false;
  }
  const TProgrammstart& start = aktuellerStart();
  return start ? start(argumente, std::move(fertig)) : starteProzess(argumente, std::move(fertig));
}

int32_t StarteUndWarteImFenster(const std::vector<std::string>& argumente, QWidget* fenster) {
  std::optional<int32_t> ende;
  QEventLoop schleife;
  if (!StarteProgramm(argumente, [&](int32_t code) {
        ende = code;
        schleife.quit();
      }))
    return -1;
  // A program that has ended already (a test's stand-in) needs no loop.
  if (!ende) {
    if (fenster != nullptr) fenster->setEnabled(false);
    schleife.exec();
    if (fenster != nullptr) fenster->setEnabled(true);
  }
  return ende.value_or(-1);
}

TProgrammstart SetzeProgrammstart(TProgrammstart start) { return std::exchange(aktuellerStart(), std::move(start)); }
