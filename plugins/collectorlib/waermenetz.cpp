// The pipe network as a component: the characteristics of its sections and
// lines, identity and defaults, the exchange ids and the texts of its totals.
#include "plugins/collectorlib/waermenetz.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

// Rates the pipe network from its stored sections and sets up its identity, defaults and results.
// Each section yields volume, heat capacity and loss coefficient; a line adds up its sections, and
// the totals join both lines for the texts and the plant status. Everything reads the one
// parameter block that the defaults, the minimal network and loading fill, and the totals are
// computed afresh at each call, so a changed section shows at once. init has to run first, because
// it ties that block to the base class and creates the result records that later calls rename or
// switch off.
constexpr double WasserVolumenkapazitaet = KollektorfeldWasserkapazitaet * 1000.0;  // [J/(m³ K)]
// Heat transfer from the insulation's surface to the surroundings [W/(m² K)].
constexpr double AeussererUebergang = 8.3;
// Volumetric heat capacity of the pipe wall by material [J/(m³ K)].
constexpr double KapazitaetKupfer = 3439205.0;
constexpr double KapazitaetStahl = 3726060.0;
// These are the byte values stored in Werkstoff, so renumbering them would change the material of
// saved networks.
constexpr uint8_t Kupfer = 0, Stahl = 1;

double Metallkapazitaet(uint8_t werkstoff) {
  if (werkstoff == Kupfer) return KapazitaetKupfer;
  if (werkstoff == Stahl) return KapazitaetStahl;
  return 0.0;
}

// Wall thickness (5 mm) and laying are the same for all default sections. The value initialisation
// also zeroes the reserve bytes, which RuecklaufGleichVorlauf compares.
TRohrabschnitt Abschnitt(double laenge, double d, double e, double lambda) {
  TRohrabschnitt a{};
  a.Laenge = laenge;
  a.Durchmesser = d;
  a.Wanddicke = 0.005;
  a.Daemmdicke = e;
  a.LambdaDaemmung = lambda;
  a.Verlegung = VerlegtImErdreich;
  return a;
}

// The same first section on both lines, the others emptied when asked.
void setzeErstenAbschnitt(TWaermenetzParameter& p, const TRohrabschnitt& a, bool rest) {
  // Emptying sets only the length to 0; the other fields keep their old values. Without rest,
  // sections from the second on stay in use as they were.
  if (rest) {
    for (size_t i = 0; i < AbschnitteJeLeitung; ++i) p.Vorlauf[i].Laenge = p.Ruecklauf[i].Laenge = 0.0;
  }
  p.Vorlauf[0] = p.Ruecklauf[0] = a;
}

// A number with thousands separators and two decimals, rounded to six
// significant digits first.
std::string ZahlSechsStellen(double wert) {
  // Zero has no logarithm and a non-finite value no usable digit count, so both go to Format
  // unrounded.
  if (wert != 0.0 && std::isfinite(wert)) {
    // The factor moves the sixth significant digit to the ones place: 1234567 has floor(log10) =
    // 6, so the factor is 0.1 and the result 1234570; 146 gets the factor 1000 and stays 146.
    const double stellen = std::pow(10.0, 5 - static_cast<int>(std::floor(std::log10(std::fabs(wert)))));
    wert = std::round(wert * stellen) / stellen;
  }
  return Format("%.2n", {wert});
}

}  // namespace

// The order must follow TVerlegung, since Text and Art treat the position in the list as the
// stored byte.
Tverlegeart::Tverlegeart() : m_texte{_("im Freien"), _("im Erdreich"), _("im GebaEude")} {}

const std::string& Tverlegeart::Text(uint8_t art) const {
  return m_texte[art < m_texte.size() ? art : uint8_t{VerlegtImErdreich}];
}

uint8_t Tverlegeart::Art(const std::string& text) const {
  const auto gefunden = std::find(m_texte.begin(), m_texte.end(), text);
  return gefunden == m_texte.end() ? uint8_t{VerlegtImErdreich} : static_cast<uint8_t>(gefunden - m_texte.begin());
}

double Waermewiderstand(const TRohrabschnitt& a) {
  // The pipe's outer diameter counts as d + s and the insulation's surface
  // as d + s + e, as the network has always been rated.
  const double aussen = a.Durchmesser + a.Wanddicke;
  // The factor π is left out here and applied by Abschnittswerte. Conductivity and outer diameter
  // must not be 0. With d = 0.08, s = 0.005, e = 0.08 and λ = 0.035 the insulation gives ln(1 +
  // 0.16 / 0.085) / 0.07 = 15.123 and the surface 0.1205 / 0.165 = 0.730, together 15.853.
  return std::log(1.0 + 2.0 * a.Daemmdicke / aussen) / (2.0 * a.LambdaDaemmung) +
         (1.0 / AeussererUebergang) / (aussen + a.Daemmdicke);
}

TAbschnittswerte Abschnittswerte(const TRohrabschnitt& a, uint8_t werkstoff) {
  constexpr double pi = std::numbers::pi;
  TAbschnittswerte w;
  const double r = a.Durchmesser / 2.0;
  w.Volumen = pi * r * r * a.Laenge;
  // Keeps zero conductivity out of the division in Waermewiderstand. Such a section loses nothing
  // but still counts with its volume and capacity.
  if (a.Durchmesser > 0.0 && a.LambdaDaemmung > 0.0 && a.Laenge > 0.0) {
    const double widerstand = Waermewiderstand(a);
    // For 73 m and a resistance of 15.853 this is π · 73 / 15.853 = 14.466 W/K.
    w.Verlust = widerstand != 0.0 ? pi * a.Laenge / widerstand : 0.0;
  }
  // The wall's cross-section is π((r + s)² − r²) = π · s · (d + s), so the metal term is exact for
  // a round pipe and not a thin-wall estimate.
  w.Waermekapazitaet = pi * a.Laenge *
                       (r * r * WasserVolumenkapazitaet +
                        a.Wanddicke * (a.Durchmesser + a.Wanddicke) * Metallkapazitaet(werkstoff));
  return w;
}

TNetzKennwerte Leitungskennwerte(std::span<const TRohrabschnitt, AbschnitteJeLeitung> abschnitte, uint8_t werkstoff,
                                 double armaturverlust) {
  TNetzKennwerte k;
  double abschnittskapazitaet = 0.0;
  // All 100 records are visited; one of length 0 adds zero to every sum, so gaps between used
  // sections do not disturb the result.
  for (const TRohrabschnitt& a : abschnitte) {
    const TAbschnittswerte w = Abschnittswerte(a, werkstoff);
    k.Volumen += w.Volumen;
    k.Laenge += a.Laenge;
    abschnittskapazitaet += w.Waermekapazitaet;
    // A laying byte outside the list counts as in the ground, as its text
    // shows and the dialog stores it.
    if (a.Verlegung == VerlegtImGebaeude)
      k.VerlustGebaeude += w.Verlust;
    else if (a.Verlegung == VerlegtImFreien)
      k.VerlustFreien += w.Verlust;
    else
      k.VerlustErdreich += w.Verlust;
  }
  // The water counts once more through the volume: the network's lines have
  // always been rated so, and the results of stored variants rely on it.
  k.Waermekapazitaet = WasserVolumenkapazitaet * k.Volumen + abschnittskapazitaet;
  // Larger than the real volume, as it includes the metal and the second count of the water: the
  // 73 m solar section holds 0.367 m³ but is equivalent to 0.814 m³.
  k.Aequivalentvolumen = k.Waermekapazitaet / KollektorfeldWasserkapazitaet / 1000.0;
  k.VerlustGebaeude += armaturverlust;
  return k;
}

TNetzSummen Twaermenetz::Summen(const TWaermenetzParameter& p) {
  // The fittings are charged to the flow line alone; passing them for the return line too would
  // count them twice. Four fittings of 0.2 W/K add 0.8 W/K.
  const TNetzKennwerte vl = Leitungskennwerte(p.Vorlauf, p.Werkstoff, p.AnzahlArmaturen * p.VerlustJeArmatur);
  const TNetzKennwerte rl = Leitungskennwerte(p.Ruecklauf, p.Werkstoff, 0.0);
  const auto verlust = [](const TNetzKennwerte& k) { return k.VerlustGebaeude + k.VerlustFreien + k.VerlustErdreich; };
  // The values fill TNetzSummen by position, and as all are doubles a changed member order would
  // still compile.
  return {vl.Volumen + rl.Volumen, verlust(vl) + verlust(rl), vl.Laenge + rl.Laenge};
}

std::string Twaermenetz::LaengeText() const { return ZahlSechsStellen(Summen(m_parameter).Laenge) + " m"; }
std::string Twaermenetz::VolumenText() const { return ZahlSechsStellen(Summen(m_parameter).Volumen) + " m³"; }
std::string Twaermenetz::VerlustText() const { return ZahlSechsStellen(Summen(m_parameter).Verlust) + " W/K"; }

std::string Twaermenetz::WerkstoffText() const {
  if (m_parameter.Werkstoff == Kupfer) return _("Kupfer");
  if (m_parameter.Werkstoff == Stahl) return _("Stahl");
  return "";
}

bool Twaermenetz::RuecklaufGleichVorlauf() const {
  // Reserve bytes and leftover values in empty sections count too, so lines with equal
  // characteristics can still be reported as different.
  return std::memcmp(m_parameter.Vorlauf, m_parameter.Ruecklauf, sizeof m_parameter.Vorlauf) == 0;
}

bool Twaermenetz::gehoertZumSolarkreis() {
  TAbstractKomp* owner = getmyowner();
  return owner != nullptr && owner->getKennungPtr()->Klassenname.str() == KlasseSolarkreis;
}

void Twaermenetz::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The registrations must stay in the order of TErgebnis, whose enumerators are the positions of
  // the records.
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TVL"), N_("TWNVL"), 0);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TVLin"), N_("TWNVLin"), 0);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TVLOut"), N_("TWNVLout"), 0);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TVLOutKorr"), N_("TWNVLoutKorr"), 0);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TRL"), N_("TWNRL"), 0);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TRLin"), N_("TWNRLin"), 0);
  // The stored short name of the return line's outlet is the flow line's;
  // result files of earlier variants carry it so.
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TRLOut"), N_("TWNVLout"), 0);
  ergebnis(0, ErgrecAusgeben, N_("WaErmenetz TRLOutKorr"), N_("TWNRLoutKorr"), 0);
  ergebnis(6, ErgrecAusgeben, N_("WaErmenetz vpVL"), N_("vpWNVL"), 0);
  ergebnis(6, ErgrecAusgeben, N_("WaErmenetz vpRL"), N_("vpWNRL"), 0);
  ergebnis(1, ErgrecAusgeben, N_("WaErmenetz Verluste VL"), N_("PVL Verl"), 0);
  ergebnis(1, ErgrecAusgeben, N_("WaErmenetz Verluste RL"), N_("PRL Verl"), 0);
  ergebnis(1, ErgrecAusgeben, N_("WaErmenetz AEnderung Inhalt VL"), N_("PVL DInhalt"), 0);
  ergebnis(1, ErgrecAusgeben, N_("WaErmenetz AEnderung Inhalt RL"), N_("PRL DInhalt"), 0);
  ergebnis(1, ErgrecAusgeben, N_("Fehler Lief0"), N_("PFLief0"), 0);
  ergebnis(1, ErgrecAusgeben, N_("Fehler Entn0"), N_("PFEntn0"), 0);
  // Registered by address and size, so whatever a repeated minute must restore belongs in
  // m_zustand and has to be plain values without owned memory.
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  // The parameter block, results and step state above are set up in either case; only the identity
  // depends on voll.
  if (!voll) return;
  Kennung.Name = name;
  Kennung.Typ = "";
  Kennung.Hersteller = "";
  Kennung.Optionen = "";
  Kennung.Klassengruppe = ZeileWaermenetz.Klassengruppe;
  Kennung.Klassenname = ZeileWaermenetz.Klassenname;
  Kennung.Klassenindex = ZeileWaermenetz.Zeile;
}

void Twaermenetz::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TWaermenetzParameter& p = m_parameter;
  if (modus == 0 || modus == 1) {
    p.AnzahlArmaturen = 0.0;
    p.VerlustJeArmatur = 0.2;
    p.Werkstoff = Kupfer;
    // Without a conductivity the network loses nothing until the user
    // enters one.
    setzeErstenAbschnitt(p, Abschnitt(10.0, 0.1, 0.1, 0.0), true);
    return;
  }
  // Mode 4 replaces just the first section of each line. Fittings, material and further sections
  // stay, so a clean template needs mode 0 before it.
  if (modus != 4 || daten == nullptr) return;
  if (gehoertZumSolarkreis())
    setzeErstenAbschnitt(p, Abschnitt(73.0, 0.08, 0.08, 0.035), false);
  else
    setzeErstenAbschnitt(p, Abschnitt(240.0, 0.1, 0.1, 0.035), false);
}

// Two lines of 0.1 m without conductivity or fittings: no loss, yet a small heat capacity remains,
// which a line needs to be stepped.
void Twaermenetz::minimalnetz() {
  TWaermenetzParameter& p = m_parameter;
  p.AnzahlArmaturen = 0.0;
  p.VerlustJeArmatur = 0.0;
  p.Werkstoff = Stahl;
  setzeErstenAbschnitt(p, Abschnitt(0.1, 0.1, 0.1, 0.0), true);
}

void Twaermenetz::setparams(TSatz daten) {
  const auto* schluessel = empfangeSatz<ShortString<255>>(daten);
  if (schluessel == nullptr) return;
  setDetailschluessel(schluessel->str());
  // Has to follow setDetailschluessel, as it is handed only the component and not the key.
  ErgrecNamenMitDetail(*this);
}

void Twaermenetz::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdAnlagenstatus || daten == nullptr) return;
  auto& status = *static_cast<TAnlagenStatusRec*>(daten);
  const TNetzSummen s = Summen(m_parameter);
  // Only the pair of fields for this kind of network is written; the other pair keeps what the
  // caller had in it.
  if (gehoertZumSolarkreis()) {
    status.LaengeSolarnetz = s.Laenge;
    status.VolumenSolarnetz = s.Volumen;
  } else {
    status.LaengeNahwaermenetz = s.Laenge;
    status.VolumenNahwaermenetz = s.Volumen;
  }
}

void Twaermenetz::seturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdMinimalnetz) minimalnetz();
  // Only a byte of 0 acts; any other value does not switch the results on again.
  if (id != DatenIdNetzErgebnisse || daten == nullptr || *static_cast<const uint8_t*>(daten) != 0) return;
  // Just the output flag changes. The network goes on computing and its records still receive
  // their values.
  for (auto& e : m_ergrecs) e->Ausgabe = ErgrecNichtAusgeben;
}

void Twaermenetz::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void Twaermenetz::showdialog(int32_t& code, void* daten) {
  // The dialog works on a copy, so a code it changes does not reach the caller.
  int32_t dialogcode = code;
  OeffneKomponentendialog("Twaermenetzdlg", *this, dialogcode, daten);
}
