#include "app/fenster/messdaten/zellsuche.h"

#include <QAbstractItemModel>

bool ZelleTrifft(const QString& zelle, const QString& suchtext, const TSuchoptionen& optionen) {
  const Qt::CaseSensitivity fall = optionen.GrossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (optionen.GanzeZelle) return zelle.compare(suchtext, fall) == 0;
  if (optionen.Wortanfang) return zelle.startsWith(suchtext, fall);
  return zelle.contains(suchtext, fall);
}

namespace {

// The walk over the cells as one sequence of positions 0..anzahl-1: the
// position of a cell and the cell of a position, down the columns or along
// the rows, within the range.
struct TWeg {
  int Spalten, Zeilen;       // of the range
  int ErsteSpalte, ErsteZeile;
  bool Zeilenweise;

  long long Anzahl() const { return static_cast<long long>(Spalten) * Zeilen; }
  long long Position(QPoint zelle) const {
    const int s = zelle.x() - ErsteSpalte, z = zelle.y() - ErsteZeile;
    return Zeilenweise ? static_cast<long long>(z) * Spalten + s : static_cast<long long>(s) * Zeilen + z;
  }
  QPoint Zelle(long long position) const {
    if (Zeilenweise)
      return {ErsteSpalte + static_cast<int>(position % Spalten), ErsteZeile + static_cast<int>(position / Spalten)};
    return {ErsteSpalte + static_cast<int>(position / Zeilen), ErsteZeile + static_cast<int>(position % Zeilen)};
  }
  bool Enthaelt(QPoint zelle) const {
    return zelle.x() >= ErsteSpalte && zelle.x() < ErsteSpalte + Spalten && zelle.y() >= ErsteZeile &&
           zelle.y() < ErsteZeile + Zeilen;
  }
};

TWeg Weg(const QAbstractItemModel& modell, const TSuchoptionen& optionen, QPoint aktuell) {
  TWeg weg{modell.columnCount(), modell.rowCount(), 0, 0, optionen.Zeilenweise};
  if (optionen.Bereich == TSuchoptionen::AktuelleZeile) {
    weg.ErsteZeile = aktuell.y();
    weg.Zeilen = aktuell.y() >= 0 && aktuell.y() < modell.rowCount() ? 1 : 0;
  } else if (optionen.Bereich == TSuchoptionen::AktuelleSpalte) {
    weg.ErsteSpalte = aktuell.x();
    weg.Spalten = aktuell.x() >= 0 && aktuell.x() < modell.columnCount() ? 1 : 0;
  }
  return weg;
}

}  // namespace

std::optional<QPoint> SucheZelle(const QAbstractItemModel& modell, const QString& suchtext,
                                 const TSuchoptionen& optionen, QPoint letzter, QPoint aktuell) {
  if (suchtext.isEmpty()) return std::nullopt;
  const TWeg weg = Weg(modell, optionen, aktuell);
  const long long anzahl = weg.Anzahl();
  if (anzahl <= 0) return std::nullopt;
  const int schritt = optionen.Rueckwaerts ? -1 : 1;
  long long position = optionen.Rueckwaerts ? anzahl - 1 : 0;
  if (letzter.x() >= 0 && letzter.y() >= 0) {
    // A last hit outside the range (the current cell moved) starts the range anew.
    if (weg.Enthaelt(letzter)) position = weg.Position(letzter) + schritt;
  }
  for (; position >= 0 && position < anzahl; position += schritt) {
    const QPoint zelle = weg.Zelle(position);
    const QModelIndex index = modell.index(zelle.y(), zelle.x());
    if (!(modell.flags(index) & Qt::ItemIsEditable)) continue;
    if (ZelleTrifft(modell.data(index, Qt::DisplayRole).toString(), suchtext, optionen)) return zelle;
  }
  return std::nullopt;
}
