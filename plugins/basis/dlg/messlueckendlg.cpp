/*
 * Shows a read-only table of data series that have gaps, between a heading and an explaining
 * footer, with one button that closes the window. The constructor builds the empty window, and
 * setzeListe can then fill it as often as needed.
 */
#include "plugins/basis/dlg/messlueckendlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

TMesslueckenDlg::TMesslueckenDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TMesslueckenDlg"));
  setWindowTitle(QtText(_("MessluEcken gefunden")));
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Benannt(NeuesLabel(N_("In der ausgewaEhlen Importdatei wurden MessluEcken gefunden:")), "LKopf"));
  LVMessluecken = Benannt(new QTreeWidget(this), "LVMessluecken");
  LVMessluecken->setRootIsDecorated(false);
  LVMessluecken->setSelectionMode(QAbstractItemView::NoSelection);
  LVMessluecken->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LVMessluecken->setHeaderLabels({QtText(_("Datensatz")), QtText(_("Anzahl MessluEcken")),
                                  QtText(_("Anzahl fehlender Messwerte"))});
  LVMessluecken->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  spalte->addWidget(LVMessluecken, 1);
  QLabel* fuss = Benannt(
      NeuesLabel(N_("MessluEcken werden in der Simulation durch die standardmaEsZig von Quelvo berechneten Werte ersetzt")),
      "LFuss");
  // The sentence is long; without wrapping it would force the window to the width of a single
  // line.
  fuss->setWordWrap(true);
  spalte->addWidget(fuss);
  auto* ok = Benannt(new QPushButton(QtText(_("OK")), this), "BtnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  spalte->addWidget(ok, 0, Qt::AlignRight);
  resize(520, 300);
  FormCreate();
}

void TMesslueckenDlg::setzeListe(const std::vector<TLueckenEintrag>& liste) {
  LVMessluecken->clear();
  // Passing the tree as parent inserts the row and hands its ownership to the tree. An entry with
  // 2 Luecken and 5 fehlendeWerte ends in "2" and "5"; an empty list leaves just the headers.
  for (const TLueckenEintrag& e : liste)
    new QTreeWidgetItem(LVMessluecken, {QtText(Uebersetze(e.Name)), QString::number(e.Luecken),
                                        QString::number(e.fehlendeWerte)});
}
