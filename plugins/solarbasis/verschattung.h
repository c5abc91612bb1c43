// verschattung.h: shading of a collector site by the horizon, by up to 21
// obstacles (houses and trees) and by an optional overhang above the plane.
//
// TVerschattung is the shading sub-component of a collector loop. Before a
// run it turns its data into 12 monthly factors for the diffuse irradiance
// (the share of the sky that stays visible) and 8760 hourly factors for the
// beam (1 with the sun in view, 0 behind the horizon or a house, less
// behind trees and under the overhang); the loop hands both to its collector,
// whose radiation processor applies them. During the run it writes the
// shaded shares of beam and diffuse irradiance as two results.
//
// The loop talks to it through TVerschattungsdaten: it sets site and tilt,
// calls setparams, vorausrechne and getparams, and reads the factors back.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/solarbasis/stundenreihe.h"

#pragma pack(push, 1)

// An obstacle as the horizon editor keeps it. Azimuths count from south,
// west positive, in degrees; the derived fields are computed by the editor
// when the obstacle is edited.
struct TVerschattungsobjekt {
  uint16_t Art;                    // 0 empty place, 1 house (opaque), 2 tree (partly transparent)
  char Bezeichnung[22];            // name, zero-terminated, Windows-1252
  double Hoehe;                    // height above the collector [m]
  double Breite;                   // [m]
  double Entfernung;               // distance from the collector [m]
  double Azimut;                   // azimuth of its centre [°], −180 to 180
  double Hoehenwinkel;             // elevation of its top [°]
  int32_t AzimutVon;               // first azimuth it covers [°]
  int32_t AzimutBis;               // last azimuth it covers [°]
  uint16_t Monatsverschattung[12]; // trees: share of the light held back, January first [%]
};

// The component's parameter block, stored byte for byte in component files.
struct TVerschattungsparameter {
  uint8_t Vorhanden;               // shading data present (set by the editor; gates the report)
  uint8_t Reserve1;
  uint16_t AnzahlObjekte;          // counted by the editor; not used by the computation
  uint8_t Reserve2[4];
  double Horizont[361];            // horizon elevation [°] for azimuth i − 180 at index i
  TVerschattungsobjekt Objekte[21];
  double Breitengrad;              // latitude of the site [rad]; only its sign counts
  double UntererGrenzwinkel;       // sun altitude from which the overhang shades [rad]
  double ObererGrenzwinkel;        // sun altitude from which it shades the whole plane [rad]
  uint8_t VonOben;                 // overhang present
  uint8_t Reserve3[7];
};

#pragma pack(pop)

QUEL_GROESSE(TVerschattungsobjekt, 96);
QUEL_OFFSET(TVerschattungsobjekt, Hoehe, 24);
QUEL_OFFSET(TVerschattungsobjekt, Hoehenwinkel, 56);
QUEL_OFFSET(TVerschattungsobjekt, AzimutVon, 64);
QUEL_OFFSET(TVerschattungsobjekt, Monatsverschattung, 72);
QUEL_GROESSE(TVerschattungsparameter, 4944);
QUEL_OFFSET(TVerschattungsparameter, Horizont, 8);
QUEL_OFFSET(TVerschattungsparameter, Objekte, 2896);
QUEL_OFFSET(TVerschattungsparameter, Breitengrad, 4912);
QUEL_OFFSET(TVerschattungsparameter, UntererGrenzwinkel, 4920);
QUEL_OFFSET(TVerschattungsparameter, ObererGrenzwinkel, 4928);
QUEL_OFFSET(TVerschattungsparameter, VonOben, 4936);

// What the collector loop and the shading exchange before a run.
struct TVerschattungsdaten {
  const TStundenreihe* Direktfaktoren = nullptr;  // out: hourly beam factors [-], owned by the shading
  std::array<double, 12> Diffusfaktoren{};        // out: monthly diffuse factors, January first [-]
  const TWetterDaten* Standort = nullptr;         // in: the site and its weather block
  double Neigung = 0;                             // in: tilt of the collector plane [rad]
};

class TVerschattung : public TStdKomp {
public:
  // Registers the parameter block and the results "Direktversch." and
  // "Diffusversch."; the full form makes a "Verschattung" of collectorlib's
  // shading class without places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 also sets the defaults: no horizon, no obstacles, no overhang
  // (its limit angles 45° and 60°), latitude 40.5.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: TVerschattungsdaten. Takes the site's sun series and latitude
  // and the tilt. nullptr does nothing.
  void setparams(TSatz daten) override;
  // daten: TVerschattungsdaten. Hands out the beam factors (valid while the
  // component lives) and a copy of the diffuse factors. nullptr does nothing.
  void getparams(TSatz daten) override;
  // Adds nothing to the annual summary.
  void getmaininfo(TMainInfo& info) override;
  // One text column "Bezeichnung" ...
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  // ... holding the parameter-set name.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The diffuse factors and their mean; the hourly beam factors when the sun
  // series are known (setparams first), else those stay as they were.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The diffuse factors again; the administration flags follow Vorhanden.
  void initrechne(bool voll, void* daten) override;
  // The shaded shares of the step's hour.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The horizon editor "TSchattenDlg" from the table of component dialogs;
  // cancelled (code mrCancel) while none is registered.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The shading folder of the component library.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;

  // The beam factor [-] of a sun position in month 1 to 12 (std::out_of_range
  // otherwise; ψ azimuth, α altitude, both [rad]); also kept as the last
  // factor. A factor outside [0, 1] (tree shares above 100 %) is reported and
  // kept.
  double Direktfaktor(int32_t monat, double sonnenazimut, double sonnenhoehe);

  TVerschattungsparameter& Parameter() { return m_parameter; }
  const std::array<double, 12>& Diffusfaktoren() const { return m_diffusfaktoren; }
  double Jahresmittel() const { return m_jahresmittel; }
  const TStundenreihe& Direktfaktoren() const { return m_direktfaktoren; }

private:
  void berechneDiffusfaktoren();
  // The overhang's share of beam left on the plane at sun altitude α [rad].
  double ueberhangfaktor(double sonnenhoehe) const;
  bool sonneBekannt() const { return m_wetter != nullptr && *m_wetter != nullptr; }
  double sonnenwert(TWetterreihe reihe, int32_t stunde) const;

  TVerschattungsparameter m_parameter{};

  std::array<double, 12> m_diffusfaktoren{};  // [-]
  double m_jahresmittel = 0;                  // mean of the diffuse factors [-]
  TStundenreihe m_direktfaktoren{};           // [-]
  double m_letzterFaktor = 0;                 // the last beam factor computed [-]
  // The sun stands still within an hour of the weather data, so the steps of
  // an hour share one beam factor: the hour of the year it was computed for
  // (-1: none since the last set-up) and the factor [-].
  int32_t m_faktorStunde = -1;
  double m_stundenfaktor = 0;
  double m_neigung = 0;                       // tilt of the collector plane [rad]
  // The site's weather block, which holds the sun's altitude and azimuth
  // per hour; read through the weather component's field so that a reload
  // is seen. nullptr before setparams.
  const TStundenwerte* const* m_wetter = nullptr;
};
