#include "tools/weatherwriter/datwetter.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include "foundation/kern/cp1252.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/wetterdateien/wetterhilfen.h"

namespace {

constexpr size_t MaxZeilenlaenge = 255;
constexpr int32_t StundenImJahr = 8760;

// Reads a text file line by line (LF or CR LF). A line longer than
// MaxZeilenlaenge is refused rather than cut, so a damaged file is never
// read as if it were whole; nothing beyond one line is held in memory.
class TDatZeilen {
 public:
  explicit TDatZeilen(const std::string& datei) : m_datei(datei, std::ios::binary) {}
  bool Offen() const { return m_datei.is_open(); }

  // WetterGelesen with the next line; WetterNichtLesbar when the file has
  // no more lines; WetterFehlerhaft for a line that is too long.
  int32_t Lies(std::string& zeile) {
    zeile.clear();
    std::streambuf* puffer = m_datei.rdbuf();
    int c = puffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return WetterNichtLesbar;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = puffer->sbumpc()) {
      zeile.push_back(static_cast<char>(c));
      if (zeile.size() > MaxZeilenlaenge + 1) return WetterFehlerhaft;  // + 1: the CR of a CR LF
    }
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return zeile.size() > MaxZeilenlaenge ? WetterFehlerhaft : WetterGelesen;
  }

 private:
  std::ifstream m_datei;
};

// The text before the next "," is the field, and the line keeps what follows
// it. A line without "," gives an empty field and stays as it is, so a value
// whose "," is missing counts as missing.
std::string nimmFeld(std::string& zeile) {
  const size_t komma = zeile.find(',');
  if (komma == std::string::npos) return {};
  std::string feld = zeile.substr(0, komma);
  zeile.erase(0, komma + 1);
  return feld;
}

// d.mm (d degrees, mm minutes) as decimal degrees: 47.30 gives 47.5, -33.52
// gives -33.8667.
double gradAusGradMinuten(double wert) {
  const double ganz = std::trunc(wert);
  return ganz + (wert - ganz) / 0.6;
}

// The climate database's titles named as the system's columns: air
// temperature "T", global irradiance "G", wind speed "WGS", humidity "F".
// Replaced wherever they occur, letter case respected, in this order.
std::string datTitel(std::string zeile) {
  static constexpr std::pair<const char*, const char*> ersetzungen[] = {
      {"FF", "WGS"}, {"Ta", "T"}, {"H_Gh", "G"}, {"<G_Gh>", "G"}, {"Gh", "G"}, {"RH", "F"}};
  for (const auto& [suche, ersatz] : ersetzungen) zeile = ErsetzeGenau(std::move(zeile), suche, ersatz);
  return OhneZeichen(zeile, " \"");
}

// Lines 1 to 4 into `kopf`, the cleaned title line into `titel`.
int32_t leseKopf(TDatZeilen& zeilen, TWetterKomp2& kopf, std::string& titel) {
  std::string standort, zeile;
  if (const int32_t ergebnis = zeilen.Lies(standort)) return ergebnis;
  if (const int32_t ergebnis = zeilen.Lies(zeile)) return ergebnis;

  zeile = OhneZeichen(zeile, " \"\t");
  const std::string breiteText = nimmFeld(zeile);
  const std::string laengeText = nimmFeld(zeile);
  nimmFeld(zeile);  // the altitude is not used
  const std::string zeitzoneText = nimmFeld(zeile);
  int32_t fehler = 0;
  const double breite = gradAusGradMinuten(LeseZahl(breiteText, fehler));
  if (fehler) return fehler;
  const double laengeOst = gradAusGradMinuten(LeseZahl(laengeText, fehler));
  if (fehler) return fehler;
  int32_t utcVersatz = 0;
  if (!LiesGanzzahl(zeitzoneText, utcVersatz)) return WetterFehlerhaft;
  if (std::fabs(breite) > 90 || std::fabs(laengeOst) > 180 || std::abs(utcVersatz) > 14) return WetterFehlerhaft;
  // The values must stand for the middle of their hours, which is what the
  // binary format assumes.
  if (zeile != "-30") {
    ZeigeNachricht(_("weather: IZMR <> -30"));
    return WetterKopfFehlerhaft;
  }

  if (const int32_t ergebnis = zeilen.Lies(zeile)) return ergebnis;  // line 3 is not used
  if (const int32_t ergebnis = zeilen.Lies(zeile)) return ergebnis;
  titel = datTitel(zeile);

  kopf.Standort = Cp1252ZuUtf8(standort);
  kopf.Breite = breite;
  kopf.Laenge = -laengeOst;
  kopf.Zeitzone = -utcVersatz;
  kopf.Sonnenzeit = 0;
  kopf.Zeitverschiebung = kopf.Zeitkorrektur();
  kopf.ErsteStunde = 1;
  kopf.LetzteStunde = StundenImJahr;
  return WetterGelesen;
}

}  // namespace

double LeseZahl(std::string_view text, int32_t& fehler) {
  if (text.empty()) {
    fehler = WetterFehlerhaft;
    return 0.0;
  }
  return ZahlAusText(text, fehler);
}

int32_t LeseTextWetterdatei(TWetterKomp2& speicher, const std::string& datei, const std::string& spalten) {
  const std::vector<std::string> gewuenscht = WetterSpaltennamen(spalten);
  if (gewuenscht.size() > MaxWetterSpalten) return WetterFehlerhaft;
  TDatZeilen zeilen(datei);
  if (!zeilen.Offen()) return WetterNichtLesbar;

  TWetterKomp2 gelesen;
  std::string titel;
  if (const int32_t ergebnis = leseKopf(zeilen, gelesen, titel)) return ergebnis;
  const std::vector<std::string> titelNamen = ZerlegeString(titel, '\t');
  if (titelNamen.size() > MaxWetterSpalten) return WetterFehlerhaft;
  std::vector<size_t> quelle;
  if (!OrdneSpaltenZu(gewuenscht, titelNamen, quelle)) return WetterSpalteFehlt;

  gelesen.AnzahlSpalten = static_cast<int32_t>(quelle.size());
  gelesen.Daten.reserve(size_t{StundenImJahr} * quelle.size());
  std::string zeile;
  for (int32_t stunde = 1; stunde <= StundenImJahr; ++stunde) {
    if (const int32_t ergebnis = zeilen.Lies(zeile)) return ergebnis;
    const std::vector<std::string> felder = ZerlegeString(OhneZeichen(zeile, " "), '\t');
    if (felder.size() != titelNamen.size()) return WetterFehlerhaft;
    for (size_t spalte : quelle) {
      int32_t fehler = 0;
      const double wert = LeseZahl(felder[spalte], fehler);
      if (fehler || std::fabs(wert) > std::numeric_limits<float>::max()) return WetterFehlerhaft;
      gelesen.Daten.push_back(static_cast<float>(wert));
    }
  }
  speicher = std::move(gelesen);
  return WetterGelesen;
}
