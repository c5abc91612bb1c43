// Test reference years of the German weather service (".try").
//
// A free-form header names the site and its coordinates (longitude positive
// to the east); a FORMAT descriptor in the style of Fortran gives the fixed
// columns of the 8,760 data lines, which begin after the first empty line
// that follows it. The hours count in Central European standard time. The
// global irradiance "G" is no column of these files: it is the sum of the
// direct (GDIR) and the diffuse (GDiff) irradiance on the horizontal.
#include "plugins/wetterdateien/wetterkomp2.h"

#include <stdexcept>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wetterhilfen.h"

namespace {

// The column names of the two header variants, in the order of the fields
// of their FORMAT descriptors; the last name "G" has no field.
constexpr const char* KlimaregionSpalten = "STN;B;WR;WGS;WGV;WT;N;LD;T;F;GDIR;GDiff;HELL;AUSSTR;GEGSTR;G";
constexpr const char* DwdTryV1Spalten = "AN;TAG;MO;ST;B;WR;WGS;WGV;WT;N;LD;T;F;GDIR;GDiff;HELL;AUSSTR;GEGSTR;G";

// Header lines searched for the coordinates and for the FORMAT line.
constexpr int KopfzeilenSuche = 24;
// Lines a FORMAT descriptor may continue on.
constexpr int MaxFortsetzungen = 19;
// Repeat counts, widths and the number of fields are kept within what a data
// line of 255 characters can hold.
constexpr int32_t MaxFormatwert = 255;

// The runs of characters between blanks and TABs.
std::vector<std::string> woerter(std::string_view zeile) {
  std::vector<std::string> liste;
  size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    const size_t anfang = i;
    while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t') ++i;
    if (i > anfang) liste.emplace_back(zeile.substr(anfang, i - anfang));
  }
  return liste;
}

// The first of the next 24 lines that contains `text`.
bool findeZeile(TZeilenleser& leser, std::string_view text, std::string& zeile) {
  for (int i = 0; i < KopfzeilenSuche; ++i) {
    zeile = leser.Zeile();
    if (zeile.find(text) != std::string::npos) return true;
  }
  return false;
}

// The text of a field of a data line; a field beyond the line's end is empty.
std::string feldText(const std::string& zeile, const std::pair<int32_t, int32_t>& feld) {
  const size_t start = static_cast<size_t>(feld.first - 1);
  return start < zeile.size() ? zeile.substr(start, static_cast<size_t>(feld.second)) : std::string();
}

[[noreturn]] void formatFehler(const std::string& text) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die FORMAT-Angabe ist nicht lesbar: %s", {text});
}

// Reads and removes the leading digits; 0 without any.
int32_t leseZiffern(std::string& text) {
  size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  if (n > 3) formatFehler(text);
  int32_t wert = 0;
  for (size_t i = 0; i < n; ++i) wert = wert * 10 + (text[i] - '0');
  text.erase(0, n);
  return wert;
}

// The text after the next ",", trimmed; empty when there is none.
std::string nachKomma(const std::string& text) {
  const size_t komma = text.find(',');
  return komma == std::string::npos ? std::string() : Trim(text.substr(komma + 1));
}

// The items of a descriptor (or of one group) separated by ",", ending in ",".
void leseItems(std::string text, int32_t& position, TIntegerTuples& felder, bool inGruppe) {
  while (!text.empty()) {
    int32_t wiederholungen = leseZiffern(text);
    if (wiederholungen == 0) wiederholungen = 1;
    if (wiederholungen > MaxFormatwert || text.empty()) formatFehler(text);
    const char art = text[0];
    if (art == '(') {
      const size_t zu = text.find(')');
      if (inGruppe || zu == std::string::npos) formatFehler(text);
      const std::string gruppe = Trim(text.substr(1, zu - 1)) + ",";
      text = nachKomma(Trim(text.substr(zu + 1)));
      for (int32_t i = 0; i < wiederholungen; ++i) leseItems(gruppe, position, felder, true);
    } else if (art == 'A' || art == 'D' || art == 'E' || art == 'F' || art == 'I') {
      text.erase(0, 1);
      const int32_t breite = leseZiffern(text);
      if (breite < 1 || breite > MaxFormatwert) formatFehler(text);
      text = nachKomma(text);
      for (int32_t i = 0; i < wiederholungen; ++i) {
        if (felder.size() >= MaxFormatwert) formatFehler(text);
        felder.emplace_back(position, breite);
        position += breite;
      }
    } else if (art == 'X') {
      position += wiederholungen;
      text = nachKomma(text);
    } else if (art == ',') {  // an empty item
      text = Trim(text.substr(1));
    } else {
      formatFehler(text);
    }
  }
}

}  // namespace

TIntegerTuples LeseFortranFormat(std::string text, int32_t& position) {
  text = Grossbuchstaben(text);
  if (const size_t format = text.find("FORMAT"); format != std::string::npos) text = Trim(text.substr(format + 6));
  if (!text.empty() && text[0] == '(') text = Trim(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string());
  TIntegerTuples felder;
  leseItems(text + ",", position, felder, false);
  return felder;
}

bool KlammernAusgeglichen(std::string_view text) {
  int32_t auf = 0, zu = 0;
  for (char c : text) {
    if (c == '(') ++auf;
    if (c == ')' && ++zu > auf) break;
  }
  return auf >= zu;
}

int32_t TWetterKomp2::LeseTry(const std::string& datei, const std::string& spalten, bool nurKopf) {
  const std::vector<std::string> gewuenscht =
      spalten == "nil" ? std::vector<std::string>() : WetterSpaltennamen(spalten);
  if (gewuenscht.size() > MaxWetterSpalten) return WetterFehlerhaft;
  AnzahlSpalten = static_cast<int32_t>(gewuenscht.size());
  Daten.clear();

  TZeilenleser leser(datei);
  if (!leser.Offen()) return WetterSpalteFehlt;
  const std::string zeile1 = Grossbuchstaben(leser.Zeile());
  setzeStandortText(zeile1);
  std::vector<std::string> liste;
  std::string lage;
  double breite = 0.0, laengeOst = 0.0;
  // A header line with fewer words than the positions read is refused.
  if (zeile1.find("KLIMAREGION") != std::string::npos) {
    liste = WetterSpaltennamen(KlimaregionSpalten);
    const std::vector<std::string> kopf = woerter(zeile1);
    if (kopf.size() < 3) return WetterFehlerhaft;
    setzeStandortText(kopf[2]);
    if (!findeZeile(leser, "GEOGR", lage)) return WetterKopfFehlerhaft;
    const std::vector<std::string> w = woerter(lage);
    if (w.size() < 7) return WetterFehlerhaft;
    if (!LiesZahlGanz(w[2], '.', breite) || !LiesZahlGanz(w[6], '.', laengeOst)) return WetterKopfFehlerhaft;
  } else if (zeile1.find("DWDTRY-FORMAT V1") != std::string::npos) {
    liste = WetterSpaltennamen(DwdTryV1Spalten);
    const std::vector<std::string> ort = woerter(leser.Zeile());
    if (ort.size() < 3) return WetterFehlerhaft;
    setzeStandortText(ort[1] + " " + ort[2]);
    if (!findeZeile(leser, "LAGE", lage)) return WetterKopfFehlerhaft;
    const std::vector<std::string> w = woerter(lage);
    if (w.size() < 9) return WetterFehlerhaft;
    if (!LiesZahlGanz(w[1], '.', breite) || !LiesZahlGanz(w[6], '.', laengeOst)) return WetterKopfFehlerhaft;
    if (w[3][0] == 'S' || w[3][0] == 's') breite = -breite;
    if (w[8][0] == 'W' || w[8][0] == 'w') laengeOst = -laengeOst;
  } else {
    return WetterSpalteFehlt;
  }
  Breite = breite;
  Laenge = -laengeOst;
  if (nurKopf) return WetterGelesen;

  std::vector<size_t> index;
  if (!OrdneSpaltenZu(gewuenscht, liste, index)) return WetterSpalteFehlt;

  TZeilenleser daten(datei);
  std::string beschreibung;
  for (int i = 0; i < KopfzeilenSuche && beschreibung.empty(); ++i) {
    const std::string zeile = Grossbuchstaben(Trim(daten.Zeile()));
    if (zeile.rfind("FORMAT", 0) == 0) beschreibung = zeile;
  }
  if (beschreibung.empty()) return WetterKopfFehlerhaft;
  for (int fortsetzung = 0; beschreibung.back() != ')'; ++fortsetzung) {
    if (fortsetzung == MaxFortsetzungen) return WetterKopfFehlerhaft;
    beschreibung += Trim(daten.Zeile());
  }
  if (!KlammernAusgeglichen(beschreibung)) return WetterSpalteFehlt;
  TIntegerTuples felder;
  try {
    int32_t position = 1;
    felder = LeseFortranFormat(beschreibung, position);
  } catch (const QuelException&) {
    return WetterFehlerhaft;
  }
  for (;;) {
    if (daten.AmEnde()) return WetterKopfFehlerhaft;
    if (daten.Zeile().empty()) break;
  }

  ErsteStunde = 1;
  LetzteStunde = 8760;
  Zeitzone = -1.0;
  Sonnenzeit = 0;
  // Every column asked for must have its field in the descriptor.
  const size_t diffus = SucheSpalte(liste, "GDiff");
  const size_t direkt = SucheSpalte(liste, "GDIR");
  for (size_t k = 0; k < gewuenscht.size(); ++k) {
    const bool passt =
        gewuenscht[k] == "G" ? diffus < felder.size() && direkt < felder.size() : index[k] < felder.size();
    if (!passt) return WetterFehlerhaft;
  }
  Daten.reserve(size_t{8760} * gewuenscht.size());
  try {
    for (int32_t h = 0; h < 8760; ++h) {
      if (daten.AmEnde()) return WetterNichtLesbar;  // the file ends before its last hour
      const std::string zeile = daten.Zeile();
      const size_t satz = Daten.size();
      Daten.resize(satz + gewuenscht.size(), 0.0f);
      for (size_t k = 0; k < gewuenscht.size(); ++k) {
        int32_t fehler = 0;
        double wert = 0.0;
        if (gewuenscht[k] == "G") {
          wert = ZahlAusText(feldText(zeile, felder[diffus]), fehler);
          if (fehler) return fehler;
          wert += ZahlAusText(feldText(zeile, felder[direkt]), fehler);
        } else {
          std::string text = feldText(zeile, felder[index[k]]);
          if (Trim(text).empty()) text.assign(1, '0');
          wert = ZahlAusText(text, fehler);
        }
        if (fehler) return fehler;
        Daten[satz + k] = static_cast<float>(wert);
      }
    }
  } catch (const std::invalid_argument&) {  // an irradiance field beyond the end of its line
    return WetterNichtLesbar;
  }
  return WetterGelesen;
}
