#include "app/messdaten/bearbeitungsstand.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "app/messdaten/beschreibungsdatei.h"
#include "app/messdaten/textzeilen.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/lesedatei.h"

namespace {

// A work state holds at most a year at one minute with eleven datasets; a
// larger file is no work state [bytes].
constexpr size_t HoechstensBytes = size_t{1} << 30;
// The text is written and read in pieces of about this size [bytes].
constexpr size_t Stueckgroesse = size_t{1} << 20;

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

[[noreturn]] void nichtLesbar(const std::string& datei) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {datei});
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

  SchreibeDateiOderMelde(datei, [&](const std::function<void(std::string_view)>& schreibe) {
    std::string aus(reinterpret_cast<const char*>(&mit), sizeof mit);
    aus.reserve(Stueckgroesse + 4096);
    const auto weiter = [&] {
      if (aus.size() < Stueckgroesse) return;
      schreibe(aus);
      aus.clear();
    };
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
      weiter();
    }
    schreibe(aus);
  });
}

TBearbeitungsstand LiesBearbeitungsstand(const std::string& datei) {
  // Size and kind first: a FIFO in the file's place would hold the opening.
  const TLesedatei offen = OeffneGewoehnlicheDatei(datei);
  if (offen.Fd < 0) nichtLesbar(datei);
  ::close(offen.Fd);
  const uint64_t groesse = offen.Groesse;
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) nichtLesbar(datei);
  if (groesse > HoechstensBytes)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist groESZer als %d Bytes", {datei, HoechstensBytes});
  std::array<uint8_t, sizeof(TMessdatenbeschreibung)> satz{};
  ein.read(reinterpret_cast<char*>(satz.data()), satz.size());
  if (static_cast<size_t>(ein.gcount()) < satz.size()) {
    if (ein.bad()) nichtLesbar(datei);
    beschaedigt(datei);
  }
  TByteLeser leser(satz.data(), satz.size());
  const TMessdatenbeschreibung b = LiesBeschreibungssatz(leser, datei);
  const int32_t jahr = Messjahr(b), intervall = IntervallMinuten(b);

  // The text after the record is read in pieces: the head line, which gives
  // the table, then one line per column width or cell.
  TBearbeitungsstand stand{b, TJahrestabelle()};
  TJahrestabelle& tabelle = stand.Tabelle;
  bool kopf = true, gueltig = true;
  int64_t spalten = 0, zeilen = 0;
  std::string utf8;
  JedeZeileDesStroms(ein, [&](std::string_view zeile) {
    if (std::exchange(kopf, false)) {
      gueltig = leseZahl(zeile, ',', spalten) && leseLetzteZahl(zeile, zeilen) &&
                spalten == b.AnzahlDatensaetze + Zeitspalten &&
                zeilen == int64_t{TageImKalenderjahr(jahr)} * 1440 / intervall + 1;
      if (gueltig) tabelle = TJahrestabelle(jahr, intervall, b.AnzahlDatensaetze);
      return gueltig;
    }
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
  if (ein.bad()) nichtLesbar(datei);
  if (kopf || !gueltig) beschaedigt(datei);
  return stand;
}
