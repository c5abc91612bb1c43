// monatsgrid.h: the small grid in which dialogs show and take twelve monthly
// values: a header row, twelve month rows and a last row for the year's sum
// or mean; column 0 holds the row heads, column 1 the values.
#pragma once

#include <string>

class QTableWidget;
class QWidget;

constexpr int Monatszeilen = 12;

// A grid of fourteen rows and two columns (60 and `breite` pixels wide,
// the header row `kopfhoehe` pixels high), fixed to show all of it; only
// cells made editable can be typed into.
QTableWidget* NeuesMonatsgrid(QWidget* eltern, int breite, int kopfhoehe);

// Puts a new cell into the grid: the header row aligned to its foot, the
// year's row in bold, the month values on the edit colour.
void SetzeMonatszelle(QTableWidget& grid, int zeile, int spalte, const std::string& text, bool editierbar);

// A cell's text as a number in the user's format: empty and `wert` set when
// it is one, else the message "'text' ist kein guEltiger Gleitkommawert".
std::string LiesGleitkommawert(const std::string& text, double& wert);
