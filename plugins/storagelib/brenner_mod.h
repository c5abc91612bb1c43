// brenner_mod.h: the auxiliary boiler of the standard systems.
//
// A fuel-fired boiler modelled as one fully mixed water volume: each step the
// flow through it replaces part of the water with return water, and a burner
// of limited power (single-stage, two-stage or modulating) heats the water
// towards the set flow temperature. The heat handed to the system is the
// flow times the difference between the water temperature at the start of
// the step and the return. The heat the boiler counts as its own is the
// burner's: the two differ by what the water content takes up from a warmer
// return or gives back ("E-Kess Inhalt"). The fuel power is the burner's
// heat over an efficiency that falls linearly with the return temperature in
// the heating season and is a fixed summer value outside it; the fuel amount
// is the fuel power over the fuel's lower or upper heating value, as the
// system chooses. The boiler loses no heat to the room and keeps its water
// temperature in the system's step record, so a repeated step starts from
// the same state.
//
// The owning system fills TKesselAuslegung before the run and TKesselSchritt
// before every step (kesselsaetze.h). Water counts with 4180 J/(kg K).
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/kesselsaetze.h"

#pragma pack(push, 1)
// The parameter block, saved raw in component files. Efficiencies are
// ratios (1.0 = 100 %), on the lower heating value unless named _HO (upper).
struct TBrennerParameter {
  double Nennleistung;           // nominal power [W]
  double Reserve1;               // written by the defaults (0.9), read by nothing
  double NutzungsgradSommer;     // outside the heating season [-]
  double NennSpreizung;          // single stage: the spread; two-stage: high stage; modulating: nominal [K]
  double SpreizungErsteStufe;    // spread of the low stage (two-stage) [K]
  double LeistungErsteStufe;     // power of the low stage as a share of the power (two-stage) [-]
  double MaxSpreizung;           // largest spread (modulating) [K]
  double MinSpreizung;           // smallest spread (modulating; report only) [K]
  double EtaRuecklaufTHigh;      // at return temperatures at or above THighRuecklauf [-]
  double EtaRuecklaufTLow;       // at return temperatures at or below TLowRuecklauf [-]
  double TLowRuecklauf;          // [°C]
  double THighRuecklauf;         // [°C]
  double TMinRuecklauf;          // minimum return temperature of the return mixing (report only) [°C]
  uint8_t AlterBrennstoffIndex;  // fuel index of files before format 1011
  uint8_t Reserve2;
  uint8_t Ruecklaufbeimischung;  // return mixing present (report only)
  uint8_t LeistungSpezifisch;    // the power follows the system's demand instead of Nennleistung
  uint8_t Reserve3;
  uint8_t Einstufig;  // exactly one of the three burner kinds is set
  uint8_t Zweistufig;
  uint8_t Modulierend;
  uint8_t Betriebstage[365];  // year time program, 1 January first; 1 = in operation
  uint8_t Reserve4[17];
  TBrennstoffRecord Brennstoff;
  uint8_t Nachheizungstyp;  // backup-heater type 0..13 (Nachheizungsname)
  uint8_t Reserve5[2];
  double NutzungsgradSommer_HO;
  double EtaRuecklaufTLow_HO;
  double EtaRuecklaufTHigh_HO;
};
#pragma pack(pop)

QUEL_GROESSE(TBrennerParameter, 2888);
QUEL_OFFSET(TBrennerParameter, TMinRuecklauf, 96);
QUEL_OFFSET(TBrennerParameter, AlterBrennstoffIndex, 104);
QUEL_OFFSET(TBrennerParameter, Modulierend, 111);
QUEL_OFFSET(TBrennerParameter, Betriebstage, 112);
QUEL_OFFSET(TBrennerParameter, Brennstoff, 494);
QUEL_OFFSET(TBrennerParameter, Nachheizungstyp, 2861);
QUEL_OFFSET(TBrennerParameter, NutzungsgradSommer_HO, 2864);
QUEL_OFFSET(TBrennerParameter, EtaRuecklaufTHigh_HO, 2880);

// The name of a backup-heater type as the load list shows it; "Nachheizung"
// for a type above 13.
const char* Nachheizungsname(uint8_t typ);
// The picture of a backup-heater type in the standard pictures
// ("kessel.bmp", ...); empty for a type above 13.
const char* Nachheizungsbild(uint8_t typ);

class TProdukt;
class TRepository;

class Tbrenner_mod : public TStdKomp {
 public:
  // Exchange ids: get 4 copies the fuel record into `daten`; get 5 sets the
  // "differs" byte when the fuel differs from the fuels database's; get 6
  // writes Nennleistung into the double at byte 32 of the caller's record.
  // Set 6 takes the heating-value basis (byte, 1 = lower), set 8 the nominal
  // power (double), set 9 the fuel of a GUID (ShortString<255>). Every id
  // then (get) or first (set) goes to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  void seturkompdata(uint8_t id, void* daten) override;
  // Registers the parameter block and the seven results; a new boiler is named
  // "Zusatzheizung" and takes row 27 of storagelib's class table.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults, the fuel of old fuel index 0 and the lower heating
  // value as basis. Other modes: the base only.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // A TAlternativesBild with flag 1 sets that picture; anything else
  // changes nothing.
  void setparams(TSatz daten) override;
  // Boiler fields of the annual summary and the two caption lines.
  void getmaininfo(TMainInfo& info) override;
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The boiler picture with the picture of its backup-heater type stretched
  // over it, or in the thermosiphon system in its place; a boiler whose
  // product brings its own picture shows that alone. A missing picture file
  // leaves what was there.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The picture into the scheme; while the burner fires, with the flow strip
  // (upper half of the left edge) and the return strip (lower half) in the
  // colours of their temperatures. A failure is logged once per run and
  // leaves the scheme as it was.
  void paintsimul(TZeichenflaeche* flaeche) override;
  // `daten` is the TKesselAuslegung of the run (nullptr: the base only).
  // Raises QuelException, refusing the run, when a spread of the burner kind
  // is not above 0: no working flow follows from it.
  void initrechne(bool voll, void* daten) override;
  // Refuses a power, spread, return temperature or efficiency in use that
  // its dialog refuses, naming the field.
  bool pruefeDaten(int32_t wert) override;
  // One step; `schritt` is the system's TKesselSchritt (nullptr: nothing).
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run with the same record; hands back the power
  // available this hour.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // Frees the working picture of the live drawing, then the base.
  void nachrechne(int32_t wert) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The base answer, shown.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // Mode 2 would take the operating days of the design record, which has
  // no such days yet: nothing changes.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Kind 4 (the fuels database changed): a fuel that differs from the
  // database's is replaced by it.
  void benachrichtige(int32_t art) override;
  // The base record with the boiler folder of the component library.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  // A stored block of another size: the base copies what fits; a block older
  // than format 1011, or one that does not hold the whole fuel record, takes
  // its fuel from its stored old fuel index. A fuel without upper heating
  // value then gets the lower one.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  bool istDatenbankKomponente() override;
  // The boiler chosen in the product selection dialog, a new component
  // owned by the caller; nullptr on Cancel. Without a product database the
  // user is told; an error of the database is shown; both give nullptr. The
  // dialog offers import and export of the user's products; `modus` other
  // than 0 lets a product be chosen.
  TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) override;
  void getDatenbankName(std::string& name) override;
  bool hatProduktsuche() override;
  // Fills this boiler from the product of that name and company and answers
  // 1; 0 when there is none. Empty names answer 0 without asking the
  // database.
  int32_t ladeAusDatenbank(const std::string& produkt, const std::string& firma) override;
  // A new boiler, owned by this boiler's owner, initialised and filled from
  // the product (its backup heater and burner kind looked up in the
  // repository); nullptr for no product.
  virtual TAbstractKomp* erzeugeAusProdukt(const TProdukt* produkt, TRepository& repository);

  TBrennerParameter Parameter{};
  // The efficiencies in use refer to the lower heating value (else the upper).
  bool BezugAufHeizwert() const { return BezugHeizwert; }
  void showdialog(int32_t& code, void* daten) override;

 protected:
  enum class TBrennerart { Einstufig, Zweistufig, Modulierend, Keine };
  TBrennerart Brennerart() const;

  // Run state, not saved.
  bool BezugHeizwert = true;       // efficiencies and fuel amount on the lower (true) or upper heating value
  double VerfuegbareLeistung = 0;  // the power of the run [W]
  double WasserMasse = 0;          // water content of the boiler [kg]
  double Volumenstrom1 = 0;        // single stage: the flow; two-stage: low stage; modulating: at MaxSpreizung [kg/s]
  double Volumenstrom2 = 0;        // two-stage: high stage; modulating: at NennSpreizung [kg/s]
  bool Volumenstromregelung = false;  // the boiler sets the flow of its step record
  bool Brennerbetrieb = false;        // the burner may fire in the current step
  double Nutzungsgrad = 0;            // of the current step [-]
  double Brennstoffleistung = 0;      // fuel power of the current step [W]

 private:
  double berechneNutzungsgrad(const TKesselSchritt& r) const;
  void durchstroemen(TKesselSchritt& r, double sekunden) const;
  double heizen(TKesselSchritt& r, double sekunden) const;
  void regleVolumenstrom(TKesselSchritt& r) const;
  void setzeVerbrauchsnamen();
  void pruefeSpreizungen() const;
  bool istBetriebstag(const TSimZeit& zeit) const;
  // Fuel power and fuel amount of the step from the heat; false (after
  // reporting the calculation error once per run) when the efficiency or the
  // heating value is 0 and the fuel figures have no value.
  bool rechneBrennstoff(const TSimZeit& zeit, double waerme, double& menge);
  void meldeFehlerImSchritt(const TSimZeit& zeit, const std::string& text);
  void schreibeErgebnisse(const TKesselSchritt& r, double menge, double volumenstrom, double ruecklauf,
                          double vorlauf);
  std::string BrennerartText() const;

  int32_t m_ergKessel = -1;      // "E-Kess"
  int32_t m_ergPrimaer = -1;     // "PE-WaErmeerzeuger"
  int32_t m_ergBrennstoff = -1;  // the fuel consumption
  int32_t m_ergVolumenstrom = -1;
  int32_t m_ergRuecklauf = -1;
  int32_t m_ergVorlauf = -1;
  int32_t m_ergInhalt = -1;      // "E-Kess Inhalt"
  bool m_fehlerGemerkt = false;  // this run already reported its calculation error

  // The live drawing: the step record of the last step (the system's), the
  // picture the strips are painted on, and the two strips.
  const TKesselSchritt* m_schritt = nullptr;
  std::unique_ptr<TBild> m_arbeitsbild;
  TRechteck m_vorlaufstreifen, m_ruecklaufstreifen;
  bool m_zeichenfehlerGemeldet = false;
  bool istInThermosiphonanlage();
  void legeStreifenFest();
};
