// sprachen.h: the program's languages: binding the catalogues at start, the
// first-start language choice, the languages on offer with their names, the
// report language and the global texts re-translated after a switch.
//
// Language codes are the names of the catalogue folders ("deu", "en_us").
// The names of the languages come from the catalogue "isocodes3.mo" in the
// program's bin folder, which translates a code into its language's name.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's own texts; the current domain.
inline constexpr std::string_view ProgrammDomain = "quel";
// The texts of the GUI toolkit (standard buttons and dialogs).
inline constexpr std::string_view KlassenbibliothekDomain = "qtbase";
// Language names by code.
inline constexpr std::string_view SprachnamenDomain = "isocodes3";

// The folder followed by "/locale" (no trailing '/').
std::string LocaleOrdner(const std::string& ordner);

// Binds the program's domain and the toolkit's to the locale folder and makes
// _() search them in that order.
void SetzeTextDomains(const std::string& localeOrdner);

// The first-start language dialog: given the domain, the language-names
// catalogue and the folder of the flag pictures, it answers the chosen code,
// or nothing when the user cancels. The windowed program installs it.
using TSprachwahl = std::function<std::optional<std::string>(
    std::string_view domain, const std::string& katalogdatei, const std::string& bilderordner)>;
void SetzeSprachwahl(TSprachwahl wahl);

// The language stored under the key; when there is none, the one the user
// chooses, which is then stored. Empty when the choice is cancelled (nothing
// is stored, so the choice comes again at the next start) and when no dialog
// is installed.
std::string LeseOderWaehleSprache(const std::string& iniDatei, std::string_view sektion, std::string_view schluessel,
                                  std::string_view domain, const std::string& katalogdatei,
                                  const std::string& bilderordner);

// What the language dialog offers: of the available languages, in their
// order, those among "deu", "eng", "esp", "fra", "ita" and "en_us".
std::vector<std::string> DialogSprachen(const std::vector<std::string>& verfuegbar);
// The number (from 1) the dialog selects first: the first "en_us" or "eng"
// (letter case ignored), else the first language; 0 for an empty list.
int DialogVorauswahl(const std::vector<std::string>& sprachliste);
// The code of the selected number; "eng" when none is selected.
std::string GewaehlteSprache(const std::vector<std::string>& sprachliste, int auswahl);

// One language of the language menu.
class TSprachenKlasse {
 public:
  const std::string& Kuerzel() const { return m_kuerzel; }
  void SetKuerzel(std::string kuerzel) { m_kuerzel = std::move(kuerzel); }
  // The language's name, from the language-names catalogue.
  const std::string& Sprachname() const { return m_sprachname; }
  void SetSprachname(std::string name) { m_sprachname = std::move(name); }
  // The flag icon file; empty when there is none.
  const std::string& Icon() const { return m_icon; }
  void SetIcon(std::string datei) { m_icon = std::move(datei); }

 private:
  std::string m_kuerzel;
  std::string m_sprachname;
  std::string m_icon;
};

// The languages that have a catalogue of the program's domain, in the order
// of VerfuegbareSprachen, each with its name and, when "<code>.ico" lies in
// the country-icon folder, its flag icon.
class TUebersetzer {
 public:
  TUebersetzer();
  std::vector<TSprachenKlasse> Sprachen;
};

// The language's name, translated through "isocodes3.mo" in the bin folder;
// the code itself when the catalogue has no name for it.
std::string SprachnameAusIsoCode(std::string_view code);

// [Languages] langprojectreport of the program INI (default empty): the
// language of reports written in a language of their own.
std::string LeseBerichtssprache();
// [Languages] PB_AbwSprache (default false): reports are written in the report
// language instead of the program's.
bool BerichtInAbweichenderSprache();

// Names of the operating-cost entries of the economy dialog; 5 to 9 are empty.
extern std::array<std::string, 10> Betriebskostennamen;
// Kinds of building: residential, hotel, office, hospital.
extern std::array<std::string, 4> Gebaeudearten;
// Translates both lists anew in the current language.
void InitUebersetzteTexte();
// After a change of language: the translated global texts and the short
// month names of date texts (datumsformat.h) anew.
void aktualisiereMonatsnamen();
