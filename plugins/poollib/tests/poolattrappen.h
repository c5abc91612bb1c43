// Stand-ins for the components of the pool systems, made by a test factory
// under the names the systems ask for. Each keeps what the system handed it
// in every call and answers what a test sets, so that a test follows one
// step from record to record. Their result records carry the short names
// the systems read after a run; a test puts annual values into them.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/tests/attrappe.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/poollib/sasb_mitwt.h"
#include "plugins/poollib/sasb_ohnewt.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"

class TPoolAttrappeWetter : public TAttrappe {
 public:
  TPoolAttrappeWetter() : TAttrappe("Wetter", "TWetter", {}) {}
  bool MitKlimadaten = true;
  int32_t Schritte = 0, Stunden = 0;

  void getparams(TSatz daten) override {
    auto& w = *empfangeSatz<TWetterDaten>(daten);
    w = TWetterDaten{};
    w.KaltwasserFebruar = 8.0;
    w.KaltwasserAugust = 10.0;
    w.Stundenwerte = MitKlimadaten ? &m_zeiger : nullptr;
  }
  void vorausrechne(void*, bool& bereit, void*) override { bereit = MitKlimadaten; }
  void rechne(const TSimZeit&, void*) override { ++Schritte; }
  void kurzrechne(const TSimZeit&, void*) override { ++Stunden; }

 private:
  TStundenwerte m_werte{};
  const TStundenwerte* m_zeiger = &m_werte;
};

// The collector loop in the field's first place, holding the collector values.
class TPoolAttrappeKreis : public TAttrappe {
 public:
  TPoolAttrappeKreis()
      : TAttrappe("kollektorkreise", "TKollektorkreis",
                  {"G Brutto, Versch.", "G Bezug, Versch.", "WV-Koll opt", "WV-Koll therm", "WV-Koll Rohrinnen",
                   "WV-Koll RohrauSZen"}) {}
};

// A collector field with its loop in its first place, holding the
// collector values a test sets.
class TPoolAttrappeFeldMitKreis : public TAttrappe {
 public:
  using TAttrappe::TAttrappe;
  double Einstrahlung = 3000.0;  // [W]
  int32_t Schritte = 0, Stunden = 0;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    auto* kreis = new TPoolAttrappeKreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "Kreis", nullptr, this, 0, 0);
    haenge(kreis);
  }
  TPoolAttrappeKreis& Kreis() { return static_cast<TPoolAttrappeKreis&>(*m_unterkomponenten.front()); }
  // The collector values of the energy balance's tests: irradiation 9000
  // gross and 8000 on the reference area, losses 1500 optical, 2500 thermal,
  // 100 and 200 in the pipes inside and outside.
  void setzeKollektorjahr() {
    TPoolAttrappeKreis& kreis = Kreis();
    kreis.E("G Brutto, Versch.").Jahr = 9000.0;
    kreis.E("G Bezug, Versch.").Jahr = 8000.0;
    kreis.E("WV-Koll opt").Jahr = 1500.0;
    kreis.E("WV-Koll therm").Jahr = 2500.0;
    kreis.E("WV-Koll Rohrinnen").Jahr = 100.0;
    kreis.E("WV-Koll RohrauSZen").Jahr = 200.0;
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    *static_cast<double*>(daten) = 6.0;
  }
};

// While released it delivers 0.1 kg/s heated by 5 K; otherwise nothing.
class TPoolAttrappeFeld : public TPoolAttrappeFeldMitKreis {
 public:
  TPoolAttrappeFeld() : TPoolAttrappeFeldMitKreis("kollektorfelder1", "TKollektorfelder1", {"E-KK"}) {}
  TKollektorfeldKonfig Konfig{};
  std::vector<TKollektorfeldDaten> Eingaben;

  void setparams(TSatz daten) override {
    if (daten.Ist<TKollektorfeldKonfig>()) Konfig = *empfangeSatz<TKollektorfeldKonfig>(daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TKollektorfeldDaten*>(schritt);
    ++Schritte;
    Eingaben.push_back(d);
    const bool laeuft = d.Freigabe != 0;
    d.Massenstrom = laeuft ? 0.1 : 0.0;
    d.TVorlauf = d.TRuecklauf + (laeuft ? 5.0 : 0.0);
    d.Leistung = laeuft ? 0.1 * 4180.0 * 5.0 : 0.0;
    d.Einstrahlung = Einstrahlung;
    d.RelativerDurchfluss = laeuft ? 1.0 : 0.0;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override {
    ++Stunden;
    rechne(zeit, schritt);
    --Schritte;
  }
};

// The collector field for several consumers: while the first connection
// is released it delivers 0.1 kg/s heated by 5 K to it; otherwise nothing.
// Its results are named as with one connection (the pool's) unless a
// system with two connections asks for it.
class TPoolAttrappeFeldSB : public TPoolAttrappeFeldMitKreis {
 public:
  explicit TPoolAttrappeFeldSB(std::vector<std::string> ergebnisse = {"E-KK", "E-KK->SB"})
      : TPoolAttrappeFeldMitKreis("kollektorfelderSB1", "TKollektorfelderSB1", std::move(ergebnisse)) {}
  std::vector<TKollektorfeldSBKonfig> Konfigs;
  std::array<TAnbindungsKonfig, AnzahlAnbindungen> Anbindungen{};  // of the last list handed
  std::vector<TKollektorfeldSBDaten> Eingaben;

  void setparams(TSatz daten) override {
    if (!daten.Ist<TKollektorfeldSBKonfig>()) return;
    const TKollektorfeldSBKonfig& k = *empfangeSatz<TKollektorfeldSBKonfig>(daten);
    Konfigs.push_back(k);
    if (k.Anbindungen != nullptr) Anbindungen = *k.Anbindungen;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TKollektorfeldSBDaten*>(schritt);
    ++Schritte;
    Eingaben.push_back(d);
    const bool laeuft = d.Anforderung[0] != 0;
    d.Massenstrom[0] = laeuft ? 0.1 : 0.0;
    d.TVorlauf[0] = d.TRuecklauf[0] + (laeuft ? 5.0 : 0.0);
    d.Leistung[0] = laeuft ? 0.1 * 4180.0 * 5.0 : 0.0;
    d.Einstrahlung = Einstrahlung;
    d.RelativerDurchfluss = laeuft ? 1.0 : 0.0;
  }
  void kurzrechne(const TSimZeit&, void* schritt) override {
    ++Stunden;
    Eingaben.push_back(*static_cast<TKollektorfeldSBDaten*>(schritt));
  }
};

// A boiler that heats its water to the set temperature while asked, on
// every day of its time program, at the efficiency a test sets; it burns
// the fuel "Kesseloel".
class TPoolAttrappeKessel : public TAttrappe {
 public:
  TPoolAttrappeKessel() : TAttrappe("Kessel", "Tbrenner_mod", {"E-Kess", "PE-WaErmeerzeuger"}) {}
  double Nutzungsgrad = 0.8;
  uint8_t Betriebstag = 1;
  TKesselAuslegung Auslegung{};
  std::vector<TKesselSchritt> Eingaben;

  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TKesselAuslegung*>(daten);
    a.Brennstoff = TBrennstoffRecord{};
    a.Brennstoff.Name = "Kesseloel";
    a.Brennstoff.Heizwert = 30e6;
    a.Brennstoff.Brennwert = 32e6;
    a.Brennstoff.CO2Emission = 8e-8;
    a.Brennstoff.Einheitencode = 6;
    Auslegung = a;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TKesselSchritt*>(schritt);
    Eingaben.push_back(r);
    r.Waerme = r.Volumenstrom * 4180.0 * (r.TVorlauf - r.TRuecklauf);
    r.Betriebstag = Betriebstag;
    r.Nutzungsgrad = Nutzungsgrad;
    if (r.Anforderung != 0) r.TVorlauf = r.Solltemperatur;
  }
};

// An external heat exchanger that takes half the difference of its inlets
// across while both sides flow.
class TPoolAttrappeWT : public TAttrappe {
 public:
  TPoolAttrappeWT() : TAttrappe("externerWT", "TexternerWt", {"E-WT"}) {}
  TWTParameter Einstellung{};
  TexternerWTStart Start{};
  std::vector<TexternerWTSchritt> Eingaben;

  // Its results carry the detail key it is given, as the exchanger's do.
  void setparams(TSatz daten) override {
    if (!daten.Ist<TWTParameter>()) return;
    Einstellung = *empfangeSatz<TWTParameter>(daten);
    for (const auto& e : getErgrecListe())
      e->Kurzname = KomponentenBezeichnung("E-WT", Einstellung.Detailschluessel.str(), 0);
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    Start = *static_cast<TexternerWTStart*>(daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TexternerWTSchritt*>(schritt);
    Eingaben.push_back(s);
    const double dt = s.WpPrimaer > 0 && s.WpSekundaer > 0 ? 0.5 * (s.TPrimEin - s.TSekEin) : 0.0;
    s.TPrimAus = s.TPrimEin - dt;
    s.TSekAus = s.TSekEin + dt;
  }
};

// A pool that keeps every coupling record it was handed, counts the solar
// stream's heat and answers the release the test sets; its water warms by
// 0.1 K a step.
class TPoolAttrappeBecken : public TAttrappe {
 public:
  TPoolAttrappeBecken() : TAttrappe("Schwimmbad", "TSchwimmbad", {"WV-SB", "E-SB Strahlung", "E-SB Inhalt"}) {}
  uint8_t Freigabe = 1;
  bool Wirft = false;  // the step fails
  uint8_t MitNachheizung = 0;  // what it answers the set-up
  double Masse = 60000.0, SollTemp = 24.0, TStart = 18.0;  // [kg], [°C]
  // Scripted steps: the temperature after the step and whether it then
  // asks for auxiliary heat; once used up, it warms by 0.1 K a step.
  std::vector<std::pair<double, uint8_t>> Verlauf;
  int32_t Schritte = 0;
  SchwimmbadStartwerte Start{};
  std::vector<SchwimmbadKopplung> Eingaben;
  const void* Wetter = nullptr;  // what vorausrechne was handed

  void vorausrechne(void* daten, bool& bereit, void*) override {
    Wetter = daten;
    bereit = true;
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& s = *static_cast<SchwimmbadStartwerte*>(daten);
    Start = s;
    s.nachheizungAktiv = MitNachheizung;
    s.masse = Masse;
    s.sollTemp = SollTemp;
    s.tStart = TStart;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& k = *static_cast<SchwimmbadKopplung*>(schritt);
    if (Wirft) throw std::runtime_error("Becken defekt");
    ++Schritte;
    Eingaben.push_back(k);
    k.qSolarAngerechnet = k.massenstromSolar * 4180.0 * (k.tZulaufSolar - k.tBecken);
    const size_t i = static_cast<size_t>(Schritte - 1);
    if (i < Verlauf.size()) {
      k.tBecken = Verlauf[i].first;
      k.nachheizAnforderung = Verlauf[i].second;
    } else {
      k.tBecken += 0.1;
    }
    k.tBeckenAus = k.tBecken;
    k.tRuecklauf = k.tBecken + 2.0;
    k.solarFreigabe = Freigabe;
  }
};

// A small energy-flow schema (the boiler's picture 5 and arrows 10 and 42
// among others) filled by a pool system; whether an element shows.
struct TPoolSchema {
  pugi::xml_document Dokument;
  pugi::xml_node Wurzel;

  explicit TPoolSchema(TAbstractKomp& anlage) {
    Dokument.load_string(
        "<schema><head maxarrowwidth=\"40\"/><objects>"
        "<arrow id=\"1\"/><arrow id=\"10\"/><arrow id=\"39\"/><arrow id=\"40\"/><arrow id=\"42\"/>"
        "<graphic id=\"5\"/><graphic id=\"3\"/></objects></schema>");
    Wurzel = Dokument.document_element();
    anlage.FillEnergieSchema(Wurzel, TMainInfo{});
  }
  pugi::xml_node element(const char* art, int id) const {
    return Wurzel.child("objects").find_child_by_attribute(art, "id", std::to_string(id).c_str());
  }
  bool sichtbar(const char* art, int id) const {
    return std::string(element(art, id).attribute("visible").as_string("1")) != "0";
  }
};

// A store of the volume a test sets.
class TSpeicherMitVolumen : public TAttrappeSpeicher {
 public:
  static inline double Volumen = 0.3;  // [m³]
  void getparams(TSatz daten) override { *empfangeSatz<TWWSpeicherEckwerte>(daten) = {-3.0, Volumen}; }
};

// A weather of one daily mean outdoor temperature the whole year.
class TWetterMitTagesmittel : public TPoolAttrappeWetter {
 public:
  static inline double Tagesmittel = 5.0;  // [°C]
  void getparams(TSatz daten) override {
    TPoolAttrappeWetter::getparams(daten);
    auto& w = *empfangeSatz<TWetterDaten>(daten);
    for (double& t : w.Tagesmittel) t = Tagesmittel;
  }
};

// Makes the stand-ins and the pool system, leaving out the classes named in
// `Fehlend`.
struct TPoolAttrappenFabrik {
  static inline std::set<std::string> Fehlend;
  static inline bool EchtesBecken = false;  // the pool itself in place of its stand-in

  static TAbstractKomp* Erzeuge(const std::string&, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsasb_ohneWT")
      k = new TSAsb_ohneWT;
    else if (klasse == "Tsasb_mitWT")
      k = new TSAsb_mitWT;
    else if (klasse == "TKollektorfelderSB1")
      k = new TPoolAttrappeFeldSB;
    else if (klasse == "Tbrenner_mod")
      k = new TPoolAttrappeKessel;
    else if (klasse == "TexternerWt")
      k = new TPoolAttrappeWT;
    else if (klasse == "TWetter")
      k = new TPoolAttrappeWetter;
    else if (klasse == "TKollektorfelder1")
      k = new TPoolAttrappeFeld;
    else if (klasse == "TSchwimmbad" && EchtesBecken)
      k = new TSchwimmbad;
    else if (klasse == "TSchwimmbad")
      k = new TPoolAttrappeBecken;
    if (k != nullptr) ++Pfade().Urkompindex;
    return k;
  }
};

// A pool system made of the stand-ins through their factory.
class PoolAttrappenTest : public AttrappenFabrikTest {
 protected:
  void SetUp() override {
    TPoolAttrappenFabrik::Fehlend.clear();
    TPoolAttrappenFabrik::EchtesBecken = false;
    AttrappenFabrikTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &TPoolAttrappenFabrik::Erzeuge; }
  void erzeugeAnlage(const char* klasse) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", klasse);
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
  }
};
