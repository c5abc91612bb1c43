// stdkollektor.h: the collector model that every collector class shares.
//
// One collector component stands for the whole array of a collector loop: n
// equal collectors of one type together with the loop's connecting pipes.
// In the minute simulation the array is a capacitive plug flow of three
// equal cells (kollektorphysik.h) that hold the heat capacity of the
// collectors and of the pipes with their fluid. Each step the absorbed
// irradiance, the collector losses a1 ΔT + a2 ΔT |ΔT| per m² and the losses
// of the outdoor and indoor pipes are evaluated at a node temperature between
// the start and the end of the step; their balance raises every cell
// uniformly, and the fluid then moves on by the capacity that the pump pushed
// through in the step. A step whose uniform rise reaches 1 K is computed a
// second time with the node temperature of the first pass. The hourly quick
// run instead finds a quasi-steady operating point without capacities.
//
// The classes derived from it (flat-plate, evacuated-tube, absorber mat)
// own the parameter record, whose head (TKollektorparameter) this base
// reads, and fill the loop's hourly irradiance table in vorausrechne; the
// base keeps a reference to that table and reads it hour by hour.
//
// Errors in a step (an array without heat capacity, a step before the
// irradiance table was filled, a value that is no number) leave the cells as
// they were reached; the first one of a run is kept in the error list. A
// minute step also reports it as a calculation error; the hourly run only
// keeps it, for the report after the run.
#pragma once

#include "plugins/collectorlib/kollektorklassen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorparameter.h"
#include "plugins/collectorlib/kollektorphysik.h"
#include "plugins/collectorlib/kollektorsaetze.h"

class TBerichtSchreiber;
class TStrahlprozessor;
// The module type that the roof-planning exchange asks of a collector, and a
// product of the product database.
class TModulParameterObj;
class TProdukt;

// The values that initrechne derives from the pipes and the parameters.
struct TKollektorLaufwerte {
  double AnzahlKollektoren = 0;
  double KapazitaetRohre = 0;        // pipes with their fluid [J/K]
  double KapazitaetKollektoren = 0;  // n × SpezWaermekapazitaet × Bezugsflaeche [J/K]
  double UAAussen = 0;               // outdoor pipe and pipes between the collectors [W/K]
  double UAInnen = 0;                // indoor pipe and fittings [W/K]
};

class TStdKollektor : public TStdKomp {
 public:
  // Takes nothing: the collector's parameters come from its dialog, its
  // defaults and loading.
  void setparams(TSatz daten) override;
  // daten: TKollektorabmessungen; the areas of one collector.
  void getparams(TSatz daten) override;
  // The two scheme captions: number of collectors and type, total gross
  // area. Reads the user's units table.
  void getmaininfo(TMainInfo& info) override;
  // Nine columns: manufacturer, type, parameter set, gross and reference
  // area, conversion factor, the two loss coefficients, heat capacity.
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // A collector of the manufacturer "Ventrix" shows that maker's picture.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Between a full initrechne and nachrechne: the picture with the face's
  // three bands (KollektorBaender) in the colours of the cells, inlet to
  // outlet, stretched into the component's place on the surface.
  void paintsimul(TZeichenflaeche* flaeche) override;
  // Frees the run's picture, then the base's end of run.
  void nachrechne(int32_t wert) override;
  // daten: TRohrdaten of the loop (kept for the run; may be nullptr, which
  // leaves the pipes as they were). Derives the capacities and loss
  // coefficients, completes the owner's flow record and empties the cells.
  void initrechne(bool voll, void* daten) override;
  // schritt: TKollektorSchritt. One step of the minute simulation; a step of
  // the same minute counter as the last one starts again from the cells
  // that step started from.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // schritt: TKollektorSchritt. One hour of the quick run.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // The collector cannot be picked in the scheme.
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The stored name; the flag says the collector may go into a new system.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The collector folder of the component library.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  bool istDatenbankKomponente() override;
  // The head's fields keep the rules of the collector dialog.
  bool pruefeDaten(int32_t wert) override;
  // The collector chosen in the product selection dialog, a new component
  // owned by the caller; nullptr on Cancel. Without a product database the
  // user is told; an error of the database is shown; both give nullptr.
  // The selection edits products with the dialog library's builder
  // "TCollectorDialogBuilder" when one is registered.
  TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) override;
  void getDatenbankName(std::string& name) override;
  bool hatProduktsuche() override;
  // Fills this collector from the product of that name and company and
  // answers 1; 0 when there is none or it is of another collector class.
  int32_t ladeAusDatenbank(const std::string& produkt, const std::string& firma) override;

  // The module type this collector is placed as in the roof-planning
  // program, owned by the caller.
  virtual TModulParameterObj* getModulParameter() = 0;
  // Losses refer to the inlet temperature instead of the node temperature.
  virtual bool getSRCC() = 0;
  virtual void setSRCC(bool flag) = 0;
  // A new collector component of the product's class, owned by this
  // collector's caller, filled from the product; nullptr for a product that
  // is no collector.
  virtual TAbstractKomp* erzeugeKollektorAusProdukt(const TProdukt* produkt);

  // The gross or reference area of one collector of a collector component
  // [m²]; 0 for any other component.
  static double Bruttoflaeche(TAbstractKomp* komponente);
  static double Bezugsflaeche(TAbstractKomp* komponente);

  const TKollektorparameter& Kopf() const { return *static_cast<const TKollektorparameter*>(Parameterblock); }
  const TKollektorLaufwerte& Laufwerte() const { return m_lauf; }
  const TZellen& Zellen() const { return m_zustand.Zellen; }

 protected:
  // The set-up every collector class makes after the base init: its
  // parameter record, the cells as step state, the menu flags; in the full
  // form the identity of a standard collector of its class-table row.
  void RichteKollektorEin(bool voll, void* parameter, size_t groesse, const TKlassenzeile& zeile, const char* name,
                          const char* typ);
  // Fills the table from the processor for hours 1 to 8760 with its sums
  // and the areas, and keeps it for the run.
  void FuelleEinstrahlung(TStrahlprozessor& prozessor, TEinstrahlungsTabelle& tabelle);
  // For a table whose site has no weather block or whose shading gave no
  // beam factors: the series and sums become 0 and the ready flag is cleared.
  bool PruefeEinstrahlungsquellen(TEinstrahlungsTabelle& tabelle, bool& bereit);
  // The report section of the head; returns its row container, on whose
  // last row the classes add their rows.
  pugi::xml_node SchreibeKollektorbericht(pugi::xml_node& bericht, TBerichtSchreiber& schreiber);
  // Product take-over: the identity from "Company", "Name", "TestReport",
  // "SolarKeymark" and "Userdefined" with the given parameter-set name; the
  // head's parameters into `kopf`, SRCC into `srcc`.
  void UebernimmKennung(TConfigurationReader& leser, const std::string& satzname);
  static void UebernimmKopf(TConfigurationReader& leser, TKollektorparameter& kopf, uint8_t& srcc);
  // The largest of the three volume flows of the loop's flow record as the
  // last initrechne left it [l/s]; 0 before a run.
  double GroessterVolumenstrom() const;

 private:
  void bereiteRohreVor(const TRohrdaten& rohre);
  // The absorbed irradiance of the step [W/m²].
  double einstrahlung(const TSimZeit& zeit);
  // The balance of a step in at most two passes.
  void bilanz(const TSimZeit& zeit, TKollektorSchritt& z);
  void pruefeBilanz(const TSimZeit& zeit, const TKollektorSchritt& z);
  bool stundenmodell(const TSimZeit& zeit, TKollektorSchritt& z) const;
  void merkeFehler(const TSimZeit& zeit, const std::string& text, bool melden);

  TKollektorLaufwerte m_lauf;
  // What a step changes; registered with the year loop.
  struct TZustand {
    TZellen Zellen;      // [°C]
    TZellen Alt;         // the cells at the start of the step [°C]
    double TZulauf = 0;  // fluid that entered cell 1 during the last step [°C]
    double TAblauf = 0;  // fluid that left cell 3 during the last step [°C]
  } m_zustand;
  // The state at the start of the minute `m_startminute`, put back when the
  // owner computes the same minute again; none before the first step of a
  // run.
  TZustand m_minutenstart;
  int32_t m_startminute = 0;
  bool m_startGueltig = false;
  const TPfade* m_pfade = &Pfade();                  // the settings the step reads
  const TEinstrahlungsTabelle* m_tabelle = nullptr;  // the loop's, from vorausrechne
  std::array<double, 10> m_interpoliert{};           // 6-minute values of one hour [W/m²]
  int32_t m_interpolationsstunde = -1;               // the hour they belong to
  TRohrdaten* m_rohrdaten = nullptr;                 // the loop's, from initrechne
  bool m_fehlerGemerkt = false;                      // this run already kept its error
  std::unique_ptr<TBild> m_laufbild;                 // paintsimul's picture, from a full initrechne
  bool m_zeichenfehlerGemeldet = false;              // this run already noted a drawing error
};

// The collector's face in the class picture, divided along its lower edge
// into three bands of equal width: the band at the inlet first, the band at
// the outlet last; each band's four corners, rounded to whole pixels. The
// face spans from (57, 100) by the edges (-75, -7) and (40, -90), so it
// reaches beyond a picture of 80 pixels' width on either side.
std::array<std::vector<TPunkt>, 3> KollektorBaender();
