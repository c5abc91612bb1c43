// The type-A system with a solar circuit with stand-ins for its
// components: the solar heat and the store's take of a step, the step
// times, a repeated minute and the energy balance over the loops.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// A loop of the circuit with its detail; its collector in its first place.
class TAttrappeOWKreis : public TAttrappe {
 public:
  explicit TAttrappeOWKreis(int32_t index)
      : TAttrappe("Kollektorkreis06", "TKollektorkreis06", {KomponentenBezeichnung("E-KK", "KK", index)}),
        m_index(index) {}
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    setDetailschluessel("KK");
    setDetailindex(m_index);
    std::vector<std::string> namen;
    for (const char* n : {"G Brutto, Versch.", "G Bezug, Versch.", "WV-Koll opt", "WV-Koll therm", "WV-Koll Rohrinnen",
                          "WV-Koll RohrauSZen"})
      namen.push_back(KomponentenBezeichnung(n, "KK", m_index));
    auto* k = new TAttrappe("Kollkreis", "TKollkreis", namen);
    k->init(true, "Kollektor", nullptr, this, 0, 0);
    haenge(k);
  }
  Ergrec& Kollektor(const char* kurzname) {
    auto& k = static_cast<TAttrappe&>(*m_unterkomponenten.front());
    return k.E(KomponentenBezeichnung(kurzname, "KK", m_index));
  }
  Ergrec& EKK() { return E(KomponentenBezeichnung("E-KK", "KK", m_index)); }

 private:
  int32_t m_index;
};

// Hands the system the flow and outlet a test sets, with an empty network
// place and `Kreise` loops after it. Its record's outlet warms by 1 K in
// every step, so that a step computed from another record would show.
class TAttrappeSolarkreis : public TAttrappe {
 public:
  TAttrappeSolarkreis() : TAttrappe("Solarkreis", "Tsolarkreis", {}) {}
  static inline int Kreise = 2;
  double Massenstrom = 0.0;   // [kg/s]
  double Einstrahlung = 0.0;  // [W]
  std::vector<TSolarkreisDaten> Eingaben;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    auto* netz = new TAttrappe("Netz", "TNetz", {});
    netz->init(true, "Netz", nullptr, this, 0, 0);
    haenge(netz);
    for (int i = 1; i <= Kreise; ++i) {
      auto* kreis = new TAttrappeOWKreis(i);
      kreis->init(true, "Kreis", nullptr, this, 0, 0);
      haenge(kreis);
    }
  }
  TAttrappeOWKreis& Kreis(size_t platz) { return static_cast<TAttrappeOWKreis&>(*m_unterkomponenten[platz]); }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TSolarkreisDaten*>(schritt);
    Eingaben.push_back(d);
    d.Massenstrom = Massenstrom;
    d.TVorlauf += 1.0;
    d.Einstrahlung = Einstrahlung;
  }
};

TAbstractKomp* Fabrik(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (klasse == "TSAtypAOW")
    k = new TSAtypAOW;
  else if (klasse == "TSolarkreis")
    k = new TAttrappeSolarkreis;
  else
    return TAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class SATypAOWTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    TAttrappenFabrik::Fehlend.clear();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&Fabrik);
    m_anlage = ErzeugeKomponente("Solaranlagen", "TSAtypAOW");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    kessel().Brennstoff = Testoel();
    bool bereit = true;
    m_anlage->vorausrechne(nullptr, bereit, nullptr);
    m_anlage->initrechne(true, nullptr);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }
  TSAtypAOW& anlage() { return static_cast<TSAtypAOW&>(*m_anlage); }
  template <typename T>
  T& platz(size_t i) {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[i]);
  }
  TAttrappeSolarkreis& kreis() { return platz<TAttrappeSolarkreis>(OWPlatzSolarkreis); }
  TAttrappeSpeicher& speicher() { return platz<TAttrappeSpeicher>(OWPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(OWPlatzKessel); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(OWPlatzVerbraucher); }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = schritt;
    return zeit;
  }
  double wert(size_t i) { return anlage().getErgrecListe()[i]->Wert; }

  TAbstractKomp* m_anlage = nullptr;

 private:
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

// The solar heat counts from the return handed to the circuit (the store's
// corrected return of its previous step, 20 °C at the start), the store's
// take from its own outlet (0 °C in the stand-in); a step without flow
// counts neither heat nor collector-loop or running time.
TEST_F(SATypAOWTest, CountsTheSolarHeatAndTheStepTimesByTheCircuitsFlow) {
  struct Fall {
    const char* name;
    double massenstrom, solar, anSpeicher;
    int32_t minuten;
  };
  // The stand-in's outlet: 1 K above its record's previous value, 0 at rest.
  const Fall faelle[] = {
      {"flow", 0.1, (1.0 - 20.0) * 0.1 * 4180, 1.0 * 0.1 * 4180, 6},
      {"no flow", 0.0, 0.0, 0.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    anlage().initrechne(true, nullptr);
    const int32_t vorher = anlage().Laufsummen().MinutenKollektorkreis;
    const double laufzeitVorher = anlage().Laufsummen().LaufzeitKollektorkreis;
    kreis().Massenstrom = f.massenstrom;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    EXPECT_EQ(kreis().Eingaben.back().TRuecklauf, 20.0);
    EXPECT_NEAR(wert(4), f.solar, 1e-9);
    EXPECT_NEAR(wert(5), f.anSpeicher, 1e-9);
    EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis - vorher, f.minuten);
    EXPECT_EQ(anlage().Laufsummen().LaufzeitKollektorkreis - laufzeitVorher, f.minuten);
    EXPECT_EQ(speicher().Eingaben.back().SolarMassenstrom, f.massenstrom);
  }
}

TEST_F(SATypAOWTest, ARepeatedMinuteStartsFromTheSameCircuitRecord) {
  kreis().Massenstrom = 0.05;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 2; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);
  const auto& e = kreis().Eingaben;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_NE(e[2].TVorlauf, e[1].TVorlauf) << "the stand-in's outlet moves from step to step";
  EXPECT_EQ(e[3].TVorlauf, e[2].TVorlauf);
  EXPECT_EQ(e[3].TRuecklauf, e[2].TRuecklauf);
  EXPECT_EQ(e[3].Gesperrt, e[2].Gesperrt);
}

// Both loops add up; a missing record counts 0 and is named in one warning.
TEST_F(SATypAOWTest, SumsTheLoopsInTheEnergyBalanceAndCountsAMissingRecordAsZero) {
  for (size_t p : {1u, 2u}) {
    TAttrappeOWKreis& k = kreis().Kreis(p);
    k.EKK().Jahr = 1000.0 * p;
    k.Kollektor("G Brutto, Versch.").Jahr = 9000.0 * p;
    k.Kollektor("WV-Koll RohrauSZen").Jahr = 30.0 * p;
  }
  speicher().E("WV-SP").Jahr = 400;
  kessel().E("E-Kess").Jahr = 700;
  verbraucher().getErgrecListe().pop_back();  // E-Zirk

  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  EXPECT_EQ(werte[6], 3000.0);
  EXPECT_EQ(werte[68], 27000.0);
  EXPECT_EQ(werte[5], 90.0);
  EXPECT_EQ(werte[3], 3090.0);
  EXPECT_EQ(werte[7], 400.0);
  EXPECT_EQ(werte[10], 700.0);
  EXPECT_EQ(werte[8], 0.0);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("E-Zirk"), std::string::npos);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
}

}  // namespace
