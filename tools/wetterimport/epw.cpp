#include "tools/wetterimport/epw.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr int32_t StundenImJahr = 8760;
constexpr size_t Kopfzeilen = 8;
constexpr size_t Ortsfelder = 10;
// The fields a data line must reach: through the wind speed.
constexpr size_t Datenfelder = 22;

// A value taken: its field (from 0), its name and the range of values that
// are not the format's marks of a missing value.
struct TEpwSpalte {
  size_t Feld;
  const char* Name;
  double Von, Bis;
};
// In the order of the columns written, "T;G;WGS;F;GDiff".
constexpr std::array<TEpwSpalte, 5> Spalten = {{
    {6, "Trockentemperatur", -90.0, 70.0},  // missing: 99.9
    {13, "Globalstrahlung", 0.0, 1500.0},   // missing: 9999
    {21, "Windgeschwindigkeit", 0.0, 100.0},  // missing: 999
    {8, "relative Feuchte", 0.0, 100.0},    // missing: 999
    {15, "Diffusstrahlung", 0.0, 1500.0},   // missing: 9999
}};

[[noreturn]] void fehler(const std::string& datei, size_t zeile, const std::string& was) {
  throw std::runtime_error(datei + ", Zeile " + std::to_string(zeile) + ": " + was);
}

double zahl(const std::string& datei, size_t zeile, const std::string& feld, const char* was) {
  double wert = 0;
  if (!LiesZahlGanz(Trim(feld), '.', wert)) fehler(datei, zeile, std::string(was) + " ist keine Zahl: " + feld);
  return wert;
}

int32_t ganzzahl(const std::string& datei, size_t zeile, const std::string& feld, const char* was) {
  int32_t wert = 0;
  if (!LiesGanzzahl(Trim(feld), wert)) fehler(datei, zeile, std::string(was) + " ist keine ganze Zahl: " + feld);
  return wert;
}

double imBereich(const std::string& datei, size_t zeile, const std::string& feld, const char* was, double von,
                 double bis) {
  const double wert = zahl(datei, zeile, feld, was);
  if (wert < von || wert > bis)
    fehler(datei, zeile, std::string(was) + " " + Trim(feld) + " liegt nicht zwischen " + ZahlFest(von, 0, '.') +
                             " und " + ZahlFest(bis, 0, '.'));
  return wert;
}

std::string ohneLeerzeichen(std::string text) {
  std::erase(text, ' ');
  return text;
}

TWetterOrt leseOrt(const std::string& datei, const std::string& zeile) {
  const std::vector<std::string> f = ZerlegeString(zeile, ',');
  if (f.size() != Ortsfelder || Trim(f[0]) != "LOCATION")
    fehler(datei, 1, "keine Zeile LOCATION mit 10 Feldern");
  TWetterOrt ort;
  const std::string stadt = Trim(f[1]), region = Trim(f[2]);
  ort.Standort = region.empty() || region == "-" ? stadt : stadt + ", " + region;
  ort.Landeszeichen = Trim(f[3]);
  ort.Quelle = Trim(Trim(f[4]) + " " + Trim(f[5]));
  ort.Breite = imBereich(datei, 1, f[6], "Die Breite", -90.0, 90.0);
  ort.LaengeOst = imBereich(datei, 1, f[7], "Die Laenge", -180.0, 180.0);
  ort.UtcVersatz = imBereich(datei, 1, f[8], "Die Zeitzone", -12.0, 14.0);
  ort.Hoehe = imBereich(datei, 1, f[9], "Die Hoehe", -500.0, 9000.0);
  return ort;
}

// One period of the whole year, one record per hour.
void pruefeZeitraum(const std::string& datei, const std::string& zeile) {
  const std::vector<std::string> f = ZerlegeString(zeile, ',');
  if (f.empty() || Trim(f[0]) != "DATA PERIODS") fehler(datei, Kopfzeilen, "keine Zeile DATA PERIODS");
  if (f.size() != 7 || ganzzahl(datei, Kopfzeilen, f[1], "Die Zahl der Zeitraeume") != 1 ||
      ganzzahl(datei, Kopfzeilen, f[2], "Die Zahl der Werte je Stunde") != 1 || ohneLeerzeichen(f[5]) != "1/1" ||
      ohneLeerzeichen(f[6]) != "12/31")
    fehler(datei, Kopfzeilen, "nicht ein Zeitraum vom 1.1. bis 31.12. mit einem Wert je Stunde: " + zeile);
}

}  // namespace

TEpwJahr LiesEpw(const std::string& datei) {
  std::vector<std::string> zeilen = LeseZeilen(datei);
  if (zeilen.empty()) throw std::runtime_error(datei + ": die Datei fehlt oder ist leer");
  while (!zeilen.empty() && Trim(zeilen.back()).empty()) zeilen.pop_back();
  if (zeilen.size() != Kopfzeilen + StundenImJahr)
    fehler(datei, zeilen.size(), "nicht 8 Kopfzeilen und 8760 Stundenzeilen");

  TEpwJahr epw;
  epw.Ort = leseOrt(datei, zeilen[0]);
  pruefeZeitraum(datei, zeilen[Kopfzeilen - 1]);

  TWetterjahr& jahr = epw.Jahr;
  jahr.Spalten = "T;G;WGS;F;GDiff";
  // Hour means stand for the middle of their hour.
  jahr.Zeitbezug = 0;
  jahr.ErstesJahr = 9999;
  jahr.Werte.reserve(Spalten.size() * StundenImJahr);
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t nummer = Kopfzeilen + static_cast<size_t>(h) + 1;
    const std::vector<std::string> f = ZerlegeString(zeilen[nummer - 1], ',');
    if (f.size() < Datenfelder) fehler(datei, nummer, "weniger als 22 Felder");
    // The stamp must be hour h of the 365-day year, whatever the year the
    // month was taken from; the hour counts from 1 at the end of its hour.
    TSimZeit zeit;
    SetzeMinute(h * 60, zeit);
    const int32_t stempelJahr = ganzzahl(datei, nummer, f[0], "Das Jahr");
    if (ganzzahl(datei, nummer, f[1], "Der Monat") != zeit.Monat ||
        ganzzahl(datei, nummer, f[2], "Der Tag") != zeit.Tag ||
        ganzzahl(datei, nummer, f[3], "Die Stunde") != zeit.Stunde + 1)
      fehler(datei, nummer, "Zeitstempel passt nicht zur Stunde " + std::to_string(h + 1) + " des Jahres: " + f[1] +
                                "/" + f[2] + " " + f[3]);
    jahr.ErstesJahr = std::min(jahr.ErstesJahr, stempelJahr);
    jahr.LetztesJahr = std::max(jahr.LetztesJahr, stempelJahr);
    for (const TEpwSpalte& s : Spalten)
      jahr.Werte.push_back(static_cast<float>(imBereich(datei, nummer, f[s.Feld], s.Name, s.Von, s.Bis)));
  }
  return epw;
}
