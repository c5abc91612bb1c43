// The heating circuits: design flows, the heating curve, delivery with its
// carry-over, the charged mass, the base-load split, repeated steps, the
// exchange with the owner, results, report and quick design.
#include "plugins/presetlib/heizkreis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/presetlib/tests/presetumgebung.h"

namespace {

constexpr double cp = 4180;

class HeizkreisTest : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    hk = NeueKomponente<THeizkreis>("Heizkreis");
    hk->setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    Freigeben(hk);
    PresetTest::TearDown();
  }
  THeizkreisParameter& p() { return hk->Parameter(); }
  Heizkreisauslegung auslegen(double heizlast = 6500, bool speichermasse = false) {
    Heizkreisauslegung d;
    d.Raumtemperatur = 21;
    d.Heizlast = heizlast;
    d.Speichermasse = speichermasse ? 1 : 0;
    hk->initrechne(true, &d);
    return d;
  }
  // One step beginning at the minute of the year, both sources at `quelle`.
  Heizkreisschnittstelle schritt(int32_t minute, double bedarf, double lastanteil, double quelle,
                                 int32_t laenge = 60) {
    TSimZeit zeit;
    zeit.Schritt = laenge;
    SetzeMinute(minute, zeit);
    Heizkreisschnittstelle r;
    r.QuelleHT = r.QuelleNT = quelle;
    r.Bedarf = bedarf;
    r.Lastanteil = lastanteil;
    hk->rechne(zeit, &r);
    return r;
  }
  const Ergrec& erg(size_t i) { return *hk->getErgrecListe()[i]; }
  THeizkreis* hk = nullptr;
};

// Low-temperature circuit only, 40/25 °C, 6,500 W: the design flow carries
// the load at 15 K, the largest flow is half as much again; the HT circuit
// takes no part.
TEST_F(HeizkreisTest, TheDefaultsDesignTheLowTemperatureCircuitAlone) {
  const Heizkreisauslegung d = auslegen();
  EXPECT_NEAR(hk->AuslegungsstromNT(), 0.103668, 1e-6);
  EXPECT_EQ(hk->AuslegungsstromHT(), 0.0);
  EXPECT_NEAR(d.MaxMassenstrom, 0.155502, 1e-6);
  EXPECT_EQ(d.NTAktiv, 1);
  EXPECT_EQ(d.HTAktiv, 0);
  EXPECT_EQ(d.MaxVorlauf, 40.0);
  EXPECT_EQ(hk->Startvorlauf(), 40.0);
  uint8_t art = 99;
  hk->geturkompdata(DatenIdHeizkreisart, &art);
  EXPECT_EQ(art, HeizkreisNurNT);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// At load fraction 0.53846 the return lies between room + 5 and design
// return, the supply lifts it by the demand at design flow, and the source
// water at 60 °C is mixed down to it.
TEST_F(HeizkreisTest, OneStepMixesTheSourceDownToTheHeatingCurve) {
  auslegen();
  const Heizkreisschnittstelle r = schritt(600, 3486.36, 0.53846, 60);
  EXPECT_NEAR(r.RuecklaufNT, 25.46, 0.005);
  EXPECT_NEAR(r.VorlaufSollNT, 33.51, 0.005);
  EXPECT_NEAR(r.MassenstromNT, 0.024149, 1e-6);
  EXPECT_NEAR(r.LeistungNT, 3486.36, 1e-6);
  EXPECT_EQ(r.MassenstromHT, 0.0);
  EXPECT_EQ(r.LeistungHT, 0.0);
  // The circuit itself runs at design flow: supply delivered = supply asked for.
  EXPECT_NEAR(erg(4).Wert, r.VorlaufSollNT, 1e-12);
  const double kreisstrom = r.LeistungNT / cp / (erg(4).Wert - r.RuecklaufNT);
  EXPECT_NEAR(kreisstrom, hk->AuslegungsstromNT(), 1e-9);
  EXPECT_NEAR(hk->UebertragNT(), 0.0, 1e-6);
}

// Both circuits at half the load: load fraction 0 gives returns of room +
// 5 K; load fraction 1 with the design demand asks for the design supply;
// more than the design flow can carry is asked for as design supply + 5 K,
// and the flow cap carries the rest over.
TEST_F(HeizkreisTest, TheHeatingCurveOfBothCircuits) {
  p().ProzHochtemperatur = 0.5;
  p().ProzNiedertemperatur = 0.5;
  const Heizkreisauslegung d = auslegen();
  EXPECT_EQ(d.HTAktiv, 1);
  EXPECT_EQ(d.MaxVorlauf, 60.0);
  const struct {
    double bedarf, lastanteil;
    double ruecklaufHT, sollHT, ruecklaufNT, sollNT;
  } faelle[] = {
      {1000, 0, 26, 26 + 500 / (cp * 3250 / (20 * cp)), 26, 26 + 500 / (cp * 3250 / (15 * cp))},
      {6500, 1, 40, 60, 25, 40},
      {14000, 1, 40, 65, 25, 45},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bedarf);
    const Heizkreisschnittstelle r = schritt(600, f.bedarf, f.lastanteil, 90);
    EXPECT_NEAR(r.RuecklaufHT, f.ruecklaufHT, 1e-9);
    EXPECT_NEAR(r.VorlaufSollHT, f.sollHT, 1e-9);
    EXPECT_NEAR(r.RuecklaufNT, f.ruecklaufNT, 1e-9);
    EXPECT_NEAR(r.VorlaufSollNT, f.sollNT, 1e-9);
    EXPECT_NEAR(erg(6).Wert, std::max(f.sollHT, f.sollNT), 1e-9);
  }
  // The last step delivered what 1.5 times the design flow carries at the
  // design supply and carried the rest.
  const double geliefert = 1.5 * hk->AuslegungsstromNT() * cp * (45 - 25);
  EXPECT_NEAR(erg(1).Wert, geliefert, 1e-6);
  EXPECT_NEAR(hk->UebertragNT(), 60 * (7000 - geliefert), 1e-6);
}

// A source 1 K above the return still delivers; one below carries the heat
// to the next step, which delivers it; what is carried at the end of a day
// is dropped at midnight.
TEST_F(HeizkreisTest, ACarryOverWaitsForTheSourceButNotForTheNextDay) {
  auslegen();
  Heizkreisschnittstelle r = schritt(600, 400, 0, 27);  // return 26 °C
  EXPECT_NEAR(r.LeistungNT, 400, 1e-9);
  EXPECT_NEAR(r.MassenstromNT, 400 / cp / 1, 1e-12);

  r = schritt(660, 1000, 0, 26.99);
  EXPECT_EQ(r.LeistungNT, 0.0);
  EXPECT_EQ(r.MassenstromNT, 0.0);
  EXPECT_EQ(r.RuecklaufNT, 0.0);
  EXPECT_GT(r.VorlaufSollNT, 26.0);  // still asked for
  EXPECT_NEAR(hk->UebertragNT(), 60000, 1e-9);
  r = schritt(720, 1000, 0, 60);
  EXPECT_NEAR(r.LeistungNT, 2000, 1e-9);
  EXPECT_NEAR(hk->UebertragNT(), 0, 1e-9);

  schritt(1380, 1000, 0, 0);  // 23:00, no source
  EXPECT_NEAR(hk->UebertragNT(), 60000, 1e-9);
  r = schritt(1440, 1000, 0, 60);  // midnight
  EXPECT_NEAR(r.LeistungNT, 1000, 1e-9);

  // A demand below 0.1 K of spread at design flow waits as well.
  const double schwelle = 0.1 * hk->AuslegungsstromNT() * cp;
  r = schritt(1500, 0.9 * schwelle, 0, 60);
  EXPECT_EQ(r.LeistungNT, 0.0);
  EXPECT_EQ(r.VorlaufSollNT, 0.0);
  r = schritt(1560, 0.9 * schwelle, 0, 60);
  EXPECT_NEAR(r.LeistungNT, 1.8 * schwelle, 1e-9);
}

// A step the year loop computes again starts from the state of its first
// pass: the carry-overs and the charged mass.
TEST_F(HeizkreisTest, ARepeatedStepStartsFromTheSameState) {
  p().ProzHochtemperatur = 0.5;
  auslegen();
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(*hk);
  speicher.Vorbereiten(600);
  schritt(600, 3000, 0.5, 0);
  const double ht = hk->UebertragHT(), nt = hk->UebertragNT();
  EXPECT_GT(ht, 0.0);
  for (int wiederholung = 0; wiederholung < 2; ++wiederholung) {
    speicher.Vorbereiten(600);
    schritt(600, 3000, 0.5, 0);
    EXPECT_EQ(hk->UebertragHT(), ht);
    EXPECT_EQ(hk->UebertragNT(), nt);
  }

  auslegen(6500, true);
  speicher.Erfasse(*hk);
  speicher.Vorbereiten(660);
  schritt(660, 6500, 1, 50);
  const double masse = hk->Massetemperatur();
  EXPECT_NE(masse, 40.0);
  speicher.Vorbereiten(660);
  schritt(660, 6500, 1, 50);
  EXPECT_EQ(hk->Massetemperatur(), masse);
}

// The hourly run of an owner without source temperature takes the start
// supply (the highest design supply of the circuits with a share).
TEST_F(HeizkreisTest, TheHourlyRunWithoutSourceTakesTheStartSupply) {
  auslegen();
  TSimZeit zeit;
  zeit.Schritt = 60;
  SetzeMinute(600, zeit);
  Heizkreisschnittstelle r;
  r.QuelleHT = r.QuelleNT = -150;
  r.Bedarf = 2000;
  r.Lastanteil = 0.5;
  hk->kurzrechne(zeit, &r);
  EXPECT_EQ(r.QuelleNT, 40.0);
  EXPECT_EQ(r.QuelleHT, 40.0);
  EXPECT_NEAR(r.LeistungNT, 2000, 1e-9);
}

// The charged mass (capacity: half an hour of the NT design load per K)
// is drawn down by the demand; the source charges it once it falls below
// the supply asked for and stops 2 K above; the NT power is the charging
// power and the mass never becomes hotter than the source.
TEST_F(HeizkreisTest, TheChargedMassKeepsItsHysteresis) {
  auslegen(6500, true);
  const double k = hk->Massekapazitaet();
  EXPECT_DOUBLE_EQ(k, 6500 * 3600 / 2.0);
  EXPECT_EQ(hk->Massetemperatur(), 40.0);
  // Load fraction 0.5: return 25.5 °C, supply asked for 33 °C.
  int starts = 0, stopps = 0;
  bool laedt = false;
  for (int h = 0; h < 200; ++h) {
    const double vorher = hk->Massetemperatur();
    const double entladen = std::max(vorher - 3600.0 * 3000 / k, 25.5);
    const Heizkreisschnittstelle r = schritt(h * 60, 3000, 0.5, 60);
    EXPECT_NEAR(r.VorlaufSollNT, 35, 1e-12);
    const bool jetzt = r.MassenstromNT > 0;
    if (jetzt && !laedt) {
      ++starts;
      EXPECT_LT(entladen, 33.0) << h;
    }
    if (!jetzt && laedt) {
      ++stopps;
      EXPECT_GE(entladen, 35.0) << h;
    }
    laedt = jetzt;
    if (jetzt) {
      EXPECT_NEAR(r.RuecklaufNT, 25.5, 1e-12);
      EXPECT_NEAR(r.LeistungNT, (60 - 25.5) * r.MassenstromNT * cp, 1e-6);
      EXPECT_NEAR(hk->Massetemperatur(), entladen + 3600 * r.LeistungNT / k, 1e-9);
    } else {
      EXPECT_EQ(r.LeistungNT, 0.0);
      EXPECT_EQ(r.RuecklaufNT, 0.0);
    }
  }
  EXPECT_GE(starts, 2);
  EXPECT_GE(stopps, 2);

  // A source just above the mass: the mass stops at the source, and the
  // power is what lifted it there.
  auslegen(6500, true);
  schritt(0, 6500, 1, 0);  // drawn down by 2 K to 38 °C
  ASSERT_NEAR(hk->Massetemperatur(), 38, 1e-9);
  const Heizkreisschnittstelle r = schritt(60, 0, 1, 38.5);
  EXPECT_EQ(hk->Massetemperatur(), 38.5);
  EXPECT_NEAR(r.LeistungNT * 3600, 0.5 * k, 1e-6);
  EXPECT_LT(r.MassenstromNT, hk->AuslegungsstromNT());
}

// Without an NT share the mass has no capacity: nothing is drawn from it
// or charged into it.
TEST_F(HeizkreisTest, AMassWithoutCapacityIsNotCharged) {
  p().ProzHochtemperatur = 1;
  p().ProzNiedertemperatur = 0;
  auslegen(6500, true);
  EXPECT_EQ(hk->Massekapazitaet(), 0.0);
  const Heizkreisschnittstelle r = schritt(600, 3000, 0.5, 60);
  EXPECT_EQ(r.LeistungNT, 0.0);
  EXPECT_EQ(r.MassenstromNT, 0.0);
  EXPECT_TRUE(std::isfinite(hk->Massetemperatur()));
  EXPECT_NEAR(r.LeistungHT, 3000, 1e-9);
}

// Base load up to 0.7: the NT circuit takes the whole demand up to 0.7 x
// 6,500 W = 4,550 W and the HT circuit the rest.
TEST_F(HeizkreisTest, TheBaseLoadGoesToTheLowTemperatureCircuit) {
  p().Prozaufteilung = 0;
  p().Grundlastbis = 0.7;
  const Heizkreisauslegung d = auslegen();
  EXPECT_EQ(d.HTAktiv, 1);
  EXPECT_EQ(d.NTAktiv, 1);
  const struct {
    double bedarf, nt, ht;
  } faelle[] = {{0, 0, 0}, {2000, 2000, 0}, {4550, 4550, 0}, {6000, 4550, 1450}, {6500, 4550, 1950}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bedarf);
    const Heizkreisschnittstelle r = schritt(600, f.bedarf, 1, 70);
    EXPECT_NEAR(r.LeistungNT, f.nt, 1e-6);
    EXPECT_NEAR(r.LeistungHT, f.ht, 1e-6);
  }
}

// A circuit in use whose supply is not above its return has no design
// flow: it is left out of the run, and the planner is told; the other
// circuit runs on.
TEST_F(HeizkreisTest, ACircuitWithoutSpreadIsLeftOutAndReported) {
  const struct {
    double vorlauf1, ruecklauf1, vorlauf2, ruecklauf2;
    bool htAktiv, ntAktiv;
  } faelle[] = {{60, 40, 30, 30, true, false}, {40, 45, 40, 25, false, true}};
  p().ProzHochtemperatur = p().ProzNiedertemperatur = 0.5;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.vorlauf2);
    meldungen.Meldungen.clear();
    p().Vorlauf1 = f.vorlauf1;
    p().Ruecklauf1 = f.ruecklauf1;
    p().Vorlauf2 = f.vorlauf2;
    p().Ruecklauf2 = f.ruecklauf2;
    const Heizkreisauslegung d = auslegen();
    EXPECT_EQ(d.HTAktiv, f.htAktiv ? 1 : 0);
    EXPECT_EQ(d.NTAktiv, f.ntAktiv ? 1 : 0);
    EXPECT_TRUE(std::isfinite(d.MaxMassenstrom));
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.htAktiv ? "Niedertemperaturkreises" : "Hochtemperaturkreises"),
              std::string::npos);
    const Heizkreisschnittstelle r = schritt(600, 3000, 0.5, 70);
    EXPECT_EQ(r.LeistungHT > 0, f.htAktiv);
    EXPECT_EQ(r.LeistungNT > 0, f.ntAktiv);
    EXPECT_TRUE(std::isfinite(r.MassenstromHT) && std::isfinite(r.MassenstromNT));
  }
  // Without design heat load neither circuit runs, and nothing is said.
  meldungen.Meldungen.clear();
  const Heizkreisauslegung d = auslegen(0.5);
  EXPECT_EQ(d.HTAktiv + d.NTAktiv, 0);
  EXPECT_EQ(d.MaxVorlauf, 0.0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  TAbstractKomp* gefunden = nullptr;
  EXPECT_FALSE(hk->isSelected({1, 1}, gefunden));
  EXPECT_EQ(gefunden, nullptr);
}

// The circuit kind of data id 1, the summary's -1 for a circuit without
// share, and the quick design both ways.
TEST_F(HeizkreisTest, KindSummaryAndQuickDesignFollowTheSplit) {
  const struct {
    uint8_t prozentual;
    double anteil;  // ProzHochtemperatur or Grundlastbis
    THeizkreisart art;
    bool ohneHT, ohneNT;
    uint8_t heizungsart;  // quick design kind 1 (percentage split only)
  } faelle[] = {
      {1, 0, HeizkreisNurNT, true, false, 1},   {1, 1, HeizkreisNurHT, false, true, 0},
      {1, 0.3, HeizkreisBeide, false, false, 2}, {0, 1, HeizkreisNurNT, true, false, 0},
      {0, 0, HeizkreisNurHT, false, true, 0},   {0, 0.7, HeizkreisBeide, false, false, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.prozentual} << " " << f.anteil);
    p().Prozaufteilung = f.prozentual;
    (f.prozentual != 0 ? p().ProzHochtemperatur : p().Grundlastbis) = f.anteil;
    if (f.prozentual == 0) p().ProzHochtemperatur = 0;
    uint8_t art = 99;
    hk->geturkompdata(DatenIdHeizkreisart, &art);
    EXPECT_EQ(art, f.art);
    auslegen(5000);
    TMainInfo info{};
    hk->getmaininfo(info);
    EXPECT_EQ(info.HzgBedarfHT == -1, f.ohneHT);
    EXPECT_EQ(info.HzgBedarfNT == -1, f.ohneNT);
    EXPECT_EQ(info.HzgP_Ausl, 5000.0);
    EXPECT_EQ(info.HzgVLHT, 60.0);
    EXPECT_EQ(info.HzgRLNT, 25.0);
    EXPECT_FALSE(info.TrennungWW_hzg_nichtmgl) << "the system's hot-water fraction stays in the summary";
    if (f.prozentual != 0) {
      TQUEL_assiData assi{};
      hk->TSSchnellauslegung(1, &assi);
      EXPECT_EQ(assi.Heizungsart, f.heizungsart);
    }
  }
  // Kind 2 sets the shares of the heating type and keeps the split mode.
  p().Prozaufteilung = 0;
  const double ht[] = {1, 0, 0.5};
  for (uint8_t heizungsart = 0; heizungsart < 3; ++heizungsart) {
    TQUEL_assiData assi{};
    assi.Heizungsart = heizungsart;
    hk->TSSchnellauslegung(2, &assi);
    EXPECT_EQ(p().ProzHochtemperatur, ht[heizungsart]);
    EXPECT_EQ(p().ProzNiedertemperatur, 1 - ht[heizungsart]);
    EXPECT_EQ(p().Prozaufteilung, 0);
  }
  // A template's heating type 1 to 3 sets the NT share 0, 1 or 0.5.
  const double nt[] = {0, 1, 0.5};
  for (int32_t typ = 1; typ <= 3; ++typ) {
    Vorgabesatz vorgabe{};
    vorgabe.HKTyp = typ;
    hk->setzedefaultwerte(4, &vorgabe);
    EXPECT_EQ(p().ProzNiedertemperatur, nt[typ - 1]);
    EXPECT_EQ(p().ProzHochtemperatur, 1 - nt[typ - 1]);
  }
}

// The eleven records keep their stored names, the repeated ones and the
// leading blank included, and are filled by index; the step-weighted
// temperatures count only the steps in which the circuit ran.
TEST_F(HeizkreisTest, TheResultRecordsKeepTheirStoredNames) {
  const char* kurz[] = {"E-HK HT",       "E-HK NT",       "T-HK HT VL",    " T-HK HT RL",
                        "T-HK NT VL",    "T-HK NT RL",    "T-HK-Soll",     "DT T-HK HT RL",
                        "DT T-HK HT RL", "DT T-HK NT VL", "DT T-HK NT RL"};
  const int32_t art[] = {1, 1, 0, 0, 0, 0, 0, 17, 17, 17, 17};
  ASSERT_EQ(hk->getErgrecListe().size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(erg(i).Kurzname.str(), kurz[i]) << i;
    EXPECT_EQ(erg(i).Einheit, art[i]) << i;
  }
  EXPECT_EQ(erg(7).Langname.str(), erg(9).Langname.str());
  EXPECT_EQ(erg(0).Bilanzkategorie, 202);
  EXPECT_EQ(erg(1).Ausgabe, ErgrecImmerAusgeben);

  auslegen();
  Heizkreisschnittstelle r = schritt(600, 3000, 0.5, 60, 6);
  EXPECT_EQ(erg(1).Wert, r.LeistungNT);
  EXPECT_EQ(erg(5).Wert, r.RuecklaufNT);
  EXPECT_NEAR(erg(10).Wert, 6 * r.RuecklaufNT, 1e-12);
  EXPECT_EQ(erg(10).Wert2, 6.0);
  EXPECT_EQ(erg(7).Wert2, 0.0);  // the HT circuit did not run
  r = schritt(606, 3000, 0.5, 0, 6);
  EXPECT_EQ(erg(10).Wert2, 0.0);
}

// The 64-byte block goes into the buffer and comes back as it was; a
// loaded circuit is designed by its loaded parameters.
TEST_F(HeizkreisTest, TheParametersSurviveTheBuffer) {
  p().Prozaufteilung = 0;
  p().Grundlastbis = 0.6;
  p().Vorlauf1 = 55;
  p().Reserve[3] = 7;
  TKomponentenpuffer puffer;
  hk->speichern(puffer);
  puffer.ZurueckAuf(0);
  auto* geladen = new THeizkreis;
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &p(), sizeof(THeizkreisParameter)), 0);
  EXPECT_EQ(geladen->getErgrecListe().size(), 11u);
  EXPECT_EQ(geladen->getErgrecListe()[3]->Kurzname.str(), " T-HK HT RL");
  uint8_t art = 99;
  geladen->geturkompdata(DatenIdHeizkreisart, &art);
  EXPECT_EQ(art, HeizkreisBeide);
  Freigeben(geladen);
}

// The report: both circuits' temperatures and the split in the mode's words.
TEST_F(HeizkreisTest, TheReportNamesTheSplit) {
  const auto werte = [&] {
    pugi::xml_document dokument;
    pugi::xml_node wurzel = dokument.append_child("Projektbericht");
    hk->SchreibeBericht(wurzel);
    std::vector<std::string> texte;
    for (pugi::xml_node zeile : wurzel.first_child().child("Felder").children())
      for (pugi::xml_attribute a : zeile.attributes()) texte.push_back(a.value());
    return texte;
  };
  const auto enthaelt = [](const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
  };
  std::vector<std::string> texte = werte();
  EXPECT_TRUE(enthaelt(texte, "Hochtemperatur-Heizkreis"));
  EXPECT_TRUE(enthaelt(texte, "Niedertemperatur-Heizkreis"));
  EXPECT_TRUE(enthaelt(texte, "Anteil des HT-Kreises bei prozentualer Aufteilung auf die Kreise"));
  EXPECT_TRUE(enthaelt(texte, "-"));  // no picture
  EXPECT_EQ(std::count(texte.begin(), texte.end(), "Vorlauftemperatur"), 2);
  p().Prozaufteilung = 0;
  texte = werte();
  EXPECT_TRUE(enthaelt(texte, "Niedertemperaturkreis als Grundlast bis:"));
  EXPECT_FALSE(enthaelt(texte, "Anteil des HT-Kreises bei prozentualer Aufteilung auf die Kreise"));
}

// The configuration takes the split and the four temperatures.
TEST_F(HeizkreisTest, TakesOverAConfiguration) {
  pugi::xml_document dokument;
  ASSERT_TRUE(dokument.load_string(
      "<system name=\"S\"><heating name=\"H\">"
      "<parameter name=\"Prozaufteilung\">false</parameter>"
      "<parameter name=\"ProzNiedertemperatur\">0.4</parameter>"
      "<parameter name=\"ProzHochtemperatur\">0.6</parameter>"
      "<parameter name=\"Vorlauf1\">70</parameter><parameter name=\"Ruecklauf1\">50</parameter>"
      "<parameter name=\"Vorlauf2\">35</parameter><parameter name=\"Ruecklauf2\">28</parameter>"
      "</heating></system>"));
  TReadingErrors fehler;
  TConfigurationReader leser(dokument, &fehler);
  leser.Betreten("system", "S", 0, "");
  leser.Betreten("heating", "H", 0, "");
  hk->uebernimmDaten(&leser);
  EXPECT_EQ(p().Prozaufteilung, 0);
  EXPECT_EQ(p().ProzNiedertemperatur, 0.4);
  EXPECT_EQ(p().ProzHochtemperatur, 0.6);
  EXPECT_EQ(p().Vorlauf1, 70.0);
  EXPECT_EQ(p().Ruecklauf1, 50.0);
  EXPECT_EQ(p().Vorlauf2, 35.0);
  EXPECT_EQ(p().Ruecklauf2, 28.0);
  EXPECT_EQ(p().Grundlastbis, 0.7);
}

}  // namespace
