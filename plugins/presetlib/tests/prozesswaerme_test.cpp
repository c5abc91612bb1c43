// The process-heat loads: the hourly table from the profile, measured
// demand, the step of both loads, the design record, the annual summary,
// the report, the saved blocks and what a stored tree or a record handed in
// may hold.
#include "plugins/presetlib/prozesswaerme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/presetlib/prozesswaerme100.h"
#include "plugins/presetlib/tests/presetumgebung.h"

namespace {

constexpr double cp = 4180;
constexpr double Tagesbedarf = 71999998.4;  // the default [J]

class ProzesswaermeTest : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    pw = NeueKomponente<TProzesswaerme>("ProzesswaErme");
    pw->setzedefaultwerte(0, nullptr);
    profil().setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    Freigeben(pw);
    SetzeMessdatenImportFabrik({});
    PresetTest::TearDown();
  }
  TProzesswaermeParameter& p() { return pw->Parameter(); }
  TLastgang& profil() { return dynamic_cast<TLastgang&>(*pw->Lastgang()); }
  // Every hour, weekday and month weighs the same: each hour of an
  // operating day carries a 24th of the daily demand.
  void gleichmaessig(double leistung) {
    std::fill(profil().Profil().Werte.begin(), profil().Profil().Werte.begin() + LastgangFaktor, 100.0);
    p().Tagesbedarf = leistung * 3600 * 24;
  }
  void vorbereiten(TProzesswaermeImportRec* messdaten = nullptr) {
    bool bereit = true;
    pw->vorausrechne(nullptr, bereit, messdaten);
  }
  // One step of `laenge` minutes at the hour of the year with the supply offered.
  Prozesswaermeschnittstelle schritt(int32_t stunde, double vorlauf, int32_t laenge = 60) {
    TSimZeit zeit;
    zeit.Schritt = laenge;
    SetzeMinute(stunde * 60, zeit);
    Prozesswaermeschnittstelle r;
    r.Vorlauf = vorlauf;
    pw->rechne(zeit, &r);
    return r;
  }
  static int32_t tagesart(int32_t tag) {
    TSimZeit uhr;
    SetzeMinute(tag * MinutenProTag, uhr);
    return Tagesart(uhr, TFeiertagstabelle{});
  }
  const Ergrec& erg(const char* kurzname) { return *pw->findeErgrecKurz(kurzname); }
  double summe() const { return std::accumulate(pw->Stundentabelle().begin(), pw->Stundentabelle().end(), 0.0); }

  TProzesswaerme* pw = nullptr;
};

// The year's table: operating days x daily demand, spread by the profile.
TEST_F(ProzesswaermeTest, TheTableSpreadsTheDailyDemandOverTheOperatingDays) {
  struct Fall {
    const char* name;
    std::function<void()> aendere;
    double jahr;  // expected annual demand [J]
    int32_t tage;
  };
  const auto sonntagOhneStunden = [this] {
    std::fill(profil().Profil().Werte.begin() + 6 * 24, profil().Profil().Werte.begin() + 7 * 24, 0.0);
  };
  const Fall faelle[] = {
      {"the defaults operate every day", [] {}, 365 * Tagesbedarf, 365},
      {"a Sunday row of zeros", sonntagOhneStunden, -1, 365},
      {"no operating day", [this] { std::fill(std::begin(p().Betriebstage), std::end(p().Betriebstage), uint8_t{0}); }, 0, 0},
      {"an all-zero profile", [this] { profil().Profil().Werte.fill(0); }, 0, 365},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Tagesbedarf = Tagesbedarf;
    std::fill(std::begin(p().Betriebstage), std::end(p().Betriebstage), uint8_t{1});
    profil().setzedefaultwerte(0, nullptr);
    f.aendere();
    vorbereiten();
    EXPECT_EQ(pw->Betriebstage(), f.tage);
    if (f.jahr >= 0) {
      EXPECT_NEAR(summe(), f.jahr, 1e-9 * std::max(f.jahr, 1.0));
    }
    EXPECT_DOUBLE_EQ(pw->Jahresbedarf(), summe());
    EXPECT_DOUBLE_EQ(pw->MaxStundenbedarf(), *std::max_element(pw->Stundentabelle().begin(), pw->Stundentabelle().end()));
  }
  // With the Sunday row of zeros Sundays draw nothing, the other days
  // keep their share.
  profil().setzedefaultwerte(0, nullptr);
  sonntagOhneStunden();
  vorbereiten();
  const auto tag = [&](int32_t t) {
    return std::accumulate(pw->Stundentabelle().begin() + t * 24, pw->Stundentabelle().begin() + t * 24 + 24, 0.0);
  };
  for (int32_t t = 0; t < 14; ++t) {
    SCOPED_TRACE(t);
    if (tagesart(t) == 6) EXPECT_EQ(tag(t), 0.0);
    else EXPECT_GT(tag(t), 0.0);
  }

  // 20 kWh a day make 7,300 kWh; hour 7 of a working day takes
  // 100 / 1,090.56 of the day.
  profil().setzedefaultwerte(0, nullptr);
  vorbereiten();
  EXPECT_NEAR(pw->Jahresbedarf() / 3.6e6, 7300.0, 0.05);
  int32_t werktag = 0;
  while (tagesart(werktag) >= 5) ++werktag;
  EXPECT_NEAR(pw->Stundentabelle()[werktag * 24 + 7] / tag(werktag), 100 / 1090.56, 1e-12);
  Prozesswaermekennwerte k;
  pw->getparams(&k);
  EXPECT_EQ(k.Jahresbedarf, pw->Jahresbedarf());
  EXPECT_EQ(k.MaxStundenbedarf, pw->MaxStundenbedarf());
}

// The hour's demand is drawn from 60 °C on, at 40 °C return; below, or at a
// supply not above the return, nothing is drawn.
TEST_F(ProzesswaermeTest, TheStepDrawsTheDemandWhileTheSupplyIsHotEnough) {
  gleichmaessig(3600);
  vorbereiten();
  struct Fall {
    const char* name;
    double minimum, vorlauf;
    double strom;  // [kg/s]
  };
  const Fall faelle[] = {
      {"exactly the minimum supply", 60, 60, 3600 / (20 * cp)},
      {"hotter supply draws less", 60, 80, 3600 / (40 * cp)},
      {"just below the minimum", 60, 59.9, 0},
      {"a minimum at the return, supply at the return", 40, 40, 0},
      {"supply below the return", 30, 35, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().MinVorlauftemperatur = f.minimum;
    const Prozesswaermeschnittstelle r = schritt(10, f.vorlauf, 6);
    EXPECT_NEAR(r.Massenstrom, f.strom, 1e-12);
    EXPECT_EQ(r.Nennvorlauf, 80);
    EXPECT_EQ(r.Ruecklauf, 40);
    const bool liefert = f.strom > 0;
    EXPECT_NEAR(erg("E-PW").Wert, liefert ? 3600 : 0, 1e-9);
    EXPECT_NEAR(erg("E-PW Vorg.").Wert, 3600, 1e-9);
    EXPECT_EQ(erg("Vp-PW").Wert, r.Massenstrom);
    EXPECT_EQ(erg("T-PW VL").Wert, f.vorlauf);
    EXPECT_EQ(erg("T-PW RL").Wert, liefert ? 40 * 6 : 0);
    EXPECT_EQ(erg("T-PW RL").Wert2, liefert ? 6 : 0);
  }
  EXPECT_NEAR(3600 / (20 * cp), 0.043062, 1e-6);
}

TEST_F(ProzesswaermeTest, TheDesignTakesThePeakHour) {
  gleichmaessig(3600);
  vorbereiten();
  Prozesswaermeauslegung a;
  pw->initrechne(true, &a);
  EXPECT_NEAR(a.Spitzenleistung, 3600, 1e-9);
  EXPECT_NEAR(a.Spitzenmassenstrom, 3600 / (40 * cp), 1e-12);
  EXPECT_EQ(a.Nennvorlauf, 80);
  p().Ruecklauftemperatur = 80;
  pw->initrechne(true, &a);
  EXPECT_EQ(a.Spitzenmassenstrom, 0);
  pw->initrechne(true, nullptr);  // without a record nothing happens
}

// A reader of a measured-data file whose "E-PW Vorg." column holds 5,000 W
// in every hour but the first 24, which are missing.
class TMessbedarf : public TMessdatenQuelle {
public:
  int32_t getSpalte(const std::string& name) override { return name == "E-PW Vorg." ? 4 : 0; }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> spalten(positionen.size(), std::vector<double>(StundenImJahr, 5000.0));
    std::fill(spalten[0].begin(), spalten[0].begin() + 24, MesswertFehlt);
    return spalten;
  }
};

TEST_F(ProzesswaermeTest, MeasuredHoursReplaceTheProfileAndCountInTheTotals) {
  TProzesswaermeImportRec messdaten{};
  messdaten.Aktiv = 1;
  messdaten.MitProzesswaerme = 1;
  messdaten.Vorlauftemperatur = 90;
  messdaten.MinVorlauftemperatur = 70;
  messdaten.Ruecklauftemperatur = 50;
  messdaten.Datei.setze("messung.csv");

  // Without a reader no file opens: the profile's table stands, the
  // settings' temperatures are taken all the same.
  vorbereiten(&messdaten);
  const auto& t = pw->Stundentabelle();
  const double ersterTag = std::accumulate(t.begin(), t.begin() + 24, 0.0);
  EXPECT_NEAR(pw->Jahresbedarf(), 365 * Tagesbedarf, 1e-9 * 365 * Tagesbedarf);
  EXPECT_EQ(p().Ruecklauftemperatur, 50);
  EXPECT_EQ(erg("E-PW Mess.").Ausgabe, ErgrecNichtAusgeben);
  std::string knopf;
  pw->getSpeedButtonName(knopf);
  EXPECT_EQ(knopf, "TPROZESSWAERME_SPBTNMESSDATEN");

  SetzeMessdatenImportFabrik([](const std::string&) { return std::make_unique<TMessbedarf>(); });
  vorbereiten(nullptr);  // the settings given before are kept
  EXPECT_EQ(std::accumulate(t.begin(), t.begin() + 24, 0.0), ersterTag);  // the missing day keeps the profile
  EXPECT_GT(t[7], 0.0);
  EXPECT_EQ(t[24], 5000.0 * 3600);
  EXPECT_NEAR(pw->Jahresbedarf(), ersterTag + 364 * 24 * 5000.0 * 3600, 1e-3);
  EXPECT_EQ(pw->MaxStundenbedarf(), *std::max_element(t.begin(), t.end()));

  // The step: a measured hour sets the measured records, a missing one
  // clears them and keeps the profile's demand.
  schritt(30, 90);
  EXPECT_EQ(erg("E-PW Vorg.").Wert, 5000);
  EXPECT_EQ(erg("E-PW Mess.").Wert, 5000);
  EXPECT_EQ(erg("E-PW Messw. vorh.").Wert, 1);
  EXPECT_NEAR(erg("Vp-PW").Wert, 5000 / (40 * cp), 1e-12);
  schritt(7, 90);
  EXPECT_NEAR(erg("E-PW Vorg.").Wert, t[7] / 3600, 1e-9);
  EXPECT_EQ(erg("E-PW Mess.").Wert, 0);
  EXPECT_EQ(erg("E-PW Messw. vorh.").Wert, 0);

  // Switched off, the profile serves again.
  messdaten.Aktiv = 0;
  vorbereiten(&messdaten);
  EXPECT_NEAR(pw->Jahresbedarf(), 365 * Tagesbedarf, 1e-9 * 365 * Tagesbedarf);
  pw->getSpeedButtonName(knopf);
  EXPECT_EQ(knopf, "TProzesswaerme_spbtn");
}

TEST_F(ProzesswaermeTest, SummaryAndReport) {
  vorbereiten();
  pw->findeErgrecKurz("E-PW Vorg.")->Jahr = 2.6e10;
  pw->findeErgrecKurz("E-PW")->Jahr = 2.5e10;
  auto info = std::make_unique<TMainInfo>();
  pw->getmaininfo(*info);
  EXPECT_EQ(info->EBedarfPW, 2.6e10);
  EXPECT_EQ(info->ELieferPW, 2.5e10);
  const TProzesswaermeInfo& i = info->Prozesswaerme;
  EXPECT_EQ(i.Vorlauf, 80);
  EXPECT_EQ(i.Mindestvorlauf, 60);
  EXPECT_EQ(i.Ruecklauf, 40);
  EXPECT_EQ(i.Tagesbedarf, Tagesbedarf);
  EXPECT_EQ(i.Betriebstage, 365);
  EXPECT_EQ(i.Lastprofil.str(), "Mehrfamilienhaus");  // the profile's own name
  EXPECT_FALSE(i.Datenimport);

  p().Betriebstage[0] = p().Betriebstage[1] = 0;
  vorbereiten();
  std::vector<std::string> texte;
  for (const auto& zeile : berichtszeilen(*pw))
    for (size_t k = 0; k < zeile.size(); ++k)
      if (k % 3 == 1) texte.push_back(zeile[k]);
  const auto folgt = [&](const std::string& text) {
    const auto stelle = std::find(texte.begin(), texte.end(), text);
    return stelle == texte.end() || stelle + 1 == texte.end() ? std::string("?") : *(stelle + 1);
  };
  EXPECT_EQ(texte.front(), "ProzesswaErme");
  EXPECT_EQ(texte[1], "-");  // no picture
  EXPECT_NE(folgt("Maximaler Stundenverbrauch"), "?");
  EXPECT_EQ(folgt("Betriebstage"), "363 Tage");
  EXPECT_NE(folgt("Kein Betrieb"), "?");
  EXPECT_EQ(std::count(texte.begin(), texte.end(), "Maximaler Tagesverbrauch"), 0);

  TProzesswaermeImportRec messdaten{};
  messdaten.Aktiv = messdaten.MitProzesswaerme = 1;
  vorbereiten(&messdaten);
  pw->getmaininfo(*info);
  EXPECT_TRUE(info->Prozesswaerme.Datenimport);
  EXPECT_EQ(info->Prozesswaerme.Lastprofil.str(), "Datenimport aktiviert");
  texte.clear();
  for (const auto& zeile : berichtszeilen(*pw))
    for (const std::string& w : zeile) texte.push_back(w);
  EXPECT_NE(std::find(texte.begin(), texte.end(), "Datenimport aktiviert"), texte.end());
  EXPECT_EQ(std::find(texte.begin(), texte.end(), "Betriebstage"), texte.end());
}

// Saved and loaded, both blocks come back byte for byte, reserved bytes
// included.
TEST_F(ProzesswaermeTest, BothBlocksSurviveTheBuffer) {
  const auto rundreise = [](TAbstractKomp& k, TAbstractKomp& geladen) {
    TKomponentenpuffer puffer;
    k.speichern(puffer);
    puffer.ZurueckAuf(0);
    geladen.laden(true, nullptr, puffer, nullptr);
    TKomponentenpuffer wieder;
    geladen.speichern(wieder);
    return puffer.Anzahl() == wieder.Anzahl() && std::memcmp(puffer.Daten(), wieder.Daten(), puffer.Anzahl()) == 0;
  };
  p().Reserve[0] = 7;
  p().Reserve[2] = 9;
  p().Betriebstage[100] = 0;
  auto* geladen = new TProzesswaerme;
  ++Pfade().Urkompindex;
  EXPECT_TRUE(rundreise(*pw, *geladen));
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &p(), sizeof(TProzesswaermeParameter)), 0);
  ASSERT_NE(geladen->Lastgang(), nullptr);
  EXPECT_EQ(geladen->Lastgang()->getKennungPtr()->Klassenname.str(), "TLastgang");
  Freigeben(geladen);

  auto* voll = NeueKomponente<TProzesswaerme100>("100");
  voll->setzedefaultwerte(0, nullptr);
  voll->Parameter().Reserve[1] = 5;
  voll->Parameter().Volumenstrom = 0.25;
  auto* geladen100 = new TProzesswaerme100;
  ++Pfade().Urkompindex;
  EXPECT_TRUE(rundreise(*voll, *geladen100));
  EXPECT_EQ(std::memcmp(&geladen100->Parameter(), &voll->Parameter(), sizeof(TProzesswaerme100Parameter)), 0);
  Freigeben(geladen100);
  Freigeben(voll);
}

// A stored load whose profile place holds another class is refused before
// anything is made, naming the place; a record of another size is refused.
TEST_F(ProzesswaermeTest, RefusesAWrongClassInItsPlaceAndAWrongRecord) {
  TKomponentenpuffer puffer;
  pw->speichern(puffer);
  std::vector<uint8_t> bytes(puffer.Daten(), puffer.Daten() + puffer.Anzahl());
  const size_t platz = sizeof(TKomponentenKennung) + sizeof(TProzesswaermeParameter) + 7 * sizeof(Ergrec);
  ASSERT_LT(platz + 512, bytes.size());
  const auto setzeText = [&](size_t offset, const std::string& text) {
    bytes[offset] = static_cast<uint8_t>(text.size());
    std::memcpy(&bytes[offset + 1], text.data(), text.size());
  };
  setzeText(platz, "Wetter");
  setzeText(platz + 256, "TWetter");
  TKomponentenpuffer falsch;
  falsch.UebernimmBytes(bytes.data(), bytes.size());
  auto* geladen = new TProzesswaerme;
  ++Pfade().Urkompindex;
  const int32_t vorher = Pfade().Urkompindex;
  try {
    geladen->laden(true, nullptr, falsch, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerUnterkomponenteNichtLadbar);
    EXPECT_NE(std::string(e.what()).find("Platz 1"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  Freigeben(geladen);

  double falscherSatz = 0;
  try {
    pw->getparams(&falscherSatz);
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
  }
}

class Prozesswaerme100Test : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    pw = NeueKomponente<TProzesswaerme100>("ProzesswaErme mit 100% Deckung");
    pw->setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    Freigeben(pw);
    PresetTest::TearDown();
  }
  TProzesswaerme100* pw = nullptr;
};

// Switched on at 60 °C the default 1 kg/s returned at 20 °C carries
// 40 K x 4,180 J/(kg K); switched off the owner still learns return and
// flow, while the results show no flow.
TEST_F(Prozesswaerme100Test, TakesItsFixedFlowWhileSwitchedOn) {
  TSimZeit zeit;
  zeit.Schritt = 1;
  Prozesswaerme100Schnittstelle r;
  r.Vorlauf = 60;
  r.Eingeschaltet = 1;
  pw->rechne(zeit, &r);
  EXPECT_DOUBLE_EQ(pw->findeErgrecKurz("E-PW")->Wert, 167200);
  EXPECT_EQ(pw->findeErgrecKurz("Vp-PW")->Wert, 1);
  r.Eingeschaltet = 0;
  r.Ruecklauf = r.Massenstrom = -1;
  pw->rechne(zeit, &r);
  EXPECT_EQ(r.Ruecklauf, 20);
  EXPECT_EQ(r.Massenstrom, 1);
  EXPECT_EQ(pw->findeErgrecKurz("E-PW")->Wert, 0);
  EXPECT_EQ(pw->findeErgrecKurz("Vp-PW")->Wert, 0);
  EXPECT_EQ(pw->findeErgrecKurz("T-PW RL")->Wert, 20);
  EXPECT_EQ(pw->findeErgrecKurz("T-PW VL")->Wert, 60);

  pw->Parameter().Betriebstage[3] = 0;
  pw->findeErgrecKurz("E-PW")->Jahr = 4e9;
  auto info = std::make_unique<TMainInfo>();
  pw->getmaininfo(*info);
  EXPECT_EQ(info->ELieferPW, 4e9);
  EXPECT_EQ(info->Prozesswaerme.Ruecklauf, 20);
  EXPECT_EQ(info->Prozesswaerme.Volumenstrom, 1);
  EXPECT_EQ(info->Prozesswaerme.Betriebstage, 364);
}

}  // namespace
