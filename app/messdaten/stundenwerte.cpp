#include "app/messdaten/stundenwerte.h"

#include <cctype>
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
      // A number below the range of doubles reads as 0, one beyond it stops the reading.
      switch (LiesZahlGanzImBereich(text, dezimal, wert)) {
        case TZahlLesung::Zahl: reihe[static_cast<size_t>(z)] = wert; break;
        case TZahlLesung::Unterlauf: reihe[static_cast<size_t>(z)] = 0.0; break;
        case TZahlLesung::Keine: break;
        case TZahlLesung::Ueberlauf:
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
