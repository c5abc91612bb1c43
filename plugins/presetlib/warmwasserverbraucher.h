// warmwasserverbraucher.h: the domestic hot-water load of a system.
//
// Before a run the consumer spreads its daily (or annual) draw volume with
// its load profile (its one sub-component, a TLastgang) over the operating
// days and hours of the year. In each step it turns the hour's litres into
// a draw flow: the tapped water is mixed with cold water down to the set
// temperature, so hotter supply draws less from the store, within the
// mixing limits A and B. An optional circulation loop loses heat through
// its pipes (flow and return, UA = loss per metre x length x 2) and returns
// cooled water. Measured hourly volume, energy or circulation loss of the
// system's measured-data import can replace the model hour by hour.
//
// Water counts 4,180 J/(kg K) and 1 kg per litre.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/lastgangprofil.h"
#include "plugins/basis/messdatenimport.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/presetlib/wwrechnung.h"

class TWWBedarfsBerechnung;

#pragma pack(push, 1)
// The saved parameters. Reserved bytes are kept as loaded.
struct TWWVerbraucherParameter {
  double Reserve0;
  double TagesVerbrauch;          // draw per operating day [l]
  double Jahresverbrauch;         // annual draw [l]; the profile preparation writes operating days x daily volume
  uint8_t Zirkulation;            // a circulation loop exists
  uint8_t Tagesangabe;            // 1: the daily volume is given, 0: the annual volume
  uint8_t Reserve1[14];
  double Solltemperatur;          // set temperature of the hot water [°C]
  uint8_t Betriebstage[365];      // 1: water is drawn that day (1 January first)
  uint8_t Reserve2[203];
  uint8_t mitKW;                  // the consumer models the cold-water temperature itself
  uint8_t Reserve3[7];
  double TKWFeb;                  // cold-water temperature in February [°C]
  double TKWAug;                  // cold-water temperature in August [°C]
  uint8_t Reserve4[201];
  // The circulation settings, from here through ZirkLaufzeit the block that
  // the design assistant carries.
  uint8_t ZirkAlleTageGleich;     // the switch times are the same on all weekdays
  uint8_t ZirkZeiten[7][24];      // weekly switch, Monday first: 1 = pump may run
  double ZirkVerlust;             // specific loss of the pipe [W/(m K)]
  double ZirkSpreizung;           // temperature drop flow to return [K]
  double ZirkLaenge;              // single length of the pipe network [m]
  uint8_t ZirkRegelung;           // 0 time, 1 temperature, 2 time and temperature, 3 pulse control
  double ZirkEin;                 // return temperature at which the pump switches on [°C]
  double ZirkAus;                 // return temperature at which the pump switches off [°C]
  int32_t ZirkStarts;             // pump starts per day (pulse control)
  int32_t ZirkLaufzeit;           // run time per start (pulse control) [s]
  uint8_t KWAusKlima;             // take the cold-water temperatures from the climate data
  uint8_t Reserve5[4];
};
#pragma pack(pop)

QUEL_GROESSE(TWWVerbraucherParameter, 1064);
QUEL_OFFSET(TWWVerbraucherParameter, Zirkulation, 24);
QUEL_OFFSET(TWWVerbraucherParameter, Solltemperatur, 40);
QUEL_OFFSET(TWWVerbraucherParameter, Betriebstage, 48);
QUEL_OFFSET(TWWVerbraucherParameter, mitKW, 616);
QUEL_OFFSET(TWWVerbraucherParameter, TKWFeb, 624);
QUEL_OFFSET(TWWVerbraucherParameter, ZirkAlleTageGleich, 841);
QUEL_OFFSET(TWWVerbraucherParameter, ZirkVerlust, 1010);
QUEL_OFFSET(TWWVerbraucherParameter, ZirkRegelung, 1034);
QUEL_OFFSET(TWWVerbraucherParameter, ZirkStarts, 1051);
QUEL_OFFSET(TWWVerbraucherParameter, KWAusKlima, 1059);

// The bytes of the circulation settings that the design assistant carries.
constexpr size_t WWZirkulationsblock = offsetof(TWWVerbraucherParameter, KWAusKlima) -
                                       offsetof(TWWVerbraucherParameter, ZirkAlleTageGleich);
static_assert(WWZirkulationsblock == 218);

class TWarmwasserverbraucher : public TStdKomp {
public:
  // Id 6 (a TAnlagenStatusRec): adds the annual energy demand and the
  // estimated circulation loss. Id 15 (a pointer to a
  // TWWBedarfsBerechnung): reports the annual demand, or adapts the annual
  // volume to the demand asked for.
  void geturkompdata(uint8_t id, void* daten) override;
  // Id 25 (EnEVKonsumentensatz), 27 (TWetterDaten: the climate's cold
  // water), 34 (a double: the set temperature, no longer editable).
  void seturkompdata(uint8_t id, void* daten) override;
  void getSpeedButtonName(std::string& name) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults; mode 4: daily volume, set temperature,
  // circulation and pipe length of the template (a Vorgabesatz) where given.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: a TWWVerbraucherEinstellung.
  void setparams(TSatz daten) override;
  // `daten`: a TWWVerbraucherDaten to fill.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Prepares the hourly draw table; `lage` is the system's TDatenimportRec
  // (nullptr keeps the one given before). `bereit` is not touched.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `daten`: a TWWAuslegung; nothing happens without one.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the owner's TWWSchnittstelle.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The hourly run mixes with limit B = 1.5.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The draw's fields keep the rules of its dialog.
  bool pruefeDaten(int32_t wert) override;
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The dialog "TWWverbraucherDlg" of the dialog library.
  void showdialog(int32_t& code, void* daten) override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void uebernimmDaten(TConfigurationReader* leser) override;

  // One place: the load profile (class group "Lastgang").
  std::span<const TPlatzregel> Platzregeln() const override;

  TWWVerbraucherParameter& Parameter() { return m_parameter; }
  // Litres drawn in each hour of the year (index = hour from 0).
  const std::array<double, 8760>& Stundentabelle() const { return m_stunden; }
  const std::array<double, 365>& Tagesenergien() const { return m_tagesenergie; }  // [kWh]
  const std::array<uint8_t, 8760>& Impulsstunden() const { return m_impulsstunden; }
  double Jahresenergie() const { return m_jahresenergie; }                  // [J]
  double ZirkulationsverlustGeschaetzt() const { return m_zirkVerlust; }     // [J]
  double GrenzeA() const { return m_grenzeA; }
  double GrenzeB() const { return m_grenzeB; }
  // Whether the dialog may change the set temperature: not once the system
  // has imposed it (exchange id 34).
  bool SolltemperaturEditierbar() const { return m_solltemperaturEditierbar; }

private:
  // What the circulation parameters give.
  struct TZirkulation {
    double Spreizung = 0;      // flow minus return [K]
    double Mitteltemperatur = 0;  // [°C]
    double UA = 0;             // [W/K]
    double Auslegungsstrom = 0;  // [kg/s]
  };
  TZirkulation zirkulation() const;
  // Pump hours of the year by the control; the pulse plan must be made.
  double zirkulationsstunden() const;
  double kaltwasserMittel() const { return (m_parameter.TKWFeb + m_parameter.TKWAug) / 2; }
  void setzeKaltwassermodell();
  bool messdatenAktiv() const { return m_messdaten != nullptr; }
  bool mitMessEnergieOderVolumen() const;
  // The hourly table, daily energies and annual figures from the profile.
  void bereiteStundentabelleVor();
  void ermittleMaxima();
  // The own result records in the order of registration. They are found by
  // place, not by name: a consumer inside a station carries its place in its
  // records' names ("E-TWW| (|TWW| |1|)").
  enum : size_t {
    ErgLieferung, ErgBedarf, ErgZirk, ErgKaltwasser, ErgTapped, ErgVorMischung, ErgZirkRuecklauf, ErgVorgabe,
    ErgVerbrauch, ErgMessEnergie, ErgMessVolumen, ErgMessZirk, ErgMessEnergieVorh, ErgMessVolumenVorh,
    ErgMessZirkVorh,
  };
  // The annual value of an own result record; 0 when there is none.
  double jahreswert(size_t ergebnis) const;
  void uebernimmMessreihen();
  void passeEnergieAn(TWWBedarfsBerechnung& anfrage);
  void zirkulationsschritt(const TSimZeit& zeit, const TWWSchnittstelle& s, double& strom, double& ruecklauf) const;
  // Puts the profile of the file in the profile's place; a failure is shown.
  void ersetzeLastgang(const std::string& datei);

  TWWVerbraucherParameter m_parameter{};
  TAbstractKomp* m_lastgang = nullptr;  // the first place; owned there
  TLastgangProfil m_profil;

  std::array<double, 8760> m_stunden{};         // [l]
  std::array<double, 365> m_tagesenergie{};     // circulation loss and draw [kWh]
  std::array<uint8_t, 8760> m_impulsstunden{};  // pump hours of a pulse control
  int32_t m_betriebstage = 0;
  double m_tagesvolumen = 0;   // daily volume in use [l]
  double m_jahresenergie = 0;  // [J]
  double m_zirkVerlust = 0;    // estimated annual circulation loss [J]
  double m_maxStunde = 0;      // largest hourly draw [l]
  double m_maxTag = 0;         // largest daily draw [m³]
  double m_umgebung = 20;      // air around the circulation pipes [°C]

  const TDatenimportRec* m_messdaten = nullptr;  // the system's, not owned
  std::unique_ptr<TMessreihe> m_messEnergie, m_messVolumen, m_messZirkulation;  // [W], [l/h], [W]

  std::array<double, 365> m_kaltwasser = coldWaterYear(10, 2);  // cold water of each day [°C]
  double m_kwKlimaFebruar = 0, m_kwKlimaAugust = 0;     // from the climate data [°C]
  double m_grenzeA = 1, m_grenzeB = 1;                  // mixing limits [-]
  bool m_solltemperaturEditierbar = true;
  uint8_t m_keineZirkulation = 0;  // the owner has no circulation
};
