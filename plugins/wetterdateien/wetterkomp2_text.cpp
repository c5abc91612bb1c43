// Text weather files: the system's ".wet" format and the ".dat" export of the
// outside climate database.
//
// ".wet": site; latitude; longitude ";" whole-hour time zone; solar-time
// marker ("a" or "A" for solar time); first hour; last hour; titles separated
// by ";"; then one TAB-separated line per hour. Its values are taken as they
// stand, in the convention of the binary format.
//
// ".dat": site; "latitude,longitude,altitude,time zone,minute offset" with
// the angles as degrees.minutes, longitude positive to the east and the time
// zone as offset from UTC; an unused line; TAB-separated titles; then 8,760
// TAB-separated lines. The reader turns longitude and time zone into the
// binary convention.
#include "plugins/wetterdateien/wetterkomp2.h"

#include <cmath>
#include <stdexcept>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wetterhilfen.h"

namespace {

// What the header lines are cleaned of.
constexpr std::string_view Kopfrauschen = " \"\t";

// d.mm (d degrees, mm minutes) as decimal degrees: 49.48 gives 49.8.
double gradAusGradMinuten(double wert) {
  const double ganz = std::trunc(wert);
  return ganz + (wert - ganz) / 0.6;
}

// The text before the first "," becomes the field and the line keeps what
// follows; a line without "," leaves both as they were.
void nimmFeld(std::string& zeile, std::string& feld) {
  const size_t komma = zeile.find(',');
  if (komma == std::string::npos) return;
  feld = zeile.substr(0, komma);
  zeile.erase(0, komma + 1);
}

// The titles of the climate database named as the system's columns: air
// temperature "T", global irradiance "G", wind speed "WGS", humidity "F".
std::string datTitel(std::string zeile) {
  static constexpr std::pair<const char*, const char*> ersetzungen[] = {
      {"FF", "WGS"}, {"Ta", "T"}, {"H_Gh", "G"}, {"Gh", "G"}, {"RH", "F"}};
  for (const auto& [suche, ersatz] : ersetzungen) zeile = ErsetzeGenau(std::move(zeile), suche, ersatz);
  return OhneZeichen(zeile, " \"");
}

}  // namespace

double ZahlAusText(std::string_view text, int32_t& fehler) {
  if (text.empty()) throw std::invalid_argument("ZahlAusText: leerer Text");
  fehler = WetterGelesen;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // Where a reading with "." stops, the character found there is taken as
  // the decimal point, so "12,5" reads as 12.5 and "1,234.5" as no number.
  std::string zahl(text);
  double wert = 0.0;
  const size_t gelesen = LiesZahlAnfang(zahl, wert);
  if (gelesen < zahl.size()) zahl[gelesen] = '.';
  if (!LiesZahlGanz(zahl, '.', wert)) {
    fehler = WetterFehlerhaft;
    return 0.0;
  }
  return wert;
}

int32_t TWetterKomp2::leseWetLaengeUndZeitzone(std::string zeile) {
  zeile = OhneZeichen(zeile, Kopfrauschen);
  const size_t trenner = zeile.find(';');
  if (trenner != std::string::npos) {
    LaengeText = zeile.substr(0, trenner);
    zeile.erase(0, trenner + 1);
  }
  int32_t fehler = 0;
  Laenge = ZahlAusText(LaengeText, fehler);
  if (fehler) return fehler;
  ZeitzoneText = zeile.empty() ? "a" : zeile;
  int32_t zone = 0;
  if (!LiesGanzzahl(ZeitzoneText, zone)) return WetterFehlerhaft;
  Zeitzone = zone;
  return WetterGelesen;
}

int32_t TWetterKomp2::leseWetStunden(const std::string& erste, const std::string& letzte) {
  int32_t von = 0, bis = 0;
  if (!LiesGanzzahl(OhneFuehrendeLeerzeichen(OhneZeichen(erste, "\t")), von) ||
      !LiesGanzzahl(OhneFuehrendeLeerzeichen(OhneZeichen(letzte, "\t")), bis) || !StundenbereichGueltig(von, bis))
    return WetterFehlerhaft;
  ErsteStunde = von;
  LetzteStunde = bis;
  return WetterGelesen;
}

int32_t TWetterKomp2::LeseWetKopf(const std::string& datei, std::string& titel) {
  TZeilenleser leser(datei);
  if (!leser.Offen()) return WetterNichtLesbar;
  try {
    setzeStandortText(leser.Zeile());
    int32_t fehler = 0;
    BreiteText = OhneZeichen(leser.Zeile(), Kopfrauschen);
    Breite = ZahlAusText(BreiteText, fehler);
    if (fehler) return fehler;
    if (const int32_t ergebnis = leseWetLaengeUndZeitzone(leser.Zeile())) return ergebnis;
    const std::string marke = OhneZeichen(leser.Zeile(), Kopfrauschen);
    Sonnenzeit = !marke.empty() && (marke[0] == 'a' || marke[0] == 'A');
    Zeitverschiebung = Zeitkorrektur();
    const std::string erste = leser.Zeile();
    if (const int32_t ergebnis = leseWetStunden(erste, leser.Zeile())) return ergebnis;
    titel = OhneZeichen(leser.Zeile(), Kopfrauschen);
    return WetterGelesen;
  } catch (const std::invalid_argument&) {  // an empty latitude or longitude
    return WetterNichtLesbar;
  }
}

int32_t TWetterKomp2::LeseWetKopfKatalog(const std::string& datei, std::string& titel) {
  TZeilenleser leser(datei);
  if (!leser.Offen()) return WetterNichtLesbar;
  try {
    setzeStandortText(leser.Zeile());
    int32_t fehler = 0;
    BreiteText = OhneZeichen(leser.Zeile(), Kopfrauschen);
    Breite = ZahlAusText(BreiteText, fehler);
    if (fehler) return fehler;
    if (const int32_t ergebnis = leseWetLaengeUndZeitzone(leser.Zeile())) return ergebnis;
    if (Laenge == -15.0) return WetterKopfFehlerhaft;
    // Older files have no solar-time line: their first hour stands on line 4.
    std::string erste = leser.Zeile();
    if (!erste.empty() && (erste[0] == 'a' || erste[0] == 'A' || erste[0] == 'm')) {
      Sonnenzeit = erste[0] != 'm';
      erste = leser.Zeile();
    }
    if (const int32_t ergebnis = leseWetStunden(erste, leser.Zeile())) return ergebnis;
    titel = OhneZeichen(leser.Zeile(), Kopfrauschen);
    return WetterGelesen;
  } catch (const std::invalid_argument&) {
    return WetterNichtLesbar;
  }
}

int32_t TWetterKomp2::LeseDatKopf(const std::string& datei, std::string& titel) {
  TZeilenleser leser(datei);
  if (!leser.Offen()) return WetterNichtLesbar;
  try {
    setzeStandortText(leser.Zeile());
    std::string zeile = OhneZeichen(leser.Zeile(), Kopfrauschen);
    int32_t fehler = 0;
    nimmFeld(zeile, BreiteText);
    const double breite = ZahlAusText(BreiteText, fehler);
    if (fehler) return fehler;
    Breite = gradAusGradMinuten(breite);
    nimmFeld(zeile, LaengeText);
    const double laengeOst = ZahlAusText(LaengeText, fehler);
    if (fehler) return fehler;
    Laenge = -gradAusGradMinuten(laengeOst);
    // The third field (the altitude) is not used.
    if (const size_t komma = zeile.find(','); komma != std::string::npos) zeile.erase(0, komma + 1);
    if (const size_t komma = zeile.find(','); komma != std::string::npos) {
      ZeitzoneText = zeile.substr(0, komma);
      zeile.erase(0, komma + 1);
    } else {
      ZeitzoneText.assign(1, 'a');  // no zone field: read as no number, that is 0
    }
    if (ZeitzoneText.empty()) return WetterFehlerhaft;
    const double utcVersatz = ZahlAusText(ZeitzoneText, fehler);  // no number counts as 0
    Sonnenzeit = 0;
    Zeitzone = -utcVersatz;
    Zeitverschiebung = Zeitkorrektur();
    // The minute offset m places the hours: -30 (none given) keeps the zone's
    // hours, m shifts them by (30 + m) minutes.
    fehler = WetterGelesen;
    const double minuten = zeile.empty() ? -30.0 : ZahlAusText(zeile, fehler);
    Zeitzone += (30.0 + minuten) / 60.0;
    leser.Zeile();
    ErsteStunde = 1;
    LetzteStunde = 8760;
    titel = datTitel(leser.Zeile());
    return fehler;
  } catch (const std::invalid_argument&) {
    return WetterNichtLesbar;
  }
}

int32_t TWetterKomp2::bereiteAnfrageVor(const std::string& spalten, bool datFormat, std::vector<std::string>& namen) {
  namen = WetterSpaltennamen(datFormat && spalten == "nil" ? "T;G;WGS" : spalten);
  if (namen.size() > MaxWetterSpalten) return WetterFehlerhaft;
  AnzahlSpalten = static_cast<int32_t>(namen.size());
  return WetterGelesen;
}

int32_t TWetterKomp2::LeseTextWetterdatei(const std::string& datei, const std::string& spalten, bool nurKopf,
                                          bool datFormat) {
  std::vector<std::string> gewuenscht;
  if (const int32_t ergebnis = bereiteAnfrageVor(spalten, datFormat, gewuenscht)) return ergebnis;
  std::string titel;
  if (const int32_t ergebnis = datFormat ? LeseDatKopf(datei, titel) : LeseWetKopf(datei, titel)) return ergebnis;
  if (nurKopf) return WetterGelesen;

  TZeilenleser leser(datei);
  if (!leser.Offen()) return WetterNichtLesbar;
  leser.Ueberspringe(datFormat ? 4 : 7);
  std::vector<std::string> titelNamen = ZerlegeString(titel, datFormat ? '\t' : ';');
  if (titelNamen.size() > MaxWetterSpalten) titelNamen.resize(MaxWetterSpalten);  // later titles have no fields
  const size_t stunden = static_cast<size_t>(int64_t{LetzteStunde} - ErsteStunde + 1);
  Daten.clear();
  Daten.reserve(stunden * gewuenscht.size());
  std::vector<size_t> quelle;
  if (!OrdneSpaltenZu(gewuenscht, titelNamen, quelle)) return WetterSpalteFehlt;

  try {
    const std::string leer;
    for (size_t h = 0; h < stunden; ++h) {
      const std::vector<std::string> felder = ZerlegeString(OhneZeichen(leser.Zeile(), " "), '\t');
      const size_t satz = Daten.size();
      Daten.resize(satz + quelle.size());
      for (size_t k = 0; k < quelle.size(); ++k) {
        int32_t fehler = 0;
        const double wert = ZahlAusText(quelle[k] < felder.size() ? felder[quelle[k]] : leer, fehler);
        if (fehler) return fehler;
        Daten[satz + k] = static_cast<float>(wert);
      }
    }
  } catch (const std::invalid_argument&) {  // an empty or missing field, or the file ended early
    return WetterNichtLesbar;
  }
  return WetterGelesen;
}

int32_t TWetterKomp2::LeseTextKopfKatalog(const std::string& datei, const std::string& spalten, bool datFormat) {
  std::vector<std::string> gewuenscht;
  if (const int32_t ergebnis = bereiteAnfrageVor(spalten, datFormat, gewuenscht)) return ergebnis;
  std::string titel;
  return datFormat ? LeseDatKopf(datei, titel) : LeseWetKopfKatalog(datei, titel);
}
