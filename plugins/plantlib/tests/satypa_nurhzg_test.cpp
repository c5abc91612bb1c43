// The solar system for space-heating support with stand-ins for its six
// components: what a new system holds, how a step hands values from
// component to component, and what it reports after a run.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypa_nurhzg.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

TAbstractKomp* erzeuge(const std::string& gruppe, const std::string& klasse) {
  if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
  if (klasse != "TSAtypA_Nur_Hzg") return TAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return new TSAtypA_Nur_Hzg;
}

class SATypANurHzgTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    TAttrappenFabrik::Fehlend.clear();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }

  TSAtypA_Nur_Hzg& neueAnlage() {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "TSAtypA_Nur_Hzg");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    return anlage();
  }
  TSAtypA_Nur_Hzg& anlage() { return static_cast<TSAtypA_Nur_Hzg&>(*m_anlage); }
  template <typename T>
  T& platz(size_t i) {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[i]);
  }
  TAttrappeTank& puffer() { return platz<TAttrappeTank>(NurHzgPlatzPuffer); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(NurHzgPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(NurHzgPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(NurHzgPlatzHeizwaerme); }
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(NurHzgPlatzKollektorfeld); }

  // A new system with the test oil in its boiler, prepared and set up; its
  // circuits draw 0.1 kg/s at 35 °C (high temperature) and 0.2 kg/s at
  // 28 °C (low temperature) and ask for 55 and 48 °C while there is demand.
  TSAtypA_Nur_Hzg& eingerichteteAnlage() {
    neueAnlage();
    kessel().Brennstoff = Testoel();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    anlage().initrechne(true, nullptr);
    return anlage();
  }
  void kreiseFordern(bool ja) {
    Heizkreisschnittstelle& a = heizkreis().Antwort;
    a.MassenstromHT = ja ? 0.1 : 0.0;
    a.RuecklaufHT = 35.0;
    a.MassenstromNT = ja ? 0.2 : 0.0;
    a.RuecklaufNT = 28.0;
    a.VorlaufSollHT = ja ? 55.0 : 0.0;
    a.VorlaufSollNT = ja ? 48.0 : 0.0;
    heizwaerme().Bedarf = ja ? 5000.0 : 0.0;
  }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = schritt;
    return zeit;
  }
  double wert(size_t i) { return anlage().getErgrecListe()[i]->Wert; }
  double wert2(size_t i) { return anlage().getErgrecListe()[i]->Wert2; }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

TEST_F(SATypANurHzgTest, ANewSystemHasItsIdentitySixPlacesSixResultsAndDefaults) {
  TSAtypA_Nur_Hzg& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAtypA_Nur_Hzg");
  EXPECT_EQ(k.Klassenindex, 20);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Name.str(), "Testanlage");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_EQ(k.Parametergroesse, 16);

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 6u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SATypANurHzgPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  EXPECT_EQ(anlage.getkollektorkreis1_obj(), &feld());
  // The buffer's results carry the detail key "P"; it lists the firm's tanks.
  EXPECT_EQ(puffer().Detail, "P");
  EXPECT_EQ(puffer().Anzeigename, "");

  const std::pair<int32_t, const char*> ergebnisse[] = {{6, "Einsp. HeizoEl"}, {10, "Verm. CO2-Emissionen"},
                                                        {5, "Deckung Ges."},   {5, "Nutzungsgrad"},
                                                        {1, "E Solar Hzg"},    {1, "E-ZusatzHzg"}};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(ergebnisse));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(ergebnisse[i].second);
    EXPECT_EQ(liste[i]->Kurzname.str(), ergebnisse[i].second);
    EXPECT_EQ(liste[i]->Einheit, ergebnisse[i].first);
  }

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  EXPECT_EQ(anlage.Parameter().TUmgebung, 20.0);
  double raum = 16.5;
  anlage.seturkompdata(26, &raum);
  EXPECT_EQ(anlage.Parameter().TUmgebung, 16.5);

  // No circulation in the run record; a record of another size is refused.
  TLaufsatz lauf{};
  lauf.Weitere[0] = 7;
  anlage.Systemdatenblock().Lauf = lauf;
  anlage.getparams(&lauf);
  EXPECT_EQ(lauf.Weitere[0], 0);
  double falsch = 0.0;
  EXPECT_THROW(anlage.getparams(&falsch), QuelException);
  // Without an hourly model the quick run is refused.
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

// The set-up sizes the boiler for the building's heat load alone, gives the
// buffer the collector area, keeps the circuits' flags, marks the system as
// one for heating alone and starts the records from rest.
TEST_F(SATypANurHzgTest, TheSetUpSizesTheBoilerForTheHeatLoadAndMarksHeatingAlone) {
  neueAnlage();
  TSystemdaten& block = anlage().Systemdatenblock();
  block.DienstWW = block.DienstHzg = 1;
  kessel().Brennstoff = Testoel();
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  EXPECT_EQ(feld().Vorausrechnungen, 1);
  anlage().initrechne(true, nullptr);

  const TKesselAuslegung& k = anlage().Kesselauslegung();
  EXPECT_EQ(k.Leistung3, 8000.0);
  EXPECT_EQ(k.Leistung2, 0.0);
  EXPECT_EQ(k.Volumenstrom, 0.0);
  EXPECT_EQ(k.Volumenstromregelung, 0);
  EXPECT_EQ(heizkreis().Auslegung.Heizlast, 8000.0);
  EXPECT_EQ(puffer().Auslegung.Kollektorflaeche, 6.0);
  EXPECT_EQ(puffer().Auslegung.Zirkulation, 0);
  EXPECT_EQ(anlage().Parameter().HeizkreisflagA, 0) << "the high-temperature circuit";
  EXPECT_EQ(anlage().Parameter().HeizkreisflagB, 1) << "the low-temperature circuit";
  EXPECT_NE(anlage().getErgrecListe()[0]->Kurzname.str().find("Testoel"), std::string::npos);

  const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
  EXPECT_EQ(bytes[1856], 0);
  EXPECT_EQ(bytes[1857], 0);
  EXPECT_EQ(bytes[7631], 1);
  EXPECT_EQ(bytes[1858], 0);

  const auto& s = anlage().Schrittsaetze();
  EXPECT_EQ(s.Kollektorfeld.Freigabe, 0);
  EXPECT_EQ(s.Kessel.TVorlauf, 40.0);
  EXPECT_EQ(s.Kessel.Anforderung, 0);
  EXPECT_EQ(s.Puffer.Kollektorbezugstemperatur, 100.0);
  EXPECT_EQ(s.Puffer.KollektorladungErlaubt, 0);
}

// The first step serves nothing and the field may not charge; the second
// serves the circuits from the boiler's 41 °C and passes the whole return
// (0.3 kg/s at 30.33 °C) through the buffer, whose outlet is the boiler's
// return, warm or cold. Savings count on the net calorific value, though
// the system reckons on the gross one, with the boiler's efficiency 0.8.
TEST_F(SATypANurHzgTest, TheWholeHeatingReturnPassesTheBufferBeforeTheBoiler) {
  struct Fall {
    const char* name;
    bool bedarf;
    double austritt;  // the buffer's outlet [°C]
  };
  const Fall faelle[] = {
      {"a warm buffer preheats the return", true, 35.0},
      {"a buffer colder than the return still takes it all", true, 25.0},
      {"no heat demand: no flow, no request, no heat", false, 35.0},
  };
  const double m = 0.3, ruecklauf = (0.1 * 35.0 + 0.2 * 28.0) / 0.3;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    eingerichteteAnlage();
    puffer().Austritt = f.austritt;
    puffer().Waerme = f.bedarf ? 600.0 : 0.0;  // a buffer without draw hands the heating nothing
    feld().Einstrahlung = 3000.0;
    kreiseFordern(f.bedarf);
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    EXPECT_EQ(heizkreis().Eingaben[0].QuelleHT, 0.0) << "the first step serves nothing";
    EXPECT_EQ(puffer().Eingaben[0].Zapfmassenstrom, 0.0);
    EXPECT_EQ(kessel().Eingaben[0].Volumenstrom, 0.0);
    EXPECT_EQ(anlage().Schrittsaetze().Kollektorfeld.Freigabe, 0) << "before the buffer reported";
    EXPECT_EQ(anlage().Schrittsaetze().Kollektorfeld.TReferenz, 100.0);

    // The auxiliary heat is what the burner puts in.
    const double zusatz = f.bedarf ? 2500.0 : 0.0;
    kessel().Waerme = zusatz;
    anlage().rechne(zeitpunkt(726, 6), nullptr);
    EXPECT_EQ(anlage().Schrittsaetze().Kollektorfeld.Freigabe, 1);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben[1];
    EXPECT_EQ(h.QuelleHT, f.bedarf ? 41.0 : 0.0);
    EXPECT_EQ(h.QuelleNT, h.QuelleHT);
    const TWWSpeicherRechendaten& p = puffer().Eingaben[1];
    EXPECT_DOUBLE_EQ(p.Zapfmassenstrom, f.bedarf ? m : 0.0);
    EXPECT_DOUBLE_EQ(p.Kaltwassertemperatur, f.bedarf ? ruecklauf : 0.0);
    EXPECT_EQ(double{p.NHMassenstrom}, 0.0);
    const TKesselSchritt& k = kessel().Eingaben[1];
    EXPECT_DOUBLE_EQ(k.Volumenstrom, f.bedarf ? m : 0.0);
    EXPECT_EQ(k.TRuecklauf, f.bedarf ? f.austritt : 0.0);
    EXPECT_EQ(k.Solltemperatur, f.bedarf ? 55.0 : 0.0);
    EXPECT_EQ(k.Anforderung, f.bedarf ? 1 : 0);
    EXPECT_EQ(k.Heiztag, f.bedarf ? 1 : 0);

    const double solar = puffer().Waerme;
    EXPECT_DOUBLE_EQ(wert(5), zusatz);
    EXPECT_EQ(wert(4), solar);
    EXPECT_EQ(wert(2), solar);
    EXPECT_DOUBLE_EQ(wert2(2), solar + zusatz);
    EXPECT_EQ(wert2(3), 3000.0);
    EXPECT_NEAR(wert(0), solar / 0.8 / 36e6, 1e-15);
    EXPECT_NEAR(wert(1), solar / 0.8 * 7.5e-8, 1e-15);
  }
}

// When the year loop computes a minute again it puts back what the system
// registered: the second pass offers the circuits the boiler's flow
// temperature and hands the buffer the record of the first, not of the
// discarded pass (the stand-ins warm by 1 K with every pass).
TEST_F(SATypANurHzgTest, ARepeatedMinuteStartsFromTheSameRecords) {
  eingerichteteAnlage();
  kreiseFordern(true);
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
  kreiseFordern(false);  // what the discarded pass asked must not count
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& kreis = heizkreis().Eingaben;
  ASSERT_EQ(kreis.size(), 4u);
  EXPECT_EQ(kreis[3].QuelleNT, kreis[2].QuelleNT);
  EXPECT_EQ(kreis[3].QuelleNT, 42.0);
  EXPECT_EQ(puffer().Eingaben[3].WWAustritt, puffer().Eingaben[2].WWAustritt);
  EXPECT_EQ(kessel().Eingaben[3].TVorlauf, kessel().Eingaben[2].TVorlauf);
  EXPECT_EQ(kessel().Eingaben[3].Anforderung, 0) << "only this pass's demand changed";
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 2 * 6 + 1);
}

// The fractions are the quotients of the annual series (left as they were
// without a reference); the flags say heating alone.
TEST_F(SATypANurHzgTest, TheAnnualSummaryTakesTheFractionsTheSavingsAndTheFlags) {
  eingerichteteAnlage();
  const auto jahr = [&](const char* kurzname, double wert, double bezug) {
    Ergrec& e = *anlage().findeErgrecKurz(kurzname);
    e.Jahr = wert;
    e.Jahr2 = bezug;
  };
  jahr("Deckung Ges.", 500.0, 2000.0);
  jahr("Nutzungsgrad", 500.0, 0.0);
  jahr("E Solar Hzg", 500.0, 0.0);
  jahr(anlage().getErgrecListe()[0]->Kurzname.str().c_str(), 40.0, 0.0);
  jahr("Verm. CO2-Emissionen", 120.0, 0.0);

  TMainInfo info{};
  info.Nutzungsgrad = -7.0;
  info.PufferSpohne = true;
  info.Heizungohne = true;
  anlage().getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.DeckungGes, 0.25);
  EXPECT_DOUBLE_EQ(info.Nutzungsgrad, -7.0);
  EXPECT_EQ(info.ESolarHzg, 500.0);
  EXPECT_EQ(info.BrennstoffEinsparung, 40.0);
  EXPECT_EQ(info.CO2Einsparung, 120.0);
  EXPECT_EQ(info.Brennstoff.Name.str(), "Testoel");
  EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
  EXPECT_TRUE(info.WWohne);
  EXPECT_TRUE(info.WWSp2ohne);
  EXPECT_TRUE(info.WWBereitschaftsspeicherohne);
  EXPECT_FALSE(info.PufferSpohne);
  EXPECT_FALSE(info.Heizungohne);
  EXPECT_FALSE(info.Nachheizungohne);
}

// Annual values put into the stand-ins' records [Wh]: in = E-KK + E-Kess −
// the buffer's content change; out = both circuits + the buffer's losses.
TEST_F(SATypANurHzgTest, TheBalanceCheckCountsTheHeatingCircuitsAsHeatOut) {
  eingerichteteAnlage();
  const auto p = [](const char* kurz) { return KomponentenBezeichnung(kurz, "P", 0); };
  feld().E("E-KK").Jahr = 3000;
  kessel().E("E-Kess").Jahr = 9000;
  puffer().E(p("WV-SP")).Jahr = 300;
  puffer().E(p("E-SP Inhalt")).Jahr = 50;
  heizkreis().E("E-HK HT").Jahr = 0;
  heizkreis().E("E-HK NT").Jahr = 11600;
  heizwaerme().E("E-Heiz").Jahr = 11700;
  anlage().findeErgrecKurz("E Solar Hzg")->Jahr = 2500;

  Bilanzpruefsatz satz;
  anlage().bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "TSAtypA_Nur_Hzg");
  EXPECT_EQ(satz.Kollektorkreiswaerme, 3000.0);
  EXPECT_EQ(satz.Solarwaerme, 2500.0);
  EXPECT_EQ(satz.Heizkreisenergie, 11600.0);
  EXPECT_EQ(satz.Heizwaermebedarf, 11700.0);
  EXPECT_EQ(satz.Gesamtverluste, 300.0);
  EXPECT_EQ(satz.EnergieEin, 3000 + 9000 - 50);
  EXPECT_EQ(satz.EnergieAus, 11600 + 300);
  EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, 50.0 / 11950.0);
}

// The balance record from the components' and the system's results; a
// record that cannot be found refuses it and leaves the caller's values.
// The schema never shows the circulation arrow, and without a
// high-temperature circuit its arrow hides and the other is centred.
TEST_F(SATypANurHzgTest, FillsTheEnergyBalanceAndItsSchemaWithoutCirculation) {
  eingerichteteAnlage();
  const std::pair<const char*, double> kreis[] = {{"G Brutto, Versch.", 9000}, {"G Bezug, Versch.", 8000},
                                                  {"WV-Koll opt", 2000},       {"WV-Koll therm", 1500},
                                                  {"WV-Koll Rohrinnen", 200},  {"WV-Koll RohrauSZen", 300}};
  for (const auto& [name, jahr] : kreis) feld().Kreis().E(name).Jahr = jahr;
  feld().E("E-KK").Jahr = 4000;
  kessel().E("PE-WaErmeerzeuger").Jahr = 12000;
  puffer().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 250;
  heizkreis().E("E-HK HT").Jahr = 0;
  heizkreis().E("E-HK NT").Jahr = 11000;
  anlage().findeErgrecKurz("E Solar Hzg")->Jahr = 3500;
  anlage().findeErgrecKurz("E-ZusatzHzg")->Jahr = 7500;

  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  TEnergiebilanz erwartet{};
  for (const auto& [i, v] : std::initializer_list<std::pair<size_t, double>>{
           {68, 9000}, {0, 8000}, {1, 2000}, {2, 1500}, {4, 200}, {5, 300}, {17, 4000}, {3, 4000 + 300 + 200},
           {9, 12000}, {18, 250}, {19, 3500}, {20, 7500}, {21, 0}, {22, 11000}})
    erwartet[i] = v;
  EXPECT_EQ(werte, erwartet);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<schema><head maxarrowwidth=\"10\"/><objects><arrow id=\"9\"/><arrow id=\"12\"/><arrow id=\"22\"/>"
      "<arrow id=\"23\"/></objects></schema>"));
  pugi::xml_node schema = doc.document_element();
  TMainInfo info{};
  info.EHeizstab = -1.0;
  anlage().FillEnergieSchema(schema, info);
  const pugi::xml_node objekte = schema.child("objects");
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "9").attribute("visible").value(), "0");
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "12").attribute("align").value(), "center");
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "22").attribute("visible").value(), "0");
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "23").attribute("align").value(), "center");

  heizkreis().E("E-HK NT").Kurzname = "E-HK andere";
  werte.fill(7.0);
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, werte.data()), QuelException);
  for (double w : werte) EXPECT_EQ(w, 7.0);
}

TEST_F(SATypANurHzgTest, NamesItsSchemeA8OrA81OnlyAsItsOwnClass) {
  struct Fall {
    const char* name;
    const char* klasse;
    uint8_t variante;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"the type itself", "TSAtypA_Nur_Hzg", 0, "", "A8"},
      {"with the scheme-variant flag", "TSAtypA_Nur_Hzg", 1, "A8", "A8.1"},
      {"a derived class keeps its code", "TSAtypA_Nur_Hzg_Abgeleitet", 1, "X 8", "X 8"},
      {"the class name compared exactly", "TSATYPA_NUR_HZG", 0, "Y 8", "Y 8"},
  };
  neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKomponentenKennung& kennung = *anlage().getKennungPtr();
    kennung.Klassenname = f.klasse;
    kennung.Typ = f.bisher;
    anlage().Parameter().Schemavariante = f.variante;
    Ladeinfo zeilen;
    anlage().getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
  }
}

// The report's one-line description names the heating buffer, not a
// hot-water store this system does not have.
TEST_F(SATypANurHzgTest, TheReportDescribesTheHeatingBuffer) {
  neueAnlage();
  pugi::xml_document doc;
  pugi::xml_node bericht = doc.append_child("Bericht");
  anlage().SchreibeBericht(bericht);
  std::ostringstream text;
  doc.save(text);
  EXPECT_NE(text.str().find("Solaranlage mit einem Heizungspufferspeicher zur HeizungsunterstuEtzung."),
            std::string::npos)
      << text.str();
  EXPECT_EQ(text.str().find("bivalent"), std::string::npos);
}

// The scheme of 400 x 350 pixels with stand-ins of 100 x 60: the field 210
// below the origin, the boiler 20 right of its end and 150 above it, the
// buffer at the boiler's end 10 higher, the circuits above the buffer's end
// 160 above the boiler's.
TEST_F(SATypANurHzgTest, DrawsItsComponentsWhereTheSchemePutsThem) {
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage().getPosition(breite, hoehe);
  EXPECT_EQ(breite, 400);
  EXPECT_EQ(hoehe, 350);
  const auto an = [](const TAttrappe& k) { return std::pair{k.Gezeichnet.X, k.Gezeichnet.Y}; };
  EXPECT_EQ(an(feld()), std::pair(10, 210));
  EXPECT_EQ(an(kessel()), std::pair(130, 120));
  EXPECT_EQ(an(puffer()), std::pair(230, 170));
  EXPECT_EQ(an(heizkreis()), std::pair(330, 20));
}

}  // namespace
