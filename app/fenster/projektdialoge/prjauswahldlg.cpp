/*
 * Shows the names of the given project folders in a sorted list and returns the chosen one.
 * showEvent rebuilds the rows from Projektliste and marks the one named in Projektauswahl; OK and
 * a double click both lead to uebernimm, which writes the choice back to Projektauswahl and closes
 * the dialog. The rows carry the folder's last name without its path, so the caller must find the
 * folder again from the name.
 */
#include "app/fenster/projektdialoge/prjauswahldlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "app/fenster/knopfleiste.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TPrjAuswahlDlg::TPrjAuswahlDlg(QWidget* eltern, std::vector<std::string> projektliste)
    : TNubForm(eltern), Projektliste(std::move(projektliste)) {
  setObjectName("PrjAuswahlDlg");
  setWindowTitle(QtText(_("Projekt oEffnen")));
  auto* spalte = new QVBoxLayout(this);
  m_liste = new QTreeWidget(this);
  m_liste->setObjectName("ProjectListView");
  m_liste->setColumnCount(1);
  m_liste->setHeaderLabels({QtText(_("Projekte"))});
  m_liste->setRootIsDecorated(false);
  // Rows are sorted as they are inserted, so a row's index says nothing about its place in
  // Projektliste.
  m_liste->setSortingEnabled(true);
  m_liste->sortByColumn(0, Qt::AscendingOrder);
  spalte->addWidget(m_liste);

  const auto knoepfe =
      BaueKnopfleiste(*this, *spalte, {{"OKButton", QtText(_("OK"))}, {"BtnAbbruch", QtText(_("Abbrechen"))}});
  m_ok = knoepfe[0];
  connect(m_ok, &QPushButton::clicked, this, [this] { uebernimm(); });
  connect(knoepfe[1], &QPushButton::clicked, this, &QDialog::reject);
  connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { uebernimm(); });
  resize(420, 380);
  FormCreate();
}

void TPrjAuswahlDlg::SetzeMehrfachauswahl(bool mehrfach) {
  m_liste->setSelectionMode(mehrfach ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TPrjAuswahlDlg::showEvent(QShowEvent* ereignis) {
  m_liste->clear();
  m_ok->setEnabled(!Projektliste.empty());
  // filename() of a path that ends in a separator is empty, so the separator is cut first:
  // /daten/Haus/ gives Haus.
  for (const std::string& pfad : Projektliste)
    new QTreeWidgetItem(m_liste, {QtText(std::filesystem::path(OhnePfadtrenner(pfad)).filename().string())});
  for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
    QTreeWidgetItem* zeile = m_liste->topLevelItem(i);
    if (GleichOhneGross(StdText(zeile->text(0)), Projektauswahl)) {
      m_liste->setCurrentItem(zeile);
      break;
    }
  }
  TNubForm::showEvent(ereignis);
}

void TPrjAuswahlDlg::uebernimm() {
  const QList<QTreeWidgetItem*> markiert = m_liste->selectedItems();
  if (markiert.isEmpty()) return;
  // With extended selection the current row can be unmarked, for example after a Ctrl click. It is
  // therefore taken just while it is selected, else the first marked row.
  QTreeWidgetItem* zeile = m_liste->currentItem() != nullptr && m_liste->currentItem()->isSelected()
                               ? m_liste->currentItem()
                               : markiert.front();
  Projektauswahl = StdText(zeile->text(0));
  accept();
}

std::vector<std::string> TPrjAuswahlDlg::getSelectedItems() const {
  std::vector<std::string> namen;
  for (int i = m_liste->topLevelItemCount(); i-- > 0;)
    if (m_liste->topLevelItem(i)->isSelected()) namen.push_back(StdText(m_liste->topLevelItem(i)->text(0)));
  return namen;
}
