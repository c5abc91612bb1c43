#include "tools/weatherwriter/kopfjson.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterhilfen.h"

namespace {

// The header of a file that is a binary weather file by its stamp and holds
// the records its header claims.
TWbvKopf leseKopf(const std::string& datei) {
  const std::vector<uint8_t> inhalt = LeseDateiBytes(datei, MaxWbvGroesse);
  TWbvKopf kopf;
  if (inhalt.size() >= WbvKopfGroesse) std::memcpy(&kopf, inhalt.data(), WbvKopfGroesse);
  if (inhalt.size() < WbvKopfGroesse || !WbvKopfStimmt(kopf, inhalt.size()) ||
      !WbvStempelGleich(BisNullbyte(kopf.Ersteller.bytes()), ErwarteterWbvStempel(datei, false)))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Fehler in den Klimadaten: %s", {datei});
  return kopf;
}

// A JSON string of Windows-1252 bytes: UTF-8, with '"', '\' and '/' escaped
// and every control character written as its short escape or as \u00xx.
std::string jsonText(std::string_view cp1252) {
  std::string text = "\"";
  for (const char c : Cp1252ZuUtf8(cp1252)) {
    switch (c) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '/': text += "\\/"; break;
      case '\b': text += "\\b"; break;
      case '\t': text += "\\t"; break;
      case '\n': text += "\\n"; break;
      case '\f': text += "\\f"; break;
      case '\r': text += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char zeichen[8];
          std::snprintf(zeichen, sizeof zeichen, "\\u%04x", static_cast<unsigned>(c));
          text += zeichen;
        } else {
          text += c;
        }
    }
  }
  return text + '"';
}

// A JSON number: the general format with 15 significant digits. A value
// that is not finite has no JSON number: null.
std::string jsonZahl(double wert) {
  if (!std::isfinite(wert)) return "null";
  return ZahlAllgemein(wert, '.', 15);
}

// [°] to hundredths, halves to even.
double aufHundertstel(double grad) { return std::nearbyint(grad * 100) / 100; }

// The calendar year of a date (days since 30 December 1899); 0 for 0, which
// means no period is stored, and for a value that is no date.
double jahrDesDatums(double datum) { return datum == 0 ? 0 : DatumZuZeit(datum).Jahr; }

}  // namespace

std::string WbvKopfJson(const std::string& datei) {
  const TWbvKopf kopf = leseKopf(datei);
  const std::string beginn = jsonZahl(jahrDesDatums(kopf.Beginn));
  const std::string ende = jsonZahl(jahrDesDatums(kopf.Ende));
  const std::pair<const char*, std::string> glieder[] = {
      {"Name", jsonText(OhneZeichen(kopf.Standort.bytes(), "\""))},
      {"Country", jsonText(kopf.Landeszeichen.bytes())},
      {"State", jsonText(kopf.Bundesland.bytes())},
      {"Lat", jsonZahl(aufHundertstel(kopf.Breite))},
      {"Lon", jsonZahl(aufHundertstel(-kopf.Laenge))},  // the file counts west positive
      {"Alt", jsonZahl(kopf.Hoehe)},
      {"PCode", jsonText(kopf.PLZ.bytes())},
      {"DSource", jsonText(kopf.Quelle.bytes())},
      {"TStart", beginn},
      {"TEnd", ende},
      {"GStart", beginn},
      {"GEnd", ende},
      {"Gm", jsonZahl(kopf.Einstrahlung)},
      {"Tm", jsonZahl(kopf.Mitteltemperatur)},
  };
  std::string json = "{";
  for (const auto& [schluessel, wert] : glieder) {
    if (json.size() > 1) json += ',';
    json += '"';
    json += schluessel;
    json += "\":";
    json += wert;
  }
  return json + '}';
}
