// zellsuche.h: finding a text in the cells of a table model, the search
// behind the edit table's search and replace dialogs.
//
// Only cells the user may edit are searched (the date and time columns of
// the edit table are not). The walk goes down each column in turn or along
// each row in turn, forwards or backwards, over the whole table or only the
// current row or column, and starts after the last hit; it does not wrap
// round: reaching the end finds nothing.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QAbstractItemModel;

struct TSuchoptionen {
  enum TBereich { AlleZellen, AktuelleZeile, AktuelleSpalte };

  bool GrossKlein = false;   // case counts
  bool GanzeZelle = false;   // the whole cell text must match
  bool Wortanfang = false;   // the cell text must begin with the search text
  bool Rueckwaerts = false;
  bool Zeilenweise = false;  // along the rows (left-right), else down the columns
  TBereich Bereich = AlleZellen;
};

// Whether a cell text matches the search text under the options.
bool ZelleTrifft(const QString& zelle, const QString& suchtext, const TSuchoptionen& optionen);

// The next matching cell (x column, y row) after `letzter`; a `letzter` of
// (-1, -1) starts at the first cell of the walk. `aktuell` is the current
// cell that a search in the current row or column keeps to. Nothing when no
// further cell matches or the search text is empty.
std::optional<QPoint> SucheZelle(const QAbstractItemModel& modell, const QString& suchtext,
                                 const TSuchoptionen& optionen, QPoint letzter, QPoint aktuell);
