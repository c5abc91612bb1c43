// kurvenauswahl.h: what the curve selection window works with, without a
// window: the tree of the simulated system's components built from the
// structure block of a result file, the columns offered, and the named
// selections kept in "graf.ini" in the user's folder of this program version.
//
// The structure block lists the components depth first. A component's line
// has d - 1 leading TABs and its designation (in quotes, or "--" for a
// component not to be shown) in field d; its result columns follow on lines
// whose field d begins with ":"; its sub-components follow with a greater
// depth. The result lines appear in the order of the header's columns, so a
// component's columns are the next ones of the column list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TErgSpalte;
class TIniDatei;

// The 1-based number of the first non-empty TAB field of a line; 0 for a line
// without any.
int Einruecktiefe(std::string_view zeile);
// The text without one pair of enclosing double quotes: a leading quote goes,
// and then a trailing one when the first remaining quote is the last character.
std::string OhneAnfuehrungszeichen(std::string_view text);
// The collectors' maximum temperatures, which are never offered: "T-KK RL Max",
// "T-Koll Max", their translations, and any name containing "T-Koll Max".
bool IstKollektorMaximum(const std::string& kurzname);

// One component of the tree: its designation as the file gives it, the
// indices of its own columns in the column list, its sub-components.
struct TStrukturknoten {
  std::string Text;
  std::vector<size_t> Spalten;
  std::vector<TStrukturknoten> Kinder;
};

// The lines between "STRUKTUR ANFANG" and "STRUKTUR ENDE" (letter case
// ignored), each cut to 255 characters; false when the file cannot be read or
// has no such block.
bool LeseStrukturzeilen(const std::string& datei, std::vector<std::string>& zeilen);

// Adds the component of line `zeile` and its subtree to `eltern`, consuming
// its lines and the columns from `spalte` on. A component "--" is left out
// with its subtree, its columns consumed all the same. False when the block
// names more columns than the file has (`anzahlSpalten`): the walk stops there.
bool BaueBaum(TStrukturknoten& eltern, const std::vector<std::string>& zeilen, size_t& zeile, size_t& spalte,
              size_t anzahlSpalten);

// The root's tree of a whole block; false as BaueBaum. The root carries every
// column.
bool BaueStrukturbaum(const std::vector<std::string>& zeilen, size_t anzahlSpalten, TStrukturknoten& wurzel);

// The short names of the chosen columns in column order.
std::vector<std::string> GewaehlteKurznamen(const std::vector<TErgSpalte>& spalten);
// Chooses every column whose short name is one of the names (letter case
// ignored); names the file does not have are ignored.
void MarkiereKurznamen(std::vector<TErgSpalte>& spalten, const std::vector<std::string>& namen);
// The unit of a column as the lists show it: the display unit of its quantity
// (irradiation for a "G-W" column in "Wh/mQUU", area-specific energy for the
// other "Wh/mQUU" columns), translated.
std::string AnzeigeeinheitDerSpalte(const TErgSpalte& spalte);
// Text order of the lists: letter case ignored; <0, 0 or >0.
int VergleicheListentexte(std::string_view a, std::string_view b);

// "graf.ini": one section per saved selection, "count" and "K0" ... the short
// names in column order.
std::string GrafIniDatei();
// The names of the saved selections, sorted.
std::vector<std::string> GespeicherteAuswahlen(const TIniDatei& ini);
// The short names of a saved selection; "count" missing reads 0, missing keys
// read empty.
std::vector<std::string> LadeAuswahl(const TIniDatei& ini, const std::string& name);
// Replaces the section of the name by the short names, in one write.
void SpeichereAuswahl(TIniDatei& ini, const std::string& name, const std::vector<std::string>& kurznamen);

// A selection's name must hold something besides blanks and, as it becomes a
// section name, neither "[", "]" nor a line break.
bool IstGueltigerAuswahlname(const std::string& name);

// Asks for a name: caption, prompt, names offered, the name (in and out), and
// whether it may be typed; false on Cancel.
using TNamensfrage = std::function<bool(const std::string& titel, const std::string& frage,
                                        const std::vector<std::string>& namen, std::string& name, bool editierbar)>;

// Saves the short names under a name asked for (proposing `vorschlag`); an
// existing name is overwritten only when the user enters it again when asked,
// another name entered then is tried in its place. The name saved under, or
// empty when cancelled.
std::string SpeichereAuswahlMitNachfrage(TIniDatei& ini, const std::string& vorschlag,
                                         const std::vector<std::string>& kurznamen, const TNamensfrage& frage);
