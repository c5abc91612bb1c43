// rohtabelle.h: the raw table of the measured-data wizard, a table model
// over the lines of the loaded measured file.
//
// Column 0 ("Nr") numbers the lines from 1; the columns after it are the
// fields of each line split at the separator, or, in fixed-width mode (no
// separator), the whole line in one column. Lines are split only when a cell
// is shown, so a year of one-minute lines costs no more than its text. The
// header lines are shaded, the current dataset's column is highlighted, and
// no cell can be selected.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <string_view>

class TMessdatei;

class TRohtabelle : public QAbstractTableModel {
 public:
  explicit TRohtabelle(QObject* eltern = nullptr) : QAbstractTableModel(eltern) {}

  // The file (the caller's) and the separator its lines are split at; 0
  // (fixed width, or no separator typed yet) keeps each line whole.
  void Setze(const TMessdatei* datei, char trenner);
  // The number of header lines (shaded) and the highlighted field column
  // (from 1; 0: none).
  void SetzeMarken(int kopfzeilen, int spalte);

  // The number of field columns (without "Nr").
  int Feldspalten() const { return m_feldspalten; }

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const TMessdatei* m_datei = nullptr;
  char m_trenner = 0;
  int m_feldspalten = 0;
  int m_kopfzeilen = 0;
  int m_spalte = 0;
};

// Marks a character range of the lines in fixed-width mode: two black lines
// at its edges and an inverted blue band between them, one character being
// as wide as "C" in the table's font. It draws over the line column only.
class TSpaltenband : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // From character `von` (from 1), `anzahl` characters; anzahl 0: no band.
  void Setze(int von, int anzahl);
  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int m_von = 1, m_anzahl = 0;
};
