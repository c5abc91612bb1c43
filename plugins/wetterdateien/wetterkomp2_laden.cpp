// Loading a weather file of any kind by its extension, with the messages
// that tell the user why a load failed, and the catalogue lines of the files.
#include "plugins/wetterdateien/wetterkomp2.h"

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/wetterdateien/dosdatum.h"
#include "plugins/wetterdateien/wetterhilfen.h"

namespace {

// The error box of a result code; nothing for 0 and codes without a text.
void zeigeErgebnis(int32_t ergebnis, const std::string& datei) {
  std::string text;
  switch (ergebnis) {
    case WetterNichtLesbar:
      text = _("Klimadaten nicht gefunden!");
      break;
    case WetterSpalteFehlt:
      text = _("Die ausgewaEhlten klimatischen Daten enthalten nicht") + "\r\n" + _("alle benoEtigten Informationen!");
      break;
    case WetterFalscherStempel:
      text = _("Die ausgewaEhlten Klimadaten koEnnen in der vorhandenen") + "\r\n" +
             _(" Programmversion nicht geladen werden!");
      break;
    case WetterFehlerhaft:
      text = _("Fehler in den Klimadaten");
      break;
    case WetterKopfFehlerhaft:
      text = _("Fehler in den Kopfzeilen der Meteonormdatei!");
      break;
    default:
      return;
  }
  // Codes without a text have already returned in the default branch, so the file name and the
  // advice to open another file follow a specific reason.
  text += "\r\n" + datei + "\r\n" + _("OEffnen Sie andere ") + "\r\n" + _("Datei uEber den  MenuEpunkt Klimadaten.");
  MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK);
}

}  // namespace

// The extension alone picks the reader, which fills the header fields and the hourly values of
// this object. A reader can stop partway, for instance at a field that is no number, and what it
// stored until then stays, so callers must go by the result code.
int32_t TWetterKomp2::LeseWetterdatei(const std::string& datei, const std::string& spalten) {
  LoescheDaten();
  // This value stands for an extension that no branch below handles and for a reader that throws
  // before its result is assigned.
  int32_t ergebnis = WetterFehlerhaft;
  const std::string endung = WetterEndung(datei);
  try {
    if (endung == ".dat")
      ergebnis = LeseTextWetterdatei(datei, spalten, false, true);
    else if (endung == ".wet")
      ergebnis = LeseTextWetterdatei(datei, spalten, false, false);
    else if (endung == ".try")
      ergebnis = LeseTry(datei, spalten, false);
    else if (endung == ".wbv" || endung == ".wbs")
      ergebnis = LeseWbv(datei, spalten);
  } catch (...) {
    // The user sees the general data error before the exception travels on to the caller.
    zeigeErgebnis(ergebnis, datei);
    throw;
  }
  zeigeErgebnis(ergebnis, datei);
  return ergebnis;
}

// Gives the column titles joined by ";", or "NIL" for other extensions and unreadable files.
std::string TWetterKomp2::SpaltenDerDatei(const std::string& datei) {
  const std::string endung = WetterEndung(datei);
  if (endung == ".wbv" || endung == ".wbs") return LeseWbvKopf(datei);
  // The answer is fixed and the file is not opened; "G" is no field there, LeseTry adds it up from
  // GDIR and GDiff.
  if (endung == ".try") return "T;G;WGS";
  if (endung != ".wet" && endung != ".dat") return "NIL";

  TZeilenleser leser(datei);
  std::string titel;
  bool gelesen = leser.Offen();
  if (gelesen && endung == ".wet") {
    // Line 4 is the solar-time marker or, in the older six-line layout, the
    // first hour; the titles follow two lines after it, or one more after
    // the marker "a".
    leser.Ueberspringe(3);
    const std::string marke = leser.Zeile();
    if (!marke.empty() && (marke[0] == 'a' || marke[0] == 'A')) leser.Zeile();
    leser.Zeile();
    // The end is tested before the title line is read, so a file that stops after its hours counts
    // as not read.
    gelesen = !marke.empty() && !leser.AmEnde();
    titel = OhneZeichen(leser.Zeile(), " \"\t");
  } else if (gelesen) {
    leser.Ueberspringe(3);
    gelesen = !leser.AmEnde();
    std::string zeile = leser.Zeile();
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    // TABs become ";" so that both text formats return their titles with the same separator.
    for (char& c : zeile)
      if (c == '\t') c = ';';
    static constexpr std::pair<const char*, const char*> ersetzungen[] = {
        {"Ta", "T"}, {"Gh", "G"}, {"FF", "WGS"}, {"RH", "F"}};
    for (const auto& [suche, ersatz] : ersetzungen) zeile = ErsetzeGenau(std::move(zeile), suche, ersatz);
    titel = zeile;
  }
  if (!gelesen) {
    ZeigeNachricht(_("Datei nicht gefunden!"));
    return "NIL";
  }
  return titel;
}

std::string TWetterKomp2::KatalogZeileWetterdatei(const std::string& datei) {
  const std::string endung = WetterEndung(datei);
  if (endung == ".wbv" || endung == ".wbs") return KatalogZeile(datei);
  if (endung == ".wet") return KatalogZeileWet(datei);
  if (endung == ".dat") return KatalogZeileDat(datei);
  if (endung == ".try") return KatalogZeileTry(datei);
  return {};
}

std::string TWetterKomp2::KatalogZeileWet(const std::string& datei) {
  // The catalogue reader goes first because it also accepts headers without a marker line. It
  // refuses a longitude of -15, which the second reader lets through.
  if (LeseTextKopfKatalog(datei, "nil", false) == WetterGelesen ||
      LeseTextWetterdatei(datei, "nil", true, false) == WetterGelesen)
    return textKatalogZeile(datei, Standort.str());
  return {};
}

std::string TWetterKomp2::KatalogZeileDat(const std::string& datei) {
  // A ".dat" file whose header does not fit the export layout gets a second try as ".wet" layout.
  // Both calls stop after the header.
  if (LeseTextWetterdatei(datei, "nil", true, true) == WetterGelesen)
    return textKatalogZeile(datei, OhneZeichen(Standort.str(), "\t"));
  if (LeseTextWetterdatei(datei, "nil", true, false) == WetterGelesen) return textKatalogZeile(datei, Standort.str());
  return {};
}

std::string TWetterKomp2::KatalogZeileTry(const std::string& datei) {
  if (LeseTry(datei, "nil", true) == WetterGelesen) return textKatalogZeile(datei, Standort.str());
  return {};
}

// Needs a successful header read just before, since Laenge and Breite come from the object and not
// from the file. East is negative here: 8.30 in a ".dat" header, 8 degrees 30 minutes, is listed
// as -8.5.
std::string TWetterKomp2::textKatalogZeile(const std::string& datei, std::string standort) const {
  return MitTabs({std::move(standort), "-", "-", "", "-", "-", "-", "-", "-", KatalogZahl(Laenge, 6, 2),
                  KatalogZahl(Breite, 6, 2), KatalogZahl(0.0, 6, 0), "-", "-", std::to_string(DosDateiZeit(datei)),
                  KatalogOrdner(datei), KatalogDateiname(datei)});
}
