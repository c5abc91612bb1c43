// The shading component: beam and diffuse factors, the exchange with the
// collector loop, its identity and its report.
#include "plugins/solarbasis/verschattung.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180.0; }

// Writes the monthly share for June only, index 5 counted from January as 0; the other eleven
// months keep what the place already held. The cases below rely on this to tell June from January.
void setzeObjekt(TVerschattungsparameter& p, size_t platz, uint16_t art, int32_t von, int32_t bis,
                 double hoehenwinkel, uint16_t prozentJuni = 0) {
  TVerschattungsobjekt& o = p.Objekte[platz];
  o.Art = art;
  o.AzimutVon = von;
  o.AzimutBis = bis;
  o.Hoehenwinkel = hoehenwinkel;
  o.Monatsverschattung[5] = prozentJuni;
}
// These repeat ArtHaus and ArtBaum, which are local to verschattung.cpp, so a change of the codes
// there has to be made here too.
constexpr uint16_t Haus = 1, Baum = 2;

// Gives each test one fully initialised component, held as a raw pointer that TearDown releases.
// The base fixture is set up before the component and taken down after it, so the component lives
// entirely within it.
class VerschattungTest : public TestMitEinheiten {
protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    verschattung = neueVerschattung();
  }
  // Builds a component the way SetUp needs it: init with voll = true also fills in the identity
  // that the class-table test reads. The caller owns the result and has to release it with
  // GibKomponenteFrei.
  static TVerschattung* neueVerschattung() {
    auto* v = new TVerschattung;
    ++Pfade().Urkompindex;
    v->init(true, "Verschattung", nullptr, nullptr, 0, 0);
    return v;
  }
  void TearDown() override {
    TAbstractKomp* k = verschattung;
    GibKomponenteFrei(k);
    TestMitEinheiten::TearDown();
  }
  // A reference to the live parameter block: a write takes effect at the next computation without
  // setparams. Only the hourly factor that rechne keeps has to be dropped first, by initrechne or
  // a setparams with a site.
  TVerschattungsparameter& p() { return verschattung->Parameter(); }
  // setparams stores the tilt before it looks at the site, so a record with nothing but the tilt
  // is enough to reach ueberhangfaktor.
  void setzeNeigung(double neigung) {
    TVerschattungsdaten daten;
    daten.Neigung = neigung;
    verschattung->setparams(&daten);
  }
  // vorausrechne uses none of its three arguments; bereit exists only because the second one is a
  // reference and needs a variable.
  void vorausrechnen() {
    bool bereit = true;
    verschattung->vorausrechne(nullptr, bereit, nullptr);
  }

  TVerschattung* verschattung = nullptr;
};

TEST_F(VerschattungTest, BeamFactorOfTheSunBehindHorizonAndObstacles) {
  struct Fall {
    const char* name;
    std::function<void(TVerschattungsparameter&)> aufbau;
    double azimut, hoehe;  // sun [°]
    double faktor;
  };
  // The horizon entry of an azimuth is azimuth + 180, so a sun at 10° reads entry 190, and 9.6°
  // rounds to the same one. Two trees of 30 % multiply: 0.7 × 0.7 = 0.49. With a negative latitude
  // -90° becomes 90°, entry 270, and 1° becomes -179°, entry 1. Obstacle edges count as covered,
  // hence 0 at exactly -20° and 1 at 21°.
  const Fall faelle[] = {
      {"open sky", [](auto&) {}, 10, 30, 1.0},
      {"horizon above the sun", [](auto& p) { p.Horizont[190] = 35; }, 10, 30, 0.0},
      {"horizon just below the sun", [](auto& p) { p.Horizont[190] = 29.9; }, 10, 30, 1.0},
      {"azimuth rounded to the whole degree", [](auto& p) { p.Horizont[190] = 35; }, 9.6, 30, 0.0},
      {"tree of 30 %", [](auto& p) { setzeObjekt(p, 0, Baum, -20, 20, 50, 30); }, 0, 40, 0.7},
      {"two such trees", [](auto& p) { setzeObjekt(p, 0, Baum, -20, 20, 50, 30); setzeObjekt(p, 3, Baum, -5, 5, 45, 30); },
       0, 40, 0.49},
      {"a house before the trees",
       [](auto& p) { setzeObjekt(p, 0, Haus, -20, 20, 50); setzeObjekt(p, 1, Baum, -20, 20, 50, 30); }, 0, 40, 0.0},
      {"a house behind the trees",
       [](auto& p) { setzeObjekt(p, 0, Baum, -20, 20, 50, 30); setzeObjekt(p, 1, Haus, -20, 20, 50); }, 0, 40, 0.0},
      {"a house below the sun", [](auto& p) { setzeObjekt(p, 0, Haus, -20, 20, 30); }, 0, 40, 1.0},
      {"a house beside the sun", [](auto& p) { setzeObjekt(p, 0, Haus, -20, 20, 50); }, 21, 40, 1.0},
      {"a house at the edge of its azimuths", [](auto& p) { setzeObjekt(p, 0, Haus, -20, 20, 50); }, -20, 40, 0.0},
      {"an empty place does nothing",
       [](auto& p) { setzeObjekt(p, 0, Haus, -20, 20, 50); p.Objekte[0].Art = 0; }, 0, 40, 1.0},
      // South of the equator the horizon is read half a circle turned.
      {"south: azimuth 0 reads 180", [](auto& p) { p.Breitengrad = -0.6; p.Horizont[360] = 50; }, 0, 40, 0.0},
      {"south: azimuth -90 reads 90", [](auto& p) { p.Breitengrad = -0.6; p.Horizont[270] = 50; }, -90, 40, 0.0},
      {"south: azimuth 1 reads -179", [](auto& p) { p.Breitengrad = -0.6; p.Horizont[1] = 50; }, 1, 40, 0.0},
      {"south: azimuth 180 reads 0", [](auto& p) { p.Breitengrad = -0.6; p.Horizont[180] = 50; }, 180, 40, 0.0},
      {"north reads as it stands", [](auto& p) { p.Horizont[360] = 50; }, 0, 40, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Empties all places and resets horizon, latitude and overhang, so no case inherits from the
    // one before. Monthly shares are not cleared, which does no harm here: an empty place is
    // skipped and setzeObjekt writes June anew.
    verschattung->setzedefaultwerte(0, nullptr);
    f.aufbau(p());
    EXPECT_NEAR(verschattung->Direktfaktor(6, rad(f.azimut), rad(f.hoehe)), f.faktor, 1e-12);
  }
  // No case may leave the range 0 to 1, since Direktfaktor reports that through a message.
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(VerschattungTest, OverhangShadesBetweenItsLimitAngles) {
  // Limits 45° and 60° over a plane of tilt 30°. Between them the factor is
  // 1 − [sin(α − 45°)/sin(30° + α)] / [sin 15° / sin 90°]; at 50° by hand
  // 1 − (0.0871557/0.9848078)/0.2588190 = 0.658061.
  p().VonOben = 1;
  setzeNeigung(rad(30));
  // 30° lies below the lower limit and 75° above the upper one, where the formula is not used. At
  // the limits themselves it yields 1 − 0 and 1 − 1, so the curve joins both constant parts
  // without a jump.
  struct Fall {
    double hoehe, faktor;
  } const faelle[] = {{30, 1.0}, {45, 1.0}, {50, 0.658061}, {60, 0.0}, {75, 0.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hoehe);
    // Month and azimuth do not matter here: with a flat horizon and no obstacles the factor before
    // the overhang is 1.
    EXPECT_NEAR(verschattung->Direktfaktor(3, 0, rad(f.hoehe)), f.faktor, 1e-6);
  }
  double vorher = 1.0;
  // The factor must not rise while the sun climbs from one limit to the other. The step 0.5 is
  // exact in binary, so the loop really ends on 60°, after 31 values.
  for (double hoehe = 45; hoehe <= 60; hoehe += 0.5) {
    const double f = verschattung->Direktfaktor(3, 0, rad(hoehe));
    EXPECT_LE(f, vorher);
    vorher = f;
  }
  // Equal limits make a sharp edge.
  p().ObererGrenzwinkel = p().UntererGrenzwinkel;
  // The sun stands exactly on the shared limit, which is neither below the lower nor above the
  // upper one. Only the test for equal limits catches it; the formula would divide 0 by 0.
  EXPECT_EQ(verschattung->Direktfaktor(3, 0, p().UntererGrenzwinkel), 0.0);
}

TEST_F(VerschattungTest, DiffuseFactorIsTheVisibleShareOfTheSky) {
  struct Fall {
    const char* name;
    std::function<void(TVerschattungsparameter&)> aufbau;
    double juni, januar;
  };
  // Each factor is 1 − (sum of hidden degrees over 360 azimuths) / 32400. The tree in June hides
  // 90 × 22.5 = 2025, which leaves 0.9375; in January its share is 0 and the sky stays open. The
  // overhang adds 90 − 52.5 = 37.5° at every azimuth. A horizon of 90° gives exactly 0, which
  // still counts as within range.
  const Fall faelle[] = {
      {"open sky", [](auto&) {}, 1.0, 1.0},
      {"a horizon of 90° all round", [](auto& p) { std::fill(std::begin(p.Horizont), std::end(p.Horizont), 90.0); },
       0.0, 0.0},
      // 90 azimuths lifted from 10° to 30°: 1 − (270 × 10 + 90 × 30) / 32400.
      {"a house over a quarter",
       [](auto& p) { std::fill(std::begin(p.Horizont), std::end(p.Horizont), 10.0); setzeObjekt(p, 0, Haus, 0, 89, 30); },
       0.833333333, 0.833333333},
      // A tree lifts the horizon by its share of the way to its top: 90
      // azimuths at 50 % of 45°.
      {"a tree of 50 % in June", [](auto& p) { setzeObjekt(p, 0, Baum, 0, 89, 45, 50); }, 1.0 - 90 * 22.5 / 32400, 1.0},
      // An overhang hides the sky above the mean of its limits, 52.5°.
      {"an overhang", [](auto& p) { p.VonOben = 1; }, 1.0 - 37.5 / 90, 1.0 - 37.5 / 90},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    verschattung->setzedefaultwerte(0, nullptr);
    f.aufbau(p());
    vorausrechnen();
    EXPECT_NEAR(verschattung->Diffusfaktoren()[5], f.juni, 1e-9);
    EXPECT_NEAR(verschattung->Diffusfaktoren()[0], f.januar, 1e-9);
    // The other eleven months have the same shares as January, so the mean weighs June once and
    // January eleven times.
    EXPECT_NEAR(verschattung->Jahresmittel(), (f.juni + 11 * f.januar) / 12, 1e-9);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(VerschattungTest, FactorsOutsideZeroToOneAreReportedAndKept) {
  setzeObjekt(p(), 0, Baum, -180, 180, 80, 150);  // a tree "holding back" 150 %
  // (100 − 150) / 100 = −0.5: the factor is returned as computed and not clamped, and the message
  // with number 2 marks the beam.
  EXPECT_DOUBLE_EQ(verschattung->Direktfaktor(6, 0, rad(40)), -0.5);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Rechenfehler 2 bei Verschattung");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);

  vorausrechnen();  // June: every azimuth at 0 + 80 × 1.5 = 120°
  EXPECT_NEAR(verschattung->Diffusfaktoren()[5], 1.0 - 120.0 / 90.0, 1e-12);
  // Twelve months are computed but only June leaves the range, so exactly one message is added.
  // With no sun known, vorausrechne stops after the diffuse factors and Direktfaktor adds none.
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Rechenfehler 1 bei Verschattung");
}

// A year whose sun stands 0.5 rad high from 8:00 to 16:00, at the azimuth
// of 15° per hour from noon, and below the horizon otherwise.
class VerschattungJahrTest : public VerschattungTest {
protected:
  void SetUp() override {
    VerschattungTest::SetUp();
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      // Hour of the day from the hour of the year. The sun values form one block, series after
      // series, each StundenImJahr long, which is the layout sonnenwert reads.
      const int32_t stunde = h % 24;
      (*sonne)[ReiheSonnenhoehe * StundenImJahr + h] = stunde >= 8 && stunde <= 16 ? 0.5 : -0.2;
      (*sonne)[ReiheSonnenazimut * StundenImJahr + h] = rad(15.0 * (stunde - 12));
    }
    standort.Breitengrad = rad(48);
    // The site holds the address of the block pointer, not the block itself; sonnenwert therefore
    // dereferences twice.
    standort.Stundenwerte = &block;
    // 0.5 rad is about 28.6°, below the 40° tops of both obstacles. Noon is at azimuth 0°, within
    // the house, and 14:00 at 15 × 2 = 30°, in the middle of the tree; no other daytime hour meets
    // an obstacle.
    setzeObjekt(p(), 0, Haus, -10, 10, 40);  // hides the sun at noon
    setzeObjekt(p(), 1, Baum, 20, 40, 40, 30);  // holds back 30 % at 14:00 in June
  }
  std::unique_ptr<TStundenwerte> sonne = std::make_unique<TStundenwerte>();
  // Has to stay declared after sonne, because members are initialised in that order and this one
  // takes its pointer from it.
  const TStundenwerte* block = sonne.get();
  TWetterDaten standort;
};

TEST_F(VerschattungJahrTest, HandsTheLoopHourlyBeamAndMonthlyDiffuseFactors) {
  vorausrechnen();  // before setparams the sun is unknown: no hourly factors
  // The entry still has its initial 0; a computed hour behind no obstacle would hold 1.
  EXPECT_EQ(verschattung->Direktfaktoren()[12], 0.0);

  TVerschattungsdaten daten;
  daten.Standort = &standort;
  daten.Neigung = rad(30);
  // setparams only takes over tilt, latitude and the pointer to the sun values. The hourly factors
  // appear with the vorausrechnen that follows, so the order of the two calls matters.
  verschattung->setparams(&daten);
  EXPECT_DOUBLE_EQ(p().Breitengrad, rad(48));
  vorausrechnen();
  verschattung->getparams(&daten);
  // Compares addresses: the loop receives the component's own array and no copy, so a later
  // vorausrechne changes what it reads.
  ASSERT_EQ(daten.Direktfaktoren, &verschattung->Direktfaktoren());
  EXPECT_EQ(daten.Diffusfaktoren, verschattung->Diffusfaktoren());

  const TStundenreihe& f = *daten.Direktfaktoren;
  // 31 + 28 + 31 + 30 + 31 = 151 days up to the end of May and nine more days of June, in a year
  // of 365 days.
  const int32_t juni = 160 * 24;  // 10 June 0:00
  EXPECT_EQ(f[2], 1.0);           // night
  EXPECT_EQ(f[10], 1.0);          // 10:00, open sky
  EXPECT_EQ(f[12], 0.0);          // noon behind the house
  EXPECT_EQ(f[14], 1.0);          // the tree is bare in January
  // Exact comparison holds because 70 / 100 is rounded to the same double as the literal 0.7.
  EXPECT_EQ(f[juni + 14], 0.7);
  EXPECT_EQ(f[juni + 12], 0.0);
  // The last hour of the year is filled too, before the clock wraps to minute 0 and ends the loop.
  EXPECT_EQ(f[StundenImJahr - 1], 1.0);
}

TEST_F(VerschattungJahrTest, StepResultsAreTheShadedShares) {
  TVerschattungsdaten daten;
  daten.Standort = &standort;
  verschattung->setparams(&daten);
  vorausrechnen();
  // Computes the diffuse factors again and drops the kept hourly factor, so the first step works
  // from the current parameters.
  verschattung->initrechne(true, nullptr);
  const TErgrecListe& e = verschattung->getErgrecListe();
  // The results are one minus the factors: the June tree lets 0.7 through and shades 0.3, the
  // house shades 1. At 2:00 the sun is down and the beam share is 0, while the diffuse share still
  // applies.
  struct Fall {
    int32_t tag, monat, stunde;
    double direkt, diffus;
  } const faelle[] = {
      {10, 6, 14, 0.3, 1.0 - verschattung->Diffusfaktoren()[5]},
      {10, 6, 12, 1.0, 1.0 - verschattung->Diffusfaktoren()[5]},
      {10, 1, 14, 0.0, 1.0 - verschattung->Diffusfaktoren()[0]},
      {10, 1, 2, 0.0, 1.0 - verschattung->Diffusfaktoren()[0]},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.monat << "/" << f.stunde);
    TSimZeit zeit;
    // Half past the hour, so that rechne has to cut the minute of the year down to the full hour:
    // 14:30 uses the sun of hour 14.
    SetzeZeit(f.tag, f.monat, f.stunde, 30, 6, zeit);
    SetzeMinute(zeit.Zaehler, zeit);
    verschattung->rechne(zeit, nullptr);
    EXPECT_NEAR(e[0]->Wert, f.direkt, 1e-12);
    EXPECT_NEAR(e[1]->Wert, f.diffus, 1e-12);
  }
  // Guards the comparisons above against passing with both sides 0. In January the house alone
  // hides 21 azimuths × 40° = 840 of 32400, about 0.026.
  EXPECT_GT(e[1]->Wert, 0.0);

  // The steps of an hour share its factor; a tree changed before the next
  // run still shades that run's first step of the same hour by its new share.
  TSimZeit juni;
  SetzeZeit(10, 6, 14, 30, 6, juni);
  SetzeMinute(juni.Zaehler, juni);
  verschattung->rechne(juni, nullptr);
  EXPECT_NEAR(e[0]->Wert, 0.3, 1e-12);
  setzeObjekt(p(), 1, Baum, 20, 40, 40, 60);
  // Without this call the second run would find the same hour still kept and return 0.3 again.
  verschattung->initrechne(true, nullptr);
  verschattung->rechne(juni, nullptr);
  EXPECT_NEAR(e[0]->Wert, 0.6, 1e-12);
}

TEST_F(VerschattungTest, IsTheShadingOfCollectorlibsClassTable) {
  const TKomponentenKennung& k = *verschattung->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Verschattung");
  EXPECT_EQ(k.Klassenname.str(), "Tverschattung");
  EXPECT_EQ(k.Klassenindex, 7);
  EXPECT_EQ(k.Name.str(), "Verschattung");
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 0);
  // The size of the whole parameter block as init enters it; a member added, removed or resized
  // shows up here.
  EXPECT_EQ(k.Parametergroesse, 4944);
  const TErgrecListe& e = verschattung->getErgrecListe();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]->Kurzname.str(), "Direktversch.");
  EXPECT_EQ(e[0]->Langname.str(), "Verschattungsgrad - direkte Einstrahlung");
  EXPECT_EQ(e[1]->Kurzname.str(), "Diffusversch.");
  EXPECT_EQ(e[1]->Einheit, 12);
  EXPECT_EQ(e[1]->Ausgabe, ErgrecNichtAusgeben);

  // Nothing has been set since init, so these are the values of setzedefaultwerte with mode 0.
  EXPECT_DOUBLE_EQ(p().Breitengrad, 40.5);
  EXPECT_DOUBLE_EQ(p().UntererGrenzwinkel, pi / 4);
  EXPECT_DOUBLE_EQ(p().ObererGrenzwinkel, pi / 3);

  // The folder name is appended as it is, so the path has to end in a slash. Pfade() is state
  // shared beyond this component, which is why the path is cleared again below.
  Pfade().Komponentenpfad = "/bibliothek/";
  TVerwaltungsrec rec{};
  verschattung->getVerwaltungsrec(rec);
  EXPECT_EQ(rec.Ordner.str(), "/bibliothek/Shade/");
  Pfade().Komponentenpfad.clear();

  int32_t code = 1;
  verschattung->showdialog(code, nullptr);
  EXPECT_EQ(code, mrCancel);

  TKomponentenpuffer puffer;
  EXPECT_TRUE(verschattung->getladeinfoKopf(puffer));
  // The head is a single column, and the row further down has to match it with a single entry.
  ASSERT_EQ(puffer.Anzahl(), sizeof(Ladespalte));
  Ladespalte spalte{};
  puffer.ZurueckAuf(0);
  puffer.Lese(spalte);
  EXPECT_EQ(spalte.Name.str(), "Bezeichnung");
  EXPECT_EQ(spalte.Art, LadespalteText);
  Ladeinfo info;
  EXPECT_TRUE(verschattung->getladeinfoZeile(info));
  ASSERT_EQ(info.Anzahl, 1);
  EXPECT_EQ(info.Zeilen[0].str(), "Verschattung");
}

TEST_F(VerschattungTest, ParametersSurviveSavingAndLoading) {
  p().Horizont[17] = 12.5;
  setzeObjekt(p(), 20, Baum, 5, 9, 33, 40);
  p().VonOben = 1;
  TKomponentenpuffer puffer;
  verschattung->speichern(puffer);
  puffer.ZurueckAuf(0);
  // This one goes through laden in place of init, so it must get its identity and parameters from
  // the buffer. It does not belong to the fixture and is released at the end of the test.
  TAbstractKomp* geladen = new TVerschattung;
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  // Compares the blocks byte by byte, so a member lost in saving is noticed without being named
  // here.
  EXPECT_EQ(std::memcmp(&static_cast<TVerschattung*>(geladen)->Parameter(), &p(), sizeof(TVerschattungsparameter)), 0);
  GibKomponenteFrei(geladen);
}

TEST_F(VerschattungTest, ReportsNothingButItsGroupWithoutShadingData) {
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  verschattung->SchreibeBericht(bericht);
  const pugi::xml_node felder = bericht.child("Gruppe").child("Felder");
  // The group is written before Vorhanden is looked at, so it exists with its field node empty; by
  // default Vorhanden is 0.
  ASSERT_TRUE(felder);
  EXPECT_FALSE(felder.first_child());
}

TEST_F(VerschattungTest, ReportsOverhangAndDiffuseReduction) {
  p().Vorhanden = 1;
  p().VonOben = 1;
  vorausrechnen();  // the overhang alone: 1 − 37.5/90 of the sky stays
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  verschattung->SchreibeBericht(bericht);
  const pugi::xml_node felder = bericht.child("Gruppe").child("Felder");
  std::vector<std::vector<std::string>> zeilen;
  for (pugi::xml_node z : felder.children("Zeilen")) {
    // Flattens each row to names and values of its attributes in document order, so the comparison
    // also covers their sequence.
    std::vector<std::string>& werte = zeilen.emplace_back();
    for (pugi::xml_attribute a : z.attributes()) werte.emplace_back(a.value());
  }
  // The overhang text shares a row with the picture because it is appended to the row written
  // last. The reduction is 37.5 / 90 = 0.41667, shown as 41.67 percent.
  const std::vector<std::vector<std::string>> erwartet = {
      {"Titel", "Verschattung: Verschattung", "LL_TEXT"},
      {"Bild", "-", "LL_IMAGE", "leer1", ",", "LL_TEXT", "Zwischentitel", " ", "LL_TEXT", "text",
       "Verschattung von oben", "LL_TEXT", "wert", "vorhanden", "LL_TEXT"},
      {"text", "unterer Grenzwinkel:", "LL_TEXT", "wert", "45 GGG", "LL_TEXT"},
      {"text", "oberer Grenzwinkel:", "LL_TEXT", "wert", "60 GGG", "LL_TEXT"},
      {"text", "Reduzierung der diffusen Strahlung:", "LL_TEXT", "wert", "41.67 PrCent", "LL_TEXT"},
  };
  EXPECT_EQ(zeilen, erwartet);
}

}  // namespace
