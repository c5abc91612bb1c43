#include "foundation/ui/qtsvgzeichnung.h"

#include <QRegularExpression>

#include "foundation/ui/bilddatei.h"
#include "foundation/ui/qttext.h"

TQtSvgZeichnung::TQtSvgZeichnung(int32_t breite, int32_t hoehe) {
  m_generator.setOutputDevice(&m_puffer);
  m_generator.setSize(QSize(breite, hoehe));
  m_generator.setViewBox(QRect(0, 0, breite, hoehe));
  m_maler.begin(&m_generator);
  m_flaeche = std::make_unique<TQtZeichenflaeche>(m_maler);
  m_flaeche->FuelleRechteck({0, 0, breite - 1, hoehe - 1}, 0xFFFFFF);
}

TQtSvgZeichnung::~TQtSvgZeichnung() {
  m_flaeche.reset();
  if (m_maler.isActive()) m_maler.end();
}

const QByteArray& TQtSvgZeichnung::Daten() {
  if (!m_maler.isActive()) return m_daten;
  m_maler.end();
  // The generator states the size in millimetres; the drawing's size is
  // its pixels, as its view box says.
  const QSize groesse = m_generator.size();
  static const QRegularExpression mm(R"(width="[0-9.]+mm" height="[0-9.]+mm")");
  const QString kopf = QString::fromUtf8(m_daten.left(2000));
  const QRegularExpressionMatch treffer = mm.match(kopf);
  if (treffer.hasMatch())
    m_daten.replace(kopf.left(treffer.capturedStart()).toUtf8().size(), treffer.captured().toUtf8().size(),
                    QStringLiteral("width=\"%1\" height=\"%2\"").arg(groesse.width()).arg(groesse.height()).toUtf8());
  return m_daten;
}

bool TQtSvgZeichnung::Speichern(const std::string& datei) { return SpeichereBytes(Daten(), datei); }

namespace {

// An SVG drawing as a picture of the foundation: drawn through its surface,
// saved once as SVG.
class TQtSvgBild : public TBild {
 public:
  TQtSvgBild(int32_t breite, int32_t hoehe) : m_breite(breite), m_hoehe(hoehe), m_zeichnung(breite, hoehe) {}
  int32_t Breite() const override { return m_breite; }
  int32_t Hoehe() const override { return m_hoehe; }
  TZeichenflaeche& Zeichenflaeche() override { return m_zeichnung.Zeichenflaeche(); }
  bool Laden(const std::string&) override { return false; }
  bool Speichern(const std::string& datei) const override { return m_zeichnung.Speichern(datei); }

 private:
  int32_t m_breite, m_hoehe;
  mutable TQtSvgZeichnung m_zeichnung;  // saving ends the drawing
};

}  // namespace

std::unique_ptr<TBild> TQtVektorBackend::NeueVektorzeichnung(int32_t breite, int32_t hoehe) {
  return std::make_unique<TQtSvgBild>(breite, hoehe);
}
