// externerwt.h: the external plate heat exchanger between a primary circuit
// (the heat source: buffer store, collector loop, boiler loop) and a
// secondary circuit (the side being charged).
//
// It is a counterflow exchanger computed by the effectiveness-NTU method on
// capacity flows (mass flow x 4180 J/(kg K)); it stores no heat and loses
// none, so the heat leaving the primary side is the heat the secondary side
// receives. Its kA follows from the maximum transfer power and the mean
// logarithmic temperature difference at that power, or is given fixed.
// The owner drives it with TexternerWTStart and TexternerWTSchritt
// (externerwtsaetze.h); the step record's set temperature chooses the mode:
//   - a temperature: both outlets from the given flows. An admixing valve
//     may limit the primary inlet to the set temperature plus a margin (the
//     primary flow then comes back as the flow drawn from the source), and a
//     speed-controlled secondary pump may lower the secondary flow so that
//     its outlet still reaches the set temperature;
//   - ModusSekundaerstrom: the secondary flow that takes the heat of a fully
//     given primary side to the wanted secondary outlet; what would heat the
//     secondary side beyond the primary inlet is not passed and is a result
//     of its own, a loss to the energy balance;
//   - ModusPrimaerstrom: the primary flow that brings the secondary side to
//     its wanted outlet.
// The step keeps no state: a repeated step computes again from the record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/gegenstromwt.h"

#pragma pack(push, 1)
// The parameter block, saved raw in component files. The reserved bytes are
// kept as they were loaded.
struct TexternerWTdata {
  uint8_t Spezifisch;  // 1: kA from the maximum transfer power and dTlog; 0: kAWert fixed
  uint8_t Reserve1[7];
  double kAWert;        // [W/K]
  double dTlog;         // mean logarithmic temperature difference at maximum power [K]
  uint8_t PumpeRechts;  // the pump is drawn on the right; also closes exchange id 0
  uint8_t Reserve2[935];
  double Reserveblock[30];  // read only by exchange id 0
  uint8_t Reserve3[200];
  double Nennvolumenstrom;  // nominal volume flow of the product [l/h]
  uint8_t Reserve4[456];
  double Nennvolumenstrom2;  // the dialog's copy of Nennvolumenstrom [l/h]
  uint8_t Reserve5[16];
  double Nennleistung;  // maximum transfer power when the owner gives none [W]
  double NennTPrimVL;   // nominal temperatures of the product, kept but not simulated [°C]
  double NennTPrimRL;
  double NennTSekVL;
  double NennTSekRL;
  double Beimischzuschlag;  // the admixing valve limits the primary inlet to set temperature + this [K]
};
#pragma pack(pop)

QUEL_GROESSE(TexternerWTdata, 1936);
QUEL_OFFSET(TexternerWTdata, kAWert, 8);
QUEL_OFFSET(TexternerWTdata, PumpeRechts, 24);
QUEL_OFFSET(TexternerWTdata, Reserveblock, 960);
QUEL_OFFSET(TexternerWTdata, Nennvolumenstrom, 1400);
QUEL_OFFSET(TexternerWTdata, Nennvolumenstrom2, 1864);
QUEL_OFFSET(TexternerWTdata, Nennleistung, 1888);
QUEL_OFFSET(TexternerWTdata, Beimischzuschlag, 1928);

// The colour bands of the live drawing: two columns (primary, secondary)
// of Anzahl bands each, from y 9 downwards, beside each other from x 32.
struct TFarbbaender {
  int32_t Anzahl = 0;
  int32_t Hoehe = 0;   // of one band [pixels]
  int32_t Breite = 0;  // of one column [pixels]
};
// The bands of a picture: they span 0.7 of its height (rounded), divided
// into the largest number of bands from 30 down to 2 that divides the span
// (2 when none does); a column is an eighth of the picture wide.
TFarbbaender LegeFarbbaenderFest(int32_t bildbreite, int32_t bildhoehe);

class TexternerWT : public TStdKomp {
 public:
  // Get 0: when the pump is drawn on the left, the reserved block into
  // doubles 20 to 47 of the caller's record (at least 48 doubles); get 8:
  // kAWert. Missing data does nothing; the base is not asked.
  void geturkompdata(uint8_t id, void* daten) override;
  // After the base: 5 with a byte 0 stops recording the results; 19 the
  // sensor variant; 24 the air-water variant; 32 a fixed kA (double).
  void seturkompdata(uint8_t id, void* daten) override;
  // Registers the parameter block and the nine results; a new exchanger
  // takes row 30 of storagelib's class table and is named "Externer
  // WaErmetauscher" unless a name is given.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults; mode 4 (`daten` a Vorgabesatz): dTlog from the
  // template's "WT_DT" when that is above 0.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // A TWTParameter {byte pump right, ShortString<255> detail key, byte pump
  // left}; the detail key is added to the result names.
  void setparams(TSatz daten) override;
  // A double: Nennvolumenstrom for a fixed kA, else 0.
  void getparams(TSatz daten) override;
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // `daten` is the TexternerWTStart of the run (nullptr: the base only).
  // Raises QuelException, refusing the run, when the kA cannot be found: a
  // dTlog (specific) or fixed kAWert that is not above 0.
  void initrechne(bool voll, void* daten) override;
  // Refuses the dT log or fixed kA in use that its dialog refuses, naming
  // the field.
  bool pruefeDaten(int32_t wert) override;
  // One step; `schritt` is the owner's TexternerWTSchritt (nullptr: nothing).
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The exchanger's picture (the sensor or air-water variant's own), with
  // the pumps, the speed control and the admixing valve of the last run
  // copied onto it when `flag` is set.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // While the primary side flows, the two columns of colour bands (primary
  // from the inlet after admixing to the outlet, secondary from the outlet
  // to the inlet) on a copy of the picture, stretched into the scheme. A
  // failure is logged once per run and leaves the scheme as it was.
  void paintsimul(TZeichenflaeche* flaeche) override;
  // Frees the working picture of the live drawing, then the base.
  void nachrechne(int32_t wert) override;
  // The base hit test; only the air-water variant can be selected.
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Imports a product table: one component file per product, of fixed kA,
  // in the heat-exchanger library ("Heat_Exchanger/") or, for a table whose
  // file name contains "FRISCHWASSERST" in any letter case, in the
  // fresh-water stations' ("Freshwater_station/"). Manufacturer "Standard"
  // gives library status 3, any other 1. A row with a value that is no
  // number is skipped. Use a component kept for the import only.
  void ladeKomponententabelle(const std::string& datei) override;

  // The parameter dialog "TexternerWTDlg"; with the code 777 it is checked
  // and confirmed without the user, and `daten` (a std::string, when given)
  // receives "Fehler in" and the library file name when the check fails.
  void showdialog(int32_t& code, void* daten) override;

  TexternerWTdata Parameter{};
  // The maximum transfer power of the last run [W]; 0 before any run.
  double MaximaleLeistung() const { return PMax; }
  // The last run's set-up said the exchanger works inside a hot-water heater.
  bool ImWWBereiter() const { return m_imWWBereiter; }

 protected:
  // Run state, not saved.
  bool Beimischung = false;       // the admixing valve of the run
  bool Drehzahlregelung = false;  // the speed-controlled secondary pump of the run
  double MinVolumen = 0;          // smallest and largest secondary flow, shares of the given one [-]
  double MaxVolumen = 0;
  double PMax = 0;                 // maximum transfer power of the run [W]
  double kA = 0;                   // [W/K]
  double Temperaturdifferenz = 0;  // mean logarithmic temperature difference at PMax [K]
  double TMisch = 0;               // the primary inlet after admixing of the last step that set it [°C]
  double NichtUebertragen = 0;     // of the step: primary heat the secondary side could not take [W]
  bool mitFuehler = false;         // sensor variant (exchange id 19)
  bool LuftWasser = false;         // air-water variant (exchange id 24)
  bool PumpeLinks = true;          // the pump is drawn on the left
  // The live drawing: the owner's step record of the last step, the bands
  // laid out at the run's set-up and the picture they are painted on.
  const TexternerWTSchritt* m_schritt = nullptr;
  bool m_imWWBereiter = false;
  TFarbbaender m_baender;
  std::unique_ptr<TBild> m_arbeitsbild;
  bool m_zeichenfehlerGemeldet = false;
  TGegenstromMerker m_effektivitaet;  // of the fixed-flow step, whose flows and kA mostly stay
  // The trial the last primary-flow search found: where the next one looks
  // first. Its result does not depend on it, so it is no step state.
  int32_t m_letzterVersuch = 0;
  // The effectiveness of the primary-flow search's trial flows. They depend
  // on the secondary flow, the kA and the side searched alone (compared by
  // their bits), so a search with the same three, as while only the
  // circulation flows, takes the trials of the searches before without the
  // exponentials. A trial counts while its stamp is the current one.
  struct TVersuchsvorrat {
    static constexpr size_t Anzahl = 101;  // the trials 0 .. 100
    uint64_t Sekundaerstrom = 0, KA = 0;
    bool Unten = false;
    uint32_t Stand = 0;
    std::array<uint32_t, Anzahl> Stempel{};
    std::array<double, Anzahl> Effektivitaet{};
  };
  TVersuchsvorrat m_versuche;

 private:
  // The modes of a step; each leaves the step's outlets and flows in s.
  bool normalerSchritt(TexternerWTSchritt& s);  // true when the admixing valve acted
  void sekundaerstrom(const TSimZeit& zeit, TexternerWTSchritt& s);
  void primaerstrom(TexternerWTSchritt& s);
  void schreibeErgebnisse(const TSimZeit& zeit, const TexternerWTSchritt& s, bool beigemischt);
};
