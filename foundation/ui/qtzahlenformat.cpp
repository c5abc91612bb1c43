#include "foundation/ui/qtzahlenformat.h"

#include <QLocale>

void SetzeQtZahlenformat(const TZahlenformat& format) {
  for (const QLocale& locale :
       {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    if (locale.decimalPoint() == QString(QChar(format.Dezimaltrenner)) &&
        locale.groupSeparator() == QString(QChar(format.Tausendertrenner))) {
      QLocale::setDefault(locale);
      return;
    }
  }
}
