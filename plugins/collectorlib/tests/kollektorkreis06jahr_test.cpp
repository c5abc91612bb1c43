// The target-temperature loop without exchanger through a year of the test
// system on the shipped weather, with a store held at a fixed reference
// temperature: it delivers heat, less than the loop absorbed, what its owner
// receives is what it reports ("E-KK"), and the loop's own balance closes.
#include <gtest/gtest.h>

#include <sstream>

#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// Plays the solar circuit's part for one loop: its weather, its run, and a
// store at `TSpeicher` from which the loop's return comes. It sums the heat
// the loop hands on in the kept passes.
class TKreisTreiber : public TStdKompNonUI {
 public:
  TKollektorkreis06* Kreis = nullptr;
  TWetterDaten Wetter;
  TKollektorkreis06Auslegung Auslegung;
  double TSpeicher = 20.0;  // [°C]
  struct TLauf {
    TKollektorkreis06Daten Daten;
    double Waerme = 0;  // [Wh]
    int32_t Pumpenschritte = 0;
  } Lauf;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Lauf, sizeof Lauf);
    if (!voll) return;
    Kennung.Klassengruppe = "Kreistreiber";
    Kennung.Klassenname = "TKreisTreiber";
    Kreis = static_cast<TKollektorkreis06*>(ErzeugeKomponente("Kollektorkreis06", "TKollektorkreis06"));
    Kreis->init(true, "", nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(Kreis);
    Kreis->seturkompdata(DatenIdKreisOhneWT, nullptr);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    getSystem()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "")->getparams(&Wetter);
    TKollektorkreis06Konfig konfig;
    konfig.Wetter = &Wetter;
    Kreis->setparams(&konfig);
    bool bereit = true;
    Kreis->vorausrechne(nullptr, bereit, nullptr);
    Kreis->initrechne(voll, &Auslegung);
    Lauf = TLauf{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    TKollektorkreis06Daten& d = Lauf.Daten;
    d.TRaum = 20.0;
    d.TReferenz = d.TRuecklauf = d.TOben = d.TMatchflow = TSpeicher;
    Kreis->rechne(zeit, &d);
    if (d.Massenstrom > 0.0) {
      Lauf.Waerme += d.Massenstrom * 4180.0 * (d.TKollektor - d.TRuecklauf) * zeit.Schritt / 60.0;
      ++Lauf.Pumpenschritte;
    }
  }
};

class Kollektorkreis06JahrTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    wetterpfad = Pfade().Wetterpfad;
    Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
    qualitaet = Pfade().Qualitaetsmodus;
    Pfade().Qualitaetsmodus = true;  // the collector checks its own balance every step
    anlage = NeueTestAnlage();
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    Pfade().Qualitaetsmodus = qualitaet;
    Pfade().Wetterpfad = wetterpfad;
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  double jahr(TAbstractKomp* k, const char* kurzname) { return ErgebnisOhneDetail(*k, kurzname).Jahr; }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  std::string wetterpfad;
  bool qualitaet = false;
  TTestAnlage* anlage = nullptr;
};

TEST_F(Kollektorkreis06JahrTest, DeliversLessThanItAbsorbsWithAClosedBalance) {
  for (const bool drehzahlgeregelt : {false, true}) {
    SCOPED_TRACE(drehzahlgeregelt);
    TAbstractKomp* vorher = anlage;
    GibKomponenteFrei(vorher);
    anlage = NeueTestAnlage();
    auto* wetter = anlage->Neu<TWetter>("Wetter");
    bool bereit = false;
    wetter->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    auto* treiber = anlage->Neu<TKreisTreiber>(drehzahlgeregelt ? "geregelt" : "fest");
    treiber->Kreis->Parameter().Drehzahlgeregelt = drehzahlgeregelt;
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    anlage->simuliere(lauf);
    EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
    EXPECT_TRUE(meldungen.Nachrichten.empty());
    EXPECT_TRUE(treiber->Kreis->getFehlerliste().empty());

    TKollektorkreis06* kk = treiber->Kreis;
    TAbstractKomp* k = kk->Kollektorkreis();
    const double e = jahr(kk, "E-KK");
    const double absorbiert = jahr(k, "G Bezug, Versch.") - jahr(k, "WV-Koll opt");
    EXPECT_GT(e, 0.0);
    EXPECT_LT(e, absorbiert);
    EXPECT_GT(treiber->Lauf.Pumpenschritte, 5000);
    EXPECT_NEAR(treiber->Lauf.Waerme, e, 1e-9 * e);
    const double rest =
        absorbiert - jahr(k, "WV-Koll therm") - jahr(k, "WV-Koll RohrauSZen") - jahr(k, "WV-Koll Rohrinnen") - e;
    EXPECT_NEAR(rest, 0.0, 1e-3 * e);
    EXPECT_EQ(kk->JahresenergieKK(), e);
    EXPECT_NEAR(kk->EnergieVorRohrverlusten(), e + kk->Rohrverluste(), 1e-9 * e);
    EXPECT_EQ(kk->EinstrahlungBezug(), jahr(k, "G Bezug, Versch."));
  }
}

}  // namespace
