// bilanzgitter.h: the tables of the balance windows on a QTableWidget: the
// heading rows and the first two columns look like fixed headers (Qt's
// tables have no frozen cells), numbers may be right-aligned, and the
// whole table goes to the clipboard as TAB-separated text; the buttons of
// their bottom panel.
#pragma once

#include <QTableWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

// A table with hidden headers, read-only, without a frame of its own.
QTableWidget* NeuesBilanzgitter(QWidget* eltern, const char* name);
// Fills the table with the cells, row by row; the first `kopfzeilen` rows and
// the first two columns in the colour of fixed cells, the columns of
// `rechts` right-aligned.
void FuelleBilanzgitter(QTableWidget& gitter, const std::vector<std::vector<std::string>>& zellen, int kopfzeilen,
                        const std::set<int>& rechts);
// The cells as lines of TAB-separated text on the clipboard.
void KopiereBilanzgitter(const std::vector<std::vector<std::string>>& zellen);

// The bottom panel ("BottomPanel") with the buttons at its right, in order.
struct TBilanzKnopf {
  const char* Name;
  const char* Text;  // msgid
  std::function<void()> Klick;
};
QWidget* BaueBilanzknoepfe(QWidget& form, const std::vector<TBilanzKnopf>& knoepfe);
