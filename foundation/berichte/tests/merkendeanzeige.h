// merkendeanzeige.h: a report display for tests that keeps every job it is
// handed and the text of the last data file (the report deletes the file
// after showing it).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/berichte/berichtanzeige.h"

struct TMerkendeAnzeige : TBerichtanzeige {
  bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
    Auftraege.push_back(auftrag);
    Layout = auftrag.Projektdatei;
    Xml.clear();
    if (std::filesystem::is_regular_file(auftrag.XmlDatei)) {
      std::ifstream strom(auftrag.XmlDatei, std::ios::binary);
      Xml.assign(std::istreambuf_iterator<char>(strom), {});
    }
    return true;
  }
  std::vector<TBerichtauftrag> Auftraege;
  std::string Xml, Layout;
};
