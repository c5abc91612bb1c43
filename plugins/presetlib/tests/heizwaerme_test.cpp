// The heating demand: its hourly tables on synthetic weather, the three ways
// of fixing the demand, the gains, measured data, the exchange with its owner
// and the design assistant, and the report.
#include "plugins/presetlib/heizwaerme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/presetlib/tests/presetumgebung.h"

namespace {

// Hours of 1 January: 12:00 to 13:00 (internal gains) and 2:00 to 3:00
// (setback, no gains).
constexpr size_t Mittag = 12, Nachts = 2;

class HeizwaermeTest : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    hw = NeueKomponente<THeizwaerme>("HeizwaErme");
    setzeWetter([](int) { return 0.0; }, [](int) { return 0.0; });
  }
  void TearDown() override {
    Freigeben(hw);
    SetzeMessdatenImportFabrik({});
    SetzeMeldungsAusgabe(vorher);
    PresetTest::TearDown();
  }
  // Weather at 48° N with the temperature and global irradiance (beam and
  // diffuse half each) of hour h; design outside temperature -12 °C.
  void setzeWetter(std::function<double(int)> temperatur, std::function<double(int)> global) {
    for (int h = 0; h < StundenImJahr; ++h) {
      (*werte)[ReiheTemperatur * StundenImJahr + h] = temperatur(h);
      (*werte)[ReiheGlobal * StundenImJahr + h] = global(h);
      (*werte)[ReiheDirekt * StundenImJahr + h] = global(h) / 2;
      (*werte)[ReiheDiffus * StundenImJahr + h] = global(h) / 2;
    }
    wetter.Breitengrad = 48 * std::numbers::pi / 180;
    wetter.Normaussentemperatur = -12;
    wetter.Stundenwerte = &zeiger;
    const TWetterDaten* w = &wetter;
    hw->setparams(&w);
  }
  void vorbereiten(TDatenimportRec* messdaten = nullptr) {
    bool bereit = false;
    hw->vorausrechne(nullptr, bereit, messdaten);
    EXPECT_TRUE(bereit);
  }
  // Without setback, internal gains and days off.
  void ohneAbsenkungGewinneUndPausen() {
    p().QInnen = 0;
    p().Absenkung = 0;
    std::fill(std::begin(p().Betriebstage), std::end(p().Betriebstage), uint8_t{1});
  }
  // Mode 2 with the monthly values [J].
  void monatlich(const std::array<double, 12>& werte) {
    p().Vorgabetyp = 2;
    std::copy(werte.begin(), werte.end(), p().ErzeugerwaermeabgabenMonatlich);
  }
  std::vector<int32_t> fehlernummern() {
    std::vector<int32_t> nummern;
    for (const TErrorRec& f : hw->getFehlerliste()) nummern.push_back(f.Nummer);
    return nummern;
  }
  THeizwaermeParameter& p() { return hw->Parameter(); }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  std::unique_ptr<TStundenwerte> werte = std::make_unique<TStundenwerte>();
  const TStundenwerte* zeiger = werte.get();
  TWetterDaten wetter;
  THeizwaerme* hw = nullptr;
};

// At 0 °C the load fraction is (14 - 0) / (14 + 12) and the demand 6,500 W x
// 21 / 33 = 4,136.36 W, less 650 W of internal gains by day; lowered by 5 K
// at night it is 6,500 x 16 / 33 = 3,151.52 W. 304 days of 17 day and 7
// night hours make 24,724.0 kWh, 3,804 full-load hours.
TEST_F(HeizwaermeTest, DefaultsOnAYearAtZeroDegreesThroughTheTestSystem) {
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 6500.0);
  vorbereiten();
  EXPECT_NEAR(hw->Lastanteil()[Mittag], 0.53846, 1e-5);
  EXPECT_NEAR(hw->Bedarf()[Mittag], 4136.36 - 650, 0.01);
  EXPECT_NEAR(hw->Bedarf()[Nachts], 3151.52, 0.01);
  EXPECT_EQ(hw->Bedarf()[151 * 24 + Mittag], 0.0);  // 1 June, no heating
  EXPECT_NEAR(p().WaermebedarfJaehrlich / 3.6e6, 24724.0, 0.05);

  // The same component in the test system, stepped through the year.
  Freigeben(hw);
  TTestAnlage* anlage = NeueTestAnlage();
  anlage->Neu<TTestWetter>("Wetter");
  hw = anlage->Neu<THeizwaerme>("HeizwaErme");
  setzeWetter([](int) { return 0.0; }, [](int) { return 0.0; });
  vorbereiten();
  anlage->initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  anlage->simuliere(lauf);
  EXPECT_NEAR(hw->findeErgrecKurz("E-Heiz")->Jahr / 1000, 24724.0, 0.05);
  EXPECT_EQ(hw->Volllaststunden(), 3804);
  Heizdaten d{};
  hw->initrechne(false, &d);
  EXPECT_EQ(d.Normwaermestrombedarf, 6500.0);
  EXPECT_EQ(d.Normaussentemperatur, -12.0);
  EXPECT_EQ(d.Betriebstage[151], 0);
  EXPECT_TRUE(anlage->pruefeDaten(0));

  ohneAbsenkungGewinneUndPausen();
  vorbereiten();
  hw->initrechne(false, nullptr);
  EXPECT_NEAR(p().WaermebedarfJaehrlich / 3.6e6, 36234.5, 0.05);
  EXPECT_EQ(hw->Volllaststunden(), 5575);
  hw = nullptr;  // freed with the system
  TAbstractKomp* a = anlage;
  GibKomponenteFrei(a);
}

TEST_F(HeizwaermeTest, TheFirstHoursOfJanuaryAverageOverTheEndOfDecember) {
  setzeWetter([](int h) { return h; }, [](int) { return 0.0; });
  const struct {
    uint8_t bauweise;
    int32_t stunden;
  } faelle[] = {{0, 2}, {1, 6}, {2, 12}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.stunden);
    p().Bauweise = f.bauweise;
    vorbereiten();
    double summe = 0;
    for (int k = 1; k < f.stunden; ++k) summe += StundenImJahr - k;
    EXPECT_DOUBLE_EQ(hw->Mitteltemperatur()[0], summe / f.stunden);
    EXPECT_DOUBLE_EQ(hw->Mitteltemperatur()[100], 100 - (f.stunden - 1) / 2.0);
  }
}

// An hour at or above the heating limit, or on a day off, has no demand
// however cold the month; below the design outside temperature the demand
// stays at the design value.
TEST_F(HeizwaermeTest, NoDemandAboveTheHeatingLimitOrOnADayOff) {
  ohneAbsenkungGewinneUndPausen();
  setzeWetter([](int h) { return h / 24 == 3 ? 14.0 : (h / 24 == 4 ? -30.0 : 0.0); }, [](int) { return 0.0; });
  p().Betriebstage[1] = 0;
  p().Bauweise = 0;
  vorbereiten();
  EXPECT_EQ(hw->Bedarf()[24 + Mittag], 0.0);      // 2 January, day off
  EXPECT_EQ(hw->Bedarf()[3 * 24 + Mittag], 0.0);  // at the heating limit
  EXPECT_EQ(hw->Lastanteil()[3 * 24 + Mittag], 0.0);
  EXPECT_NEAR(hw->Bedarf()[4 * 24 + Mittag], 6500.0, 1e-9);
  EXPECT_EQ(hw->Lastanteil()[4 * 24 + Mittag], 1.0);

  p().Heizgrenztemperatur = -12;  // not above the design outside temperature
  vorbereiten();
  EXPECT_EQ(hw->Lastanteil()[Mittag], 0.0);
}

// With the sun on the south façade only: a window area 10 times the floor
// covers at most 30 % of what the internal gains leave; internal gains
// count from 6:00 to 22:59.
TEST_F(HeizwaermeTest, GainsCountInTheirHoursAndUpToTheirShare) {
  p().Absenkung = 0;
  p().FensteranteilNord = p().FensteranteilOst = p().FensteranteilWest = 0;
  vorbereiten();
  const double voll = 6500 * 21.0 / 33;
  for (size_t h : {size_t{5}, size_t{6}, size_t{22}, size_t{23}})
    EXPECT_NEAR(hw->Bedarf()[h], h >= 6 && h <= 22 ? voll - 650 : voll, 1e-9) << h;

  setzeWetter([](int) { return 0.0; }, sonnig);
  p().FensteranteilSued = 10;
  vorbereiten();
  EXPECT_GT(hw->Fenstereinstrahlung(Sued)[Mittag], 0.0);
  EXPECT_NEAR(hw->Bedarf()[Mittag], (voll - 650) * 0.7, 1e-9);
  EXPECT_NEAR(hw->Bedarf()[Nachts], voll, 1e-9);

  p().QInnen = 100;  // the internal gains alone cover the demand
  vorbereiten();
  EXPECT_EQ(hw->Bedarf()[Mittag], 0.0);
}

TEST_F(HeizwaermeTest, FitsTheDesignHeatLoadToAnAnnualDemand) {
  vorbereiten();
  const double beiSechstausend = [&] {
    p().Normwaermestrombedarf = 6000;
    vorbereiten();
    return double{p().WaermebedarfJaehrlich};
  }();
  struct Fall {
    const char* name;
    double ziel;  // [J]
    double pth;   // expected [W], 0 for: check the annual sum
  } const faelle[] = {
      {"target of 20,000 kWh", 20000 * 3.6e6, 0},
      {"met at the first iteration", beiSechstausend * (1 + 5e-6), 6000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Vorgabetyp = 1;
    p().WaermebedarfJaehrlich = f.ziel;
    vorbereiten();
    if (f.pth > 0) {
      EXPECT_EQ(double{p().Normwaermestrombedarf}, f.pth);
    }
    const double summe = std::accumulate(hw->Bedarf().begin(), hw->Bedarf().end(), 0.0) * 3600;
    EXPECT_NEAR(summe / f.ziel, 1.0, 1e-5);
    EXPECT_TRUE(hw->pruefeDaten(0));
  }

  // A model without demand keeps the first guess.
  p().Heizgrenztemperatur = -20;
  p().WaermebedarfJaehrlich = 1e10;
  vorbereiten();
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 6000.0);
  EXPECT_EQ(hw->Bedarf()[Mittag], 0.0);
}

// Days whose night hours are lowered to 1 °C and whose day hours carry
// internal gains larger than the target: the fit jumps between two values
// and never settles. The run must not start without a heating demand.
TEST_F(HeizwaermeTest, AFitThatDoesNotSettleStopsTheRun) {
  p().Absenkung = 20;
  p().Vorgabetyp = 1;
  p().WaermebedarfJaehrlich = 1e6 * 3600;
  vorbereiten();
  EXPECT_TRUE(hw->AnpassungGescheitert());
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 0.0);
  EXPECT_FALSE(hw->pruefeDaten(0));
  EXPECT_EQ(fehlernummern(), std::vector<int32_t>{6002});
  EXPECT_NE(hw->getFehlerliste().front().Meldung.find("HeizwaErme"), std::string::npos);

  p().WaermebedarfJaehrlich = 20000 * 3.6e6;
  vorbereiten();
  EXPECT_FALSE(hw->AnpassungGescheitert());
}

TEST_F(HeizwaermeTest, MonthlyValuesSwitchMonthsOffOrFailTheCheck) {
  // All months 0: the fit scales Pth to 0 and stops; every month is off.
  monatlich({});
  vorbereiten();
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 0.0);
  for (double f : hw->Monatsfaktoren()) EXPECT_EQ(f, 0.0);
  EXPECT_TRUE(hw->pruefeDaten(0));

  // The defaults' months at 0 °C: 31 days of 81,328.79 Wh; a zero March.
  const double januar = 31 * 81328.79 * 3600;
  const auto imWinter = [&] {  // June and July have no operating day
    std::array<double, 12> w;
    w.fill(januar);
    w[5] = w[6] = 0;
    return w;
  };
  std::array<double, 12> werte = imWinter();
  werte[2] = 0;
  monatlich(werte);
  vorbereiten();
  EXPECT_TRUE(hw->Plausibel());
  EXPECT_EQ(hw->Monatsfaktoren()[2], 0.0);
  EXPECT_EQ(hw->Bedarf()[(31 + 28 + 5) * 24 + Mittag], 0.0);
  EXPECT_GT(hw->Bedarf()[Mittag], 0.0);

  // A month whose model demand stays below half its value fails; December is
  // tested first.
  struct Fall {
    std::vector<int> zuHoch;
    const char* monat;
  } const faelle[] = {{{11}, "Dezember"}, {{0, 11}, "Dezember"}, {{2}, "MaErz"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.monat);
    werte = imWinter();
    for (int m : f.zuHoch) werte[static_cast<size_t>(m)] = 40 * januar;
    monatlich(werte);
    vorbereiten();
    EXPECT_FALSE(hw->Plausibel());
    for (double faktor : hw->Monatsfaktoren()) EXPECT_EQ(faktor, 1.0);
    EXPECT_FALSE(hw->pruefeDaten(0));
    EXPECT_FALSE(hw->pruefeDaten(0));  // a repeated check reports once
    ASSERT_EQ(fehlernummern(), std::vector<int32_t>{6001});
    EXPECT_NE(hw->getFehlerliste().front().Meldung.find(f.monat), std::string::npos);
  }
}

// A reader standing in for the measured-data import: 1,000 W every hour but
// hours 8 and 9, which carry the marks of a missing value.
class TMessHeizung : public TMessdatenQuelle {
public:
  int32_t getSpalte(const std::string& name) override { return name == "E-Heiz" ? 4 : 0; }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> spalten(positionen.size(), std::vector<double>(StundenImJahr, 1000.0));
    spalten[0][8] = MesswertFehlt;
    spalten[0][9] = MesswertVorhandenBis;
    return spalten;
  }
};

TEST_F(HeizwaermeTest, MeasuredDemandDrivesTheRun) {
  SetzeMessdatenImportFabrik([](const std::string&) { return std::make_unique<TMessHeizung>(); });
  TDatenimportRec messdaten{};
  messdaten.Aktiv = 1;
  messdaten.MitHeizung = 1;
  messdaten.Heizgrenztemperatur = 15;
  messdaten.Raumtemperatur = 20;
  messdaten.Normaussentemperatur = -10;
  vorbereiten(&messdaten);
  EXPECT_EQ(double{p().Heizgrenztemperatur}, 15.0);
  EXPECT_EQ(double{p().Norminnentemperatur}, 20.0);
  EXPECT_EQ(double{p().Normaussentemperatur}, -10.0);
  EXPECT_EQ(hw->findeErgrecKurz("E-Heiz Mess.")->Ausgabe, ErgrecNichtAusgeben);
  EXPECT_EQ(hw->findeErgrecKurz("E-Heiz Messw. vorh.")->Ausgabe, ErgrecNichtAusgeben);
  std::string knopf;
  hw->getSpeedButtonName(knopf);
  EXPECT_EQ(knopf, "THEIZWAERME_SPBTNMESSDATEN");

  hw->initrechne(true, nullptr);
  const double modell = 6500 * (20 - 0.0) / 30 - 650;
  const struct {
    int32_t stunde;
    double bedarf, gemessen, vorhanden;
  } faelle[] = {{7, 1000, 1000, 1}, {8, modell, 0, 0}, {9, modell, 0, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.stunde);
    TSimZeit zeit;
    SetzeMinute(f.stunde * 60, zeit);
    Heizbedarfsschritt s;
    hw->rechne(zeit, &s);
    EXPECT_NEAR(s.Bedarf, f.bedarf, 1e-9);
    EXPECT_NEAR(hw->findeErgrecKurz("E-Heiz")->Wert, f.bedarf, 1e-9);
    EXPECT_EQ(hw->findeErgrecKurz("E-Heiz Mess.")->Wert, f.gemessen);
    EXPECT_EQ(hw->findeErgrecKurz("E-Heiz Messw. vorh.")->Wert, f.vorhanden);
  }
  THeizwaermeAbfrage abfrage;
  hw->getparams(&abfrage);
  EXPECT_EQ(abfrage.Messdaten, &messdaten);

  messdaten.Aktiv = 0;  // switched off: the model again, no measured table
  vorbereiten(&messdaten);
  EXPECT_EQ(hw->Messreihe(), nullptr);
  EXPECT_NEAR(hw->Bedarf()[7], modell, 1e-9);
}

TEST_F(HeizwaermeTest, ExchangesWithItsOwner) {
  vorbereiten();
  double normaussen = 0;
  hw->geturkompdata(3, &normaussen);
  EXPECT_EQ(normaussen, -12.0);
  TAnlagenStatusRec status{};
  status.Nutzwaermebedarf = 100;
  hw->geturkompdata(DatenIdAnlagenstatus, &status);
  EXPECT_NEAR(status.Nutzwaermebedarf, 100 + p().WaermebedarfJaehrlich / 3600, 1e-6);
  // Id 20 of a demand given by its design load: no given months, but the
  // months of the hourly demand, which add up to the annual demand, the
  // winter's above the summer's.
  THeizwaermeBedarfsBerechnung modell;
  hw->geturkompdata(DatenIdHeizbedarfAbfragen, &modell);
  EXPECT_EQ(modell.Vorgabetyp, 0);
  EXPECT_EQ(modell.Vorgegeben.Summe(), 0.0);
  EXPECT_NEAR(modell.Berechnet.Summe(), p().WaermebedarfJaehrlich, 1e-9 * p().WaermebedarfJaehrlich);
  EXPECT_GT(modell.Berechnet.Wert(0), modell.Berechnet.Wert(6));
  EXPECT_EQ(&Monatsbedarf(modell), &modell.Berechnet);

  // Id 14 takes the object's input and answers with the fitted load.
  THeizwaermeBedarfsBerechnung b;
  hw->FuelleBedarfsBerechnung(b);
  b.Vorgabetyp = 1;
  b.Jahresbedarf = 20000 * 3.6e6;
  b.Flaeche = 200;
  hw->geturkompdata(DatenIdHeizbedarfRechnen, &b);
  EXPECT_EQ(p().Vorgabetyp, 1);
  EXPECT_EQ(double{p().Bruttogeschossflaeche}, 200.0);
  EXPECT_GT(b.Normwaermestrombedarf, 0.0);
  EXPECT_EQ(b.Normwaermestrombedarf, double{p().Normwaermestrombedarf});

  monatlich({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  THeizwaermeBedarfsBerechnung abfrage;
  hw->geturkompdata(DatenIdHeizbedarfAbfragen, &abfrage);
  EXPECT_EQ(abfrage.Vorgabetyp, 2);
  EXPECT_EQ(abfrage.Flaeche, 200.0);
  EXPECT_EQ(abfrage.Vorgegeben.Summe(), 78.0);
  EXPECT_EQ(&Monatsbedarf(abfrage), &abfrage.Vorgegeben);

  TMainInfo info{};
  hw->getmaininfo(info);
  EXPECT_EQ(info.Hzgbez.str(), "HeizwaErme");
  EXPECT_EQ(info.Normwaermestrombedarf, double{p().Normwaermestrombedarf});
  EXPECT_FALSE(info.DatenImportHeizung);
}

TEST_F(HeizwaermeTest, QuickDesignWithTheAssistant) {
  auto assi = std::make_unique<TQUEL_assiData>();
  assi->Heizflaeche = 100;
  assi->Gebaeudetyp = 1;  // terraced: 140, 80, 55, 40 W/m²
  assi->HeizlastBekannt = 1;
  const struct {
    double heizlast;
    uint8_t standard;
  } faelle[] = {{6000, 2}, {6750, 1}, {4700, 3}, {4750, 2}, {100, 3}, {20000, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.heizlast);
    assi->Heizlast = f.heizlast;
    hw->TSSchnellauslegung(2, assi.get());
    EXPECT_EQ(assi->Daemmstandard, f.standard);
    EXPECT_EQ(double{p().Normwaermestrombedarf}, f.heizlast);
    EXPECT_EQ(double{p().Bruttogeschossflaeche}, 100.0);
  }
  assi->HeizlastBekannt = 0;
  assi->Gebaeudetyp = 2;
  assi->Daemmstandard = 3;
  hw->TSSchnellauslegung(2, assi.get());
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 3500.0);

  p().Normwaermestrombedarf = 6500;
  p().Bruttogeschossflaeche = 130;
  vorbereiten();
  hw->TSSchnellauslegung(3, assi.get());
  EXPECT_NEAR(double{assi->Heizbedarf[0]}, 81.32879, 1e-4);
  EXPECT_EQ(double{assi->Heizbedarf[160]}, 0.0);
}

TEST_F(HeizwaermeTest, ReadsItsNamedParameters) {
  const auto uebernimm = [&](const std::string& parameter, TReadingErrors& fehler) {
    pugi::xml_document dokument;
    ASSERT_TRUE(dokument.load_string(("<system name=\"S\"><heating name=\"H\">" + parameter + "</heating></system>").c_str()));
    TConfigurationReader leser(dokument, &fehler);
    leser.Betreten("system", "S", 0, "");
    leser.Betreten("heating", "H", 0, "");
    hw->uebernimmDaten(&leser);
  };
  const auto par = [](const std::string& name, const std::string& wert) {
    return "<parameter name=\"" + name + "\">" + wert + "</parameter>";
  };
  p().ErzeugerwaermeabgabenMonatlich[4] = 99;
  TReadingErrors fehler;
  uebernimm(par("Vorgabetyp", "2") + par("ErzeugerwaermeabgabenMonatlich", "1;2;3;4;5;6;7;8;9;10;11;12") +
                par("Bruttogeschossflaeche", "150") + par("Norminnentemperatur", "20") +
                par("Normaussentemperatur", "-14") + par("Heizgrenztemperatur", "15") +
                par("Normwaermestrombedarf", "7000"),
            fehler);
  EXPECT_TRUE(fehler.Fehlend.empty());
  EXPECT_EQ(p().Vorgabetyp, 2);
  EXPECT_EQ(p().ErzeugerwaermeabgabenMonatlich[4], 5.0);
  EXPECT_EQ(double{p().Bruttogeschossflaeche}, 150.0);
  EXPECT_EQ(double{p().Normaussentemperatur}, -14.0);
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 7000.0);

  // An unknown mode clears the monthly values and names both inputs.
  TReadingErrors unbekannt;
  uebernimm(par("Vorgabetyp", "5"), unbekannt);
  EXPECT_EQ(p().ErzeugerwaermeabgabenMonatlich[4], 0.0);
  ASSERT_FALSE(unbekannt.Fehlend.empty());
  EXPECT_NE(unbekannt.Fehlend.front().find("WaermebedarfJaehrlich|ErzeugerwaermeabgabenMonatlich"), std::string::npos);
}

TEST_F(HeizwaermeTest, ReportsDemandGainsAndOperation) {
  vorbereiten();
  hw->initrechne(false, nullptr);
  const auto zeilen = berichtszeilen(*hw);
  // The value beside the label, wherever on its row the label stands.
  const auto zeile = [&](const std::string& label) -> std::string {
    for (const auto& z : zeilen)
      for (size_t i = 0; i + 4 < z.size(); ++i)
        if (z[i] == "text" && z[i + 1] == label) return z[i + 4];
    return "?";
  };
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.front()[1], "HeizwaErme");
  EXPECT_EQ(zeile("Kein Betrieb:"), "1.6   -   31.7");
  EXPECT_EQ(zeile("Absenkungszeiten:"), "  0 : 00   -     6 : 00");
  EXPECT_EQ(zeile("Volllaststunden:"), "3804 Stunden");
  EXPECT_EQ(zeile("Betriebstage:"), "304 Tage");
  EXPECT_EQ(zeile("Fenstertyp:"), "2 Scheiben-Isolierglas, unbeschichtet, Normalglas");

  for (auto& tag : p().Absenkstunden) std::fill(std::begin(tag), std::end(tag), uint8_t{0});
  const auto ohneAbsenkung = berichtszeilen(*hw);
  EXPECT_EQ(ohneAbsenkung.size(), zeilen.size() - 1);  // "keine" in place of two periods
  EXPECT_NE(std::find(ohneAbsenkung.begin(), ohneAbsenkung.end(),
                      std::vector<std::string>{"text", "Absenkungszeiten:", "LL_TEXT", "wert", "keine", "LL_TEXT"}),
            ohneAbsenkung.end());
}

}  // namespace
