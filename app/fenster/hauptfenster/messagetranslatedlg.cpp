#include "app/fenster/hauptfenster/messagetranslatedlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <numbers>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

constexpr int Globus = 48;        // [pixels] the globe's diameter
constexpr int Taktzeit = 80;      // [ms] between two pictures
constexpr int Schrittweite = 10;  // [degrees] the globe turns per picture

// The main window, when the program has one.
QWidget* hauptfenster() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "MainForm") return w;
  return nullptr;
}

}  // namespace

TWeltAnimation::TWeltAnimation(QWidget* eltern) : QWidget(eltern), m_takt(new QTimer(this)) {
  setFixedSize(Globus + 4, Globus + 4);
  m_takt->setInterval(Taktzeit);
  connect(m_takt, &QTimer::timeout, this, [this] {
    m_phase = (m_phase + Schrittweite) % 360;
    update();
  });
}

void TWeltAnimation::Starte() { m_takt->start(); }
void TWeltAnimation::Stoppe() { m_takt->stop(); }
bool TWeltAnimation::Laeuft() const { return m_takt->isActive(); }

void TWeltAnimation::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  const QRectF kugel(2, 2, Globus, Globus);
  maler.setPen(QPen(QColor(30, 70, 140), 1.5));
  maler.setBrush(QColor(120, 170, 230));
  maler.drawEllipse(kugel);
  QPainterPath umriss;
  umriss.addEllipse(kugel);
  maler.setClipPath(umriss);
  maler.setBrush(Qt::NoBrush);
  maler.setPen(QPen(QColor(30, 70, 140), 1));
  const double r = Globus / 2.0, mitteX = kugel.center().x();
  // Meridians every 30 degrees: seen from the equator, ellipses whose half
  // width is the sine of their longitude from the central meridian.
  for (int laenge = m_phase % 30; laenge < 180; laenge += 30) {
    const double halbeBreite = r * std::sin(laenge * std::numbers::pi / 180.0);
    maler.drawEllipse(QRectF(mitteX - std::abs(halbeBreite), kugel.top(), 2 * std::abs(halbeBreite), Globus));
  }
  for (int breite : {-60, -30, 0, 30, 60}) {
    const double y = kugel.center().y() - r * std::sin(breite * std::numbers::pi / 180.0);
    const double halb = r * std::cos(breite * std::numbers::pi / 180.0);
    maler.drawLine(QPointF(mitteX - halb, y), QPointF(mitteX + halb, y));
  }
}

TMessageTranslateDlg::TMessageTranslateDlg(QWidget* besitzer)
    : QDialog(besitzer, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("MessageTranslateDlg");
  setModal(false);
  m_animation = new TWeltAnimation(this);
  m_animation->setObjectName("Animate2");
  m_animation->setToolTip(QtText(_("Simulation laEuft")));
  m_memo = new QTextEdit(this);
  m_memo->setObjectName("Memo1");
  m_memo->setReadOnly(true);
  m_memo->setFrameStyle(QFrame::NoFrame);
  m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont fett = m_memo->font();
  fett.setBold(true);
  m_memo->setFont(fett);
  m_memo->setPlainText(QtText(std::string("\n") + _("Bitte Warten!") + "\n" + _("Die Bibliotheken werden uEbersetzt.")));
  m_memo->setMinimumWidth(m_memo->fontMetrics().horizontalAdvance(m_memo->toPlainText().section('\n', 2, 2)) + 24);
  m_memo->setFixedHeight(m_memo->fontMetrics().lineSpacing() * 3 + 12);
  auto* reihe = new QHBoxLayout(this);
  reihe->addWidget(m_animation, 0, Qt::AlignTop);
  reihe->addWidget(m_memo, 1);
  adjustSize();
  // Centred over the owner, or on the screen without one.
  const QRect ueber = besitzer != nullptr                   ? besitzer->frameGeometry()
                      : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                         : QRect();
  if (ueber.isValid()) move(ueber.center() - rect().center());
  m_animation->Starte();
}

void TMessageTranslateDlg::closeEvent(QCloseEvent* ereignis) {
  m_animation->Stoppe();
  QDialog::closeEvent(ereignis);
}

TQtWarteanzeige::~TQtWarteanzeige() { Verberge(); }

void TQtWarteanzeige::Zeige() {
  if (m_fenster == nullptr) m_fenster = new TMessageTranslateDlg(hauptfenster());
  m_fenster->show();
  m_fenster->raise();
  // The task that waits keeps the event loop busy: paint the window now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtWarteanzeige::Verberge() {
  if (m_fenster == nullptr) return;
  m_fenster->close();
  delete m_fenster;
}
