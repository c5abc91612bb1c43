// pufferattrappen.h: stand-ins for the components of the buffer systems
// with a general tank and a fresh-water station (the tank, the station
// with its consumer, the solar circuit with its loops and collectors) and
// the factory that makes them beside the heating stand-ins.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

// The general tank: keeps its connection record, the ids and display name
// it was handed, its set-up record and every step's inputs; answers the
// temperatures, the reheating and cut-off flags, its loss and its charging
// loop's kind (getparams) the test sets.
class TAttrappeSpeicher03 : public TAttrappe {
 public:
  TAttrappeSpeicher03() : TAttrappe("Speicher", "Tspeicher03", {"WV-SP", "E-SP Inhalt"}) {}
  Speicheranschlusssatz Konfiguration{};
  int32_t Konfigurationen = 0;
  std::vector<std::pair<uint8_t, int>> Ids;  // id and its byte (-1 without)
  std::string Anzeigename;
  TSpeicher03Kopplung Kopplung{};
  int32_t Einrichtungen = 0;
  TSpeicher03Schritt Antwort{};
  std::vector<TSpeicher03Schritt> Eingaben;

  void setparams(TSatz daten) override {
    const auto* k = daten.Als<Speicheranschlusssatz>("TAttrappeSpeicher03");
    if (k == nullptr) return;
    Konfiguration = *k;
    ++Konfigurationen;
    if (Konfigurationen > 1) return;
    setDetailschluessel(k->Detail.str());
    for (const auto& e : getErgrecListe()) e->Kurzname = KomponentenBezeichnung(e->Kurzname.str(), k->Detail.str(), 0);
  }
  void seturkompdata(uint8_t id, void* daten) override {
    Ids.emplace_back(id, daten != nullptr ? *static_cast<uint8_t*>(daten) : -1);
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  TSpeicher03Eckwerte Eckwerte{};
  void getparams(TSatz daten) override {
    if (auto* e = empfangeSatz<TSpeicher03Eckwerte>(daten)) *e = Eckwerte;
  }
  // Where its pipes leave its picture, as the test sets them.
  OrvatAnschlussorte Orte{};
  void geturkompdata(uint8_t id, void* daten) override {
    if (id == DatenIdAnschlussorte)
      *static_cast<OrvatAnschlussorte*>(daten) = Orte;
    else
      TAttrappe::geturkompdata(id, daten);
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& k = *static_cast<TSpeicher03Kopplung*>(daten);
    Kopplung = k;
    k.Gesamtvolumen = 1.0;
    ++Einrichtungen;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TSpeicher03Schritt*>(schritt);
    Eingaben.push_back(s);
    const TSpeicher03Schritt& a = Antwort;
    s.TWWVorlauf = a.TWWVorlauf;
    s.QWW = a.QWW;
    s.TWWEin = a.TWWEin;
    s.TWWAus = a.TWWAus;
    s.THzgVorlauf = a.THzgVorlauf;
    s.THzgUV = a.THzgUV;
    s.THzgEin = a.THzgEin;
    s.THzgAus = a.THzgAus;
    s.TNHEin = a.TNHEin;
    s.TNHAus = a.TNHAus;
    s.TNHRuecklauf = a.TNHRuecklauf;
    s.QNH = a.QNH;
    s.TKollEinAus = a.TKollEinAus;
    s.TBelRuecklauf = a.TBelRuecklauf;
    s.TSchwellwert = a.TSchwellwert;
    s.KollAbschalten = a.KollAbschalten;
    s.Verlust = a.Verlust;
    s.NHEin = a.NHEin;
    s.SollNH = a.SollNH;
    s.SollNH2 = a.SollNH2;
  }
};

// The station with its consumer in its first place: 30 kW design load; each
// step it draws what the test sets.
class TAttrappeStation : public TAttrappe {
 public:
  TAttrappeStation() : TAttrappe("trinkwasserstation", "TWWstation", {}) {}
  std::vector<std::pair<uint8_t, double>> Ids;
  TWWStationAuslegung Auslegung{};
  double Zapfstrom = 0.0;        // [kg/s]
  double Ruecklauf = 25.0;       // while drawing [°C]
  double Mindestvorlauf = 55.0;  // [°C]
  double Zirkulationsstrom = 0.0;  // with the circulation outside [kg/s]
  double Auslegungsleistung = 30000.0;  // [W]
  std::vector<TWWStationSchritt> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    auto* verbraucher = new TAttrappeVerbraucher;
    ++Pfade().Urkompindex;
    verbraucher->init(true, "Verbraucher", nullptr, this, 0, 0);
    haenge(verbraucher);
  }
  TAttrappeVerbraucher& Verbraucher() { return static_cast<TAttrappeVerbraucher&>(*m_unterkomponenten.front()); }
  void seturkompdata(uint8_t id, void* daten) override {
    const double wert = daten == nullptr ? -1.0 : id == 34 ? *static_cast<double*>(daten) : *static_cast<uint8_t*>(daten);
    Ids.emplace_back(id, wert);
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TWWStationAuslegung*>(daten);
    Auslegung = a;
    a.Auslegungsleistung = Auslegungsleistung;
    a.Zirkulationsverlust = 400.0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWStationSchritt*>(schritt);
    Eingaben.push_back(s);
    s.Primaerstrom = Zapfstrom;
    s.Ruecklauftemperatur = Zapfstrom > 0.0 ? Ruecklauf : 0.0;
    s.Mindestvorlauf = Mindestvorlauf;
    s.Zirkulationsstrom = Auslegung.ZirkulationAussen != 0 ? Zirkulationsstrom : 0.0;
    s.ZirkVorlauf = 50.0;
    s.ZirkRuecklauf = 45.0;
  }
};

// One collector loop with its collector, their results named with the
// loop's detail key and index as the solar circuit's loops name theirs.
inline std::string MitKreis(const std::string& name, int32_t index) { return KomponentenBezeichnung(name, "K", index); }
class TAttrappeSolarkollektor : public TAttrappe {
 public:
  explicit TAttrappeSolarkollektor(int32_t i)
      : TAttrappe("Testkollektoren", "TTestkollektor",
                  {MitKreis("G Brutto, Versch.", i), MitKreis("G Bezug, Versch.", i), MitKreis("WV-Koll opt", i),
                   MitKreis("WV-Koll therm", i), MitKreis("WV-Koll Rohrinnen", i), MitKreis("WV-Koll RohrauSZen", i)}) {}
};
class TAttrappeSolarschleife : public TAttrappe {
 public:
  explicit TAttrappeSolarschleife(int32_t index)
      : TAttrappe("kollektorkreise", "TKollektorkreis06", {MitKreis("E-KK", index)}), m_index(index) {}
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    setDetailschluessel("K");
    setDetailindex(m_index);
    auto* kollektor = new TAttrappeSolarkollektor(m_index);
    ++Pfade().Urkompindex;
    kollektor->init(true, "Kollektor", nullptr, this, 0, 0);
    haenge(kollektor);
  }

 private:
  int32_t m_index;
};

// Place 0 empty, loops in places 1 and 2; 6 m² of collectors; each step it
// keeps its inputs and answers the flow the test sets.
class TAttrappeSolarkreis : public TAttrappe {
 public:
  TAttrappeSolarkreis() : TAttrappe("Solarkreis", "TSolarkreis", {}) {}
  std::vector<std::pair<uint8_t, bool>> Ids;
  TSolarkreisDaten Antwort{};
  std::vector<TSolarkreisDaten> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    haenge(nullptr);
    for (int32_t i = 1; i <= 2; ++i) {
      auto* kreis = new TAttrappeSolarschleife(i);
      ++Pfade().Urkompindex;
      kreis->init(true, "Kreis", nullptr, this, 0, 0);
      haenge(kreis);
    }
  }
  void seturkompdata(uint8_t id, void* daten) override { Ids.emplace_back(id, daten != nullptr); }
  // Its picture is 100 x 200 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) override {
    Gezeichnet = ursprung;
    untenRechts = {ursprung.X + 100, ursprung.Y + 200};
  }
  // Empties a loop's place.
  void leere(size_t platz) { m_unterkomponenten[platz].reset(); }
  // Keeps where the system's area lies, as the circuit does, which reads
  // it in its steps.
  const double* Flaechenort = nullptr;
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    *static_cast<double*>(daten) = 6.0;
    Flaechenort = static_cast<const double*>(daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TSolarkreisDaten*>(schritt);
    Eingaben.push_back(d);
    d.Massenstrom = Antwort.Massenstrom;
    d.TVorlauf = d.TVorlaufKorrigiert = Antwort.TVorlauf;
    d.Einstrahlung = Antwort.Einstrahlung;
  }
};

// The circulation exchanger: keeps its set-up record and every step's
// inputs; answers the primary flow and return the test sets.
class TAttrappeZirkulationsWT : public TAttrappe {
 public:
  TAttrappeZirkulationsWT() : TAttrappe("externerWT", "TexternerWT", {}) {}
  TexternerWTStart Start{};
  double Primaerstrom = 0.0;  // capacity flow [W/K]
  double Ruecklauf = 40.0;    // [°C]
  std::vector<TexternerWTSchritt> Eingaben;

  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    Start = *static_cast<TexternerWTStart*>(daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TexternerWTSchritt*>(schritt);
    Eingaben.push_back(s);
    s.WpPrimaer = Primaerstrom;
    s.TPrimAus = Ruecklauf;
  }
};

struct TPufferFabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAPufferspeicher")
      k = new TSAPufferspeicher;
    else if (klasse == "TSAPufferspeicher3anbindungen")
      k = new TSAPufferspeicher3anbindungen;
    else if (klasse == "TexternerWT")
      k = new TAttrappeZirkulationsWT;
    else if (klasse == "TSAKombiPufferFWWstation")
      k = new TSAKombiPufferFWWstation;
    else if (klasse == "TSAKombispeicherFWWstation")
      k = new TSAKombispeicherFWWstation;
    else if (klasse == "Tspeicher03")
      k = new TAttrappeSpeicher03;
    else if (klasse == "TWWstation")
      k = new TAttrappeStation;
    else if (klasse == "TSolarkreis")
      k = new TAttrappeSolarkreis;
    else if (klasse == "TKollektorkreis06")
      k = new TAttrappeSolarschleife(0);
    else if (klasse == "TTestkollektor")
      k = new TAttrappeSolarkollektor(0);
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};
