#include "foundation/komponenten/komponentendetailbez.h"

#include <stdexcept>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

TKomponentenDetailBez::TKomponentenDetailBez(const std::string& name, int32_t index, const std::string& detail) {
  if (name.empty()) throw std::invalid_argument(_("No component name given!"));
  if (index < 0) throw std::invalid_argument(_("Component index must be greater then zero!"));
  Setze(name, detail, index);
}

void TKomponentenDetailBez::Setze(const std::string& name, const std::string& detail, int32_t index) {
  m_name = name;
  m_detail = detail;
  m_index = index;
}

bool TKomponentenDetailBez::HatDetail() const { return !m_detail.empty() && m_detail != " "; }

bool TKomponentenDetailBez::HatIndex() const { return m_index != 0; }

std::string TKomponentenDetailBez::Zusatz() const {
  const std::string index = std::to_string(m_index);
  if (HatDetail() && HatIndex()) return BaueZusammengesetzt({"", " (", m_detail, " ", index, ")"});
  if (HatDetail()) return BaueZusammengesetzt({"", " (", m_detail, ")"});
  if (HatIndex()) return BaueZusammengesetzt({"", " (", index, ")"});
  return {};
}

std::string TKomponentenDetailBez::ZusatzUebersetzt() const { return UebersetzeZusammengesetzt(Zusatz()); }

std::string TKomponentenDetailBez::BezeichnungUebersetzt() const {
  // The suffix starts with its own blank; trimmed, one blank stands between.
  return Trim(UebersetzeZusammengesetzt(m_name) + " " + Trim(ZusatzUebersetzt()));
}

std::string TKomponentenDetailBez::BezeichnungZusammengesetzt() const {
  const std::string name = ErsterTeil(m_name);
  if (m_detail.empty()) return BaueZusammengesetzt({name});
  if (m_index > 0) return BaueZusammengesetzt({name, " (", m_detail, " ", std::to_string(m_index), ")"});
  return BaueZusammengesetzt({name, " (", m_detail, ")"});
}

std::string KomponentenBezeichnung(const std::string& name, const std::string& detail, int32_t index) {
  if (Trim(name).empty()) return {};
  return TKomponentenDetailBez(name, index, detail).BezeichnungZusammengesetzt();
}
