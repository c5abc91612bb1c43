/*
 * Reads a tab-separated result file and hands its chosen columns, as a chart record with value
 * arrays, to a registered target. ZeigeErgebnisgrafik leads: LeseDateikopf finds the structure
 * block and the columns, a name list or the selection window chooses among them, and LeseDaten
 * reads the rows. LeseDaten needs the header's StrukturEnde to find the first row, and through
 * LeseZeitraum it sets the start, step and row count that SetzeZeitachse uses afterwards. The
 * target and the selection window are process-wide pointers, to be set beforehand. DreiD decides
 * whether values are converted while reading and which method of the target is called.
 */
#include "app/ergebnisgrafik/ergebnisleser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include <pugixml.hpp>

#include "app/ergebnisgrafik/einheitensaetze.h"
#include "app/ergebnisgrafik/ergebniszeilen.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// Returned by reference so that SetzeErgebnisgrafikZiel can exchange the pointer in place; nothing
// here deletes the target.
TErgebnisgrafikZiel*& grafikZiel() {
  static TErgebnisgrafikZiel* ziel = nullptr;
  return ziel;
}

TKurvenauswahl*& kurvenauswahl() {
  static TKurvenauswahl* auswahl = nullptr;
  return auswahl;
}

void fehlerbox(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

void meldeDateifehler(const char* msgid, const std::string& datei, std::string_view feld) {
  fehlerbox(Format(Uebersetze(msgid), {datei, std::string(feld)}));
}

// The texts stay untranslated here and pass through Uebersetze in meldeDateifehler; the first %s
// takes the file, the second the field that could not be read.
constexpr const char* DatumFehler =
    N_("Fehler in der Datei %s!\r\nDer Wert %s kann nicht in ein Datum umgewandelt werden.");
constexpr const char* ZeitFehler = N_("Fehler in der Datei %s!\r\nDer Wert %s kann nicht in eine Zeit umgewandelt werden.");
constexpr const char* ZahlFehler = N_("Fehler in der Datei %s!\r\nDer Wert %s kann nicht in eine Zahl umgewandelt werden.");

std::string langText(std::string_view text) { return Utf8ErsteZeichen(text, LangerText); }

// A chosen column while the rows are read.
struct TLeseSpalte {
  int Feld = 0;  // 1-based field of the row
  bool Verhaeltnis = false;
  TGr_Einheitensatz Satz;
  // Both pointers lead into the caller's value arrays, and Reihe2 stays nullptr for a plain
  // column.
  std::vector<float>* Reihe1 = nullptr;
  std::vector<float>* Reihe2 = nullptr;
};

// The value of a plain field in the unit the report chart shows.
double inAnzeigeeinheit(double wert, const TGr_Einheitensatz& satz) {
  const auto u = static_cast<size_t>(std::clamp(satz.Einheitenindex, 0, static_cast<int32_t>(MaxEinheiten) - 1));
  // A factor of 0 counts as 1, so an unused slot cannot cause a division by zero.
  const double faktor = satz.Faktoren[u] != 0.0 ? satz.Faktoren[u] : 1.0;
  switch (satz.Umrechnungsart) {
    // The factor is the size of the shown unit: 5000 Wh shown in kWh is 5000 / 1000 = 5.
    case 5: return wert / faktor;
    // For "GGGF" the slot after the unit holds the offset: 20 degrees give 20 / 0.5555 + 32, about
    // 68.
    case 2: return wert / faktor + (satz.Namen[u] == "GGGF" && u + 1 < MaxEinheiten ? satz.Faktoren[u + 1] : 0.0);
    default: return wert;
  }
}

}  // namespace

// Blanks count in this comparison: " GGGC " marks a column of fractions, while "GGGC" is a plain
// temperature.
bool IstVerhaeltnisspalte(const TErgSpalte& spalte) {
  return spalte.Einheit == "/" || spalte.Einheit == " GGGC " || spalte.Einheit == " ";
}

void TGrafikablage::ZeigeGrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                                const std::string& fenstertitel) {
  Record = std::move(record);
  Werte = std::move(werte);
  Fenstertitel = fenstertitel;
  Bericht = false;
}

void TGrafikablage::ZeigeBerichtsgrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                                        const TGrafikKonfNeu* konfiguration) {
  Record = std::move(record);
  Werte = std::move(werte);
  // Only the pointer is kept, so the configuration must live until the chart has been built from
  // it.
  Konfiguration = konfiguration;
  Bericht = true;
}

// Returns the previous target, so a caller can put it back when done.
TErgebnisgrafikZiel* SetzeErgebnisgrafikZiel(TErgebnisgrafikZiel* ziel) { return std::exchange(grafikZiel(), ziel); }
TKurvenauswahl* SetzeKurvenauswahl(TKurvenauswahl* auswahl) { return std::exchange(kurvenauswahl(), auswahl); }

// ---------------------------------------------------------------------------

TUebersetzeErgRec::TUebersetzeErgRec(const std::string& datei) {
  std::error_code fehler;
  // The overload with an error code does not throw; a missing file simply leaves the translator
  // without entries.
  if (std::filesystem::is_regular_file(datei, fehler)) LeseEintraege(datei);
}

void TUebersetzeErgRec::LeseEintraege(const std::string& datei) {
  pugi::xml_document dokument;
  std::optional<std::string> text;
  try {
    text = LeseTextdatei(datei);
  } catch (const QuelException& fehler) {
    DebugMeldung(fehler.what());
  }
  if (!text || !dokument.load_buffer(text->data(), text->size())) return;
  // Cleared only once the file has been read and parsed; after a failure Uebersetze does not look
  // for bracketed additions in the entries.
  m_ohneUebersetzung = false;
  const pugi::xml_node wurzel = dokument.child("ErgKuerzel");
  for (pugi::xml_node eintrag : wurzel.children()) {
    if (eintrag.type() != pugi::node_element) continue;
    const std::string name = eintrag.attribute("ORIGINAL").as_string();
    // The first entry for a name wins; later ones that differ only in letter case are dropped.
    if (suche(name) == nullptr) m_eintraege.emplace_back(name, eintrag.attribute("TRANSLATION").as_string());
  }
}

const std::string* TUebersetzeErgRec::suche(const std::string& name) const {
  for (const auto& [original, uebersetzung] : m_eintraege)
    if (GleichOhneGross(original, name)) return &uebersetzung;
  return nullptr;
}

std::string TUebersetzeErgRec::Uebersetze(const std::string& name) const {
  // Without a loaded table or a bracketed addition the whole name goes to the general translation.
  if (m_ohneUebersetzung || name.find(" (") == std::string::npos) return UebersetzeZusammengesetzt(name);
  const std::string basis = OhneKlammerzusatz(name);
  const std::string zusatz = Klammerzusatz(name);
  const std::string* wert = suche(zusatz);
  // The table may hold the addition bare or in brackets: for "X (A)" the search tries "A" first,
  // then " (A)".
  if (wert == nullptr) wert = suche(" (" + zusatz + ")");
  if (wert == nullptr) return UebersetzeZusammengesetzt(name);
  // The leading :: is needed, because the member of the same name hides the global function.
  return ::Uebersetze(basis) + " " + *wert;
}

// ---------------------------------------------------------------------------

bool TDatei_inBaum::LeseDateikopf() {
  Spalten.clear();
  StrukturAnfang = StrukturEnde = -1;
  Anlagenbezeichnung.clear();
  TErgebniszeilenleser leser(Dateiname);
  if (!leser.Offen()) return false;
  std::string_view zeile;
  int32_t index = 0;
  // Holds the line by reference, so each call looks at the line read last.
  const auto erstesFeld = [&zeile] { return Grossbuchstaben(Feld(zeile, 1)); };
  for (; leser.Naechste(zeile); ++index) {
    if (erstesFeld() == "STRUKTUR ANFANG") {
      // Counts the marker line here, since break skips the loop's own increment; StrukturEnde
      // would otherwise be one too small.
      StrukturAnfang = index++;
      break;
    }
  }
  bool ersteZeile = true;
  if (StrukturAnfang >= 0) {
    for (; leser.Naechste(zeile); ++index) {
      if (erstesFeld() == "STRUKTUR ENDE") {
        StrukturEnde = index;
        break;
      }
      // The first line inside the block names the system; its quotation marks are removed before
      // translation.
      if (ersteZeile) {
        std::string bezeichnung = Trim(zeile);
        bezeichnung.erase(std::remove(bezeichnung.begin(), bezeichnung.end(), '"'), bezeichnung.end());
        Anlagenbezeichnung = langText(UebersetzeZusammengesetzt(bezeichnung));
        ersteZeile = false;
      }
    }
  }
  std::string kopf[3];
  bool etwasDanach = false;
  if (StrukturEnde >= 0) {
    // The three lines after the end marker describe the columns. Without the marker none is read,
    // and the header is rejected below.
    for (std::string& k : kopf) {
      if (!leser.Naechste(zeile)) break;
      k = zeile;
      etwasDanach = true;
    }
  }
  if (!etwasDanach || leser.ZuLang()) {
    fehlerbox(_("Dateiheader unguEltig"));
    return false;
  }
  // The shortest of the three lines sets the limit, so each column has all three texts: with 7, 7
  // and 6 fields, fields 3 to 6 make four columns.
  const int felder = std::min({AnzahlFelder(kopf[0], '\t'), AnzahlFelder(kopf[1], '\t'), AnzahlFelder(kopf[2], '\t')});
  // Fields 1 and 2 are date and time, so column i of Spalten is field i + 3, which LeseDaten
  // relies on.
  for (int n = 3; n <= felder; ++n)
    Spalten.push_back({langText(Feld(kopf[0], n)), langText(Feld(kopf[1], n)), langText(Feld(kopf[2], n)), 0});
  return true;
}

// Derives the start, the step in minutes and the end from the first, second and last time stamps.
// The members are set only after all checks, so a false result leaves them as they were.
// Unreadable stamps of the first two rows are reported; too few rows or an unusable step are not.
bool TDatei_inBaum::LeseZeitraum(const TZeitstempeltexte& erste, const TZeitstempeltexte& zweite,
                                 const TZeitstempeltexte& letzte, int32_t zeilen) {
  if (zeilen < 2) return false;
  const std::optional<double> zeit1 = LiesUhrzeitWert(erste.Uhrzeit);
  const std::optional<double> zeit2 = LiesUhrzeitWert(zweite.Uhrzeit);
  const std::optional<double> zeitL = LiesUhrzeitWert(letzte.Uhrzeit);

  // The forms under which the first two rows read, in the user's order first.
  struct TKandidat {
    double Erste, Zweite;
    std::optional<double> Letzte;
  };
  // A form counts only if it reads both of the first two dates; an unreadable last date merely
  // keeps it out of the comparison below.
  std::vector<TKandidat> kandidaten;
  bool ersteGelesen = false;
  for (TDatumsform form : MoeglicheDatumsformen(erste.Datum)) {
    const std::optional<double> d1 = LiesDatumInForm(erste.Datum, form);
    if (!d1) continue;
    ersteGelesen = true;
    const std::optional<double> d2 = LiesDatumInForm(zweite.Datum, form);
    if (!d2) continue;
    const std::optional<double> dL = LiesDatumInForm(letzte.Datum, form);
    kandidaten.push_back({*d1, *d2, dL});
  }
  // The flag tells which date to name in the message: the first if no form reads it, the second if
  // only that one fails.
  if (!ersteGelesen) return meldeDateifehler(DatumFehler, Dateiname, erste.Datum), false;
  if (!zeit1) return meldeDateifehler(ZeitFehler, Dateiname, erste.Uhrzeit), false;
  if (kandidaten.empty()) return meldeDateifehler(DatumFehler, Dateiname, zweite.Datum), false;
  if (!zeit2) return meldeDateifehler(ZeitFehler, Dateiname, zweite.Uhrzeit), false;

  // Among ambiguous forms the one under which the last row lies exactly
  // (rows - 1) steps after the first.
  const TKandidat* gewaehlt = &kandidaten.front();
  // Daily rows from 01.02. to 10.02. show the effect: read day first, the step is 1440 minutes and
  // the span 9 * 1440 = 12960, which fits ten rows. Read month first, the second row lies 31 days
  // after the first, and the last does not fit that step. If no form fits, the first candidate
  // stays.
  for (const TKandidat& k : kandidaten) {
    if (!k.Letzte || !zeitL) continue;
    // Times are fractions of a day, so the difference is rounded to whole minutes before the exact
    // comparison.
    const double schritt = std::nearbyint((k.Zweite + *zeit2 - k.Erste - *zeit1) * MinutenProTag);
    const double spanne = std::nearbyint((*k.Letzte + *zeitL - k.Erste - *zeit1) * MinutenProTag);
    if (spanne == schritt * (zeilen - 1)) {
      gewaehlt = &k;
      break;
    }
  }
  const double start = gewaehlt->Erste + *zeit1;
  const double zweiter = gewaehlt->Zweite + *zeit2;
  const double schritt = std::nearbyint((zweiter - start) * MinutenProTag);
  // Rows that do not move forward in time make no time axis.
  if (!(schritt >= 1.0 && schritt <= 525600.0)) return false;
  Startzeit = start;
  Schritt = static_cast<int32_t>(schritt);
  Endzeit = start + (zeilen - 1) * (zweiter - start);
  AnzahlZeilen = zeilen;
  return true;
}

// Fills the value arrays and the record's curves from the chosen columns. False comes only after
// an error message about a value or an overlong row; a file that does not open, ends too early or
// gives no time axis returns true with anzahlKurven at 0, so callers must check the count too.
bool TDatei_inBaum::LeseDaten(const std::string& datei, const std::vector<std::string>* namensliste,
                              Kurvenwerte& werte, Tgr_Grafikrecord& record, int32_t& anzahlKurven) {
  anzahlKurven = 0;
  m_uebersetzer = std::make_unique<TUebersetzeErgRec>(std::filesystem::path(datei).replace_extension(".xml").string());

  if (namensliste != nullptr) {
    // Works on a copy, because the loop below rewrites entries of the list.
    std::vector<std::string> namen = *namensliste;
    for (TErgSpalte& s : Spalten) s.Gewaehlt = 0;
    for (const std::string& name : namen) {
      for (TErgSpalte& s : Spalten) {
        if (!GleichOhneGross(s.Kurzname, name)) continue;
        s.Gewaehlt = 1;
        // Once "E Solar WW" is found, an "E-KK" further down the list no longer selects its own
        // column. The replacement changes elements but not the size, so the running loop stays
        // valid.
        if (name == "E Solar WW") std::replace(namen.begin(), namen.end(), std::string("E-KK"), std::string("E Solar WW"));
      }
    }
  }

  // The chosen columns in file order, at most eight.
  std::vector<TLeseSpalte> gewaehlt;
  for (size_t i = 0; i < Spalten.size() && gewaehlt.size() < static_cast<size_t>(MaxKurven); ++i) {
    const TErgSpalte& s = Spalten[i];
    if (s.Gewaehlt == 0) continue;
    // The same index serves the record's units, its curves and the value arrays, so they stay in
    // step.
    const size_t c = gewaehlt.size();
    TLeseSpalte lese;
    lese.Feld = static_cast<int>(i) + 3;
    lese.Verhaeltnis = IstVerhaeltnisspalte(s);
    const TGefundenerEinheitensatz gefunden = SucheEinheitensatz(s.Einheit);
    lese.Satz = gefunden.Satz;
    record.Einheiten[c] = gefunden.Satz;
    TGr_Kurvenart& kurve = record.Kurven[c];
    kurve.Bezeichnung = langText(m_uebersetzer->Uebersetze(s.Kurzname));
    kurve.Darstellung = gefunden.Linie ? 0 : 1;
    if (lese.Verhaeltnis) {
      kurve.Verhaeltnis = 1;
      // Overrides the choice made from the unit list: among fractions only " GGGC " is drawn as a
      // line, the others as bars.
      kurve.Darstellung = s.Einheit == " GGGC " ? 0 : 1;
      kurve.Wertart = 1;
      kurve.Unsichtbar = 0;
      kurve.EigeneAchse = 0;
      lese.Reihe2 = &werte[c].Reihe2;
    }
    lese.Reihe1 = &werte[c].Reihe1;
    gewaehlt.push_back(lese);
  }

  TErgebniszeilenleser leser(datei);
  if (!leser.Offen()) return true;
  std::string_view gelesen;
  // StrukturEnde counts from 0, so the marker is line StrukturEnde + 1, with three header lines
  // after it: a marker at index 9 means 13 lines to skip.
  for (int32_t i = 0; i < StrukturEnde + 4; ++i)
    if (!leser.Naechste(gelesen)) return true;

  TZeitstempeltexte erste, zweite, letzte;
  int32_t zeilen = 0;
  // Reads one row; false after the number message.
  const auto zeileLesen = [&](std::string_view zeile) -> bool {
    if (zeilen == 0 && !gewaehlt.empty()) {
      // Room for the rows the rest of the file holds, judged by the first.
      const uint64_t geschaetzt = leser.Rest() / (zeile.size() + 2) + 2;
      for (TLeseSpalte& s : gewaehlt) {
        s.Reihe1->reserve(geschaetzt);
        if (s.Reihe2 != nullptr) s.Reihe2->reserve(geschaetzt);
      }
    }
    // Walk the row's fields once: date, time and the chosen columns.
    size_t naechste = 0;
    int feld = 1;
    size_t pos = 0;
    std::string_view datum, uhrzeit;
    for (;;) {
      const size_t tab = zeile.find('\t', pos);
      const std::string_view text = zeile.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos);
      if (feld == 1) datum = text;
      else if (feld == 2) uhrzeit = text;
      // The chosen columns are in ascending field order, so one pass over the row finds them all.
      while (naechste < gewaehlt.size() && gewaehlt[naechste].Feld == feld) {
        TLeseSpalte& s = gewaehlt[naechste++];
        if (s.Verhaeltnis) {
          // A fraction is written like "=3/4", giving 3 for Reihe1 and 4 for Reihe2. An empty
          // field counts as "=0/0", and the first character is dropped without being looked at.
          std::string_view bruch = text.empty() ? std::string_view("=0/0") : text;
          bruch.remove_prefix(1);
          const size_t strich = bruch.find('/');
          const std::string_view zaehler = bruch.substr(0, strich);
          const std::string_view nenner = strich == std::string_view::npos ? std::string_view() : bruch.substr(strich + 1);
          double z = 0, n = 0;
          if (!LiesErgZahl(zaehler, z) || !LiesErgZahl(nenner, n))
            return meldeDateifehler(ZahlFehler, datei, bruch), false;
          s.Reihe1->push_back(static_cast<float>(z));
          s.Reihe2->push_back(static_cast<float>(n));
        } else {
          double wert = 0;
          if (!LiesErgZahl(text, wert)) return meldeDateifehler(ZahlFehler, datei, text), false;
          // Converted for the report only; otherwise the values stay in the file's unit. Fractions
          // are stored unconverted in both cases.
          if (DreiD != 0) wert = inAnzeigeeinheit(wert, s.Satz);
          s.Reihe1->push_back(static_cast<float>(wert));
        }
      }
      // Stops as soon as the last chosen column is read, but not before field 2, as the time stamp
      // is needed even when no column is chosen.
      if (tab == std::string_view::npos || (feld >= 2 && naechste == gewaehlt.size())) break;
      pos = tab + 1;
      ++feld;
    }
    // Fields beyond the row's end read as empty.
    for (; naechste < gewaehlt.size(); ++naechste) {
      TLeseSpalte& s = gewaehlt[naechste];
      if (!s.Verhaeltnis) return meldeDateifehler(ZahlFehler, datei, ""), false;
      s.Reihe1->push_back(0.0f);
      s.Reihe2->push_back(0.0f);
    }
    // From the third row on each stamp overwrites the one before, so the last row's remains at the
    // end.
    TZeitstempeltexte& stempel = zeilen == 0 ? erste : zeilen == 1 ? zweite : letzte;
    stempel.Datum.assign(datum);
    stempel.Uhrzeit.assign(uhrzeit);
    ++zeilen;
    return true;
  };
  // Empty lines count as rows only when a row follows them.
  int32_t leere = 0;
  while (leser.Naechste(gelesen)) {
    if (gelesen.empty()) {
      ++leere;
      continue;
    }
    // Held-back empty lines enter before the current row, which keeps the row count in line with
    // the file; empty lines at its end are never counted.
    for (; leere > 0; --leere)
      if (!zeileLesen({})) return false;
    if (!zeileLesen(gelesen)) return false;
  }
  // A row beyond any a system writes: the rows after it are not there.
  if (leser.ZuLang()) return meldeDateifehler(ZahlFehler, datei, ""), false;
  // With exactly two rows the second is also the last, and the row reader has not filled letzte.
  if (zeilen == 2) letzte = zweite;
  if (!LeseZeitraum(erste, zweite, letzte, zeilen)) {
    // Without a time axis the values read so far are dropped, to match the curve count of 0.
    for (TKurvenreihen& r : werte) r = {};
    return true;
  }
  // Each series ends with one extra zero, so it holds one value more than AnzahlZeilen says.
  for (TLeseSpalte& s : gewaehlt) {
    s.Reihe1->push_back(0.0f);
    if (s.Reihe2 != nullptr) s.Reihe2->push_back(0.0f);
  }
  anzahlKurven = static_cast<int32_t>(gewaehlt.size());
  return true;
}

void TDatei_inBaum::SetzeZeitachse(TGr_Zeitachse& z) const {
  // Widened before multiplying, as rows times step can exceed 32 bits.
  const int64_t spanne = static_cast<int64_t>(AnzahlZeilen - 1) * Schritt;  // minutes
  // The small addition lets a time that rounding left just below midnight count to the new day.
  const auto tagVon = [](double datum) { return std::floor(datum + 1e-9); };
  uint8_t art = 4;
  double breite = 525600;
  // The span runs from the first row to the last, so 24 hourly rows from midnight cover 1380
  // minutes and stay within one day, while 168 cover 10020 and fit the week of 10080. Longer data
  // take the month up to 31 days, then the year.
  if (tagVon(Startzeit) == tagVon(Startzeit + static_cast<double>(spanne) / MinutenProTag)) {
    art = 1, breite = 1440;
  } else if (spanne <= 7 * MinutenProTag) {
    art = 2, breite = 10080;
  } else if (spanne <= 31 * MinutenProTag) {
    art = 3, breite = 43200;
  }
  // The unit names are the one thing kept across the reset; everything else starts from defaults.
  const std::array<std::string, MaxEinheiten> namen = z.Namen;
  z = TGr_Zeitachse{};
  z.Namen = namen;
  z.Art = art;
  z.Fensterbreite = breite;
  z.Zeiteinheit = 1;
  z.Faktoren = {1, 60, 1440, 10080, 43200, 525600, 0, 0, 0, 0};
  z.Hauptintervall = 1000;
  z.Nebenintervall = 100;
  const TSimZeit start = DatumZuZeit(Startzeit);
  const double anfang = start.Zaehler;
  z.Jahr = start.Jahr;
  z.Erstzeit = anfang;
  z.Fensteranfang = anfang;
  z.Datenschritt = Schritt;
  z.Zeichenschritt = Schritt;
  z.Anzahl = AnzahlZeilen;
}

bool TDatei_inBaum::ZeigeErgebnisgrafik(const std::string& datei, const TGrafikKonfNeu* extra,
                                         const std::vector<std::string>* namensliste) {
  Spalten.clear();
  Dateiname = langText(datei);
  if (!LeseDateikopf()) return false;
  if (namensliste == nullptr) {
    TKurvenauswahl* auswahl = kurvenauswahl();
    std::vector<std::string> ergebnis;
    // A cancelled selection returns before m_auswahlliste is replaced, so the previous choice is
    // offered again next time.
    if (auswahl == nullptr || !auswahl->Waehle(Dateiname, Spalten, m_auswahlliste, ergebnis)) return false;
    m_auswahlliste = std::move(ergebnis);
  }
  auto record = NeuerGrafikrecord(0);
  Kurvenwerte werte;
  int32_t anzahl = 0;
  if (!LeseDaten(Dateiname, namensliste, werte, *record, anzahl)) return false;
  // Has to follow LeseDaten, which sets the start time, step and row count used here.
  SetzeZeitachse(record->Zeitachse);
  record->AnzahlKurven = anzahl;
  record->TitelSichtbar = 1;
  record->Titel = Anlagenbezeichnung;
  const std::string titel = langText(_("Diagramm zu ") + Anlagenbezeichnung);
  TErgebnisgrafikZiel* ziel = grafikZiel();
  // Catches the cases where LeseDaten returned true without curves, so the target never receives
  // an empty chart.
  if (anzahl < 1 || ziel == nullptr) return false;
  ziel->Ergebnisdatei = Dateiname;
  // The record and the values move to the target and must not be used here afterwards; the
  // configuration goes to the report chart only, the window title to the other.
  if (DreiD != 0) ziel->ZeigeBerichtsgrafik(std::move(record), std::move(werte), extra);
  else ziel->ZeigeGrafik(std::move(record), std::move(werte), titel);
  return true;
}
