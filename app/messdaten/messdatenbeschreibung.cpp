#include "app/messdaten/messdatenbeschreibung.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/messdaten/beschreibungsdatei.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// The day date-time values count from.
constexpr std::chrono::sys_days Nullpunkt{std::chrono::year{1899} / 12 / 30};

// True for a date of the years 1 to 9999.
bool istDatum(double datum) { return std::isfinite(datum) && DatumZuZeit(std::floor(datum)).Jahr != 0; }

[[noreturn]] void beschaedigt(const std::string& datei) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist keine guEltige Messdatenbeschreibung", {datei});
}

// The ranges the wizard's fields allow.
constexpr int32_t MaxKopfzeilen = 99, MaxVonZeichen = 99999, MaxAnzahlZeichen = 999999999;
constexpr double MaxKorrektur = 1e9;

bool imBereich(double wert) { return wert >= 0.0 && wert <= MaxKorrektur; }

bool satzGueltig(const TMessdatensatz& s) {
  return s.VonZeichen >= 1 && s.VonZeichen <= MaxVonZeichen && s.AnzahlZeichen >= 1 &&
         s.AnzahlZeichen <= MaxAnzahlZeichen && s.Spalte >= 1 && imBereich(s.Korrekturfaktor) &&
         imBereich(s.Offset) && EinheitensatzGueltig(s.Einheiten);
}

}  // namespace

TMessdatensatz NeuerMessdatensatz() {
  TMessdatensatz s{};
  s.Kennung = 1;
  s.VonZeichen = 1;
  s.AnzahlZeichen = 1;
  s.Spalte = 1;
  s.Korrekturfaktor = 1.0;
  s.Einheiten = Einheitensatz(EinheitentypEnergie);
  s.Offset = 0.0;
  return s;
}

TMessdatenbeschreibung NeueMessdatenbeschreibung() {
  TMessdatenbeschreibung b{};
  b.MitTrennzeichen = 1;
  b.Trennzeichen = 0;
  b.Kopfzeilen = 1;
  b.Messbeginn = Jahresanfang(2003);
  b.Messintervall = 0;
  b.Messende = b.Messbeginn;
  b.Dezimaltrenner = Zahlenformat().Dezimaltrenner;
  b.AnzahlDatensaetze = 0;
  for (TMessdatensatz& s : b.Datensaetze) s = NeuerMessdatensatz();
  b.MitFehlercode = 0;
  b.Fehlerbehandlung = FehlerAusRestDerStunde;
  return b;
}

int32_t IntervallMinuten(const TMessdatenbeschreibung& b) {
  const int32_t i = b.Messintervall;
  return i >= 0 && i < static_cast<int32_t>(Messintervalle.size()) ? Messintervalle[static_cast<size_t>(i)] : 60;
}

int32_t JahrVon(double datum) { return istDatum(datum) ? DatumZuZeit(std::floor(datum)).Jahr : 2003; }

int32_t Messjahr(const TMessdatenbeschreibung& b) { return JahrVon(b.Messbeginn); }

int32_t TageImKalenderjahr(int32_t jahr) { return std::chrono::year{jahr}.is_leap() ? 366 : 365; }

double Jahresanfang(int32_t jahr) {
  return static_cast<double>((std::chrono::sys_days{std::chrono::year{jahr} / 1 / 1} - Nullpunkt).count());
}

double BerechneMessende(const TMessdatenbeschreibung& b, int32_t datenzeilen) {
  return b.Messbeginn + static_cast<double>(datenzeilen) * IntervallMinuten(b) / 1440.0;
}

TMessdatenbeschreibung MitMessdatei(const TMessdatenbeschreibung& b, const std::string& messdatei) {
  const std::string bytes = Utf8ZuCp1252(messdatei);
  if (bytes.size() > 255 || Cp1252ZuUtf8(bytes) != messdatei)
    throw QuelException::Fmt(0,
                             "Der Pfad der Messdatei\r\n%s\r\nist zu lang oder enthaElt Zeichen, die die "
                             "Messdatenbeschreibung nicht speichern kann. Sie wird nicht gespeichert.",
                             {messdatei});
  TMessdatenbeschreibung mit = b;
  mit.Messdatei = messdatei;
  return mit;
}

void PruefeMessdatenbeschreibung(const TMessdatenbeschreibung& b, const std::string& datei) {
  const bool gueltig =
      b.MitTrennzeichen <= 1 && b.Kopfzeilen >= 0 && b.Kopfzeilen <= MaxKopfzeilen && b.Messintervall >= 0 &&
      b.Messintervall < static_cast<int32_t>(Messintervalle.size()) && istDatum(b.Messbeginn) && std::isfinite(double{b.Messende}) && b.AnzahlDatensaetze >= 0 &&
      b.AnzahlDatensaetze <= MaxMessdatensaetze && b.MitFehlercode <= 1 && b.Fehlerbehandlung <= FehlerAusRestDerStunde;
  if (!gueltig) beschaedigt(datei);
  // The slots in use: the chosen ones, and every named one, which loading a
  // description hands on to the datasets of that name.
  for (int32_t i = 0; i < MaxMessdatensaetze; ++i)
    if ((i < b.AnzahlDatensaetze || !b.Datensaetze[i].Name.leer()) && !satzGueltig(b.Datensaetze[i])) beschaedigt(datei);
}

void SchreibeDateiOderMelde(const std::string& datei, std::string_view inhalt) {
  SchreibeDateiOderMelde(datei, [inhalt](const std::function<void(std::string_view)>& schreibe) { schreibe(inhalt); });
}

void SchreibeDateiOderMelde(const std::string& datei, const TDateiStuecke& stuecke) {
  try {
    SchreibeDateiSicher(datei, stuecke);
  } catch (const std::runtime_error& fehler) {
    throw QuelException::Fmt(0, "Die Datei %s kann nicht geschrieben werden", {datei});
  }
}

void SchreibeMessdatenbeschreibung(const std::string& datei, const TMessdatenbeschreibung& b,
                                   const std::string& messdatei) {
  const TMessdatenbeschreibung mit = MitMessdatei(b, messdatei);
  SchreibeDateiOderMelde(datei, std::string_view(reinterpret_cast<const char*>(&mit), sizeof mit));
}

TMessdatenbeschreibung LiesMessdatenbeschreibung(const std::string& datei) {
  const std::vector<uint8_t> bytes = LeseDateiBytes(datei, sizeof(TMessdatenbeschreibung));
  if (bytes.size() != sizeof(TMessdatenbeschreibung)) beschaedigt(datei);
  TByteLeser leser(bytes.data(), bytes.size());
  return LiesBeschreibungssatz(leser, datei);
}

TMessdatenbeschreibung LiesBeschreibungssatz(TByteLeser& leser, const std::string& datei) {
  TMessdatenbeschreibung b = leser.Lese<TMessdatenbeschreibung>();
  PruefeMessdatenbeschreibung(b, datei);
  return b;
}
