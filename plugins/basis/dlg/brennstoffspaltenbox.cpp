#include "plugins/basis/dlg/brennstoffspaltenbox.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

#include "foundation/ui/qttext.h"
#include "plugins/basis/brennstoffcombo.h"

TBrennstoffSpaltenbox::TBrennstoffSpaltenbox(QWidget* eltern) : QComboBox(eltern) {
  auto* ansicht = new QTreeView(this);
  ansicht->setHeaderHidden(true);
  ansicht->setRootIsDecorated(false);
  ansicht->setItemsExpandable(false);
  ansicht->setAllColumnsShowFocus(true);
  setView(ansicht);
  setModel(new QStandardItemModel(0, 4, this));
}

void TBrennstoffSpaltenbox::Fuelle(const TBrennstoffComboboxBuilder& builder) {
  auto* modell = static_cast<QStandardItemModel*>(model());
  modell->removeRows(0, modell->rowCount());
  const TBrennstoffComboInhalt inhalt = builder.fuelleComboBox(font().pointSize());
  for (const TBrennstoffComboEintrag& eintrag : inhalt.Eintraege) {
    QList<QStandardItem*> zeile;
    for (const std::string& spalte : eintrag.Spalten) zeile.append(new QStandardItem(QtText(spalte)));
    zeile.front()->setData(QVariant::fromValue(static_cast<const void*>(eintrag.Brennstoff)), Qt::UserRole);
    zeile.front()->setToolTip(QtText(eintrag.Preis));
    modell->appendRow(zeile);
  }
  auto* ansicht = static_cast<QTreeView*>(view());
  for (int s = 0; s < 4; ++s) ansicht->setColumnWidth(s, inhalt.Spaltenbreiten[static_cast<size_t>(s)]);
  ansicht->setMinimumWidth(inhalt.Dropdownbreite);
  setCurrentIndex(inhalt.Auswahl);
}

const TBrennstoffObj* TBrennstoffSpaltenbox::Brennstoff() const {
  if (currentIndex() < 0) return nullptr;
  return static_cast<const TBrennstoffObj*>(currentData(Qt::UserRole).value<const void*>());
}

void TBrennstoffSpaltenbox::ZeigeHinweis(const TBrennstoffComboboxBuilder& builder, QLabel& hinweis) {
  hinweis.setVisible(builder.zeigeHinweis());
  if (!builder.zeigeHinweis()) return;
  hinweis.setText(QtText(TBrennstoffComboboxBuilder::Hinweistext()));
  hinweis.setStyleSheet(QStringLiteral("color: blue;"));
}
