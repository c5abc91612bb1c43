// The boiler through a run: sizing at the run's set-up, the minute step and
// the hourly step.
#include "plugins/storagelib/brenner_mod.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
// The water content holds 1.2 times what passes in 6 minutes at the design
// flow, but at least that at the boiler's power and a 40 K spread.
constexpr double InhaltSekunden = 6 * 60 * 1.2;  // [s]
constexpr double InhaltSpreizung = 40.0;         // [K]

}  // namespace

void Tbrenner_mod::setzeVerbrauchsnamen() {
  if (m_ergBrennstoff < 0 || m_ergBrennstoff >= static_cast<int32_t>(m_ergrecs.size())) return;
  Ergrec& e = *m_ergrecs[static_cast<size_t>(m_ergBrennstoff)];
  TBrennstoffRecord& b = Parameter.Brennstoff;
  const std::string name = b.Name.str();
  e.Langname = BaueZusammengesetzt({N_("Verbrauch"), " ", name});
  e.Kurzname = BaueZusammengesetzt({N_("Verbr."), " ", name});
  b.VerbrauchKurz = e.Kurzname.str();
  e.Einheit = b.Einheitencode;
  e.Text = b.Einheitencode < Ergebniseinheiten.size() ? std::string(Ergebniseinheiten[b.Einheitencode].Symbol) : "";
}

// Every working flow is the power over 4180 J/(kg K) and a spread; the
// spreads the burner kind uses must therefore be above 0.
void Tbrenner_mod::pruefeSpreizungen() const {
  const TBrennerParameter& p = Parameter;
  bool gueltig = true;
  switch (Brennerart()) {
    case TBrennerart::Einstufig:
      gueltig = p.NennSpreizung > 0;
      break;
    case TBrennerart::Zweistufig:
      gueltig = p.NennSpreizung > 0 && p.SpreizungErsteStufe > 0;
      break;
    case TBrennerart::Modulierend:
      gueltig = p.NennSpreizung > 0 && p.MaxSpreizung > 0;
      break;
    case TBrennerart::Keine:
      break;
  }
  if (!gueltig)
    throw QuelException::Fmt(FehlerRechenfehler,
                             "%s : Die Temperaturspreizungen des Kessels muEssen groESZer als 0 sein",
                             {Kennung.Name.str()});
}

void Tbrenner_mod::initrechne(bool voll, void* daten) {
  setzeVerbrauchsnamen();
  if (daten != nullptr) {
    pruefeSpreizungen();
    auto& s = *static_cast<TKesselAuslegung*>(daten);
    const TBrennerParameter& p = Parameter;
    double leistung = p.Nennleistung;
    if (p.LeistungSpezifisch)
      leistung = s.Vorrang ? std::max(s.Leistung2 + s.Leistung1 + s.Leistung4, s.Leistung3)
                           : s.Leistung2 + s.Leistung3 + s.Leistung1 + s.Leistung4;
    VerfuegbareLeistung = leistung;

    Volumenstrom1 = Volumenstrom2 = 0.0;
    switch (Brennerart()) {
      case TBrennerart::Einstufig:
        Volumenstrom1 = leistung / (cpWasser * p.NennSpreizung);
        break;
      case TBrennerart::Zweistufig:
        Volumenstrom1 = leistung * p.LeistungErsteStufe / (cpWasser * p.SpreizungErsteStufe);
        Volumenstrom2 = leistung / (cpWasser * p.NennSpreizung);
        break;
      case TBrennerart::Modulierend:
        Volumenstrom1 = leistung / (cpWasser * p.MaxSpreizung);
        Volumenstrom2 = leistung / (cpWasser * p.NennSpreizung);
        break;
      case TBrennerart::Keine:
        break;
    }

    Volumenstromregelung = s.Volumenstromregelung != 0;
    s.Brennstoff = p.Brennstoff;
    if (Volumenstromregelung) s.Volumenstrom = std::max(Volumenstrom1, Volumenstrom2);
    WasserMasse = std::max(s.Volumenstrom * InhaltSekunden, leistung / cpWasser / InhaltSpreizung * InhaltSekunden);
    s.Leistung = leistung;
  }
  if (!voll) return;
  TStdKomp::initrechne(voll, daten);
  m_fehlerGemerkt = false;
  m_zeichenfehlerGemeldet = false;
  m_schritt = nullptr;
  m_arbeitsbild = m_bild ? NeuesBild(m_bild->Breite(), m_bild->Hoehe()) : nullptr;
  legeStreifenFest();
}

// The parts of the steps, inline: each is called once by the minute step
// and at most once by the hourly one.
inline bool Tbrenner_mod::istBetriebstag(const TSimZeit& zeit) const {
  // The clock gives days 1 to 365; anything else reads the nearest end.
  const int32_t tag = std::clamp(zeit.TagDesJahres, 1, 365);
  return Parameter.Betriebstage[tag - 1] != 0;
}

// Linear between the two return-temperature points in the heating season,
// the summer value outside it; a burner that may not fire in the heating
// season counts with the mean of the two points.
inline double Tbrenner_mod::berechneNutzungsgrad(const TKesselSchritt& r) const {
  const TBrennerParameter& p = Parameter;
  const double hoch = BezugHeizwert ? p.EtaRuecklaufTHigh : p.EtaRuecklaufTHigh_HO;
  const double tief = BezugHeizwert ? p.EtaRuecklaufTLow : p.EtaRuecklaufTLow_HO;
  const double sommer = BezugHeizwert ? p.NutzungsgradSommer : p.NutzungsgradSommer_HO;
  if (!r.Heiztag) return sommer;
  if (!Brennerbetrieb) return (tief + hoch) / 2.0;
  const double t = r.Volumenstrom > 0 ? r.TRuecklauf : r.TVorlauf;
  if (t <= p.TLowRuecklauf) return tief;
  if (t >= p.THighRuecklauf) return hoch;
  return tief - (t - p.TLowRuecklauf) * (tief - hoch) / (p.THighRuecklauf - p.TLowRuecklauf);
}

// The flow of the step replaces its share of the water with return water.
// A boiler without water (a run sized for no load) passes the return
// through.
inline void Tbrenner_mod::durchstroemen(TKesselSchritt& r, double sekunden) const {
  if (r.Volumenstrom <= 0) return;
  if (WasserMasse <= 0) {
    r.TVorlauf = r.TRuecklauf;
    return;
  }
  r.TVorlauf -= (r.TVorlauf - r.TRuecklauf) * (sekunden * r.Volumenstrom / WasserMasse);
}

// The burner lifts the water towards the set temperature with at most the
// power of the run; it never heats above the set temperature. Answers the
// burner's power [W].
inline double Tbrenner_mod::heizen(TKesselSchritt& r, double sekunden) const {
  const double d = r.Solltemperatur - r.TVorlauf;
  if (d <= 0 || !Brennerbetrieb || WasserMasse <= 0) return 0.0;
  const double waerme = std::min(WasserMasse * cpWasser * d / sekunden, VerfuegbareLeistung);  // [W]
  r.TVorlauf += sekunden * waerme / (WasserMasse * cpWasser);
  return waerme;
}

// The flow of the next step: by stage, or for a modulating burner
// interpolated between the flows at the nominal and the largest spread. The
// two-stage burner stays on its high stage while the low stage's power
// could not carry the spread asked for.
inline void Tbrenner_mod::regleVolumenstrom(TKesselSchritt& r) const {
  const TBrennerParameter& p = Parameter;
  const TBrennerart art = Brennerart();
  if (!Brennerbetrieb) {
    r.Volumenstrom = 0.0;
    return;
  }
  if (art == TBrennerart::Einstufig) {
    r.Volumenstrom = Volumenstrom1;
    return;
  }
  const double d = r.Solltemperatur - r.TRuecklauf;
  if (art == TBrennerart::Modulierend) {
    if (d <= p.NennSpreizung)
      r.Volumenstrom = Volumenstrom2;
    else if (d >= p.MaxSpreizung)
      r.Volumenstrom = Volumenstrom1;
    else
      r.Volumenstrom =
          Volumenstrom2 + (d - p.NennSpreizung) / (p.MaxSpreizung - p.NennSpreizung) * (Volumenstrom1 - Volumenstrom2);
  } else if (art == TBrennerart::Zweistufig) {
    if (d > p.SpreizungErsteStufe || VerfuegbareLeistung * p.LeistungErsteStufe < Volumenstrom2 * cpWasser * d)
      r.Volumenstrom = Volumenstrom2;
    else
      r.Volumenstrom = Volumenstrom1;
  }
}

// The first error of a run is reported and kept; later steps would only
// repeat it.
void Tbrenner_mod::meldeFehlerImSchritt(const TSimZeit& zeit, const std::string& text) {
  if (m_fehlerGemerkt) return;
  m_fehlerGemerkt = true;
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, text, Kennung.Name.str());
  m_fehler.push_back(std::move(fehler));
  DebugMeldung(text);
  meldeRechenfehler(0, zeit);
}

inline bool Tbrenner_mod::rechneBrennstoff(const TSimZeit& zeit, double waerme, double& menge) {
  const TBrennstoffRecord& b = Parameter.Brennstoff;
  // A fuel without upper heating value counts with its lower one, as
  // konvertieren repairs stored fuels.
  const double heizwert = BezugHeizwert || b.Brennwert == 0.0 ? b.Heizwert : b.Brennwert;
  if (Nutzungsgrad == 0.0 || heizwert == 0.0) {
    meldeFehlerImSchritt(zeit, Format(_("%s : Nutzungsgrad oder Heizwert des Kessels ist 0"), {Kennung.Name.str()}));
    return false;
  }
  Brennstoffleistung = waerme / Nutzungsgrad;
  menge = Brennstoffleistung / heizwert;
  return true;
}

inline void Tbrenner_mod::schreibeErgebnisse(const TKesselSchritt& r, double menge, double volumenstrom,
                                             double ruecklauf, double vorlauf) {
  // The list's size and records read once: the writes below would make the
  // compiler read them again for every record.
  const size_t anzahl = m_ergrecs.size();
  const auto* const ergebnisse = m_ergrecs.data();
  // An index below 0 is a huge one as unsigned: one comparison tells both.
  const auto setze = [anzahl, ergebnisse](int32_t index, double wert) {
    const auto i = static_cast<uint32_t>(index);
    if (i < anzahl) ergebnisse[i]->Wert = wert;
  };
  setze(m_ergKessel, r.Brennerwaerme);
  setze(m_ergInhalt, r.Brennerwaerme - r.Waerme);
  setze(m_ergPrimaer, Brennstoffleistung);
  setze(m_ergBrennstoff, menge);
  setze(m_ergVolumenstrom, volumenstrom);
  setze(m_ergRuecklauf, ruecklauf);
  setze(m_ergVorlauf, vorlauf);
}

void Tbrenner_mod::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& r = *static_cast<TKesselSchritt*>(schritt);
  m_schritt = &r;
  const double sekunden = zeit.Schritt * 60.0;
  const double m0 = r.Volumenstrom, t0 = r.TVorlauf;
  // The flow carries the water as it stood at the end of the last step.
  r.Waerme = m0 * cpWasser * (t0 - r.TRuecklauf);
  r.Betriebstag = istBetriebstag(zeit) ? 1 : 0;
  Brennerbetrieb = r.Anforderung && r.Betriebstag;
  durchstroemen(r, sekunden);
  Nutzungsgrad = r.Nutzungsgrad = berechneNutzungsgrad(r);
  r.Brennerwaerme = heizen(r, sekunden);
  if (Volumenstromregelung) regleVolumenstrom(r);
  // The boiler's heat and fuel are the burner's: heat that the water takes
  // up from a warmer return and gives back later is no heat of the boiler.
  double menge = 0.0;
  if (!rechneBrennstoff(zeit, r.Brennerwaerme, menge)) return;
  const bool durchstroemt = m0 > 0;
  schreibeErgebnisse(r, menge, m0, durchstroemt ? r.TRuecklauf : 0.0, durchstroemt ? t0 : 0.0);
}

void Tbrenner_mod::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (kurzbilanz == nullptr) return;
  auto& r = *static_cast<TKesselSchritt*>(kurzbilanz);
  r.Betriebstag = istBetriebstag(zeit) ? 1 : 0;
  r.Volumenstrom = 1.0;
  Brennerbetrieb = true;
  Nutzungsgrad = r.Nutzungsgrad = berechneNutzungsgrad(r);
  r.Solltemperatur = r.Betriebstag ? VerfuegbareLeistung : 0.0;
  r.Brennerwaerme = r.Waerme;
  double menge = 0.0;
  if (!rechneBrennstoff(zeit, r.Brennerwaerme, menge)) return;
  schreibeErgebnisse(r, menge, 0.0, r.TRuecklauf, 0.0);
}
