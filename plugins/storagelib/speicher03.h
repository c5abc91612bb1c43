// speicher03.h: the general multi-port tank of the storage-centred systems.
//
// One layered tank (or several alike) with a configurable charging loop from
// the collector side, an auxiliary heater loop and discharge services for hot
// water, space heating and process heat, each in its own mode and with its
// own connections, sensors and bypass. The layered physics is that of
// TStandardspeicher2; this class configures it from its parameter block.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/standardspeicher2.h"

class TSpeicher03 : public TStandardspeicher2 {
 public:
  // Row of the class in the plug-in's class table.
  static constexpr int32_t Klassenzeile = 9;

  // The pictures of the compact store that data id 31 chooses by its byte
  // (in the extra-pictures folder).
  static constexpr const char* Alternativbilder[] = {"omnitarohneKesselpumpe.bmp", "omnitar.bmp",
                                                     "omnitarpelletanschluss.bmp", "omnitarwpanschluss.bmp"};

  // The base's handling, then the ids 10 to 17, 22, 30 and 31 of the
  // storage-centred systems' set-up (see the table in the source).
  void seturkompdata(uint8_t id, void* daten) override;
  // The base's answers, then DatenIdAnschlussorte: where the charging loop's
  // pipes and the hot-water discharge's leave the picture drawn last.
  void geturkompdata(uint8_t id, void* daten) override;
  // The layered tank's init, the parameter block, the 17 result records; a
  // new component gets the identity of class-table row 9.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 writes every default; any other mode does nothing.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: the system's Speicheranschlusssatz: the correction flags, the
  // result records the services need and the detail key.
  void setparams(TSatz daten) override;
  // `daten`: a TSpeicher03Eckwerte; nothing for an empty reference.
  void getparams(TSatz daten) override;
  // The two caption lines and the buffer-store fields of the summary.
  void getmaininfo(TMainInfo& info) override;
  // The load dialog's columns: manufacturer, type, designation, volume in
  // the user's unit of "Liter".
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // `daten`: the system's TSpeicher03Kopplung, kept for the run. Builds the
  // layered model from the block: geometry, losses, the charging exchanger
  // or lance, the connections and sensors of the services sorted by height,
  // the outlet corrections. Raises QuelException (the run is refused) for a
  // mode without simulation and for more connections or sensors than the
  // layered tank holds. Without a record only the layer conduction is set.
  void initrechne(bool voll, void* daten) override;
  // Refuses a tank volume, number of tanks, insulation or height ratio that
  // its dialog refuses, naming the field.
  bool pruefeDaten(int32_t wert) override;
  // `schritt`: the system's TSpeicher03Schritt.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The height at which the heater's flow enters in the modes with two
  // return levels: 0.5, 0.7 above 55 °C, 0.95 above 67 °C, but at least
  // 0.1 above the active return h.
  static double NHVorlaufhoehe(double t, double h);
  // The heater may run in the hour of the step: always, or by the weekly
  // table (weekday index (day of the year + 3) mod 7).
  bool istBetriebszeit(const TSimZeit& zeit) const;
  // The system asks for the heating bypass; false before a run.
  bool BypassHzgAngefordert() const { return m_kopplung != nullptr && m_kopplung->BypassHzg != 0; }
  // The display name as every component gives it, found in every case.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The dialog TSpeicher03Dlg in the mode `code` (PruefModus: shown, OK
  // pressed in code and closed; `daten`, when given, is a std::string that
  // receives "Fehler in" and the parameter-set name unless it answered OK).
  void showdialog(int32_t& code, void* daten) override;
  static constexpr int32_t PruefModus = 777;

  // The class picture with the charging loop, the discharge and heater
  // connections, the valves and the sensors at their heights. A product
  // with a picture of its own keeps it whole. A part that cannot be drawn
  // is left out; nothing raises.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The sensor marks of the picture: kind 0 for the charging loop, 2 for
  // the discharges and the heater; none at all without a charging loop.
  std::vector<Sensormarke> Fuehlerliste() const;
  // The report section: identity and picture, volume, geometry, insulation,
  // the collector-loop connections and sensors and the hot-water
  // connections, by the product's feature bytes.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // One tank file per product row of the table, in the buffer-tank folder;
  // a row with a value that is no number is skipped (debug line: the row).
  void ladeKomponententabelle(const std::string& datei) override;
  // The export columns of the product table: the 74 names, and in a value
  // line the comment, the parameter-set name and the manufacturer.
  void fuelleParameterliste(bool namen) override;
  // The library folder: the component library's buffer-tank folder.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;

  // Charging-loop kinds by Beladung.Art.
  bool istLanze() const;           // 9 to 11
  bool istExternerWT() const;      // 3 and 4
  bool istUmschaltventil() const;  // 7 and 8
  bool istLanzeMitWT() const;      // 9
  // Owner-dependent: the heating bypass can be shown when the system took it
  // over, the owner's class name contains "TSAPW", or the heating service is
  // not drawn at the heater's return height.
  bool BypassHzgSichtbar() const;
  static bool BypassWWSichtbar() { return true; }
  // The owner's identity type is not "COR A19", letter case ignored on both
  // sides; true without an owner.
  bool istNichtCORA19() const;

  TSpeicher03Parameter& Parameter() { return m_parameter; }
  const TSpeicher03Parameter& Parameter() const { return m_parameter; }

  // The roles of the connections and sensors, in the order they are
  // registered; a role the configuration does not use has position -1.
  enum TAnschlussrolle : int32_t {
    AnschlussBelUnten,
    AnschlussBelOben,
    AnschlussBelMitte,
    AnschlussWWRL,
    AnschlussWWVL,
    AnschlussWWRLMitte,
    AnschlussNHRL,
    AnschlussNHRLUnten,
    AnschlussNHVL,
    AnschlussHzgRL,
    AnschlussHzgVL,
    AnschlussHzgRLMitte,
    AnschlussPWRL,
    AnschlussPWVL,
    AnschlussPWRLMitte,
    AnzahlAnschlussrollen,
  };
  enum TFuehlerrolle : int32_t {
    FuehlerKollEinAus,
    FuehlerKollAb,
    FuehlerSchwellwert,
    FuehlerUmschaltventil,
    FuehlerNHEin,
    FuehlerNHAus,
    FuehlerNHEinUnten,
    FuehlerNHAusUnten,
    FuehlerWWBypass,
    FuehlerWWAus,
    FuehlerWWEin,
    FuehlerWWUV,
    FuehlerHzgBypass,
    FuehlerHzgUV,
    FuehlerHzgAus,
    FuehlerHzgEin,
    FuehlerPWBypass,
    FuehlerPWUV,
    FuehlerPWAus,
    FuehlerPWEin,
    AnzahlFuehlerrollen,
  };
  // Table position of a role's connection or sensor, -1 without one.
  int32_t Anschlussposition(TAnschlussrolle rolle) const { return m_anschluss[static_cast<size_t>(rolle)]; }
  int32_t Fuehlerposition(TFuehlerrolle rolle) const { return m_fuehler[static_cast<size_t>(rolle)]; }

 protected:
  // Result records by their order after the layered tank's five.
  enum TErgebnis : int32_t {
    ErgKollEinAus = 5,
    ErgKollAb,
    ErgWWEin,
    ErgWWAus,
    ErgHzgEin,
    ErgHzgAus,
    ErgPWEin,
    ErgPWAus,
    ErgSchwellwert,
    ErgWWBypass,
    ErgHzgBypass,
    ErgPWBypass,
    ErgNHEin,
    ErgNHAus,
    ErgLegEin,
    ErgLegAus,
    ErgEKoll,
  };
  void aktiviereErgebnisse();

  // One discharge service's roles, step-record fields and records; the
  // three services hot water, heating and process heat.
  struct TDienst;
  static const TDienst DienstWW, DienstHzg, DienstPW;
  // Per step: the step record into the layered model, the model's results
  // back into the record.
  void vorbereiten(const TSimZeit& zeit, TSpeicher03Schritt& s);
  void auswerten(const TSimZeit& zeit, TSpeicher03Schritt& s);
  void entladen(const TDienst& d, TSpeicher03Schritt& s, double volumen);
  void entladungAuswerten(const TDienst& d, TSpeicher03Schritt& s);
  void nachheizungAuswerten(const TSimZeit& zeit, TSpeicher03Schritt& s);
  void ZweizonenNachheizung(const TSimZeit& zeit, TSpeicher03Schritt& s);

  // Sensor temperature of a role; 0 for a sensor not registered.
  double T(TFuehlerrolle rolle) const;
  void setzeVolumen(TAnschlussrolle rolle, double volumen);
  void setzeEintritt(TAnschlussrolle rolle, double temperatur);
  double Eintritt(TAnschlussrolle rolle) const;
  double Austritt(TAnschlussrolle rolle) const;

  TSpeicher03Parameter m_parameter{};
  bool BypassHzgUebernommen = false;          // the system took over the heating bypass (from its coupling record)
  TSpeicher03Kopplung* m_kopplung = nullptr;  // the system's, not owned; set by initrechne
  std::array<int32_t, AnzahlAnschlussrollen> m_anschluss{};
  std::array<int32_t, AnzahlFuehlerrollen> m_fuehler{};

 private:
  OrvatAnschlussorte zeichneAnschluesse(TBild& bild) const;
  Speicheranschlusspaar ZeichneInternenWT(TBild& bild) const;
  void pruefeArten() const;
  void baueTabellen();
  void setzeGeometrie();
  void setzeKorrekturflags();

  OrvatAnschlussorte m_anschlussorte{};  // of the picture drawn last
};
