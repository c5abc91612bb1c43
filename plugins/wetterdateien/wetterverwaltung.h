// wetterverwaltung.h: TWetterverwaltung, the catalogue "weatherfiles.txt" of
// the weather files of a folder (dateienverwaltung.h) with the column titles
// of its lines and the list of countries whose codes the lines carry.
#pragma once

#include <string>
#include <vector>

#include "plugins/wetterdateien/dateienverwaltung.h"
#include "plugins/wetterdateien/wetterkomp2.h"

class TWetterverwaltung : public TDateienverwaltung {
 public:
  static constexpr const char* Katalog = "weatherfiles.txt";
  static constexpr int Spalten = 17;  // fields of a catalogue line

  // `laenderdatei`: lines "code=name" (ISO 3166 alpha-3 codes).
  explicit TWetterverwaltung(std::string laenderdatei);

  std::string KatalogZeile(const std::string& datei) override;

  // The column titles (translated) and the country list. A missing country
  // file is told ("Die Datei %s existiert nicht!") and leaves no list.
  void LadeLaender();
  const std::vector<std::string>& Spaltentitel() const { return m_titel; }
  bool LaenderGeladen() const { return !m_laender.empty(); }
  // The country name of a code (letter case ignored): true and the name;
  // false and the translated " andere" when the code is not listed; false and
  // the code unchanged without a country list.
  bool LaenderName(const std::string& code, std::string& name) const;
  // The code of the first line whose name is exactly `name`: true and the
  // code; false and "" when none; true and the text unchanged without a list.
  bool LaenderCode(const std::string& name, std::string& code) const;

 private:
  TWetterKomp2 m_wetter;
  std::string m_laenderdatei;
  std::vector<std::string> m_laender;  // "code=name"
  std::vector<std::string> m_titel;
};
