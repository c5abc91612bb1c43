// Binary weather files: reading, writing and their catalogue line.
#include "plugins/wetterdateien/wetterkomp2.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/fehler.h"
#include "plugins/wetterdateien/dosdatum.h"
#include "plugins/wetterdateien/wetterhilfen.h"

namespace {

// Opens the file and reads its header. A file that cannot be opened or is
// shorter than the header raises the system's error.
TWbvKopf leseKopf(std::ifstream& ein, const std::string& datei) {
  if (!ein) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {datei});
  TWbvKopf kopf;
  if (!ein.read(reinterpret_cast<char*>(&kopf), WbvKopfGroesse))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Klimadatei %s ist kuErzer als ihr Kopf", {datei});
  return kopf;
}

uint64_t dateigroesse(std::ifstream& ein) {
  ein.seekg(0, std::ios::end);
  return static_cast<uint64_t>(ein.tellg());
}

std::string jahrText(double datum) { return DatumZeitText("yyyy", datum); }

std::string oderStrich(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

int32_t TWetterKomp2::LeseWbv(const std::string& datei, const std::string& spalten) {
  std::ifstream ein(datei, std::ios::binary);
  const TWbvKopf kopf = leseKopf(ein, datei);
  Kopfkopie = kopf;
  Standort = kopf.Standort;
  ErsteStunde = kopf.ErsteStunde;
  LetzteStunde = kopf.LetzteStunde;
  Sonnenzeit = kopf.Sonnenzeit;
  Breite = kopf.Breite;
  Laenge = kopf.Laenge;
  Zeitverschiebung = kopf.Zeitverschiebung;
  Auslegungstemperatur = kopf.Auslegungstemperatur;
  Zeitbezug = kopf.Zeitbezug;
  // The whole-hour field holds the time zone of files that mark the start
  // of the hour and of files without the exact field.
  Zeitzone = (kopf.Zeitbezug == 1 || kopf.ZeitzoneGenauGueltig == 0) ? kopf.Zeitzone : kopf.ZeitzoneGenau;

  if (!WbvStempelGleich(BisNullbyte(kopf.Ersteller.bytes()), ErwarteterWbvStempel(datei, false)))
    return WetterFalscherStempel;
  // Nothing is allocated or copied before the header is known to fit the file.
  if (!WbvKopfStimmt(kopf, dateigroesse(ein))) return WetterFehlerhaft;
  const std::vector<std::string> gewuenscht = WetterSpaltennamen(spalten);
  if (gewuenscht.size() > MaxWetterSpalten) return WetterFehlerhaft;
  AnzahlSpalten = static_cast<int32_t>(gewuenscht.size());

  const std::vector<std::string> vorhanden = WetterSpaltennamen(kopf.Spalten.bytes());
  const size_t stunden = static_cast<size_t>(int64_t{LetzteStunde} - ErsteStunde + 1);
  Daten.clear();
  Daten.reserve(stunden * gewuenscht.size());
  std::vector<size_t> quelle;
  if (!OrdneSpaltenZu(gewuenscht, vorhanden, quelle)) return WetterSpalteFehlt;

  std::vector<float> saetze(stunden * vorhanden.size());
  ein.seekg(static_cast<std::streamoff>(WbvKopfGroesse));
  if (!ein.read(reinterpret_cast<char*>(saetze.data()), static_cast<std::streamsize>(saetze.size() * sizeof(float))))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {datei});
  for (size_t h = 0; h < stunden; ++h)
    for (size_t spalte : quelle) Daten.push_back(saetze[h * vorhanden.size() + spalte]);
  return WetterGelesen;
}

std::string TWetterKomp2::LeseWbvKopf(const std::string& datei) const {
  std::ifstream ein(datei, std::ios::binary);
  const TWbvKopf kopf = leseKopf(ein, datei);
  if (!WbvStempelGleich(kopf.Ersteller.bytes(), ErwarteterWbvStempel(datei, false))) return "nil";
  return kopf.Spalten.str();
}

std::string TWetterKomp2::LiesOrtsname(const std::string& datei) const {
  std::ifstream ein(datei, std::ios::binary);
  return leseKopf(ein, datei).Standort.str();
}

void TWetterKomp2::SchreibeWbv(const std::string& datei, const std::string& spalten, const std::string& stempel) const {
  const size_t namen = WetterSpaltennamen(spalten).size();
  if (AnzahlSpalten < 1 || AnzahlSpalten > MaxWetterSpalten || namen != static_cast<size_t>(AnzahlSpalten))
    throw std::invalid_argument("SchreibeWbv: die Spaltenliste passt nicht zu den Datensaetzen: " + spalten);
  if (!StundenbereichGueltig(ErsteStunde, LetzteStunde) || AnzahlDatensaetze() != LetzteStunde - ErsteStunde + 1 ||
      Daten.size() != static_cast<size_t>(AnzahlDatensaetze()) * static_cast<size_t>(AnzahlSpalten))
    throw std::invalid_argument("SchreibeWbv: die Datensaetze decken die Stunden nicht ab");

  TWbvKopf kopf;
  kopf.Standort = Standort;
  kopf.Ersteller = stempel;
  kopf.Spalten = spalten;
  kopf.ErsteStunde = ErsteStunde;
  kopf.LetzteStunde = LetzteStunde;
  kopf.Sonnenzeit = Sonnenzeit;
  kopf.Breite = Breite;
  kopf.Laenge = Laenge;
  kopf.Zeitverschiebung = Zeitverschiebung;
  kopf.Auslegungstemperatur = Auslegungstemperatur;
  kopf.ZeitzoneGenau = Zeitzone;
  kopf.ZeitzoneGenauGueltig = 1;

  std::string inhalt(WbvKopfGroesse + Daten.size() * sizeof(float), '\0');
  std::memcpy(inhalt.data(), &kopf, WbvKopfGroesse);
  std::memcpy(inhalt.data() + WbvKopfGroesse, Daten.data(), Daten.size() * sizeof(float));
  const std::string ziel = datei.substr(0, datei.size() < 3 ? 0 : datei.size() - 3) + "wbv";
  SchreibeDateiSicher(ziel, inhalt);
}

std::string TWetterKomp2::KatalogZeile(const std::string& datei) const {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) return {};
  const uint64_t groesse = dateigroesse(ein);
  if (groesse <= WbvKopfGroesse) return {};
  ein.seekg(0);
  TWbvKopf kopf;
  if (!ein.read(reinterpret_cast<char*>(&kopf), WbvKopfGroesse)) return {};
  if (!WbvStempelGleich(BisNullbyte(kopf.Ersteller.bytes()), ErwarteterWbvStempel(datei, true))) return {};
  if (!WbvKopfStimmt(kopf, groesse)) return {};

  std::string zeitraum = "-";
  if (kopf.Beginn != 0) {
    zeitraum = jahrText(kopf.Beginn);
    const std::string ende = jahrText(kopf.Ende);
    if (ende != zeitraum) zeitraum += "-" + ende;
  }
  return MitTabs({
      OhneZeichen(kopf.Standort.str(), "\"\t"),
      oderStrich(kopf.PLZ.str()),
      kopf.Landeszeichen.str(),
      "",
      kopf.Bundesland.str(),
      kopf.Einstrahlung > 0 ? KatalogZahl(kopf.Einstrahlung / 1000.0, 8, 2) : "-",
      KatalogZahl(kopf.Mitteltemperatur, 8, 2),
      kopf.Mittelwind > 0 ? KatalogZahl(kopf.Mittelwind, 8, 2) : "-",
      KatalogZahl(kopf.Auslegungstemperatur, 8, 2),
      KatalogZahl(kopf.Laenge, 6, 2),
      KatalogZahl(kopf.Breite, 6, 2),
      KatalogZahl(kopf.Hoehe, 6, 0),
      zeitraum,
      oderStrich(kopf.Quelle.str()),
      std::to_string(DosDateiZeit(datei)),
      KatalogOrdner(datei),
      KatalogDateiname(datei),
  });
}
