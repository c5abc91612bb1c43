// stdwwspeicher.h: the common base of the hot-water tanks and the heating
// buffer of the standard systems (TWWspmon, TWWspbiv, THzgPufferSp).
//
// It turns the layered tank into a domestic hot-water store: cold water in
// at the bottom, hot water out at the top, an optional circulation return,
// a lower (solar) exchanger charged by the collector loop, an upper
// (auxiliary) exchanger charged by a boiler, an optional electric heating
// rod and direct-fired burner, an optional stratifying lance on the lower
// exchanger, four control sensors and the auxiliary-heating control (set
// temperature, hysteresis, charging clock, operating days). A store of n
// identical tanks is modelled as one: flows from the system are divided by
// n, powers handed back multiplied by n.
//
// The option flags say how the system uses the tank; they are not saved: a
// loaded tank gets them again from its system's setparams (the bivalent tank
// from its init).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/standardspeicher2.h"
#include "plugins/storagelib/wwspeicherdaten.h"
#include "plugins/storagelib/wwzonen.h"

class TStdWWSpeicher : public TStandardspeicher2 {
 public:
  // Data id 0 with a THydraulikdaten: the lower exchanger's pressure drops
  // and hydraulic values. No other id is answered, none is passed on.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's handling, then data id 6: its first byte says whether the
  // burner efficiency counts on the lower heating value.
  void seturkompdata(uint8_t id, void* daten) override;
  // The layered tank's init, the parameter block and the nine results of
  // the family; a new component is a bivalent tank until a sub-class says
  // otherwise.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults of the block (fuel of old index 0 when the fuels
  // database can be read); mode 4 (`daten` a Vorgabesatz): the template's
  // heating rod, lance and thermosiphon settings.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: TWWSpeicherVorgabe.
  void setparams(TSatz daten) override;
  // daten: a TWWSpeicherEckwerte that receives DTBein and Volumenfest.
  void getparams(TSatz daten) override;
  // `daten`: the system's TWWSpeicherAnlagendaten, kept for the run. Sizes
  // the tank and tells the system its volume, lance and fuel; with `voll`
  // sets up the layered model (exchangers, connections, sensors, heaters)
  // and starts the control from rest.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the system's TWWSpeicherRechendaten.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The volume and cylinder fields keep the rules of the store's dialog.
  bool pruefeDaten(int32_t wert) override;
  // The class picture, then (with `flag`, unless the product brings its own
  // picture) the exchangers, heaters, pipes and sensors of the tank's role.
  // A symbol that cannot be read is left out; nothing raises.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The dialog TStdWWSpeicherDlg in the mode `code` (-99 variation, -10
  // with back and forward, PruefModus checked without the user: shown, OK
  // pressed in code and closed), its result back in `code`. In PruefModus
  // `daten`, when given, is a std::string that receives "Fehler in" and the
  // parameter-set name unless the dialog answered OK.
  void showdialog(int32_t& code, void* daten) override;
  static constexpr int32_t PruefModus = 777;
  // The columns of the library's load dialog: manufacturer, type,
  // designation, the volume in the user's unit of "Liter" and the
  // stratifying lance ("X" with one).
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // One component file per product line of the table, in the library folder
  // of the class (getVerwaltungsrec). Every line starts from this tank's
  // state before the first line; a line without volume or with a text that
  // is no number is skipped with a debug line.
  void ladeKomponententabelle(const std::string& datei) override;
  // The family's 114 columns: their names each ended by TAB, or the tank's
  // values with the columns the family keeps blank as " ".
  void fuelleParameterliste(bool namen) override;
  // Write: maximum and set temperature, their mode, the heating rod and its
  // days as name=value lines into the file. Read: the same back, after a
  // question each for the temperatures and the days when the management
  // record asks for one; a value the file lacks keeps the tank's own.
  void kopiereEinstellungen(const std::string& datei, bool schreiben, bool weiterleiten) override;
  // The display name followed by the option keys the library filters on.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  // "Volumenfest" and "dicke" as numbers.
  void uebernimmDaten(TConfigurationReader* leser) override;
  void sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) override;
  // Mode 2 (daten: TQUEL_assiData): the design's volume for the tank's role
  // (a monovalent tank with collector connection the solar preheat volume,
  // else the standby volume; the bivalent tank the bivalent volume, the
  // heating buffer the buffer volume) becomes its fixed volume, and the type
  // seven blanks, for the tank is no longer the library's product. A role
  // without a volume in the record leaves the tank as it is (debug log).
  // Other modes do nothing.
  void TSSchnellauslegung(int32_t modus, void* daten) override;

  // Class tests by the identity's class name, byte for byte.
  bool istBivalent() const;
  bool istHeizungspuffer() const;
  bool istMonovalent() const;
  // initrechne has been handed the system's record.
  bool hatAnlagendaten() const { return m_anlagendaten != nullptr; }
  bool EtaAufHeizwert() const { return m_etaAufHeizwert != 0; }
  // "Bivalent", "Monovalent" or nothing, with " (Schichtenladesystem)" for a
  // tank with lance: the export's comment.
  std::string Kommentartext() const;
  // Auxiliary charging may start or go on in the hour of the step.
  bool LadezeitErlaubt(const TSimZeit& zeit) const;
  // Power of one heating rod [W]: per litre of the volume of the last run
  // (of Volumenfest before any run) with HStabLstgSpez, else HStabLstg.
  double Heizstableistung() const;

  // How the system uses the tank: its option flags.
  struct TRolle {
    bool MitNachheizanschluss = false;    // auxiliary heating connected
    bool MitKollektoranschluss = false;   // collector loop connected
    bool MitWTOben = false;               // upper exchanger
    bool MitWTUnten = false;              // lower exchanger
    bool MitUmlenkventil = false;         // diverter valve
    bool ElektrischeNachheizung = false;  // the auxiliary heating is the heating rod
    bool MitBrenner = false;              // direct-fired burner
  };
  TRolle Rolle() const;
  // The flags of a tank shown from the library, where no system sets them.
  void setzeRolle(const TRolle& rolle);
  // The system's record of the last initrechne; nullptr before.
  const TWWSpeicherAnlagendaten* Anlagendaten() const { return m_anlagendaten; }

  TWWSpeicherParameter& Parameter() { return m_parameter; }
  const TWWSpeicherParameter& Parameter() const { return m_parameter; }

 protected:
  // Result records by list position: the layered tank's five, then these.
  enum TErgebnis : int32_t {
    ErgVerluste = 0,
    ErgInhalt = 1,
    ErgUnten = 2,
    ErgMittel = 3,
    ErgOben = 4,
    ErgKollBezug = 5,
    ErgKollAb = 6,
    ErgNHEin = 7,
    ErgNHAus = 8,
    ErgHeizstab = 9,
    ErgBrenner = 10,
    ErgBrennerPrimaer = 11,
    ErgVerbrauch = 12,
    ErgSolltemp = 13,
  };
  static constexpr uint8_t ErgrecNichtAngeboten = 3;   // output flag: neither offered nor recorded
  static constexpr uint8_t KategorieEndenergie = 200;  // balance category of final energy
  static uint8_t AusgabeWenn(bool angeboten) { return angeboten ? ErgrecImmerAusgeben : ErgrecNichtAngeboten; }
  void setzeErgebnis(int32_t index, double wert) { m_ergrecs[static_cast<size_t>(index)]->Wert = wert; }
  void setzeAusgabe(int32_t index, uint8_t ausgabe) { m_ergrecs[static_cast<size_t>(index)]->Ausgabe = ausgabe; }
  void setzeKategorie(int32_t index, uint8_t kategorie) {
    m_ergrecs[static_cast<size_t>(index)]->Bilanzkategorie = kategorie;
  }
  // The identity of a new component of a sub-class: class-table row, group,
  // class name, parameter-set name and option text.
  void setzeKlasse(int32_t zeile, const char* gruppe, const char* klasse, const std::string& name,
                   const char* optionen);
  // Detail key from the name's bracketed suffix and the result names with it.
  void setzeDetail(const std::string& name);
  // The text of getAnzeigename or sammleFirmenkennungen led by a class's
  // option keys and cut to the length.
  static void mitPraefix(std::string& text, const char* praefix, int32_t maxLaenge);
  // The set temperature: fixed, or the hot-water set temperature plus
  // Solltemp [°C].
  double Grundsolltemperatur(double wwSoll) const;
  // What every tank of the family reports in the annual summary; sets the
  // two caption lines of the scheme.
  struct TSummenwerte {
    std::string Typ;     // the type, or "n x type"
    double Volumen;      // Volumenfest, or with a specific volume the run's total; -1 before a run [m³]
    double Verlustrate;  // [W/K]
  };
  TSummenwerte Summenwerte();
  // The heating rod's power and annual energy, when the tank has a rod.
  void fuelleHeizstab(TMainInfo& info) const;
  // The library folder of the class under the component library.
  void setzeOrdner(TVerwaltungsrec& rec, const std::string& unterordner) const;

  // The hourly quick run on the zones (`m_zonen`, set up by the sub-classes'
  // initrechne). Four zones: losses, draw-off, solar heat into the lower
  // zones, mixing; the bivalent tank adds the circulation, the lance, the
  // auxiliary heating of the top zone and the heating rod. One zone (a
  // standby tank without solar exchanger): losses, circulation and draw-off,
  // auxiliary heating.
  void kurzrechneZonen(const TSimZeit& zeit, TWWSpeicherRechendaten& r, bool bivalent);
  void kurzrechneEineZone(const TSimZeit& zeit, TWWSpeicherRechendaten& r);
  // The zones that hold the two collector sensors.
  void setzeFuehlerzonen();
  // The exchangers, heaters, pipes and sensors on the class picture; where
  // the reheating pair and the drinking water leave it.
  OrvatAnschlussorte ZeichneAnschluesse(TBild& bild) const;
  // kA of the lower exchanger [W/K].
  double kaUnten() const;

  TWWSpeicherParameter m_parameter{};
  uint8_t MitNachheizanschluss = 0;
  uint8_t MitKollektoranschluss = 0;
  uint8_t MitWTOben = 0;
  uint8_t MitWTUnten = 0;
  uint8_t MitRohrLinks = 0;
  uint8_t MitUmlenkventil = 0;
  uint8_t ElektrischeNachheizung = 0;
  uint8_t MitBrenner = 0;
  uint8_t m_etaAufHeizwert = 0;
  OrvatAnschlussorte m_anschlussorte{};  // of the picture drawn last

  // Run state.
  TWWSpeicherAnlagendaten* m_anlagendaten = nullptr;  // the system's, not owned
  double m_solltemperatur = 0;                        // set temperature decided by the last step [°C]
  uint8_t m_zirkulation = 0;                          // the run's circulation: the saved flag as the system has it
  double m_eta = 1;                                   // burner efficiency of the fuel consumption [-]
  double m_heizwert = 1;                              // heating value of the fuel consumption [J per amount unit]
  TWWZonen m_zonen;                                   // the quick run's zones, carried from hour to hour

 private:
  void benenneVerbrauch();
  void richteModellEin();
  void richteFuehlerEin();
  void schrittVorbereiten(const TSimZeit& zeit, const TWWSpeicherRechendaten& r);
  void schrittAuswerten(const TSimZeit& zeit, TWWSpeicherRechendaten& r);
  void regleNachheizung(const TSimZeit& zeit, TWWSpeicherRechendaten& r, double solltemperatur);
  double fuehler(int32_t nummer) const {
    return Fuehlertabelle.Temperatur[static_cast<size_t>(m_fuehlerPosition[static_cast<size_t>(nummer - 1)])];
  }

  int32_t m_kaltwasser = 0, m_zirkulationsanschluss = 0, m_auslass = 0;  // connection numbers, from 1
  std::array<int32_t, 4> m_fuehlerPosition{};      // sensor number k (1..4) at table position [k - 1]
  bool m_heizstabAn = false, m_brennerAn = false;  // the heaters' state in the current step
};
