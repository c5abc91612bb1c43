// The heating demand's tables: set and averaged temperatures, load
// fraction, window irradiance, the hourly demand and the three ways of
// fixing it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/presetlib/heizwaerme.h"
#include "plugins/solarbasis/fensterstrahlprozessor.h"

namespace {

constexpr double Startleistung = 6000;        // first guess of the fit [W]
constexpr int32_t MaxAnpassungen = 101;
constexpr double Anpassungsgenauigkeit = 1e-5;

// Share of the demand that the solar gains of one façade may cover at most.
constexpr std::array<double, AnzahlFassaden> Deckungsgrenze = {0.20, 0.25, 0.30, 0.25};
// Azimuth of each façade [rad, 0 south, west positive].
constexpr std::array<double, AnzahlFassaden> Fassadenazimut = {std::numbers::pi, std::numbers::pi / 2, 0.0,
                                                              -std::numbers::pi / 2};

// Month (0..11) of each hour of the 365-day year.
const std::array<uint8_t, StundenImJahr>& monatDerStunde() {
  static const std::array<uint8_t, StundenImJahr> tabelle = [] {
    std::array<uint8_t, StundenImJahr> t{};
    for (size_t monat = 0; monat < 12; ++monat)
      for (int32_t tag = Monatsanfaenge[monat]; tag < Monatsanfaenge[monat + 1]; ++tag)
        std::fill_n(t.begin() + tag * 24, 24, static_cast<uint8_t>(monat));
    return t;
  }();
  return tabelle;
}

// Hours over which the outside temperature is averaged, by construction.
int32_t mittelungsstunden(uint8_t bauweise) {
  switch (bauweise) {
    case 0: return 2;
    case 2: return 12;
    default: return 6;
  }
}

}  // namespace

void THeizwaerme::BerechneRaumsolltemperaturen() {
  const THeizwaermeParameter& p = m_parameter;
  const TFeiertagstabelle keineFeiertage;
  TSimZeit uhr;
  for (int32_t tag = 0; tag < 365; ++tag) {
    SetzeMinute(tag * MinutenProTag, uhr);
    const auto& absenkung = p.Absenkstunden[Tagesart(uhr, keineFeiertage)];
    for (int32_t stunde = 0; stunde < 24; ++stunde)
      m_soll[static_cast<size_t>(tag * 24 + stunde)] = p.Norminnentemperatur - absenkung[stunde] * p.Absenkung;
  }
}

// The mean of the hour and the N − 1 hours before it; the first hours of
// January reach back into the end of December.
void THeizwaerme::BerechneMittlereAussentemperatur() {
  const int32_t n = mittelungsstunden(m_parameter.Bauweise);
  const TStundenwerte* werte = m_stundenwerte != nullptr ? *m_stundenwerte : nullptr;
  if (werte == nullptr) {
    m_mittel.fill(0);
    return;
  }
  const double* t = werte->data() + ReiheTemperatur * StundenImJahr;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    double summe = 0;
    for (int32_t k = h - n + 1; k <= h; ++k) summe += t[(k + StundenImJahr) % StundenImJahr];
    m_mittel[static_cast<size_t>(h)] = summe / n;
  }
}

void THeizwaerme::BerechneLastanteil() {
  BerechneRaumsolltemperaturen();
  BerechneMittlereAussentemperatur();
  const double grenze = m_parameter.Heizgrenztemperatur, norm = m_parameter.Normaussentemperatur;
  for (size_t h = 0; h < m_lastanteil.size(); ++h)
    m_lastanteil[h] = grenze > norm ? std::clamp((grenze - m_mittel[h]) / (grenze - norm), 0.0, 1.0) : 0.0;
}

void THeizwaerme::BerechneFenstereinstrahlung() {
  for (auto& tabelle : m_fenster) tabelle.fill(0);
  if (m_stundenwerte == nullptr || *m_stundenwerte == nullptr) {
    DebugMeldung("HeizwaErme: keine Wetterdaten, die Fenster bekommen keine Sonne");
    return;
  }
  const TFenstertyp& typ = Fenstertypen[std::min<size_t>(m_parameter.Fenstertyp, Fenstertypen.size() - 1)];
  for (size_t f = 0; f < AnzahlFassaden; ++f) {
    THeizkreisStrahlprozessor fenster;
    fenster.InitWindow(m_zeitbezug, m_stundenwerte, m_breitengrad, m_laengengrad, m_zeitverschiebung,
                       std::numbers::pi / 2, Fassadenazimut[f], typ.g, typ.Exponent);
    double einfallend = 0;
    for (int32_t stunde = 1; stunde <= StundenImJahr; ++stunde)
      fenster.ComputeHour(stunde, einfallend, m_fenster[f][static_cast<size_t>(stunde - 1)]);
  }
}

double THeizwaerme::ZieheGewinneAb(int32_t h, double bedarf) const {
  const THeizwaermeParameter& p = m_parameter;
  const int32_t stunde = h % 24;
  const double innen = stunde >= 6 && stunde <= 22 ? p.QInnen * p.Bruttogeschossflaeche : 0.0;
  const double rest = bedarf - innen;
  if (rest <= 0) return 0;
  const double anteile[AnzahlFassaden] = {p.FensteranteilNord, p.FensteranteilOst, p.FensteranteilSued,
                                          p.FensteranteilWest};
  double ergebnis = rest;
  for (size_t f = 0; f < AnzahlFassaden; ++f) {
    const double fenstergewinn = m_fenster[f][static_cast<size_t>(h)] * p.Bruttogeschossflaeche * anteile[f];
    ergebnis -= std::min(fenstergewinn, Deckungsgrenze[f] * rest);
  }
  return std::max(ergebnis, 0.0);
}

double THeizwaerme::Stundenbedarf(int32_t ersterTag, int32_t tage, double pth, double raum, double normaussen,
                                  double heizgrenze, const std::array<double, 12>& faktoren,
                                  TStundentabelle& ziel) const {
  const auto& monat = monatDerStunde();
  const double spreizung = raum - normaussen;
  double summe = 0;
  const int32_t ende = std::min(ersterTag + tage, 365) * 24;
  for (int32_t h = std::max(ersterTag, 0) * 24; h < ende; ++h) {
    const size_t i = static_cast<size_t>(h);
    double d = 0;
    if (m_mittel[i] < heizgrenze && m_parameter.Betriebstage[h / 24] != 0 && spreizung > 0) {
      const double t = std::max(m_mittel[i], normaussen);
      d = pth * (m_soll[i] - t) / spreizung;
    }
    d = ZieheGewinneAb(h, d) * faktoren[monat[i]];
    ziel[i] = d;
    summe += d;
  }
  return summe * 3600;
}

void THeizwaerme::FuelleBedarfsBerechnung(THeizwaermeBedarfsBerechnung& b) const {
  const THeizwaermeParameter& p = m_parameter;
  b.Vorgabetyp = p.Vorgabetyp;
  b.Jahresbedarf = p.WaermebedarfJaehrlich;
  b.Normwaermestrombedarf = p.Normwaermestrombedarf;
  b.Flaeche = p.Bruttogeschossflaeche;
  b.Raumtemperatur = p.Norminnentemperatur;
  b.Heizgrenztemperatur = p.Heizgrenztemperatur;
  b.Normaussentemperatur = p.Normaussentemperatur;
  std::array<double, 12> monate{};
  std::copy(std::begin(p.ErzeugerwaermeabgabenMonatlich), std::end(p.ErzeugerwaermeabgabenMonatlich), monate.begin());
  b.Vorgegeben.setWerte(monate);
  std::copy(&p.Absenkstunden[0][0], &p.Absenkstunden[0][0] + 7 * 24, &b.Absenkstunden[0][0]);
  b.Absenkung = p.Absenkung;
}

void THeizwaerme::RechneNachVorgabetyp(THeizwaermeBedarfsBerechnung& b) {
  THeizwaermeParameter& p = m_parameter;
  m_monatsfaktoren.fill(1);
  m_plausibel = true;
  b.Plausibel = 1;
  switch (b.Vorgabetyp) {
    case 0:
      b.Normwaermestrombedarf = p.Normwaermestrombedarf;
      p.WaermebedarfJaehrlich = BerechneBedarf();
      b.Jahresbedarf = p.WaermebedarfJaehrlich;
      break;
    case 1:
      p.WaermebedarfJaehrlich = b.Jahresbedarf;
      b.Normwaermestrombedarf = PasseNormwaermestromAn(b);
      p.Normwaermestrombedarf = b.Normwaermestrombedarf;
      break;
    case 2:
      b.Jahresbedarf = b.Vorgegeben.Summe();
      p.WaermebedarfJaehrlich = b.Jahresbedarf;
      b.Normwaermestrombedarf = PasseNormwaermestromAn(b);
      p.Normwaermestrombedarf = b.Normwaermestrombedarf;
      b.Plausibel = PruefeMonatswerte(b) ? 1 : 0;
      break;
    default:
      break;
  }
}

double THeizwaerme::BerechneBedarf() {
  THeizwaermeParameter& p = m_parameter;
  m_plausibel = true;
  BerechneLastanteil();
  if (p.Vorgabetyp == 1 || p.Vorgabetyp == 2) {
    THeizwaermeBedarfsBerechnung b;
    FuelleBedarfsBerechnung(b);
    RechneNachVorgabetyp(b);
  } else {
    m_anpassungGescheitert = false;
  }
  return Stundenbedarf(0, 365, p.Normwaermestrombedarf, p.Norminnentemperatur, p.Normaussentemperatur,
                       p.Heizgrenztemperatur, m_monatsfaktoren, m_bedarf);
}

// Pth is scaled by target / model demand until the two agree within 1e-5;
// a model without any demand leaves it where it is.
double THeizwaerme::PasseNormwaermestromAn(const THeizwaermeBedarfsBerechnung& b) {
  BerechneRaumsolltemperaturen();
  BerechneMittlereAussentemperatur();
  std::array<double, 12> eins;
  eins.fill(1);
  double pth = Startleistung;
  for (int32_t i = 0; i < MaxAnpassungen; ++i) {
    const double e = Stundenbedarf(0, 365, pth, b.Raumtemperatur, b.Normaussentemperatur, b.Heizgrenztemperatur, eins,
                                   m_schmierblatt);
    const double k = e == 0 ? 1.0 : b.Jahresbedarf / e;
    if (std::abs(1 - k) < Anpassungsgenauigkeit) {
      m_bedarf = m_schmierblatt;
      m_anpassungGescheitert = false;
      return pth;
    }
    pth *= k;
  }
  m_anpassungGescheitert = true;
  return 0;
}

double THeizwaerme::Monatsbedarf(int32_t monat, const THeizwaermeBedarfsBerechnung& b, TStundentabelle& ziel) const {
  const size_t m = static_cast<size_t>(monat);
  return Stundenbedarf(Monatsanfaenge[m], Monatslaengen[m], b.Normwaermestrombedarf, b.Raumtemperatur,
                       b.Normaussentemperatur, b.Heizgrenztemperatur, m_monatsfaktoren, ziel);
}

// December first: a month without a given demand is switched off; one whose
// model demand stays below half its value fails, and the check ends there
// with every month switched on again.
bool THeizwaerme::PruefeMonatswerte(THeizwaermeBedarfsBerechnung& b) {
  const THeizwaermeParameter& p = m_parameter;
  for (int32_t m = 11; m >= 0; --m) {
    const size_t i = static_cast<size_t>(m);
    const double vorgabe = p.ErzeugerwaermeabgabenMonatlich[i];
    if (vorgabe <= 0) {
      m_monatsfaktoren[i] = 0;
      continue;
    }
    m_monatsfaktoren[i] = 1;
    const double berechnet = Monatsbedarf(m, b, m_schmierblatt);
    b.Berechnet.setWert(m, berechnet);
    if (berechnet / vorgabe >= 0.5) continue;
    m_plausibel = false;
    m_unpassenderMonat = m;
    b.Plausibel = 0;
    b.UnpassenderMonat = m;
    m_monatsfaktoren.fill(1);
    return false;
  }
  return true;
}

std::array<double, 12> THeizwaerme::BedarfJeMonat() const {
  std::array<double, 12> monate{};
  const auto& monat = monatDerStunde();
  for (size_t h = 0; h < m_bedarf.size(); ++h) monate[monat[h]] += m_bedarf[h] * 3600;
  return monate;
}

void THeizwaerme::FuelleLeereMonatswerte(const THeizwaermeBedarfsBerechnung& b) {
  double* monate = m_parameter.ErzeugerwaermeabgabenMonatlich;
  if (std::any_of(monate, monate + 12, [](double v) { return v > 0; })) return;
  for (int32_t m = 0; m < 12; ++m) monate[m] = Monatsbedarf(m, b, m_schmierblatt);
}
