// testtabelle.h: a product table for the import tests.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The table's text: two comment lines, the header, the rows; a missing name
// gives an empty cell.
class Tabelle {
 public:
  explicit Tabelle(std::vector<std::string> kopf) : m_kopf(std::move(kopf)) {}
  Tabelle& zeile(const std::map<std::string, std::string>& werte) {
    std::string z;
    for (const std::string& name : m_kopf) z += (werte.count(name) ? werte.at(name) : "") + "\t";
    m_zeilen.push_back(z);
    return *this;
  }
  std::string text() const {
    std::string t = "//Kommentar\r\n//\r\n";
    for (const std::string& n : m_kopf) t += n + "\t";
    t += "\r\n";
    for (const std::string& z : m_zeilen) t += z + "\r\n";
    return t;
  }

 private:
  std::vector<std::string> m_kopf;
  std::vector<std::string> m_zeilen;
};
