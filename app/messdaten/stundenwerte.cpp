#include "app/messdaten/stundenwerte.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr int32_t FortschrittAlle = 8192;

bool gueltig(double wert) { return wert < MesswertVorhandenBis; }

enum class TZelle { Zahl, Fehler, Ueberlauf };

// A cell read as a number: sign, digits with at most one decimal
// separator, exponent; nothing else. A number beyond the range of doubles is
// an overflow, one below it reads as 0.
TZelle leseZelle(std::string_view text, char dezimal, double& wert) {
  if (text.empty() || text.size() > 200) return TZelle::Fehler;
  char puffer[208];
  size_t n = 0, i = 0;
  if (text[0] == '+' || text[0] == '-') {  // from_chars takes only a minus sign
    if (text[0] == '-') puffer[n++] = '-';
    ++i;
  }
  bool punkt = false, ziffer = false;
  // The decimal magnitude of the first significant digit, counted from the
  // digits before the separator and the zeros after it.
  int32_t groesse = 0;
  bool signifikant = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == dezimal && !punkt) {
      punkt = true;
      puffer[n++] = '.';
      continue;
    }
    if (c < '0' || c > '9') return TZelle::Fehler;
    ziffer = true;
    if (c != '0') signifikant = true;
    if (!punkt && signifikant) ++groesse;
    if (punkt && !signifikant) --groesse;
    puffer[n++] = c;
  }
  if (!ziffer) return TZelle::Fehler;
  int32_t exponent = 0;
  if (i < text.size()) {  // the exponent: 'e', an optional sign, digits
    const std::string_view rest = text.substr(i + 1);
    const size_t anfang = !rest.empty() && (rest[0] == '+' || rest[0] == '-') ? 1 : 0;
    if (rest.size() == anfang || rest.find_first_not_of("0123456789", anfang) != std::string_view::npos)
      return TZelle::Fehler;
    for (size_t k = anfang; k < rest.size() && exponent < 100000; ++k) exponent = exponent * 10 + (rest[k] - '0');
    if (rest[0] == '-') exponent = -exponent;
    puffer[n++] = 'e';
    for (char c : rest) puffer[n++] = c == '+' ? '0' : c;
  }
  const auto [ende, fehler] = std::from_chars(puffer, puffer + n, wert, std::chars_format::general);
  if (ende != puffer + n) return TZelle::Fehler;
  if (fehler == std::errc::result_out_of_range) {
    if (groesse + exponent > 0) return TZelle::Ueberlauf;
    wert = 0.0;  // below the smallest double
    return TZelle::Zahl;
  }
  return fehler == std::errc() ? TZelle::Zahl : TZelle::Fehler;
}

}  // namespace

bool LiesMessreihen(const TJahrestabelle& tabelle, const TMessdatenbeschreibung& b, TMessreihen& reihen,
                    const TFortschritt& fortschritt) {
  const int32_t datensaetze = std::min(tabelle.Datensaetze(), int32_t{b.AnzahlDatensaetze});
  const int32_t zeilen = tabelle.Zeilen();
  const char dezimal = Zahlenformat().Dezimaltrenner;
  const std::string fehlercode = b.MitFehlercode != 0 ? b.Fehlercode.str() : std::string();
  const int64_t gesamt = int64_t{datensaetze} * zeilen;
  reihen.assign(static_cast<size_t>(datensaetze), {});
  for (int32_t d = 0; d < datensaetze; ++d) {
    std::vector<double>& reihe = reihen[static_cast<size_t>(d)];
    reihe.assign(static_cast<size_t>(zeilen), MesswertFehlt);
    for (int32_t z = 0; z < zeilen; ++z) {
      if (fortschritt && z % FortschrittAlle == 0 && !fortschritt(int64_t{d} * zeilen + z, gesamt)) return false;
      const std::string_view text = tabelle.Text(z, d);
      if (text.empty() || (!fehlercode.empty() && GleichOhneGross(text, fehlercode))) continue;
      double wert = 0.0;
      switch (leseZelle(text, dezimal, wert)) {
        case TZelle::Zahl: reihe[static_cast<size_t>(z)] = wert; break;
        case TZelle::Fehler: break;
        case TZelle::Ueberlauf:
          reihe.clear();
          MeldungsDialog(Format(_("Fehler in Messreihe \"%s\".\r\nDer Wert\r\n\"%s\"\r\nin Zeile %s kann nicht\r\nin "
                                  "eine Zahl umgewandelt werden.\r\nBitte uEberpruEfen Sie Ihre Eingaben."),
                                {Uebersetze(b.Datensaetze[d].Name.str()), std::string(text), std::to_string(z + 1)}),
                         mtError, mbOKOnly, 0, mbOK);
          return false;
      }
    }
  }
  return !fortschritt || fortschritt(gesamt, gesamt);
}

double MittelGueltigerWerte(const double* werte, int32_t n) {
  double summe = 0.0;
  int32_t anzahl = 0;
  for (int32_t i = 0; i < n; ++i)
    if (gueltig(werte[i])) {
      summe += werte[i];
      ++anzahl;
    }
  return anzahl > 0 ? summe / anzahl : MesswertFehlt;
}

void PruefeReihenzahl(const TMessreihen& reihen, const TMessdatenbeschreibung& b) {
  if (b.AnzahlDatensaetze < 0 || b.AnzahlDatensaetze > MaxMessdatensaetze ||
      reihen.size() != static_cast<size_t>(b.AnzahlDatensaetze))
    throw QuelException::Fmt(0, "%s Messreihen passen nicht zu %s MessdatensaEtzen",
                             {std::to_string(reihen.size()), std::to_string(b.AnzahlDatensaetze)});
}

TMessreihen BerechneStundenwerte(const TMessreihen& reihen, const TMessdatenbeschreibung& b) {
  PruefeReihenzahl(reihen, b);
  const int32_t jeStunde = 60 / IntervallMinuten(b);
  TMessreihen stunden(reihen.size());
  for (size_t d = 0; d < reihen.size(); ++d) {
    const std::vector<double>& werte = reihen[d];
    const TMessdatensatz& satz = b.Datensaetze[d];
    const double faktor = GewaehlterFaktor(satz.Einheiten);
    const double teiler = GewaehlteGemittelt(satz.Einheiten) ? jeStunde : 1;
    const double korrektur = satz.Korrekturfaktor, offset = satz.Offset;
    std::vector<double>& aus = stunden[d];
    aus.assign(werte.size() / static_cast<size_t>(jeStunde), MesswertFehlt);
    for (size_t h = 0; h < aus.size(); ++h) {
      const double* stunde = werte.data() + h * static_cast<size_t>(jeStunde);
      double summe = 0.0;
      bool fehler = false;
      for (int32_t k = 0; k < jeStunde && !fehler; ++k) {
        if (gueltig(stunde[k])) {
          summe += stunde[k];
          continue;
        }
        switch (b.Fehlerbehandlung) {
          case FehlerNullsetzen: break;
          case FehlerGanzeStunde: fehler = true; break;
          default: {
            const double mittel = MittelGueltigerWerte(stunde, jeStunde);
            fehler = !gueltig(mittel);
            summe += fehler ? 0.0 : mittel;
          }
        }
      }
      if (fehler) continue;
      const double wert = faktor * summe / teiler * korrektur + offset;
      // Values near the largest double can overflow in the conversion; such
      // an hour is no measurement rather than an infinite one.
      if (std::isfinite(wert) && gueltig(wert)) aus[h] = wert;
    }
  }
  return stunden;
}

void EntferneSchalttag(TMessreihen& stunden, double messbeginn) {
  if (TageImKalenderjahr(JahrVon(messbeginn)) != 366) return;
  constexpr size_t ErsteStunde = 59 * 24;  // 29 February 00:00
  for (std::vector<double>& reihe : stunden) {
    if (reihe.size() < ErsteStunde + 24) continue;
    reihe.erase(reihe.begin() + ErsteStunde, reihe.begin() + ErsteStunde + 24);
  }
}
