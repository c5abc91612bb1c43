/*
 * Shows the energy balance on two pages, a grid and a painted flow diagram, and prints or copies
 * it. The table must hold its records and sums before the first show, because FormShow then adds
 * the key figures and builds the diagram from the rows. Every later size change lays the diagram
 * out again and refits the name column. A null m_diagramm stands for a list that could not be
 * used; painting, resizing and saving the picture check for it.
 */
#include "app/bilanz/dlg/bilanzdlg.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "app/bilanz/bilanzbericht.h"
#include "app/bilanz/dlg/bilanzgitter.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

std::vector<std::vector<std::string>> zellen(const TBilanzTabelle& tabelle) {
  std::vector<std::vector<std::string>> ergebnis;
  for (const TBilanzZeile& z : tabelle.Zeilen()) ergebnis.emplace_back(z.Zelle.begin(), z.Zelle.end());
  return ergebnis;
}

}  // namespace

TBilanzDlg::TBilanzDlg(QWidget* eltern, const Projekt& projekt) : TNubForm(eltern), m_projekt(projekt) {
  setObjectName("BilanzDlg");
  setWindowTitle(QtText(_("Bilanz")));
  resize(892, 572);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  m_seiten = new QTabWidget(this);
  m_seiten->setObjectName("PageControl1");
  m_gitter = NeuesBilanzgitter(m_seiten, "grid");
  m_gitter->setObjectName("grid");
  // Both pages are added without a title; FormShow sets the translated texts.
  m_seiten->addTab(m_gitter, QString());
  m_malflaeche = new TMalflaeche(m_seiten);
  m_malflaeche->setObjectName("PaintBox1");
  m_malflaeche->setAutoFillBackground(true);
  QPalette weiss = m_malflaeche->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  m_malflaeche->setPalette(weiss);
  m_malflaeche->Zeichne = [this](QPainter& maler) { PaintBox1Paint(maler); };
  // The paint area can change its size without the window doing so, as when the tabs are laid out;
  // the filter catches that case.
  m_malflaeche->installEventFilter(this);
  m_seiten->addTab(m_malflaeche, QString());
  spalte->addWidget(m_seiten, 1);

  auto* leiste = BaueBilanzknoepfe(*this, {{"drucken1", N_("Drucken"), [this] { drucken1Click(); }},
                                            {"kopieren1", N_("Kopieren"), [this] { kopieren1Click(); }},
                                            {"OKBtn", N_("Schliessen"), [this] { OKBtnClick(); }}});
  spalte->addWidget(leiste);
  // Comes last because it fills the grid, which must exist by then.
  FormCreate();
}

TBilanzDlg::~TBilanzDlg() = default;

void TBilanzDlg::FormCreate() {
  TNubForm::FormCreate();
  zeigeTabelle();
}

void TBilanzDlg::zeigeTabelle() {
  FuelleBilanzgitter(*m_gitter, zellen(m_tabelle), 1, {BilanzWertspalte, BilanzWertspalte + 1});
  const bool qualitaet = Pfade().Qualitaetsmodus;
  m_gitter->setColumnHidden(3, !qualitaet);
  m_gitter->setColumnHidden(6, !qualitaet);
  PasseSpalteAn(1);
}

void TBilanzDlg::FormShow() {
  TNubForm::FormShow();
  m_seiten->setTabText(0, QtText(_("Energiebilanz")));
  m_seiten->setTabText(1, QtText(_("Sankey-Diagramm")));
  setWindowTitle(QtText(_("Bilanz")));
  // Showing the window again must not add the key figures a second time.
  if (!m_gezeigt) {
    m_gezeigt = true;
    m_tabelle.ErgaenzeKennzahlen();
    SetzeFlussliste(m_tabelle.BildeFlussliste());
    m_bilddatei = MitPfadtrenner(Pfade().Temppfad) + "senkeyGraf.png";
  }
  // Fills the grid again, as the first show has added rows since FormCreate filled it.
  zeigeTabelle();
}

void TBilanzDlg::SetzeFlussliste(const Flussliste& liste) {
  try {
    m_diagramm = std::make_unique<Tsenkey>();
    m_diagramm->LadeFlussliste(liste);
    m_diagramm->BerechneDiagrammIn({0, 0, m_malflaeche->width(), m_malflaeche->height()}, true);
  } catch (const std::exception&) {
    // Dropping the half-built diagram keeps the paint page empty instead of drawing from
    // incomplete data.
    m_diagramm.reset();
    ZeigeNachricht(_("Fehler in den Daten der Bilanzliste zur erstellung des Senkey Diagrams"));
  }
}

void TBilanzDlg::FormResize() {
  if (m_diagramm) {
    try {
      // A failure here is not reported: the diagram object stays, and the next size change tries
      // the layout again.
      m_diagramm->BerechneDiagrammIn({0, 0, m_malflaeche->width(), m_malflaeche->height()});
    } catch (const std::exception&) {
      m_diagramm->GibBaenderFrei();  // the list was read when it was handed over
    }
  }
  PasseSpalteAn(1);
  m_malflaeche->update();
}

void TBilanzDlg::resizeEvent(QResizeEvent* ereignis) {
  TNubForm::resizeEvent(ereignis);
  FormResize();
}

bool TBilanzDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only reacts to the event; it is passed on, so the paint area still handles its own resize.
  if (objekt == m_malflaeche && ereignis->type() == QEvent::Resize) FormResize();
  return TNubForm::eventFilter(objekt, ereignis);
}

void TBilanzDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TBilanzDlg::PaintBox1Paint(QPainter& maler) {
  if (!m_diagramm) return;
  TQtZeichenflaeche flaeche(maler);
  m_diagramm->Zeichne(flaeche, {0, 0, m_malflaeche->width(), m_malflaeche->height()});
}

// Fits each visible column to its content, then gives the chosen one the width left over. An index
// outside the grid leaves it at the first step.
void TBilanzDlg::PasseSpalteAn(int spalte) {
  int summe = 0;
  for (int s = 0; s < m_gitter->columnCount(); ++s) {
    // Hidden columns take no room and must not count in the sum.
    if (m_gitter->isColumnHidden(s)) continue;
    m_gitter->resizeColumnToContents(s);
    m_gitter->setColumnWidth(s, m_gitter->columnWidth(s) + 4);
    summe += m_gitter->columnWidth(s);
  }
  if (spalte < 0 || spalte >= m_gitter->columnCount()) return;
  // The width the rows have once the vertical scroll bar is in place: it
  // appears only after the first layout, and would push the unit column out.
  const int rahmen = 2 * m_gitter->frameWidth();
  int breite = m_gitter->width() - rahmen;
  if (m_gitter->verticalHeader()->isVisible()) breite -= m_gitter->verticalHeader()->width();
  const int hoehe = m_gitter->height() - rahmen - m_gitter->horizontalHeader()->height();
  // Compares the height of all rows with the room below the heading to tell whether the scroll bar
  // will be needed.
  if (m_gitter->verticalHeader()->length() > hoehe)
    breite -= m_gitter->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_gitter);
  // The sum includes the chosen column, so its own width is added back: 782 pixels of room, a sum
  // of 500 and a column of 200 give 482. When little room is left, the minimum width wins and the
  // grid becomes wider than its frame.
  const int frei = breite + m_gitter->columnWidth(spalte) - summe;
  m_gitter->setColumnWidth(spalte, std::max(frei, MindestSpaltenbreite));
}

void TBilanzDlg::OKBtnClick() {
  if (m_diagramm) m_diagramm->GibBaenderFrei();
  m_diagramm.reset();
  done(1);
}

void TBilanzDlg::kopieren1Click() { KopiereBilanzgitter(zellen(m_tabelle)); }

std::string TBilanzDlg::SpeichereDiagrammBild() {
  // Set here as well, since the picture can be asked for before the window was first shown.
  if (m_bilddatei.empty()) m_bilddatei = MitPfadtrenner(Pfade().Temppfad) + "senkeyGraf.png";
  // The picture has a fixed size of its own, so it does not depend on how large the window is.
  // Without a diagram it is saved with nothing drawn on it.
  TQtBild bild(BildBreite, BildHoehe);
  if (m_diagramm) {
    try {
      // Laid out for the picture, so that no band is cut off, and for the
      // paint box again afterwards.
      m_diagramm->BerechneDiagrammIn({0, 0, BildBreite, BildHoehe});
      m_diagramm->Zeichne(bild.Zeichenflaeche(), {0, 0, BildBreite, BildHoehe});
    } catch (const std::exception&) {
    }
    // Runs after a failed drawing too, because the layout for the picture size must not stay in
    // use for the window.
    FormResize();
  }
  return bild.Speichern(m_bilddatei) ? m_bilddatei : std::string();
}

void TBilanzDlg::drucken1Click() {
  // The picture must be on disk before the report refers to it. A failed save is not checked here:
  // the path is passed on, and the report writes "-" when no file is there.
  SpeichereDiagrammBild();
  TBilanzPBObj bericht(m_projekt);
  bericht.SetBilddatei(m_bilddatei);
  bericht.SetTabelle(m_tabelle.TabellenZeilen());
  bericht.SetVariantenname(m_tabelle.Anlagenname());
  bericht.ZeigeBericht();
}
