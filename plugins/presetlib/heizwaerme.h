// heizwaerme.h: the space-heating demand of a building.
//
// Before a run THeizwaerme turns a small building description (heated area,
// design heat load, room, design outside and heating-limit temperatures,
// construction class, window shares per façade, window type, internal
// gains, operating days, night setback) and the site's hourly weather into
// two tables for the 8,760 hours of the year: the heating demand and the
// load fraction. In every step it hands the hour's two values to its owner,
// which passes them on to the heating circuit.
//
// The demand of an hour is Pth × (set temperature − T) / (room temperature −
// design outside temperature), T being the outside temperature averaged over
// the construction's time constant (2, 6 or 12 hours) and not below the
// design outside temperature; internal gains (6:00 to 22:59) and the solar
// gains through the windows of each façade are taken off, each façade
// covering at most its share of what is left. The demand is fixed in one of
// three ways: by the design heat load Pth; by an annual demand, to which Pth
// is fitted; or by twelve monthly values, whose sum Pth is fitted to and
// whose months without demand are switched off. Measured hourly demand of the
// system's measured-data import replaces the model hour by hour.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"
#include "plugins/basis/messdatenimport.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"

#pragma pack(push, 1)
// The saved parameters. Reserved bytes are kept as loaded.
struct THeizwaermeParameter {
  double Bruttogeschossflaeche;          // heated floor area F [m²]
  double Normwaermestrombedarf;          // design heat load Pth [W]
  double Norminnentemperatur;            // room temperature [°C]
  double Normaussentemperatur;           // design outside temperature [°C]; the weather's replaces it
  double Heizgrenztemperatur;            // heating limit [°C]
  uint8_t Bauweise;                      // 0 light, 1 medium, 2 heavy
  uint8_t Reserve1[7];
  double FensteranteilNord;              // window area per m² of floor area [-]
  double FensteranteilOst;
  double FensteranteilSued;
  double FensteranteilWest;
  uint8_t Fenstertyp;                    // 0..7, see Fenstertypen
  uint8_t Reserve2[7];
  double QInnen;                         // internal gains [W/m²]
  uint8_t Betriebstage[365];             // 1: heating may run that day (1 January first)
  uint8_t AlleTageGleich;                // the setback hours are the same every weekday
  uint8_t Absenkstunden[7][24];          // 1: room temperature lowered [day kind, Monday first][hour]
  uint8_t Reserve3[2];
  double Absenkung;                      // setback [K]
  uint8_t Vorgabetyp;                    // 0 design heat load, 1 annual demand, 2 monthly values
  uint8_t Reserve4[7];
  double WaermebedarfJaehrlich;          // annual demand Eth [J]
  double ErzeugerwaermeabgabenMonatlich[12];  // demand of each month [J], January first
};
#pragma pack(pop)

QUEL_GROESSE(THeizwaermeParameter, 752);
QUEL_OFFSET(THeizwaermeParameter, Bauweise, 40);
QUEL_OFFSET(THeizwaermeParameter, FensteranteilNord, 48);
QUEL_OFFSET(THeizwaermeParameter, Fenstertyp, 80);
QUEL_OFFSET(THeizwaermeParameter, QInnen, 88);
QUEL_OFFSET(THeizwaermeParameter, Betriebstage, 96);
QUEL_OFFSET(THeizwaermeParameter, AlleTageGleich, 461);
QUEL_OFFSET(THeizwaermeParameter, Absenkstunden, 462);
QUEL_OFFSET(THeizwaermeParameter, Absenkung, 632);
QUEL_OFFSET(THeizwaermeParameter, Vorgabetyp, 640);
QUEL_OFFSET(THeizwaermeParameter, WaermebedarfJaehrlich, 648);
QUEL_OFFSET(THeizwaermeParameter, ErzeugerwaermeabgabenMonatlich, 656);

// A glazing: its name (a msgid), total solar energy transmittance g and the
// exponent of its angle modifier.
struct TFenstertyp {
  const char* Name;
  double g;
  double Exponent;
};
extern const std::array<TFenstertyp, 8> Fenstertypen;

// What getparams fills: the weather record's latitude and hourly block (when
// a record is given) and the measured-data settings in use (nullptr when
// none).
struct THeizwaermeAbfrage {
  TWetterDaten* Wetter = nullptr;
  const TDatenimportRec* Messdaten = nullptr;
};

// The façades in the order of the tables: north, east, south, west.
enum TFassade : size_t { Nord, Ost, Sued, West, AnzahlFassaden };

class THeizwaerme : public TStdKomp {
public:
  using TStundentabelle = std::array<double, StundenImJahr>;

  // Id 3 (a double): the design outside temperature. Id 6 (a
  // TAnlagenStatusRec): adds the annual demand [Wh]. Id 14 and 20 (a
  // THeizwaermeBedarfsBerechnung): see heizwaermebedarfsberechnung.h.
  void geturkompdata(uint8_t id, void* daten) override;
  void getSpeedButtonName(std::string& name) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults; mode 4: design heat load and area of the template
  // (a Vorgabesatz) where given.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: the owner's TWetterDaten, or a pointer to it.
  void setparams(TSatz daten) override;
  // `daten`: a THeizwaermeAbfrage.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  void zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitNamen, TPunkt rahmen, double zoom) override;
  // `daten`: nullptr, or two flag bytes (window irradiance, demand); `lage`:
  // the system's TDatenimportRec or nullptr (keeps the one given before).
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `daten`: a Heizdaten to fill, or nullptr.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: a Heizbedarfsschritt, or nullptr.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The dialog "THeizwaermedlg" of the dialog library.
  void showdialog(int32_t& code, void* daten) override;
  // Kind 2: area and design heat load from the assistant's building; kind 3:
  // the daily demand to the assistant. `daten`: a TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void uebernimmDaten(TConfigurationReader* leser) override;
  // Fails with 6001 when the monthly values did not pass their check, and
  // with 6002 when the design heat load could not be fitted.
  bool pruefeDaten(int32_t wert) override;

  // The calculation object filled from the parameter block.
  void FuelleBedarfsBerechnung(THeizwaermeBedarfsBerechnung& b) const;
  // Fixes the demand by the object's Vorgabetyp: computes the annual demand
  // from Pth, or fits Pth to the annual demand or to the monthly values
  // (checking them); results go into the object and the parameter block.
  void RechneNachVorgabetyp(THeizwaermeBedarfsBerechnung& b);
  // When no month has a demand, each month gets the model's demand with the
  // object's design values.
  void FuelleLeereMonatswerte(const THeizwaermeBedarfsBerechnung& b);
  // The full calculation: set and averaged temperatures, load fraction, the
  // mode calculation and the hourly demand table; returns the annual sum [J].
  double BerechneBedarf();
  // The transmitted irradiance of the four façades from the weather.
  void BerechneFenstereinstrahlung();
  // The hourly demand table summed month by month [J]: the demand the
  // system's run draws, however it is given; zeros before a preparation.
  std::array<double, 12> BedarfJeMonat() const;

  THeizwaermeParameter& Parameter() { return m_parameter; }
  const TStundentabelle& Bedarf() const { return m_bedarf; }              // [W]
  const TStundentabelle& Lastanteil() const { return m_lastanteil; }      // [-]
  const TStundentabelle& Mitteltemperatur() const { return m_mittel; }    // [°C]
  const TStundentabelle& Fenstereinstrahlung(TFassade f) const { return m_fenster[f]; }  // [W/m²]
  const std::array<double, 12>& Monatsfaktoren() const { return m_monatsfaktoren; }
  int32_t Volllaststunden() const { return m_volllaststunden; }
  double SpezifischerJahresbedarf() const { return m_spezJahresbedarf; }  // [J/m²]
  bool Plausibel() const { return m_plausibel; }
  int32_t UnpassenderMonat() const { return m_unpassenderMonat; }
  bool AnpassungGescheitert() const { return m_anpassungGescheitert; }
  // The measured-data settings in use for the heating demand, or nullptr.
  const TDatenimportRec* HeizMessdaten() const;
  const TMessreihe* Messreihe() const { return m_messung.get(); }

private:
  // The model demand of `tage` days from day `ersterTag` (0 = 1 January) with
  // the given design values and monthly factors into `ziel`; returns the
  // sum [J].
  double Stundenbedarf(int32_t ersterTag, int32_t tage, double pth, double raum, double normaussen,
                       double heizgrenze, const std::array<double, 12>& faktoren, TStundentabelle& ziel) const;
  // The demand left after internal and solar gains in hour h.
  double ZieheGewinneAb(int32_t h, double bedarf) const;
  void BerechneRaumsolltemperaturen();
  void BerechneMittlereAussentemperatur();
  void BerechneLastanteil();
  // Pth that makes the model's annual demand the object's; 0 when the fit
  // does not settle.
  double PasseNormwaermestromAn(const THeizwaermeBedarfsBerechnung& b);
  bool PruefeMonatswerte(THeizwaermeBedarfsBerechnung& b);
  double Monatsbedarf(int32_t monat, const THeizwaermeBedarfsBerechnung& b, TStundentabelle& ziel) const;
  // False when the measured-data file cannot be read (told already).
  bool LadeMessdaten();
  void SetzeMesswerteEin();

  THeizwaermeParameter m_parameter{};

  TStundentabelle m_soll{};        // room set temperature [°C]
  TStundentabelle m_mittel{};      // averaged outside temperature [°C]
  TStundentabelle m_bedarf{};      // heating demand [W]
  TStundentabelle m_lastanteil{};  // [-]
  TStundentabelle m_schmierblatt{};  // scratch table of the fit and the monthly check
  std::array<TStundentabelle, AnzahlFassaden> m_fenster{};  // transmitted irradiance [W/m²]
  std::array<double, 12> m_monatsfaktoren{};
  int32_t m_volllaststunden = 0;
  double m_spezJahresbedarf = 0;   // [J/m²]

  // The site, from the weather record.
  double m_breitengrad = 0, m_laengengrad = 0;  // [rad]
  double m_zeitverschiebung = 0;                // [h]
  int32_t m_zeitbezug = 0;
  const TStundenwerte* const* m_stundenwerte = nullptr;

  const TDatenimportRec* m_messdaten = nullptr;  // the system's, not owned
  std::unique_ptr<TMessreihe> m_messung;         // measured demand [W]

  bool m_plausibel = true;
  int32_t m_unpassenderMonat = -1;
  bool m_anpassungGescheitert = false;
};
