// enevmonatstabelle.h: the grid of monthly energies that several pages of
// the energy-saving regulation dialog show: rows "Jan" .. "Dez" and the
// year's sum "Gesamt" in bold, one column per series, whole kilowatt-hours
// with thousands separators; a page may add rows of its own below the sum.
// Its cells are read-only.
#pragma once

#include <initializer_list>

#include <QString>

class QTableWidget;
class MonatsWerte;

inline constexpr int EnEVSummenzeile = 12;

// The grid with the translated column headers, named `name`.
QTableWidget* NeueMonatstabelle(const char* name, std::initializer_list<const char*> spalten);
// The twelve values and their sum in the column.
void SchreibeMonatsspalte(QTableWidget& tabelle, int spalte, const MonatsWerte& werte);
// Empties the column's cells, the rows below the sum too.
void LeereMonatsspalte(QTableWidget& tabelle, int spalte);
// A read-only row below the sum with the translated header; its number.
int FuegeMonatstabellenzeileHinzu(QTableWidget& tabelle, const char* kopf);
// The value in one cell, written as the grids write it.
void SchreibeMonatstabellenzelle(QTableWidget& tabelle, int zeile, int spalte, double wert);
// The value as the grids write it ("%.0n").
QString MonatstabellenZahl(double wert);
