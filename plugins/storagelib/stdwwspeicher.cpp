// Set-up of the hot-water tank family: identity, defaults, the system's
// configuration, sizing and the layered model for a run, the service
// operations and the parts of the annual summary that all tanks share.
#include "plugins/storagelib/stdwwspeicher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/hydraulikdaten.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

constexpr double dichteWasser = 1000.0;   // [kg/m3]
constexpr double cpWasser = 4180.0;       // [J/(kg K)]
// Written to all four sensor entries in richteFuehlerEin, so that a run begins with defined
// readings before the model has calculated a step.
constexpr double startTemperatur = 20.0;  // sensors at the start of a run [°C]

constexpr uint8_t DatenIdEtaAufHeizwert = 6;

// Row of the bivalent tank in the plug-in's class table.
constexpr int32_t ZeileBivalent = 1;

void alleTage(TBetriebstage& tage) { tage.fill(1); }

}  // namespace

// The nine results are appended behind the layered tank's five, so their order here must match
// TErgebnis: the first lands at position 5 (ErgKollBezug), the last at 13 (ErgSolltemp).
// setzeErgebnis and setzeAusgabe address the records by these positions, and a record inserted in
// between would shift all later ones.
void TStdWWSpeicher::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  TStandardspeicher2::init(voll, name, fenster, owner, x, y);
  // Block address and size describe the same object and have to be changed together.
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  m_verwaltung.Flag[1] = 0;
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("FuEhler: Kollektorkreisbezugstemperatur"),
                     N_("T-Koll Ein/Aus"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("FuEhler: Kollektorkreisabschalttemperatur"), N_("T-Koll Ab"),
                     0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("FuEhler Nachheizung Ein"), N_("T-NH Ein"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("FuEhler: Nachheizung Aus"), N_("T-NH Aus"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("E Heizstab"), N_("E-el HS"), KategorieEndenergie);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("E direkt befeuernder Brenner"), N_("E Brenner"),
                     KategorieEndenergie);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("PrimaErenergie direkt befeuernder Brenner"),
                     N_("PE Brenner"), 0);
  // The texts are placeholders: benenneVerbrauch puts in the fuel's name and unit at every
  // initrechne, since the fuel can change after init.
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("siehe Initrechne"), N_("siehe Initrechne"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecImmerAusgeben, _("Solltemperatur Nachheizung"), N_("T-Soll (NH)"), 0);
  // The set temperature decided in one step is carried into the next, which is why it is
  // registered as step state.
  RegistriereSchrittzustand(&m_solltemperatur, sizeof m_solltemperatur);
  if (voll) setzeKlasse(ZeileBivalent, "WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher", "");
}

// Manufacturer and type are emptied, so the component starts as no particular product. The class
// name given here is what istBivalent, istHeizungspuffer and istMonovalent compare later, so its
// spelling decides the tank's role.
void TStdWWSpeicher::setzeKlasse(int32_t zeile, const char* gruppe, const char* klasse, const std::string& name,
                                 const char* optionen) {
  Kennung.Name = name;
  Kennung.Hersteller = "";
  Kennung.Typ = "";
  Kennung.Klassenindex = zeile;
  Kennung.Klassengruppe = gruppe;
  Kennung.Klassenname = klasse;
  Kennung.Optionen = optionen;
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
}

// Mode 0 rebuilds the whole block and returns. Mode 4 changes single values on top of what the
// block already holds, so it relies on defaults having been set before. With other modes, or mode
// 4 without a record, nothing happens beyond the base's handling.
void TStdWWSpeicher::setzedefaultwerte(int32_t modus, void* daten) {
  TStandardspeicher2::setzedefaultwerte(modus, daten);
  TWWSpeicherParameter& p = m_parameter;
  if (modus == 0) {
    const uint8_t drainBack = p.DrainBack;  // belongs to the collector loop, not to the defaults
    // Fields not named below fall back to their initial value.
    p = TWWSpeicherParameter{};
    p.DrainBack = drainBack;
    p.Volumenspez_proqm = 0.04;
    p.Volumenspez_proz = 0.6;
    p.HdurchD = 1.8;
    p.Dicke = 0.1;
    p.lambda = 0.045;
    p.VolumenSpezifisch = 1;
    // Heights are fractions of the tank's height, 0 at the bottom and 1 at the top. The lower
    // exchanger spans 0.05 to 0.5 and the upper one 0.6 to 0.95, so the two do not overlap. The
    // supply end has to lie above the return end, otherwise richteModellEin sets the exchanger's
    // kA to 0.
    p.HZRL = 0.5;
    p.HWToRL = 0.6;
    p.HWToVL = 0.95;
    p.HWTuRL = 0.05;
    p.HWTuVL = 0.5;
    p.VZRL = p.VWToRL = p.VWToVL = p.VWTuRL = p.VWTuVL = p.VWWAus = p.VKWEin = 0.1;
    p.Zirkulation = p.kaKFspezifisch = p.kaNHspezifisch = 1;
    p.kaspezKF = p.kaspezNH = 4.0;
    p.kafestKF = p.kafestNH = 100.0;
    p.Ladestunden = StandardLadestunden();
    p.LadezeitUnbegrenzt = 1;
    p.HFBein = p.HFBaus = 0.8;
    p.DTBein = -3.0;
    p.DTBaus = 3.0;
    p.HFKeinaus = 0.3;
    p.HFKab = 0.9;
    p.Tkab = 90.0;
    p.DTUVein = 5.0;
    p.AnzahlSpeicher = 1;
    p.HLanze = 0.8;
    // With the specific flag set, this is a power per litre: a tank of 300 litres gets 6 * 300 =
    // 1800 W.
    p.HStabLstg = 6.0;
    p.HStabLstgSpez = 1;
    p.hHStab = 0.7;
    // Days are counted from 1 and stored from index 0. Days 121 to 243 are 1 May to 31 August in a
    // year of 365 days.
    for (size_t tag = 121; tag <= 243; ++tag) p.HStabBetriebstage[tag - 1] = 1;
    p.vpturbWT = 0.08;
    p.Volwt = 0.001;
    alleTage(p.BrennerBetriebstage);
    p.BrennerHoehe = 0.1;
    p.BrennerLeistung = 1000.0;
    HoleBrennstoffNachIndex(0, p.Brennstoff);
    p.BrennerEtaHu = 0.95;
    MitUmlenkventil = 0;
    ElektrischeNachheizung = 0;
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& vorlage = *static_cast<const Vorgabesatz*>(daten);
  const std::string anlage = vorlage.KlassenName.str();
  if (GleichOhneGross(anlage, "TSAElektroOW") || GleichOhneGross(anlage, "TSAElektro")) {
    // An electric template heats with the rod all year, so the summer days of the defaults are
    // widened to the full table.
    p.HStabVorhanden = 1;
    alleTage(p.HStabBetriebstage);
  }
  // The lance sits on the lower exchanger, so the template's wish counts only where that exchanger
  // exists. A lance already set is not removed here.
  if (vorlage.SpLanze == 1 && istHeizungspuffer() && MitWTUnten) p.MitWTLanze = 1;
  if (vorlage.SASiphon == 1) {  // the flat, thinly insulated tank of a thermosiphon, charged at night
    p.Dicke = 0.05;
    p.HLanze = 0.9;
    p.HdurchD = 0.5;
    // Without the fixed flag, Solltemp is an addition to the hot-water set temperature: 45 °C
    // there gives 50 °C in Grundsolltemperatur.
    p.SolltempFest = 0;
    p.Solltemp = 5.0;
    p.hHStab = 0.25;
    p.HFKeinaus = 0.1;
    p.HFBein = p.HFBaus = 0.5;
    p.HStabLstgSpez = 1;
    p.HStabLstg = 10.0;
    // The flag has to be cleared, because LadezeitErlaubt does not look at the hours while it is
    // set. The table is then emptied and opened from hour 22 up to and including hour 5.
    p.LadezeitUnbegrenzt = 0;
    p.Ladestunden = {};
    for (size_t h : {0, 1, 2, 3, 4, 5, 22, 23}) p.Ladestunden[h] = 1;
  }
}

// A record that empfangeSatz does not accept leaves the tank untouched. Otherwise the role flags
// are set in either case, while the sizes are taken over only if the record says that it carries
// values.
void TStdWWSpeicher::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TWWSpeicherVorgabe>(daten);
  if (satz == nullptr) return;
  const TWWSpeicherVorgabe& vorgabe = *satz;
  MitKollektoranschluss = MitNachheizanschluss = MitWTUnten = MitWTOben = MitRohrLinks = 1;
  MitUmlenkventil = 0;
  // The layered model has its own switches for the two exchangers; they must follow the role flags
  // whenever those change.
  mitWT2 = MitWTUnten;
  mitWT3 = MitWTOben;
  // init creates the four sensor results as not to be output; a system that uses the tank turns
  // them on here.
  for (int32_t e = ErgKollBezug; e <= ErgNHAus; ++e) setzeAusgabe(e, ErgrecImmerAusgeben);
  ElektrischeNachheizung = vorgabe.ElektrischeNachheizung;
  MitBrenner = vorgabe.MitBrenner;
  if (vorgabe.WerteVorhanden == 0) {
    setzeDetail(vorgabe.Name.str());
    return;
  }
  TWWSpeicherParameter& p = m_parameter;
  Kennung.Name = "Speicher";
  p.Volumenfest = vorgabe.Volumen;
  p.HdurchD = vorgabe.HdurchD;
  p.HStabLstg = vorgabe.Heizstableistung;
  p.HStabVorhanden = vorgabe.HeizstabVorhanden != 0 ? 1 : 0;
  // The record gives the rod's power in watts. With the specific flag left on, Heizstableistung
  // would multiply it by the litres: 2000 W in a 300 litre tank would become 600 kW.
  p.HStabLstgSpez = 0;
  p.Dicke = vorgabe.Dicke;
  p.HStabBetriebstage = vorgabe.HeizstabBetriebstage;
  // NaN and values beyond an int32 count as one tank as well.
  p.AnzahlSpeicher = vorgabe.AnzahlSpeicher > 1 && vorgabe.AnzahlSpeicher < 1e9
                         ? static_cast<int32_t>(std::nearbyint(vorgabe.AnzahlSpeicher))
                         : 1;
  AnzahlSpeicher = p.AnzahlSpeicher;
}

// The key is set first, because the result names are then built with it.
void TStdWWSpeicher::setzeDetail(const std::string& name) {
  setDetailschluessel(Klammerzusatz(name));
  ErgrecNamenMitDetail(*this);
}

void TStdWWSpeicher::getparams(TSatz daten) {
  // The braces fill the record in the order of its fields, so a change to TWWSpeicherEckwerte must
  // be repeated here.
  if (auto* werte = empfangeSatz<TWWSpeicherEckwerte>(daten)) *werte = {m_parameter.DTBein, m_parameter.Volumenfest};
}

// Gives the consumption result the unit and name of the chosen fuel. The short name is also
// written back into the fuel record of the parameter block, so this must run before initrechne
// copies that record to the system.
void TStdWWSpeicher::benenneVerbrauch() {
  TBrennstoffRecord& brennstoff = m_parameter.Brennstoff;
  Ergrec& e = *m_ergrecs[static_cast<size_t>(ErgVerbrauch)];
  const uint8_t code = brennstoff.Einheitencode;
  e.Einheit = code;
  // A unit code beyond the table gives an empty unit text instead of a read past its end.
  e.Text = code < Ergebniseinheiten.size() ? std::string(Ergebniseinheiten[code].Symbol) : std::string();
  const std::string name = brennstoff.Name.str();
  e.Langname = BaueZusammengesetzt({N_("Verbrauch"), " ", name});
  e.Kurzname = BaueZusammengesetzt({N_("Verbr."), " ", name});
  brennstoff.VerbrauchKurz = e.Kurzname.str();
}

// Works in two stages: naming, sizing and the report to the system happen on every call, the
// layered model is set up only with `voll`. The system's record is kept as a pointer and written
// to, so it must outlive the run. Without a record, collector area and draw count as 0.
void TStdWWSpeicher::initrechne(bool voll, void* daten) {
  const TWWSpeicherParameter& p = m_parameter;
  benenneVerbrauch();
  m_anlagendaten = static_cast<TWWSpeicherAnlagendaten*>(daten);

  // A damaged block's count of 0 or less would divide every flow by zero.
  // (A copy of the packed field: std::max takes references.)
  AnzahlSpeicher = std::max(int32_t{p.AnzahlSpeicher}, 1);
  WT2.Nenndurchfluss = p.vpturbWT;

  // The run follows the system's circulation; the saved choice stays.
  m_zirkulation = p.Zirkulation;
  if (m_anlagendaten != nullptr) m_zirkulation = m_anlagendaten->Zirkulation != 0 ? 1 : 0;

  double v = p.Volumenfest;  // one tank [m³]
  // The specific volume adds a share per collector area and a share of the daily draw, depending
  // on what is connected. With the defaults, 5 m² and 0.25 m³ a day give 0.04 * 5 + 0.6 * 0.25 =
  // 0.35 m³. Rounding works in steps of 50 litres, hence the change to litres and back; 350 litres
  // stay as they are.
  if (p.VolumenSpezifisch) {
    const double flaeche = m_anlagendaten ? m_anlagendaten->Kollektorflaeche : 0.0;
    const double verbrauch = m_anlagendaten ? m_anlagendaten->Tagesverbrauch : 0.0;
    v = 0;
    if (MitKollektoranschluss) v = p.Volumenspez_proqm * flaeche;
    if (MitNachheizanschluss) v += p.Volumenspez_proz * verbrauch;
    v *= 1000.0;
    RundeAuf50(v);
    v /= 1000.0;
  }
  Volumen = v;
  // Volumen is one tank's, the system is told the sum of all. Summenwerte reads this sum back when
  // the volume is specific.
  if (m_anlagendaten) m_anlagendaten->Gesamtvolumen = v * AnzahlSpeicher;
  // The scheme's label shows the tanks as this set-up makes them: the volume
  // follows the collector field and the draw just set up, not the last ones.
  const std::string liter = GanzeLiter(Volumen);
  m_beschriftung =
      AnzahlSpeicher < 2 ? liter + " " + _(" Ltr") : std::to_string(AnzahlSpeicher) + " x " + liter + _(" Ltr");

  setzeZylinder(p.HdurchD, p.Dicke, p.lambda);

  if (m_anlagendaten) {
    m_anlagendaten->Schichtenladung = p.MitWTLanze;
    // Without a burner only the fuel type is set to 0; the other fields of the system's fuel
    // record keep what they held.
    if (p.BrennerVorhanden == 1)
      m_anlagendaten->Brennstoff = p.Brennstoff;
    else
      m_anlagendaten->Brennstoff.Brennstofftyp = 0;
  }
  if (!voll) return;

  // Needs the Volumen and m_zirkulation determined above, and sets the m_auslass used below. The
  // tables it fills are in place when the base's initrechne runs.
  richteModellEin();
  AnzeigeRandOben = 15;
  AnzeigeRandUnten = 4;
  TStandardspeicher2::initrechne(voll, daten);
  // Connection numbers count from 1, the correction flags from 0. The outlet is number 2 without
  // circulation and 3 with it, so the flag at index 1 or 2 is set.
  mitKorrektur[static_cast<size_t>(m_auslass - 1)] = MitWTOben;
  mitKorrektur[KorrekturWT2 - 1] = MitWTUnten;
  Lanzenbetrieb = p.MitWTLanze && MitWTUnten;
  WT2.LanzeMaxHoehe = p.HLanze;
  Heizstab.Hoehe = p.hHStab;
  Heizstab.Leistung = Heizstableistung();
  Nachheizung.Hoehe = p.BrennerHoehe;
  Nachheizung.MaxLeistung = p.BrennerLeistung;

  // Neutral values for a tank without burner, so that nothing remains from an earlier run.
  m_eta = 1;
  m_heizwert = 1;
  if (MitBrenner) {
    const TBrennstoffRecord& b = p.Brennstoff;
    m_eta = p.BrennerEtaHu;
    m_heizwert = b.Heizwert;
    // Moving to the upper heating value lowers the efficiency and raises the heating value by the
    // same ratio, so the fuel needed for a given heat stays the same. With 0.95, a lower value of
    // 10 and an upper of 11, the efficiency becomes 0.864, and 0.864 * 11 equals 0.95 * 10.
    if (!m_etaAufHeizwert) {
      // The efficiency on the upper heating value; without both values the
      // fuel has no ratio and the given efficiency stands.
      if (b.Heizwert > 0 && b.Brennwert > 0) m_eta = p.BrennerEtaHu * b.Heizwert / b.Brennwert;
      m_heizwert = b.Brennwert;
    }
  }
  // The system gets an efficiency only if the role includes a burner and the tank has one; 0
  // stands for no burner.
  if (m_anlagendaten) m_anlagendaten->Brennernutzungsgrad = MitBrenner && p.BrennerVorhanden == 1 ? m_eta : 0.0;
  // Each run starts the control from rest, whatever the last run left.
  m_solltemperatur = 0;
}

// Exchangers, connections and sensors of the layered model.
void TStdWWSpeicher::richteModellEin() {
  const TWWSpeicherParameter& p = m_parameter;
  const double v = Volumen;

  WT2.UntereHoehe = p.HWTuRL;
  WT2.ObereHoehe = p.HWTuVL;
  // The model takes kA per unit of height; ends in the wrong order (only a
  // damaged block has them) give no exchange rather than a division by 0.
  WT2.kA = p.HWTuVL - p.HWTuRL > 0 ? kaUnten() / (p.HWTuVL - p.HWTuRL) : 0.0;
  WT2.VerlustUnten = p.VWTuRL;
  WT2.VerlustOben = p.VWTuVL;

  WT3.UntereHoehe = p.HWToRL;
  WT3.ObereHoehe = p.HWToVL;
  const double kaOben = p.kaNHspezifisch ? v * p.kaspezNH * 1000 : p.kafestNH;
  // Example: 0.3 m³ at 4 W/K per litre give 1200 W/K. Spread over the heights 0.6 to 0.95 this is
  // 1200 / 0.35, about 3429 per unit of height, which over the exchanger's span adds up to 1200
  // again.
  WT3.kA = p.HWToVL - p.HWToRL > 0 ? kaOben / (p.HWToVL - p.HWToRL) : 0.0;
  WT3.VerlustUnten = p.VWToRL;
  WT3.VerlustOben = p.VWToVL;

  auto& a = Anschlusstabelle;
  // The tables are cleared because a run with circulation uses one connection more than a run
  // without, and its third entry would otherwise remain.
  a.Hoehe = {};
  a.Verlustkoeffizient = {};
  m_kaltwasser = 1;
  a.Hoehe[0] = 0.0;
  a.Verlustkoeffizient[0] = p.VKWEin;
  // Numbers count from 1, so 0 means that the run has no circulation connection.
  m_zirkulationsanschluss = 0;
  if (m_zirkulation) {
    m_zirkulationsanschluss = 2;
    a.Hoehe[1] = p.HZRL;
    a.Verlustkoeffizient[1] = p.VZRL;
  }
  // The outlet takes the last number, which therefore also serves as the number of connections. A
  // further connection has to be placed before it, or AnzahlAnschluesse must be set separately.
  m_auslass = m_zirkulation ? 3 : 2;
  a.Hoehe[static_cast<size_t>(m_auslass - 1)] = 1.0;
  a.Verlustkoeffizient[static_cast<size_t>(m_auslass - 1)] = p.VWWAus;
  AnzahlAnschluesse = m_auslass;

  richteFuehlerEin();
}

// Sensors 1 auxiliary off, 2 auxiliary on, 3 collector maximum, 4 collector
// reference; the table holds them by ascending height, equal heights in
// this order, and a map finds each sensor's place.
void TStdWWSpeicher::richteFuehlerEin() {
  const TWWSpeicherParameter& p = m_parameter;
  const std::array<double, 4> hoehen = {p.HFBaus, p.HFBein, p.HFKab, p.HFKeinaus};
  std::array<int32_t, 4> reihenfolge = {0, 1, 2, 3};
  // With the default heights 0.8, 0.8, 0.9 and 0.3 the order becomes collector reference,
  // auxiliary off, auxiliary on, collector maximum. The stable sort keeps the two equal ones in
  // their numbering.
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int32_t a, int32_t b) {
    return hoehen[static_cast<size_t>(a)] < hoehen[static_cast<size_t>(b)];
  });
  Fuehlertabelle = {};
  for (size_t position = 0; position < 4; ++position) {
    const int32_t nummer = reihenfolge[position];
    Fuehlertabelle.Hoehe[position] = hoehen[static_cast<size_t>(nummer)];
    Fuehlertabelle.Temperatur[position] = startTemperatur;
    // This is the inverse of the sort order, used by fuehler(). For the default heights the map is
    // 1, 2, 3, 0, so fuehler(4) reads table position 0.
    m_fuehlerPosition[static_cast<size_t>(nummer)] = static_cast<int32_t>(position);
  }
  AnzahlFuehler = 4;
}

double TStdWWSpeicher::kaUnten() const {
  const TWWSpeicherParameter& p = m_parameter;
  // The specific value is per litre, hence the factor 1000. Volumen is used without a fallback, so
  // initrechne must have sized the tank before.
  return p.kaKFspezifisch ? Volumen * p.kaspezKF * 1000 : p.kafestKF;
}

double TStdWWSpeicher::Heizstableistung() const {
  const TWWSpeicherParameter& p = m_parameter;
  if (!p.HStabLstgSpez) return p.HStabLstg;
  // Before the first sizing Volumen is not yet positive, and the fixed volume stands in so that
  // displays can still show a power.
  const double v = Volumen > 0 ? Volumen : p.Volumenfest;
  return p.HStabLstg * v * 1000;
}

bool TStdWWSpeicher::LadezeitErlaubt(const TSimZeit& zeit) const {
  if (m_parameter.LadezeitUnbegrenzt) return true;
  // The remainder turns a running hour into the hour of the day: hour 30 looks up entry 6.
  return m_parameter.Ladestunden[static_cast<size_t>(zeit.Stunde % StundenProTag)] != 0;
}

double TStdWWSpeicher::Grundsolltemperatur(double wwSoll) const {
  // Solltemp has two meanings: the temperature itself with SolltempFest, otherwise a difference
  // added to wwSoll.
  return m_parameter.SolltempFest ? m_parameter.Solltemp : wwSoll + m_parameter.Solltemp;
}

void TStdWWSpeicher::geturkompdata(uint8_t id, void* daten) {
  // Answers with the connection places of the picture drawn last, so they are current only after
  // drawing.
  if (id == DatenIdAnschlussorte && daten != nullptr) *static_cast<OrvatAnschlussorte*>(daten) = m_anschlussorte;
  if (id != DatenIdHydraulik || daten == nullptr) return;
  auto& h = *static_cast<THydraulikdaten*>(daten);
  // The length is that of the receiving array, so the parameter block's array must be at least as
  // large.
  std::memcpy(h.Druckverlust, m_parameter.Druckverlust, sizeof h.Druckverlust);
  h.HydraulikA = m_parameter.HydraulikA;
  h.HydraulikB = m_parameter.HydraulikB;
}

void TStdWWSpeicher::seturkompdata(uint8_t id, void* daten) {
  TStandardspeicher2::seturkompdata(id, daten);
  // The new basis takes effect at the next initrechne with `voll`, where efficiency and heating
  // value are derived from it.
  if (id == DatenIdEtaAufHeizwert && daten != nullptr) m_etaAufHeizwert = *static_cast<const uint8_t*>(daten);
}

void TStdWWSpeicher::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStandardspeicher2::getAnzeigename(flag, text, maxLaenge);
  // A heating buffer keeps the base's plain name, without the option keys and without the cut to
  // maxLaenge below.
  if (GleichOhneGross(Kennung.Klassengruppe.str(), "hzgPufferspeicher")) return;
  const TWWSpeicherParameter& p = m_parameter;
  text += MitBrenner ? ";Brenner=1;" : ";Brenner=0;";
  text += p.DrainBack ? "DrainBack=1;" : "DrainBack=0;";
  text += p.HStabVorhanden == 1 ? "HStab=1;" : "HStab=0;";
  text += !MitWTUnten ? "Lanze=0;" : (p.MitWTLanze ? "|;Lanze=1;" : "|;Lanze=0;");
  // A negative length counts as 0 and empties the text; converted directly to size_t it would
  // become a huge number and nothing would be cut.
  text.resize(std::min(text.size(), static_cast<size_t>(std::max(maxLaenge, 0))));
}

void TStdWWSpeicher::sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) {
  TStandardspeicher2::sammleFirmenkennungen(kennungen, maxLaenge);
  const TWWSpeicherParameter& p = m_parameter;
  kennungen += p.HStabVorhanden == 1 ? "HStab=1;" : "HStab=0;";
  kennungen += MitBrenner ? "Brenner=1;" : "Brenner=0;";
  kennungen += MitWTUnten ? (p.MitWTLanze ? "|;Lanze=1;" : "|;Lanze=0;") : "Lanze=0";
  kennungen.resize(std::min(kennungen.size(), static_cast<size_t>(std::max(maxLaenge, 0))));
}

void TStdWWSpeicher::mitPraefix(std::string& text, const char* praefix, int32_t maxLaenge) {
  text = praefix + text;
  // The prefix goes in front before cutting, so a text that is too long loses its end and not the
  // class's keys. The limit of 254 holds even if maxLaenge is larger.
  text.resize(std::min({text.size(), static_cast<size_t>(std::max(maxLaenge, 0)), size_t{254}}));
}

void TStdWWSpeicher::setzeOrdner(TVerwaltungsrec& rec, const std::string& unterordner) const {
  rec.Ordner = Pfade().Komponentenpfad + unterordner;
}

void TStdWWSpeicher::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStandardspeicher2::getVerwaltungsrec(rec);
  // Set after the base has filled the record, so that this folder is the one that stays.
  setzeOrdner(rec, UnterOrdner().BivSpeicherOrdner);
}

void TStdWWSpeicher::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  // The present value is passed as the fallback for the reading.
  m_parameter.Volumenfest = leser->LeseFloatWert("Volumenfest", m_parameter.Volumenfest);
  m_parameter.Dicke = leser->LeseFloatWert("dicke", m_parameter.Dicke);
}

void TStdWWSpeicher::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus != 2 || daten == nullptr) return;
  if (istBivalent()) TStandardspeicher2::TSSchnellauslegung(modus, daten);
  const auto& assi = *static_cast<const TQUEL_assiData*>(daten);
  double volumen = assi.VolumenBivSpeicher;  // [m³]
  // The bivalent volume read above also serves any class that is neither heating buffer nor
  // monovalent tank.
  if (istHeizungspuffer())
    volumen = assi.VolumenHeizpuffer;
  else if (istMonovalent())
    volumen = MitKollektoranschluss ? assi.VolumenVorwaermspeicher : assi.VolumenBereitschaftsspeicher;
  // Written as a negation so that NaN is turned away together with 0 and negative volumes.
  if (!(volumen > 0.0)) {
    DebugMeldung(Kennung.Name.str() + ": Schnellauslegung ohne Speichervolumen, das Volumen bleibt unveraendert");
    return;
  }
  // The design's volume is the tank's: a volume sized per collector area and
  // consumption would leave it unused.
  m_parameter.Volumenfest = volumen;
  m_parameter.VolumenSpezifisch = 0;
  Kennung.Typ = "       ";
}

// The comparison is case-sensitive, so a sub-class must pass setzeKlasse exactly this spelling. A
// name matches at most one of the three tests.
bool TStdWWSpeicher::istBivalent() const { return Kennung.Klassenname.bytes() == "TWWspbiv"; }
bool TStdWWSpeicher::istHeizungspuffer() const { return Kennung.Klassenname.bytes() == "ThzgPuffersp"; }
bool TStdWWSpeicher::istMonovalent() const { return Kennung.Klassenname.bytes() == "TWWspmon"; }

TStdWWSpeicher::TSummenwerte TStdWWSpeicher::Summenwerte() {
  TSummenwerte s;
  s.Volumen = m_parameter.Volumenfest;
  if (m_parameter.VolumenSpezifisch) s.Volumen = m_anlagendaten ? m_anlagendaten->Gesamtvolumen : -1.0;
  s.Verlustrate = Verlustrate();
  // The volume has to be settled before this call, because it goes into the captions. The first
  // caption line is also the type reported in the summary.
  m_texte = Speicherbeschriftung(Kennung.Typ.str(), AnzahlSpeicher, s.Volumen);
  s.Typ = m_texte[0];
  return s;
}

void TStdWWSpeicher::fuelleHeizstab(TMainInfo& info) const {
  if (m_parameter.HStabVorhanden != 1) {
    info.EHeizstab = -1.0;  // the summary's mark of a store without element
    return;
  }
  // This is the power of one rod in one tank, not multiplied by the number of tanks.
  info.HeizstabLeistung = Heizstableistung();
  info.EHeizstab = m_ergrecs[static_cast<size_t>(ErgHeizstab)]->Jahr;
}
