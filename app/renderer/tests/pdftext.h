// pdftext.h: the text of a written PDF as poppler's pdftotext reads it, laid
// out as on the page, for the checks of reports: the pages from `erste` to
// `letzte` (0: to the end). Empty when the file cannot be read.
#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

inline std::string PdfText(const std::string& datei, int erste = 1, int letzte = 0) {
  QStringList argumente{QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(erste)};
  if (letzte > 0) argumente << QStringLiteral("-l") << QString::number(letzte);
  argumente << QString::fromStdString(datei) << QStringLiteral("-");
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), argumente);
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
      pdftotext.exitCode() != 0)
    return {};
  return pdftotext.readAllStandardOutput().toStdString();
}
