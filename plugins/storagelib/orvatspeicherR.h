// orvatspeicherR.h: the base of the catalogue tanks.
//
// A layered tank whose pipe connections come from a fixed menu of circuits
// (two collector loops, through-flow, controlled draw-off, two charging
// loops, three auxiliary heatings, drinking water, legionella). The owning
// system switches the circuits through its configuration record; each
// circuit has its own record of heights, losses, sensors and control values
// in the parameter block. Every circuit is a pair of pipe connections: the
// tank has no immersed exchangers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "foundation/kern/shortstring.h"
#include "plugins/storagelib/orvatdaten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/standardspeicher2.h"

class TOrvatSpeicherR : public TStandardspeicher2 {
 public:
  // Row of the buffer tank in the plug-in's class table; a new tank gets its
  // identity, the hot-water class repeats it with its own row.
  static constexpr int32_t Klassenzeile = 6;
  // Stored size of the earlier block layout that konvertieren reads.
  static constexpr int32_t FruehereGroesse = 1574;

  // The layered tank's init, the parameter block, the ten sensor records,
  // no exchangers and layer conduction 0.2.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 writes every default of the block (not the layered tank's);
  // mode 4 (`daten`: OrvatA1Vorgabe) moves the upper auxiliary-heating zone
  // and the lower collector loop for the catalogue system A1; other modes
  // do nothing.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: the system's OrvatKonfiguration: circuits, picture and
  // correction flags, sizing flags, mixing off, the detail key and the
  // through-flow option. Activates the sensor records the circuits use.
  void setparams(TSatz daten) override;
  // `daten`: a double that receives the DTEin of the auxiliary heating the
  // circuits choose when the tank serves drinking water and has an
  // auxiliary heating, else 0.
  void getparams(TSatz daten) override;
  // `daten`: the system's OrvatAuslegung, kept for the run. The working
  // copies of the chosen circuit variants, the volume (fixed or sized from
  // collector area and consumption; the sizing values belong to the run,
  // the stored factors stay), geometry, losses and label; with `voll` the
  // connection and sensor tables by height, the layered tank's set-up, the
  // outlet corrections and the live-display margins. Raises QuelException
  // (the run is refused) for a volume of 0 or less and for more connections
  // or sensors than the layered tank holds. Nothing without a record.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the system's OrvatSpeicherdaten. The circuits' flows into
  // the layered tank (divided among the tanks), the step, then outlets,
  // powers, sensors and the charging, auxiliary-heating and legionella
  // controls; the drinking water with its cold-water admixture.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The auxiliary heating may run in the hour of the step: always, or by
  // its weekly schedule (weekday (day of the year + 3) mod 7, Monday 0).
  bool istLadezeit(const TSimZeit& zeit) const;
  // A block of another size: the earlier layout's fields by their offsets,
  // everything else at its defaults (see the map in the source).
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The block's sizing, cylinder and insulation against the dialog's rules
  // (orvatspeicher_pruefung.cpp).
  bool pruefeDaten(int32_t wert) override;

  // One tank file per product row of the table, in the library folder of
  // the class group ("Pufferspeicher" or "WWsporvat"); a row with a number
  // that cannot be read is skipped (debug line: the row).
  void ladeKomponententabelle(const std::string& datei) override;
  // The export columns of the product table: the 104 names, and in a value
  // line the identity, the sizing and every circuit record's fields. Only
  // the buffer tank exports; a manufacturer containing "Quelvo" is written
  // "QUEL".
  void fuelleParameterliste(bool namen) override;

  OrvatParameter& Parameter() { return m_parameter; }
  const OrvatParameter& Parameter() const { return m_parameter; }
  uint8_t Durchflussoption() const { return m_durchflussoption; }
  uint8_t Legionellenoption() const { return m_legionellenoption; }
  void setzeLegionellenoption(uint8_t option) { m_legionellenoption = option; }
  // Any auxiliary heating is connected.
  bool hatNachheizung() const;
  // The tank lets the planner choose the hot-water set point and admixture;
  // false under the system with its own external hot-water exchanger, which
  // governs them itself.
  bool zeigtWWSollwert();
  // Values of the run, set by initrechne.
  double WWSolltemperatur() const { return m_wwSolltemperatur; }
  double VolumenProVerbrauch() const { return m_volumenProVerbrauch; }
  double VolumenSpezKoll() const { return m_volumenSpezKoll; }
  // A run has been prepared (initrechne had the system's record).
  bool istVorbereitet() const { return m_auslegung != nullptr; }
  // The volume of one tank and the number of tanks: the run's once one is
  // prepared, else the stored fixed volume and count.
  double Laufvolumen() const { return istVorbereitet() ? double{Volumen} : double{m_parameter.Volumenfest}; }
  int32_t Laufanzahl() const { return std::max(int32_t{m_parameter.anzahlspeicher}, 1); }

  // The circuits' connections and sensors, in the order they are registered.
  enum TOrvatAnschluss : int32_t {
    AnschlussKollRL,
    AnschlussKollVL,
    AnschlussEntUnten,
    AnschlussEntMitte,
    AnschlussEntOben,
    AnschlussEntRRL,
    AnschlussEntRVL,
    AnschlussBelRL,
    AnschlussBelVL,
    AnschlussNHRL,
    AnschlussNHVL,
    AnschlussKW,
    AnschlussWW,
    AnschlussZirk,
    AnschlussLegRL,
    AnschlussLegVL,
    AnzahlOrvatAnschluesse,
  };
  enum TOrvatFuehler : int32_t {
    FuehlerKollEinAus,
    FuehlerKollAb,
    FuehlerBelRef,
    FuehlerBelAus,
    FuehlerEntREin,
    FuehlerEntRAus,
    FuehlerNHEin,
    FuehlerNHAus,
    FuehlerLegEin,
    FuehlerLegAus,
    AnzahlOrvatFuehler,
  };
  // Table position after sorting; -1 for one the circuits do not use.
  int32_t Anschlussposition(TOrvatAnschluss a) const { return m_anschluss[static_cast<size_t>(a)]; }
  int32_t Fuehlerposition(TOrvatFuehler f) const { return m_fuehler[static_cast<size_t>(f)]; }

 protected:
  // The ten sensor records, by their order from m_ergFuehler on.
  enum TFuehlerergebnis : int32_t {
    ErgKollEinAus,
    ErgKollAb,
    ErgEntEin,
    ErgEntAus,
    ErgBelEin,
    ErgBelAus,
    ErgNHEin,
    ErgNHAus,
    ErgLegEin,
    ErgLegAus,
    AnzahlFuehlerergebnisse,
  };
  Ergrec& Fuehlerergebnis(TFuehlerergebnis e) {
    return *m_ergrecs[static_cast<size_t>(m_ergFuehler + static_cast<int32_t>(e))];
  }

  // The working copies of the circuit variants switched on; the later
  // variant wins when a system switched on both.
  void waehleArbeitskopien();

  OrvatParameter m_parameter{};
  uint8_t m_durchflussoption = 0;   // from the configuration record
  uint8_t m_legionellenoption = 0;  // 1 after the defaults and the product import
  int32_t m_ergFuehler = 0;         // index of the first sensor record
  OrvatAuslegung* m_auslegung = nullptr;  // the system's, not owned; set by initrechne
  double m_wwSolltemperatur = 0;          // [°C]
  double m_volumenProVerbrauch = 0;       // volume per daily consumption [-]
  double m_volumenSpezKoll = 0;           // volume per collector area [m³/m²]
  std::array<int32_t, AnzahlOrvatAnschluesse> m_anschluss{};
  std::array<int32_t, AnzahlOrvatFuehler> m_fuehler{};

 private:
  void aktiviereFuehlerergebnisse();
  double Volumenbedarf();
  void baueTabellen();
  void setzeKorrekturflags();
  void vorbereiten(const TSimZeit& zeit, OrvatSpeicherdaten& s);
  double trinkwasserEntnahme(const OrvatSpeicherdaten& s);
  void auswerten(const TSimZeit& zeit, OrvatSpeicherdaten& s);
  void trinkwasserAuswerten(const TSimZeit& zeit, OrvatSpeicherdaten& s);
  double T(TOrvatFuehler f) const;
  void setzeVolumen(TOrvatAnschluss a, double volumen);
  void setzeEintritt(TOrvatAnschluss a, double temperatur);
  // The outlet of a connection: the corrected one when `korrigiert`.
  double Austritt(TOrvatAnschluss a, bool korrigiert = false) const;
  bool korrigiert(TOrvatKorrektur k) const { return m_parameter.Anschlusskorrektur[static_cast<size_t>(k)] != 0; }
  // The collector loop's corrected outlet (see orvatschritt.cpp).
  double korrigierterKollektorruecklauf();
  double m_entnommen = 0;     // hot water taken from the tank in the step [kg/s]
  double m_kollVolumen = 0;   // the collector loop's last flowing step's volume [-]
};
