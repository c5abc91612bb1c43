// kollektorfeldersb1.h: the collector field of the pool systems, which
// charges up to three consumers (typically a hot-water store, a heating
// buffer and a pool) one at a time from one collector loop.
//
// Each consumer is charged directly (the loop fluid runs through its coil)
// or through an external heat exchanger of its own (places 1 to 4). Which
// one is charged is decided every step by priority, lower priorities for at
// most an hour in total, or by the lowest switching threshold (see
// anbindungswahl.h).
//
// The system calls: setparams (TKollektorfeldSBKonfig) once, vorausrechne,
// initrechne with a double that receives the collector area, then rechne
// with its TKollektorfeldSBDaten each step. The field takes no part in the
// hourly run.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorsaetze.h"

inline constexpr TKlassenzeile ZeileKollektorfelderSB1{"kollektorfelderSB1", "TKollektorfelderSB1", 4};

// Every parameter at its default: hot water, heating buffer and pool
// present, only the pool with a heat exchanger, priority control.
TKollektorfeldSBParameter StandardKollektorfeldSBParameter();

class TKollektorfelderSB1 : public TStdKomp {
 public:
  // The parameter block and the eleven results; the full form also the
  // identity (row 4 of collectorlib's class table), the loop and the four
  // heat exchangers made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults. Mode 4 (daten: Vorgabesatz): the template's loop
  // flow of connection 1, glycol share and switching differences.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TKollektorfeldSBKonfig; nullptr says so in a message box. Renames
  // the results for one (pool) or two (store and pool) present connections.
  void setparams(TSatz daten) override;
  // The energies per consumer, then the loop's part, the field's name and
  // its collector-loop energy.
  void getmaininfo(TMainInfo& info) override;
  // The field picture, 60 pixels high per present connection, with two
  // pipes each and its heat exchanger or pump; the loop above it.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The connection names of a damaged file are clamped to their 22 characters.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The weather record of the last setparams to the loop, then the loop's own.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the system's double that receives the collector area [m²], kept
  // until the next initrechne. Sizes the loop and the heat exchangers.
  void initrechne(bool voll, void* daten) override;
  // Refuses a glycol share, or a loop flow of a consumer present, that its
  // dialog refuses.
  bool pruefeDaten(int32_t wert) override;
  // schritt: the system's TKollektorfeldSBDaten. A failure of the step is
  // reported as a calculation error; the run goes on.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The field takes no part in the hourly run.
  void kurzrechne(const TSimZeit&, void*) override {}
  // The dialog "TKollektorfeldSB1Dlg", handed the exchanger option of connection 1.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The loop from place 0, the exchangers of connections 1 to 4 from places
  // 1 to 4 (detail key "KK", detail index 1 to 4).
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // To the loop only.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  // The collector area of the last initrechne, read through the system's
  // double; 0 before a run [m²].
  double Kollektorflaeche() const { return m_flaeche ? *m_flaeche : 0.0; }
  // The exchanger option of a connection (0 to 3) from the last setparams.
  int32_t WTOption(size_t i) const { return m_wtOption[i]; }
  // Present connections among all four.
  int32_t AnzahlVorhanden() const;

  TKollektorfeldSBParameter& Parameter() { return m_parameter; }
  const TKollektorfeldSBZustand& Zustand() const { return m_zustand; }
  // Nominal loop capacity flow of connection i (0 to 2) from the last initrechne [W/K].
  double NennKapazitaetsstrom(size_t i) const { return m_cNenn[i]; }
  TAbstractKomp* Kollektorkreis() const { return m_kreis; }
  // The heat exchanger of connection i (0 to 3); nullptr without one.
  TAbstractKomp* Waermetauscher(size_t i) const { return m_wt[i]; }

 private:
  enum TErgebnis : size_t {
    ErgReferenz1,
    ErgReferenz2,
    ErgReferenz3,
    ErgRuecklauf,
    ErgRuecklaufMax,
    ErgVorlauf,
    ErgEnergie,
    ErgEnergie1,
    ErgEnergie2,
    ErgEnergie3,
    ErgNutzung,
    AnzahlErgebnisse
  };

  void rechneSchritt(const TSimZeit& zeit, TKollektorfeldSBDaten& d);
  // Steps the exchanger of connection i on the loop outlet of the step
  // before, with the loop's capacity flow c while it is charged, idle
  // otherwise; writes the connection's outputs.
  void rechneWaermetauscher(const TSimZeit& zeit, TKollektorfeldSBDaten& d, size_t i, double c);
  // The exchanger's second pass on the loop's new outlet while connection i
  // is charged: the consumer receives what the loop delivered. Its power [W].
  double zweiterDurchgang(const TSimZeit& zeit, TKollektorfeldSBDaten& d, size_t i, double c);
  void schreibeErgebnisse(const TKollektorfeldSBDaten& d, double c, const double (&p)[AnzahlLadbareAnbindungen]);
  void benenneErgebnisse();
  void benenne(TErgebnis e, const char* langname, const char* kurzname, uint8_t ausgabe, uint8_t bilanz);
  bool mitWT(size_t i) const;

  alignas(8) TKollektorfeldSBParameter m_parameter{};  // its doubles aligned for the dialog's references
  TAbstractKomp* m_kreis = nullptr;  // place 0
  TAbstractKomp* m_wt[AnzahlAnbindungen] = {};  // places 1 to 4
  const TWetterDaten* m_wetter = nullptr;
  int32_t m_wtOption[AnzahlAnbindungen] = {};  // of the last setparams

  // Run state from initrechne.
  double* m_flaeche = nullptr;  // the system's double
  double m_a = 0;               // collector reference area [m²]
  double m_cNenn[AnzahlLadbareAnbindungen] = {};  // nominal loop capacity flows [W/K]
  double m_volumenstrom[AnzahlLadbareAnbindungen] = {};      // primary flows, for the report [l/h]
  double m_spezVolumenstrom[AnzahlLadbareAnbindungen] = {};  // [l/(h m²)]
  bool m_fehlerGemeldet = false;  // a failed step was reported in this run
  TKollkreisDurchfluss m_durchfluss;  // the loop keeps it for the run
  TKollkreisSchnittstelle m_kreisSchritt;
  TexternerWTStart m_wtStart[AnzahlLadbareAnbindungen];

  TKollektorfeldSBZustand m_zustand;  // registered with the year loop
};
