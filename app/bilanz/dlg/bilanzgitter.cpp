/*
 * Makes the read-only balance tables, fills them, copies cells as text and builds the button row
 * below them. Filling and copying both start from the caller's rows of strings, which may differ
 * in length. The clipboard text therefore comes from those rows and not from the widget. The
 * widgets get a parent, which deletes them.
 */
#include "app/bilanz/dlg/bilanzgitter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/zwischenablage.h"

QTableWidget* NeuesBilanzgitter(QWidget* eltern, const char* name) {
  auto* gitter = new QTableWidget(eltern);
  gitter->setObjectName(name);
  gitter->horizontalHeader()->hide();
  gitter->verticalHeader()->hide();
  gitter->verticalHeader()->setDefaultSectionSize(20);
  gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gitter->setSelectionMode(QAbstractItemView::ContiguousSelection);
  return gitter;
}

void FuelleBilanzgitter(QTableWidget& gitter, const std::vector<std::vector<std::string>>& zellen, int kopfzeilen,
                        const std::set<int>& rechts) {
  int spalten = 0;
  // The longest row sets the column count: rows of 3 and 5 cells give 5 columns.
  for (const auto& zeile : zellen) spalten = std::max(spalten, static_cast<int>(zeile.size()));
  gitter.clear();
  gitter.setRowCount(static_cast<int>(zellen.size()));
  gitter.setColumnCount(spalten);
  const QBrush fest(QtFarbe(FarbeButton));
  for (int z = 0; z < gitter.rowCount(); ++z)
    for (int s = 0; s < spalten; ++s) {
      const auto& zeile = zellen[static_cast<size_t>(z)];
      // A cell missing from a short row still gets an empty item, because the background colour
      // belongs to the item. The table owns the items; clear() deletes the old ones.
      auto* zelle = new QTableWidgetItem(
          s < static_cast<int>(zeile.size()) ? QString::fromStdString(zeile[static_cast<size_t>(s)]) : QString());
      if (z < kopfzeilen || s < 2) zelle->setBackground(fest);
      if (z >= kopfzeilen && rechts.count(s) != 0) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      gitter.setItem(z, s, zelle);
    }
}

void KopiereBilanzgitter(const std::vector<std::vector<std::string>>& zellen) {
  std::string text;
  for (const auto& zeile : zellen) {
    // The tab goes before a cell, except the first, so three cells have two tabs and no line ends
    // in an extra one.
    for (size_t s = 0; s < zeile.size(); ++s) text += (s > 0 ? "\t" : "") + zeile[s];
    text += "\n";
  }
  Zwischenablage().SetzeText(text);
}

QWidget* BaueBilanzknoepfe(QWidget& form, const std::vector<TBilanzKnopf>& knoepfe) {
  auto* leiste = new QWidget(&form);
  leiste->setObjectName("BottomPanel");
  auto* zeile = new QHBoxLayout(leiste);
  zeile->addStretch(1);
  for (const TBilanzKnopf& k : knoepfe) {
    auto* knopf = new QPushButton(QtText(Uebersetze(k.Text)), leiste);
    knopf->setObjectName(k.Name);
    // The connection holds its own copy of Klick, so the list may be gone after the call. With the
    // form as context, it ends when the form is destroyed.
    QObject::connect(knopf, &QPushButton::clicked, &form, k.Klick);
    zeile->addWidget(knopf);
  }
  return leiste;
}
