#include "foundation/einheiten/einheiten.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// A units table holds some hundred short lines; anything far beyond that is
// not a units table and is refused before it is read [bytes].
constexpr size_t MaxDateiGroesse = size_t{4} << 20;

// The class library formats at most 18 decimals; a table asking for more
// gets that many.
constexpr int MaxDezimalen = 18;

struct TZeile {
  int Nummer;  // line number in the file, from 1
  std::string Text;
};

char art(const TZeile& z) { return z.Text.empty() ? '\0' : z.Text[0]; }

// The lines of the file without line ends; empty lines are dropped.
std::vector<TZeile> liesZeilen(const std::string& datei) {
  const std::string inhalt = LeseEinheitentext(datei);
  std::vector<TZeile> zeilen;
  int nummer = 0;
  size_t anfang = 0;
  while (anfang < inhalt.size()) {
    size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    ++nummer;
    std::string text = inhalt.substr(anfang, ende - anfang);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (!text.empty()) zeilen.push_back({nummer, std::move(text)});
    anfang = ende + 1;
  }
  return zeilen;
}

[[noreturn]] void keineZahl(const std::string& feld, const TZeile& z, const std::string& datei) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "'%s' ist keine guEltige Zahl (Zeile %d von %s)",
                           {feld, z.Nummer, datei});
}

int32_t ganzzahlFeld(const TZeile& z, int n, const std::string& datei) {
  const std::string feld = Trim(LiesFeld(z.Text, n, '\t'));
  int32_t wert = 0;
  if (!LiesGanzzahl(feld, wert)) keineZahl(feld, z, datei);
  return wert;
}

// A factor must be a finite number other than 0, since values are divided by
// it; an offset any finite number.
double zahlFeld(const TZeile& z, int n, bool istFaktor, const std::string& datei) {
  const std::string feld = Trim(LiesFeld(z.Text, n, '\t'));
  double wert = 0.0;
  if (!LiesZahlGanz(feld, '.', wert) || !std::isfinite(wert) || (istFaktor && wert == 0.0)) keineZahl(feld, z, datei);
  return wert;
}

// The value in fixed notation as the class library writes it with precision
// 10: rounded to 10 significant digits, and in scientific notation when it
// has more than 10 digits before the separator.
std::string festMitPraezision10(double wert, int dezimalen) {
  const char trenner = Zahlenformat().Dezimaltrenner;
  if (!std::isfinite(wert)) return ZahlFest(wert, dezimalen, trenner);
  const double gerundet = RundeSignifikant(10, wert);
  if (std::fabs(gerundet) >= 1e10) return ZahlAllgemein(wert, trenner, 10);
  return ZahlFest(gerundet, dezimalen, trenner);
}

// Trailing zeros of the decimals go, and the separator when nothing is left
// after it. A scientific text keeps its exponent as it is.
void ohneEndnullen(std::string& text) {
  const char trenner = Zahlenformat().Dezimaltrenner;
  if (text.find(trenner) == std::string::npos || text.find('E') != std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == trenner) text.pop_back();
}

void zeigeEinheit(const TEinheitenGroesse& g, int einheit, double wert, TUmrechnung& ergebnis) {
  const TEinheit& e = g.Einheiten[static_cast<size_t>(einheit)];
  ergebnis.Faktor = e.Faktor;
  ergebnis.OffSet = e.OffSet;
  ergebnis.EinhStr = e.Name;
  const int dezimalen = g.UntererExponent < -2 ? std::min(-g.UntererExponent, MaxDezimalen) : 2;
  ergebnis.ZahlStr = festMitPraezision10((wert - e.OffSet) / e.Faktor, dezimalen);
}

// Reads the quantities into `groessen` until the file, the table or a
// quantity's room for units ends, or a structure fault stops it.
void ladeGroessen(const std::vector<TZeile>& zeilen, const std::string& datei, std::vector<TEinheitenGroesse>& groessen) {
  const size_t n = zeilen.size();
  size_t i = 0;
  while (true) {
    while (i < n && art(zeilen[i]) != 'F') ++i;
    if (i >= n) return;
    TEinheitenGroesse g;
    g.Schluessel = LiesFeld(zeilen[i].Text, 2, '\t');
    g.ObererExponent = ganzzahlFeld(zeilen[i], 4, datei);
    g.UntererExponent = ganzzahlFeld(zeilen[i], 5, datei);
    const size_t groessenZeile = i++;
    while (i < n && (art(zeilen[i]) == '-' || art(zeilen[i]) == 'e')) ++i;
    if (i >= n) return;  // a quantity cut off by the end of the file does not count
    if (art(zeilen[i]) != 'x') {
      DebugMeldung(Format("Einheitentabelle %s: Zeile %d, erwartet war die gewaehlte Einheit (x) der Groesse aus Zeile %d",
                          {datei, zeilen[i].Nummer, zeilen[groessenZeile].Nummer}));
      ZeigeNachricht(_("Fehler in Struktur von: ") + datei);
      return;
    }
    // The units are the unbroken run of 'e' and 'x' lines around the chosen
    // one: back to the nearest '-' or the quantity's own line, then forward.
    size_t j = i - 1;
    while (art(zeilen[j]) != '-' && art(zeilen[j]) != 'F') --j;
    bool voll = false;
    for (i = j + 1; i < n && (art(zeilen[i]) == 'e' || art(zeilen[i]) == 'x'); ++i) {
      if (art(zeilen[i]) == 'x') g.Gewaehlt = static_cast<int32_t>(g.Einheiten.size());
      g.Einheiten.push_back({LiesFeld(zeilen[i].Text, 2, '\t'), zahlFeld(zeilen[i], 3, true, datei),
                             zahlFeld(zeilen[i], 4, false, datei)});
      if (g.Einheiten.size() == MaxEinheitenJeGroesse) {
        voll = true;  // a full quantity still counts, but ends the whole load
        break;
      }
    }
    groessen.push_back(std::move(g));
    if (voll || groessen.size() == MaxEinheitenGroessen) return;
  }
}

}  // namespace

void TEinheiten::SetDatei(const std::string& datei) {
  m_datei = datei;
  const std::vector<TZeile> zeilen = liesZeilen(datei);
  m_groessen.clear();
  m_schluessel.clear();
  // The key list follows the quantities also when a bad number ends the load.
  const auto schluesselErneuern = [this] {
    for (const TEinheitenGroesse& g : m_groessen) m_schluessel.push_back(g.Schluessel);
  };
  try {
    ladeGroessen(zeilen, datei, m_groessen);
  } catch (...) {
    schluesselErneuern();
    throw;
  }
  schluesselErneuern();
}

std::string LeseEinheitentext(const std::string& datei) {
  std::optional<std::string> text = LeseTextdatei(datei, MaxDateiGroesse);
  if (!text) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht geoEffnet werden.", {datei});
  return std::move(*text);
}

std::shared_ptr<const TEinheiten> GespeicherteEinheiten(const std::string& datei) {
  // Years computed side by side format values at the same time: a table
  // once handed out is never changed, a new text gives a new table.
  static std::mutex sperre;
  static std::shared_ptr<const TEinheiten> tabelle;
  static std::string geladen;  // the name and the text the table was read from
  std::string jetzt = datei + '\0';
  bool gelesen = false;
  try {
    jetzt += LeseEinheitentext(datei);
    gelesen = true;
  } catch (const QuelException&) {
    // SetDatei below raises the same
  }
  const std::lock_guard<std::mutex> gesperrt(sperre);
  if (!gelesen || jetzt != geladen || !tabelle) {
    geladen.clear();
    auto neu = std::make_shared<TEinheiten>();
    neu->SetDatei(datei);
    tabelle = std::move(neu);
    if (gelesen) geladen = std::move(jetzt);
  }
  return tabelle;
}

void TEinheiten::Umrechnen(std::string_view schluessel, double wert, bool automatisch, TUmrechnung& ergebnis) const {
  std::error_code fehler;
  if (!std::filesystem::exists(m_datei, fehler)) {
    ZeigeNachricht(_("Einheitendatei ") + m_datei + _(" nicht gefunden"));
    return;
  }
  const auto gefunden = std::find_if(m_groessen.begin(), m_groessen.end(),
                                     [&](const TEinheitenGroesse& g) { return g.Schluessel == schluessel; });
  if (gefunden == m_groessen.end()) {
    if (GleichOhneGross(schluessel, "Pseudo") || GleichOhneGross(schluessel, "GeldBRD")) {
      ergebnis.ZahlStr = ZahlAllgemein(wert, Zahlenformat().Dezimaltrenner);
    } else {
      ZeigeNachricht(std::string(schluessel) + _(" nicht gefunden!"));
      ergebnis.ZahlStr = "1";
    }
    ergebnis.EinhStr = "???";
    ergebnis.Faktor = 1.0;
    ergebnis.OffSet = 0.0;
    return;
  }
  const TEinheitenGroesse& g = *gefunden;
  const int anzahl = static_cast<int>(g.Einheiten.size());
  int einheit = g.Gewaehlt;
  zeigeEinheit(g, einheit, wert, ergebnis);
  // Move along the family while the shown number has too many or too few
  // digits; the chosen unit of the table stays as it is.
  for (int tiefe = 0; automatisch; ++tiefe) {
    if (tiefe == 20) {
      MeldungsDialog(_("Fehler beim Einheitenumrechnen!"), mtError, mbOKOnly, 0, mbOK);
      break;
    }
    const double angezeigt = (wert - ergebnis.OffSet) / ergebnis.Faktor;
    if (angezeigt == 0.0) break;
    const double exponent = std::nearbyint(std::log10(std::fabs(angezeigt)));
    if (exponent > g.ObererExponent && einheit + 1 < anzahl)
      ++einheit;
    else if (exponent < g.UntererExponent && einheit > 0)
      --einheit;
    else
      break;
    zeigeEinheit(g, einheit, wert, ergebnis);
  }
  ohneEndnullen(ergebnis.ZahlStr);
}

double EinheitenTextZuWert(std::string_view text, double offset, double faktor) {
  const std::string normal = Trim(EinheitenTextNormalisieren(text));
  if (normal.empty()) return offset;
  double wert = 0.0;
  if (!LiesZahlGanz(normal, Zahlenformat().Dezimaltrenner, wert))
    throw Enub_StrToFloatError(Format(_("%s kann nicht als Zahl interpretiert werden"), {normal}));
  return wert * faktor + offset;
}

std::string EinheitenTextNormalisieren(std::string_view text) {
  if (Trim(text) == "-") return "-0";
  const TZahlenformat& zf = Zahlenformat();
  const size_t komma = text.find(zf.Dezimaltrenner);
  const std::string_view ganz = text.substr(0, komma);
  const std::string_view bruch = komma == std::string_view::npos ? std::string_view() : text.substr(komma);
  if (bruch.find(zf.Dezimaltrenner, 1) != std::string_view::npos) return std::string(text);
  // The first group holds 1 to 3 characters (a sign among them), every
  // further group exactly 3.
  const std::vector<std::string> gruppen = ZerlegeString(ganz, zf.Tausendertrenner);
  if (gruppen.size() < 2 || gruppen[0].empty() || gruppen[0].size() > 3) return std::string(text);
  std::string ergebnis = gruppen[0];
  for (size_t k = 1; k < gruppen.size(); ++k) {
    if (gruppen[k].size() != 3) return std::string(text);
    ergebnis += gruppen[k];
  }
  return ergebnis + std::string(bruch);
}

double RundeSignifikant(int n, double wert) {
  if (n <= 0 || wert == 0.0 || !std::isfinite(wert)) return wert;
  // k is the decimal exponent of the leading digit; the last kept digit sits
  // at 10^(k - n + 1). Scaling by a power of ten that is exact (rather than
  // multiplying by a tiny step) keeps 0.012 from coming back as 0.0120000001.
  const double k = std::nearbyint(std::log10(std::fabs(wert)) - 0.5);
  const double stellen = n - 1 - k;
  if (stellen >= 0) {
    const double skala = std::pow(10.0, stellen);
    if (!std::isfinite(wert * skala)) return wert;
    return std::nearbyint(wert * skala) / skala;
  }
  const double schritt = std::pow(10.0, -stellen);
  return std::nearbyint(wert / schritt) * schritt;
}

std::string GrenzwertText(double wert) {
  if (wert == 0.0) return "0";
  const char trenner = Zahlenformat().Dezimaltrenner;
  const double k = std::nearbyint(std::log10(std::fabs(wert)) - 0.5);
  if (k <= 0) return ZahlFest(wert, static_cast<int>(1 - k), trenner);
  return ZahlFest(wert, 0, trenner);
}
