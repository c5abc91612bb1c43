/*
 * Encodes a picture completely in memory and hands the finished bytes to the common file writer,
 * so a failed encoding never reaches the target file.
 */
#include "foundation/ui/bilddatei.h"

#include <QBuffer>
#include <QFileInfo>
#include <exception>
#include <string_view>

#include "foundation/kern/dateischreiber.h"
#include "foundation/ui/qttext.h"

bool SpeichereBytes(const QByteArray& daten, const std::string& datei) {
  try {
    SchreibeDateiSicher(datei, std::string_view(daten.constData(), static_cast<size_t>(daten.size())));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SpeichereBild(const QImage& bild, const std::string& datei, const char* format) {
  // Without a format, "Bild.PNG" gives "png"; a name without an extension gives an empty format.
  const QByteArray art =
      format != nullptr ? QByteArray(format) : QFileInfo(QtText(datei)).suffix().toLower().toLatin1();
  QByteArray daten;
  QBuffer puffer(&daten);
  return puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, art.constData()) && SpeichereBytes(daten, datei);
}
