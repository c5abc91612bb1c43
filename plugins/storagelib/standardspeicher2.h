// standardspeicher2.h: the stratified (layered) water tank that every store
// of the system derives from.
//
// The tank is a vertical stack of fully mixed water layers, each a share of
// the tank volume at one temperature, between a bottom and a top dummy layer
// that bound every search. Pipe connections put water in and take it out at
// relative heights, immersed exchangers and heaters exchange heat with the
// layers they pass, the layers are split, mixed by conduction and merged
// after every step, and the mantle and the two end faces lose heat to the
// room. Water is counted with 1000 kg/m3 and 4180 J/(kg K).
//
// Heights are relative, as the share of the tank volume below them (0 the
// bottom, 1 the top). A derived class owns the parameters: before initrechne
// it fills the geometry, losses, connections and sensors below; before each
// step the connection volumes and inlet temperatures, the exchanger and
// heater inputs and the ambient temperature; after the step it reads outlets,
// sensor temperatures and losses. Everything the step changes is registered
// with the year loop, which puts it back when it computes a minute again.
//
// A tank-in-tank store (mitTankInTank) holds a hot-water tank inside: four
// stacked zones that exchange heat with the layers beside them through the
// inner tank's wall and through which a draw pushes cold water (Innentank).
// The refined model Modell_4_2 works with finer layers and the refined
// exchanger models.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/schichtliste.h"

constexpr int32_t MaxAnschluesse = 10;
constexpr int32_t MaxFuehler = 15;
// Entries of the outlet correction: connections 1..10, then the exchangers.
constexpr int32_t AnzahlKorrekturen = 13;
constexpr int32_t KorrekturWT1 = 11;
constexpr int32_t KorrekturWT2 = 12;
constexpr int32_t KorrekturWT3 = 13;

// The pipe connections; index i - 1 holds connection i. A step takes them by
// ascending height, equal heights in table order.
struct TAnschlusstabelle {
  // Water passing in the step [m3] (a mass flow m [kg/s] moves m * 60 / 1000 *
  // step minutes); > 0 enters the tank, < 0 leaves it, 0 no flow.
  std::array<double, MaxAnschluesse> Volumen{};
  // [°C] Entering: the water's temperature. Leaving with correction: before
  // the step the previous corrected outlet, after it the corrected outlet;
  // without correction 0 after the step. No flow: after the step the tank
  // temperature at the height plus the pending correction.
  std::array<double, MaxAnschluesse> Eintrittstemperatur{};
  // [°C] Entering: the inlet temperature. Leaving: the mixed temperature of
  // the water taken. No flow: the tank temperature at the height.
  std::array<double, MaxAnschluesse> Austrittstemperatur{};
  std::array<double, MaxAnschluesse> Hoehe{};               // [-]
  std::array<double, MaxAnschluesse> Verlustkoeffizient{};  // heat loss of the pipe [W/K]
};

// State of one outlet correction (see Fehlerkorrektur).
struct TKorrektur {
  double Fehlerenergie = 0;  // accumulated error of the reported outlets [Wh]
  double Korrektur = 0;      // last correction [K]
};

// Sensors by ascending height; index k - 1 holds sensor k. The heights
// first: the tank keeps only the temperatures as step state.
struct TFuehlertabelle {
  std::array<double, MaxFuehler> Hoehe{};       // [-]
  std::array<double, MaxFuehler> Temperatur{};  // result: the layer holding the height after the step [°C]
};

// An immersed heat exchanger between two heights.
struct TWaermetauscher {
  double Eintritt = 0;              // inlet temperature of the fluid [°C]
  double KorrigierterAustritt = 0;  // before the step the previous corrected outlet, after it the new one [°C]
  double Austritt = 0;              // outlet temperature of the fluid [°C]
  double Waerme = 0;                // heat given to the tank [W]
  double UntereHoehe = 0;           // [-]
  double ObereHoehe = 0;            // [-]
  double Durchfluss = 0;            // [kg/s]; > 0 exchanges with the tank, < 0 computes the outlet only, 0 off
  double kA = 0;                    // heat transfer of the whole exchanger [W/K]
  double VerlustUnten = 0;          // loss of the connection pipe at the lower end [W/K]
  double VerlustOben = 0;           // ... at the upper end [W/K]
};

// The hot-water exchanger of a combination tank, rated by zones.
struct TWT1 : TWaermetauscher {
  double Zonengrenze1 = 0, Zonengrenze2 = 0;                    // heights of the zone boundaries [-]
  double Durchflussexponent = 0;                                // [-]
  double Temperaturexponent = 0;                                // [-]
  double Zonenfaktor1 = 0, Zonenfaktor2 = 0, Zonenfaktor3 = 0;  // [-]
  double Konvektionsfaktor = 0;                                 // [-]
  double Kapazitaetsverhaeltnis = 0;                            // [-]
};

// The main charging exchanger: an immersed coil or a stratifying lance.
struct TWT2 : TWaermetauscher {
  double Stroemungsfaktor = 0;    // weight of the water pushed past the coil by the connections [-]
  double Konvektionsfaktor = 0;   // weight of the free convection at the coil [-]
  double Nenndurchfluss = 0;      // below it the coil works at part load [kg/s]
  double Verhaeltnisfaktor = 0;   // [-]
  double Durchflussexponent = 0;  // [-]
  double Temperaturkoeffizient = 0;
  double LanzeMaxHoehe = 0;       // highest height the lance's slice rises to [-]
  double LanzeMinHoehe = 0;       // [-]
  double Scheibentemperatur = 0;  // temperature of the lance's slice, carried between steps [°C]
};

// The inner hot-water tank of a tank-in-tank store: zone 1 at the bottom,
// zone 2, and the top volume V34 divided by a moving boundary into zone 3
// (the share Z) and zone 4. Boundaries are running shares of the outer
// tank's volume, as the layer walk counts them.
struct TInnentank {
  double Z1 = 0, Z2 = 0, Z3 = 0, Z4 = 0;  // bottom, top of zone 1, top of zone 2, top [-]
  double d1 = 0, d2 = 0, d3 = 0;          // wall-size factors of zone 1, zone 2, zones 3 and 4 [-]
  double V1 = 0, V2 = 0, V34 = 0;         // zone volumes [m3]
  double Z = 0.1;                         // share of V34 in zone 3; moves with the draw [-]
  double T1 = 20, T2 = 20, T3 = 20, T4 = 20;  // zone temperatures, bottom first [°C]
  double Wanddicke = 0;                       // [m]
  double LeitungUnten = 0, LeitungOben = 0;   // loss of the lower and upper pipe [W/K]
  double Zapfung = 0;                         // hot-water draw [kg/s]
  double TKalt = 0;                           // temperature of the entering cold water [°C]
  double KorrigierterAustritt = 0;            // before the step the previous, after it the new corrected outlet [°C]
  double Austritt = 0;                        // hot-water outlet of the step [°C]
  double Entnahmeleistung = 0;                // heat the derived class took out of the zones itself [W]
  uint8_t Rueckwaermung = 0;                  // heat may flow back from a zone to the outer layers
  // The exchanger inside the inner tank (mitTankWT).
  double WTDurchfluss = 0;     // [kg/s]
  double WTEintritt = 0;       // [°C]
  double WTEffektivitaet = 0;  // [-]
  double WTAustritt = 0;       // [°C]
  double WTWaerme = 0;         // heat given to the zones [W]

  double Volumen() const { return V1 + V2 + V34; }
  // Heat held by the zones above 0 °C, in m3 K.
  double Inhalt() const { return V1 * T1 + V2 * T2 + Z * V34 * T3 + (1 - Z) * V34 * T4; }
};

struct THeizstab {
  double Hoehe = 0;     // [-]
  double Leistung = 0;  // [W]
};

struct TNachheizung {
  double Hoehe = 0;           // [-]
  double MaxLeistung = 0;     // [W]
  double Solltemperatur = 0;  // the layers above are heated to it plus 1 K [°C]
  double Leistung = 0;        // result: power delivered in the step [W]
};

// Relative heights and the volume below each, for tanks whose cross-section
// changes with height; the last volume is the total.
struct THoehentabelle {
  std::array<double, 6> Hoehe{};    // [-]
  std::array<double, 6> Volumen{};  // [m3]
};

class TStandardspeicher2 : public TStdKomp {
 public:
  // Registers the five tank results and the step state; sets the label
  // offsets and the exchanger defaults.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Builds the start state: three layers at 20 °C, connections at 20 °C, no
  // corrections; adds the connection losses to UAWand. Raises QuelException
  // (the run is refused) for a volume, height, diameter or cross-section of
  // 0 or less, more than 10 connections or 15 sensors. A tank
  // of another manufacturer than "Standard" called without `voll` only
  // renews its label.
  void initrechne(bool voll, void* daten) override;
  void nachrechne(int32_t wert) override;
  // The live display of a running tank: one bar per layer, coloured by its
  // temperature, stretched into the middle of the tank's picture on the
  // scheme (schichtanzeige.h). Never raises and never touches the run: a
  // failure leaves the scheme as it was and is logged once.
  void paintsimul(TZeichenflaeche* flaeche) override;
  // One time step; `schritt` is the derived class's record and not read
  // here. Errors end the step: the first of a run is reported as a
  // calculation error and kept in the error list; the state reached stays.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // DatenIdKorrekturwaerme and DatenIdKorrekturwaermeSammler: Korrekturwaerme
  // and KorrekturwaermeSammler of the last step, DatenIdKorrekturwaermeGesamt
  // their sum; the rest as the base answers.
  void geturkompdata(uint8_t id, void* daten) override;

  // Through the height table: zuHoehe false turns a height into the share
  // of the volume below it, true a volume share into a height. Values at or
  // beyond the ends give 0 or 1.
  virtual double hoeheVolumen(bool zuHoehe, double wert);

  // Loss coefficient of the tank as the fields stand: mantle, connections
  // and one end face [W/K].
  double Verlustrate() const;
  // Standby loss at 45 K over a day [J].
  double Bereitschaftsverluste() const;
  // The outlet temperature `neu` [°C] corrected for the error that reporting
  // a whole step's mixed outlet makes: the error energy of entry k (1..13)
  // accumulates and a share of it, at most 9 K, is added to the outlet. q is
  // the step's volume [m3], `vorher` the previous corrected outlet [°C].
  // Asks for one-minute steps when the outlet jumps by more than 10 K or the
  // error exceeds 20 K of tank content. A step without volume corrects
  // nothing.
  [[gnu::always_inline]] inline double Fehlerkorrektur(const TSimZeit& zeit, int32_t k, double q, double vorher,
                                                       double neu);

  // Rounds to a multiple of 50: the last two digits become 0 up to 24, 50
  // from 25 to 74, 100 from 75 (the two digits rounded half to even first).
  static void RundeAuf50(double& wert);
  // A set value that slides with the temperature t: basis + 0.3 (26 - t).
  static double GleitenderSollwert(double basis, double t) { return basis + 0.3 * (26.0 - t); }

 protected:
  // The hot-water exchanger WT1 and the inner tank as step state where the
  // run has them; a step without them only writes their outlets as 0.
  void SammleLaufzustand(std::vector<TSchrittzustandsbereich>& bereiche) override;
  // Index of the step's hour in a weekly table of 168 hours, Monday 0:00
  // first; the weekday is (day of the year + 3) mod 7.
  static size_t Wochenstunde(const TSimZeit& zeit) {
    const int32_t wochentag = ((zeit.TagDesJahres + 3) % 7 + 7) % 7;
    return static_cast<size_t>(wochentag * 24 + zeit.Stunde % 24);
  }
  // The tables by position, for classes that place their connections and
  // sensors by role: a position below 0 (not placed) reads 0 and takes
  // nothing.
  double FuehlerAn(int32_t k) const { return k < 0 ? 0.0 : Fuehlertabelle.Temperatur[static_cast<size_t>(k)]; }
  double EintrittAn(int32_t k) const {
    return k < 0 ? 0.0 : Anschlusstabelle.Eintrittstemperatur[static_cast<size_t>(k)];
  }
  double AustrittAn(int32_t k) const {
    return k < 0 ? 0.0 : Anschlusstabelle.Austrittstemperatur[static_cast<size_t>(k)];
  }
  void setzeVolumenAn(int32_t k, double v) {
    if (k >= 0) Anschlusstabelle.Volumen[static_cast<size_t>(k)] = v;
  }
  void setzeEintrittAn(int32_t k, double t) {
    if (k >= 0) Anschlusstabelle.Eintrittstemperatur[static_cast<size_t>(k)] = t;
  }
  // An upright cylinder of `Volumen` with the ratio height / diameter
  // `hDurchD`: Durchmesser, Hoehe, Querschnittsflaeche and the mantle and
  // end-face losses through insulation of thickness `daemmdicke` [m] and
  // conductivity `daemmlambda` [W/(m K)]. A ratio or volume of 0 or less
  // gives no diameter; an insulation thickness of 0 or less no losses.
  void setzeZylinder(double hDurchD, double daemmdicke, double daemmlambda);
  // Layer operations; heights relative, shares of the tank volume. A pass
  // over ascending heights starts with ZeigerZuruecksetzen.
  void ZeigerZuruecksetzen() {
    m_schicht = &Schichtliste[0];
    m_hoehe = 0;
  }
  // Walks to height x; with `teilen` makes a layer boundary there, mixing
  // slivers of 0.0005 or less into the neighbours. The cursor then names the
  // layer below the boundary.
  [[gnu::always_inline]] void Schichtfinden(bool teilen, double x) {
    laufeZu(x, false);
    if (teilen) teileAmZeiger(x);
  }
  // Inserts a layer (v, t) at height x. Heights of later calls keep
  // referring to the tank without the inserted layer.
  [[gnu::always_inline]] inline void Einschichten(double v, double x, double t);
  // Takes the share v from the layers directly above x and returns its mixed
  // temperature. Raises QuelException when less than v lies above x.
  [[gnu::always_inline]] inline double Entnehmen(double x, double v);
  // Temperature of the layer holding x; x >= 1 gives the top layer.
  double TemperaturInHoehe(double x);
  // Mean temperature of the slice of share v from height a upward; leaves
  // the cursor and the layers as they are.
  double MittlereTemperatur(double a, double v) const;
  // Takes the slice v above h0 out (the cursor at layer j) and inserts it at
  // temperature t above the layers colder than t, at most up to hmax.
  void Umschichten(int32_t j, double t, double v, double hmax, double h0);
  // The same, but the slice settles at least at hmin; j = -1 walks from the
  // bottom to h0 first.
  void UmschichtenBegrenzt(int32_t j, double t, double v, double hmax, double hmin, double h0);
  // Heat transfer through the inner tank's wall between a zone at tz and a
  // layer at tl [W/(m2 K)].
  double Waermedurchgang(double tz, double tl) const;
  // Zones colder than the zone below them are mixed with it, bottom up.
  void ZonenAusgleich();
  // After every step: splits large layers, conducts heat between neighbours
  // (only with Schichtleitung above 0.001), merges tiny, similar and inverted
  // layers, applies the mantle and end-face losses, reads the sensors and
  // the mean temperature. Out of line, which leaves the compiler room to
  // inline the other parts into the step.
  [[gnu::noinline]] void Mischen();
  // The hot-water exchanger WT1 over the layers between its ends, with the
  // cursor reset: without Modell_4_2 (a flow of 0 leaves both outlets as
  // they were, a negative flow computes the outlet only) and with it (a flow
  // of 0 or less gives both outlets 0). Called by the step.
  void rechneWT1();
  void rechneWT1Modell();
  // The collector exchanger charging the inner tank (Tankladung), and the
  // coupling of the inner tank with the outer layers and its draw. Called by
  // the step.
  void rechneTankladung();
  void rechneTankInTank();
  // An error of a step: kept for the report after the run and logged; the
  // first of the run is reported as a calculation error at once.
  void meldeFehlerImSchritt(const std::string& text);

  int32_t AnzahlSpeicher = 1;         // identical tanks; results are multiplied by it
  double TUmgebung = 20;              // ambient temperature, set each step [°C]
  int32_t AnzahlAnschluesse = 0;      // 0..10
  int32_t AnzahlFuehler = 0;          // 0..15
  double Volumen = 0;                 // of one tank [m3]
  double Hoehe = 0;                   // [m]
  double Durchmesser = 0;             // [m]
  double Querschnittsflaeche = 0;     // [m2]
  double UAAnschluesse = 0;  // sum of the connections' loss coefficients [W/K]
  std::array<uint8_t, AnzahlKorrekturen> mitKorrektur{};  // correction on for entry k at k - 1
  const TSimZeit* Zeit = nullptr;                         // the current step's time record
  double UAWand = 0;                                      // mantle loss; initrechne adds the connections [W/K]
  double UAWandRel = 0;                                   // UAWand / (V 1000) / 4180 * 60 [1/min]
  double UADeckel = 0;                                    // loss of one end face [W/K]
  double UADeckelRel = 0;      // UADeckel / (V 1000) / 4180 * 60, set by the derived class [1/min]
  // The sensors' heights lead their table, outside the step state, which
  // no step moves. Step state from the sensors' temperatures through
  // Schichtliste: side by side, the layer list last, so that the year loop
  // copies it with the layers in use at once. WT1 and the inner tank, which
  // most tanks lack, lie behind it, so that leaving them out splits nothing.
  TFuehlertabelle Fuehlertabelle;
  double Mitteltemperatur = 20;       // result: volume-weighted mean [°C]
  double MitteltemperaturStart = 20;  // the mean at the start of the step [°C]
  double Verlustleistung = 0;         // result: loss of the mantle and end faces, one tank [W]
  double Anschlussverlust = 0;        // result: loss of the exchanger pipes, one tank [W]
  double Gesamtverlust = 0;           // result: both, times AnzahlSpeicher [W]
  double Energieaenderung = 0;        // result: change of the stored heat, times AnzahlSpeicher [W]
  // result: what the corrected outlets reported beyond the heat of the water
  // that left them, times AnzahlSpeicher [W]. The correction feeds back the
  // heat an owner missed by taking the outlets of the step before; an owner
  // that takes the corrected outlets of the same step receives this heat
  // in addition to the water's.
  double Korrekturwaerme = 0;
  // result: the same of the collector exchanger WT2's corrected outlet [W].
  double KorrekturwaermeSammler = 0;
  // result: Korrekturwaerme by connection, in the connection table's order [W].
  std::array<double, 10> KorrekturwaermeAnschluss{};
  TAnschlusstabelle Anschlusstabelle;
  std::array<TKorrektur, AnzahlKorrekturen> Korrekturspeicher{};
  TWT2 WT2;
  TWaermetauscher WT3;
  TNachheizung Nachheizung;
  TSchichtliste Schichtliste;  // index 0 the bottom dummy, the last the top dummy
  TWT1 WT1;
  TInnentank Innentank;
  TSimZeit LetzteZeit;         // the previous step's time record
  THeizstab Heizstab;
  uint8_t mitWT1 = 0, mitWT2 = 0, mitWT3 = 0;
  uint8_t mitTankInTank = 0, Tankladung = 0;
  uint8_t mitTankWT = 0;  // an exchanger heats the inner tank directly
  uint8_t ohneWT1 = 0;    // with Modell_4_2: WT1 is left out of the step
  uint8_t Lanzenbetrieb = 0;  // WT2 is a stratifying lance
  uint8_t mitHeizstab = 0, mitNachheizung = 0;
  THoehentabelle Hoehentabelle;
  double Schichtleitung = 0;    // mixing between neighbouring layers per step [-]
  double Nennschichtdicke = 0;  // nominal layer size, set by initrechne [-]
  double Mischtoleranz = 0;     // layers closer than this merge, set by initrechne [K]
  uint8_t Modell_4_2 = 0;
  // Top and bottom margins of the live display in percent of the picture's
  // height, set by the tank classes in initrechne.
  int32_t AnzeigeRandOben = 0, AnzeigeRandUnten = 0;

 private:
  void pruefeKonfiguration();
  // The parts of the step, in order.
  void pruefeModellumfang();
  void ordneAnschluesse();
  void einstroemen();
  void ausstroemen();
  void rechneWT2();
  [[gnu::noinline]] void rechneWT2Fluss(int32_t unten, int32_t oben);
  void rechneLanze();
  void rechneLanzeModell();
  void rechneTankWT();
  void pruefeInnenbilanz(double vorher, double nachher, const char* text);
  double korrigierterAustritt(int32_t k, const TWaermetauscher& wt, double austritt);
  void scheibe(double durchfluss, double grenze, double& v, double& w);
  void rechneWT3();
  [[gnu::noinline]] void rechneWT3Fluss(int32_t unten, int32_t oben);
  void rechneHeizstab();
  void rechneNachheizung();
  void ruhendeAnschluesse();
  void schreibeErgebnisse();
  void pruefeSchichten();
  void pruefeBilanz();
  void merkeRechenfehler(const std::string& text);
  bool istGemerkt(const std::string& text) const;

  // Layer helpers.
  // Inline where they are called: the exchangers call them twice each step.
  [[gnu::always_inline]] inline void laufeZu(double x, bool einschliesslich);
  void teileAmZeiger(double x);
  [[noreturn, gnu::noinline, gnu::cold]] static void unterDemBoden();
  [[gnu::always_inline]] inline TSchicht abtrennen(double x);
  [[gnu::noinline]] double entnimmDarueber(double v, double rest, double energie);
  double scheibenmittel(int32_t ab, double v) const;
  [[gnu::always_inline]] inline void rohrverlust(TSchicht* schicht, double koeffizient);
  [[gnu::noinline]] void teileSchichten();
  void leiteWaerme();
  void verschmelzeSchichten();
  void verlusteUndFuehler();
  template <bool mitInnentank>
  void verlusteUndFuehler(std::bool_constant<mitInnentank>);
  int32_t obersteSchicht() const { return Schichtliste.Anzahl() - 2; }

  // The connections' table positions by ascending height, equal heights in
  // table order; set at the start of every step.
  std::array<int32_t, MaxAnschluesse> m_reihenfolge{};
  // The count and the heights m_reihenfolge was made for; -1 before the first.
  int32_t m_geordneteAnschluesse = -1;
  std::array<double, MaxAnschluesse> m_geordneteHoehen{};
  // Table positions of some connections, in the order of m_reihenfolge.
  struct TAnschlussauswahl {
    std::array<int32_t, MaxAnschluesse> Position{};
    int32_t Anzahl = 0;
    const int32_t* begin() const { return Position.data(); }
    const int32_t* end() const { return Position.data() + Anzahl; }
  };
  // The connections of the step that take water in, give it out, and rest.
  TAnschlussauswahl m_einstroemend, m_ausstroemend, m_ruhend;
  // Cursor: the current layer, as a pointer into the list, which this tank,
  // never copied, holds in place; and its index.
  TSchicht* m_schicht = &Schichtliste[0];
  int32_t zeigerIndex() const { return static_cast<int32_t>(m_schicht - &Schichtliste[0]); }
  void setzeZeiger(int32_t index) { m_schicht = &Schichtliste[index]; }
  double m_hoehe = 0;   // cursor: running height at the top of the current layer [-]
  std::vector<std::string> m_rechenfehler;  // texts of the calculation errors this run kept
  bool m_anzeigefehlerGemeldet = false;     // the live display's failure has been logged
};

// Walks up to the layer holding x: the first whose running height reaches x
// (einschliesslich false), or passes it (true). The walk never steps onto the
// top dummy: rounding may leave the real layers' sum a hair below 1, and the
// top real layer then counts as reaching the top. A height below the current
// layer (an exchanger below the previous one) walks again from the bottom.
inline void TStandardspeicher2::laufeZu(double x, bool einschliesslich) {
  if (x < 0) unterDemBoden();
  TSchicht* const anfang = &Schichtliste[0];
  if (m_schicht > anfang && x < m_hoehe - m_schicht->Anteil) ZeigerZuruecksetzen();
  // The cursor in locals while it walks: the compiler would store it back
  // after every layer.
  const TSchicht* const oben = anfang + obersteSchicht();
  TSchicht* schicht = m_schicht;
  double hoehe = m_hoehe;
  if (einschliesslich)
    while (schicht < oben && x >= hoehe) hoehe += (++schicht)->Anteil;
  else
    while (schicht < oben && x > hoehe) hoehe += (++schicht)->Anteil;
  m_schicht = schicht;
  m_hoehe = hoehe;
}

// Cuts the current layer at x and answers the part above x, which is no
// longer in the list (share 0 when there is none); the cursor stays on the
// part below, or on the layer below when nothing is left of it.
inline TSchicht TStandardspeicher2::abtrennen(double x) {
  TSchicht& aktuell = *m_schicht;
  const double anteil = aktuell.Anteil;
  const double temperatur = aktuell.Temperatur;
  const double oberhalb = std::min(std::max(m_hoehe - x, 0.0), anteil);
  aktuell.Anteil -= oberhalb;
  if (aktuell.Anteil <= 0) {
    Schichtliste.Entferne(zeigerIndex());
    --m_schicht;
  }
  m_hoehe = x;
  return {oberhalb, temperatur};
}

// The new layer and the part of the current one above x go in with one
// shift of the layers above.
inline void TStandardspeicher2::Einschichten(double v, double x, double t) {
  laufeZu(x, false);
  const TSchicht oberhalb = abtrennen(x);
  if (oberhalb.Anteil > 0)
    Schichtliste.Einfuegen(zeigerIndex() + 1, {v, t}, oberhalb);
  else
    Schichtliste.Einfuegen(zeigerIndex() + 1, {v, t});
  ++m_schicht;
}

inline double TStandardspeicher2::Entnehmen(double x, double v) {
  double rest = v;
  double energie = 0;  // share times temperature [K]
  if (x == 0) {
    ZeigerZuruecksetzen();
  } else {
    laufeZu(x, false);
    // The part of the current layer above x is the first the withdrawal
    // takes from: a part taken whole is never put into the list.
    const TSchicht oberhalb = abtrennen(x);
    if (oberhalb.Anteil > 0) {
      if (oberhalb.Anteil > rest) {
        energie += rest * oberhalb.Temperatur;
        const double temperatur = energie / v;
        Schichtliste.Einfuegen(zeigerIndex() + 1, {oberhalb.Anteil - rest, oberhalb.Temperatur});
        return temperatur;
      }
      energie += oberhalb.Anteil * oberhalb.Temperatur;
      rest -= oberhalb.Anteil;
    }
  }
  return entnimmDarueber(v, rest, energie);
}

// A step reports one mixed outlet temperature for all the water that left;
// the connected component then takes that mix for the whole step although the
// outlet warmed or cooled during it. The energy of that error is kept per
// outlet and fed back as a correction of at most 9 K spread over 30 minutes
// of flow, so that over many steps the outlets carry the energy that left.
// Inline where it is called: every step corrects the outlets. Water counts
// with 1000 kg/m3 and 4180 J/(kg K).
inline double TStandardspeicher2::Fehlerkorrektur(const TSimZeit& zeit, int32_t k, double q, double vorher,
                                                 double neu) {
  TKorrektur& eintrag = Korrekturspeicher[static_cast<size_t>(k - 1)];
  if (std::fabs(vorher) < 1e-10) vorher = neu;
  if (q == 0.0) return neu;
  bool angefordert = false;
  if (std::fabs(neu - vorher) > 10.0) {
    pruefeFeinschritt(zeit);
    angefordert = true;
  }
  const double w = q * 1000.0 * 4180.0 / 3600.0;  // [Wh/K]
  const double fehler = (neu - vorher) * w;        // [Wh]
  const double korrektur = std::clamp(zeit.Schritt * (fehler + eintrag.Fehlerenergie) / w / 30.0, -9.0, 9.0);
  eintrag.Fehlerenergie += fehler;
  eintrag.Korrektur = korrektur;
  const double inhalt = eintrag.Fehlerenergie * 3600.0 / Volumen / 1000.0 / 4180.0;  // [K]
  if (std::fabs(inhalt) > 20.0 && !angefordert) pruefeFeinschritt(zeit);
  return neu + korrektur;
}
