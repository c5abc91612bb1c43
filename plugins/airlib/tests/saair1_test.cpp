// The air heating system with stand-ins for its four components: its
// identity, block and results, the records it shares with its components,
// the date window and the outdoor humidity estimate, the step in fresh air
// and recirculation, the boiler only when the building heats with it, the
// recirculation question, the energy balance and the balance check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "foundation/kern/fehler.h"
#include "plugins/airlib/tests/luftanlageattrappen.h"

namespace {

// Saturated air and air of 50 % relative humidity at 101325 Pa [kg/kg],
// from the saturation fit of the moist-air functions, worked out apart.
constexpr double XSatt5 = 0.005401659504971902;
constexpr double XSatt2 = 0.0043635467219011355;
constexpr double XSatt10 = 0.007629290497824875;
constexpr double XHalb20 = 0.007260500481326251;

class SAAir1Test : public LuftanlageTest {
 protected:
  TSAAir1& neu() { return static_cast<TSAAir1&>(neueAnlage("TSAAir1")); }
  TSAAir1& eingerichtet() {
    neu();
    bereiteVor();
    return static_cast<TSAAir1&>(anlage());
  }
  double ergebnis(TSAAir1::TErgebnis e) { return wert(e); }
  double ergebnis2(TSAAir1::TErgebnis e) { return wert2(e); }
};

TEST_F(SAAir1Test, ANewSystemHasItsIdentityBlockNineResultsAndFourPlaces) {
  TSAAir1& a = neu();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAAir1");
  EXPECT_EQ(int32_t{k.Klassenindex}, 1);
  EXPECT_EQ(k.Typ.str(), "LK");
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 32);
  EXPECT_FALSE(a.hatStundenmodell());

  // The default block: 20 °C, fresh air, nothing else.
  std::vector<uint8_t> golden(32, 0);
  const double zwanzig = 20.0;
  std::memcpy(golden.data(), &zwanzig, sizeof zwanzig);
  const auto* block = reinterpret_cast<const uint8_t*>(&a.Parameter());
  EXPECT_EQ(std::vector<uint8_t>(block, block + 32), golden);

  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 4u);
  const char* namen[] = {"", "Solarkreis", "GebaEude", "Heizkessel"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(p[i]->getKennungPtr()->Name.str(), namen[i]) << i;
  EXPECT_EQ(a.SolarAirCircuit, &kreis());
  EXPECT_EQ(a.Building, &gebaeude());
  EXPECT_EQ(a.kessel, &kessel());

  struct Ergebnis {
    const char* kurz;
    uint8_t art, bilanz;
  };
  const Ergebnis ergebnisse[] = {{"Einsp. HeizoEl", 6, 0}, {"Tluft Hzg", 0, 0},   {"Verm. CO2-Emissionen", 10, 0},
                                 {"Nutzungsgrad", 5, 0},   {"Deckung Ges.", 5, 0}, {"E-ZusatzHzg", 1, 0},
                                 {"E-Solar", 1, 0},        {"E Solar Hzg", 1, 199}, {"E Lufthzg", 1, 202}};
  ASSERT_EQ(a.getErgrecListe().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), ergebnisse[i].kurz) << i;
    EXPECT_EQ(int{e.Einheit}, ergebnisse[i].art) << i;
    EXPECT_EQ(int{e.Bilanzkategorie}, ergebnisse[i].bilanz) << i;
    EXPECT_EQ(int{e.Ausgabe}, 2) << i;
  }

  int32_t schritt = 6;
  a.geturkompdata(DatenIdZeitschritt, &schritt);
  EXPECT_EQ(schritt, 1);
  double raum = 16.5;
  a.seturkompdata(26, &raum);
  EXPECT_EQ(a.Parameter().Umgebungstemperatur, 16.5);
}

// The byte positions the boiler, the building and the fuel records are
// addressed by across the plug-ins.
TEST(LuftanlageSaetze, TheFieldsLieWhereTheComponentsReadThem) {
  struct Feld {
    const char* name;
    size_t ist, soll;
  };
  const Feld felder[] = {
      {"Gebaeudestart.HeizungMoeglich", offsetof(Gebaeudestart, HeizungMoeglich), 0},
      {"Gebaeudestart.HeizungAn", offsetof(Gebaeudestart, HeizungAn), 1},
      {"Gebaeudestart.Besitzerwert1", offsetof(Gebaeudestart, Besitzerwert1), 8},
      {"Gebaeudestart.KuehlungMoeglich", offsetof(Gebaeudestart, KuehlungMoeglich), 16},
      {"Gebaeudestart.Besitzerwert2", offsetof(Gebaeudestart, Besitzerwert2), 24},
      {"Gebaeudestart.BesitzerKaltwasser", offsetof(Gebaeudestart, BesitzerKaltwasser), 48},
      {"Gebaeudestart.Luftkollektoren", offsetof(Gebaeudestart, Luftkollektoren), 49},
      {"Gebaeudestart.LukoVolumenstrom", offsetof(Gebaeudestart, LukoVolumenstrom), 56},
      {"Gebaeudestart.LukoVolumenstromMax", offsetof(Gebaeudestart, LukoVolumenstromMax), 64},
      {"Gebaeudestart.Gebaeudevolumen", offsetof(Gebaeudestart, Gebaeudevolumen), 72},
      {"Gebaeudestart.MechanischeLueftung", offsetof(Gebaeudestart, MechanischeLueftung), 80},
      {"Gebaeudestart.Umluft", offsetof(Gebaeudestart, Umluft), 81},
      {"Gebaeudestart.Zuluftvorwaermung", offsetof(Gebaeudestart, Zuluftvorwaermung), 82},
      {"Gebaeudestart.Bildhoehe", offsetof(Gebaeudestart, Bildhoehe), 84},
      {"Gebaeudeschritt.TAussen", offsetof(Gebaeudeschritt, TAussen), 0},
      {"Gebaeudeschritt.Kaltwasserstrom", offsetof(Gebaeudeschritt, Kaltwasserstrom), 32},
      {"Gebaeudeschritt.Heizperiode", offsetof(Gebaeudeschritt, Heizperiode), 40},
      {"Gebaeudeschritt.TSoll", offsetof(Gebaeudeschritt, TSoll), 48},
      {"Gebaeudeschritt.THeizkurve", offsetof(Gebaeudeschritt, THeizkurve), 56},
      {"Gebaeudeschritt.THeizwasser", offsetof(Gebaeudeschritt, THeizwasser), 64},
      {"Gebaeudeschritt.THeizwasserRuecklauf", offsetof(Gebaeudeschritt, THeizwasserRuecklauf), 72},
      {"Gebaeudeschritt.Heizwasserstrom", offsetof(Gebaeudeschritt, Heizwasserstrom), 80},
      {"Gebaeudeschritt.TLuko", offsetof(Gebaeudeschritt, TLuko), 88},
      {"Gebaeudeschritt.TAbluft", offsetof(Gebaeudeschritt, TAbluft), 96},
      {"Gebaeudeschritt.LukoVolumenstrom", offsetof(Gebaeudeschritt, LukoVolumenstrom), 104},
      {"Gebaeudeschritt.Umluftvolumenstrom", offsetof(Gebaeudeschritt, Umluftvolumenstrom), 112},
      {"Gebaeudeschritt.TZwangsbelueftet", offsetof(Gebaeudeschritt, TZwangsbelueftet), 120},
      {"TKesselAuslegung.Leistung1", offsetof(TKesselAuslegung, Leistung1), 0},
      {"TKesselAuslegung.Leistung2", offsetof(TKesselAuslegung, Leistung2), 8},
      {"TKesselAuslegung.Leistung3", offsetof(TKesselAuslegung, Leistung3), 16},
      {"TKesselAuslegung.Leistung4", offsetof(TKesselAuslegung, Leistung4), 24},
      {"TKesselAuslegung.Vorrang", offsetof(TKesselAuslegung, Vorrang), 32},
      {"TKesselAuslegung.Volumenstrom", offsetof(TKesselAuslegung, Volumenstrom), 40},
      {"TKesselAuslegung.Volumenstromregelung", offsetof(TKesselAuslegung, Volumenstromregelung), 48},
      {"TKesselAuslegung.Brennstoff", offsetof(TKesselAuslegung, Brennstoff), 49},
      {"TKesselAuslegung.Leistung", offsetof(TKesselAuslegung, Leistung), 2416},
      {"TKesselSchritt.TRuecklauf", offsetof(TKesselSchritt, TRuecklauf), 0},
      {"TKesselSchritt.TVorlauf", offsetof(TKesselSchritt, TVorlauf), 8},
      {"TKesselSchritt.Solltemperatur", offsetof(TKesselSchritt, Solltemperatur), 16},
      {"TKesselSchritt.Anforderung", offsetof(TKesselSchritt, Anforderung), 24},
      {"TKesselSchritt.Volumenstrom", offsetof(TKesselSchritt, Volumenstrom), 32},
      {"TKesselSchritt.Waerme", offsetof(TKesselSchritt, Waerme), 40},
      {"TKesselSchritt.Betriebstag", offsetof(TKesselSchritt, Betriebstag), 48},
      {"TKesselSchritt.Heiztag", offsetof(TKesselSchritt, Heiztag), 49},
      {"TKesselSchritt.Nutzungsgrad", offsetof(TKesselSchritt, Nutzungsgrad), 56},
      {"TBrennstoffRecord.Name", offsetof(TBrennstoffRecord, Name), 256},
      {"TBrennstoffRecord.Heizwert", offsetof(TBrennstoffRecord, Heizwert), 773},
      {"TBrennstoffRecord.Brennwert", offsetof(TBrennstoffRecord, Brennwert), 781},
      {"TBrennstoffRecord.CO2Emission", offsetof(TBrennstoffRecord, CO2Emission), 789},
      {"TBrennstoffRecord.Einheitencode", offsetof(TBrennstoffRecord, Einheitencode), 1342},
      {"TBrennstoffRecord.EinsparungKurz", offsetof(TBrennstoffRecord, EinsparungKurz), 1343},
      {"TBrennstoffRecord.VerbrauchKurz", offsetof(TBrennstoffRecord, VerbrauchKurz), 1855},
      {"TSAAirData.Umluft", offsetof(TSAAirData, Umluft), 28},
  };
  for (const Feld& f : felder) EXPECT_EQ(f.ist, f.soll) << f.name;
  EXPECT_EQ(sizeof(TBrennstoffRecord), 2367u);
  EXPECT_EQ(sizeof(Gebaeudestart), 88u);
  EXPECT_EQ(sizeof(Gebaeudeschritt), 136u);
}

TEST(LuftanlageZeitfenster, HoldsStrictlyInsideTheWindowAndWrapsOverTheNewYear) {
  Luftkreisregelung r;
  r.MaxRaumtempNachProfil = true;
  struct Fall {
    int32_t von, bis, tag;
    bool gilt;
  };
  const Fall faelle[] = {
      {300, 60, 10, true},   {300, 60, 320, true},  {300, 60, 60, false}, {300, 60, 150, false},
      {300, 60, 300, false}, {100, 200, 150, true}, {100, 200, 100, false}, {100, 200, 200, false},
      {120, 120, 120, false}, {120, 120, 10, false}, {120, 120, 300, false},
  };
  for (const Fall& f : faelle) {
    r.ProfilVonTag = f.von;
    r.ProfilBisTag = f.bis;
    EXPECT_EQ(ImZeitfenster(r, f.tag), f.gilt) << f.von << ".." << f.bis << " Tag " << f.tag;
  }
  r.MaxRaumtempNachProfil = false;
  r.ProfilVonTag = 100;
  r.ProfilBisTag = 200;
  EXPECT_FALSE(ImZeitfenster(r, 150));
}

TEST(LuftanlageAussenfeuchte, RestartsAtSevenAndOtherwiseOnlyFalls) {
  TSimZeit sieben, danach, davor;
  SetzeZeit(10, 1, 7, 0, 1, sieben);
  SetzeZeit(10, 1, 7, 1, 1, danach);
  SetzeZeit(11, 1, 6, 59, 1, davor);
  // At 07:00 the estimate starts anew, even above what it was.
  EXPECT_DOUBLE_EQ(Aussenfeuchte(0.001, 5.0, sieben), XSatt5);
  // Afterwards a warmer minute keeps it, a colder one lowers it.
  EXPECT_DOUBLE_EQ(Aussenfeuchte(XSatt5, 10.0, danach), XSatt5);
  EXPECT_DOUBLE_EQ(Aussenfeuchte(XSatt5, 2.0, davor), XSatt2);
  EXPECT_DOUBLE_EQ(Aussenfeuchte(XSatt2, 10.0, davor), XSatt2);
}

TEST_F(SAAir1Test, InFreshAirTheCircuitTakesOutdoorAirAndTheBuildingNoRoomAir) {
  TSAAir1& a = eingerichtet();
  // The estimate's start; a compiler's own exp and pow differ in the last
  // digits (16 units in the last place under clang).
  EXPECT_NEAR(a.Schrittsaetze().Luft.xAussen, XSatt10, 1e-15);
  wetter().Temperatur = 5.0;
  kreis().Erwaermung = 25.0;
  schritt(7 * 60);  // 1 January, 07:00
  const Luftkreiszustand& z = kreis().Eingaben.back();
  EXPECT_EQ(z.TAussen, 5.0);
  EXPECT_EQ(z.TEin, 5.0);
  EXPECT_DOUBLE_EQ(z.xEin, XSatt5);
  EXPECT_EQ(z.pEin, 101325.0);
  EXPECT_EQ(z.dTEin, 6.0);
  EXPECT_EQ(z.dTAus, 2.0);
  EXPECT_TRUE(z.Bedarf);
  const Gebaeudeschritt& g = gebaeude().Eingaben.back();
  EXPECT_EQ(g.TAussen, 5.0);
  EXPECT_EQ(g.TLuko, 30.0);
  EXPECT_DOUBLE_EQ(g.LukoVolumenstrom, 300.0 / 3600.0);
  EXPECT_EQ(g.Umluftvolumenstrom, 0.0);
  EXPECT_EQ(ergebnis(TSAAir1::ErgTLuft), 30.0);
}

TEST_F(SAAir1Test, InRecirculationTheCircuitTakesTheRoomAirAtHalfSaturation) {
  neu();
  kreis().Vorgabe.Umluft = true;
  kreis().Umluftflags.clear();
  anlage().Parameter().Umluft = 1;
  bereiteVor();
  ASSERT_TRUE(anlage().Umluft());
  schritt(600);  // the building's extract air of 20 °C is offered in the next step
  schritt(601);
  const Luftkreiszustand& z = kreis().Eingaben.back();
  EXPECT_EQ(z.TEin, 20.0);
  EXPECT_DOUBLE_EQ(z.xEin, XHalb20);
  EXPECT_DOUBLE_EQ(gebaeude().Eingaben.back().Umluftvolumenstrom, 300.0 / 3600.0);
  EXPECT_EQ(gebaeude().Starts.back().Umluft, 1);
}

// The fan's reference: the outdoor air while the building preheats its
// supply air, else the mean air of its ventilated rooms; against it the
// demand asks for less than the maximum room temperature.
TEST_F(SAAir1Test, TheReferenceIsTheOutdoorAirWithPreheatingElseTheRoomAir) {
  for (bool vorwaermung : {true, false}) {
    neu();
    gebaeude().Vorwaermung = vorwaermung;
    gebaeude().TRaum = 25.0;
    bereiteVor();
    EXPECT_EQ(anlage().Vorwaermung(), vorwaermung);
    wetter().Temperatur = 3.0;
    schritt(600);
    schritt(601);
    const Luftkreiszustand& z = kreis().Eingaben.back();
    EXPECT_EQ(z.TReferenz, vorwaermung ? 3.0 : 25.0) << vorwaermung;
    EXPECT_EQ(z.TRaum, 25.0);
    EXPECT_EQ(z.Bedarf, vorwaermung) << vorwaermung;  // 25 °C is above the maximum of 24 °C
  }
}

// 1000 W of collector heat (300 m³/h, 10 K above the room at 1200 J/(m³ K))
// at the boiler's 0.8 on the net calorific value of the test oil.
TEST_F(SAAir1Test, TheSavingsCountOnlyInTheBuildingsHeatingSeason) {
  for (uint8_t heizperiode : {uint8_t{1}, uint8_t{0}}) {
    TSAAir1& a = eingerichtet();
    a.Systemdatenblock().BezugHu = 1;
    kreis().Erwaermung = 25.0;
    gebaeude().Heizperiode = heizperiode;
    kessel().Waerme = 2000.0;
    schritt(600);
    const double q = 1000.0;
    EXPECT_NEAR(ergebnis(TSAAir1::ErgSolarHzg), q, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAir1::ErgLufthzg), q, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAir1::ErgSolar), q, 1e-9);
    EXPECT_EQ(ergebnis(TSAAir1::ErgZusatz), 2000.0);
    EXPECT_NEAR(ergebnis(TSAAir1::ErgEinsparung), heizperiode ? 1250.0 / 36e6 : 0.0, 1e-15);
    EXPECT_NEAR(ergebnis(TSAAir1::ErgCO2), heizperiode ? 1250.0 * 7.5e-8 : 0.0, 1e-15);
    EXPECT_NEAR(ergebnis(TSAAir1::ErgDeckung), heizperiode ? q : 0.0, 1e-9);
    EXPECT_NEAR(ergebnis2(TSAAir1::ErgDeckung), q + 2000.0, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAir1::ErgNutzungsgrad), q, 1e-9);
  }
}

TEST_F(SAAir1Test, TheBoilerIsSizedAt15WattsPerCubicMetreAndSteppedWithTheHeating) {
  TSAAir1& a = eingerichtet();
  ASSERT_EQ(kessel().Starts.size(), 1u);
  const TKesselAuslegung& k = kessel().Starts.back();
  EXPECT_EQ(k.Leistung1, 0.0);
  EXPECT_EQ(k.Leistung2, 0.0);
  EXPECT_EQ(k.Leistung4, 0.0);
  EXPECT_DOUBLE_EQ(k.Leistung3, 6075.0);
  EXPECT_EQ(k.Vorrang, 1);
  // The building's full start gets the boiler's power and the circuit's flow.
  const Gebaeudestart& s = gebaeude().Starts.back();
  EXPECT_TRUE(gebaeude().VolleStarts.back());
  EXPECT_DOUBLE_EQ(s.Besitzerwert1, 6075.0);
  EXPECT_DOUBLE_EQ(s.LukoVolumenstrom, 300.0 / 3600.0);
  EXPECT_EQ(s.Luftkollektoren, 1);
  EXPECT_DOUBLE_EQ(kreis().Vorgabe.Gesamtvolumenstrom, 300.0 / 3600.0);
  schritt(600);
  schritt(601);  // the building's season, curve, return and flow of its last step
  ASSERT_EQ(kessel().Eingaben.size(), 2u);
  const TKesselSchritt r = kessel().Eingaben.back();
  EXPECT_EQ(r.Solltemperatur, 45.0);
  EXPECT_EQ(r.Anforderung, 1);
  EXPECT_EQ(r.Heiztag, 1);  // a daily mean of 5 °C
  EXPECT_EQ(r.TRuecklauf, 35.0);
  EXPECT_EQ(r.Volumenstrom, 0.05);
  gebaeude().Heizperiode = 0;
  schritt(602);
  EXPECT_EQ(kessel().Eingaben.back().Anforderung, 1);
  schritt(603);
  EXPECT_EQ(kessel().Eingaben.back().Solltemperatur, -1.0);
  EXPECT_EQ(kessel().Eingaben.back().Anforderung, 0);
  EXPECT_EQ(kessel().Eingaben.back().Volumenstrom, 0.0);
  EXPECT_EQ(gebaeude().Eingaben.back().THeizwasser, kessel().Eingaben.back().TVorlauf + 1.0);
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_FALSE(info.Heizungohne);
}

TEST_F(SAAir1Test, ABuildingWithoutHeatingLeavesTheBoilerOutAndSavesNothing) {
  neu();
  gebaeude().Heizung = false;
  bereiteVor();
  kreis().Erwaermung = 25.0;
  schritt(600);
  EXPECT_TRUE(kessel().Starts.empty());
  EXPECT_TRUE(kessel().Eingaben.empty());
  EXPECT_NEAR(ergebnis(TSAAir1::ErgSolarHzg), 1000.0, 1e-9);
  EXPECT_EQ(ergebnis(TSAAir1::ErgEinsparung), 0.0);
  EXPECT_EQ(ergebnis(TSAAir1::ErgCO2), 0.0);
  EXPECT_TRUE(std::isfinite(ergebnis(TSAAir1::ErgEinsparung)));
  EXPECT_EQ(gebaeude().Starts.back().Besitzerwert1, 0.0);
  TVerwaltungsrec v{};
  kessel().getVerwaltungsrec(v);
  EXPECT_EQ(v.Flag[0], 0);
  EXPECT_EQ(v.MitBezeichnung, 0);
  TPunkt ende;
  anlage().initpaint({0, 0}, ende, true);
  EXPECT_FALSE(kessel().getSichtbar());
  TMainInfo info{};
  anlage().getmaininfo(info);
  EXPECT_TRUE(info.Heizungohne);
}

// Recirculation with supply-air preheating asks first: No stays with fresh
// air for the whole run, Yes goes to recirculation without preheating.
TEST_F(SAAir1Test, TheRecirculationQuestionDecidesTheRun) {
  for (int antwort : {mrNo, mrYes}) {
    neu();
    kreis().Vorgabe.Umluft = true;
    gebaeude().Vorwaermung = true;
    anlage().Parameter().Umluft = 1;
    Meldungen.Meldungen.clear();
    Meldungen.Antworten = {antwort};
    bereiteVor();
    ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen.Meldungen[0].Knoepfe, mbYesNo);
    const bool umluft = antwort == mrYes;
    EXPECT_EQ(anlage().Parameter().Umluft, umluft ? 1 : 0);
    EXPECT_EQ(anlage().Umluft(), umluft);
    EXPECT_EQ(kreis().Umluftflags.back(), umluft);
    EXPECT_EQ(gebaeude().Starts.back().Umluft, umluft ? 1 : 0);
    EXPECT_EQ(anlage().Vorwaermung(), !umluft);
    EXPECT_EQ(anlage().Luftbild(), umluft ? "building_umluft.bmp" : "building_frischluft.bmp");
    schritt(600);
    EXPECT_EQ(gebaeude().Eingaben.back().Umluftvolumenstrom, umluft ? 300.0 / 3600.0 : 0.0) << antwort;
  }
}

TEST_F(SAAir1Test, TheEnergyBalanceAndTheBalanceCheckReadTheAnnualValues) {
  TSAAir1& a = eingerichtet();
  TAttrappe& k = kreis().Kollektor();
  const std::pair<const char*, double> kollektor[] = {
      {"G Bezug, Versch.", 6000.0}, {"WV-Koll opt", 900.0}, {"WV-Koll therm", 2000.0}, {"dH_luft", 2600.0},
      {"G Brutto, Versch.", 6500.0}};
  for (const auto& [name, jahr] : kollektor) k.E(name).Jahr = jahr;
  kreis().E("Elk_G-K").Jahr = 10.0;
  kreis().E("Elk_vonWT").Jahr = 1.0;
  kreis().E("Elk_K-G").Jahr = 20.0;
  kreis().E("Elk_zuWT").Jahr = 2.0;
  kreis().E("LKK DHluft").Jahr = 2500.0;
  kreis().E("G Bezug, Versch.").Jahr = 6000.0;
  kessel().E("PE-WaErmeerzeuger").Jahr = 9000.0;
  gebaeude().E("E-Luko").Jahr = 2400.0;
  gebaeude().E("E-Luko Bypass").Jahr = 60.0;
  a.getErgrecListe()[TSAAir1::ErgZusatz]->Jahr = 7000.0;
  a.getErgrecListe()[TSAAir1::ErgSolarHzg]->Jahr = 2400.0;

  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  TEnergiebilanz soll{};
  soll[0] = 6000.0;
  soll[1] = 900.0;
  soll[2] = 2000.0;
  soll[3] = 2600.0;
  soll[4] = 11.0;
  soll[5] = 22.0;
  soll[9] = 9000.0;
  soll[20] = 7000.0;
  soll[65] = 2400.0;
  soll[67] = 60.0;
  soll[68] = 6500.0;
  for (size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i], soll[i]) << i;

  // In: 2500 of the air and 7000 of the boiler; out: 2460 into the building
  // or past it and 7000 to the heating.
  Bilanzpruefsatz b{};
  a.bilanzpruefen(&b);
  EXPECT_EQ(b.Einstrahlung, 6000.0);
  EXPECT_EQ(b.Solarwaerme, 2500.0);
  EXPECT_EQ(b.Kesselwaerme, 7000.0);
  EXPECT_EQ(b.Heizkreisenergie, 2400.0 + 60.0 + 7000.0);
  EXPECT_EQ(b.EnergieEin, 9500.0);
  EXPECT_EQ(b.EnergieAus, 9460.0);
  EXPECT_NEAR(b.RelativeDifferenz, 40.0 / 9500.0, 1e-15);
}

TEST_F(SAAir1Test, AnEmptyPlaceRefusesTheRunNamingIt) {
  TLuftFabrik::Fehlend = {"TBuilding"};
  neu();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_FALSE(Meldungen.Meldungen.empty());
  EXPECT_NE(Meldungen.Meldungen.back().Text.find("BuildingModels"), std::string::npos)
      << Meldungen.Meldungen.back().Text;
  anlage().initrechne(true, nullptr);  // nothing to set up, and no step
  schritt(600);
}

// A component of another class in any place is refused naming the place;
// so is a record of the wrong size.
TEST_F(SAAir1Test, RefusesAComponentOfTheWrongClassNamingThePlace) {
  struct TPlaetze : TSAAir1 {
    using TSAAir1::pruefePlatz;
  } plaetze;
  struct Fall {
    size_t platz;
    const char *gruppe, *klasse;
  };
  const Fall faelle[] = {{LuftPlatzWetter, "Kessel", "Tbrenner_mod"},
                         {LuftPlatzKreis, "solarair", "QuelarAirCollector"},
                         {LuftPlatzGebaeude, "gebaeude", "TGebaeude"},
                         {LuftPlatzGebaeude, "BuildingModels", "TBuildingAndere"},
                         {LuftPlatzKessel, "Wetter", "TWetter"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    try {
      plaetze.pruefePlatz(f.platz, f.gruppe, f.klasse);
      ADD_FAILURE() << "accepted";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find("Platz " + std::to_string(f.platz + 1)), std::string::npos) << e.what();
    }
  }
  EXPECT_NO_THROW(plaetze.pruefePlatz(LuftPlatzGebaeude, "BuildingModels", "TBuilding"));

  neu();
  double zuKurz[2] = {};
  EXPECT_THROW(anlage().getparams(&zuKurz), QuelException);
}

}  // namespace
