// Stand-ins for the components of the systems with space heating: the
// tanks (store and buffer), the heat demand, the heating circuits and the
// collector field with two heat exchangers. Each keeps what its system
// handed it and answers what a test sets.
#pragma once

#include <string>
#include <vector>

#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// Keeps the options record and the display name its system hands it; the
// detail key renames its results as a tank does. Before a run it answers
// the store volume the test sets; each step it keeps the record it was handed and
// answers what the test sets.
class TAttrappeTank : public TAttrappe {
 public:
  TAttrappeTank(const char* gruppe, const char* klasse)
      : TAttrappe(gruppe, klasse, {"WV-SP", "E-SP Inhalt", "E-el HS"}) {}
  std::string Detail = "(nie gesetzt)";
  std::string Anzeigename = "(nie gesetzt)";
  uint8_t Lanze = 0;
  bool Fordert = false;      // asks the boiler for heat (63 °C)
  double Austritt = 30.0;    // the draw's outlet [°C]
  double Waerme = 0.0;       // the draw's heat [W]
  double SolarAnteil = 1.0;  // hourly run: share of the offered solar heat taken [-]
  TWWSpeicherAnlagendaten Auslegung{};
  std::vector<TWWSpeicherRechendaten> Eingaben;

  void setparams(TSatz daten) override {
    if (daten.Ist<TWWSpeicherOptionen>())
      Detail = empfangeSatz<TWWSpeicherOptionen>(daten)->Name.str();
    else if (auto* v = empfangeSatz<TWWSpeicherVorgabe>(daten))
      Detail = v->Name.str();
    else
      return;
    setDetailschluessel(Detail);
    if (Detail.empty()) return;
    for (const auto& e : getErgrecListe()) e->Kurzname = KomponentenBezeichnung(e->Kurzname.str(), Detail, 0);
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  double Volumen = 0.3;  // [m³]
  void getparams(TSatz daten) override { *empfangeSatz<TWWSpeicherEckwerte>(daten) = {-3.0, Volumen}; }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<TWWSpeicherAnlagendaten*>(daten);
    Auslegung = a;
    a.Schichtenladung = Lanze;
    a.Gesamtvolumen = Volumen;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    Eingaben.push_back(r);
    r.NachheizungEin = Fordert ? 1 : 0;
    r.NHAnforderung = Fordert ? 63.0 : 0.0;
    r.NHRuecklauf = r.NHMassenstrom > 0.0 ? 45.0 : 0.0;
    r.WWAustrittGemischt = Austritt;
    r.WWAustritt += 1.0;
    r.WWWaerme = Waerme;
    r.KollektorladungErlaubt = 1;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    rechne(zeit, schritt);
    r.SolarLeistung *= SolarAnteil;
    r.NHLeistung = r.NHLeistung > 0.0 ? 1000.0 : 0.0;
  }
};

// Notes the order in which the system prepares its components for a run.
struct TVorbereitungen {
  static inline std::vector<std::string> Aufrufe;
};

// 8 kW design heat load at 20 °C (as the test sets); each step the demand
// the test sets.
class TAttrappeHeizwaerme : public TAttrappe {
 public:
  TAttrappeHeizwaerme() : TAttrappe("HeizwaErme", "THeizwaerme", {"E-Heiz"}) {}
  const TWetterDaten* Wetter = nullptr;
  double Bedarf = 0.0;       // [W]
  double Normlast = 8000.0;  // [W]

  void setparams(TSatz daten) override { Wetter = empfangeSatz<TWetterDaten>(daten); }
  const void* Messdaten = nullptr;  // the measured-data settings handed before the run
  void vorausrechne(void*, bool&, void* lage) override {
    TVorbereitungen::Aufrufe.push_back("THeizwaerme");
    Messdaten = lage;
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& h = *static_cast<Heizdaten*>(daten);
    h.Raumtemperatur = 20.0;
    h.Normwaermestrombedarf = Normlast;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<Heizbedarfsschritt*>(schritt);
    s.Bedarf = Bedarf;
    s.Lastanteil = 0.5;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override { rechne(zeit, schritt); }
};

// Answers that only the low-temperature circuit takes part; each step it
// keeps what it was offered and answers the flows, returns and required
// flow temperatures the test sets in `Antwort`.
class TAttrappeHeizkreis : public TAttrappe {
 public:
  TAttrappeHeizkreis() : TAttrappe("Heizkreis", "THeizkreis", {"E-HK HT", "E-HK NT"}) {}
  Heizkreisauslegung Auslegung{};
  Heizkreisschnittstelle Antwort{};
  std::vector<Heizkreisschnittstelle> Eingaben;

  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& a = *static_cast<Heizkreisauslegung*>(daten);
    Auslegung = a;
    a.NTAktiv = 1;
    a.HTAktiv = 0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& h = *static_cast<Heizkreisschnittstelle*>(schritt);
    Eingaben.push_back(h);
    h.MassenstromHT = Antwort.MassenstromHT;
    h.RuecklaufHT = Antwort.RuecklaufHT;
    h.VorlaufSollHT = Antwort.VorlaufSollHT;
    h.MassenstromNT = Antwort.MassenstromNT;
    h.RuecklaufNT = Antwort.RuecklaufNT;
    h.VorlaufSollNT = Antwort.VorlaufSollNT;
    h.LeistungHT = Antwort.LeistungHT;
    h.LeistungNT = Antwort.LeistungNT;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override { rechne(zeit, schritt); }
};

// 10 m² of collectors; each step it keeps its inputs and answers the
// outputs the test sets in `Antwort`. Its loop sits in its first place.
class TAttrappeFeld2WT : public TAttrappe {
 public:
  TAttrappeFeld2WT()
      : TAttrappe("kollektorfelder2WT", "TKollektorfelder2WT", {"E-KK", "E-KK WW", "E-KK Hzg", "Nutz Koll"}) {}
  TKollektorfeld2WTKonfig Konfig{};
  TKollektorfeld2WTDaten Antwort{};
  std::vector<TKollektorfeld2WTDaten> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    auto* kreis = new TAttrappeKreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "Kreis", nullptr, this, 0, 0);
    haenge(kreis);
  }
  TAttrappeKreis& Kreis() { return static_cast<TAttrappeKreis&>(*m_unterkomponenten.front()); }
  void setparams(TSatz daten) override {
    if (auto* k = empfangeSatz<TKollektorfeld2WTKonfig>(daten)) Konfig = *k;
  }
  void vorausrechne(void*, bool&, void*) override { TVorbereitungen::Aufrufe.push_back("TKollektorfelder2WT"); }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    *static_cast<double*>(daten) = 10.0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TKollektorfeld2WTDaten*>(schritt);
    Eingaben.push_back(d);
    const TKollektorfeld2WTDaten& a = Antwort;
    d.TVorlaufWW = a.TVorlaufWW;
    d.TVorlaufHzg = a.TVorlaufHzg;
    d.MassenstromWW = a.MassenstromWW;
    d.MassenstromHzg = a.MassenstromHzg;
    d.LeistungWW = a.LeistungWW;
    d.LeistungHzg = a.LeistungHzg;
    d.Einstrahlung = a.Einstrahlung;
    d.RelativerDurchfluss = a.RelativerDurchfluss;
  }
  void kurzrechne(const TSimZeit& zeit, void* schritt) override { rechne(zeit, schritt); }
};

// The stand-ins of the heating side by the class the system asks for: heat
// demand, heating circuits, the field with two heat exchangers and the
// buffer; nullptr for any other class.
inline TAbstractKomp* ErzeugeHeizungsattrappe(const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (klasse == "THeizwaerme")
    k = new TAttrappeHeizwaerme;
  else if (klasse == "THeizkreis")
    k = new TAttrappeHeizkreis;
  else if (klasse == "TKollektorfelder2WT")
    k = new TAttrappeFeld2WT;
  else if (klasse == "Thzgpuffersp")
    k = new TAttrappeTank("hzgPufferspeicher", "Thzgpuffersp");
  if (k != nullptr) ++Pfade().Urkompindex;
  return k;
}
