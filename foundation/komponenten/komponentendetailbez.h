// komponentendetailbez.h: the name under which a component is shown: its
// name (a role such as "Pumpe") with an optional detail text and running
// index, as in "Pumpe (Kollektorkreis 2)".
//
// The designation is kept as a composite text (fehler.h), stored untranslated
// and translated piece by piece when shown, and as the translated text.
#pragma once

#include <cstdint>
#include <string>

class TKomponentenDetailBez {
public:
  // Throws std::invalid_argument for an empty name or a negative index.
  TKomponentenDetailBez(const std::string& name, int32_t index, const std::string& detail);

  // Stores the three values without checks.
  void Setze(const std::string& name, const std::string& detail, int32_t index);

  // A detail that is empty or a lone blank is none; an index of 0 is none.
  bool HatDetail() const;
  bool HatIndex() const;

  // The suffix " (detail index)", " (detail)", " (index)" or nothing, as a
  // composite text whose first piece is empty.
  std::string Zusatz() const;
  std::string ZusatzUebersetzt() const;
  // The translated name and suffix, separated by one blank.
  std::string BezeichnungUebersetzt() const;
  // The first piece of the name with " (detail)" or " (detail index)" as a
  // composite text; an index without detail does not show here, while a
  // lone blank as detail does.
  std::string BezeichnungZusammengesetzt() const;

private:
  std::string m_name;  // may itself be a composite text
  std::string m_detail;
  int32_t m_index = 0;
};

// BezeichnungZusammengesetzt of a designation made of the three values;
// empty when the name is empty or blank.
std::string KomponentenBezeichnung(const std::string& name, const std::string& detail, int32_t index);
