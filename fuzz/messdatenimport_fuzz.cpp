// Reads arbitrary bytes as a system's measured-data file: the header, the
// first columns, the sum of the first; then saves the header with
// one key more and reads the file again. A file that reads must give every
// column one value per kept row and count its missing values and their
// runs alike; the saved file must read back to the same header, titles and
// values.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/kern/cp1252.h"
#include "fuzz/fuzzhilfen.h"
#include "plugins/basis/messdatenimport.h"

namespace {

const std::vector<int32_t> Spalten = {1, 2, 3, 0, 1000000};

struct TGelesen {
  std::vector<int32_t> Fehlend, Luecken;
  std::vector<std::vector<double>> Werte;
  bool Luecke = false;
};

TGelesen lies(TMessdatenImport& import) {
  TGelesen g;
  import.leseSpalten(Spalten, false, g.Luecke, g.Fehlend, g.Luecken, g.Werte);
  if (g.Fehlend.size() != Spalten.size() || g.Luecken.size() != Spalten.size()) std::abort();
  if (g.Werte.empty()) return g;  // a file too large or with an over-long line
  if (g.Werte.size() != Spalten.size()) std::abort();
  bool luecke = false;
  for (size_t i = 0; i < Spalten.size(); ++i) {
    if (g.Werte[i].size() != static_cast<size_t>(import.Zeilenzahl)) std::abort();
    int32_t fehlend = 0, laeufe = 0;
    bool davor = false;
    for (double w : g.Werte[i]) {
      const bool fehlt = !MesswertGueltig(w);
      fehlend += fehlt;
      laeufe += fehlt && !davor;
      davor = fehlt;
    }
    if (fehlend != g.Fehlend[i] || laeufe != g.Luecken[i]) std::abort();
    luecke = luecke || fehlend > 0;
  }
  if (luecke != g.Luecke) std::abort();
  return g;
}

// The header lines without a CR at their ends: a line read as "x\r" (from
// "x\r\r\n") is written back as "x\r" and a line end, which the file's LF
// line ends turn into "x".
std::vector<std::string> ohneCR(std::vector<std::string> zeilen) {
  for (std::string& z : zeilen)
    while (!z.empty() && z.back() == '\r') z.pop_back();
  return zeilen;
}

bool gleicheWerte(const TGelesen& a, const TGelesen& b) {
  if (a.Werte.size() != b.Werte.size()) return false;
  for (size_t i = 0; i < a.Werte.size(); ++i)
    if (a.Werte[i].size() != b.Werte[i].size() ||
        std::memcmp(a.Werte[i].data(), b.Werte[i].data(), a.Werte[i].size() * sizeof(double)) != 0)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string datei = SchreibeFuzzDatei("messdaten.mes", daten, groesse);
  TMessdatenImport import(datei);
  if (!import.Lesbar()) return 0;
  // Fewer kept rows than a year: the rows after them are only counted, and
  // the fuzzer runs faster.
  import.Zeilenzahl = 100;
  // The header holds the file's bytes; a title is asked for as text.
  const std::string erste = Cp1252ZuUtf8(import.Spaltenkopf.substr(0, import.Spaltenkopf.find('\t')));
  if (!erste.empty() && import.getSpalte(erste) != 1) std::abort();
  const TGelesen vorher = lies(import);
  double summe = 0;
  int32_t minuten = 0, anzahl = 0;
  import.summeSpalte(1, summe, minuten, anzahl);
  if (!vorher.Werte.empty() && anzahl != import.Zeilenzahl - vorher.Fehlend[0]) std::abort();

  import.setWert("Fuzz", "1");
  if (!import.speichereKopf()) return 0;
  TMessdatenImport wieder(datei);
  wieder.Zeilenzahl = import.Zeilenzahl;
  if (!wieder.Lesbar() || ohneCR(wieder.Kopfzeilen) != ohneCR(import.Kopfzeilen) ||
      wieder.Spaltenkopf != import.Spaltenkopf || wieder.Dezimaltrenner != import.Dezimaltrenner)
    std::abort();
  if (!gleicheWerte(lies(wieder), vorher)) std::abort();
  return 0;
}
