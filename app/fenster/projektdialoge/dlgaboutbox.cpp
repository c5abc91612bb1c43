#include "app/fenster/projektdialoge/dlgaboutbox.h"

#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/fenster/desktopdienst.h"
#include "app/fenster/knopfleiste.h"
#include "app/fenster/projektdialoge/formsplash.h"
#include "app/fenster/projektdialoge/versionsliste.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// The company's HTML of the configurator, as Qt's rich text shows it: its
// indent marks become a blank.
QString alsRichText(const std::string& html) {
  QString text = QtText(html);
  text.replace(QRegularExpression("<IND[^>]*>", QRegularExpression::CaseInsensitiveOption), "&nbsp;");
  return text;
}

}  // namespace

TDLGAboutBox::TDLGAboutBox(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DLGAboutBox");
  setWindowTitle(QtText(_("Programminformationen")));
  auto* spalte = new QVBoxLayout(this);
  m_seiten = new QTabWidget(this);
  m_seiten->setObjectName("PageControl1");
  spalte->addWidget(m_seiten);

  auto* allgemein = new QWidget(m_seiten);
  allgemein->setObjectName("TabAllgemein");
  auto* raster = new QGridLayout(allgemein);
  m_icon = new QLabel(allgemein);
  m_icon->setObjectName("ImageIcon");
  m_icon->setFixedSize(48, 48);
  m_produkt = new QLabel(allgemein);
  m_produkt->setObjectName("ProductName");
  m_version = new QLabel(allgemein);
  m_version->setObjectName("lbVersion");
  m_hinweis = new QLabel(allgemein);
  m_hinweis->setObjectName("Label3");
  m_adresse = new QLabel(allgemein);
  m_adresse->setObjectName("HTMLabelAdresse");
  m_adresse->setTextFormat(Qt::RichText);
  m_adresse->setOpenExternalLinks(false);
  connect(m_adresse, &QLabel::linkActivated, this, [](const QString& link) { OeffneMitDesktop(StdText(link)); });
  m_logo = new QLabel(allgemein);
  m_logo->setObjectName("ImageLogo");
  m_logo->setCursor(Qt::PointingHandCursor);
  m_logo->installEventFilter(this);
  raster->addWidget(m_icon, 0, 0, 2, 1, Qt::AlignTop);
  raster->addWidget(m_produkt, 0, 1);
  raster->addWidget(m_version, 1, 1);
  raster->addWidget(m_hinweis, 2, 1);
  raster->addWidget(m_adresse, 3, 1);
  raster->addWidget(m_logo, 4, 1, Qt::AlignRight | Qt::AlignBottom);
  raster->setRowStretch(4, 1);
  raster->setColumnStretch(1, 1);
  m_seiten->addTab(allgemein, QtText(_("Allgemeine Informationen")));

  auto* erweitert = new QWidget(m_seiten);
  erweitert->setObjectName("TabErweitert");
  auto* erweitertSpalte = new QVBoxLayout(erweitert);
  m_liste = new QTreeWidget(erweitert);
  m_liste->setObjectName("advProgList");
  m_liste->setRootIsDecorated(false);
  m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  erweitertSpalte->addWidget(m_liste, 1);
  auto* system = new QGroupBox(QtText(_("Betriebssystem")), erweitert);
  system->setObjectName("GBBetriebssystem");
  auto* systemZeile = new QHBoxLayout(system);
  m_system = new QLabel(system);
  m_system->setObjectName("HTMLabelSysInfo");
  m_system->setTextFormat(Qt::RichText);
  systemZeile->addWidget(m_system, 1);
  auto* mail = new QPushButton(QtText(_("Mail")), system);
  mail->setObjectName("HTMLButtonEinstellungen");
  systemZeile->addWidget(mail, 0, Qt::AlignBottom);
  erweitertSpalte->addWidget(system);
  m_seiten->addTab(erweitert, QtText(_("Erweiterte Informationen")));
  connect(mail, &QPushButton::clicked, this, [this] { HTMLButtonEinstellungenClick(); });

  QPushButton* schliessen = BaueKnopfleiste(*this, *spalte, {{"BtnSchliessen", QtText(_("SchlieSZen"))}}).front();
  connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
  FormCreate();
}

void TDLGAboutBox::showEvent(QShowEvent* ereignis) {
  const TConfigurator& konfigurator = Pfade().Konfigurator;
  m_hinweis->setText(QtText(Rechtehinweis()));
  QFont gross = font();
  gross.setPointSize(gross.pointSize() + 6);
  gross.setBold(true);
  m_produkt->setFont(gross);
  m_produkt->setText(QtText(ProgrammNameUndVersion()));
  m_version->setText(QtText(InstallierteVersion()));
  m_logo->setPixmap(QPixmap(QtText(konfigurator.LogoRegistryDatei)));
  m_logo->setToolTip(QtText(konfigurator.url_anzeige));
  m_adresse->setText(alsRichText(konfigurator.KontaktHtml()));
  m_liste->header()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: %1; }").arg(QtFarbe(TColors::Hellgrau()).name()));
  ZeigeSysteminfo();
  SammleVersionen();
  ZeigeVersionsliste();
  const QPixmap icon(QtText(konfigurator.IconDatei));
  if (!icon.isNull()) m_icon->setPixmap(icon.scaled(m_icon->size(), Qt::KeepAspectRatio));
  m_seiten->setCurrentIndex(0);
  TNubForm::showEvent(ereignis);
}

bool TDLGAboutBox::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == m_logo && ereignis->type() == QEvent::MouseButtonRelease) {
    OeffneMitDesktop(Pfade().Konfigurator.UrlMitSprache(Pfade().Konfigurator.url_Firma));
    return true;
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

void TDLGAboutBox::ZeigeSysteminfo() {
  TBetriebssystemRec rec;
  Systeminformation = BetriebssystemText(rec) + "<br><br>" + ProzessorText();
  QString text = QtText(Systeminformation);
  text.replace("\n\r", "<br>");
  m_system->setText(text);
}

void TDLGAboutBox::SammleVersionen() { Versionsliste = ::SammleVersionen(); }

void TDLGAboutBox::ZeigeVersionsliste() {
  m_liste->clear();
  if (Versionsliste.empty()) return;
  QStringList titel;
  for (const std::string& feld : ZerlegeString(Versionsliste.front(), '\t')) titel << QtText(feld);
  m_liste->setColumnCount(static_cast<int>(titel.size()));
  m_liste->setHeaderLabels(titel);
  for (size_t i = 1; i < Versionsliste.size(); ++i) {
    QStringList felder;
    for (const std::string& feld : ZerlegeString(Versionsliste[i], '\t')) felder << QtText(feld);
    new QTreeWidgetItem(m_liste, felder);
  }
  for (int spalte = 0; spalte < 3 && spalte < m_liste->columnCount(); ++spalte) m_liste->resizeColumnToContents(spalte);
}

void TDLGAboutBox::HTMLButtonEinstellungenClick() {
  std::string text = ProgrammDatei() + "\r\n\r\n" + Systeminformation + "\r\n";
  for (const std::string& zeile : Versionsliste) text += zeile + "\r\n";
  const QString adresse = QStringLiteral("mailto:%1?subject=%2&body=%3")
                              .arg(QtText(Pfade().Konfigurator.FirmaEmail),
                                   QString::fromUtf8(QUrl::toPercentEncoding("Versionsinformation QUEL")),
                                   QString::fromUtf8(QUrl::toPercentEncoding(QtText(text))));
  OeffneMitDesktop(StdText(adresse));
}
