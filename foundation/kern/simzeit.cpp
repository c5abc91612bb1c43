#include "foundation/kern/simzeit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/kern/datumsformat.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {


static_assert([] {
  int32_t summe = 0;
  for (size_t m = 0; m < Monatslaengen.size(); ++m) {
    if (Monatsanfaenge[m] != summe) return false;
    summe += Monatslaengen[m];
  }
  return Monatsanfaenge[12] == summe && summe == TageProJahr;
}());

// Easter Sunday as days after 21 March, by the anonymous Gregorian algorithm
// (Meeus, Astronomical Algorithms, 2nd ed., ch. 8), valid for every Gregorian year.
constexpr int32_t osterTageNach21Maerz(int32_t jahr) {
  const int32_t a = jahr % 19;
  const int32_t b = jahr / 100, c = jahr % 100;
  const int32_t d = b / 4, e = b % 4;
  const int32_t f = (b + 8) / 25;
  const int32_t g = (b - f + 1) / 3;
  const int32_t h = (19 * a + b - d - g + 15) % 30;
  const int32_t i = c / 4, k = c % 4;
  const int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int32_t m = (a + 11 * h + 22 * l) / 451;
  const int32_t monat = (h + l - 7 * m + 114) / 31;
  const int32_t tag = (h + l - 7 * m + 114) % 31 + 1;
  return monat == 3 ? tag - 21 : tag + 10;
}

constexpr std::array<uint8_t, 80> berechneOstertabelle() {
  std::array<uint8_t, 80> tabelle{};
  for (size_t i = 0; i < tabelle.size(); ++i)
    tabelle[i] = static_cast<uint8_t>(osterTageNach21Maerz(OstertabelleErstesJahr + static_cast<int32_t>(i)));
  return tabelle;
}

// The year whose Easter places the clock's movable holidays; its 1 January is
// a Friday like the clock's.
constexpr int32_t Feiertagsjahr = 1993;

// Days of the clock's year before the month; a month below 1 has none before
// it, one above 12 has the whole year before it.
constexpr int32_t tageVorMonat(int32_t monat) { return Monatsanfaenge[std::clamp(monat, 1, 13) - 1]; }

// Days since 1 January 1970 of a proleptic Gregorian date and back
// (H. Hinnant, "chrono-Compatible Low-Level Date Algorithms").
constexpr int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                    // [0, 399]
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 719468;
}

constexpr int64_t yearFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;                                       // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return yoe + era * 400 + (m <= 2);
}

// Date-time values count days from 30 December 1899.
constexpr int64_t DatumNullpunkt = daysFromCivil(1899, 12, 30);
constexpr int64_t datumsTag(int64_t y, int64_t m, int64_t d) { return daysFromCivil(y, m, d) - DatumNullpunkt; }
static_assert(datumsTag(2000, 1, 1) == 36526);

// The range of date-time values: 1 January 0001 to 31 December 9999.
constexpr double ErsterDatumsTag = static_cast<double>(datumsTag(1, 1, 1));
constexpr double NachLetztemDatumsTag = static_cast<double>(datumsTag(10000, 1, 1));

// The clock's fixed year for ZeitZuDatum.
constexpr int64_t Neujahr1998 = datumsTag(1998, 1, 1);

int32_t zaehlerAusKalender(int32_t tag, int32_t monat, int32_t stunde, int32_t minute) {
  return MinutenProTag * (tageVorMonat(monat) + tag - 1) + 60 * stunde + minute;
}

// Appends the number right-aligned in two characters, padded with `fuell`.
void zweiStellen(std::string& text, unsigned zahl, char fuell) {
  if (zahl < 10) text += fuell;
  text += std::to_string(zahl);
}

}  // namespace

const std::array<uint8_t, 80> Ostertabelle = berechneOstertabelle();

void SetzeZeit(int32_t tag, int32_t monat, int32_t stunde, int32_t minute, int32_t schritt, TSimZeit& zeit) {
  zeit.Tag = static_cast<uint16_t>(tag);
  zeit.Monat = static_cast<uint16_t>(monat);
  zeit.Stunde = static_cast<uint16_t>(stunde);
  zeit.Minute = static_cast<uint16_t>(minute);
  zeit.Schritt = schritt;
  zeit.Zaehler = zaehlerAusKalender(tag, monat, stunde, minute);
}

void VorherigerSchritt(TSimZeit& zeit) noexcept { SetzeMinute(zeit.Zaehler - zeit.Schritt, zeit); }

bool ZeitGueltig(int32_t tag, int32_t monat, int32_t stunde, int32_t minute) {
  if (monat < 1 || monat > 12) return false;
  if (tag < 1 || tag > Monatslaengen[static_cast<size_t>(monat - 1)]) return false;
  return stunde >= 0 && stunde <= 24 && minute >= 0 && minute <= 60;
}

void LiesDatum(std::string_view text, int32_t& tag, int32_t& monat, int32_t& status) {
  tag = 0;
  monat = 0;
  const char trenner = Zahlenformat().Datumstrenner;

  // A missing separator leaves the part after it empty, and an empty part is
  // no number.
  std::string_view erster, zweiter;
  if (const size_t t1 = text.find(trenner); t1 != std::string_view::npos) {
    erster = text.substr(0, t1);
    const size_t t2 = text.find(trenner, t1 + 1);
    zweiter = text.substr(t1 + 1, t2 == std::string_view::npos ? std::string_view::npos : t2 - t1 - 1);
  }

  int32_t zahl1 = 0, zahl2 = 0;
  if (!LiesGanzzahl(OhneFuehrendeLeerzeichen(erster), zahl1) ||
      !LiesGanzzahl(OhneFuehrendeLeerzeichen(zweiter), zahl2)) {
    status = 2;
    return;
  }
  tag = DatumTagZuerst ? zahl1 : zahl2;
  monat = DatumTagZuerst ? zahl2 : zahl1;
  status = ZeitGueltig(tag, monat, 0, 0) ? 0 : 1;
}

void LiesUhrzeit(std::string_view text, int32_t& stunde, int32_t& minute, int32_t& status) {
  stunde = 0;
  minute = 0;
  std::string_view stundenteil, minutenteil = "0";
  const size_t trenner = text.find(Zahlenformat().Zeittrenner);
  if (trenner != std::string_view::npos && trenner > 0) {
    stundenteil = text.substr(0, trenner);
    minutenteil = text.substr(trenner + 1);
  } else {
    stundenteil = text;
  }
  if (!LiesGanzzahl(OhneFuehrendeLeerzeichen(stundenteil), stunde) ||
      !LiesGanzzahl(OhneFuehrendeLeerzeichen(minutenteil), minute)) {
    status = 2;
    return;
  }
  status = ZeitGueltig(1, 1, stunde, minute) ? 0 : 1;
}

std::string DatumText(const TSimZeit& zeit) {
  const TZahlenformat& format = Zahlenformat();
  return DatumZeitText(TagMonatMuster(format.KurzesDatumsformat), ZeitZuDatum(zeit), format);
}

std::string UhrzeitText(const TSimZeit& zeit) {
  std::string text;
  zweiStellen(text, zeit.Stunde, ' ');
  text += Zahlenformat().Zeittrenner;
  zweiStellen(text, zeit.Minute, '0');
  return text;
}

int32_t Tagesart(const TSimZeit& zeit, const TFeiertagstabelle& feiertage) {
  // 1 January is a Friday (4), as in 1993.
  int32_t art = (MinuteImJahr(zeit.Zaehler) / MinutenProTag + 4) % 7;
  for (const TFeiertag& feiertag : feiertage.Eintraege) {
    if (feiertag.TagDesJahres == 0) break;
    if (feiertag.TagDesJahres == zeit.TagDesJahres) art = feiertag.Art & 0xFF;
  }
  return art;
}

void InitFeiertage(TFeiertagstabelle& feiertage) {
  feiertage = TFeiertagstabelle{};
  TrageFeiertagEin(feiertage, 6, 1, 1);    // New Year
  TrageFeiertagEin(feiertage, 6, 1, 5);    // Labour Day
  TrageFeiertagEin(feiertage, 6, 3, 10);   // Day of German Unity
  TrageFeiertagEin(feiertage, 6, 25, 12);  // Christmas Day
  TrageFeiertagEin(feiertage, 6, 26, 12);  // Boxing Day
  TrageFeiertagEin(feiertage, 5, 24, 12);  // Christmas Eve
  TrageFeiertagEin(feiertage, 5, 31, 12);  // New Year's Eve

  // Easter Sunday as a day of March, counting on past its end.
  const int32_t ostern = 21 + Ostertabelle[Feiertagsjahr - OstertabelleErstesJahr];
  TrageFeiertagEin(feiertage, 6, ostern - 2, 3);   // Good Friday
  TrageFeiertagEin(feiertage, 6, ostern + 1, 3);   // Easter Monday
  TrageFeiertagEin(feiertage, 6, ostern + 39, 3);  // Ascension Day
  TrageFeiertagEin(feiertage, 6, ostern + 50, 3);  // Whit Monday
}

void TrageFeiertagEin(TFeiertagstabelle& feiertage, int32_t art, int32_t tag, int32_t monat) {
  for (TFeiertag& feiertag : feiertage.Eintraege) {
    if (feiertag.TagDesJahres != 0) continue;
    feiertag.TagDesJahres = tageVorMonat(monat) + tag;
    feiertag.Art = art;
    return;
  }
}

int32_t WochenIndex(int32_t tagDesJahres) { return (tagDesJahres - 1) / 7; }

bool TTageswechsel::neuerTagImVorlauf(int32_t minute, int32_t vorher) {
  const auto tag = [](int64_t m) { return m >= 0 ? m / MinutenProTag : (m - (MinutenProTag - 1)) / MinutenProTag; };
  return tag(minute) != tag(vorher);
}

int32_t TagZuWoche(int32_t tagDesJahres) {
  if (tagDesJahres < 1 || tagDesJahres > TageProJahr)
    throw std::runtime_error(_("Tag des Jahres muss zwischen 1 und 365 liegen!"));
  return (tagDesJahres / 7) % 52 + 1;
}

double ZeitZuDatum(const TSimZeit& zeit) {
  // Whole days plus the time of day, as a date and a time are added.
  const int64_t tage = Neujahr1998 + tageVorMonat(zeit.Monat) + zeit.Tag - 1;
  const double tageszeit = static_cast<double>(60 * zeit.Stunde + zeit.Minute) / MinutenProTag;
  return static_cast<double>(tage) + tageszeit;
}

TSimZeit DatumZuZeit(double datum) {
  TSimZeit zeit{};
  if (!(datum >= ErsterDatumsTag && datum < NachLetztemDatumsTag)) return zeit;

  // The date part of a date-time value is its whole part, before 1900 too.
  const int64_t jahr = yearFromDays(static_cast<int64_t>(std::trunc(datum)) + DatumNullpunkt);
  const double neujahr = static_cast<double>(datumsTag(jahr, 1, 1));
  const double minuten = std::nearbyint((datum - neujahr) * MinutenProTag);
  SetzeMinute(static_cast<int32_t>(minuten), zeit);
  zeit.Jahr = static_cast<uint16_t>(jahr);
  return zeit;
}

TSimZeit ZeitAusDatum(int32_t tag) {
  TSimZeit zeit = DatumZuZeit(tag);
  SetzeMinute(zeit.Zaehler + MinutenProTag, zeit);
  return zeit;
}
