#include "foundation/ui/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/sprachen/localesprache.h"

void LadeQtUebersetzung(const std::string& sprache) {
  static std::unique_ptr<QTranslator> installiert;
  if (installiert) QCoreApplication::removeTranslator(installiert.get());
  installiert.reset();
  auto uebersetzer = std::make_unique<QTranslator>();
  const QString locale = QString::fromStdString(LocaleVonSprachkuerzel(sprache));
  if (!uebersetzer->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    DebugMeldung("Qt-Uebersetzung fuer " + sprache + " nicht gefunden");
    return;
  }
  QCoreApplication::installTranslator(uebersetzer.get());
  installiert = std::move(uebersetzer);
}
