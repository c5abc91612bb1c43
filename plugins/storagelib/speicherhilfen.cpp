/*
 * Stateless helpers for tanks: file names, fuel lookups, the dialog call, captions and the default
 * charging clock. Both heating-value functions share one guarded ratio, and the caption builder
 * searches the type text for what GanzeLiter returns.
 */
#include "plugins/storagelib/speicherhilfen.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/brennstoffauswahl.h"

namespace {

// In this order; the texts are UTF-8 here, where the product tables held
// them in Windows-1252.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Umschrift = {{
    {"\xC3\xA4", "ae"},  // ä
    {"\xC3\x84", "Ae"},  // Ä
    {"\xC3\xB6", "oe"},  // ö
    {"\xC3\x96", "Oe"},  // Ö
    {"\xC3\xBC", "ue"},  // ü
    {"\xC3\x9C", "Ue"},  // Ü
    {"\xC3\x9F", "ss"},  // ß
    {"\xC3\xAD", "iI"},  // í
    {"\xC3\xAC", "Ii"},  // ì
    {"\xC3\xB1", "nn"},  // ñ
}};

// A NaN argument also gives 1, because its comparison is false. Hu 10 and Ho 11 give 0.909 one way
// and 1.1 the other.
double verhaeltnis(double zaehler, double nenner) { return zaehler > 0 && nenner > 0 ? zaehler / nenner : 1.0; }

// Letter case counts here: "Ä" and "ä" have different replacements.
void ersetzeExakt(std::string& text, std::string_view zeichen, std::string_view ersatz) {
  // Resumes behind the inserted text: in "Käse" the match at byte 1 becomes "ae" and the search
  // goes on at byte 3.
  for (size_t pos = text.find(zeichen); pos != std::string::npos; pos = text.find(zeichen, pos + ersatz.size()))
    text.replace(pos, zeichen.size(), ersatz);
}

}  // namespace

std::string DateinameBereinigen(const std::string& text) {
  std::string name = GueltigerDateiname(text);
  // The replacements are plain ASCII and the search texts are not, so no pair can match what an
  // earlier one wrote.
  for (const auto& [zeichen, ersatz] : Umschrift) ersetzeExakt(name, zeichen, ersatz);
  return name;
}

int32_t BrennstoffNrVonNachheizung(uint32_t typ) {
  switch (typ) {
    case 1:
    case 2:
      return 1;
    case 6:
    case 7:
    case 8:
      return 4;
    case 9:
      return 18;
    case 10:
      return 5;
    case 11:
      return 3;
    case 12:
      return 2;
    default:
      return 0;
  }
}

double HeizwertZuBrennwert(const TBrennstoffObj& brennstoff) { return verhaeltnis(brennstoff.Hu, brennstoff.Ho); }
double BrennwertZuHeizwert(const TBrennstoffObj& brennstoff) { return verhaeltnis(brennstoff.Ho, brennstoff.Hu); }

TBrennstoffObj* SucheIndex(const TBrennstoffListe& liste, uint8_t index) {
  const std::string guid = getBrennstoffGuid(index);
  return guid.empty() ? nullptr : liste.SucheGuid(guid);
}

void ZeigeSpeicherdialog(TAbstractKomp& speicher, const char* dialog, int32_t& code, void* daten,
                         int32_t pruefmodus) {
  // `code` brings the mode in and takes the dialog's answer out, so the mode must be saved before
  // the call.
  const int32_t modus = code;
  // In check mode `daten` is the caller's message string, not dialog data, so the dialog gets
  // nullptr.
  OeffneKomponentendialog(dialog, speicher, code, modus == pruefmodus ? nullptr : daten);
  // OK with or without changes.
  const bool ok = code % DialogParameterGeaendert == DialogOK;
  if (modus == pruefmodus && !ok && daten != nullptr)
    *static_cast<std::string*>(daten) = "Fehler in " + speicher.getKennungPtr()->Name.str();
}

std::string GanzeLiter(double volumen) {
  const double liter = std::nearbyint(volumen * 1000);
  // Below this bound the cast fits a long long, and a tiny negative volume prints "0" rather than
  // "-0". Larger values, whose cast could overflow, are printed as doubles; the longest finite one
  // has 309 digits and fits the buffer.
  if (std::fabs(liter) < 9e15) return std::to_string(static_cast<long long>(liter));
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", liter);
  return text;
}

std::array<std::string, 2> Speicherbeschriftung(const std::string& typ, int32_t anzahl, double volumen) {
  std::array<std::string, 2> zeilen;
  zeilen[0] = anzahl >= 2 ? std::to_string(anzahl) + " x " + typ : typ;
  const std::string liter = GanzeLiter(volumen);
  // With type "Solar 300" and 0.3 m³ the text "300" is found, so the second line stays empty.
  if (typ.find(liter) == std::string::npos) zeilen[1] = "Vol : " + WertMitEinheit("Liter", -1, volumen);
  return zeilen;
}

TBetriebsstunden StandardLadestunden() {
  TBetriebsstunden stunden{};
  // Index h is the hour that starts at h, so 23 is the last one and ten hours are set.
  stunden[10] = stunden[11] = 1;
  for (size_t h = 16; h < 24; ++h) stunden[h] = 1;
  return stunden;
}
