// stdsa.h: the base of every system type and its year loop.
//
// A system is the root component of a variant. It owns the weather, load,
// collector, store and boiler components and steps them through the year in
// whole minutes: normally in steps of the run's length (6 minutes), falling
// back to one-minute passes for an interval in which a component asks for
// finer steps, and writing one result row per output interval.
//
// Besides the loop the base keeps what every system type carries: the
// system data block with its defaults and the upgrade of old formats, the
// run record, the lines of the load dialog, the base part of the annual
// summary, the blank scheme canvas and the quick design of the collector
// area and storage. The system types call these as their inherited
// behaviour.
#pragma once

#include <span>
#include <vector>

#include "foundation/komponenten/ergebnisliste.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/komponenten/simulationslauf.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdkomp.h"

// Exchange id by which geturkompdata fills the 69 doubles of the annual
// summary's energy balance (TMainInfo::Energiebilanz).
constexpr uint8_t DatenIdEnergiebilanz = 7;

// What a system type counts per step and the base sums over the run.
struct TSchrittwerte {
  int32_t Schrittminuten = 0;         // [min]
  int32_t MinutenKollektorkreis = 0;  // minutes with the collector loop running [min]
  int32_t MinutenPufferkreis = 0;     // minutes with the buffer loop running [min]
  double LaufzeitKollektorkreis = 0;  // weighted run time of the collector loop [min]
};

// The identity's origin byte (ReserveFlag) of a tested manufacturer system:
// the load dialog shows such a system as one of the tested firm systems.
constexpr uint8_t HerkunftGepruefteFirmenanlage = 5;

class TStdSA : public TStdKomp {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void geturkompdata(uint8_t id, void* daten) override;
  // Modes 0 and 1: the block's defaults; mode 4 (`daten` a Vorgabesatz): the
  // template's manufacturer, feature-string prefix and option text; mode 5
  // (`daten` a ShortString<255>): the template's type id when the system-type
  // table knows it.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The 24-byte run record (TLaufsatz) out of and into the block; nullptr
  // does nothing.
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  // The system's part of the annual summary; system types fill theirs first.
  void getmaininfo(TMainInfo& info) override;
  // The seven column headings of the load dialog for systems.
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  // The picture, type id, name, manufacturer, the three service marks, the
  // class name and an empty line.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // A white canvas of the system's extent plus 20 pixels, unless the system
  // has a picture of its own.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Stored parameter data of another size: formats up to 1002 carried the
  // system data behind the parameter record; up to 1011 the reference fuel
  // was an index (fetched once laden has read the block). Nothing when
  // `wert` is not 0.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The inherited load, then the reference fuel of an old fuel index.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Mode 3 (`daten` a TQUEL_assiData whose daily series the components have
  // filled): collector areas and storage days per target fraction. Other
  // modes: nothing.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The energy-saving regulation check (`daten` the project, handed on):
  // false when it cannot be made for the system (EnEVMoeglich); otherwise
  // the system's module, made and appended in its extra place when it has
  // none yet, gets the system and shows its dialog; true.
  bool zeigeEnEV(void* daten) override;
  // The place of the regulation module.
  const TPlatzregel* Zusatzplatz() const override;
  void initrechne(bool voll, void* daten) override;
  // With the system's own step values: adds them to the run sums (not in a
  // pre-run). Anything else does nothing. Inline, as every system type's
  // step ends with it.
  void rechne(const TSimZeit& zeit, void* schritt) override {
    if (schritt != &Schrittwerte || zeit.Vorlauf) return;
    m_laufsummen.Schrittminuten += Schrittwerte.Schrittminuten;
    m_laufsummen.MinutenKollektorkreis += Schrittwerte.MinutenKollektorkreis;
    m_laufsummen.MinutenPufferkreis += Schrittwerte.MinutenPufferkreis;
    m_laufsummen.LaufzeitKollektorkreis += Schrittwerte.LaufzeitKollektorkreis;
  }
  void fordereFeinschritt() override;
  void sperreFeinschritt(bool sperren) override;
  void benachrichtige(int32_t art) override;
  void simuliere(TSimulationsLauf& lauf) override;
  // A year in 6-minute steps with one row a day into "SimVonAussen.erg" in
  // the project folder; then the key figures. `a` is unused, `b` is the
  // caller's TKennzahlen. False when the run ended with an error.
  bool simuliereVonAussen(void* a, void* b) override;
  void getKennzahlen(TKennzahlen& kennzahlen) override;
  void getTypwort(std::string& typwort) override;
  // The system's firm filter ("FA=<first word of the firm tag>;") appended to
  // `kennungen` (the whole cut to `maxLaenge` characters), then what each
  // present sub-component appends, in list order: the filter the common load
  // dialog offers a system's component files by.
  void sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) override;
  void pruefeNachSimulation() override;
  // The design-help dialog "TAuslegungshilfeDlg", modally; without the
  // windows' dialog table nothing is shown.
  void zeigeAuslegungshilfe() override;

  virtual bool zweiKollektorkreisemoeglich() { return false; }
  virtual bool zweiKollektorkreisevorhanden() { return false; }
  virtual void kollektorkreishinzufuegen() {}
  virtual void kollektorkreisentfernen() {}
  virtual TAbstractKomp* getkollektorkreis2_obj() { return nullptr; }
  // The component in the third place.
  virtual TAbstractKomp* getkollektorkreis1_obj();
  virtual bool istThermosiphon() { return false; }
  // Whether the system has an hourly model (kurzrechne); the hourly quick
  // run refuses a system without one.
  virtual bool hatStundenmodell() const { return true; }

  // The measured-data import dialog ("TDatenimportDlg" of the table of
  // component dialogs) on copies of the system's three import records, its
  // annual summary and feature string. OK takes the records back and answers
  // 1001 when their bytes changed, 1 otherwise; cancel answers 2, and so does
  // a run without the dialog. Types without an import say so and give 0.
  int32_t zeigeDatenimportDialog();
  // The annual value of the last of `anzahl` stored result records (read
  // from the start of the buffer's data) whose short name is exactly
  // `kurzname`; ratio records (kinds 5 and 17) give series 1 over series 2
  // and are skipped when series 2 is 0. 0 when none matches. A buffer with
  // fewer records raises QuelException (FehlerDatenBeschaedigt).
  static double leseErgebnis(TKomponentenpuffer& puffer, int32_t anzahl, const std::string& kurzname);
  // True for the type ids of the B family (a second, separately heated
  // hot-water store).
  bool istBAnlagentyp() const;

  const TSchrittwerte& Laufsummen() const { return m_laufsummen; }
  TSystemdaten& Systemdatenblock() { return m_systemdaten; }
  const TSystemdaten& Systemdatenblock() const { return m_systemdaten; }

protected:
  // A component asked for finer steps in this pass: the year loop discards
  // the pass and computes its minutes again, so the rest of it may be left
  // out.
  bool FeinschrittAngefordert() const { return m_feinschrittanforderung; }

  TSchrittwerte Schrittwerte;                // filled by the system type each step
  TAbstractKomp* Wetterkomponente = nullptr;  // set in setzekomponenten; not owned

private:
  // The year loop's own steps are not exported, so that the loop calls them
  // within the library and they may be inlined into it.
  // One pass of the loop over the whole tree: the step itself, then the
  // caller's callback and the scheme's repaint.
  [[gnu::visibility("hidden")]] void rechneDurchgang(TSimulationsLauf& lauf, TSimZeit& uhr);
  // Ends the run with a calculation error when a written record is not finite.
  [[gnu::visibility("hidden")]] void pruefeWerteEndlich(const TSimZeit& uhr);
  // The same for the monthly and annual values a finished run made of the
  // sums: a sum that overflowed ends the run with a calculation error at
  // the last step `uhr`.
  [[gnu::visibility("hidden")]] void pruefeJahreswerteEndlich(const TSimZeit& uhr);
  // The result rows that a kept step of `s` minutes closes, the first also
  // holding the `vorher` minutes summed before it; answers how many.
  [[gnu::visibility("hidden")]] int32_t schreibeZeilen(const TSimZeit& uhr, int32_t s, int32_t vorher,
                                                       int32_t intervall, std::string& zeilen);
  [[gnu::visibility("hidden")]] void schreibeZeile(const TSimZeit& uhr, int32_t neu, int32_t minuten, int32_t beginn,
                                                   std::string& zeilen);
  void bereiteLaufVor();

  TSystemdaten m_systemdaten{};
  bool m_feinschrittanforderung = false;
  bool m_feinschrittsperre = false;
  bool m_brennstoffNachIndex = false;  // an old file's fuel index waits for its block to be loaded

  // Run state of simuliere, prepared once per run.
  TSchrittzustandsspeicher m_zustand;            // memory a step changes, for repeated minutes
  TErgebnisliste m_ergebnisse;                   // the active records of the tree, in column order
  TZeitstempel m_zeitstempel;                    // the time stamps of the rows
  // Step state, last: a system type that keeps its own step state as its
  // first field has both copied by the year loop as one area.
  TSchrittwerte m_laufsummen;
};

// Refuses the hourly quick run of a system without an hourly model (it
// would end with nothing computed, which reads as a year without sun and
// demand): throws std::runtime_error with the message the user sees. Any
// other component passes.
void PruefeStundenmodell(const TAbstractKomp& anlage);
