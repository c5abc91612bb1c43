// pufferspeicher.h: the manufacturer's buffer tank.
//
// A layered tank with a fixed set of pipe connections: the collector loop
// enters at the top or, behind a diverter valve, in the middle and leaves at
// the bottom; the consumer returns enter low and in the middle, one of them
// behind a diverter valve; the boiler feeds an upper (high-temperature) and
// an optional middle (low-temperature) zone, behind a diverter valve when
// both exist, and takes its return from the middle; the heating circuits
// draw from the two zones. Besides moving water the tank decides from its
// sensors when the collector loop must stop and when the boiler must charge
// which zone (two latched demands). Its owning buffer system hands it a
// TPufferauslegung before the run and a TPufferdaten at every step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/storagelib/pufferdaten.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/standardspeicher2.h"

class TPufferSpeicher : public TStandardspeicher2 {
 public:
  // The logical connections, in the order they are registered.
  enum TAnschluss : int32_t { KR, KVLu, KVLo, RLu, RLo, BRL, NT, HT, AnzahlLogischeAnschluesse };
  // The sensors, in the order they are registered.
  enum TFuehler : int32_t { FKab, FKEinAus, FKUV, FBUV, FHTEin, FNTEin, FNTAus, FHTaus, FRLUV, AnzahlLogischeFuehler };

  // Data id 6 (the system status record): its buffer volume := Volumenfest /
  // 1000 m³, the fixed value also when it is meant per collector area.
  void geturkompdata(uint8_t id, void* daten) override;
  // Data id DatenIdPufferbild (a TPufferauslegung): the picture's circuits
  // from the record, its picture fields filled; other ids to the base.
  void seturkompdata(uint8_t id, void* daten) override;
  // The layered tank's init, the parameter block, boiler connections on and
  // the nine sensor results; a new component is class-table row 26.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults of the block.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: TPufferKonfiguration; nothing happens without one.
  void setparams(TSatz daten) override;
  // `daten`: the system's TPufferauslegung, kept for the run. Sizes the tank,
  // registers connections and sensors sorted by height, rewrites StatusBUV
  // by the low-temperature circuit and fills the record's outputs. A volume
  // or height/diameter ratio of 0 or less refuses the run (QuelException
  // naming the tank).
  void initrechne(bool voll, void* daten) override;
  // Refuses a tank volume, height ratio or insulation that its dialog
  // refuses, naming the field.
  bool pruefeDaten(int32_t wert) override;
  // `schritt`: the system's TPufferdaten. Routes collector, return and boiler
  // flows through the diverters, runs the layered step and writes the
  // outlets, the cut-off and the boiler demand back. Every volume the step
  // writes goes to a registered connection and the volumes add up to 0 when
  // the system's flows balance.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog TPufferspeicherDlg in the mode `code` (PruefModus: shown, OK
  // pressed in code and closed; `daten`, when given, is a std::string that
  // receives "Fehler in" and the parameter-set name unless it answered OK).
  void showdialog(int32_t& code, void* daten) override;
  static constexpr int32_t PruefModus = 777;
  // The class picture with the connections, valves and sensors the tank
  // has. A part that cannot be drawn is left out; nothing raises.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The sensor marks of the picture: kind 0 on the collector side, 2 on the
  // consumer side. With one boiler zone (StatusBUV 0) the results of the
  // sensors it does not read are no longer offered.
  std::vector<Sensormarke> sammlePufferFuehler();
  // The report section: identity and picture, volume and geometry,
  // insulation, the collector, boiler and consumer connections with the
  // sentences of their diverters.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The load dialog's columns: manufacturer, type, designation and the
  // volume (Volumenfest) in the user's unit of "Liter".
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The summary's buffer entries; PufferSpHeizstab is left as it is.
  void getmaininfo(TMainInfo& info) override;
  // The library folder: the component library's buffer-tank folder.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  // One buffer-tank file per product row of the table, in the library
  // folder; a row with a value that is no number is skipped (debug line).
  void ladeKomponententabelle(const std::string& datei) override;

  // The report's texts of the diverters: the collector block's line and
  // the sentence of each diverter by its mode.
  std::string Umlenktext() const;
  std::string Kollektorumlenksatz() const;
  std::string Kesselumlenksatz() const;
  std::string Ruecklaufumlenksatz() const;

  TPufferparameter& Parameter() { return m_parameter; }
  const TPufferparameter& Parameter() const { return m_parameter; }
  // The tank has boiler connections (set by init, cleared by setparams).
  bool mitKessel = true;
  bool mitHTKreis = false;
  bool mitNTKreis = false;
  // The boiler demand latches.
  bool HTAnforderung = false;
  bool NTAnforderung = false;
  // The boiler feeds the upper or the middle zone in this step.
  bool speistOben = false;
  bool speistMitte = false;

  // Place in Anschlusstabelle (from 1) of a logical connection; 0 when the
  // run has none.
  int32_t Anschlussplatz(TAnschluss a) const { return m_anschluss[static_cast<size_t>(a)]; }
  // Place in Fuehlertabelle (from 1) of a sensor; 0 when the run has none.
  int32_t Fuehlerplatz(TFuehler f) const { return m_fuehler[static_cast<size_t>(f)]; }
  // The result record of a sensor.
  Ergrec& Fuehlerergebnis(TFuehler f) { return *m_ergrecs[static_cast<size_t>(ergebnisVon(f))]; }

 protected:
  TPufferparameter m_parameter{};
  TPufferauslegung* m_auslegung = nullptr;  // the system's, not owned
  TPufferdaten* m_daten = nullptr;          // the system's, not owned

 private:
  static int32_t ergebnisVon(TFuehler f);
  void zeichneAnschluesse(TBild& bild, const std::vector<Sensormarke>& marken) const;
  void pruefeAbmessungen() const;
  void registriereAnschluesse();
  void registriereFuehler();
  void fuelleAuslegung();
  void fuelleBildzeilen(TPufferauslegung& a) const;
  void leiteKollektorkreis(const TPufferdaten& d, double s);
  void leiteRuecklaeufe(const TPufferdaten& d, double s);
  void leiteKesselkreis(const TPufferdaten& d, double s);
  void schreibeErgebnisse(const TSimZeit& zeit, TPufferdaten& d);
  void regleKessel(TPufferdaten& d);
  void uebertrageFuehlerwerte();
  double fuehler(TFuehler f) const;
  // Volume and inlet temperature of a connection the run has.
  void setze(TAnschluss a, double volumen, double temperatur);
  double& volumen(TAnschluss a);
  double austritt(TAnschluss a) const;

  std::array<int32_t, AnzahlLogischeAnschluesse> m_anschluss{};
  std::array<int32_t, AnzahlLogischeFuehler> m_fuehler{};
  int32_t m_statusRLUV = 0;  // the return diverter's mode of the run, 0..3
  int32_t m_statusKUV = 0;   // the collector diverter's mode of the run, 0..3
  int32_t m_statusBUV = 0;   // the boiler diverter's mode of the run, 0..3
  double m_vorherHTVL = 0;   // the heating flows' previous corrected temperatures [°C]
  double m_vorherNTVL = 0;
};
