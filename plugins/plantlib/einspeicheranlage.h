// einspeicheranlage.h: what the hot-water systems with one store and a
// collector side (a collector field or a solar circuit, TSolarseite) share,
// whatever heats the store's water further: the five places, the step
// records registered with the year loop, the preparation of a run, the six
// results and their annual summary, the room temperature of exchange id 26,
// the energy balance's dispatch and the balance check.
//
// The places are weather, consumer, collector side, store and heater; the
// values pass in that order from component to component, so what a later
// one produces reaches the earlier ones one step later. The six results are
// those of the type-A system: fuel saved and CO2 avoided (the solar heat
// over an efficiency), the solar fraction of hot water, the system
// efficiency, the solar heat and the auxiliary heat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarseite.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// The places in their fixed order; the collector side (field or circuit)
// is at place 2.
enum TEinspeicherPlatzIndex : size_t { EPlatzWetter, EPlatzVerbraucher, EPlatzKollektor, EPlatzSpeicher, EPlatzKessel };

// The fields of a system's parameter block the shared part reads and
// writes; the block itself is the derived class's.
struct TEinspeicherParameter {
  void* Block;
  int32_t Groesse;
  double* TUmgebung;  // the room holding the store [°C]
  uint8_t* WWVorrang;
  uint8_t* Lanze;     // the store has a loading lance; rewritten at every initrechne
};

class TEinspeicheranlage : public TStdSA {
 public:
  // Everything a step changes besides the collector side's records,
  // registered with the year loop, so a repeated minute starts from the
  // same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
  };

  // Id 7: the 69 doubles of the energy balance (a result that cannot be
  // found raises QuelException and leaves the caller's record as it was);
  // other ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Mode 0 also the room at 20 °C and the hot-water priority on.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place the system
  // needs is empty or the weather has no hourly temperatures; otherwise
  // prepares weather, consumer and collector side.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and ends the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // Code -299: the measured-data import; any other code the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // The 728-byte Bilanzpruefsatz: the collector heat, the heater's and the
  // store's element in; hot water, circulation and the store's losses out.
  void bilanzpruefen(void* daten) override;

  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }

 protected:
  // `mitKessel`: a run needs a heater in its place.
  TEinspeicheranlage(TSolarseite& seite, const TEinspeicherParameter& parameter, const char* dialog, bool mitKessel)
      : m_seite(seite), m_parameterfelder(parameter), m_dialog(dialog), m_mitKessel(mitKessel) {}

  // The identity of a full init.
  struct TAnlagenkennung {
    const char* Klassenname;
    int32_t Klassenindex;
    const char* Typ;  // the scheme code written at init; empty: none
  };
  // Parameter block, the six results and the step records; the full form
  // also the identity and the places, of which the first `erzeugtePlaetze`
  // get a new component and the rest stay empty. "E Solar WW" is a result
  // only: the collector field or loops supply the solar heat to the
  // balance ("E-KK").
  void initAnlage(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                  int32_t y, const TAnlagenkennung& kennung, size_t erzeugtePlaetze);
  // Binds the places and hands the consumer its role.
  void bindePlaetze();
  // The 69 values of the energy balance.
  virtual void fuelleEnergiebilanz(TEnergiebilanz& w) = 0;
  virtual void minutenschritt(const TSimZeit& zeit) = 0;

  TAbstractKomp* platz(size_t index) const;
  // Whether every place the run needs is bound.
  bool vollstaendig() const;
  // The consumer's and store's set-up shared by every such system: the
  // store's offset and volume come back in `speicherwerte`; the circulation
  // flag is kept.
  void richteVerbraucherEin(TWWSpeicherEckwerte& speicherwerte, bool voll);
  // The store's set-up after the fuel was chosen; the lance is kept.
  void richteSpeicherEin(double kollektorflaeche, bool voll);
  // The consumer's records for the hourly totals, then the base's set-up.
  void schliesseEinrichtungAb(bool voll, void* daten);
  // The six results from solar, auxiliary and electric heat [W], the
  // irradiation [W] and the fuel's heating value [J per amount unit].
  void setzeErgebnisse(double solar, double zusatz, double elektrisch, double einstrahlung, double heizwert);
  // The step's times for the base, then the base's step.
  void meldeSchrittzeiten(const TSimZeit& zeit, bool laeuft, double laufzeitanteil);
  // The hourly totals of the hour.
  void addiereStunde(void* kurzbilanz, double einstrahlung, double solar, double zusatz) const;
  // The annual summary's results: fractions, fuel saved and CO2 avoided.
  void fuelleErgebnisinfo(TMainInfo& info) const;
  // The heating value that divides the fuel power in a minute step.
  double Heizwert() const;
  // A run starts from rest: the store at 20 °C, its collector sensor
  // reading hot so that the collectors do not start before it has
  // reported, nothing asked of the heater, whose water stands at 20 °C.
  void setzeSchrittsaetzeZurueck();

  static constexpr size_t ErgEinsparung = 0, ErgCO2 = 1, ErgDeckung = 2, ErgNutzungsgrad = 3, ErgSolar = 4,
                          ErgZusatz = 5;

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSolarseite& m_seite;
  TEinspeicherParameter m_parameterfelder;
  const char* m_dialog;
  bool m_mitKessel;
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_kollektor = nullptr;  // field or solar circuit
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TWetterDaten m_wetter{};
  TWWAuslegung m_verbraucherAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  uint8_t m_zirkulation = 0;

 private:
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  const Ergrec* m_wwVorgabe = nullptr;    // the consumer's "E-WW Vorg." for the hourly totals
  const Ergrec* m_wwLieferung = nullptr;  // the consumer's "E-TWW"
};
