#include "app/messdaten/platzierung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/messdaten/textzeilen.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// Rows between two calls of the progress.
constexpr int32_t FortschrittAlle = 8192;

// Without blanks and control characters at either end.
std::string_view getrimmt(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// The characters von (from 1) to von + anzahl - 1 of the line, as far as it reaches.
std::string_view zeichenbereich(std::string_view zeile, int32_t von, int32_t anzahl) {
  const size_t anfang = static_cast<size_t>(std::max(von, 1) - 1);
  if (anfang >= zeile.size()) return {};
  return zeile.substr(anfang, static_cast<size_t>(std::max(anzahl, 0)));
}

}  // namespace

int32_t ErsteZeile(const TMessdatenbeschreibung& b) {
  const double beginn = std::floor(double{b.Messbeginn});
  const int32_t tag = static_cast<int32_t>(beginn - Jahresanfang(Messjahr(b)));
  return tag * (1440 / IntervallMinuten(b));
}

bool PlatziereDatensatz(TJahrestabelle& tabelle, int32_t datensatz, const TMessdatei& messdatei,
                        const TMessdatenbeschreibung& b, const TFortschritt& fortschritt) {
  const TMessdatensatz& satz = b.Datensaetze[datensatz];
  const bool getrennt = b.MitTrennzeichen != 0;
  const char trenner = b.Trennzeichen;
  const int32_t spalte = int32_t{satz.Spalte} - 1;
  const int32_t von = satz.VonZeichen, anzahl = satz.AnzahlZeichen;
  const char dateiDezimal = b.Dezimaltrenner, eigenesDezimal = Zahlenformat().Dezimaltrenner;
  // The error code is kept in the file's bytes, as the cells are compared before conversion.
  const std::string fehlercode = b.MitFehlercode != 0 ? std::string(b.Fehlercode.bytes()) : std::string();

  tabelle.Leere(datensatz);
  const int32_t erste = ErsteZeile(b);
  const int32_t datenzeilen = std::max(0, messdatei.Zeilen() - std::max(int32_t{b.Kopfzeilen}, 0));
  const int32_t zeilen = std::clamp(tabelle.Zeilen() - erste, 0, datenzeilen);
  std::string text;
  for (int32_t i = 0; i < zeilen; ++i) {
    if (fortschritt && i % FortschrittAlle == 0 && !fortschritt(i, zeilen)) return false;
    const int32_t zeile = int32_t{b.Kopfzeilen} + i;
    const std::string_view roh = getrimmt(getrennt ? messdatei.Feld(zeile, spalte, trenner)
                                                   : zeichenbereich(messdatei.Zeile(zeile), von, anzahl));
    if (roh.empty()) continue;
    text.assign(roh);
    if (fehlercode.empty() || !GleichOhneGross(roh, fehlercode))
      std::replace(text.begin(), text.end(), dateiDezimal, eigenesDezimal);
    if (NurAscii(text))
      tabelle.Setze(erste + i, datensatz, text);
    else
      tabelle.Setze(erste + i, datensatz, Cp1252ZuUtf8(text));
  }
  return !fortschritt || fortschritt(zeilen, zeilen);
}
