/*
 * Writes corner points as two-column text and reads them back from clipboard lines or horizon
 * files. A file takes the same path as the clipboard: HorizontdateiZeile rewrites each of its
 * lines, then LiesEckenZeilen checks, converts and sorts them. Input is taken whole or not at all,
 * since the first bad line raises QuelException.
 */
#include "plugins/solarbasis/horizonttext.h"

#include <cmath>
#include <filesystem>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr const char* Unvertraeglich = "Daten enthalten nicht kompatible Werte";
constexpr const char* NichtZweiSpalten = "Falsches Datenformat- die Daten muEssen in zwei Spalten vorliegen!";
constexpr double MinHoehe = -0.2;  // [°]; a horizon file may dip a little below the plane
constexpr double MaxHoehe = 90.0;  // [°]

// The whole-number part of a number written with either separator: the text
// up to its first comma, or, without one, up to its first full stop.
std::string GanzzahlTeil(std::string_view teil) {
  // With no separator ende stays npos, and substr then returns the whole text.
  const std::string text = Trim(teil);
  size_t ende = text.find(',');
  if (ende == std::string::npos) ende = text.find('.');
  return text.substr(0, ende);
}

// Turns the converter's own exception into QuelException, so callers meet one error type with a
// message fit to show.
double LiesSpalte(std::string_view text) {
  try {
    return EinheitenTextZuWert(text, 0.0, 1.0);
  } catch (const Enub_StrToFloatError&) {
    throw QuelException(FehlerDatenBeschaedigt, Unvertraeglich);
  }
}

}  // namespace

std::string EckenText(const std::vector<TEckpunkt>& punkte) {
  const char dezimal = Zahlenformat().Dezimaltrenner;
  std::string text;
  for (const TEckpunkt& p : punkte) text += ZahlFest(p.Azimut, 0, dezimal) + '\t' + ZahlFest(p.Hoehe, 2, dezimal) + "\r\n";
  return text;
}

std::string HorizontdateiZeile(std::string_view zeile) {
  // Without Trim a leading blank would count as the column separator.
  const std::string text = Trim(zeile);
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) return '\t' + GanzzahlTeil(text);
  // Further blanks between the columns end up in the second part, where GanzzahlTeil trims them.
  return GanzzahlTeil(std::string_view(text).substr(0, blank)) + '\t' +
         GanzzahlTeil(std::string_view(text).substr(blank + 1));
}

std::vector<TEckpunkt> LiesEckenZeilen(const std::vector<std::string>& zeilen) {
  if (zeilen.size() > MaxHorizontzeilen) throw QuelException(FehlerDatenBeschaedigt, Unvertraeglich);
  // All lines are checked before any is converted, so the search for the TAB below finds one in
  // each line.
  for (const std::string& zeile : zeilen)
    if (AnzahlFelder(zeile, '\t') != 2) throw QuelException(FehlerDatenBeschaedigt, NichtZweiSpalten);

  std::vector<TEckpunkt> punkte;
  punkte.reserve(zeilen.size());
  for (const std::string& zeile : zeilen) {
    const size_t tab = zeile.find('\t');
    // Rounding comes before the range check: 180.4 becomes 180 and passes, 180.5 becomes 181 and
    // is refused.
    const double azimut = std::round(LiesSpalte(std::string_view(zeile).substr(0, tab)));
    const double hoehe = LiesSpalte(std::string_view(zeile).substr(tab + 1));
    if (azimut < -180 || azimut > 180 || hoehe < MinHoehe || hoehe > MaxHoehe)
      throw QuelException(FehlerDatenBeschaedigt, Unvertraeglich);
    punkte.push_back({hoehe, azimut});
  }
  SortiereEcken(punkte);
  return punkte;
}

std::vector<TEckpunkt> LiesHorizontdatei(const std::string& datei) {
  // With the error code is_regular_file reports failure as false instead of throwing, so a missing
  // file and a folder both lead to the message below.
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {datei});
  std::vector<std::string> zeilen = LeseZeilen(datei);
  for (std::string& zeile : zeilen) zeile = HorizontdateiZeile(zeile);
  return LiesEckenZeilen(zeilen);
}
