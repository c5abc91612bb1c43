// satestspeicher.h: what the two store test benches share.
//
// A store bench is a system of one place, the store under test. Every
// step it feeds the store with the measured inlet temperatures and flows of
// its connections, lets the store model compute its outlets and records
// simulated and measured outlets and powers side by side; the squared
// deviations are summed into a quality figure that the balance check
// reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/stdsa.h"

class TSATestSpeicher : public TStdSA {
 public:
  // The base scheme at the origin, remembered, and the store at (100, 100).
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The base load, then the binding of the store when asked.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Code -299 the measured-data import; any other code the balance check
  // (its quality figure to the debug log) and the bench's dialog; after OK
  // the scheme is drawn anew at the remembered position.
  void showdialog(int32_t& code, void* daten) override;
  // Formats before 1002 stored the reserved first byte of the parameter
  // block and the system data right behind it.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The Bilanzpruefsatz: 1 as irradiation, the quality figure
  // sqrt(Fehlersumme / Fehlerminuten) / 100 as collector-loop heat (-0.01
  // when nothing was summed or no minute counted), 1e10 as boiler heat.
  void bilanzpruefen(void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The store of the first place.
  void setzekomponenten() override;
  // The base step, then the bench's minute; a failure inside the step is
  // reported as a calculation error. Nothing without a store.
  void rechne(const TSimZeit& zeit, void* schritt) override;

  // Squared deviations summed over the run and the minutes with flow.
  double Fehlersumme() const { return m_fehler.Summe; }
  double Fehlerminuten() const { return m_fehler.Minuten; }
  TAbstractKomp* Speicher() const { return m_speicher; }

  // The heat capacity of water the combination bench counts with [J/(kg K)].
  static constexpr double cpKombi = 4120.0;
  // ... and the bivalent bench [J/(kg K)].
  static constexpr double cpBivalent = 4180.0;

 protected:
  // Results by place in the list: the ambient temperature, six records per
  // connection, then the deviation, the sensors measured and simulated, and
  // the tank temperatures.
  enum TAnschluss : size_t { AnKollektor, AnNachheizung, AnTrinkwasser, AnHeizkreis, AnBeladung, AnEntladung };
  static constexpr size_t ErgTumg = 0;
  static constexpr size_t ErgJeAnschluss = 6;
  static constexpr size_t ErgPFehler = 1 + 6 * ErgJeAnschluss;
  static constexpr size_t ErgFuehler = ErgPFehler + 1;  // TF1 (M), TF1, ... TF4 (M), TF4
  static constexpr size_t ErgTank = ErgFuehler + 8;     // TT1 to TT3
  static constexpr size_t ErgAnzahlKombi = ErgTank + 3;
  static constexpr size_t ErgAnzahlBivalent = 1 + 3 * ErgJeAnschluss;

  // What tells the two benches apart at their creation.
  struct TBank {
    const char* Klassenname;
    int32_t Klassenindex;    // row of plantlib's class table
    const char* Hersteller;  // msgid; also the display text
    size_t Ergebnisse;       // the first results of the list
    bool Bivalent;           // with the bivalent bench's names
    TPunkt Speicherplatz;    // where the store is drawn first
  };
  // The base init, the parameter block, the identity texts and the results;
  // in the full form the class and the store in the place of the first
  // place rule.
  void initSpeicherbank(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                        int32_t y, void* parameter, int32_t groesse, const TBank& bank);
  // Clears both sums at the start of a real run.
  void setzeFehlerZurueck() { m_fehler = {}; }
  // Writes the six results of a connection: inlet, simulated and measured
  // outlet (all 0 without flow), the flow and both powers. A supplying
  // connection's power is (inlet - outlet) * flow * cp, a drawing one's
  // (outlet - inlet) * flow * cp. Answers the squared difference of the
  // powers [W²].
  double schreibeAnschluss(TAnschluss anschluss, double ein, double aus, double ausGemessen, double strom, double cp);
  // Adds a step's deviation; its minutes count when any connection had flow.
  void zaehleFehler(double e, bool mitStrom, int32_t minuten);

  // The store's set-up of every run: 4 m² of collector, 0.3 m³ drawn a day.
  static constexpr double Kollektorflaeche = 4.0;  // [m²]
  static constexpr double Tagesvolumen = 0.3;      // [m³]
  // Ambient and outlets handed to the store before its first step [°C].
  static constexpr double Startwert = 20.0;
  // The rig's volume flows in the store's unit.
  static constexpr double Stromfaktor = 1000.0;

  static bool DateiVorhanden(const std::string& datei);

  // One step of the sequence against the store.
  virtual void minutenschritt(const TSimZeit& zeit) = 0;
  virtual const char* Dialogname() const = 0;
  // The debug message of the quality figure when the dialog opens.
  virtual void meldeQualitaet(const Bilanzpruefsatz& satz) const = 0;

  TAbstractKomp* m_speicher = nullptr;  // the store under test; the place's

 private:
  struct TFehler {
    double Summe = 0;    // [W²] or [K²]
    double Minuten = 0;  // [min]
  };
  TFehler m_fehler{};
  TPunkt m_zeichenposition{};
};
