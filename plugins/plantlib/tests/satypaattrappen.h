// Stand-ins for the five components of the type-A system, made by a test
// factory under the names the system asks for. Each answers the set-up with
// fixed values, hands the system what a test sets and keeps what the system
// handed it, so that a test can follow one step from record to record. Their
// result records carry the short names the system reads after a run; a test
// puts annual values into them directly.
#pragma once

#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/tests/attrappe.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

class TAttrappeWetter : public TAttrappe {
 public:
  TAttrappeWetter() : TAttrappe("Wetter", "TWetter", {}) {}
  bool MitKlimadaten = true;
  double Tagesmittel = 5.0;  // every day's mean outdoor temperature [°C]
  int32_t Vorausrechnungen = 0;

  void getparams(TSatz daten) override {
    auto& w = *empfangeSatz<TWetterDaten>(daten);
    w = TWetterDaten{};
    w.Stundenwerte = MitKlimadaten ? &m_zeiger : nullptr;
    for (double& t : w.Tagesmittel) t = Tagesmittel;
  }
  void vorausrechne(void*, bool& bereit, void*) override {
    ++Vorausrechnungen;
    bereit = MitKlimadaten;
  }

 private:
  TStundenwerte m_werte{};
  const TStundenwerte* m_zeiger = &m_werte;
};

// 160 litres a day at 50 °C from cold water of 10 °C, drawn steadily.
class TAttrappeVerbraucher : public TAttrappe {
 public:
  TAttrappeVerbraucher()
      : TAttrappe("Warmwasserverbraucher", "TWarmwasserverbraucher", {"E-TWW", "E-WW Vorg.", "E-Zirk"}) {}
  uint8_t Zirkulation = 0;
  double Tagesvolumen = 0.16;    // the peak day's and the mean day's [m³]
  double Solltemperatur = 50.0;  // [°C]
  double Zapfstrom = 0.0019;     // 160 l over a day [kg/s]

  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TWWAuslegung*>(daten);
    a.Zirkulation = Zirkulation;
    a.MaxTagesvolumen = Tagesvolumen;
    a.Tagesvolumen = Tagesvolumen;
    a.Solltemperatur = Solltemperatur;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWSchnittstelle*>(schritt);
    s.Solltemperatur = Solltemperatur;
    s.Kaltwassertemperatur = 10.0;
    s.Zapfstrom = Zapfstrom;
  }
};

// The collector loop in the field's first place, holding the collector values.
class TAttrappeKreis : public TAttrappe {
 public:
  TAttrappeKreis()
      : TAttrappe("kollektorkreise", "TKollektorkreis",
                  {"G Brutto, Versch.", "G Bezug, Versch.", "WV-Koll opt", "WV-Koll therm", "WV-Koll Rohrinnen",
                   "WV-Koll RohrauSZen"}) {}
};

// Delivers what the test sets; its loop sits in its first place.
class TAttrappeFeld : public TAttrappe {
 public:
  TAttrappeFeld() : TAttrappe("kollektorfelder1", "TKollektorfelder1", {"E-KK", "Nutz Koll"}) {}
  double Leistung = 0.0;      // [W]
  double Einstrahlung = 0.0;  // [W]
  double RelativerDurchfluss = 1.0;
  int32_t Vorausrechnungen = 0;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    auto* kreis = new TAttrappeKreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "Kreis", nullptr, this, 0, 0);
    haenge(kreis);
  }
  TKollektorfeldKonfig Konfig{};  // the last set-up record of the field's kind
  void vorausrechne(void*, bool&, void*) override { ++Vorausrechnungen; }
  void setparams(TSatz daten) override {
    if (daten.Ist<TKollektorfeldKonfig>()) Konfig = *empfangeSatz<TKollektorfeldKonfig>(daten);
  }
  // Keeps the system's area as the field does and reads it back later.
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    m_flaeche = static_cast<double*>(daten);
    *m_flaeche = 6.0;
  }
  double Kollektorflaeche() const { return m_flaeche ? *m_flaeche : 0.0; }
  const double* Flaechenort() const { return m_flaeche; }
  TAttrappeKreis& Kreis() { return static_cast<TAttrappeKreis&>(*m_unterkomponenten.front()); }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TKollektorfeldDaten*>(schritt);
    d.Leistung = Leistung;
    d.Einstrahlung = Einstrahlung;
    d.RelativerDurchfluss = RelativerDurchfluss;
    d.Massenstrom = Leistung > 0.0 ? 0.1 : 0.0;
    d.TVorlauf = d.TRuecklauf + (Leistung > 0.0 ? Leistung / 418.0 : 0.0);
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override { rechne(zeit, schritt); }

 private:
  double* m_flaeche = nullptr;
};

// Keeps the inputs of every call. Its auxiliary latch toggles with every
// step and its outlet warms by 1 K, so that a step computed twice from
// different records would show.
class TAttrappeSpeicher : public TAttrappe {
 public:
  TAttrappeSpeicher() : TAttrappe("WWspbiv", "TWWspbiv", {"WV-SP", "E-SP Inhalt", "E-el HS"}) {}
  double Heizstab = 0.0;     // [W]
  double SolarAnteil = 1.0;  // hourly run: share of the offered solar heat taken [-]
  std::vector<TWWSpeicherRechendaten> Eingaben;

  void getparams(TSatz daten) override { *empfangeSatz<TWWSpeicherEckwerte>(daten) = {-3.0, 0.3}; }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    Eingaben.push_back(r);
    r.NachheizungEin = r.NachheizungEin ? 0 : 1;
    r.NHAnforderung = r.NachheizungEin ? 63.0 : 0.0;
    r.NHRuecklauf = r.NHMassenstrom > 0.0 ? 45.0 : 0.0;
    r.WWAustritt += 1.0;
    r.KollektorladungErlaubt = 1;
    r.Heizstableistung = Heizstab;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    rechne(zeit, schritt);
    r.SolarLeistung *= SolarAnteil;
    r.NHLeistung = r.NHLeistung > 0.0 ? 1000.0 : 0.0;
  }
};

// Delivers the heat and efficiency the test sets, on every day.
class TAttrappeKessel : public TAttrappe {
 public:
  TAttrappeKessel() : TAttrappe("Kessel", "Tbrenner_mod", {"E-Kess", "PE-WaErmeerzeuger"}) {}
  double Waerme = 0.0;        // [W]
  double Nutzungsgrad = 0.8;  // [-]
  double Nennleistung = 0.0;  // a boiler of fixed power [W]; 0: as large as the design asks
  bool Wirft = false;         // the step fails
  TBrennstoffRecord Brennstoff{};
  std::vector<TKesselSchritt> Eingaben;

  // A template's boiler product is found whatever it names.
  int32_t ladeAusDatenbank(const std::string&, const std::string&) override { return 1; }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TKesselAuslegung*>(daten);
    a.Brennstoff = Brennstoff;
    a.Leistung = Nennleistung > 0.0 ? Nennleistung : a.Leistung2;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TKesselSchritt*>(schritt);
    if (Wirft) throw std::runtime_error("Kessel defekt");
    Eingaben.push_back(r);
    r.Betriebstag = 1;
    r.Waerme = r.Brennerwaerme = Waerme;  // its water holds nothing back
    r.Nutzungsgrad = Nutzungsgrad;
    r.TVorlauf += 1.0;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override {
    rechne(zeit, schritt);
    static_cast<TKesselSchritt*>(schritt)->Solltemperatur = 5000.0;
  }
};

// A monovalent store in either role: it keeps its role and every step's
// inputs, reports the volume, lance, top and sensor temperatures the test
// sets and the heat the draw takes from it. The role's detail key goes into
// its result names as the real store puts it there.
class TAttrappeMono : public TAttrappe {
 public:
  TAttrappeMono() : TAttrappe("WWspmon", "TWWspmon", {"WV-SP", "E-SP Inhalt", "E-el HS"}) {}
  double Volumen = 0.3;    // [m³]
  uint8_t Lanze = 0;
  double Oben = 45.0;      // top temperature [°C]
  double Fuehler = 40.0;   // collector sensor [°C]
  double Heizstab = 0.0;   // the electric element's power [W]; 0 without one
  TWWSpeicherOptionen Optionen{};
  std::vector<TWWSpeicherRechendaten> Eingaben;
  OrvatAnschlussorte Orte{};  // where its picture's pipes leave, as it answers them

  void geturkompdata(uint8_t id, void* daten) override {
    TAttrappe::geturkompdata(id, daten);
    if (id == DatenIdAnschlussorte && daten != nullptr) *static_cast<OrvatAnschlussorte*>(daten) = Orte;
  }

  void setparams(TSatz daten) override {
    const auto* o = daten.Als<TWWSpeicherOptionen>("TAttrappeMono");
    if (o == nullptr) return;
    Optionen = *o;
    setDetailschluessel(o->Name.str());
    const char* namen[] = {"WV-SP", "E-SP Inhalt", "E-el HS"};
    for (size_t i = 0; i < m_ergrecs.size() && i < 3; ++i)
      m_ergrecs[i]->Kurzname = KomponentenBezeichnung(namen[i], o->Name.str(), getDetailindex());
  }
  void getparams(TSatz daten) override { *empfangeSatz<TWWSpeicherEckwerte>(daten) = {-3.0, Volumen}; }
  // The summary's element marks as a store writes them: -1 without one.
  void getmaininfo(TMainInfo& info) override {
    if (Heizstab <= 0.0) {
      info.EHeizstab = -1.0;
      return;
    }
    info.HeizstabLeistung = Heizstab;
    info.EHeizstab = m_ergrecs[2]->Jahr;
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TWWSpeicherAnlagendaten*>(daten);
    a.Gesamtvolumen = Volumen;
    a.Schichtenladung = Lanze;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    Eingaben.push_back(r);
    r.NachheizungEin = r.NachheizungEin ? 0 : 1;
    r.NHAnforderung = r.NachheizungEin ? 63.0 : 0.0;
    r.NHRuecklauf = r.NHMassenstrom > 0.0 ? 45.0 : 0.0;
    r.WWAustritt = r.WWAustrittGemischt = Oben;
    r.Kollektorbezugstemperatur = Fuehler;
    r.KollektorladungErlaubt = 1;
    r.WWWaerme = (Oben - r.Kaltwassertemperatur) * r.Zapfmassenstrom * 4180.0;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    rechne(zeit, schritt);
    r.NHLeistung = r.NHLeistung > 0.0 ? 1000.0 : 0.0;
  }
};

// A fuel oil whose consumption record the stand-in boiler does not keep.
inline TBrennstoffRecord Testoel() {
  TBrennstoffRecord b{};
  b.Name = "Testoel";
  b.Heizwert = 36e6;  // [J/l]
  b.Brennwert = 38e6;
  b.CO2Emission = 7.5e-8;  // [kg/J]
  b.Einheitencode = 6;     // litres per second
  return b;
}

// Makes the stand-ins, leaving out the classes named in `Fehlend`.
struct TAttrappenFabrik {
  static inline std::set<std::string> Fehlend;

  static TAbstractKomp* Erzeuge(const std::string&, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsatypa")
      k = new TSAtypA;
    else if (klasse == "Tsatypb")
      k = new TSAtypB;
    else if (klasse == "TWWspmon")
      k = new TAttrappeMono;
    else if (klasse == "TWetter")
      k = new TAttrappeWetter;
    else if (klasse == "TWarmwasserverbraucher")
      k = new TAttrappeVerbraucher;
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappeFeld;
    else if (klasse == "TKollektorkreis")
      k = new TAttrappeKreis;
    else if (klasse == "TWWspbiv")
      k = new TAttrappeSpeicher;
    else if (klasse == "Tbrenner_mod")
      k = new TAttrappeKessel;
    if (k != nullptr) ++Pfade().Urkompindex;
    return k;
  }
};

// A system made of the stand-ins through their factory.
class AttrappenAnlageTest : public AttrappenFabrikTest {
 protected:
  void SetUp() override {
    TAttrappenFabrik::Fehlend.clear();
    AttrappenFabrikTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &TAttrappenFabrik::Erzeuge; }
  // A new system of that class in full; the boiler burns the test oil.
  void erzeugeAnlage(const char* klasse, size_t kesselplatz) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", klasse);
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    if (m_anlage->getUnterkomponenten()[kesselplatz])
      static_cast<TAttrappeKessel&>(*m_anlage->getUnterkomponenten()[kesselplatz]).Brennstoff = Testoel();
  }
};
