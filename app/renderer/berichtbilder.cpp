#include "app/renderer/berichtbilder.h"

#include <QFile>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

TBildart ErkenneBildart(const QByteArray& daten) {
  if (daten.startsWith("\x89PNG\r\n\x1a\n")) return TBildart::Png;
  if (daten.startsWith("\xff\xd8\xff")) return TBildart::Jpeg;
  if (daten.startsWith("BM") && daten.size() > 26) return TBildart::Bmp;
  // SVG: an "<svg" element near the start, after an XML declaration, comments
  // or a doctype.
  const QByteArray anfang = daten.left(4096);
  const qsizetype svg = anfang.indexOf("<svg");
  if (svg >= 0 && anfang.trimmed().startsWith('<')) return TBildart::Svg;
  return TBildart::Keins;
}

TBildspeicher::TBildspeicher() = default;
TBildspeicher::~TBildspeicher() = default;

const TBildspeicher::TBild* TBildspeicher::bild(const std::string& datei) {
  if (datei.empty() || datei == "-") return nullptr;
  auto gefunden = m_bilder.find(datei);
  if (gefunden != m_bilder.end()) return gefunden->second.get();

  std::unique_ptr<TBild> neu;
  QFile datei_(QString::fromStdString(datei));
  if (datei_.open(QIODevice::ReadOnly)) {
    const QByteArray daten = datei_.readAll();
    neu = std::make_unique<TBild>();
    switch (ErkenneBildart(daten)) {
      case TBildart::Png:
        neu->Raster.loadFromData(daten, "PNG");
        break;
      case TBildart::Bmp:
        neu->Raster.loadFromData(daten, "BMP");
        break;
      case TBildart::Jpeg:
        neu->Raster.loadFromData(daten, "JPEG");
        break;
      case TBildart::Svg: {
        auto svg = std::make_unique<QSvgRenderer>(daten);
        if (svg->isValid() && !svg->defaultSize().isEmpty()) neu->Vektor = std::move(svg);
        break;
      }
      case TBildart::Keins:
        break;
    }
    if (neu->Raster.isNull() && !neu->Vektor) neu.reset();
  }
  return m_bilder.emplace(datei, std::move(neu)).first->second.get();
}

QSizeF TBildspeicher::Groesse(const std::string& datei) {
  const TBild* b = bild(datei);
  if (!b) return {};
  if (b->Vektor)
    return b->Vektor->viewBoxF().size().isEmpty() ? QSizeF(b->Vektor->defaultSize()) : b->Vektor->viewBoxF().size();
  return QSizeF(b->Raster.size());
}

void TBildspeicher::Zeichne(QPainter& maler, const std::string& datei, const QRectF& rahmen, bool zentriert) {
  const TBild* b = bild(datei);
  const QSizeF natur = Groesse(datei);
  if (!b || natur.isEmpty() || rahmen.isEmpty()) return;
  const QSizeF groesse = natur.scaled(rahmen.size(), Qt::KeepAspectRatio);
  const double x = zentriert ? rahmen.x() + (rahmen.width() - groesse.width()) / 2 : rahmen.x();
  const QRectF ziel(QPointF(x, rahmen.y()), groesse);
  if (b->Vektor)
    b->Vektor->render(&maler, ziel);
  else
    maler.drawImage(ziel, b->Raster);
}
