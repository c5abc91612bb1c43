/*
 * Shows the driver's typeset pages on screen, with a thumbnail strip, zoom, saving and printing.
 * The pages belong to TPrintObject and are fetched through Satz() at each use, because an export
 * typesets them anew. Menu actions and the strip lead to zeigeSeite, which sets the current page,
 * draws it and updates the navigation actions. Zoom changes go straight to zeichneSeite. Buttons,
 * preview file and help data must be set before the window is shown, since showing it applies them
 * and draws the first page.
 */
#include "app/fenster/vorschau/fmpreview.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/fenster/dateiwahl.h"
#include "app/fenster/desktopdienst.h"
#include "app/renderer/berichtmaler.h"
#include "app/renderer/berichtsatz.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

// Resolution at zoom 1: a page 210 mm wide becomes 210 / 25.4 * 96, about 794 pixels.
constexpr double BildschirmDpi = 96;
constexpr int MiniaturBreite = 100;  // the thumbnail strip [pixels]
// Bounds for both the zoom steps and the fitted zoom; the upper one limits the size of the page
// image drawn in zeichneSeite.
constexpr double ZoomMin = 0.125, ZoomMax = 8;

// The text is the catalogue key and is translated here; the object name stays the same in each
// language, so actions can be found by it.
QAction* aktion(QMenu* menue, const char* name, const char* text, QKeySequence taste = {}) {
  QAction* a = menue->addAction(QtText(Uebersetze(text)));
  a->setObjectName(QString::fromLatin1(name));
  if (!taste.isEmpty()) a->setShortcut(taste);
  return a;
}

}  // namespace

// The driver is kept by reference and must outlive the window. Building the window draws nothing
// yet; that waits for FormShow, when the setters have run.
TFMPreview::TFMPreview(TPrintObject& druck, QWidget* eltern) : TNubForm(eltern), m_druck(druck) {
  setObjectName(QStringLiteral("FMPreview"));
  setWindowTitle(QtText(_("Vorschau des Projektberichts")));
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setStyleSheet(QStringLiteral("TFMPreview { background: white; }"));

  auto* menues = new QMenuBar(this);
  menues->setObjectName(QStringLiteral("MainMenu"));
  QMenu* datei = menues->addMenu(QtText(_("&Datei")));
  datei->setObjectName(QStringLiteral("MenuDatei"));
  SaveAs = aktion(datei, "SaveAs", "&Speichern unter...");
  SaveAsRTF = aktion(datei, "SaveAsRTF", "S&peichern als PDF");
  QMenu* drucken = datei->addMenu(QtText(_("&Drucken")));
  drucken->setObjectName(QStringLiteral("MenuDrucken"));
  CurrentPage = aktion(drucken, "CurrentPage", "&Aktuelle Seite");
  MultiplePages = aktion(drucken, "MultiplePages", "&Mehrere Seiten");
  datei->addSeparator();
  Exit = aktion(datei, "Exit", "&Beenden");
  QMenu* ansicht = menues->addMenu(QtText(_("&Ansicht")));
  ansicht->setObjectName(QStringLiteral("MenuAnsicht"));
  FirstPage = aktion(ansicht, "FirstPage", "&Erste Seite", QKeySequence(Qt::Key_Home));
  PreviousPage = aktion(ansicht, "PreviousPage", "&Vorherige Seite", QKeySequence(Qt::Key_PageUp));
  NextPage = aktion(ansicht, "nextPage", "&NaEchste Seite", QKeySequence(Qt::Key_PageDown));
  LastPage = aktion(ansicht, "LastPage", "&Letzte Seite", QKeySequence(Qt::Key_End));
  ansicht->addSeparator();
  ZoomIn = aktion(ansicht, "ZoomIn", "Ve&rgroEsZern", QKeySequence(QKeySequence::ZoomIn));
  Zoomout = aktion(ansicht, "Zoomout", "Ver&kleinern", QKeySequence(QKeySequence::ZoomOut));
  FitToPage = aktion(ansicht, "FitToPage", "&Auf Seite einpassen");
  ansicht->addSeparator();
  FullScreenAc = aktion(ansicht, "FullScreenAc", "V&ollbildmodus", QKeySequence(Qt::Key_F11));
  // Qt flips the check mark itself before the action fires, which is why FullScreenAcExecute sets
  // it explicitly from the window state.
  FullScreenAc->setCheckable(true);
  MenuHilfe = menues->addMenu(QStringLiteral("?"));
  MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
  Help = aktion(MenuHilfe, "Help", "&Hilfe", QKeySequence(Qt::Key_F1));

  connect(SaveAs, &QAction::triggered, this, [this] { SaveAsExecute(); });
  connect(SaveAsRTF, &QAction::triggered, this, [this] { SaveAsRTFExecute(); });
  connect(CurrentPage, &QAction::triggered, this, [this] { CurrentPageExecute(); });
  connect(MultiplePages, &QAction::triggered, this, [this] { MultiplePagesExecute(); });
  connect(Exit, &QAction::triggered, this, [this] { ExitExecute(); });
  connect(FirstPage, &QAction::triggered, this, [this] { FirstPageExecute(); });
  connect(PreviousPage, &QAction::triggered, this, [this] { PreviousPageExecute(); });
  connect(NextPage, &QAction::triggered, this, [this] { nextPageExecute(); });
  connect(LastPage, &QAction::triggered, this, [this] { LastPageExecute(); });
  connect(ZoomIn, &QAction::triggered, this, [this] { ZoomInExecute(); });
  connect(Zoomout, &QAction::triggered, this, [this] { ZoomoutExecute(); });
  connect(FitToPage, &QAction::triggered, this, [this] { FitToPageExecute(); });
  connect(FullScreenAc, &QAction::triggered, this, [this] { FullScreenAcExecute(); });
  connect(Help, &QAction::triggered, this, [this] { HelpExecute(); });

  m_miniaturen = new QListWidget(this);
  m_miniaturen->setObjectName(QStringLiteral("Miniaturen"));
  m_miniaturen->setViewMode(QListView::IconMode);
  m_miniaturen->setFlow(QListView::TopToBottom);
  m_miniaturen->setMovement(QListView::Static);
  // One column, every thumbnail the size of the first: the places do not
  // move when the pictures come in one by one.
  m_miniaturen->setWrapping(false);
  m_miniaturen->setUniformItemSizes(true);
  m_miniaturen->setResizeMode(QListView::Adjust);
  m_miniaturen->setFixedWidth(MiniaturBreite);
  m_miniaturen->setSpacing(4);
  m_miniaturen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A thumbnail with its spacing and the item's margins fits beside the
  // column's frame and scroll bar.
  const int bildbreite = MiniaturBreite - 2 * m_miniaturen->frameWidth() -
                         m_miniaturen->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_miniaturen) -
                         2 * m_miniaturen->spacing() - 8;
  // Height follows from the A4 ratio: a width of 70 pixels gives 70 * 297 / 210 = 99.
  m_miniaturen->setIconSize(QSize(bildbreite, bildbreite * 297 / 210));
  m_miniaturen->setStyleSheet(QStringLiteral(
      "QListWidget::item:selected { background: transparent; border: 2px solid #3a6ea5; color: black; }"));
  // Row -1, meaning no current row, is ignored, and so is the page already on display, which saves
  // drawing it twice.
  connect(m_miniaturen, &QListWidget::currentRowChanged, this, [this](int zeile) {
    if (zeile >= 0 && zeile != m_seite) zeigeSeite(zeile);
  });

  // Created without a parent; the scroll area takes ownership in setWidget.
  m_seitenbild = new QLabel;
  m_seitenbild->setObjectName(QStringLiteral("Seitenbild"));
  m_seitenbild->setAlignment(Qt::AlignCenter);
  m_ansicht = new QScrollArea(this);
  m_ansicht->setObjectName(QStringLiteral("LlViewer"));
  m_ansicht->setWidget(m_seitenbild);
  // Lets the label fill the viewport, so a page smaller than it is centred, while a larger one
  // makes the area scroll.
  m_ansicht->setWidgetResizable(true);
  m_ansicht->setAlignment(Qt::AlignCenter);
  m_ansicht->setBackgroundRole(QPalette::Dark);

  auto* flaeche = new QHBoxLayout;
  flaeche->setContentsMargins(0, 0, 0, 0);
  flaeche->setSpacing(0);
  flaeche->addWidget(m_miniaturen);
  flaeche->addWidget(m_ansicht, 1);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->setMenuBar(menues);
  aussen->addLayout(flaeche);

  setWindowState(Qt::WindowMaximized);
  FormCreate();
}

// Zero until the driver has typeset something; the callers use this to do nothing without pages.
int TFMPreview::Seitenzahl() const { return m_druck.Satz() ? m_druck.Satz()->Seitenzahl() : 0; }

void TFMPreview::SetzeKnoepfe() {
  for (QAction* a : {SaveAs, Exit, SaveAsRTF, CurrentPage, MultiplePages, NextPage, LastPage, ZoomIn, Zoomout,
                     FitToPage, Help, FullScreenAc})
    a->setEnabled(true);
  // Matches a start on the first page; LlViewerPageChanged corrects it as soon as a page is shown.
  FirstPage->setEnabled(false);
  PreviousPage->setEnabled(false);
  const TVorschauKnoepfe& k = m_knoepfe;
  SaveAs->setVisible(k.Speichern);
  Exit->setVisible(k.Beenden);
  SaveAsRTF->setVisible(k.Rtf);
  LastPage->setVisible(k.LetzteSeite);
  MultiplePages->setVisible(k.AlleSeitenDrucken);
  Zoomout->setVisible(k.Verkleinern);
  NextPage->setVisible(k.NaechsteSeite);
  FirstPage->setVisible(k.ErsteSeite);
  CurrentPage->setVisible(k.SeiteDrucken);
  PreviousPage->setVisible(k.VorherigeSeite);
  ZoomIn->setVisible(k.Vergroessern);
  FitToPage->setVisible(k.Einpassen);
  FullScreenAc->setVisible(k.Vollbild);
  Help->setVisible(k.Hilfe);
  // The menu's own entry is hidden too, otherwise an empty "?" would stay in the menu bar.
  MenuHilfe->menuAction()->setVisible(k.Hilfe);
  m_miniaturen->setVisible(k.Seitenauswahl);
}

// Enables all four and then takes back what leads nowhere. In a report of one page, page 0 is both
// first and last, so all four end up disabled.
void TFMPreview::LlViewerPageChanged(int seite) {
  for (QAction* a : {FirstPage, PreviousPage, NextPage, LastPage}) a->setEnabled(true);
  if (seite == 0) {
    FirstPage->setEnabled(false);
    PreviousPage->setEnabled(false);
  }
  if (seite + 1 == Seitenzahl()) {
    LastPage->setEnabled(false);
    NextPage->setEnabled(false);
  }
}

// Runs at each show event, so it must bear repetition: the strip is filled only while empty, and
// the current page is kept.
void TFMPreview::FormShow() {
  TNubForm::FormShow();
  SetzeKnoepfe();
  FormResize();
  if (m_miniaturen->count() == 0) {
    // A blank page of the thumbnail's size holds each place until its
    // picture is drawn.
    QPixmap leer(m_miniaturen->iconSize());
    // A new pixmap has undefined content until it is filled.
    leer.fill(Qt::white);
    for (int s = 0; s < Seitenzahl(); ++s)
      m_miniaturen->addItem(new QListWidgetItem(QIcon(leer), QString::number(s + 1)));
    m_naechsteMiniatur = 0;
    // The thumbnails are drawn after the first page is on screen.
    QTimer::singleShot(0, this, [this] { fuelleMiniaturen(); });
  }
  // The inner max keeps the upper bound at 0 for a report without pages, since std::clamp requires
  // the bounds in order; zeigeSeite then returns at once.
  zeigeSeite(std::clamp(m_seite, 0, std::max(0, Seitenzahl() - 1)));
}

// Draws one thumbnail per pass through the event loop and queues itself again, so the window stays
// responsive in long reports. It stops when each place has its picture or the driver has no pages.
void TFMPreview::fuelleMiniaturen() {
  TBerichtsatz* satz = m_druck.Satz();
  if (!satz || m_naechsteMiniatur >= m_miniaturen->count()) return;
  // The resolution at which the page width fills the icon: 70 pixels for 210 mm gives 70 / (210 /
  // 25.4), about 8.5 dpi.
  const double dpi = m_miniaturen->iconSize().width() / (satz->SeitengroesseMm().width() / 25.4);
  m_miniaturen->item(m_naechsteMiniatur)
      ->setIcon(QIcon(QPixmap::fromImage(Seitenbild(*satz, m_naechsteMiniatur, dpi))));
  ++m_naechsteMiniatur;
  QTimer::singleShot(0, this, [this] { fuelleMiniaturen(); });
}

void TFMPreview::FormResize() {
  // Refits only while fitting is on; a zoom chosen by the user survives a change of window size.
  if (m_einpassen) FitToPageExecute();
}

void TFMPreview::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TFMPreview::resizeEvent(QResizeEvent* ereignis) {
  TNubForm::resizeEvent(ereignis);
  FormResize();
}

void TFMPreview::zeigeSeite(int seite) {
  if (Seitenzahl() == 0) return;
  // Out-of-range requests land on the nearest page, which nextPageExecute relies on at the end of
  // the report.
  m_seite = std::clamp(seite, 0, Seitenzahl() - 1);
  {
    // Moving the selection from code must not come back as a user's click through
    // currentRowChanged.
    const QSignalBlocker sperre(m_miniaturen);
    m_miniaturen->setCurrentRow(m_seite);
  }
  zeichneSeite();
  LlViewerPageChanged(m_seite);
}

void TFMPreview::zeichneSeite() {
  // Checks the page against the current pages, as an export may have replaced them since m_seite
  // was set.
  if (TBerichtsatz* satz = m_druck.Satz(); satz && m_seite < satz->Seitenzahl())
    m_seitenbild->setPixmap(QPixmap::fromImage(Seitenbild(*satz, m_seite, BildschirmDpi * m_zoom)));
}

void TFMPreview::PreviousPageExecute() {
  if (m_seite > 0) zeigeSeite(m_seite - 1);
}

// Needs no check of its own: past the last page zeigeSeite clamps and shows the last one again.
void TFMPreview::nextPageExecute() { zeigeSeite(m_seite + 1); }

void TFMPreview::ZoomInExecute() {
  // Ends fitting, otherwise the next resize would overwrite the chosen zoom.
  m_einpassen = false;
  // Doubles up to the limit: from a fitted 0.9 the steps are 1.8, 3.6, 7.2 and then 8.
  m_zoom = std::min(ZoomMax, m_zoom * 2);
  zeichneSeite();
}

void TFMPreview::ZoomoutExecute() {
  m_einpassen = false;
  // Halves down to the limit: 0.9 gives 0.45, 0.225 and then 0.125 instead of 0.1125.
  m_zoom = std::max(ZoomMin, m_zoom / 2);
  zeichneSeite();
}

void TFMPreview::FitToPageExecute() {
  // Set before the check for pages, so that a later resize fits once there are some.
  m_einpassen = true;
  TBerichtsatz* satz = m_druck.Satz();
  if (!satz) return;
  const QSizeF zoll = satz->SeitengroesseMm() / 25.4;
  // Eight pixels less than the viewport each way leave a narrow border around the page.
  const QSize platz = m_ansicht->viewport()->size() - QSize(8, 8);
  // The tighter direction decides. An A4 page measures about 794 by 1123 pixels at zoom 1; in a
  // space of 1200 by 900 the ratios are 1.51 and 0.80, so the zoom is 0.80 and the whole page is
  // visible.
  const double zoom =
      std::min(platz.width() / (zoll.width() * BildschirmDpi), platz.height() / (zoll.height() * BildschirmDpi));
  m_zoom = std::clamp(zoom, ZoomMin, ZoomMax);
  zeichneSeite();
}

// Copies the finished preview file instead of rendering again, so that file must still exist while
// the window is open.
void TFMPreview::SaveAsExecute() {
  const auto ziel = WaehleSpeicherdatei(this, "SpeichernDialog", _("Speichern unter..."), m_druck.Exportdatei(),
                                       _("PDF-Dateien (*.pdf)"));
  if (!ziel) return;
  std::error_code fehler;
  // Overwriting is allowed because the user has just chosen the target in the save dialog; the
  // error_code form reports a failure as a message instead of an exception.
  std::filesystem::copy_file(m_vorschaudatei, *ziel, std::filesystem::copy_options::overwrite_existing, fehler);
  if (fehler)
    MeldungsDialog(Format(_("Die Datei %s kann nicht geschrieben werden"), {*ziel}), mtWarning, mbOKOnly, 0, mbOK);
}

void TFMPreview::SaveAsRTFExecute() {
  m_druck.SetAusgabeart("RTF");
  // The result is not needed: Drucke reports errors itself, and a cancel needs no message.
  m_druck.Drucke();
  // Drucke has typeset the report anew, so the page on screen is drawn from the new pages.
  zeichneSeite();
}

void TFMPreview::drucke(bool aktuelleSeite) {
  TBerichtsatz* satz = m_druck.Satz();
  if (!satz) return;
  QPrinter drucker(QPrinter::HighResolution);
  // Puts the origin at the paper's edge instead of the printable area's.
  drucker.setFullPage(true);
  drucker.setDocName(QtText(m_druck.Variantenname()));
  // Printer pages count from 1, m_seite from 0: with m_seite 2, printing the current page presets
  // 3 to 3.
  drucker.setFromTo(aktuelleSeite ? m_seite + 1 : 1, aktuelleSeite ? m_seite + 1 : satz->Seitenzahl());
  QPrintDialog dialog(&drucker, this);
  dialog.setObjectName(QStringLiteral("DruckDialog"));
  dialog.setMinMax(1, satz->Seitenzahl());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  if (ZeigeModal(dialog) != QDialog::Accepted) return;
  // The whole report, counted from 0; this stays unless the dialog returned the current page or a
  // range.
  int von = 0, bis = satz->Seitenzahl() - 1;
  if (drucker.printRange() == QPrinter::CurrentPage) {
    von = bis = m_seite;
  } else if (drucker.printRange() == QPrinter::PageRange) {
    von = std::clamp(drucker.fromPage() - 1, 0, bis);
    // Uses von as lower bound, so the range cannot run backwards. With 10 pages, 3 to 20 gives
    // indices 2 to 9, and 5 to 3 gives just index 4.
    bis = std::clamp(drucker.toPage() - 1, von, bis);
  }
  if (!ZeichneSeiten(*satz, drucker, von, bis))
    MeldungsDialog(_("Der Projektbericht kann nicht gedruckt werden."), mtWarning, mbOKOnly, 0, mbOK);
}

void TFMPreview::FullScreenAcExecute() {
  // Asks the window rather than the action, whose check mark has already flipped by now; both
  // branches then bring the mark in line with the window.
  if (isFullScreen()) {
    showMaximized();
    FullScreenAc->setChecked(false);
  } else {
    showFullScreen();
    FullScreenAc->setChecked(true);
  }
}

void TFMPreview::HelpExecute() { OeffneHilfe(m_hilfedatei, m_hilfekontext); }
