// kollkreis.h: the collector loop.
//
// A loop stands for n identical collectors of one type at one tilt and
// azimuth, the pipes that join them to the store or heat exchanger, a pump
// and the shading of the site. It computes no collector physics itself: its
// first sub-component, the collector (a flat-plate collector unless
// replaced), models the array with the pipes, and its second, the shading,
// gives the shading factors. The loop drives both: before the run it has
// the collector fill the hourly irradiance table of the year, at the start
// of the run it sizes the pipes (when asked) and hands their geometry to the
// collector, and each step it passes the owner's flow and temperatures to
// the collector, returns outlet temperature, irradiance and useful heat to
// the owner and fills its 17 result records.
//
// The owner (a collector field, solar circuit or system) calls, per run:
// setparams with the site, vorausrechne, initrechne with its flow record
// (which it keeps alive for the whole run), then rechne or kurzrechne with
// its step record each step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorparameter.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include "plugins/solarbasis/bruttowaermeertrag.h"

#pragma pack(push, 1)

// The loop's stored parameters.
struct TKollkreisParameter {
  int32_t AnzahlAlt;               // number of collectors of stored data before format 1001
  uint8_t Reserve1[4];
  double Azimut;                   // of the plane, 0 south, west positive [rad]
  double Aufstellwinkel;           // tilt of the plane [rad]
  uint8_t Roehrenkollektor;        // the collector is a tube collector (tube orientation offered)
  uint8_t RoehrenLaengs;           // tubes along the slope; 0 across
  uint8_t Reserve2[6];
  double DRohr;                    // nominal diameter of the main pipe [m]
  double DZwischen;                // nominal diameter of the pipes between the collectors [m]
  double RohrlaengeAussen;         // single length of the pipe outside the building [m]
  double RohrlaengeInnen;          // single length inside the building [m]
  double LZwischen;                // pipe length between collectors, per collector [m]
  double DaemmungAussen;           // insulation thickness outside [m]
  double DaemmungInnen;            // inside [m]
  double DaemmungZwischen;         // between the collectors [m]
  double LambdaAussen;             // conductivity of the insulation outside [W/(m K)]
  double LambdaInnen;              // inside [W/(m K)]
  double LambdaZwischen;           // between the collectors [W/(m K)]
  double Fliessgeschwindigkeit;    // velocity the pipes are sized for [m/s]
  double DaemmungAnteil;           // insulation thickness as a fraction of the diameter [-]
  uint8_t DurchmesserFest;         // diameters as given; 0 sized from the velocity
  uint8_t DaemmungFest;            // insulation as given; 0 from the fraction
  uint8_t Reserve3[6];
  double Reserve4;                 // not read
  double Anzahl;                   // number of collectors (whole in practice)
  double LeistungKollkreisPumpe;   // pump power per m² of total reference area [W/m²]
};

#pragma pack(pop)

QUEL_GROESSE(TKollkreisParameter, 168);
QUEL_OFFSET(TKollkreisParameter, Azimut, 8);
QUEL_OFFSET(TKollkreisParameter, Roehrenkollektor, 24);
QUEL_OFFSET(TKollkreisParameter, DRohr, 32);
QUEL_OFFSET(TKollkreisParameter, RohrlaengeAussen, 48);
QUEL_OFFSET(TKollkreisParameter, DaemmungAussen, 72);
QUEL_OFFSET(TKollkreisParameter, LambdaAussen, 96);
QUEL_OFFSET(TKollkreisParameter, Fliessgeschwindigkeit, 120);
QUEL_OFFSET(TKollkreisParameter, DurchmesserFest, 136);
QUEL_OFFSET(TKollkreisParameter, Reserve4, 144);
QUEL_OFFSET(TKollkreisParameter, Anzahl, 152);
QUEL_OFFSET(TKollkreisParameter, LeistungKollkreisPumpe, 160);

// What setparams takes: the site, and when the flag is set an orientation
// that replaces the loop's.
struct TKollkreisEinstellung {
  const TWetterDaten* Standort = nullptr;  // nullptr keeps the site
  uint8_t MitAusrichtung = 0;
  double Anzahl = 0;
  double Azimut = 0;   // [rad]
  double Neigung = 0;  // [rad]
};

// What getparams answers; the series belong to the loop.
struct TKollkreisJahreswerte {
  const TWetterDaten* Standort = nullptr;
  double SummeGAbsorbiert = 0;   // [Wh/m²]
  double SummeGGeneigt = 0;
  double SummeGVerschattet = 0;
  const TStundenreihe* GAbsorbiert = nullptr;
  const TStundenreihe* GGeneigt = nullptr;
  const TStundenreihe* GVerschattet = nullptr;
  double Volumenstrom1 = 0;      // the owner's first flow; 0 before a run [l/s]
};

class TKollkreis : public TStdKomp {
public:
  // Id 0 (TKollektorzusatz): pipe length and main diameter; id 9 (double):
  // adds the total gross area. Every id then goes on to the sub-components.
  void geturkompdata(uint8_t id, void* daten) override;
  // The parameter block and the 17 results; the full form also the identity
  // (row 2 of collectorlib's class table), a flat-plate collector and a
  // shading made through the component factory (an empty place when the
  // factory makes none).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the loop's defaults. Mode 4 (daten: Vorgabesatz): number, pipe
  // lengths and tilt of the template.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Place 0: a collector (class group "kollektoren"); place 1: the shading.
  std::span<const TPlatzregel> Platzregeln() const override;
  // daten: TKollkreisEinstellung; nullptr does nothing.
  void setparams(TSatz daten) override;
  // daten: TKollkreisJahreswerte; nullptr says so in a message box.
  void getparams(TSatz daten) override;
  // The collector's part, then the loop's areas, irradiation and losses.
  void getmaininfo(TMainInfo& info) override;
  // A new picture of 160 × 110 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The shading's factors, then the collector's irradiance table.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the owner's TKollkreisDurchfluss, kept by reference for the run.
  // Sizes pipes and insulation unless they are fixed (writing them into the
  // parameters), then prepares the collector. A loop whose owner marks it
  // as one without pump books no pump energy ("E-Pumpe").
  void initrechne(bool voll, void* daten) override;
  // schritt: the owner's TKollkreisSchnittstelle.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: the owner's TKollkreisSchnittstelle, hourly fields included.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TKollkreisdlg" from the table of component dialogs;
  // cancelled while none is registered.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Collector and shading from the places; the collector learns the host's
  // manufacturer filter.
  void setzekomponenten() override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // daten: TQUEL_assiData. Mode 1 writes the loop into it, mode 2 takes it
  // over, mode 3 fills its daily irradiation.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Data of format 1000 and older kept the number of collectors as an integer.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  void uebernimmDaten(TConfigurationReader* leser) override;
  bool setAnzeigeflag(bool flag) override;

  // The monthly gross heat yields of the current orientation for the
  // temperature differences (a1 and a2 from `parameter`); neigung and azimut
  // are handed to the table as they are.
  virtual std::unique_ptr<TBruttoHeatYield> berechneBruttoWaermeertraege(const TKollektorparameter& parameter,
                                                                         const std::string& typ,
                                                                         const TDeltaTm& deltaTm, double neigung,
                                                                         double azimut, double anzahl);
  // Sums of the shaded or absorbed series over the hours (indices 0 to
  // 8759) von to bis, both included [Wh/m²]; 0 when bis < von.
  virtual double summeVerschattet(int32_t von, int32_t bis);
  virtual double summeAbsorbiert(int32_t von, int32_t bis);
  // Puts the component in the collector's place.
  virtual void setzeKollektor(TAbstractKomp* kollektor);

  // The collector's gross or reference area times the number of collectors [m²].
  double Bruttoflaeche();
  double Bezugsflaeche();
  // Annual losses of the outdoor pipes, the indoor pipes and both [Wh].
  double RohrverlusteAussen() const;
  double RohrverlusteInnen() const;
  double Rohrverluste() const;
  // The largest of the owner's three flows, flows per m² taken for the
  // whole array [l/s]; 0 without a flow record.
  double MaximalerVolumenstrom();
  // The azimuth in degrees; and as seen from the site's hemisphere: south
  // of the equator (or without a site) turned by half a circle towards 0 [rad].
  double AzimutGrad() const;
  double AzimutHemisphaere() const;

  TKollkreisParameter& Parameter() { return m_parameter; }
  const TEinstrahlungsTabelle& Tabelle() const { return m_tabelle; }
  TAbstractKomp* Kollektor() const { return m_kollektor; }
  TAbstractKomp* Verschattung() const { return m_verschattung; }
  const TKollektorSchritt& Schritt() const { return m_schritt; }

private:
  // The result records, in the order init registers them.
  enum TErgebnis : size_t {
    ErgGeneigtSpez, ErgVerschattetSpez, ErgBrutto, ErgBruttoVersch, ErgBezug, ErgBezugVersch, ErgOptisch,
    ErgRohrAussen, ErgRohrInnen, ErgThermisch, ErgVorlauf, ErgMittel, ErgMaximum, ErgRuecklauf, ErgIam,
    ErgNetto, ErgPumpe, AnzahlErgebnisse
  };

  // When the owner repeats a minute, the daily maximum goes back to its
  // value before that minute.
  void SichereMaximum(const TSimZeit& zeit);
  void schreibeErgebnisse(const TKollkreisSchnittstelle& s);
  void merkeFehler(const TSimZeit& zeit, const std::string& text, bool melden);
  void setzeStrahlung(size_t stunde, double brutto, double bezug);
  void setzeRohrverluste();
  double aussentemperatur(int32_t stunde) const;
  TKollektorabmessungen kollektorabmessungen();

  TKollkreisParameter m_parameter{};
  TEinstrahlungsTabelle m_tabelle;
  TRohrdaten m_rohrdaten;
  TKollektorSchritt m_schritt;
  TAbstractKomp* m_kollektor = nullptr;     // place 0; owned by the place
  TAbstractKomp* m_verschattung = nullptr;  // place 1
  const TWetterDaten* m_standort = nullptr;
  const TStundenwerte* const* m_wetter = nullptr;  // the weather component's field with the hourly block
  TKollkreisDurchfluss* m_durchfluss = nullptr;    // the owner's, from initrechne
  double m_gesamtBezugsflaeche = 0;  // [m²], from initrechne
  double m_gesamtBruttoflaeche = 0;  // [m²]
  double m_pumpenleistung = 0;       // while the loop flows, from initrechne; 0 without pump [W]
  // What a step changes; registered with the year loop.
  struct TZustand {
    double Tagesmaximum = -99;        // of the mean collector temperature [°C]
    double MaximumVorher = -99;       // its value before the current step [°C]
    int32_t LetzteMinute = -100;
    TTageswechsel Tageswechsel;  // starts the daily maximum anew
  } m_zustand;
  bool m_fehlerGemerkt = false;
  // The hour whose shading and irradiation results the minute step wrote
  // last; none after initrechne and after an hourly step.
  static constexpr int32_t KeineStunde = -1;
  int32_t m_stundeGeschrieben = KeineStunde;
};

// The annual irradiation on the reference area of a loop after shading
// ("G Bezug, Versch.", also with a detail key added to the name), 0 for a
// component without that result [Wh].
double KollkreisEinstrahlungBezug(TAbstractKomp& kollkreis);
