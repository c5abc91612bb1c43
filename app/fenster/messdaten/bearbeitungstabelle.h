// bearbeitungstabelle.h: the edit table of the measured-data wizard, a table
// model over the year table: "Datum", "Uhrzeit" and one column per chosen
// dataset, one row per measuring interval of the year.
//
// Dataset cells can be changed; every change (typed, pasted, replaced) goes
// through the undo history, which keeps at most 1000 steps. Typed and pasted
// values must read as numbers in the user's format (the view's delegate and
// FuegeEin check them); setData itself takes any text, so a replacement can
// write what the user asks for.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoStack>

#include "app/messdaten/jahrestabelle.h"
#include "foundation/kern/zahlenformat.h"

class TBearbeitungstabelle : public QAbstractTableModel {
 public:
  static constexpr int Rueckgaengigschritte = 1000;

  explicit TBearbeitungstabelle(QObject* eltern = nullptr);

  // The table shown from now on, with the format of its dates; the undo
  // history is emptied.
  void SetzeTabelle(TJahrestabelle tabelle, const TZahlenformat& format);
  TJahrestabelle& Tabelle() { return m_tabelle; }
  const TJahrestabelle& Tabelle() const { return m_tabelle; }

  QUndoStack& Verlauf() { return m_verlauf; }

  // Pastes TAB- and line-separated text from the cell on, as one step of the
  // undo history; cells beyond the table are left out. False, and nothing
  // changed, when the start is no dataset cell or a value is no number.
  bool FuegeEin(const QModelIndex& start, const QString& text);

  // Sets a cell without the undo history (the history's own steps).
  void SetzeZelle(int zeile, int spalte, const QString& text);

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TJahrestabelle m_tabelle;
  TZahlenformat m_format;
  QUndoStack m_verlauf;
};

// Whether a typed or pasted text is a number in the user's format.
bool IstEingabezahl(const QString& text);

// The edit table's view: pasting (Ctrl+V) goes to FuegeEin, a typed value
// that is no number is refused, Ctrl+Z and Ctrl+Y undo and redo.
class TBearbeitungsansicht : public QTableView {
 public:
  explicit TBearbeitungsansicht(QWidget* eltern = nullptr);
  // The text of the selected cells (TAB between columns, line breaks between
  // rows); the current cell's when nothing is selected.
  QString AuswahlText() const;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
};
