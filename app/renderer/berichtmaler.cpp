/*
 * Paints the pages a TBerichtsatz has laid out onto a PDF, an image or another paged device. Each
 * target scales its painter from layout units to its own dots, and ZeichneSeite then draws the
 * elements in their stored order. The PDF is built in memory first, so a failed paint never
 * touches the target file.
 */
#include "app/renderer/berichtmaler.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <exception>
#include <string_view>

#include "app/renderer/berichtsatz.h"
#include "foundation/kern/dateischreiber.h"

void ZeichneSeite(TBerichtsatz& satz, int seite, QPainter& maler) {
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setRenderHint(QPainter::TextAntialiasing);
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const TSatzElement& e : satz.Seite(seite).Elemente) {
    switch (e.Art) {
      case TSatzElement::Text:
        maler.setFont(satz.Schrift(e.Stil));
        maler.setPen(satz.Farbe(e.Stil));
        // Drawing at a point puts y on the baseline, so the frame's top would set the text too
        // high.
        maler.drawText(QPointF(e.Rahmen.left(), e.Basislinie), e.Inhalt);
        break;
      case TSatzElement::Bild:
        satz.Bilder().Zeichne(maler, e.Datei, e.Rahmen, true);
        break;
      case TSatzElement::Linie:
        maler.fillRect(e.Rahmen, Qt::black);
        break;
    }
  }
}

bool ZeichneSeiten(TBerichtsatz& satz, QPagedPaintDevice& geraet, int von, int bis) {
  const QSizeF mm = satz.SeitengroesseMm();
  const bool quer = mm.width() > mm.height();
  // The page size is given upright and the orientation turns it: 297 x 210 becomes 210 x 297 with
  // Landscape.
  const QSizeF hochkant = quer ? mm.transposed() : mm;
  geraet.setPageLayout(QPageLayout(QPageSize(hochkant, QPageSize::Millimeter),
                                   quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
  QPainter maler;
  if (!maler.begin(&geraet)) return false;
  const double faktor = geraet.logicalDpiX() / SatzEinheitenProZoll;
  for (int s = von; s <= bis; ++s) {
    // begin() has already opened the first page.
    if (s > von && !geraet.newPage()) return false;
    // Without save and restore the scale would multiply from page to page.
    maler.save();
    maler.scale(faktor, faktor);
    ZeichneSeite(satz, s, maler);
    maler.restore();
  }
  return maler.end();
}

bool SchreibePdf(TBerichtsatz& satz, const std::string& datei) {
  QByteArray daten;
  QBuffer ausgabe(&daten);
  if (!ausgabe.open(QIODevice::WriteOnly)) return false;
  bool ok;
  {
    // The inner block ends the writer before `daten` is read.
    QPdfWriter pdf(&ausgabe);
    pdf.setResolution(static_cast<int>(SatzEinheitenProZoll));
    pdf.setCreator(QStringLiteral("quelpro"));
    ok = ZeichneSeiten(satz, pdf, 0, satz.Seitenzahl() - 1);
  }
  if (!ok) return false;
  // Through a temporary file beside the target; a link there is refused.
  try {
    SchreibeDateiSicher(datei, std::string_view(daten.constData(), static_cast<size_t>(daten.size())));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

QImage Seitenbild(TBerichtsatz& satz, int seite, double dpi) {
  const double faktor = dpi / SatzEinheitenProZoll;
  const QSizeF groesse = satz.Seitengroesse() * faktor;
  // Rounded up to keep the partly covered edge: A4 at 96 dpi is 793.7 dots wide and gets 794.
  QImage bild(static_cast<int>(std::ceil(groesse.width())), static_cast<int>(std::ceil(groesse.height())),
              QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.scale(faktor, faktor);
  ZeichneSeite(satz, seite, maler);
  return bild;
}
