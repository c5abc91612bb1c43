// stringfunktionen.h: fields of separated lines, tolerant number reading,
// replacing, number texts and path shortening.
//
// Positions are counted from 1 as in the program's texts; 0 means "none".
// Numbers in the system's own files use '.', numbers typed by the user follow
// the number format (zahlenformat.h); these helpers are where both meet.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised by TextZuZahl; carries only its message.
class Enub_StrToFloatError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Blanks and control characters removed at both ends / at the start.
std::string Trim(std::string_view text);
std::string OhneFuehrendeLeerzeichen(std::string_view text);
// ASCII letters in upper case; other bytes (UTF-8 sequences) unchanged.
std::string Grossbuchstaben(std::string_view text);
bool GleichOhneGross(std::string_view a, std::string_view b);
// ASCII and the Latin-1 letters of UTF-8 (ä, ö, ü, é, ...) in upper case, as
// headings of the program's texts are written; ß and every other character
// unchanged.
std::string Utf8Grossbuchstaben(std::string_view text);
// The UTF-8 text with ä, ö, ü, Ä, Ö, Ü and ß written as the program's texts
// transliterate them ("aE", "oE", "uE", "AE", "OE", "UE", "SZ"), so that a
// name shown with its letters ("T-W außen") compares with its key
// ("T-W auSZen").
std::string InUmschrift(std::string_view text);
// The leading bytes of a UTF-8 text, at most `bytes` of them, cut before a
// character that would not fit whole.
std::string Utf8Anfang(std::string_view text, size_t bytes);
// The first `zeichen` characters of a UTF-8 text; a character is never cut.
std::string Utf8ErsteZeichen(std::string_view text, size_t zeichen);
// The text without control characters: C0 except tab, line feed and a
// carriage return before a line feed, DEL, and C1 (U+0080..U+009F). Texts
// taken from files go through it before they reach a terminal, where such
// characters would move the cursor or start escape sequences.
std::string OhneSteuerzeichen(std::string_view text);

// Reads a whole text as a decimal 32-bit integer with an optional sign.
bool LiesGanzzahl(std::string_view text, int32_t& wert);

// Cuts the text down to its n-th field (fields counted from 1; the last runs
// to the end). False, with the text emptied, when it has fewer than n fields.
bool SchneideFeld(std::string& text, int n, char trenner);
// The same, the result cut to at most maxLaenge (at most 255) characters.
bool SchneideFeldKurz(std::string& text, size_t maxLaenge, int n, char trenner);
// The n-th field, or an empty text when the line has fewer fields.
std::string LiesFeld(std::string_view zeile, int n, char trenner);
// The n-th field trimmed and read as an integer; 0 when missing, empty or no integer.
int32_t LiesFeldInt(std::string_view zeile, int n, char trenner);
// The n-th field read by TextZuZahl (',' or '.' as decimal separator); 0 when
// the field is missing or no number.
double LiesFeldZahl(std::string_view zeile, int n, char trenner);
// 1 plus the number of separators.
int AnzahlFelder(std::string_view zeile, char trenner);
// The field in which the first occurrence of `text` begins; 0 when it does not occur.
int FeldNummer(std::string_view zeile, std::string_view text, char trenner);
// Every piece between separators; the rest after the last separator is
// always the last item, even when empty.
std::vector<std::string> ZerlegeString(std::string_view text, char trenner);

// Every occurrence of `suche` replaced, letter case ignored, scanning from
// left to right and going on after each inserted replacement.
std::string ErsetzeAlle(std::string text, std::string_view suche, std::string_view ersatz);
// Every '&' doubled, so that a caption shows the text literally instead of
// taking the character after it as the entry's accelerator.
std::string EscapeAmpersand(std::string_view text);
// Equal, letter case ignored, after every `zeichen` is removed from both.
bool GleichOhneZeichen(std::string_view a, std::string_view b, char zeichen);

// A number written with ',' or '.' as decimal separator. A text holding any
// character other than digits, '+', '-', ',', '.', 'E', 'e' gives 0; an empty
// one gives 0; a text that still is no number raises Enub_StrToFloatError.
double TextZuZahl(std::string_view text);
// The number read with '.' as decimal separator (leading blanks skipped);
// 0 when the text holds anything else after it.
double ValZahl(std::string_view text);
// A number typed in the user's format: thousands separators dropped, the
// decimal separator taken as '.'. `fehlerPosition` is the position of the
// first character that does not belong to the number, 0 when all was read.
void LiesZahlLokal(std::string_view text, double& wert, int& fehlerPosition);

// Rounded to a whole number, right-aligned with blanks in `breite`.
std::string ZahlRechtsbuendig(int breite, double zahl);
// The general format with '.' whatever the user's format (see ZahlAllgemein).
std::string ZahlTextPunkt(double zahl);
// The general format with the user's decimal separator.
std::string ZahlText(double zahl);
// Eight decimals with '.', right-aligned in at least eight characters.
std::string ZahlText8(double zahl);
// Fixed with `dezimalen` decimals in the user's format, with thousands
// separators (at most three groups), right-aligned in `breite` and then
// stripped of leading blanks.
std::string ZahlMitTausendern(int breite, int dezimalen, double zahl);

// The translated month abbreviation of zahl modulo 12 (0 "Dez", 1 "Jan", ...);
// for a negative number `text` is left as it was.
void MonatsKuerzel(int zahl, std::string& text);

// Position of the last path delimiter '/', 0 when there is none.
int LetzterBackslash(std::string_view text);
// The path cut to 255 characters; with `kuerzen` and a path longer than
// maxLaenge, "..." followed by as many whole trailing folders as fit.
std::string KuerzePfad(std::string_view pfad, size_t maxLaenge, bool kuerzen);
// The lines of a text, each without its line end (LF or CR LF); a last line
// end starts no further line.
std::vector<std::string> TextZeilen(std::string_view text);
