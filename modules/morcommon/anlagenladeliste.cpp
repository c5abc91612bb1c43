#include "modules/morcommon/anlagenladeliste.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <regex>

#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladespalte.h"

namespace {

constexpr const char* Sektion = "Systemauswahl";
constexpr const char* Schluessel = "RGAnlagenAuswahlWWHzgSb";
constexpr int32_t Prozesswaerme = 16;
// The items in the order the choice offers them.
constexpr int32_t Kombinationen[] = {2, 6, 14, 10, 8, Prozesswaerme};

// The bytes of the system's data block behind its identity and parameter
// block; a file without the whole block gives none.
std::span<const uint8_t> systemblock(const TGeleseneDatei& datei) {
  const TKomponentenKennung& k = datei.Kennung;
  const int64_t kennung =
      k.Version == KomponentenVersion1007 ? int64_t{sizeof k} - KennungKuerzung1007 : int64_t{sizeof k};
  const int64_t anfang = kennung + k.Parametergroesse;
  if (k.Systemblockgroesse < static_cast<int32_t>(SystemblockGroesse) || k.Parametergroesse < 0 ||
      anfang + int64_t{SystemblockGroesse} > static_cast<int64_t>(datei.Daten.size()))
    return {};
  return datei.Daten.subspan(static_cast<size_t>(anfang), static_cast<size_t>(SystemblockGroesse));
}

struct TSchemacode {
  std::string Buchstaben;
  long Nummer = 0, Unternummer = 0;
};

bool liesSchemacode(std::string_view beschriftung, TSchemacode& code) {
  const size_t umbruch = beschriftung.find("\r\n");
  if (umbruch == std::string_view::npos) return false;
  static const std::regex muster("^([A-Za-z]+) ?([0-9]+)\\.?([0-9]*)$");
  const std::string erste(beschriftung.substr(0, umbruch));
  std::smatch treffer;
  if (!std::regex_match(erste, treffer, muster)) return false;
  code.Buchstaben = Grossbuchstaben(treffer[1].str());
  code.Nummer = std::stol(treffer[2].str());
  code.Unternummer = treffer[3].length() > 0 ? std::stol(treffer[3].str()) : 0;
  return true;
}

}  // namespace

int32_t Verbraucherkombination(const TLadeEintrag& e) {
  if (e.Prozess) return Prozesswaerme;
  return (e.WW ? 2 : 0) + (e.Hzg ? 4 : 0) + (e.SB ? 8 : 0);
}

std::string Verbrauchertext(int32_t kombination) {
  if (kombination == Prozesswaerme) return _("ProzesswaErme, nur Heizung");
  std::string text;
  const std::pair<int32_t, const char*> woerter[] = {{2, N_("Warmwasser")}, {4, N_("Heizung")}, {8, N_("Schwimmbad")}};
  for (const auto& [bit, wort] : woerter)
    if (kombination & bit) text += (text.empty() ? "" : ", ") + Uebersetze(wort);
  return text;
}

int VergleicheSchemacodes(std::string_view a, std::string_view b) {
  TSchemacode x, y;
  if (!liesSchemacode(a, x) || !liesSchemacode(b, y)) return 0;
  if (x.Buchstaben != y.Buchstaben) return x.Buchstaben < y.Buchstaben ? -1 : 1;
  if (x.Nummer != y.Nummer) return x.Nummer < y.Nummer ? -1 : 1;
  return (x.Unternummer > y.Unternummer) - (x.Unternummer < y.Unternummer);
}

int TAnlagenLadeliste::listviewCompare(const TLadeEintrag& a, const TLadeEintrag& b) const {
  const size_t s = static_cast<size_t>(m_sortierspalte + m_bildversatz);
  if (!m_gefuellt || m_sortierspalte != 0 || s >= m_spalten.size() || m_spalten[s].Art != LadespalteText)
    return TLadeliste::listviewCompare(a, b);
  return VergleicheSchemacodes(a.Beschriftung, b.Beschriftung) * m_richtung;
}

void TAnlagenLadeliste::fuegeDateiHinzu(const TGeleseneDatei& datei) {
  m_bildversatz = 1;
  TLadeliste::fuegeDateiHinzu(datei);
  TLadeEintrag& e = m_eintraege.back();
  if (const std::span<const uint8_t> block = systemblock(datei); !block.empty()) {
    e.WW = block[offsetof(TSystemdaten, DienstWW)] != 0;
    e.Hzg = block[offsetof(TSystemdaten, DienstHzg)] != 0;
    e.SB = block[offsetof(TSystemdaten, DienstSB)] != 0;
    e.Prozess = block[offsetof(TSystemdaten, DienstPW)] != 0;
  }
  e.Beschriftung += "\r\n" + e.Zelle(1);
}

void TAnlagenLadeliste::bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv,
                                   Ladeinfo* namensliste, const TKomponentenKennung& kennung, TLadeAnsicht ansicht,
                                   const std::string& optionsfilter, const std::string& vorgaben) {
  TLadeliste::bereiteVor(ergebnis, ordner, interaktiv, namensliste, kennung, ansicht, optionsfilter, vorgaben);
  if (!istVorlagenordner()) m_panelSichtbar = false;
  if (m_herstellerspalte >= 0) {
    TLadeSpalte& spalte = m_spalten[static_cast<size_t>(m_herstellerspalte + m_bildversatz)];
    spalte.Name = _("Modul");
    spalte.Einheit.clear();
  }
}

void TAnlagenLadeliste::Fuelle() {
  TLadeliste::Fuelle();
  m_sortierspalte = 0;
  m_richtung = 1;
  Sortiere();
  if (!m_anzeige.empty()) waehle(m_anzeige.front());
}

void TAnlagenLadeliste::baueVerbraucherliste() {
  const bool alle = m_herstellerwahl <= 0 || m_herstellerwahl >= static_cast<int32_t>(m_hersteller.size());
  std::vector<int32_t> vorhanden;
  for (const TLadeEintrag& e : m_eintraege)
    if (alle || GleichOhneGross(e.Hersteller, m_hersteller[static_cast<size_t>(m_herstellerwahl)]))
      vorhanden.push_back(Verbraucherkombination(e));
  m_verbraucher = {{_(" Alle anzeigen"), -1}};
  for (const int32_t k : Kombinationen)
    if (std::find(vorhanden.begin(), vorhanden.end(), k) != vorhanden.end())
      m_verbraucher.push_back({Verbrauchertext(k), k});
  m_verbraucherwahl = 0;
  m_verbraucherfilter = -1;
}

void TAnlagenLadeliste::initFilter() {
  baueVerbraucherliste();
  const int32_t gespeichert = IniLiesInteger(ProgrammIniDatei(), Sektion, Schluessel, 0);
  if (gespeichert > 0 && gespeichert < static_cast<int32_t>(m_verbraucher.size())) {
    m_verbraucherwahl = gespeichert;
    m_verbraucherfilter = m_verbraucher[static_cast<size_t>(gespeichert)].Kombination;
  }
}

void TAnlagenLadeliste::WaehleVerbraucher(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_verbraucher.size())) return;
  m_verbraucherwahl = index;
  m_verbraucherfilter = m_verbraucher[static_cast<size_t>(index)].Kombination;
  aktualisiereAnzeige();
}

void TAnlagenLadeliste::WaehleHersteller(int32_t index) {
  m_herstellerwahl = index;
  baueVerbraucherliste();
  aktualisiereAnzeige();
}

bool TAnlagenLadeliste::passtZusatzauswahl(const TLadeEintrag& eintrag) const {
  return m_verbraucherfilter < 0 || Verbraucherkombination(eintrag) == m_verbraucherfilter;
}

bool TAnlagenLadeliste::merkeZusatzwert(const TLadeEintrag&) { return true; }

void TAnlagenLadeliste::Schliesse() {
  if (!m_verbraucher.empty()) {
    try {
      IniSchreibeInteger(ProgrammIniDatei(), Sektion, Schluessel, m_verbraucherwahl);
    } catch (const std::exception& fehler) {
      DebugMeldung(fehler.what());
    }
  }
  TLadeliste::Schliesse();
}
