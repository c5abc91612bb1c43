// The buffer-store system with fresh-water station and a pool with
// stand-ins for its ten components: identity, places, bindings and
// defaults, the scheme codes, the design flows, the routing of the
// circuit's heat and its smoothed return in the step, the store's set
// points, the boiler's share for the pool, the repeated minute, the refused
// runs and the energy balance.
#include "plugins/poollib/sasbkombipufferfwwstation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/tests/poolattrappen.h"
#include "plugins/poollib/tests/solarkreisattrappen.h"

namespace {

using B18 = TSASBKombiPufferFWWStation;

TAbstractKomp* ErzeugeB18(const std::string& gruppe, const std::string& klasse) {
  if (TPoolAttrappenFabrik::Fehlend.count(klasse)) return nullptr;
  if (klasse == "TSASBKombiPufferFWWstation" || klasse == "Tspeicher03") {
    ++Pfade().Urkompindex;
    if (klasse == "Tspeicher03") return new TSpeicherMitKollektorwaerme;
    return new B18;
  }
  if (TAbstractKomp* k = TPoolAttrappenFabrik::Erzeuge(gruppe, klasse)) return k;
  return TPufferFabrik::Erzeuge(gruppe, klasse);
}

class SASBKombiPufferFWWStationTest : public SolarkreisAttrappenTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &ErzeugeB18; }
  B18& anlage() { return static_cast<B18&>(*m_anlage); }
  B18& neueAnlage() {
    erzeugeAnlage("TSASBKombiPufferFWWstation");
    return anlage();
  }
  TAttrappeSolarkreis& kreis() { return platz<TAttrappeSolarkreis>(FWSBPlatzSolarkreis); }
  TSpeicherMitKollektorwaerme& speicher() { return platz<TSpeicherMitKollektorwaerme>(FWSBPlatzSpeicher); }
  TAttrappeStation& station() { return platz<TAttrappeStation>(FWSBPlatzStation); }
  TPoolAttrappeKessel& kessel() { return platz<TPoolAttrappeKessel>(FWSBPlatzKessel); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(FWSBPlatzSchwimmbad); }
  TPoolAttrappeWT& solarWT() { return platz<TPoolAttrappeWT>(FWSBPlatzSolarWT); }
  TPoolAttrappeWT& kesselWT() { return platz<TPoolAttrappeWT>(FWSBPlatzKesselWT); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(FWSBPlatzHeizwaerme); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(FWSBPlatzHeizkreis); }
  std::vector<uint8_t> kreisIds() { return KreisIds(kreis()); }
  // One step of `laenge` minutes at `minute` (noon of day 181 unless given).
  void schritt(int32_t minute = 180 * 1440 + 720, int32_t laenge = 6) {
    anlage().rechne(zeitpunkt(minute, laenge), nullptr);
  }
  const Ergrec& ergebnis(size_t i) { return *anlage().getErgrecListe()[i]; }
};

// Ten places of the published classes, the 64-byte block, the feature
// string with both pool marks, eleven results that the balance window does
// not count (the loops' "E-KK" carry the solar heat); the circuit drawn
// with its connection pipe and its manufacturer's control, without a
// network's results; the store's connections (collector loop, heating
// draw, the corrections of loading, hot water, heating and reheating,
// sized by the collector area, the heating's middle inlet, detail "P"),
// direct reheating and both heating zones, its library filter; the solar
// exchanger with one pump, the charging exchanger with both.
TEST_F(SASBKombiPufferFWWStationTest, ANewSystemHasItsPlacesBlockResultsAndBindings) {
  B18& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASBKombiPufferFWWstation");
  EXPECT_EQ(int32_t{k.Klassenindex}, 7);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 64);
  const auto& plaetze = a.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 10u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SASBKombiPufferFWWStationPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  const char* namen[] = {"Einsp. HeizoEl",
                         "Verm. CO2-Emissionen",
                         "Nutzungsgrad",
                         "Deckung Ges.",
                         "E-Solar",
                         "E-ZusatzHzg",
                         "E-Solar an Schwimmbad",
                         "E-Solar an Speicher",
                         "E-Solarkreis an Speicher",
                         "Deckung-SB",
                         "E-Kess SB",
                         "E-SP Korrektur",
                         "E-RL Inhalt"};
  // None a balance energy but the two contents: the heat the store's
  // correction of the collector's return holds back and the smoothed
  // return's.
  const TErgrecListe& liste = a.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(namen));
  for (size_t i = 0; i < liste.size(); ++i) {
    EXPECT_EQ(liste[i]->Kurzname.str(), namen[i]);
    EXPECT_EQ(int32_t{liste[i]->Bilanzkategorie}, i >= size_t{B18::ErgAnzahl} ? 203 : 0) << namen[i];
  }
  EXPECT_EQ(kreisIds(),
            (std::vector<uint8_t>{DatenIdMitAnschlussrohr, DatenIdHerstellerregelung, DatenIdKreisErgebnisse}));
  const auto* bytes = reinterpret_cast<const uint8_t*>(&speicher().Konfiguration);
  for (size_t i = 0; i < 29; ++i) {
    const bool gesetzt = i == 4 || i == 7 || i == 18 || i == 19 || i == 20 || i == 22 || i == 26 || i == 28;
    EXPECT_EQ(int{bytes[i]}, gesetzt ? 1 : 0) << "byte " << i;
  }
  EXPECT_EQ(speicher().Konfiguration.Detail.str(), "P");
  // Its services, then the picture that meets the scheme's pipes.
  ASSERT_EQ(speicher().Ids.size(), 4u);
  EXPECT_EQ(std::vector(speicher().Ids.begin(), speicher().Ids.begin() + 3),
            (std::vector<std::pair<uint8_t, int>>{{10, 1}, {12, -1}, {13, -1}}));
  EXPECT_EQ(speicher().Ids[3].first, 31);  // the store's picture by the boiler
  EXPECT_EQ(speicher().Anzeigename, "WTU=1;nh=1;puff=1;");
  EXPECT_EQ(int{solarWT().Einstellung.PumpeRechts}, 1);
  EXPECT_EQ(solarWT().Einstellung.Detailschluessel.str(), "SB");
  EXPECT_EQ(int{solarWT().Einstellung.PumpeLinks}, 0);
  EXPECT_EQ(int{kesselWT().Einstellung.PumpeRechts}, 1);
  EXPECT_EQ(kesselWT().Einstellung.Detailschluessel.str(), "NH-SB");
  EXPECT_EQ(int{kesselWT().Einstellung.PumpeLinks}, 1);

  kreis().Ids.clear();
  std::memset(&a.Parameter(), 0xAB, sizeof a.Parameter());
  a.setzedefaultwerte(0, nullptr);
  const TSASBKombiPufferFWWStationdata& p = a.Parameter();
  const double raum = p.Umgebungstemperatur, strom = p.SBVolumenstrom;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ((std::vector<int>{p.HTAnbindung, p.NTAnbindung, p.WWAnbindung}), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ((std::vector<int>{p.Heizzweig1, p.Heizzweig2, p.Merker16, p.WWVorrang, p.Speichervorrang, p.SBProFlaeche}),
            (std::vector<int>{1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(strom, 40.0);
  EXPECT_EQ(kreisIds(), std::vector<uint8_t>{2});
  EXPECT_FALSE(a.hatStundenmodell());
}

// "B18", "VTX B18" for Ventrix in any letter case; a Ventrix system's new
// loop also gets the manufacturer's control; the Marbeck firm's code
// becomes the system's and enters the store's filter.
TEST_F(SASBKombiPufferFWWStationTest, SchemeCodesANewLoopAndTheStoreFilterFollowTheManufacturer) {
  B18& a = neueAnlage();
  erwarteCodesUndNeueSchleife(a, kreis(), "B18");
  a.setzekomponenten();
  EXPECT_EQ(speicher().Anzeigename, "FA=Marbeck;WTU=1;nh=1;puff=1;");
}

// The default pool (60 t from 8.833 to 22 °C in 12 hours: 76,442 W) is
// charged at a 30 K spread with 76,442 / 4180 / 30 = 0.6096 kg/s, both
// exchangers sized for that power. The store's loop carries the station's
// 30 kW over 10 K (0.7177 kg/s; the stand-in store of 1 m³ turned over in
// 10 hours would need only 0.0278 kg/s), the boiler's besides it the
// heating's 8 kW over 10 K (0.1914 kg/s) and the pool's. 40 l/(h m²) on the
// 6 m² is 0.0667 kg/s. Without a heating load the feature string says
// "Hzg=0" and the store is set up without heating.
TEST_F(SASBKombiPufferFWWStationTest, SizesThePoolsAndTheStoresLoopsAndTheBoiler) {
  TPoolAttrappenFabrik::EchtesBecken = true;
  for (const double heizlast : {8000.0, 0.0}) {
    SCOPED_TRACE(heizlast);
    B18& a = neueAnlage();
    heizwaerme().Normlast = heizlast;
    bereiteVor();
    EXPECT_NEAR(a.Poolkreisstrom(), 0.6096, 5e-5);
    EXPECT_NEAR(kesselWT().Start.PMax, 76442.0, 1.0);
    EXPECT_NEAR(solarWT().Start.PMax, 76442.0, 1.0);
    EXPECT_NEAR(a.Ladestrom(), 30000.0 / 41800.0, 1e-12);
    EXPECT_NEAR(kessel().Auslegung.Volumenstrom, heizlast / 41800.0 + 30000.0 / 41800.0 + a.Poolkreisstrom(), 1e-12);
    EXPECT_EQ(kessel().Auslegung.Leistung2, 30000.0);
    EXPECT_EQ(kessel().Auslegung.Leistung3, heizlast);
    EXPECT_EQ(speicher().Kopplung.Kollektorflaeche, 6.0);
    EXPECT_EQ(speicher().Kopplung.Anlagenwert8, 30000.0);
    EXPECT_EQ(int{speicher().Kopplung.MitHeizung}, heizlast > 0.0 ? 1 : 0);
    EXPECT_EQ(a.getinstallierteflaeche(), 6.0);
    EXPECT_NEAR(a.FvpsekundaerSKWT(), 240.0 / 3600.0, 1e-15);
    a.Parameter().SBProFlaeche = 0;
    EXPECT_NEAR(a.FvpsekundaerSKWT(), 40.0 / 3600.0, 1e-15);
    const std::string merkmale = a.getKennungPtr()->Optionen.str();
    EXPECT_NE(merkmale.find(heizlast > 0.0 ? "Hzg=1" : "Hzg=0"), std::string::npos) << merkmale;
    heizwaerme().Bedarf = 0.0;
    schritt();
    EXPECT_EQ(int{kessel().Eingaben.back().Heiztag}, 0);
  }
}

// The circuit's flow 0.1 kg/s at 50 °C, the store's collector connection
// answering 18 °C. A pool step (the store closed, the pool wanting) or an
// idle one (neither accepting) clears the smoothing's sum, so the first
// store step after it returns T_s - n (T_r - T_s) / 4 from what the
// circuit was handed in the step before: after the pool step the solar
// exchanger's start outlet of 10 °C, 18 + 6 x 8 / 4 = 30 °C; after the idle
// one the store's start return of 20 °C, 18 - 6 x 2 / 4 = 15 °C. The pool
// step hands the exchanger the circuit's flow on both sides, the idle one
// holds the loops.
TEST_F(SASBKombiPufferFWWStationTest, LeavingTheStoreClearsTheSmoothingOfTheCircuitsReturn) {
  const struct {
    const char* Was;
    uint8_t PoolWill;
    int Gesperrt;
    double ErsterRuecklauf, Ruecklauf;
  } faelle[] = {{"pool", 1, 0, 10.0, 30.0}, {"idle", 0, 1, 20.0, 15.0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Was);
    B18& a = neueAnlage();
    heizwaerme().Bedarf = 0.0;
    speicher().Antwort.TBelRuecklauf = speicher().Antwort.TKollEinAus = 18.0;
    bereiteVor();
    kreis().Antwort.Massenstrom = 0.1;
    kreis().Antwort.TVorlauf = 50.0;
    a.Schritt().Puffer.Speicher.KollAbschalten = 1;
    a.Schritt().Pool.solarFreigabe = f.PoolWill;
    a.Schritt().Ziel.SummeSpeicher = 1234.0L;
    becken().Freigabe = f.PoolWill;
    schritt();
    const TSolarkreisDaten erst = kreis().Eingaben.back();
    EXPECT_EQ(int{erst.Gesperrt}, f.Gesperrt);
    EXPECT_EQ(double{speicher().Eingaben.back().mBel}, 0.0);
    EXPECT_EQ(a.Schritt().Ziel.SummeSpeicher, 0.0L);
    EXPECT_EQ(erst.TRuecklauf, f.ErsterRuecklauf);
    if (f.PoolWill != 0) {
      EXPECT_EQ(erst.TReferenz, 18.0);  // the pool at its start temperature
      EXPECT_NEAR(solarWT().Eingaben.front().WpPrimaer, 418.0, 1e-12);
      EXPECT_NEAR(solarWT().Eingaben.front().WpSekundaer, 418.0, 1e-12);
      EXPECT_GT(ergebnis(B18::ErgSolarSB).Wert, 0.0);
    } else {
      EXPECT_EQ(erst.TReferenz, 20.0);  // the store's sensor at its start
    }

    a.Schritt().Puffer.Speicher.KollAbschalten = 0;
    schritt(180 * 1440 + 726);
    const TSolarkreisDaten dann = kreis().Eingaben.back();
    EXPECT_EQ(int{dann.Gesperrt}, 0);
    EXPECT_EQ(dann.TReferenz, 18.0);
    EXPECT_NEAR(dann.TRuecklauf, f.Ruecklauf, 1e-12);
    const TSpeicher03Schritt& sp = speicher().Eingaben.back();
    EXPECT_EQ(double{sp.mBel}, 0.1);
    EXPECT_EQ(double{sp.TBelVorlauf}, 50.0);
    EXPECT_NEAR(double{sp.TBelRuecklauf}, f.Ruecklauf, 1e-12);
    // The circuit's heat against what it was handed, the store's against
    // what the store gave back (the stand-in's 18 °C).
    EXPECT_NEAR(ergebnis(PufferErgSolar).Wert, (50.0 - f.Ruecklauf) * 0.1 * 4180.0, 1e-9);
    EXPECT_NEAR(ergebnis(B18::ErgSolarSpeicher).Wert, (50.0 - 18.0) * 0.1 * 4180.0, 1e-9);
    EXPECT_EQ(ergebnis(B18::ErgSolarkreisSpeicher).Wert, ergebnis(PufferErgSolar).Wert);
  }
}

// The standby zone's set point rises to the station's need at its first
// draw and keeps it: not lowered by a smaller need while drawing, nor
// raised by a larger one while the station rests; the lower zone takes the
// heating's larger set point each step.
TEST_F(SASBKombiPufferFWWStationTest, TheStandbyZonesSetPointIsOnlyRaisedWhileTheStationDraws) {
  neueAnlage();
  bereiteVor();
  heizkreis().Antwort.VorlaufSollHT = 45.0;
  heizkreis().Antwort.VorlaufSollNT = 35.0;
  const struct {
    double Zapfstrom, Bedarf, Soll;
  } schritte[] = {{0.0, 60.0, 0.0}, {0.05, 55.0, 55.0}, {0.05, 50.0, 55.0}, {0.0, 65.0, 55.0}, {0.05, 58.0, 58.0}};
  int32_t minute = 180 * 1440 + 720;
  for (const auto& s : schritte) {
    SCOPED_TRACE(minute);
    station().Zapfstrom = s.Zapfstrom;
    station().Mindestvorlauf = s.Bedarf;
    schritt(minute);
    minute += 6;
    EXPECT_EQ(double{speicher().Eingaben.back().SollVorgabe}, s.Soll);
    EXPECT_EQ(double{speicher().Eingaben.back().SollUnten}, 45.0);
  }
}

// The pool (asking after its first step at 20 °C, its return 22 °C) gets
// the boiler's heat through the charging exchanger only with its auxiliary
// heating: both sides at the loop's flow ((24 - 18) x 60 t / 12 h / 30 K =
// 0.2778 kg/s), the boiler's flow the store's charging flow (the store
// asked) and that, its inlet mixed from both returns. The boiler's set
// temperature is the store's (70 °C), at least the pool's return + 20 K
// (42 °C). Without auxiliary heating nothing flows, "E-Kess SB" stays 0 and
// the summary has no pool fraction.
TEST_F(SASBKombiPufferFWWStationTest, HeatsThePoolThroughTheChargingExchangerOnlyWithAuxiliaryHeating) {
  for (const bool nachheizung : {false, true}) {
    for (const double sollSpeicher : {70.0, 30.0}) {
      SCOPED_TRACE(testing::Message() << nachheizung << " " << sollSpeicher);
      B18& a = neueAnlage();
      heizwaerme().Bedarf = 0.0;
      becken().MitNachheizung = nachheizung ? 1 : 0;
      becken().Freigabe = 0;
      becken().Verlauf.assign(5, {20.0, 1});
      speicher().Antwort.NHEin = 1;
      speicher().Antwort.SollNH = sollSpeicher;
      speicher().Antwort.TNHRuecklauf = 40.0;
      bereiteVor();
      const double strom = (24.0 - 18.0) * 60000.0 / 12.0 / 3600.0 / 30.0;
      EXPECT_NEAR(a.Poolkreisstrom(), strom, 1e-12);
      schritt();
      schritt(180 * 1440 + 726);
      const TexternerWTSchritt& wt = kesselWT().Eingaben.back();
      const TKesselSchritt& k = kessel().Eingaben.back();
      const SchwimmbadKopplung& pool = becken().Eingaben.back();
      const double laden = a.Ladestrom();
      EXPECT_EQ(double{speicher().Eingaben.back().mNH}, laden);
      if (nachheizung) {
        EXPECT_NEAR(wt.WpPrimaer, strom * 4180.0, 1e-9);
        EXPECT_NEAR(wt.WpSekundaer, strom * 4180.0, 1e-9);
        EXPECT_EQ(wt.TSekEin, 20.0);
        EXPECT_EQ(wt.SollTemp, 22.0);
        EXPECT_NEAR(pool.massenstromNachheizung, strom, 1e-12);
        EXPECT_NEAR(k.Volumenstrom, laden + strom, 1e-12);
        const double tWT = wt.TPrimEin - 0.5 * (wt.TPrimEin - 20.0);
        EXPECT_NEAR(k.TRuecklauf, (tWT * strom + 40.0 * laden) / (strom + laden), 1e-9);
        EXPECT_GT(ergebnis(B18::ErgKesselSB).Wert, 0.0);
      } else {
        EXPECT_EQ(wt.WpPrimaer, 0.0);
        EXPECT_EQ(wt.WpSekundaer, 0.0);
        EXPECT_EQ(pool.massenstromNachheizung, 0.0);
        EXPECT_EQ(k.Volumenstrom, laden);
        EXPECT_EQ(k.TRuecklauf, 40.0);
        EXPECT_EQ(ergebnis(B18::ErgKesselSB).Wert, 0.0);
      }
      EXPECT_EQ(int{k.Anforderung}, 1);
      EXPECT_EQ(k.Solltemperatur, std::max(sollSpeicher, 22.0 + 20.0));
      TMainInfo info{};
      info.DeckungSB = -1.0;
      a.getmaininfo(info);
      EXPECT_EQ(info.Nachheizungohne, !nachheizung);
      EXPECT_EQ(info.mitDeckungSB, nachheizung);
      EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
      if (!nachheizung) EXPECT_EQ(info.DeckungSB, -1.0);
    }
  }
}

// A pass that starts pool charging after store steps moves the pool
// period's start and clears the store's smoothing sum; when the year loop
// discards it to compute the minute again, the routing's timer, the sum
// and the records are back as the pass found them.
TEST_F(SASBKombiPufferFWWStationTest, ARepeatedMinuteRestoresTheRoutingsTimerAndTheSmoothing) {
  B18& a = neueAnlage();
  speicher().Antwort.TBelRuecklauf = 25.0;
  speicher().Antwort.TKollEinAus = 20.0;
  bereiteVor();
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 50.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(180 * 1440 + 720, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  ASSERT_EQ(int{a.Schritt().Ziel.Speichermodus}, 1);
  ASSERT_NE(a.Schritt().Ziel.SummeSpeicher, 0.0L);
  a.Schritt().Puffer.Speicher.KollAbschalten = 1;
  a.Schritt().Pool.solarFreigabe = 1;
  zustand.Vorbereiten(zeit.Zaehler);
  const B18::TSchritt vorher = a.Schritt();
  a.rechne(zeit, nullptr);
  ASSERT_EQ(a.Schritt().Ziel.LetzteUmschaltung, zeit.MinuteDesJahres);
  ASSERT_EQ(a.Schritt().Ziel.SummeSpeicher, 0.0L);
  zustand.Vorbereiten(zeit.Zaehler);
  const TSolarzielZustand& z = a.Schritt().Ziel;
  EXPECT_EQ(z.LetzteUmschaltung, vorher.Ziel.LetzteUmschaltung);
  EXPECT_EQ(z.SummeSpeicher, vorher.Ziel.SummeSpeicher);
  EXPECT_EQ(z.Speichermodus, vorher.Ziel.Speichermodus);
  EXPECT_EQ(std::memcmp(&a.Schritt(), &vorher, sizeof vorher), 0);
}

TEST_F(SASBKombiPufferFWWStationTest, ARunWithAnEmptyPlaceIsRefusedNamingIt) {
  erwarteLeerePlaetzeAbgelehnt("TSASBKombiPufferFWWstation",
                               {{"TexternerWt", "externerWT"},
                                {"TSchwimmbad", "Schwimmbad"},
                                {"TSolarkreis", "Solarkreis"},
                                {"Tspeicher03", "Speicher"},
                                {"TWWstation", "trinkwasserstation"},
                                {"THeizkreis", "Heizkreis"}});
}

// Two loops ("E-KK" 3000 and 1000 Wh, each with 50 and 100 Wh of pipe
// losses and 9000 Wh gross irradiation, the second with twice the first's
// irradiation and optical and thermal losses): elements 1 to 6 and 69 their
// sums;
// the store's collector heat (2800 Wh) is element 7, whole: the pool's
// 1500 Wh never passed the store; element 4 = 39 + 7 + 6 + 5 = 1500 + 2800 +
// 200 + 100; the boiler's heat to the store (2400 Wh) less its 400 Wh to
// the pool.
TEST_F(SASBKombiPufferFWWStationTest, FillsTheEnergyBalanceFromTheAnnualValues) {
  B18& a = neueAnlage();
  SetzeZweiSchleifen(kreis());
  for (int32_t i : {1, 2}) {
    TAttrappe& kollektor = Schleifenkollektor(kreis(), static_cast<size_t>(i));
    kollektor.E(MitKreis("G Bezug, Versch.", i)).Jahr = 8000.0 * i;
    kollektor.E(MitKreis("WV-Koll opt", i)).Jahr = 1000.0 * i;
    kollektor.E(MitKreis("WV-Koll therm", i)).Jahr = 700.0 * i;
  }
  speicher().E(KomponentenBezeichnung("E-Koll", "P", 0)).Jahr = 2800.0;
  speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 300.0;
  a.getErgrecListe()[B18::ErgSolarSB]->Jahr = 1500.0;
  kessel().E("E-Kess").Jahr = 2400.0;
  kesselWT().E(KomponentenBezeichnung("E-WT", "NH-SB", 0)).Jahr = 400.0;
  becken().E("WV-SB").Jahr = 700.0;
  becken().E("E-SB Strahlung").Jahr = 90.0;
  station().Verbraucher().E("E-TWW").Jahr = 5000.0;
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const auto e = [&w](int n) { return w[static_cast<size_t>(n - 1)]; };
  EXPECT_EQ(e(1), 24000.0);
  EXPECT_EQ(e(2), 3000.0);
  EXPECT_EQ(e(3), 2100.0);
  EXPECT_EQ(e(5), 100.0);
  EXPECT_EQ(e(6), 200.0);
  EXPECT_EQ(e(69), 18000.0);
  EXPECT_EQ(e(7), 2800.0);
  EXPECT_EQ(e(4), 1500.0 + 2800.0 + 200.0 + 100.0);
  EXPECT_EQ(e(8), 300.0);
  EXPECT_EQ(e(11), 2000.0);
  EXPECT_EQ(e(12), 5000.0);
  EXPECT_EQ(e(39), 1500.0);
  EXPECT_EQ(e(40), 700.0);
  EXPECT_EQ(e(41), 90.0);
  EXPECT_EQ(e(42), 400.0);
}

}  // namespace
