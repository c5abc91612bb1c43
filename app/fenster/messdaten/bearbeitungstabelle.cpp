#include "app/fenster/messdaten/bearbeitungstabelle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/zwischenablage.h"

namespace {

class TZellaenderung : public QUndoCommand {
 public:
  TZellaenderung(TBearbeitungstabelle& modell, int zeile, int spalte, QString alt, QString neu,
                 QUndoCommand* eltern = nullptr)
      : QUndoCommand(eltern), m_modell(modell), m_zeile(zeile), m_spalte(spalte), m_alt(std::move(alt)),
        m_neu(std::move(neu)) {}
  void redo() override { m_modell.SetzeZelle(m_zeile, m_spalte, m_neu); }
  void undo() override { m_modell.SetzeZelle(m_zeile, m_spalte, m_alt); }

 private:
  TBearbeitungstabelle& m_modell;
  int m_zeile, m_spalte;
  QString m_alt, m_neu;
};

// Refuses a typed value that is no number: the cell keeps its text.
class TZahlendelegat : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override {
    const auto* feld = qobject_cast<QLineEdit*>(editor);
    if (feld == nullptr || !IstEingabezahl(feld->text())) return;
    modell->setData(index, feld->text().trimmed(), Qt::EditRole);
  }
};

}  // namespace

bool IstEingabezahl(const QString& text) {
  double wert = 0;
  return LiesZahlGanz(StdText(text.trimmed()), Zahlenformat().Dezimaltrenner, wert);
}

TBearbeitungstabelle::TBearbeitungstabelle(QObject* eltern) : QAbstractTableModel(eltern) {
  m_verlauf.setUndoLimit(Rueckgaengigschritte);
}

void TBearbeitungstabelle::SetzeTabelle(TJahrestabelle tabelle, const TZahlenformat& format) {
  beginResetModel();
  m_verlauf.clear();
  m_tabelle = std::move(tabelle);
  m_format = format;
  endResetModel();
}

void TBearbeitungstabelle::SetzeZelle(int zeile, int spalte, const QString& text) {
  m_tabelle.Setze(zeile, spalte - Zeitspalten, StdText(text));
  const QModelIndex zelle = index(zeile, spalte);
  emit dataChanged(zelle, zelle);
}

bool TBearbeitungstabelle::FuegeEin(const QModelIndex& start, const QString& text) {
  if (!(flags(start) & Qt::ItemIsEditable)) return false;
  QStringList zeilen = text.split('\n');
  if (zeilen.size() > 1 && zeilen.back().isEmpty()) zeilen.pop_back();  // the line end of the last line
  std::vector<QStringList> felder;
  for (QString& zeile : zeilen) {
    if (zeile.endsWith('\r')) zeile.chop(1);
    felder.push_back(zeile.split('\t'));
    for (const QString& feld : felder.back())
      if (!IstEingabezahl(feld)) return false;
  }
  m_verlauf.beginMacro(QtText(_("EinfuEgen")));
  for (size_t z = 0; z < felder.size() && start.row() + static_cast<int>(z) < rowCount(); ++z)
    for (int s = 0; s < felder[z].size() && start.column() + s < columnCount(); ++s)
      setData(index(start.row() + static_cast<int>(z), start.column() + s), felder[z][s].trimmed(), Qt::EditRole);
  m_verlauf.endMacro();
  return true;
}

int TBearbeitungstabelle::rowCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : m_tabelle.Zeilen();
}

int TBearbeitungstabelle::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() || m_tabelle.Zeilen() == 0 ? 0 : Zeitspalten + m_tabelle.Datensaetze();
}

QVariant TBearbeitungstabelle::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole)) return {};
  if (index.column() == 0) return QtText(Datumstext(m_tabelle.Zeitpunkt(index.row()), m_format));
  if (index.column() == 1) return QtText(Uhrzeittext(m_tabelle.Zeitpunkt(index.row()), m_format));
  return QtText(m_tabelle.Text(index.row(), index.column() - Zeitspalten));
}

bool TBearbeitungstabelle::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
  if (rolle != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const QString alt = data(index, Qt::EditRole).toString(), neu = wert.toString();
  if (alt == neu) return true;
  m_verlauf.push(new TZellaenderung(*this, index.row(), index.column(), alt, neu));
  return true;
}

QVariant TBearbeitungstabelle::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal) return {};
  if (abschnitt < 0 || abschnitt >= static_cast<int>(m_tabelle.Koepfe.size())) return {};
  return QtText(m_tabelle.Koepfe[static_cast<size_t>(abschnitt)]);
}

Qt::ItemFlags TBearbeitungstabelle::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags lesbar = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return index.column() < Zeitspalten ? lesbar : lesbar | Qt::ItemIsEditable;
}

TBearbeitungsansicht::TBearbeitungsansicht(QWidget* eltern) : QTableView(eltern) {
  setItemDelegate(new TZahlendelegat(this));
}

QString TBearbeitungsansicht::AuswahlText() const {
  QModelIndexList zellen = selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList{};
  if (zellen.isEmpty() && currentIndex().isValid()) zellen.push_back(currentIndex());
  std::sort(zellen.begin(), zellen.end());
  QString text;
  for (qsizetype i = 0; i < zellen.size(); ++i) {
    if (i > 0) text += zellen[i].row() != zellen[i - 1].row() ? '\n' : '\t';
    text += zellen[i].data().toString();
  }
  return text;
}

void TBearbeitungsansicht::keyPressEvent(QKeyEvent* ereignis) {
  auto* modell = dynamic_cast<TBearbeitungstabelle*>(model());
  if (modell != nullptr && state() != QAbstractItemView::EditingState) {
    if (ereignis->matches(QKeySequence::Paste)) {
      modell->FuegeEin(currentIndex(), QtText(Zwischenablage().Text()));
      return;
    }
    if (ereignis->matches(QKeySequence::Undo)) return modell->Verlauf().undo();
    if (ereignis->matches(QKeySequence::Redo)) return modell->Verlauf().redo();
  }
  QTableView::keyPressEvent(ereignis);
}
