// solarseite.h: the collector side of a one-store hot-water system, either a
// single collector field or a solar circuit of one or two loops, behind one
// interface, so that a system whose store and auxiliary side are its own
// takes either without knowing which.
//
// The side keeps its own exchange records for the whole run; the system
// registers them with the year loop (Schrittzustand) and asks the side in
// the fixed places of its steps: before the store in the minute step, and
// around the store's hour in the hourly run (offer, then what the store took;
// the rest is carried into the next hour).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// What the collector side did in a minute step.
struct TSolarMinute {
  double Vorlauf = 0;         // into the store's lower exchanger [°C]
  double Massenstrom = 0;     // into the store [kg/s]
  double Waerme = 0;          // the solar heat of the step [W]
  double Einstrahlung = 0;    // on the collectors [W]
  bool Laeuft = false;        // the collector loop counts this step as running
  double Laufzeitanteil = 0;  // the share of the step the pump ran [-]
};

// A record the side changes from step to step, for the year loop's store.
struct TSchrittbereich {
  void* Daten;
  size_t Groesse;
};

class TSolarseite {
 public:
  virtual ~TSolarseite() = default;

  // The component in the system's collector place; nullptr when empty.
  void binde(TAbstractKomp* komponente) { m_komponente = komponente; }
  TAbstractKomp* Komponente() const { return m_komponente; }

  // The records a step changes.
  virtual std::vector<TSchrittbereich> Schrittbereiche() = 0;
  // Before a run, after the weather: hands the component the weather
  // summary (kept by the system for the run) and prepares it.
  virtual void bereiteVor(TWetterDaten& wetter, void* daten, bool& bereit) = 0;
  // The set-up of a run; answers the collector area [m²].
  virtual double richteEin(bool voll) = 0;
  // Everything after the system's base set up its run: the hourly record is
  // cleared; with `voll` the minute record starts from rest.
  virtual void starte(bool voll) = 0;
  // The minute step from the store's previous step and the consumer's set
  // temperature [°C].
  virtual TSolarMinute minute(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                              double solltemperatur) = 0;
  // The hour: the heat offered with the loop's flow, return and mass flow;
  // `einstrahlung` [W].
  virtual TSolarStunde stunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                              double solltemperatur, double& einstrahlung) = 0;
  // What the store took of the hour's offer [W]; the rest stays offered.
  virtual void genommen(double waerme) = 0;
  // The collector side of the energy balance: indices 0 to 6 and 68. A
  // missing record raises QuelException.
  virtual void fuelleBilanz(TEnergiebilanz& w) = 0;
  // The irradiation of the balance check, read through `wert`.
  virtual double Einstrahlung(const TBilanzwert& wert) = 0;
  // The heat the side gave the store, for the balance check.
  virtual double Kollektorwaerme(const TBilanzwert& wert) = 0;

 protected:
  TAbstractKomp* m_komponente = nullptr;
};

// A collector field with its own loop: the store's sensor, return and
// permission go to the field, whose delivered heat is the solar heat.
class TFeldseite : public TSolarseite {
 public:
  std::vector<TSchrittbereich> Schrittbereiche() override;
  void bereiteVor(TWetterDaten& wetter, void* daten, bool& bereit) override;
  double richteEin(bool voll) override;
  void starte(bool voll) override;
  TSolarMinute minute(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                      double solltemperatur) override;
  TSolarStunde stunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                      double solltemperatur, double& einstrahlung) override;
  void genommen(double waerme) override;
  void fuelleBilanz(TEnergiebilanz& w) override;
  double Einstrahlung(const TBilanzwert& wert) override;
  double Kollektorwaerme(const TBilanzwert& wert) override;

  const TKollektorfeldDaten& Satz() const { return m_feld; }

 private:
  // The field's inputs from the store's previous step.
  void setzeEingaben(const TWWSpeicherRechendaten& speicher, double raum, double solltemperatur);

  TKollektorfeldKonfig m_konfig{};  // the field keeps its weather reference
  double m_flaeche = 0;             // [m²]
  TKollektorfeldDaten m_feld{};
};

// A solar circuit of one or two loops: the solar heat is the circuit's
// flow heated from the return it was handed.
class TKreisseite : public TSolarseite {
 public:
  std::vector<TSchrittbereich> Schrittbereiche() override;
  void bereiteVor(TWetterDaten& wetter, void* daten, bool& bereit) override;
  double richteEin(bool voll) override;
  void starte(bool voll) override;
  TSolarMinute minute(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                      double solltemperatur) override;
  TSolarStunde stunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& speicher, double raum,
                      double solltemperatur, double& einstrahlung) override;
  void genommen(double waerme) override;
  void fuelleBilanz(TEnergiebilanz& w) override;
  double Einstrahlung(const TBilanzwert& wert) override;
  // The loops carry their heat only under their detail names; the system's
  // own result is the heat the circuit gave the store.
  double Kollektorwaerme(const TBilanzwert& wert) override;

  const TSolarkreisDaten& Satz() const { return m_kreis; }

 private:
  TKollektorkreis06Konfig m_konfig{};
  double m_flaeche = 1.0;  // [m²]; the circuit adds its loops' area to it
  TSolarkreisDaten m_kreis{};
  double m_ruecklauf = 0;              // the return handed to the circuit in the step [°C]
  TKollektorkreis06Stunde m_stunde{};  // the hourly record
};
