// The solar circuit as a component: its places and loops, template
// defaults, the exchange ids that add and remove loops and the exchanger,
// and the firm keys.
#include "plugins/collectorlib/solarkreis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// A loop that takes no template, so that the circuit's own template
// handling is seen without the collector database.
class TKreisOhneVorlage : public TKollektorkreis06 {
 public:
  void setzedefaultwerte(int32_t, void*) override {}
};

class SolarkreisTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    sk = static_cast<TSolarkreis*>(FeldFabrik("Solarkreis", "TSolarkreis"));
    sk->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = sk;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // Which of the places 1 to 6 hold a loop, as "110000".
  std::string belegung() const {
    std::string s;
    for (size_t platz = 1; platz <= TSolarkreis::MaxKreise; ++platz) s += sk->Kreis(platz) ? '1' : '0';
    return s;
  }
  int32_t anzahlNachGetparams() {
    TSolarkreisInfo info;
    sk->getparams(&info);
    return info.AnzahlKreise;
  }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TSolarkreis* sk = nullptr;
};

TEST_F(SolarkreisTest, EinNeuerKreisHatSechsKreiseOhneNetzUndOhneWaermetauscher) {
  const TKomponentenKennung& k = *sk->getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsolarkreis");
  EXPECT_EQ(k.Klassenindex, 10);
  EXPECT_EQ(k.Name.str(), "Solarkreis");
  EXPECT_EQ(k.Parametergroesse, 88);
  const TKomponentenListe& plaetze = sk->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  EXPECT_EQ(plaetze[TSolarkreis::PlatzNetz], nullptr);
  EXPECT_EQ(plaetze[TSolarkreis::PlatzWT], nullptr);
  EXPECT_EQ(belegung(), "111111");
  EXPECT_EQ(anzahlNachGetparams(), 6);
  EXPECT_TRUE(sk->ohneNetz());
  EXPECT_FALSE(sk->mitWaermetauscher());
  for (size_t platz = 1; platz <= TSolarkreis::MaxKreise; ++platz) {
    SCOPED_TRACE(platz);
    EXPECT_EQ(sk->Kreis(platz)->Waermetauscher(), nullptr);  // the circuit's exchanger serves them all
    EXPECT_EQ(sk->Kreis(platz)->getDetailindex(), static_cast<int32_t>(platz));
  }
  sk->setzedefaultwerte(0, nullptr);
  const TSolarkreisParameter& p = sk->Parameter();
  EXPECT_DOUBLE_EQ(p.SekVolumenstrom, 40.0);
  EXPECT_EQ(p.SekVolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(p.DTEin, 8.0);
  EXPECT_DOUBLE_EQ(p.DTAus, 3.0);
  EXPECT_EQ(p.AnzahlArmaturen, 4);
  EXPECT_DOUBLE_EQ(p.MaxFaktor, 3.0);
  EXPECT_EQ(p.Zeichenmodus, 1);
  EXPECT_EQ(p.Drainback, 0);
}

TEST_F(SolarkreisTest, VorlageLaesstNurDenErstenKreisUndUebernimmtDurchflussUndDrainback) {
  auto v = std::make_unique<Vorgabesatz>();
  v->KFVWW = 30.0;
  v->KFVWWS = 25.0;
  v->KFProzGlyk = 0.0;
  v->KFVWWabs = 300.0;
  v->KFPumpemax = 200.0;
  v->KFkollkreisan = 6.0;
  v->KFkollkreisaus = 2.0;
  v->IsDrainback = 1;
  for (size_t platz = 1; platz <= TSolarkreis::MaxKreise; ++platz) {
    auto* neu = new TKreisOhneVorlage;
    ++Pfade().Urkompindex;
    neu->init(true, "Kreis", nullptr, nullptr, 0, 0);
    TAbstractKomp* alt = sk->Kreis(platz);
    sk->ersetzeKomponente(alt, neu);
  }
  sk->setzedefaultwerte(4, v.get());
  const TSolarkreisParameter& p = sk->Parameter();
  EXPECT_DOUBLE_EQ(p.Volumenstrom, 300.0);
  EXPECT_EQ(p.VolumenstromSpezifisch, 0);
  EXPECT_DOUBLE_EQ(p.SekVolumenstrom, 25.0);
  EXPECT_DOUBLE_EQ(p.Glykolanteil, 0.0);
  EXPECT_DOUBLE_EQ(p.MaxFaktor, 2.0);
  EXPECT_DOUBLE_EQ(p.DTEin, 6.0);
  EXPECT_DOUBLE_EQ(p.DTAus, 2.0);
  EXPECT_EQ(p.Drainback, 1);
  EXPECT_EQ(belegung(), "100000");
  EXPECT_EQ(anzahlNachGetparams(), 1);
  bool drainback = false;
  sk->getDrainback(drainback);
  EXPECT_TRUE(drainback);
}

// Id 1 removes the last loop while more than one is left; id 0 and the
// dialog's add fill the first empty place, and nothing once all six are
// taken.
TEST_F(SolarkreisTest, KreiseHinzufuegenUndEntfernen) {
  EXPECT_EQ(sk->KollektorkreisHinzufuegen(), -1);
  sk->seturkompdata(DatenIdKreisHinzufuegen, nullptr);
  EXPECT_EQ(belegung(), "111111");

  sk->KollektorkreisEntfernen(0);
  sk->KollektorkreisEntfernen(3);
  EXPECT_EQ(belegung(), "011011");
  EXPECT_EQ(sk->KollektorkreisHinzufuegen(), 0);
  EXPECT_EQ(belegung(), "111011");
  EXPECT_EQ(sk->Kreis(1)->getKennungPtr()->Name.str(), "Kollektorkreis");
  EXPECT_EQ(sk->Kreis(1)->Waermetauscher(), nullptr);

  for (int i = 0; i < 8; ++i) sk->seturkompdata(DatenIdKreisEntfernen, nullptr);
  EXPECT_EQ(anzahlNachGetparams(), 1);
  sk->seturkompdata(DatenIdKreisHinzufuegen, nullptr);
  EXPECT_EQ(anzahlNachGetparams(), 2);
}

TEST_F(SolarkreisTest, WaermetauscherKommtEinmalInPlatzSieben) {
  sk->seturkompdata(DatenIdSolarkreisWT, nullptr);
  ASSERT_TRUE(sk->mitWaermetauscher());
  TAbstractKomp* wt = sk->Waermetauscher();
  EXPECT_EQ(sk->getUnterkomponenten()[TSolarkreis::PlatzWT].get(), wt);
  EXPECT_EQ(wt->getKennungPtr()->Name.str(), "Solarkreis WaErmetauscher");
  EXPECT_FALSE(sk->WaermetauscherAnlegen());
  EXPECT_EQ(sk->Waermetauscher(), wt);
}

TEST_F(SolarkreisTest, FirmenkennungNenntDrainback) {
  struct Fall {
    uint8_t drainback;
    std::string vorher;
    int32_t laenge;
    std::string erwartet;
  };
  for (const Fall& f : {Fall{0, "", 255, "DrainBack=0;"}, Fall{1, "A=1;", 255, "A=1;DrainBack=1;"},
                        Fall{1, "A=1;", 8, "A=1;Drai"}}) {
    sk->Parameter().Drainback = f.drainback;
    std::string text = f.vorher;
    sk->sammleFirmenkennungen(text, f.laenge);
    EXPECT_EQ(text, f.erwartet);
  }
}

// Empty places are saved as empty places: a loop removed from the middle
// stays missing, the exchanger comes back in place 7.
TEST_F(SolarkreisTest, SpeichertLeerePlaetzeUndLaedtSieWieder) {
  sk->KollektorkreisEntfernen(1);
  sk->KollektorkreisEntfernen(4);
  sk->WaermetauscherAnlegen();
  sk->Parameter().SekVolumenstrom = 55.0;
  sk->Parameter().Drainback = 1;
  TKomponentenpuffer puffer;
  sk->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TSolarkreis");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* k = static_cast<TSolarkreis*>(geladen);
  EXPECT_EQ(k->Parameter().SekVolumenstrom, 55.0);
  EXPECT_EQ(k->Parameter().Drainback, 1);
  EXPECT_EQ(k->getUnterkomponenten().size(), 8u);
  EXPECT_EQ(k->AnzahlKreise(), 4);
  EXPECT_EQ(k->Kreis(2), nullptr);
  EXPECT_EQ(k->Kreis(5), nullptr);
  EXPECT_TRUE(k->mitWaermetauscher());
  GibKomponenteFrei(geladen);
}

// Areas are the loops' sums; without any loop there is no area and every
// specific value is 0.
TEST_F(SolarkreisTest, JahresuebersichtSummiertFlaechenDerKreise) {
  const double bezugEinKreis = sk->Kreis(1)->Bezugsflaeche();
  ASSERT_GT(bezugEinKreis, 0.0);
  auto info = std::make_unique<TMainInfo>();
  sk->getmaininfo(*info);
  EXPECT_DOUBLE_EQ(info->Bezugsflaeche, 6.0 * bezugEinKreis);
  EXPECT_DOUBLE_EQ(info->InstallierteKollLeistung, 0.7 * info->Bruttoflaeche);
  EXPECT_EQ(info->Kollektorfeldbez.str(), "Solarkreis");

  for (int32_t index = 0; index < 6; ++index) sk->KollektorkreisEntfernen(index);
  info->EKollektorfeldspez = info->GKollektorspez = info->EKollektorkreisspez = 5.0;
  sk->getmaininfo(*info);
  EXPECT_EQ(info->Bezugsflaeche, 0.0);
  EXPECT_EQ(info->EKollektorfeldspez, 0.0);
  EXPECT_EQ(info->GKollektorspez, 0.0);
  EXPECT_EQ(info->EKollektorkreisspez, 0.0);
}

// The iteration over the sub-components starts behind the empty network
// place and skips removed loops.
TEST_F(SolarkreisTest, DurchlaeuftNurBesetztePlaetze) {
  sk->KollektorkreisEntfernen(0);
  sk->KollektorkreisEntfernen(2);
  sk->WaermetauscherAnlegen();
  std::vector<TAbstractKomp*> besucht;
  TAbstractKomp* k = nullptr;
  for (sk->ersteUnterkomponente(k); k != nullptr; sk->naechsteUnterkomponente(k)) besucht.push_back(k);
  const std::vector<TAbstractKomp*> erwartet = {sk->Kreis(2), sk->Kreis(4), sk->Kreis(5), sk->Kreis(6),
                                                sk->Waermetauscher()};
  EXPECT_EQ(besucht, erwartet);
}

TEST_F(SolarkreisTest, SagtEsOhneParameter) {
  sk->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis : keine Parameter");
}

}  // namespace
