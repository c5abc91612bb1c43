#include "app/fenster/fensterprogramm.h"

#include <QApplication>
#include <QIcon>
#include <memory>
#include <string>
#include <vector>

#include "app/dialoge/klimadex.h"
#include "app/ergebnisgrafik/auswahl/grafbaumform.h"
#include "app/ergebnisgrafik/dlg/zeitachsedlg.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/messagetranslatedlg.h"
#include "app/fenster/projektdialoge/formsplash.h"
#include "app/fenster/vorschau/druckobjekt.h"
#include "app/start/commandline.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/ui/qtmeldungen.h"
#include "foundation/ui/qtsvgzeichnung.h"
#include "foundation/ui/qtuebersetzung.h"
#include "foundation/ui/qtzahlenformat.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/sprachdialog.h"

namespace {

// The title of the application as the desktop shows it.
constexpr const char* Anwendungstitel = "Quelvo PRO 5.0";

// What the windowed program installs for its run and takes back afterwards.
class TFensterdienste {
 public:
  explicit TFensterdienste(bool qtMeldungen) : m_meldungen(qtMeldungen) {
    if (m_meldungen) m_vorherigeMeldungen = SetzeMeldungsAusgabe(&m_qtMeldungen);
    SetzeZeichenBackend(&m_zeichnen);
    SetzeVektorBackend(&m_vektor);
    InstalliereSprachdialog();
    BindeKlimawahl();
    m_vorherigeAnzeige = SetzeBerichtanzeige(&m_berichte);
    m_vorherigeKurvenauswahl = SetzeKurvenauswahl(&m_kurvenauswahl);
    m_vorherigeZeitachsenDialoge = SetzeZeitachsenDialoge(&m_zeitachsenDialoge);
    m_vorherigeWarteanzeige = SetzeWarteanzeige(&m_warteanzeige);
  }
  ~TFensterdienste() {
    SetzeWarteanzeige(m_vorherigeWarteanzeige);
    SetzeZeitachsenDialoge(m_vorherigeZeitachsenDialoge);
    SetzeKurvenauswahl(m_vorherigeKurvenauswahl);
    SetzeBerichtanzeige(m_vorherigeAnzeige);
    LoeseKlimawahl();
    SetzeSprachwahl({});
    SetzeVektorBackend(nullptr);
    SetzeZeichenBackend(nullptr);
    if (m_meldungen) SetzeMeldungsAusgabe(m_vorherigeMeldungen);
  }
  TFensterdienste(const TFensterdienste&) = delete;
  TFensterdienste& operator=(const TFensterdienste&) = delete;

 private:
  bool m_meldungen;
  TQtMeldungen m_qtMeldungen;
  TMeldungsAusgabe* m_vorherigeMeldungen = nullptr;
  TQtZeichenBackend m_zeichnen;
  TQtVektorBackend m_vektor;
  TVorschauBerichtanzeige m_berichte;
  TBerichtanzeige* m_vorherigeAnzeige = nullptr;
  TKurvenauswahlFenster m_kurvenauswahl;
  TKurvenauswahl* m_vorherigeKurvenauswahl = nullptr;
  TQtZeitachsenDialoge m_zeitachsenDialoge;
  TZeitachsenDialoge* m_vorherigeZeitachsenDialoge = nullptr;
  TQtWarteanzeige m_warteanzeige;
  TWarteanzeige* m_vorherigeWarteanzeige = nullptr;
};

}  // namespace

extern "C" int QuelproFenster(int argc, char** argv, const TFensterOptionen* optionen) {
  const TFensterOptionen standard;
  const TFensterOptionen& o = optionen != nullptr ? *optionen : standard;
  std::unique_ptr<QApplication> anwendung;
  if (QApplication::instance() == nullptr) anwendung = std::make_unique<QApplication>(argc, argv);
  QApplication::setOverrideCursor(Qt::WaitCursor);

  const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
  TCommandLine kommandozeile(argumente);
  kommandozeile.LiesParameter();
  TFensterdienste dienste(o.QtMeldungen);
  MainPresenter presenter;
  presenter.InitApplication(&kommandozeile);
  if (presenter.BeendenAngefordert()) {
    QApplication::restoreOverrideCursor();
    return 1;
  }
  TPfade& pfade = Pfade();
  LadeQtUebersetzung(pfade.Sprache);
  SetzeQtZahlenformat(Zahlenformat());
  pfade.MitOberflaeche = true;
  pfade.Konsolenausgabe = nullptr;
  const QIcon icon(QString::fromStdString(pfade.Konfigurator.IconDatei));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  ZeigeStartbild(o.SplashWartezeit);
  QApplication::setApplicationName(Anwendungstitel);
  QGuiApplication::setDesktopFileName("quelpro");

  int ergebnis = 0;
  {
    TMainForm hauptfenster(argumente);
    hauptfenster.SetzePresenter(presenter);
    hauptfenster.NachStart = o.NachStart;
    hauptfenster.StilleUpdatepruefung = o.Updatepruefung;
    QApplication::restoreOverrideCursor();
    hauptfenster.show();
    ergebnis = QApplication::exec();
  }
  pfade.MitOberflaeche = false;
  return ergebnis;
}
