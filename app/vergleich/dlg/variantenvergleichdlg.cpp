#include "app/vergleich/dlg/variantenvergleichdlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "app/bilanz/dlg/bilanzgitter.h"
#include "app/vergleich/vergleichbericht.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/zwischenablage.h"

namespace {

constexpr int Zeilenabstand = 1;  // padding of a row below its content [pixels]
constexpr int Spaltenabstand = 5;

}  // namespace

Tvariantenvergleichdlg::Tvariantenvergleichdlg(QWidget* eltern, const Projekt& projekt)
    : TNubForm(eltern), m_projekt(projekt) {
  setObjectName("variantenvergleichdlg");
  setWindowTitle(QtText(_("Variantenvergleich")));
  setMinimumSize(400, 300);
  setWindowState(Qt::WindowMaximized);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  m_gitter = new QTableWidget(this);
  m_gitter->setObjectName("AdvGrid");
  m_gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_gitter->setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_gitter->verticalHeader()->hide();
  m_gitter->horizontalHeader()->setSectionsMovable(true);
  m_gitter->horizontalHeader()->setDefaultSectionSize(200);
  m_gitter->verticalHeader()->setDefaultSectionSize(24);
  m_gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  spalte->addWidget(m_gitter, 1);
  spalte->addWidget(BaueBilanzknoepfe(*this, {{"Schliessen1", N_("SchliesZen"), [this] { Schliessen1Click(); }},
                                              {"drucken1", N_("Bericht"), [this] { drucken1Click(); }},
                                              {"kopieren1", N_("Kopieren"), [this] { kopieren1Click(); }}}));
  FormCreate();
}

void Tvariantenvergleichdlg::FuelleTabelle(const TVergleichsliste& liste) {
  m_liste = &liste;
  zeigeTabelle(m_tabelle.FuelleTabelle(liste));
}

void Tvariantenvergleichdlg::zeigeTabelle(bool vollstaendig) {
  const int spalten = m_tabelle.Spaltenzahl();
  m_gitter->clear();
  m_gitter->setColumnCount(spalten);
  m_gitter->setRowCount(TVergleichsTabelle::Zeilenzahl);
  QStringList kopf{QString()};
  for (int c = 1; c < spalten; ++c) kopf << QString::number(c);
  m_gitter->setHorizontalHeaderLabels(kopf);
  QFont fett = m_gitter->font();
  fett.setBold(true);
  for (int z = 0; z < TVergleichsTabelle::Zeilenzahl; ++z) {
    for (int c = 0; c < spalten; ++c) {
      auto* zelle = new QTableWidgetItem(QtText(m_tabelle.Zelle(c, z)));
      if (c == 0 || z == 0) zelle->setFont(fett);
      if (c == 0) zelle->setBackground(palette().button());
      m_gitter->setItem(z, c, zelle);
    }
    m_gitter->setRowHidden(z, m_tabelle.Versteckt(z));
  }
  // The scheme pictures, scaled into their cell with their proportions.
  for (int c = 1; c < spalten; ++c) {
    const QPixmap bild(QtText(m_tabelle.Bilddatei(c)));
    if (bild.isNull()) continue;
    auto* feld = new QLabel(m_gitter);
    feld->setObjectName(QStringLiteral("Bild%1").arg(c));
    feld->setAlignment(Qt::AlignCenter);
    feld->setStyleSheet(QStringLiteral("background: white"));
    feld->setPixmap(bild.height() > Bildhoehe - 2 * Spaltenabstand
                        ? bild.scaledToHeight(Bildhoehe - 2 * Spaltenabstand, Qt::SmoothTransformation)
                        : bild);
    m_gitter->setCellWidget(TVergleichsTabelle::Bildzeile, c, feld);
  }
  if (!vollstaendig) return;
  // The columns first, so that no caption wraps when the rows take their
  // height.
  m_gitter->resizeColumnsToContents();
  for (int c = 0; c < spalten; ++c) m_gitter->setColumnWidth(c, m_gitter->columnWidth(c) + Spaltenabstand);
  m_gitter->resizeRowsToContents();
  for (int z = 0; z < TVergleichsTabelle::Zeilenzahl; ++z)
    m_gitter->setRowHeight(z, m_gitter->rowHeight(z) + Zeilenabstand);
  m_gitter->setRowHeight(TVergleichsTabelle::Bildzeile, Bildhoehe);
}

std::string Tvariantenvergleichdlg::TabellenText() const {
  std::vector<int> reihenfolge;
  const QHeaderView* kopf = m_gitter->horizontalHeader();
  for (int sichtbar = 0; sichtbar < m_gitter->columnCount(); ++sichtbar)
    reihenfolge.push_back(kopf->logicalIndex(sichtbar));
  return m_tabelle.TabellenText(reihenfolge);
}

void Tvariantenvergleichdlg::Schliessen1Click() { accept(); }

void Tvariantenvergleichdlg::kopieren1Click() { Zwischenablage().SetzeText(TabellenText()); }

void Tvariantenvergleichdlg::ZeigeBericht() {
  TVergleichPBObj bericht(m_projekt);
  std::vector<std::string> zeilen = ZerlegeString(TabellenText(), '\n');
  if (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
  bericht.SetTabelle(std::move(zeilen));
  // The pictures follow their columns where the planner moved them.
  TVergleichsliste bilder;
  const QHeaderView* kopf = m_gitter->horizontalHeader();
  for (int sichtbar = 0; sichtbar < m_gitter->columnCount(); ++sichtbar) {
    const int spalte = kopf->logicalIndex(sichtbar);
    if (spalte > 0 && m_liste != nullptr && spalte <= static_cast<int>(m_liste->size()))
      bilder.push_back((*m_liste)[static_cast<size_t>(spalte - 1)]);
  }
  bericht.SetBilder(bilder);
  bericht.ZeigeBericht();
}
