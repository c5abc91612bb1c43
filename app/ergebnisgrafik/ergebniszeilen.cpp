#include "app/ergebnisgrafik/ergebniszeilen.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "foundation/kern/lesedatei.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr size_t Blockgroesse = 1 << 20;

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// The runs of digits of a text and the characters between them.
struct TZahlengruppen {
  int32_t Zahl[3] = {0, 0, 0};
  int32_t Stellen[3] = {0, 0, 0};
  int Anzahl = 0;
};

// Up to three numbers, each followed by one separator of `trenner` (the last
// one's optional); false for anything else.
bool zerlegeDatum(std::string_view text, TZahlengruppen& g) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t ende = text.size();
  while (ende > i && text[ende - 1] == ' ') --ende;
  while (i < ende) {
    if (g.Anzahl == 3) return false;
    int32_t zahl = 0, stellen = 0;
    while (i < ende && istZiffer(text[i]) && stellen < 9) zahl = zahl * 10 + (text[i++] - '0'), ++stellen;
    if (stellen == 0) return false;
    g.Zahl[g.Anzahl] = zahl;
    g.Stellen[g.Anzahl++] = stellen;
    if (i == ende) break;
    const char c = text[i++];
    if (c != '.' && c != '/' && c != '-') return false;
  }
  return g.Anzahl >= 2;
}

bool istSchaltjahr(int32_t jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

// Days from 1 January of the year 1 to the date (proleptic Gregorian).
int64_t tageSeitJahrEins(int32_t jahr, int32_t monat, int32_t tag) {
  const int64_t vorher = jahr - 1;
  const int64_t schalttage = vorher / 4 - vorher / 100 + vorher / 400;
  const int32_t februar = monat > 2 && istSchaltjahr(jahr) ? 1 : 0;
  return vorher * 365 + schalttage + Monatsanfaenge[static_cast<size_t>(monat - 1)] + februar + tag - 1;
}

}  // namespace

double KalenderZuDatum(int32_t jahr, int32_t monat, int32_t tag) {
  static const int64_t nullpunkt = tageSeitJahrEins(1899, 12, 30);  // date-time values count from here
  return static_cast<double>(tageSeitJahrEins(jahr, monat, tag) - nullpunkt);
}

TErgebniszeilenleser::TErgebniszeilenleser(const std::string& datei, size_t hoechstens) : m_hoechstens(hoechstens) {
  const TLesedatei offen = OeffneGewoehnlicheDatei(datei);
  if (offen.Fd < 0) return;
  m_datei = ::fdopen(offen.Fd, "rb");
  if (m_datei == nullptr) {
    ::close(offen.Fd);
    return;
  }
  m_groesse = offen.Groesse;
  m_puffer.resize(std::min(Blockgroesse, std::max<size_t>(m_hoechstens, 1)));
}

TErgebniszeilenleser::~TErgebniszeilenleser() {
  if (m_datei != nullptr) std::fclose(m_datei);
}

uint64_t TErgebniszeilenleser::Rest() const {
  const uint64_t imPuffer = m_ende - m_anfang;
  return m_groesse > m_gelesen ? m_groesse - m_gelesen + imPuffer : imPuffer;
}

bool TErgebniszeilenleser::fuelle() {
  if (m_dateiende) return false;
  // Keep the unfinished line at the front; grow when it fills the buffer.
  if (m_anfang > 0) {
    std::memmove(m_puffer.data(), m_puffer.data() + m_anfang, m_ende - m_anfang);
    m_ende -= m_anfang;
    m_anfang = 0;
  }
  if (m_ende == m_puffer.size()) {
    if (m_ende >= m_hoechstens) {
      m_zuLang = m_dateiende = true;
      return false;
    }
    m_puffer.resize(std::min(m_puffer.size() * 2, m_hoechstens));
  }
  const size_t gelesen = std::fread(m_puffer.data() + m_ende, 1, m_puffer.size() - m_ende, m_datei);
  m_gelesen += gelesen;
  m_ende += gelesen;
  if (gelesen == 0) m_dateiende = true;
  return gelesen > 0;
}

bool TErgebniszeilenleser::Naechste(std::string_view& zeile) {
  if (m_datei == nullptr) return false;
  size_t suche = m_anfang;
  for (;;) {
    if (m_nachCR && m_anfang < m_ende) {
      if (m_puffer[m_anfang] == '\n') ++m_anfang;
      m_nachCR = false;
      suche = m_anfang;
    }
    const char* anfang = m_puffer.data() + suche;
    const char* ende = m_puffer.data() + m_ende;
    const char* p = anfang;
    while (p < ende && *p != '\n' && *p != '\r') ++p;
    if (p < ende) {
      zeile = std::string_view(m_puffer.data() + m_anfang, static_cast<size_t>(p - (m_puffer.data() + m_anfang)));
      m_anfang = static_cast<size_t>(p - m_puffer.data()) + 1;
      m_nachCR = *p == '\r';
      return true;
    }
    const size_t schonGesucht = m_ende - m_anfang;
    if (!fuelle()) {
      if (m_zuLang || m_nachCR || m_anfang >= m_ende) return false;
      zeile = std::string_view(m_puffer.data() + m_anfang, m_ende - m_anfang);
      m_anfang = m_ende;
      return true;
    }
    suche = m_anfang + schonGesucht;
  }
}

std::string_view Feld(std::string_view zeile, int n) {
  size_t anfang = 0;
  for (int i = 1; i < n; ++i) {
    const size_t tab = zeile.find('\t', anfang);
    if (tab == std::string_view::npos) return {};
    anfang = tab + 1;
  }
  const size_t ende = zeile.find('\t', anfang);
  return zeile.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
}

bool LiesErgZahl(std::string_view text, double& wert) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.size() > 64) return false;
  char puffer[64];
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only what a number may hold: from_chars would also read "inf" and "nan".
    if (!istZiffer(c) && c != '.' && c != ',' && c != '-' && c != 'e' && c != 'E') return false;
    puffer[i] = c == ',' ? '.' : c;
  }
  double gelesen = 0;
  const auto [ende, fehler] = std::from_chars(puffer, puffer + text.size(), gelesen);
  if (fehler != std::errc() || ende != puffer + text.size() || !std::isfinite(gelesen)) return false;
  wert = gelesen;
  return true;
}

std::optional<double> LiesDatumInForm(std::string_view text, TDatumsform form) {
  TZahlengruppen g;
  if (!zerlegeDatum(text, g)) return std::nullopt;
  int32_t tag = 0, monat = 0, jahr = 1998, jahrStellen = 4;
  if (form == TDatumsform::JahrMonatTag) {
    if (g.Anzahl != 3) return std::nullopt;
    jahr = g.Zahl[0], jahrStellen = g.Stellen[0], monat = g.Zahl[1], tag = g.Zahl[2];
  } else {
    tag = g.Zahl[form == TDatumsform::TagMonatJahr ? 0 : 1];
    monat = g.Zahl[form == TDatumsform::TagMonatJahr ? 1 : 0];
    if (g.Anzahl == 3) jahr = g.Zahl[2], jahrStellen = g.Stellen[2];
  }
  if (jahrStellen <= 2) jahr += jahr < 50 ? 2000 : 1900;
  if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return std::nullopt;
  const int32_t laenge = Monatslaengen[static_cast<size_t>(monat - 1)] + (monat == 2 && istSchaltjahr(jahr) ? 1 : 0);
  if (tag > laenge) return std::nullopt;
  return KalenderZuDatum(jahr, monat, tag);
}

std::vector<TDatumsform> MoeglicheDatumsformen(std::string_view text) {
  TZahlengruppen g;
  if (zerlegeDatum(text, g) && g.Anzahl == 3 && g.Stellen[0] == 4) return {TDatumsform::JahrMonatTag};
  if (Dateizahlenformat().TagZuerst()) return {TDatumsform::TagMonatJahr, TDatumsform::MonatTagJahr};
  return {TDatumsform::MonatTagJahr, TDatumsform::TagMonatJahr};
}

std::optional<double> LiesUhrzeitWert(std::string_view text) {
  int32_t teile[3] = {0, 0, 0};
  int anzahl = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  while (i < text.size() && istZiffer(text[i])) {
    if (anzahl == 3) return std::nullopt;
    int32_t zahl = 0, stellen = 0;
    while (i < text.size() && istZiffer(text[i]) && stellen < 4) zahl = zahl * 10 + (text[i++] - '0'), ++stellen;
    teile[anzahl++] = zahl;
    if (i < text.size() && text[i] != ' ' && !istZiffer(text[i])) ++i;  // the separator
  }
  if (anzahl == 0) return std::nullopt;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::string_view rest = text.substr(i);
  int32_t stunde = teile[0];
  if (rest == "PM" || rest == "pm") {
    if (stunde > 12) return std::nullopt;
    if (stunde < 12) stunde += 12;
  } else if (rest == "AM" || rest == "am") {
    if (stunde > 12) return std::nullopt;
    if (stunde == 12) stunde = 0;
  } else if (!rest.empty()) {
    return std::nullopt;
  }
  if (stunde > 24 || teile[1] > 59 || teile[2] > 59) return std::nullopt;
  return (stunde * 3600.0 + teile[1] * 60.0 + teile[2]) / 86400.0;
}
