/*
 * Builds the month grid, fills its cells and turns a cell's text into a number. NeuesMonatsgrid
 * only lays out an empty table; callers then put in each cell through SetzeMonatszelle, which
 * derives the look from row and column, so row numbers must follow the layout 0 header, 1 to 12
 * months, 13 year.
 */
#include "plugins/presetlib/dlg/monatsgrid.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

QTableWidget* NeuesMonatsgrid(QWidget* eltern, int breite, int kopfhoehe) {
  auto* grid = new QTableWidget(Monatszeilen + 2, 2, eltern);
  grid->setObjectName(QStringLiteral("Eingabegrid"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  // The whole grid in view: the header row and the thirteen rows below.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->setColumnWidth(0, 60);
  grid->setColumnWidth(1, breite);
  grid->setRowHeight(0, kopfhoehe);
  grid->setWordWrap(true);
  // With the scroll bars off, anything outside this size would be out of view. 220 and 40 give 280
  // x 300 plus the frame: 60 + 220 wide, 40 + 13 x 20 high.
  grid->setFixedSize(60 + breite + 2 * grid->frameWidth(), kopfhoehe + (Monatszeilen + 1) * 20 + 2 * grid->frameWidth());
  return grid;
}

void SetzeMonatszelle(QTableWidget& grid, int zeile, int spalte, const std::string& text, bool editierbar) {
  auto* zelle = new QTableWidgetItem(QtText(text));
  if (!editierbar) zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
  if (zeile == 0) zelle->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
  if (zeile == Monatszeilen + 1) {
    QFont fett = zelle->font();
    fett.setBold(true);
    zelle->setFont(fett);
  }
  const QPalette& farben = grid.palette();
  zelle->setBackground(spalte == 1 && zeile >= 1 && zeile <= Monatszeilen ? farben.base() : farben.button());
  // The grid takes ownership and deletes the item that was in this place, so pointers to former
  // cells must not be kept.
  grid.setItem(zeile, spalte, zelle);
}

std::string LiesGleitkommawert(const std::string& text, double& wert) {
  const std::string zahl = Trim(text);
  double gelesen = 0.0;
  int fehler = 0;
  if (!zahl.empty()) LiesZahlLokal(zahl, gelesen, fehler);
  // Blank text and infinite or NaN results are refused like unreadable ones.
  if (zahl.empty() || fehler != 0 || !std::isfinite(gelesen))
    return Format(_("'%s' ist kein guEltiger Gleitkommawert"), {text});
  wert = gelesen;
  return {};
}
