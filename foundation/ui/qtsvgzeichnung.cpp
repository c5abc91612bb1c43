#include "foundation/ui/qtsvgzeichnung.h"

#include <QRegularExpression>
#include <QSaveFile>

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

bool TQtSvgZeichnung::Speichern(const std::string& datei) {
  const QByteArray& daten = Daten();
  QSaveFile ziel(QtText(datei));
  return ziel.open(QIODevice::WriteOnly) && ziel.write(daten) == daten.size() && ziel.commit();
}
