// messzeilen.h: lines of a test-rig file for the tests, numbers written
// right-aligned into fixed columns.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// One field of a line: first column (from 1), width and value.
struct TMessfeld {
  int Spalte;
  int Breite;
  double Wert;
};

// A line of `laenge` characters, blank but for the fields.
inline std::string Messzeile(const std::vector<TMessfeld>& felder, size_t laenge) {
  std::string zeile(laenge, ' ');
  for (const TMessfeld& f : felder) {
    char text[64];
    std::snprintf(text, sizeof text, f.Breite >= 11 ? "%*.8f" : "%*.3f", f.Breite, f.Wert);
    const std::string feld(text);
    const size_t anfang = static_cast<size_t>(f.Spalte - 1);
    if (anfang + feld.size() > zeile.size()) zeile.resize(anfang + feld.size(), ' ');
    zeile.replace(anfang, feld.size(), feld);
  }
  return zeile;
}

inline std::string Zeilenfolge(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& z : zeilen) text += z + "\r\n";
  return text;
}

// A line of the layout whose 7-character fields run from column 8 to
// `letzteSiebener` and whose 11-character fields follow up to column 150,
// every field 0 but the given ones.
inline std::string VolleMesszeile(int letzteSiebener, const std::vector<TMessfeld>& werte) {
  std::vector<TMessfeld> felder = {{1, 7, 0.0}};
  for (int spalte = 8; spalte <= letzteSiebener; spalte += 7) felder.push_back({spalte, 7, 0.0});
  for (int spalte = letzteSiebener + 7; spalte + 10 <= 150; spalte += 11) felder.push_back({spalte, 11, 0.0});
  felder.insert(felder.end(), werte.begin(), werte.end());
  return Messzeile(felder, 150);
}
