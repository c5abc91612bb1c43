#include "plugins/plantlib/dlg/enevmonatstabelle.h"

#include <QHeaderView>
#include <QTableWidget>
#include <string>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/monatswerte.h"

namespace {

QTableWidgetItem* zelle(QTableWidget& tabelle, int zeile, int spalte) {
  QTableWidgetItem* z = tabelle.item(zeile, spalte);
  if (z != nullptr) return z;
  z = new QTableWidgetItem;
  z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (zeile == EnEVSummenzeile) {
    QFont fett = z->font();
    fett.setBold(true);
    z->setFont(fett);
  }
  tabelle.setItem(zeile, spalte, z);
  return z;
}

}  // namespace

QTableWidget* NeueMonatstabelle(const char* name, std::initializer_list<const char*> spalten) {
  auto* tabelle = new QTableWidget(EnEVSummenzeile + 1, static_cast<int>(spalten.size()));
  tabelle->setObjectName(QString::fromLatin1(name));
  QStringList koepfe;
  for (const char* kopf : spalten) koepfe << QtText(_(kopf));
  tabelle->setHorizontalHeaderLabels(koepfe);
  QStringList zeilen;
  for (int monat = 1; monat <= 12; ++monat) {
    std::string kuerzel;
    MonatsKuerzel(monat, kuerzel);
    zeilen << QtText(kuerzel);
  }
  zeilen << QtText(_("Gesamt"));
  tabelle->setVerticalHeaderLabels(zeilen);
  QFont fett = tabelle->verticalHeader()->font();
  fett.setBold(true);
  auto* summe = new QTableWidgetItem(zeilen.back());
  summe->setFont(fett);
  tabelle->setVerticalHeaderItem(EnEVSummenzeile, summe);
  tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tabelle->verticalHeader()->setDefaultSectionSize(20);
  for (int zeile = 0; zeile <= EnEVSummenzeile; ++zeile)
    for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) zelle(*tabelle, zeile, spalte);
  return tabelle;
}

QString MonatstabellenZahl(double wert) { return QtText(Format("%.0n", {wert})); }

void SchreibeMonatsspalte(QTableWidget& tabelle, int spalte, const MonatsWerte& werte) {
  for (int monat = 0; monat < 12; ++monat) SchreibeMonatstabellenzelle(tabelle, monat, spalte, werte.Wert(monat));
  SchreibeMonatstabellenzelle(tabelle, EnEVSummenzeile, spalte, werte.Summe());
}

void LeereMonatsspalte(QTableWidget& tabelle, int spalte) {
  for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) zelle(tabelle, zeile, spalte)->setText(QString());
}

int FuegeMonatstabellenzeileHinzu(QTableWidget& tabelle, const char* kopf) {
  const int zeile = tabelle.rowCount();
  tabelle.insertRow(zeile);
  tabelle.setVerticalHeaderItem(zeile, new QTableWidgetItem(QtText(_(kopf))));
  for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) zelle(tabelle, zeile, spalte);
  return zeile;
}

void SchreibeMonatstabellenzelle(QTableWidget& tabelle, int zeile, int spalte, double wert) {
  zelle(tabelle, zeile, spalte)->setText(MonatstabellenZahl(wert));
}
