/*
 * Builds a borderless start window and shows it for a given time. ZeigeStartbild creates it on the
 * stack, BereiteStartbildVor hands it the texts and the picture's file name, and Zeige loads the
 * picture, centres the window and processes events until the time is over. The call therefore
 * blocks its caller for that long.
 */
#include "app/fenster/projektdialoge/formsplash.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/schrift.h"

namespace {

constexpr int Breite = 500, Hoehe = 400;  // [pixels] without a picture
const QColor Fensterfarbe(140, 177, 230);
const QColor Schriftfarbe(51, 51, 51);

}  // namespace

TFormSplash::TFormSplash(QWidget* eltern) : QWidget(eltern, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("FormSplash");
  // The picture label is created first so that it lies below the text labels, later siblings that
  // share its area.
  m_bild = new QLabel(this);
  m_bild->setObjectName("imgSplash");
  m_produkt = new QLabel(this);
  m_produkt->setObjectName("lblProduct");
  m_version = new QLabel(this);
  m_version->setObjectName("lblVersion");
  m_rechte = new QLabel(this);
  m_rechte->setObjectName("lblRechte");
  gestalte();
}

void TFormSplash::gestalte() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Fensterfarbe);
  setPalette(palette);
  setAutoFillBackground(true);
  m_bild->setScaledContents(false);
  for (QLabel* label : {m_produkt, m_version, m_rechte}) {
    QFont schrift = StandardQtSchrift(8);
    schrift.setBold(label == m_produkt);
    label->setFont(schrift);
    QPalette farben = label->palette();
    farben.setColor(QPalette::WindowText, Schriftfarbe);
    label->setPalette(farben);
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  passeGroesseAn(QSize(Breite, Hoehe));
}

// The lines are measured from the bottom edge. At 500 x 400 they start at y = 328, 346 and 364 and
// are 452 pixels wide, with 18 pixels left below.
void TFormSplash::passeGroesseAn(QSize groesse) {
  setFixedSize(groesse);
  m_bild->setGeometry(0, 0, groesse.width(), groesse.height());
  // The lines stand in the lower left, one above the other.
  const int links = 24, zeile = 18;
  m_produkt->setGeometry(links, groesse.height() - 4 * zeile, groesse.width() - 2 * links, zeile);
  m_version->setGeometry(links, groesse.height() - 3 * zeile, groesse.width() - 2 * links, zeile);
  m_rechte->setGeometry(links, groesse.height() - 2 * zeile, groesse.width() - 2 * links, zeile);
}

void TFormSplash::SetzeProdukt(const std::string& text) { m_produkt->setText(QtText(text)); }
void TFormSplash::SetzeVersion(const std::string& text) { m_version->setText(QtText(text)); }
void TFormSplash::SetzeRechtehinweis(const std::string& text) { m_rechte->setText(QtText(text)); }

void TFormSplash::LadeBild(const std::string& datei) {
  std::error_code fehler;
  // Both early returns leave size and picture as they were, so a missing or unreadable file gives
  // the plain window.
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return;
  QPixmap bild(QtText(datei));
  if (bild.isNull()) return;
  m_bild->setPixmap(bild);
  passeGroesseAn(bild.size());
}

void TFormSplash::Zeige(int warteMs) {
  // Loading comes first because it may resize the window, and the position depends on the size: on
  // a 1920 x 1080 screen at the origin a 500 x 400 window goes to (710, 340).
  LadeBild(m_bilddatei);
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
    move(bildschirm->geometry().center() - rect().center());
  show();
  repaint();
  QElapsedTimer uhr;
  uhr.start();
  // The body runs at least once, even for 0 milliseconds. User input is held back meanwhile and
  // delivered by later event processing.
  do {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
  } while (uhr.elapsed() < warteMs);
  hide();
}

std::string Rechtehinweis() {
  // The escaped bytes are the sign in UTF-8, so the result does not depend on the encoding of the
  // source file.
  return "\xC2\xA9 " + std::to_string(QDate::currentDate().year()) + " " + Pfade().Konfigurator.FirmaName;
}

void BereiteStartbildVor(TFormSplash& splash) {
  const TConfigurator& konfigurator = Pfade().Konfigurator;
  splash.SetzeBilddatei(konfigurator.SplashDatei);
  splash.SetzeProdukt(ProgrammNameUndVersion());
  splash.SetzeVersion(InstallierteVersion());
  splash.SetzeRechtehinweis(Rechtehinweis());
}

void ZeigeStartbild(int warteMs) {
  TFormSplash splash;
  BereiteStartbildVor(splash);
  splash.Zeige(warteMs);
}
