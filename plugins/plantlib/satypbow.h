// satypbow.h: the two-store hot-water system of type B with a solar
// circuit.
//
// As the type-B system, but a solar circuit of one or two collector loops
// takes the collector field's place and heats the solar store; the stores
// may be of any manufacturer, and the heat the circuit gives the solar
// store is a result of its own ("SK an Speicher"), which the balance check
// counts as the collector heat.
#pragma once

#include <array>

#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/solarkreisanlage.h"

inline constexpr std::array<TPlatzregel, 6> SATypBOWPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbraucher"},
    {"Solarkreis", "TSolarkreis", "Solarkreis"},
    {"WWspmon", "TWWspmon", "WW-Bereitschaftsspeicher"},
    {"WWspmon", "TWWspmon", "Solar beheizter VorwaErmspeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel"},
}};

// The stores' selection filter: any manufacturer, a monovalent store with
// the lower exchanger and no burner; the North-American library's mark
// under that localisation.
std::string TypBOWSpeicherfilter(bool nordamerika);

// The collector side of a solar circuit in the energy balance: the loops'
// sums at indices 0 to 2, 4 to 6 and 68 (their result names carry their
// detail) and their heat again at 13.
void FuelleSolarkreisbilanz(TAbstractKomp* kreis, TEnergiebilanz& w);
// The circuit in the balance check: the loops' irradiation, and as the
// collector heat what the store took from the circuit, the system's own
// result "SK an Speicher".
void PruefeSolarkreisbilanz(TAbstractKomp* kreis, Bilanzpruefsatz& satz,
                            const std::function<double(const std::string&)>& wert);
// The scheme of the two-store systems with a solar circuit: the circuit at
// the origin, the stores from where its picture ends, boiler (if any) and
// consumer beside them, the pipes between them on the system's picture.
void ZeichneSolarkreisTypB(TBild* bild, TAbstractKomp* kreis, TAbstractKomp* solarspeicher, TAbstractKomp* bereitschaftsspeicher,
                           TAbstractKomp* kessel, TAbstractKomp* verbraucher, TPunkt ursprung);

class TSAtypB_OW : public TSolarkreisanlage<TSAtypBBasis> {
 public:
  // Parameter block and the seven results; the full form also the identity
  // and the six components.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 the defaults; in every mode the circuit then takes its own.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's summary, then the energy balance into it and whether the
  // circuit has two loops.
  void getmaininfo(TMainInfo& info) override;
  // Sets the scheme code (only for this class itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's scheme of 460 x 320 pixels; for this class itself the
  // circuit at the origin, the solar store beside it, the standby store on
  // it, boiler and consumer beside.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // A stored scheme code "A2-OW" becomes "A2".
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void setzekomponenten() override;
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_kollektor; }
  void bereiteKollektorseiteVor(void* daten, bool& bereit) override;
  void richteKollektorseiteEin(bool voll) override;
  void setzeKollektorseiteZurueck() override;
  TKollektorseite kollektorMinutenschritt(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                                          double solltemperatur, double& vorlauf, double& massenstrom) override;
  void nachMinutenschritt(const TWWSpeicherRechendaten& solar) override;
  TSolarStunde kollektorStunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                               double solltemperatur, double& einstrahlung) override;
  void kollektorStundeGenommen(double genommen) override;
  void fuelleKollektorbilanz(TEnergiebilanz& w) override;
  void pruefeKollektorbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert) override;

 private:
  static constexpr size_t ErgAnSpeicher = 5;

  TKollektorkreis06Konfig m_kreiskonfig{};
  TSolarkreisDaten m_kreis{};          // registered with the year loop
  double m_kreisRuecklauf = 0;         // the return handed to the circuit in the step [°C]
  TKollektorkreis06Stunde m_stunde{};  // the hourly step's record
};
