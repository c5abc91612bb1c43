#include "plugins/collectorlib/dlg/dachansicht.h"

#include <QMouseEvent>
#include <QPainter>

#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/signalton.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/feldmodul.h"

namespace {

TMausKnopf mausknopf(Qt::MouseButton knopf) {
  if (knopf == Qt::RightButton) return TMausKnopf::Rechts;
  if (knopf == Qt::MiddleButton) return TMausKnopf::Mitte;
  return TMausKnopf::Links;
}

TUmschaltZustand umschaltung(const QMouseEvent& e) {
  return static_cast<TUmschaltZustand>(e.modifiers().toInt()) | static_cast<TUmschaltZustand>(e.buttons().toInt());
}

// A module that finds no free place beeps through the UI kit.
class TUiSignalton : public TSignalton {
 public:
  void Piep() override { ::Piep(); }
};

TUiSignalton uiSignalton;

}  // namespace

TDachAnsicht::TDachAnsicht(QWidget* eltern) : QWidget(eltern), m_dach(std::make_unique<TGesamtDachObj>(nullptr)) {
  setObjectName(QStringLiteral("TDachAnsicht"));
  setMouseTracking(true);
  setMinimumSize(200, 120);
  SetzeDachSignalton(&uiSignalton);
  m_dach->InitDaten();
  m_dach->SetzeVorgaben();
}

TDachAnsicht::~TDachAnsicht() {
  if (Ziehflaeche() == m_flaeche.get()) SetzeZiehflaeche(nullptr);
  m_dach->Leeren();
}

TDachObj* TDachAnsicht::dachflaeche() const { return m_dach->DachObj(); }

TPaintable* TDachAnsicht::auswahl() const {
  TDachObj* dach = dachflaeche();
  return dach ? dach->GibAuswahl() : nullptr;
}

void TDachAnsicht::SetzeModultypen(std::vector<Modultyp> typen) {
  m_dach->Modultypen = std::move(typen);
  if (TDachObj* dach = dachflaeche()) alleFelderBelegen(*dach);
  NeuZeichnen();
}

void TDachAnsicht::NeuZeichnen() {
  if (m_bild.size() != size() || !m_flaeche) {
    m_flaeche.reset();
    m_bild = QImage(size(), QImage::Format_RGB32);
    m_flaeche = std::make_unique<TQtZeichenflaeche>(m_bild);
    m_flaeche->SetzeBildschirm(true);
    // A drag goes on on the new picture, never on the freed one.
    if (m_ziehen) SetzeZiehflaeche(m_flaeche.get());
  }
  m_flaeche->Abschliessen();
  m_bild.fill(Qt::white);
  if (TDachObj* dach = dachflaeche()) {
    dach->SetzeAnsicht(0, 0, width(), height());
    dach->Zeichne(*m_flaeche);
  }
  update();
}

const QImage& TDachAnsicht::Bild() const {
  if (m_flaeche) m_flaeche->Abschliessen();
  return m_bild;
}

void TDachAnsicht::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.drawImage(0, 0, Bild());
}

void TDachAnsicht::resizeEvent(QResizeEvent*) { NeuZeichnen(); }

// The roof area selects what lies under the pointer; a left press on a
// field, blocked area or module starts a drag from its own position.
void TDachAnsicht::mousePressEvent(QMouseEvent* e) {
  TDachObj* dach = dachflaeche();
  if (dach == nullptr) return;
  const QPoint p = e->position().toPoint();
  dach->MausGedrueckt(mausknopf(e->button()), umschaltung(*e), p.x(), p.y());
  NeuZeichnen();
  TPaintable* gewaehlt = auswahl();
  m_ziehen = e->button() == Qt::LeftButton && gewaehlt != nullptr && gewaehlt != dach;
  if (!m_ziehen) return;
  gewaehlt->NeuePosition = gewaehlt->Position;
  SetzeZiehflaeche(m_flaeche.get());
}

// While dragging the selection follows the pointer; otherwise a corner of
// the selection shows a diagonal sizing cursor.
void TDachAnsicht::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  TPaintable* gewaehlt = auswahl();
  if (m_ziehen && gewaehlt != nullptr) {
    gewaehlt->MausBewegt(umschaltung(*e), p.x(), p.y());
    update();
    return;
  }
  int32_t cursor = 0;
  if (gewaehlt != nullptr &&
      gewaehlt->EckeBei(p.x() - gewaehlt->Ansicht.UrsprungX, gewaehlt->Ansicht.UrsprungY - p.y(), cursor))
    setCursor(cursor == CursorEckeUnten ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
  else
    unsetCursor();
}

void TDachAnsicht::mouseReleaseEvent(QMouseEvent*) {
  if (!m_ziehen) return;
  m_ziehen = false;
  SetzeZiehflaeche(nullptr);
  if (TPaintable* gewaehlt = auswahl()) gewaehlt->UebernimmPosition();
  NeuZeichnen();
}
