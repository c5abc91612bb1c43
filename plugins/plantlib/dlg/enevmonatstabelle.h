// enevmonatstabelle.h: the grid of monthly energies that several pages of
// the energy-saving regulation dialog show: rows "Jan" .. "Dez" and the
// year's sum "Gesamt" in bold, one column per series, whole kilowatt-hours
// with thousands separators. Its cells are read-only.
#pragma once

#include <initializer_list>

class QTableWidget;
class MonatsWerte;

inline constexpr int EnEVSummenzeile = 12;

// The grid with the translated column headers, named `name`.
QTableWidget* NeueMonatstabelle(const char* name, std::initializer_list<const char*> spalten);
// The twelve values and their sum in the column.
void SchreibeMonatsspalte(QTableWidget& tabelle, int spalte, const MonatsWerte& werte);
// Empties the column's thirteen cells.
void LeereMonatsspalte(QTableWidget& tabelle, int spalte);
// The value as the grids write it ("%.0n").
QString MonatstabellenZahl(double wert);
