// heizungsanlage.h: what the hot-water systems with space heating on a
// collector field with two heat exchangers share (type A with space heating,
// its variant through a heat exchanger, type B with space heating): the
// step records first, the places they have in common and their binding, the
// run state, the common part of a component's set-up and loading, the room
// temperature of exchange id 26, the circulation flag of the run record,
// the preparation of a run, the start and close of its set-up, the minute
// step's frame and its results and times, the energy balance's exchange,
// its schema and check, and the system dialog.
//
// Places 0 to 3 are weather, consumer, heat demand and collector field in
// every one of them; the stores, boiler, heating circuit and buffer follow
// in each system's own order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// `Schritt` is the system's step records; every one holds the field's
// record `Kollektorfeld` and the boiler's `Kessel`.
template <class Schritt>
class THeizungsanlage : public TStdSA {
 public:
  using TSchrittsaetze = Schritt;

  // Id 7: the 69 doubles of the energy balance (a failing lookup raises
  // QuelException and leaves the caller's record as it was); other ids go
  // to the base.
  void geturkompdata(uint8_t id, void* daten) override {
    if (id != DatenIdEnergiebilanz) {
      TStdSA::geturkompdata(id, daten);
      return;
    }
    if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
  }
  // The base's forwarding, then id 26 (a double): the room temperature,
  // the first field of every block of these systems.
  void seturkompdata(uint8_t id, void* daten) override {
    TStdSA::seturkompdata(id, daten);
    if (id == DatenIdRaumtemperatur && daten != nullptr && Parameterblock != nullptr)
      std::memcpy(Parameterblock, daten, sizeof(double));
  }
  // The base's loading; after a full load the places are bound again.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override {
    TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
    if (mitUnterkomponenten) setzekomponenten();
  }
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares heat demand,
  // consumer and collector field, which both keep the weather summary; the
  // field's heating exchanger goes by the system's option.
  void vorausrechne(void* daten, bool& bereit, void*) override {
    BereiteHeizungsanlageVor(*this, {Wetterkomponente, m_heizwaerme, m_verbraucher, m_kollektorfeld}, m_wetter,
                             m_feldkonfig, daten, bereit, m_feldoption);
  }
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void*) override {
    if (!vollstaendig()) return;
    try {
      minutenschritt(zeit);
    } catch (const std::exception&) {
      // The owner is told and ends the run; the step's remaining results are
      // not written.
      meldeRechenfehler(0, zeit);
    }
  }
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override {
    TStdSA::getparams(daten);
    if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
  }
  // The 728-byte Bilanzpruefsatz from the tree's annual results: what
  // crossed the system's border against what the stores kept.
  void bilanzpruefen(void* daten) override { PruefeHeizungsbilanz(*this, m_brennstoff, daten); }
  // The arrows of the energy-flow schema sized by the energy balance, with
  // the hot-water systems' rules and those of the two heating circuits.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override {
    FuelleHeizungsschema(*this, schema, info);
  }
  // Code -299: the measured-data import; any other code: the system's
  // dialog from the table of component dialogs.
  void showdialog(int32_t& code, void* daten) override {
    if (code == DialogDatenimport) {
      code = zeigeDatenimportDialog();
      return;
    }
    OeffneKomponentendialog(m_dialog, *this, code, daten);
  }
  // The collector field at place 3 (place 2 holds the heating demand).
  TAbstractKomp* getkollektorkreis1_obj() override { return platz(PlatzKollektorfeld); }

  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }

 protected:
  // `dialog` names the system's dialog, `feldoption` the field's option for
  // its heating exchanger.
  explicit THeizungsanlage(const char* dialog, int32_t feldoption = WTOptionOhne)
      : m_dialog(dialog), m_feldoption(feldoption) {}

  enum THeizungsplatz : size_t { PlatzWetter, PlatzVerbraucher, PlatzHeizwaerme, PlatzKollektorfeld };

  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const {
    return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
  }
  // The common part of init: the base's, the places' bindings cleared (the
  // system clears those of its stores), the parameter block, the eleven
  // results and the step records registered with the year loop.
  void beginneInit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y, void* block, size_t blockgroesse) {
    TStdSA::init(voll, name, fenster, owner, x, y);
    // The places are gone (a load fills them anew); so are the bindings.
    Wetterkomponente = m_verbraucher = m_heizwaerme = m_kollektorfeld = m_kessel = m_heizkreis = m_puffer = nullptr;
    Parameterblock = block;
    Kennung.Parametergroesse = static_cast<int32_t>(blockgroesse);
    FuegeHeizungsergebnisseHinzu(m_ergrecs);
    RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  }
  // The full form's part: the identity and the components of Platzregeln()
  // made through the component factory (a place that cannot be made stays
  // empty).
  void erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex, const char* merkmale) {
    SetzeSystemkennung(Kennung, name, klassenname, klassenindex, merkmale);
    for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  }
  // Binds the places every such system has; the first four from their
  // fixed places, the others from the system's.
  void bindePlaetze(size_t kessel, size_t heizkreis, size_t puffer) {
    Wetterkomponente = platz(PlatzWetter);
    m_verbraucher = platz(PlatzVerbraucher);
    m_heizwaerme = platz(PlatzHeizwaerme);
    m_kollektorfeld = platz(PlatzKollektorfeld);
    m_kessel = platz(kessel);
    m_heizkreis = platz(heizkreis);
    m_puffer = platz(puffer);
  }
  // Those places are all bound.
  bool gemeinsamePlaetzeBesetzt() const {
    for (const TAbstractKomp* k :
         {Wetterkomponente, m_verbraucher, m_heizwaerme, m_kollektorfeld, m_kessel, m_heizkreis, m_puffer})
      if (k == nullptr) return false;
    return true;
  }
  // All places are bound; a run needs every one of them.
  virtual bool vollstaendig() const = 0;
  // The set-up's opening: weather and consumer against the store the draw
  // mixes with (its offset [K] and volume [m³] come back in
  // `speicherwerte`), the circulation flag kept, then the heating side.
  void richteVerbraucherUndHeizungEin(TAbstractKomp& speicher, TWWSpeicherEckwerte& speicherwerte, double raum,
                                      bool voll) {
    RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung, speicher,
                                  speicherwerte, raum, voll);
    m_zirkulation = m_verbraucherAuslegung.Zirkulation;
    RichteHeizungEin(*m_heizwaerme, m_heizdaten, *m_heizkreis, m_heizkreisAuslegung, voll);
  }
  // The set-up's close: both services in the system data block, the base's
  // set-up and, in full, the step records' start.
  void schliesseEinrichtungAb(bool voll, void* daten) {
    Systemdatenblock().DienstWW = 1;
    Systemdatenblock().DienstHzg = 1;
    TStdSA::initrechne(voll, daten);
    if (voll) setzeSchrittsaetzeZurueck();
  }
  // A run's start from rest.
  virtual void setzeSchrittsaetzeZurueck() = 0;
  virtual void minutenschritt(const TSimZeit& zeit) = 0;
  // The first ten results of a step; `heizwert` divides the fuel power [J
  // per amount unit].
  void setzeErgebnisse(const THeizungswaermen& w, double heizwert) {
    SetzeHeizungsergebnisse(m_ergrecs, Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad, m_brennstoff, w, heizwert);
  }
  // The step's times for the base, then the base's step.
  void meldeSchrittzeiten(const TSimZeit& zeit, bool solar) {
    Schrittwerte.Schrittminuten = zeit.Schritt;
    Schrittwerte.MinutenKollektorkreis = solar ? zeit.Schritt : 0;
    Schrittwerte.MinutenPufferkreis = 0;
    Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * m_schritt.Kollektorfeld.RelativerDurchfluss;
    TStdSA::rechne(zeit, &Schrittwerte);
  }
  // The 69 values of the energy balance into `werte`, only when all could be read.
  virtual void fuelleEnergiebilanz(double* werte) = 0;

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};

  // Places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;
  TAbstractKomp* m_puffer = nullptr;

  TWWVerbraucherEinstellung m_verbraucherEinstellung{};  // handed to the consumer, kept for it

  // Run state, kept from vorausrechne through the run.
  TWetterDaten m_wetter{};                 // the weather component's summary
  TKollektorfeld2WTKonfig m_feldkonfig{};  // handed to the collector field, which keeps its weather reference
  TWWAuslegung m_verbraucherAuslegung{};
  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  double m_kollektorflaeche = 0;  // the collector field's set-up value [m²]
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  uint8_t m_zirkulation = 0;  // the consumer's circulation, as of the last initrechne

 private:
  static constexpr int32_t DialogDatenimport = -299;

  const char* m_dialog;
  int32_t m_feldoption;
};
