// The collector loop: its defaults and sub-components, pipe sizing, the
// minute and hourly steps as the owner sees them, the annual summary, the
// report, the design assistant's exchange and the gross heat yields.
#include "plugins/collectorlib/kollkreis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180.0; }

class KollkreisTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&KollektorFabrik);
    kreis = NeueKomponente<TKollkreis>("TKollektorkreis", "Kollektorkreis");
    // A site at 48° N, 10 °C all year, no sun.
    for (int32_t h = 0; h < StundenImJahr; ++h) (*block)[ReiheTemperatur * StundenImJahr + h] = 10.0;
    blockZeiger = block.get();
    wetter.Breitengrad = rad(48);
    wetter.Stundenwerte = &blockZeiger;
    wetter.Standort = "Teststadt";
  }
  void TearDown() override {
    TAbstractKomp* k = kreis;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  void starte() {
    TKollkreisEinstellung e;
    e.Standort = &wetter;
    kreis->setparams(&e);
    bool bereit = true;
    kreis->vorausrechne(nullptr, bereit, nullptr);
    kreis->initrechne(true, &durchfluss);
  }
  // The loop's collector replaced by one whose table the test fills.
  TTabellenKollektor* tabellenKollektor(std::function<void(TEinstrahlungsTabelle&)> fuelle) {
    auto* k = new TTabellenKollektor;
    ++Pfade().Urkompindex;
    k->init(true, "Tabelle", nullptr, nullptr, 0, 0);
    k->Fuelle = std::move(fuelle);
    kreis->setzeKollektor(k);
    return k;
  }
  TKollkreisSchnittstelle schritt(int32_t zaehler, int32_t dauer, double mc, double tEin) {
    TKollkreisSchnittstelle s;
    s.Kapazitaetsstrom = mc;
    s.TEin = tEin;
    s.TInnen = 20.0;
    kreis->rechne(Zeitpunkt(zaehler, dauer), &s);
    return s;
  }
  double wert(const char* kurzname) { return kreis->findeErgrecKurz(kurzname)->Wert; }
  Ergrec& ergebnis(const char* kurzname) { return *kreis->findeErgrecKurz(kurzname); }
  // Every attribute value of the report's rows, in order.
  static std::vector<std::string> werte(const pugi::xml_node& felder) {
    std::vector<std::string> w;
    for (const pugi::xml_node zeile : felder.children("Zeilen"))
      for (const pugi::xml_attribute a : zeile.attributes())
        if (std::string(a.name()).rfind("Wert", 0) == 0) w.push_back(a.value());
    return w;
  }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKollkreis* kreis = nullptr;
  std::unique_ptr<TStundenwerte> block = std::make_unique<TStundenwerte>();
  const TStundenwerte* blockZeiger = nullptr;
  TWetterDaten wetter;
  TKollkreisDurchfluss durchfluss;
};

TEST_F(KollkreisTest, StartsWithSixFlatPlateCollectorsAndAShading) {
  const TKomponentenKennung& k = *kreis->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "kollektorkreise");
  EXPECT_EQ(k.Klassenname.str(), "TKollektorkreis");
  EXPECT_EQ(int32_t{k.Klassenindex}, 2);
  EXPECT_EQ(k.Name.str(), "Kollektorfeld");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 168);
  ASSERT_EQ(kreis->getUnterkomponenten().size(), 2u);
  EXPECT_EQ(kreis->Kollektor()->getKennungPtr()->Klassenname.str(), "TFlachKollektor");
  EXPECT_EQ(kreis->Verschattung()->getKennungPtr()->Klassenname.str(), "Tverschattung");
  const TKollkreisParameter& p = kreis->Parameter();
  EXPECT_EQ(double{p.Anzahl}, 6.0);
  EXPECT_EQ(double{p.Azimut}, 0.0);
  EXPECT_DOUBLE_EQ(p.Aufstellwinkel, rad(30));
  EXPECT_EQ(double{p.DRohr}, 0.02);
  EXPECT_NEAR(p.DZwischen, 0.01333, 1e-5);
  EXPECT_EQ(double{p.LeistungKollkreisPumpe}, 10.0);
  const char* kurznamen[] = {"G-KF geneigt,spez.",
                             "G-KF geneigt,spez., versch.",
                             "G Brutto",
                             "G Brutto, Versch.",
                             "G-Bezug",
                             "G Bezug, Versch.",
                             "WV-Koll opt",
                             "WV-Koll RohrauSZen",
                             "WV-Koll Rohrinnen",
                             "WV-Koll therm",
                             "T-Koll VL",
                             "T-Koll M",
                             "T-Koll Max",
                             "T-Koll RL",
                             "IAM",
                             "G Netto, Versch",
                             "E-Pumpe"};
  ASSERT_EQ(kreis->getErgrecListe().size(), 17u);
  for (size_t i = 0; i < 17; ++i) EXPECT_EQ(kreis->getErgrecListe()[i]->Kurzname.str(), kurznamen[i]);
  EXPECT_EQ(kreis->getErgrecListe()[5]->Bilanzkategorie, 198);
}

// d = √(4 × 0.0001 m³/s / (π × 0.5 m/s)) = 16 mm → 18 mm main pipe; two
// thirds of 16 mm (10.67 → 11 mm) → 15 mm between the collectors; the
// insulation as a fraction 1.0 of the diameter, up to the next thickness.
TEST_F(KollkreisTest, DrawsItsCollectorAtItsOwnOrigin) {
  TPunkt ende;
  kreis->initpaint({40, 70}, ende, true);
  EXPECT_EQ(kreis->getKennungPtr()->ZeichenX, 40);
  EXPECT_EQ(kreis->Kollektor()->getKennungPtr()->ZeichenX, 40);
  EXPECT_EQ(kreis->Kollektor()->getKennungPtr()->ZeichenY, 70);
}

TEST_F(KollkreisTest, SizesPipesAndInsulation) {
  struct Fall {
    const char* name;
    uint8_t fest;
    double dRohr, dZwischen;  // given when fixed [m]
    uint8_t spezifisch;
    double volumenstrom;  // [l/s] or [l/(s m²)]
    double rohr, zwischen, daemmung, daemmungZwischen;
  };
  const Fall faelle[] = {
      {"0.1 l/s at 0.5 m/s", 0, 0, 0, 0, 0.1, 0.018, 0.015, 0.020, 0.020},
      {"the same per m² of six collectors", 0, 0, 0, 1, 0.1 / 6, 0.018, 0.015, 0.020, 0.020},
      {"fixed 100 mm", 1, 0.1, 0.05, 0, 0.1, 0.1, 0.05, 0.1, 0.05},
      {"fixed 90 mm", 1, 0.09, 0.065, 0, 0.1, 0.09, 0.065, 0.1, 0.065},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKollkreisParameter& p = kreis->Parameter();
    p.DurchmesserFest = f.fest;
    p.DRohr = f.dRohr;
    p.DZwischen = f.dZwischen;
    durchfluss = TKollkreisDurchfluss{};
    durchfluss.Spezifisch1 = f.spezifisch;
    durchfluss.Volumenstrom1 = f.volumenstrom;
    starte();
    EXPECT_NEAR(p.DRohr, f.rohr, 1e-12);
    EXPECT_NEAR(p.DZwischen, f.zwischen, 1e-12);
    EXPECT_NEAR(p.DaemmungAussen, f.daemmung, 1e-12);
    EXPECT_NEAR(p.DaemmungInnen, f.daemmung, 1e-12);
    EXPECT_NEAR(p.DaemmungZwischen, f.daemmungZwischen, 1e-12);
    // Sizing again with the record the collector completed gives the same.
    kreis->initrechne(true, &durchfluss);
    EXPECT_NEAR(p.DRohr, f.rohr, 1e-12);
    EXPECT_NEAR(kreis->MaximalerVolumenstrom(), 0.1, 1e-12);
  }
}

TEST_F(KollkreisTest, ReplacesAVelocityOfZeroAndSaysSo) {
  kreis->Parameter().Fliessgeschwindigkeit = 0.0;
  durchfluss.Volumenstrom1 = 0.1;
  starte();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Rohrdurchmesserberechnung: FlieSZgeschwindigkeit <= 0");
  // 0.1 m/s: √(4e-4 / (0.1 π)) = 35.7 → 36 mm → 40 mm.
  EXPECT_NEAR(kreis->Parameter().DRohr, 0.04, 1e-12);
}

// The maximum of the day: a repeated minute counts as computed once, and
// with the first step of a day it starts again from 0 (so a day below 0 °C
// reads 0), also when that step does not start at midnight.
TEST_F(KollkreisTest, KeepsTheDailyMaximumOfTheMeanTemperature) {
  starte();
  const double spuelen = 1e9;  // a flow that fills the array with the inflow
  schritt(1434, 6, spuelen, 80.0);
  EXPECT_NEAR(wert("T-Koll Max"), 80.0, 0.5);
  EXPECT_EQ(wert("T-Koll Max"), wert("T-Koll M"));
  schritt(1434, 6, spuelen, 40.0);  // the same minute again
  EXPECT_NEAR(wert("T-Koll Max"), 40.0, 0.5);
  EXPECT_EQ(wert("T-Koll Max"), wert("T-Koll M"));
  schritt(1440, 6, spuelen, -5.0);
  EXPECT_LT(wert("T-Koll M"), 0.0);
  EXPECT_EQ(wert("T-Koll Max"), 0.0);

  // Seven-minute steps: the second day begins with the step at 0:02.
  starte();
  schritt(1435, 7, spuelen, 80.0);
  EXPECT_NEAR(wert("T-Koll Max"), 80.0, 0.5);
  schritt(1442, 7, spuelen, 30.0);
  EXPECT_NEAR(wert("T-Koll Max"), 30.0, 0.5);
  schritt(1449, 7, spuelen, 20.0);
  EXPECT_NEAR(wert("T-Koll Max"), 30.0, 0.5);
}

TEST_F(KollkreisTest, GivesTheOwnerUsefulHeatOnlyForAPositiveFlow) {
  starte();
  struct Fall {
    double mc;
    bool nutzen, pumpe;
  };
  int32_t zaehler = 600;
  for (const Fall& f : {Fall{500, true, true}, Fall{0, false, false}, Fall{-100, false, false}}) {
    SCOPED_TRACE(f.mc);
    const TKollkreisSchnittstelle s = schritt(zaehler += 6, 6, f.mc, 40.0);
    const TKollektorSchritt& z = kreis->Schritt();
    EXPECT_EQ(s.TAus, z.TAus);
    if (f.nutzen)
      EXPECT_NEAR(s.Nutzleistung, 500 * (z.TAus - 40.0), 1e-9);
    else
      EXPECT_EQ(s.Nutzleistung, 0.0);
    EXPECT_EQ(wert("E-Pumpe"), f.pumpe ? 10.0 * 6.0 : 0.0);
  }
}

// The hourly run writes no daily maximum and leaves the net irradiance and
// the pump energy as they were; the owner's extra loss joins the thermal losses.
TEST_F(KollkreisTest, RunsTheHourlyModel) {
  starte();
  schritt(600, 6, 500, 40.0);
  ASSERT_EQ(wert("E-Pumpe"), 60.0);
  ergebnis("G Netto, Versch").Wert = 123.0;
  TKollkreisSchnittstelle s;
  s.Kapazitaetsstrom = 500;
  s.TEin = 40;
  s.TInnen = 20;
  s.Zusatzverlust = 15;
  kreis->kurzrechne(Zeitpunkt(660, 60), &s);
  EXPECT_EQ(s.Kapazitaetsstrom, 0.0);  // no sun: the pump stays off
  EXPECT_EQ(s.TAus, 10.0);             // the stagnation temperature is the outdoor one
  EXPECT_EQ(wert("T-Koll Max"), 0.0);
  EXPECT_EQ(wert("E-Pumpe"), 60.0);
  EXPECT_EQ(wert("G Netto, Versch"), 123.0);
  EXPECT_EQ(wert("WV-Koll therm"), kreis->Schritt().QKollektorverlust + 15.0);
}

TEST_F(KollkreisTest, FillsTheDesignAssistantsDailyIrradiation) {
  tabellenKollektor([](TEinstrahlungsTabelle& t) {
    t.GVerschattet.fill(1000.0);
    t.GAbsorbiert.fill(500.0);
  });
  bool bereit = true;
  kreis->vorausrechne(nullptr, bereit, nullptr);
  auto a = std::make_unique<TQUEL_assiData>();
  for (const uint8_t roehre : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(roehre));
    kreis->Parameter().Roehrenkollektor = roehre;
    kreis->TSSchnellauslegung(3, a.get());
    EXPECT_DOUBLE_EQ(a->Einstrahlung[0], 24.0);
    EXPECT_DOUBLE_EQ(a->Einstrahlung[364], 24.0);
    EXPECT_DOUBLE_EQ(a->Absorbiert[100], roehre ? 12.0 : 0.9 * 12.0);
  }

  kreis->Parameter().Azimut = rad(-20.4);
  kreis->TSSchnellauslegung(1, a.get());
  EXPECT_EQ(double{a->Kollektoranzahl}, 6.0);
  EXPECT_EQ(int32_t{a->Azimut}, -20);
  EXPECT_EQ(int32_t{a->Neigung}, 30);
  a->Kollektoranzahl = 9;
  a->Neigung = 45;
  a->RohrlaengeInnen = 12;
  kreis->TSSchnellauslegung(2, a.get());
  EXPECT_EQ(double{kreis->Parameter().Anzahl}, 9.0);
  EXPECT_DOUBLE_EQ(kreis->Parameter().Aufstellwinkel, rad(45));
  EXPECT_EQ(double{kreis->Parameter().RohrlaengeInnen}, 12.0);
}

// With G equal to the hour index: January covers hours 0 to 743, December
// 8016 to 8759. A loss of 2 × 10 + 0.01 × 100 = 21 W/m² leaves
// Σ(h − 21) for h = 21..743 = 722 × 723 / 2 in January; a loss above every
// hour's G leaves nothing.
TEST_F(KollkreisTest, ComputesTheMonthlyGrossHeatYields) {
  tabellenKollektor([](TEinstrahlungsTabelle& t) {
    for (size_t h = 0; h < StundenImJahr; ++h) t.GAbsorbiert[h] = t.GVerschattet[h] = static_cast<double>(h);
  });
  starte();
  TKollektorparameter p{};
  p.Verlustkoeff = 2.0;
  p.QuadVerlustkoeff = 0.01;
  const auto ertrag = kreis->berechneBruttoWaermeertraege(p, "Typ", {10.0, 1000.0}, 30.0, 0.0, 6.0);
  EXPECT_EQ(ertrag->Standort, "Teststadt");
  EXPECT_EQ(ertrag->SummeAbsorbiert[0], 743.0 * 744 / 2);
  EXPECT_EQ(ertrag->SummeVerschattet[11], (8016.0 + 8759) * 744 / 2);
  EXPECT_EQ(ertrag->Ertraege[0][0], 722.0 * 723 / 2);
  for (const auto& monat : ertrag->Ertraege) EXPECT_EQ(monat[1], 0.0);
  EXPECT_EQ(kreis->summeAbsorbiert(10, 9), 0.0);
}

TEST_F(KollkreisTest, TurnsTheAzimuthSouthOfTheEquator) {
  struct Fall {
    const char* name;
    const TWetterDaten* standort;
    double breitengrad, azimut, erwartet;  // [°]
  };
  const Fall faelle[] = {
      {"northern site", &wetter, 48, 30, 30},
      {"southern site, west", &wetter, -30, 30, -150},
      {"southern site, east", &wetter, -30, -30, 150},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    wetter.Breitengrad = rad(f.breitengrad);
    TKollkreisEinstellung e;
    e.Standort = f.standort;
    kreis->setparams(&e);
    kreis->Parameter().Azimut = rad(f.azimut);
    EXPECT_NEAR(kreis->AzimutHemisphaere(), rad(f.erwartet), 1e-12);
  }
  // A loop without a site is turned as well.
  TKollkreis* ohne = NeueKomponente<TKollkreis>("TKollektorkreis", "");
  ohne->Parameter().Azimut = rad(30);
  EXPECT_NEAR(ohne->AzimutHemisphaere(), rad(-150), 1e-12);
  TAbstractKomp* k = ohne;
  GibKomponenteFrei(k);
}

// Without shading one irradiation row; with shading a heading and two rows.
TEST_F(KollkreisTest, ReportsTheIrradiationWithOrWithoutShading) {
  for (const double verschattet : {1.0, 0.8}) {
    SCOPED_TRACE(verschattet);
    tabellenKollektor([verschattet](TEinstrahlungsTabelle& t) {
      t.GGeneigt.fill(500.0);
      t.GVerschattet.fill(500.0 * verschattet);
      t.SummeGGeneigt = 500.0 * StundenImJahr;
      t.SummeGVerschattet = t.SummeGGeneigt * verschattet;
    });
    starte();
    pugi::xml_document dokument;
    pugi::xml_node bericht = dokument.append_child("Projektbericht");
    kreis->SchreibeBericht(bericht);
    const std::vector<std::string> w = werte(bericht.child("Gruppe").child("Felder"));
    const auto hat = [&w](const std::string& text) { return std::find(w.begin(), w.end(), text) != w.end(); };
    EXPECT_EQ(hat("Einstrahlung KollektorflaEche (Brutto):"), verschattet == 1.0);
    EXPECT_EQ(hat("JaEhrliche Einstrahlung auf die KollektorbezugsflaEche"), verschattet != 1.0);
    EXPECT_EQ(hat("Mit Verschattung:"), verschattet != 1.0);
    EXPECT_TRUE(hat("Kollektorfeld"));
  }
}

TEST_F(KollkreisTest, AddsItsPartToTheAnnualSummary) {
  tabellenKollektor([](TEinstrahlungsTabelle&) {});
  ergebnis("G Bezug, Versch.").Jahr = 1200.0;
  ergebnis("WV-Koll RohrauSZen").Jahr = 30.0;
  ergebnis("WV-Koll Rohrinnen").Jahr = 20.0;
  TMainInfo info{};
  info.GKollektor = 300.0;  // another loop's
  info.EKollektorkreis = 500.0;
  kreis->getmaininfo(info);
  EXPECT_EQ(info.GKollektor, 1500.0);
  EXPECT_EQ(info.GKollektorspez, 1500.0 / 6.0);
  EXPECT_EQ(info.EKollektorfeld, 550.0);
  EXPECT_EQ(info.Bruttoflaeche, 6.0);
  EXPECT_EQ(info.Bezugsflaeche, 6.0);
  EXPECT_NEAR(info.InstallierteKollLeistung, 4.2, 1e-12);
  EXPECT_EQ(KollkreisEinstrahlungBezug(*kreis), 1200.0);
  // A loop of a solar circuit carries the circuit's detail key in its names.
  kreis->setDetailschluessel("KK");
  ErgrecNamenMitDetail(*kreis);
  EXPECT_EQ(KollkreisEinstrahlungBezug(*kreis), 1200.0);
}

TEST_F(KollkreisTest, AnswersItsPipesAndAreaToTheTree) {
  starte();
  TKollektorzusatz z;
  kreis->geturkompdata(DatenIdKollektorzusatz, &z);
  EXPECT_EQ(z.Rohrlaenge, 10.0);
  EXPECT_EQ(z.Durchmesser, double{kreis->Parameter().DRohr});
  double flaeche = 2.0;
  kreis->geturkompdata(DatenIdBruttoflaeche, &flaeche);
  EXPECT_EQ(flaeche, 8.0);
}

TEST_F(KollkreisTest, LoadsAgainWithItsCollectorAndShading) {
  kreis->Parameter().Anzahl = 8;
  kreis->setzeKollektor(NeueKomponente<TRoehrenKollektor>("Troehrenkollektor", ""));
  TKomponentenpuffer puffer;
  kreis->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = KollektorFabrik("", "TKollektorkreis");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* k = static_cast<TKollkreis*>(geladen);
  EXPECT_EQ(double{k->Parameter().Anzahl}, 8.0);
  ASSERT_NE(k->Kollektor(), nullptr);
  EXPECT_EQ(k->Kollektor()->getKennungPtr()->Klassenname.str(), "Troehrenkollektor");
  EXPECT_EQ(k->Kollektor()->getmyowner(), geladen);
  ASSERT_NE(k->Verschattung(), nullptr);
  GibKomponenteFrei(geladen);
}

// A template gives number, pipe lengths, spacing and tilt; the templates of
// one manufacturer mount steeper and wider apart.
TEST(KollkreisVorlage, TakesTheTemplatesValues) {
  struct Fall {
    const char* hersteller;
    double neigung, abstand, daemmung, geschwindigkeit;
  };
  for (const Fall& f : {Fall{"Talveno AG", 45, 0.3, 0.01, 0.4}, Fall{"Talveno", 40, 0.25, 0.02, 0.5}}) {
    SCOPED_TRACE(f.hersteller);
    // Made without a factory, so the loop has no collector to look up in the
    // product database.
    auto* kreis = new TKollkreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "", nullptr, nullptr, 0, 0);
    auto v = std::make_unique<Vorgabesatz>();
    v->KKAnz = 10;
    v->KKLI = -1;
    v->KKLA = 3;
    v->KKAbstandzwKoll = 0.25;
    v->KKAufstellwinkel = 40;
    v->KFVWW = -1;
    v->Hersteller = f.hersteller;
    kreis->setzedefaultwerte(4, v.get());
    const TKollkreisParameter& p = kreis->Parameter();
    EXPECT_EQ(double{p.Anzahl}, 10.0);
    EXPECT_EQ(double{p.RohrlaengeInnen}, 9.0);
    EXPECT_EQ(double{p.RohrlaengeAussen}, 3.0);
    EXPECT_DOUBLE_EQ(p.Aufstellwinkel, rad(f.neigung));
    EXPECT_EQ(double{p.LZwischen}, f.abstand);
    EXPECT_EQ(double{p.DaemmungZwischen}, f.daemmung);
    EXPECT_EQ(double{p.Fliessgeschwindigkeit}, f.geschwindigkeit);
    TAbstractKomp* k = kreis;
    GibKomponenteFrei(k);
  }
}

}  // namespace
