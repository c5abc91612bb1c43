// Stand-ins for the components of the air systems, made by a test factory
// under the names the systems ask for: weather, circuit with its collector,
// building and boiler (and for the hot-water type consumer, store and heat
// exchanger). Each answers with values a test sets and keeps what the
// system handed it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/komponenten/satz.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/airlib/luftkreissaetze.h"
#include "plugins/basis/gebaeudesaetze.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

// The weather with an outdoor temperature the test sets.
class TAttrappeLuftwetter : public TAttrappeWetter {
 public:
  double Temperatur = 5.0;  // [°C]
  void rechne(const TSimZeit&, void* schritt) override { static_cast<double*>(schritt)[5] = Temperatur; }
};

// The circuit: its settings as the test sets them; in a step with demand
// the fan runs at 300 m³/h and heats the air by `Erwaermung`.
class TAttrappeLuftkreis : public TAttrappe {
 public:
  TAttrappeLuftkreis()
      : TAttrappe("solarair", "QuelarAirCircuit",
                  {"G Bezug, Versch.", "LKK DHluft", "Elk_G-K", "Elk_K-G", "Elk_zuWT", "Elk_vonWT", "Nutz Koll"}) {}
  Luftkreisregelung Vorgabe{};  // what initrechne answers
  double Erwaermung = 15.0;     // [K]
  double Volumenstrom = 300.0;  // [m³/h]
  bool LaeuftImmer = false;     // the fan runs without demand too
  std::vector<bool> Umluftflags;  // every flag vorausrechne was handed
  std::vector<Luftkreiszustand> Eingaben;
  int32_t Starts = 0;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    Vorgabe.dTEinHeizung = 6.0;
    Vorgabe.dTAusHeizung = 2.0;
    Vorgabe.MaxRaumtemperatur = 24.0;
    Vorgabe.Gesamtvolumenstrom = Volumenstrom / 3600.0;
    Vorgabe.dTEinWarmwasser = 8.0;
    Vorgabe.dTAusWarmwasser = 3.0;
    Vorgabe.MaxSpeichertemperatur = 60.0;
    Vorgabe.Bruttoflaeche = 4.0;
    if (!voll) return;
    auto* kollektor = new TAttrappe("solarair", "QuelarAirCollector",
                                    {"G Bezug, Versch.", "WV-Koll opt", "WV-Koll therm", "dH_luft", "G Brutto, Versch."});
    ++Pfade().Urkompindex;
    kollektor->init(true, "Luftkollektor", nullptr, this, 0, 0);
    haenge(kollektor);
  }
  TAttrappe& Kollektor() { return static_cast<TAttrappe&>(*m_unterkomponenten.front()); }
  void vorausrechne(void*, bool&, void* lage) override {
    if (lage != nullptr) Umluftflags.push_back(*static_cast<const TSatz*>(lage)->Als<bool>("Luftkreis"));
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    ++Starts;
    auto& r = *static_cast<const TSatz*>(daten)->Als<Luftkreisregelung>("Luftkreis");
    const double maxVolumenstrom = r.MaxVolumenstrom;
    const bool mitWarmwasser = r.mitWarmwasser;
    r = Vorgabe;
    r.Umluft = Umluftflags.empty() ? Vorgabe.Umluft : Umluftflags.back();
    r.MaxVolumenstrom = maxVolumenstrom;
    r.mitWarmwasser = mitWarmwasser;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& z = *static_cast<const TSatz*>(schritt)->Als<Luftkreiszustand>("Luftkreis");
    Eingaben.push_back(z);
    const bool an = z.Bedarf || LaeuftImmer;
    z.TAus = z.TEin + (an ? Erwaermung : 0.0);
    z.xAus = z.xEin;
    z.VEin = z.VAus = an ? Volumenstrom : 0.0;
    z.CAus = an ? Volumenstrom / 3600.0 * 1200.0 : 0.0;
    E("LKK DHluft").Wert = z.CAus * (z.TAus - z.TEin);
  }
};

// A building of 405 m³ at 20 °C whose heating season the test sets; it
// takes the collector air at 1200 J/(m³ K) above its room air.
class TAttrappeGebaeude : public TAttrappe {
 public:
  TAttrappeGebaeude() : TAttrappe("BuildingModels", "TBuilding", {"E-Luko", "E-Luko Bypass", "LW Luko", "E-Hzg"}) {}
  bool Heizung = true;         // the building heats with the boiler
  bool Vorwaermung = false;    // it preheats its supply air
  uint8_t Heizperiode = 1;
  double TRaum = 20.0;         // mean of the ventilated rooms [°C]
  double TSoll = 20.0;
  std::vector<Gebaeudestart> Starts;     // as handed in, and whether full
  std::vector<bool> VolleStarts;
  std::vector<Gebaeudeschritt> Eingaben;

  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& s = *static_cast<Gebaeudestart*>(daten);
    Starts.push_back(s);
    VolleStarts.push_back(voll);
    if (s.HeizungMoeglich == 0) Heizung = false;
    s.HeizungAn = Heizung ? 1 : 0;
    s.Gebaeudevolumen = 405.0;
    s.LukoVolumenstromMax = 4.0 * 405.0 / 3600.0;
    if (s.Umluft != 0) Vorwaermung = false;
    s.Zuluftvorwaermung = Vorwaermung ? 1 : 0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& g = *static_cast<Gebaeudeschritt*>(schritt);
    Eingaben.push_back(g);
    g.Heizperiode = Heizperiode;
    g.TSoll = TSoll;
    g.THeizkurve = 45.0;
    g.THeizwasserRuecklauf = 35.0;
    g.Heizwasserstrom = Heizperiode ? 0.05 : 0.0;
    g.TAbluft = TRaum;
    g.TZwangsbelueftet = TRaum;
    E("E-Luko").Wert = g.LukoVolumenstrom * 1200.0 * (g.TLuko - TRaum);
  }
};

// The boiler of the air systems: counts its starts and steps.
class TAttrappeLuftkessel : public TAttrappeKessel {
 public:
  std::vector<TKesselAuslegung> Starts;
  void initrechne(bool voll, void* daten) override {
    TAttrappeKessel::initrechne(voll, daten);
    auto& a = *static_cast<TKesselAuslegung*>(daten);
    a.Leistung = a.Leistung3;
    Starts.push_back(a);
  }
};

// The hot-water consumer: the peak day's volume at its set temperature and
// the heat demand of a step the test sets.
class TAttrappeLuftverbraucher : public TAttrappeVerbraucher {
 public:
  double Bedarf = 500.0;  // [W]
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TAttrappeVerbraucher::rechne(zeit, schritt);
    static_cast<TWWSchnittstelle*>(schritt)->Bedarfsleistung = Bedarf;
  }
};

// The store: its volume and its sensor at the exchanger's coil as the test
// sets them.
class TAttrappeLuftspeicher : public TAttrappeSpeicher {
 public:
  double Fuehler = 30.0;  // [°C]
  double Volumen = 0.3;   // [m³]
  void getparams(TSatz daten) override { *empfangeSatz<TWWSpeicherEckwerte>(daten) = {-3.0, Volumen}; }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TAttrappeSpeicher::rechne(zeit, schritt);
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    r.Kollektorbezugstemperatur = Fuehler;
    r.SolarRuecklaufKorrigiert = 25.0;
  }
};

// The air-to-water exchanger: of 2,090 W at most, so 0.02 kg/s of water;
// it cools the air by `Abkuehlung` and keeps every step's inputs.
class TAttrappeLuftWT : public TAttrappe {
 public:
  TAttrappeLuftWT() : TAttrappe("externerWT", "TexternerWT", {"E-WT", "WV-WT"}) {}
  double Abkuehlung = 15.0;  // [K]
  std::vector<TexternerWTSchritt> Eingaben;
  std::vector<uint8_t> DatenIds;
  void seturkompdata(uint8_t id, void* daten) override {
    TAttrappe::seturkompdata(id, daten);
    DatenIds.push_back(id);
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    static_cast<TexternerWTStart*>(daten)->PMax = 2090.0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& w = *static_cast<TexternerWTSchritt*>(schritt);
    Eingaben.push_back(w);
    const bool an = w.WpPrimaer > 0.0 && w.WpSekundaer > 0.0;
    w.TPrimAus = an ? w.TPrimEin - Abkuehlung : w.TPrimEin;
    w.TSekAus = an ? w.TSekEin + w.WpPrimaer * Abkuehlung / w.WpSekundaer : w.TSekEin;
  }
};

struct TLuftFabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string&, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAAir1")
      k = new TSAAir1;
    else if (klasse == "TSAAirTWW")
      k = new TSAAirTWW;
    else if (klasse == "TWarmwasserverbraucher")
      k = new TAttrappeLuftverbraucher;
    else if (klasse == "TWWspbiv")
      k = new TAttrappeLuftspeicher;
    else if (klasse == "TexternerWT")
      k = new TAttrappeLuftWT;
    else if (klasse == "TWetter")
      k = new TAttrappeLuftwetter;
    else if (klasse == "QuelarAirCircuit")
      k = new TAttrappeLuftkreis;
    else if (klasse == "TBuilding")
      k = new TAttrappeGebaeude;
    else if (klasse == "Tbrenner_mod")
      k = new TAttrappeLuftkessel;
    else
      return nullptr;
    ++Pfade().Urkompindex;
    return k;
  }
};

class LuftanlageTest : public AttrappenFabrikTest {
 protected:
  void SetUp() override {
    TLuftFabrik::Fehlend.clear();
    AttrappenFabrikTest::SetUp();
    m_ausgabe = SetzeMeldungsAusgabe(&Meldungen);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(m_ausgabe);
    AttrappenFabrikTest::TearDown();
  }
  TKomponentenFabrik fabrik() const override { return &TLuftFabrik::Erzeuge; }

  // A new system of `klasse` with its defaults; the boiler burns the test oil.
  TLuftanlage& neueAnlage(const char* klasse) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", klasse);
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    m_anlage->setzedefaultwerte(0, nullptr);
    if (m_anlage->getUnterkomponenten()[LuftPlatzKessel]) kessel().Brennstoff = Testoel();
    return anlage();
  }
  TLuftanlage& anlage() { return static_cast<TLuftanlage&>(*m_anlage); }
  TAttrappeLuftwetter& wetter() { return platz<TAttrappeLuftwetter>(LuftPlatzWetter); }
  TAttrappeLuftkreis& kreis() { return platz<TAttrappeLuftkreis>(LuftPlatzKreis); }
  TAttrappeGebaeude& gebaeude() { return platz<TAttrappeGebaeude>(LuftPlatzGebaeude); }
  TAttrappeLuftkessel& kessel() { return platz<TAttrappeLuftkessel>(LuftPlatzKessel); }
  // One step at minute `minute` of the year.
  void schritt(int32_t minute) { m_anlage->rechne(zeitpunkt(minute, 1), nullptr); }

  TAufzeichnendeMeldungen Meldungen;

 private:
  TMeldungsAusgabe* m_ausgabe = nullptr;
};
