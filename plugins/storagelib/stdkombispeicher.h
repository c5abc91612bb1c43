// stdkombispeicher.h: the common base of the combination tanks, which serve
// a hot-water side and a space-heating side from one layered tank charged by
// the collector loop and a boiler.
//
// The base owns the layout of the common parameter block (kombidaten.h),
// its defaults and results, turns the block into the layered tank's
// connections, sensors, collector exchanger and charging mode at
// initrechne, and holds the two backup controllers the derived tanks' steps
// call. It is never created on its own: a derived class owns the block
// (Parameter() points into it), sizes the tank before initrechne and
// replaces the step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/storagelib/kombidaten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/standardspeicher2.h"

// What a backup controller asks for in a step.
struct TNachheizAnforderung {
  bool Anforderung = false;  // backup heating asked for
  double SollKessel = 0;     // set point asked of the boiler, 0 none [°C]
};

// The volume of one tank sized by the specific volumes of `p` for the
// collector area `flaeche` [m²] and the daily draw `tagesverbrauch` [m³]:
// its litres rounded to 50 (TStandardspeicher2::RundeAuf50) [m³].
double SpezifischesKombivolumen(const TKombiParameter& p, double flaeche, double tagesverbrauch);

class TStdKombiSpeicher : public TStandardspeicher2 {
 public:
  // The inherited answer; then data id 2 (the time step, an int32) answers
  // 1 minute with Modell_4_2, data id 18 (a double) the volume of one tank
  // as its set-up sizes it (Einrichtungsvolumen).
  void geturkompdata(uint8_t id, void* daten) override;
  // The layered tank's init, the eleven results of the combination tanks
  // and, with `voll`, the identity of a standard combination tank.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults of the common block; ohneWT1 and Tankladung off.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: TKombiEinstellung: the external loop and the detail key.
  void setparams(TSatz daten) override;
  // `daten`: two doubles that receive DTBein and Volumenfest.
  void getparams(TSatz daten) override;
  // `daten`: the system's TKombiAuslegung, kept for the run. The common
  // set-up; the derived class has sized the tank (Volumen, Hoehe,
  // Durchmesser, Querschnittsflaeche) before. Refuses the run
  // (QuelException) for boiler mode without a middle boiler inlet and for a
  // collector exchanger without height.
  void initrechne(bool voll, void* daten) override;
  // Refuses a tank volume, number of tanks, height ratio or insulation in
  // use that its dialog refuses, naming the field.
  bool pruefeDaten(int32_t wert) override;
  // The columns of the library's load dialog: manufacturer, type,
  // designation and Volumenfest in the user's unit of "Liter".
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The frame of the product table of the combination tanks (only for the
  // two of them): the 128 column names, each ended by TAB, or their "name="
  // entries with the identity's columns filled.
  void fuelleParameterliste(bool namen) override;
  // The base has no dialog: a debug line only.
  void showdialog(int32_t& code, void* daten) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  // "Volumenfest" and "dicke" as numbers.
  void uebernimmDaten(TConfigurationReader* leser) override;
  // The class picture with the exchanger, the pipes and the sensor marks;
  // a product's own picture stands alone.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The store's section: identity and picture; unless the tank was
  // measured, volume, insulation, connections and the collector exchanger.
  void SchreibeBericht(pugi::xml_node& bericht) override;

  // The whole pictures of one manufacturer's stores (extra-picture folder):
  // with heating, without heating, with heating and buffer function.
  static constexpr const char* Herstellerbilder[3] = {"pelko_a5_2_speicher.bmp", "pelko_a5_3_speicher.bmp",
                                                      "pelko_a5_4_speicher.bmp"};

  // The sensor marks of the picture: the collector's on the left, the
  // backup's and the heating side's on the right.
  std::vector<Sensormarke> sammleFuehler() const;

  // The identity carries a measurement marker.
  bool hatMesskennung() const { return Kennung.Markierung != 0; }

  TKombiParameter& Parameter() { return *m_kombi; }
  const TKombiParameter& Parameter() const { return *m_kombi; }
  // The system's set-up record of the last initrechne; nullptr while the
  // tank has not been set up in a system.
  const TKombiAuslegung* Auslegung() const { return m_auslegung; }
  // The volume of one tank as the system's set-up sizes it: with a specific
  // volume the one for the collector area and daily draw of the last set-up
  // record, else Volumenfest [m³]. A specific volume not set up in a system
  // has Volumenfest.
  double Einrichtungsvolumen() const;

  // Connection roles; each holds the connection's table position, -1 absent.
  enum TAnschlussrolle : int32_t {
    AnsKesselVL,
    AnsKesselRL,
    AnsKesselVLMitte,
    AnsHzgRL,
    AnsHzgVL,
    AnsExternUnten,
    AnsExternOben,
    AnsWWExternAus,
    AnsWWExternRL,
    AnsWWExternRLOben,
    AnzahlAnschlussrollen
  };
  // Sensor roles, as positions in the sensor table or -1.
  enum TFuehlerrolle : int32_t {
    FNHWWAus,
    FNHWWEin,
    FKollAb,
    FKollEinAus,
    FUVHzg,
    FNHHzgEin,
    FNHHzgAus,
    AnzahlFuehlerrollen
  };
  int32_t Anschluss(TAnschlussrolle rolle) const { return m_anschluss[static_cast<size_t>(rolle)]; }
  int32_t Fuehler(TFuehlerrolle rolle) const { return m_fuehler[static_cast<size_t>(rolle)]; }
  int32_t Anschlusszahl() const { return AnzahlAnschluesse; }

  // The standard backup control of a step: `hzgSoll` the heating flow set
  // temperature, `wwSoll` the hot-water set temperature [°C].
  TNachheizAnforderung regleNachheizung(const TSimZeit& zeit, double hzgSoll, double wwSoll);
  // The optimised hot-water backup, with the inner tank's zone 1 and zone 3
  // temperatures: the set temperature is lowered while the tank warms by
  // itself and while zone 1 is cool, but not below 45 K - DTBein.
  TNachheizAnforderung regleNachheizungOptimiert(const TSimZeit& zeit, double wwSoll, double t1, double t3);
  // Writes the step's zone 3 and zone 1 temperatures into the rings of the
  // optimised backup.
  void schreibeRinge(const TSimZeit& zeit, double t3, double t1);
  // A part of the coarse model of the hourly run; four of them, top first.
  struct TTeil {
    double Inhalt = 0;      // [kg]
    double Temperatur = 0;  // [°C]
    double Verlust = 0;     // [W/K]
    double kA = 0;          // its share of a hot-water exchanger immersed in it [W/K]
  };
  // The part (0 the top) holding the collector switch sensor and the
  // collector cut-off sensor.
  int32_t TeilKollEinAus() const { return m_teilKollEinAus; }
  int32_t TeilKollAb() const { return m_teilKollAb; }

  // The kept set points, -1 off.
  double WWNachheizSoll() const { return m_wwNHSoll; }
  double HzgNachheizSoll() const { return m_hzgNHSoll; }
  // The optimised backup's effective set temperature of the last step.
  double EffektiveSolltemperatur() const { return m_effektivSoll; }

 protected:
  // Result records by list position: the layered tank's five, then these.
  enum TErgebnis : int32_t {
    ErgSpVerluste,
    ErgSpInhalt,
    ErgSpUnten,
    ErgSpMittel,
    ErgSpOben,
    ErgHzgRL,
    ErgKollEinAus,
    ErgKollAb,
    ErgNHWWEin,
    ErgNHWWAus,
    ErgNHHzgEin,
    ErgNHHzgAus,
    ErgUVHzg,
    ErgZone1,
    ErgZone2,
    ErgZone3,
  };
  // Ring of the optimised backup: one place per minute of two hours.
  static constexpr size_t Ringlaenge = 120;

  // The place of the rings the optimised backup compares with: written two
  // hours less one step before.
  static size_t Vergleichsplatz(const TSimZeit& zeit) {
    return static_cast<size_t>(((zeit.MinuteDesJahres + zeit.Schritt) % 525600 + 525600) %
                               static_cast<int32_t>(Ringlaenge));
  }
  // The tank-in-tank store (by class name, as the picture and the table ask).
  bool istTankInTank() const;
  // The store's parts drawn on its class picture; keeps where the pipes of
  // its collector coil, boiler and heating leave it.
  void zeichneAnschluesse(TBild& bild);
  // The circulation connection: the run's after a set-up, else the block's.
  bool mitZirkulationsanschluss() const {
    return m_auslegung != nullptr ? m_zirkulation != 0 : m_kombi->Zirkulation != 0;
  }
  // Data id 0 with a THydraulikdaten: the block's pressure drops and
  // hydraulic values.
  void gibHydraulikdaten(uint8_t id, void* daten) const;
  // The hot-water store fields of the annual summary: identity, number and
  // type, the volume (with the specific sizing the one of the last set-up,
  // -1 before any) and the loss rate.
  void fuelleWWSpeicherInfo(TMainInfo& info) const;
  // A measured tank (marker neither 0 nor 8) cannot be changed: shows why
  // and answers true. Unless its system's own dialog asked (`code` the mode
  // of a sub-dialog), the box offers that dialog, which holds the details of
  // the measurement; `code` then carries that dialog's result.
  bool zeigeMessmeldung(int32_t& code);

  // Replaces the entry "name=" of the value list by `wert`.
  void setzeSpalte(const char* name, const std::string& wert);
  // The values both tanks write alike into the value list: "Art" and
  // "Bezeichnung" as given, the common fields (volumes in litres, heights
  // and shares in percent), "0" for the three options the table does not
  // carry and " " for the columns neither tank has a value for.
  void setzeGemeinsameSpalten(const char* art, const char* bezeichnung);
  // Backup charging may run in the step's hour.
  bool LadezeitErlaubt(const TSimZeit& zeit) const {
    return m_kombi->LadezeitUnbegrenzt || m_kombi->Ladestunden[static_cast<size_t>(zeit.Stunde % 24)] != 0;
  }
  // The tank set temperature for the hot-water set temperature.
  double Solltemperatur(double wwSoll) const {
    return m_kombi->SolltemperaturFest ? double{m_kombi->DTSoll} : wwSoll + m_kombi->DTSoll;
  }

  void setzeErgebnis(int32_t index, double wert) { m_ergrecs[static_cast<size_t>(index)]->Wert = wert; }
  // A sensor's record, only where the tank has that sensor.
  void setzeFuehlerergebnis(int32_t index, TFuehlerrolle rolle, double wert) {
    if (Fuehler(rolle) >= 0) setzeErgebnis(index, wert);
  }

  // Parts of the minute step both tanks share. The record's flows are those
  // of all tanks; `je` turns a flow [kg/s] into the volume of one tank in
  // the step [m3].
  // The surroundings, the collector exchanger, and no flow at any
  // connection yet.
  void nimmEingaengeAuf(const TKombiSchnittstelle& r);
  // The external loop at its heights (m_externHoehen): charging enters at
  // the top and leaves at the bottom, discharging the other way round;
  // discharging wins when both flow.
  void externerKreis(const TKombiSchnittstelle& r, double je);
  // The heating side; answers whether it counts as running.
  bool heizungsseite(const TKombiSchnittstelle& r, double je);
  // The boiler side; answers the position of the connection the boiler's
  // water leaves from, -1 when it heats the inner tank through its
  // exchanger.
  int32_t kesselseite(const TKombiSchnittstelle& r, double je);
  // The sensors into the record.
  void schreibeFuehler(TKombiSchnittstelle& r) const;
  // The outlets of the collector, boiler, heating and external loop after
  // the layered tank's step, and whether the collector may charge.
  void schreibeAustritte(TKombiSchnittstelle& r, bool heizungAktiv, int32_t kesselAus) const;
  // The backup request `a` and the powers; `warmwasser` the hot water's
  // temperature before its outlet correction [°C].
  void schreibeAnforderung(TKombiSchnittstelle& r, const TNachheizAnforderung& a, double warmwasser,
                           bool heizungAktiv) const;
  // The combination tanks' records of the step.
  void schreibeSchrittergebnisse(const TKombiSchnittstelle& r, bool heizungAktiv);

  // The hourly step both tanks share (kombistunde.h), around the draw,
  // which each tank models in its own way on the hour's temperatures `t`:
  // beginneStunde takes one tank's share of the record and applies the
  // losses and the circulation; beendeStunde the heating (its flow carrying
  // at most `heizfaktor` times its heat capacity flow over the hour), the
  // mixing of inverted parts, the collector heat, the backup, the outputs,
  // the records, and keeps the temperatures in the model.
  struct TStunde {
    double n = 1, dt = 0, jeSekunde = 0;             // tanks, the step [s] and one over it
    double mWW = 0, mHzg = 0;                        // one tank's flows [kg/s]
    double angebot = 0, bedarf = 0, verfuegbar = 0;  // one tank's collector offer, heating demand, backup [W]
    double verlust = 0;                              // the losses of the hour [W]
    std::array<double, 4> start{};                   // the parts' temperatures at the hour's start [°C]
    std::array<double, 4> t{};                       // and as the stages leave them [°C]
  };
  TStunde beginneStunde(const TSimZeit& zeit, const TKombiSchnittstelle& r);
  // `pww` the drinking water's power [W] and `tww` its temperature [°C].
  void beendeStunde(const TSimZeit& zeit, TKombiSchnittstelle& r, TStunde& s, double pww, double tww,
                    double heizfaktor);
  // Per part from m_teile: kelvin per joule and one over the content of the
  // part and the one above it (at the lower part's place) with the shares
  // of both in their mean, and one over the whole content, so that the hour
  // divides little. A part without water
  // takes no heat and shares none.
  void leiteStundenmodellAb();

  TKombiParameter* m_kombi = nullptr;  // the derived class's block
  TKombiAuslegung* m_auslegung = nullptr;
  // Copies for the run: the block stays as stored.
  uint8_t m_zirkulation = 0;
  bool m_mitHeizung = false;
  bool m_kesselmodus = false;
  bool m_externerKreis = false;
  std::array<int32_t, AnzahlAnschlussrollen> m_anschluss{};
  std::array<int32_t, AnzahlFuehlerrollen> m_fuehler{};
  // Step state.
  double m_wwNHSoll = -1, m_hzgNHSoll = -1;
  double m_effektivSoll = 0;
  std::array<double, Ringlaenge> m_ringT3{}, m_ringT1{};
  // Heights of the external loop: charging upper and lower, discharging
  // upper and lower; a derived class may move them.
  std::array<double, 4> m_externHoehen{};
  // The hourly model and what its set-up derives.
  std::array<TTeil, 4> m_teile{};
  std::array<double, 4> m_jeJoule{}, m_jePaar{};  // [K/J], [1/kg]
  // The shares of the part above and of the lower part in the mean of a
  // pair (at the lower part's place).
  std::array<double, 4> m_gewichtOben{}, m_gewichtUnten{};
  double m_jeGesamtinhalt = 0;  // [1/kg]
  double m_jeTank = 1;          // one over the number of tanks
  int32_t m_teilKollEinAus = 0, m_teilKollAb = 0;
  // The backup set temperature of the last hourly step.
  double m_sollStundenschritt = 0;
  // Where the picture drawn last has its connections (data id
  // DatenIdAnschlussorte): collector coil, heating, boiler and drinking water.
  OrvatAnschlussorte m_anschlussorte{};
};
