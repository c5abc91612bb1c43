#include "app/messdaten/bearbeitungsstand.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "app/messdaten/beschreibungsdatei.h"
#include "app/messdaten/textzeilen.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/fehler.h"

namespace {

// A work state holds at most a year at one minute with eleven datasets; a
// larger file is no work state [bytes].
constexpr size_t HoechstensBytes = size_t{1} << 30;

// Appends the UTF-8 text as Windows-1252, line breaks as blanks, so that a
// cell stays on its line.
void haengeTextAn(std::string& aus, std::string_view text) {
  const size_t anfang = aus.size();
  if (NurAscii(text))
    aus.append(text);
  else
    aus += Utf8ZuCp1252(text);
  std::replace_if(aus.begin() + static_cast<std::ptrdiff_t>(anfang), aus.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

void haengeZahlAn(std::string& aus, int64_t zahl) {
  char puffer[24];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  aus.append(puffer, ende);
}

void haengeZelleAn(std::string& aus, int32_t spalte, int32_t zeile, std::string_view text) {
  if (text.empty()) return;
  haengeZahlAn(aus, spalte);
  aus += ',';
  haengeZahlAn(aus, zeile);
  aus += ',';
  haengeTextAn(aus, text);
  aus += "\r\n";
}

[[noreturn]] void beschaedigt(const std::string& datei) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist kein guEltiger Bearbeitungsstand", {datei});
}

// Reads a whole decimal number from the start of text up to `ende`
// (exclusive) and moves text past the separator that follows.
bool leseZahl(std::string_view& text, char trenner, int64_t& zahl) {
  const size_t stelle = text.find(trenner);
  if (stelle == std::string_view::npos || stelle == 0) return false;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + stelle, zahl);
  if (fehler != std::errc() || ende != text.data() + stelle) return false;
  text.remove_prefix(stelle + 1);
  return true;
}
bool leseLetzteZahl(std::string_view text, int64_t& zahl) {
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
  return !text.empty() && fehler == std::errc() && ende == text.data() + text.size();
}

}  // namespace

void SchreibeBearbeitungsstand(const std::string& datei, const TMessdatenbeschreibung& b,
                               const std::string& messdatei, const TJahrestabelle& tabelle) {
  const TMessdatenbeschreibung mit = MitMessdatei(b, messdatei);
  if (tabelle.Datensaetze() != b.AnzahlDatensaetze)
    throw QuelException::Fmt(0, "Die Tabelle hat %d Datensaetze, die Beschreibung %d",
                             {tabelle.Datensaetze(), int32_t{b.AnzahlDatensaetze}});
  const int32_t spalten = tabelle.Datensaetze() + Zeitspalten, zeilen = tabelle.Zeilen() + 1;
  const TZahlenformat format = FormatMitVierstelligemJahr(Zahlenformat());

  std::string aus(reinterpret_cast<const char*>(&mit), sizeof mit);
  aus.reserve(sizeof mit + static_cast<size_t>(zeilen) * static_cast<size_t>(spalten) * 20);
  haengeZahlAn(aus, spalten);
  aus += ',';
  haengeZahlAn(aus, zeilen);
  aus += "\r\n";
  for (int32_t s = 0; s < spalten; ++s) {
    aus += "cw ";
    haengeZahlAn(aus, s);
    aus += ',';
    const size_t i = static_cast<size_t>(s);
    haengeZahlAn(aus, i < tabelle.Spaltenbreiten.size() ? tabelle.Spaltenbreiten[i] : 0);
    aus += "\r\n";
  }
  for (int32_t s = 0; s < spalten; ++s)
    haengeZelleAn(aus, s, 0, static_cast<size_t>(s) < tabelle.Koepfe.size() ? tabelle.Koepfe[static_cast<size_t>(s)] : "");
  // The date changes once a day and the times repeat each day: both are
  // written once per day and per time of day.
  const int32_t jeTag = 1440 / tabelle.Intervall();
  std::vector<std::string> uhrzeiten;
  for (int32_t z = 0; z < jeTag; ++z) uhrzeiten.push_back(Uhrzeittext(tabelle.Zeitpunkt(z), format));
  std::string datum;
  for (int32_t z = 0; z < tabelle.Zeilen(); ++z) {
    if (z % jeTag == 0) datum = Datumstext(tabelle.Zeitpunkt(z), format);
    haengeZelleAn(aus, 0, z + 1, datum);
    haengeZelleAn(aus, 1, z + 1, uhrzeiten[static_cast<size_t>(z % jeTag)]);
    for (int32_t d = 0; d < tabelle.Datensaetze(); ++d) haengeZelleAn(aus, d + Zeitspalten, z + 1, tabelle.Text(z, d));
  }
  SchreibeDateiOderMelde(datei, aus);
}

TBearbeitungsstand LiesBearbeitungsstand(const std::string& datei) {
  const std::vector<uint8_t> bytes = LeseDateiBytes(datei, HoechstensBytes);
  if (bytes.size() < sizeof(TMessdatenbeschreibung)) beschaedigt(datei);
  TByteLeser leser(bytes.data(), bytes.size());
  const TMessdatenbeschreibung b = LiesBeschreibungssatz(leser, datei);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()) + sizeof b, bytes.size() - sizeof b);

  std::string_view kopf = text.substr(0, text.find_first_of("\r\n"));
  int64_t spalten = 0, zeilen = 0;
  if (!leseZahl(kopf, ',', spalten) || !leseLetzteZahl(kopf, zeilen)) beschaedigt(datei);
  const int32_t jahr = Messjahr(b), intervall = IntervallMinuten(b);
  if (spalten != b.AnzahlDatensaetze + Zeitspalten || zeilen != int64_t{TageImKalenderjahr(jahr)} * 1440 / intervall + 1)
    beschaedigt(datei);

  TBearbeitungsstand stand{b, TJahrestabelle(jahr, intervall, b.AnzahlDatensaetze)};
  TJahrestabelle& tabelle = stand.Tabelle;
  bool erste = true, gueltig = true;
  std::string utf8;
  JedeTextzeile(text, [&](size_t anfang, size_t laenge) {
    std::string_view zeile = text.substr(anfang, laenge);
    if (std::exchange(erste, false)) return true;
    int64_t spalte = 0, wert = 0;
    if (zeile.starts_with("cw ")) {
      zeile.remove_prefix(3);
      gueltig = leseZahl(zeile, ',', spalte) && leseLetzteZahl(zeile, wert) && spalte >= 0 && spalte < spalten &&
                wert >= INT32_MIN && wert <= INT32_MAX;
      if (gueltig) tabelle.Spaltenbreiten[static_cast<size_t>(spalte)] = static_cast<int32_t>(wert);
      return gueltig;
    }
    gueltig = leseZahl(zeile, ',', spalte) && leseZahl(zeile, ',', wert) && spalte >= 0 && spalte < spalten &&
              wert >= 0 && wert < zeilen;
    if (!gueltig) return false;
    const std::string_view zelle = NurAscii(zeile) ? zeile : std::string_view(utf8 = Cp1252ZuUtf8(zeile));
    if (wert == 0)
      tabelle.Koepfe[static_cast<size_t>(spalte)] = zelle;
    else if (spalte >= Zeitspalten)  // dates and times follow from the row
      tabelle.Setze(static_cast<int32_t>(wert - 1), static_cast<int32_t>(spalte - Zeitspalten), zelle);
    return true;
  });
  if (!gueltig) beschaedigt(datei);
  return stand;
}
