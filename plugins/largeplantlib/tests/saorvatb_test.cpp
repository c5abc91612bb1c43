// The large systems B and A3 with stand-ins for their components: what a
// new system holds and how it binds its places, its scheme code and summary
// flags by the preparer, a step's records, its energy balance by variant,
// its balance check and key figures.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/simulationslauf.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/tests/saorvatbtest.h"

namespace {

TEST_F(SAOrvatBTest, ANewSystemHasItsIdentityFourResultsAndSixPlacesTheLastEmpty) {
  TSAOrvatB& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "TSAOrvatB");
  EXPECT_EQ(int32_t{k.Klassenindex}, 2);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Name.str(), "Katalog B");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);

  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 6u);
  const char* namen[] = {"Standard", "Warmwasserverbrauch", "Anbindung Kollektorkreis", "Pufferspeicher", ""};
  for (size_t i = 0; i < OrvatBPlatzLeer; ++i) {
    ASSERT_NE(p[i], nullptr) << i;
    EXPECT_EQ(p[i]->getKennungPtr()->Name.str(), namen[i]) << i;
  }
  EXPECT_EQ(p[OrvatBPlatzLeer].get(), nullptr);
  EXPECT_EQ(a.wwverbraucher, &verbraucher());
  EXPECT_EQ(a.kollfeld, &feld());
  EXPECT_EQ(a.pufferspeicher, &speicher());
  EXPECT_EQ(a.wwbereiter, &bereiter());
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_FALSE(a.hatStundenmodell());
  double raumVonAussen = 15.5;
  a.seturkompdata(26, &raumVonAussen);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 15.5);
  a.setzedefaultwerte(0, nullptr);

  // None of the four results repeats the field's or the boiler's heat in
  // the balance.
  const char* kurz[] = {"Nutzungsgrad", "Deckung WW", "E Solar WW", "E-ZusatzHzg"};
  const int arten[] = {5, 5, 1, 1};
  ASSERT_EQ(a.getErgrecListe().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), kurz[i]) << i;
    EXPECT_EQ(int{e.Einheit}, arten[i]) << i;
    EXPECT_EQ(int{e.Bilanzkategorie}, 0) << i;
    EXPECT_EQ(int{e.Ausgabe}, 2) << i;
  }

  // The block's defaults: the room at 20 °C and the buffer's discharge.
  std::array<uint8_t, 40> b{};
  std::memcpy(b.data(), &a.Parameter(), b.size());
  double raum = 0;
  std::memcpy(&raum, b.data(), sizeof raum);
  EXPECT_EQ(raum, 20.0);
  for (size_t i = 8; i < 40; ++i) EXPECT_EQ(b[i], i == 8 ? 1 : 0) << i;

  // The store's configuration: the collector loop and the controlled
  // draw-off with their outlet corrections, sized by the collector area,
  // detail "P"; every other byte 0.
  std::array<uint8_t, sizeof(OrvatKonfiguration)> erwartet{};
  erwartet[4] = erwartet[7] = erwartet[18] = erwartet[20] = erwartet[26] = 1;
  erwartet[29] = 1;   // bytes 29-30 hold the word 20481
  erwartet[30] = 80;  // "P"
  EXPECT_EQ(std::memcmp(&speicher().Konfiguration, erwartet.data(), erwartet.size()), 0);
  EXPECT_EQ(speicher().Anzeigename, "WTO=0;WTU=0");
  EXPECT_EQ(bereiter().Anzeigename, "biv=1");
  EXPECT_EQ(int{verbraucher().Einstellung.mitKW}, 1);
}

TEST_F(SAOrvatBTest, A3IsBUnderRowFourWithItsOwnCode) {
  TSAOrvatB& a = neueAnlage("TSAOrvatA3");
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAOrvatA3");
  EXPECT_EQ(int32_t{k.Klassenindex}, 4);
  EXPECT_EQ(k.Typ.str(), "C2_402");
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(a.getUnterkomponenten().size(), 6u);
}

// The scheme code follows the preparer's variant for B; A3 keeps its own;
// only the two-store class counts as a second hot-water store.
TEST_F(SAOrvatBTest, SchemeCodeAndSummaryFlagsFollowThePreparer) {
  struct Fall {
    const char* anlage;
    const char* klasse;
    uint8_t variante;
    const char* typ;
    bool zweiterOhne;
  };
  const Fall faelle[] = {
      {"TSAOrvatB", "TWWbereiterBiv1", 0, "C2", true},     {"TSAOrvatB", "TWWbereiterBiv2", 1, "C3", true},
      {"TSAOrvatB", "TWWbereiterBiv3", 2, "C1", false},    {"TSAOrvatB", "TWWbereiterbiv3", 2, "C1", false},
      {"TSAOrvatB", "TWWbereiterBiv1", 5, "vorher", true}, {"TSAOrvatA3", "TWWbereiterBiv3", 2, "C2_402", false},
      {"TSAOrvatA3", "TWWbereiterBiv2", 1, "C2_402", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.anlage) + " " + f.klasse + " " + std::to_string(f.variante));
    TSAOrvatB& a = neueAnlage(f.anlage);
    TAttrappeBivBereiter& b = setzeBereiter(f.klasse, f.variante);
    b.getKennungPtr()->Klassenname = f.klasse;
    if (std::string(f.anlage) == "TSAOrvatB") a.getKennungPtr()->Typ = "vorher";
    a.setzedefaultwerte(3, nullptr);
    EXPECT_EQ(int{a.Parameter().WWBereitungsart}, f.variante);
    Ladeinfo info;
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), f.typ);
    TMainInfo haupt{};
    a.getmaininfo(haupt);
    EXPECT_EQ(haupt.WWSp2ohne, f.zweiterOhne);
    EXPECT_TRUE(haupt.Heizungohne);
    EXPECT_FALSE(haupt.TrennungWW_hzg_nichtmgl);
  }
}

// A step: the preparer on the store's draw-off of the previous step, the
// field on the store's collector connection, the store charged by both.
TEST_F(SAOrvatBTest, AStepHandsTheRecordsOnInItsOrder) {
  neueAnlage();
  TSAOrvatB& a = eingerichtet();
  EXPECT_EQ(verbraucher().Auslegung.Temperaturversatz, 2.5);
  OrvatSpeicherdaten& s = a.Schrittsaetze().Speicher;
  s.TEntRAustritt = 60.0;
  s.TEntREin = 55.0;
  s.TEntRAus = 50.0;
  s.TKollEinAus = 30.0;
  s.TKollRuecklauf = 28.0;
  TWWSchnittstelle& v = verbraucher().Antwort;
  v.Solltemperatur = 50.0;
  v.Kaltwassertemperatur = 10.0;
  v.Zapfstrom = 0.01;
  v.Zirkulationsstrom = 0.002;
  v.ZirkRuecklauftemperatur = 40.0;
  TWWBereitungSchritt& antwort = bereiter().Antwort;
  antwort.MPrimaer = 0.05;
  antwort.TPrimaerRueck = 25.0;
  antwort.TWarmAus = 48.0;
  antwort.QSolar = 1500.0;
  antwort.QKessel = 500.0;
  feld().Leistung = 2090.0;  // 0.1 kg/s 5 K above the return
  feld().Einstrahlung = 6000.0;
  a.rechne(zeitpunkt(600, 6), nullptr);

  ASSERT_EQ(bereiter().Eingaben.size(), 1u);
  const TWWBereitungSchritt& b = bereiter().Eingaben[0];
  EXPECT_EQ(b.TUmgebung, 20.0);
  EXPECT_EQ(b.TWarmSoll, 50.0);
  EXPECT_EQ(b.MZapf, 0.01);
  EXPECT_EQ(b.TKalt, 10.0);
  EXPECT_EQ(b.MZirk, 0.002);
  EXPECT_EQ(b.TZirkRueck, 40.0);
  EXPECT_EQ(b.TPufferAus, 60.0);
  EXPECT_EQ(b.TPufferEin, 55.0);
  EXPECT_EQ(b.TPufferAusschalt, 50.0);
  EXPECT_EQ(verbraucher().Eingaben[0].Vorlauftemperatur, 50.0);
  const TKollektorfeldDaten& f = feld().Eingaben[0];
  EXPECT_EQ(f.TReferenz, 30.0);
  EXPECT_EQ(f.TBasis, 30.0);
  EXPECT_EQ(f.TRuecklauf, 28.0);
  EXPECT_EQ(int{f.Freigabe}, 1);
  const OrvatSpeicherdaten& e = speicher().Eingaben[0];
  EXPECT_EQ(e.TKollVorlauf, 33.0);
  EXPECT_EQ(e.mKoll, 0.1);
  EXPECT_EQ(e.mEntR, 0.05);
  EXPECT_EQ(e.TEntRRuecklauf, 25.0);
  EXPECT_EQ(wert(TSAOrvatB::ErgNutzungsgrad), 1500.0);
  EXPECT_EQ(wert2(TSAOrvatB::ErgNutzungsgrad), 6000.0);
  EXPECT_EQ(wert(TSAOrvatB::ErgDeckungWW), 1500.0);
  EXPECT_EQ(wert2(TSAOrvatB::ErgDeckungWW), 2000.0);
  EXPECT_EQ(wert(TSAOrvatB::ErgSolarWW), 1500.0);
  EXPECT_EQ(wert(TSAOrvatB::ErgZusatz), 500.0);

  // Without a draw the store gets no return; the consumer draws the
  // preparer's hot water of the step before; an over-hot store stops the
  // field.
  antwort.MPrimaer = 0.0;
  s.KollUebertemperatur = 1;
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(speicher().Eingaben[1].TEntRRuecklauf, 0.0);
  EXPECT_EQ(verbraucher().Eingaben[1].Vorlauftemperatur, 48.0);
  EXPECT_EQ(int{feld().Eingaben[1].Freigabe}, 0);
}

// The energy balance from hand-set annual values: the preparer's entries
// follow the scheme's number, A3's code fills none of them.
TEST_F(SAOrvatBTest, TheEnergyBalanceFillsThePreparersEntriesByScheme) {
  struct Fall {
    const char* typ;
    const char* klasse;
    uint8_t variante;
  };
  for (const Fall& fall : {Fall{"C2", "TWWbereiterBiv1", 0}, Fall{"C3", "TWWbereiterBiv2", 1},
                           Fall{"C1", "TWWbereiterBiv3", 2}, Fall{"C2_402", "TWWbereiterBiv1", 0}}) {
    SCOPED_TRACE(fall.typ);
    TSAOrvatB& a = neueAnlage();
    TAttrappeBivBereiter& b = setzeBereiter(fall.klasse, fall.variante);
    a.getKennungPtr()->Typ = fall.typ;
    TAttrappeKreis& kreis = feld().Kreis();
    kreis.E("G Bezug, Versch.").Jahr = 10000;
    kreis.E("WV-Koll opt").Jahr = 2000;
    kreis.E("WV-Koll therm").Jahr = 3000;
    kreis.E("WV-Koll Rohrinnen").Jahr = 100;
    kreis.E("WV-Koll RohrauSZen").Jahr = 200;
    kreis.E("G Brutto, Versch.").Jahr = 11000;
    feld().E("E-KK").Jahr = 4000;
    speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 400;
    verbraucher().E("E-TWW").Jahr = 2500;
    verbraucher().E("E-Zirk").Jahr = 600;
    a.getErgrecListe()[TSAOrvatB::ErgSolarWW]->Jahr = 2200;
    const bool zwei = fall.variante == WWZweiSpeicher;
    b.Teil(0).E(KomponentenBezeichnung("E-WT", "WW", 0)).Jahr = 2300;
    if (zwei) b.Teil(1).E(KomponentenBezeichnung("WV-SP", "S", 0)).Jahr = 150;
    b.Teil(zwei ? 2 : 1).E("WV-SP").Jahr = 300;
    auto& kessel = static_cast<TAttrappeKessel&>(b.Teil(zwei ? 3 : 2));
    kessel.E("E-Kess").Jahr = 900;
    kessel.E("PE-WaErmeerzeuger").Jahr = 1000;

    std::array<double, 69> w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    std::array<double, 69> erwartet{};
    erwartet[0] = 10000;
    erwartet[1] = 2000;
    erwartet[2] = 3000;
    erwartet[4] = 100;
    erwartet[5] = 200;
    erwartet[6] = 4000;
    erwartet[3] = 4300;
    erwartet[7] = 400;
    erwartet[9] = 1000;
    erwartet[29] = 2500;
    erwartet[31] = 600;
    erwartet[32] = 900;
    erwartet[68] = 11000;
    const std::string typ = fall.typ;
    if (typ == "C1") {
      erwartet[25] = 2300;
      erwartet[26] = 300;
      erwartet[27] = 2200;
      erwartet[30] = 150;
    } else if (typ != "C2_402") {
      erwartet[28] = 2200;
      erwartet[30] = 300;
    }
    EXPECT_EQ(w, erwartet);
  }
}

// What came in (the field's and the boiler's heat, less what every store
// kept) against what went out (hot water, circulation, every store's
// losses); nothing in gives 9999.
TEST_F(SAOrvatBTest, TheBalanceCheckCountsEveryStoreAndTheCirculation) {
  TSAOrvatB& a = neueAnlage();
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.RelativeDifferenz, 9999.0);
  EXPECT_EQ(satz.Klassenname.str(), "TSAOrvatB");

  TAttrappeBivBereiter& b = setzeBereiter("TWWbereiterBiv3", WWZweiSpeicher);
  feld().Kreis().E("G Bezug, Versch.").Jahr = 10000;
  feld().E("E-KK").Jahr = 3000;
  static_cast<TAttrappeKessel&>(b.Teil(3)).E("E-Kess").Jahr = 1000;
  speicher().E(KomponentenBezeichnung("E-SP Inhalt", "P", 0)).Jahr = 50;
  speicher().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 400;
  b.Teil(1).E(KomponentenBezeichnung("E-SP Inhalt", "S", 0)).Jahr = 10;
  b.Teil(1).E(KomponentenBezeichnung("WV-SP", "S", 0)).Jahr = 100;
  b.Teil(2).E("E-SP Inhalt").Jahr = 20;
  b.Teil(2).E("WV-SP").Jahr = 300;
  verbraucher().E("E-TWW").Jahr = 2500;
  verbraucher().E("E-Zirk").Jahr = 600;
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Einstrahlung, 10000.0);
  EXPECT_EQ(satz.EnergieEin, 3000.0 + 1000.0 - 50.0 - 10.0 - 20.0);
  EXPECT_EQ(satz.Gesamtverluste, 800.0);
  EXPECT_EQ(satz.EnergieAus, 2500.0 + 600.0 + 800.0);
  EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, 20.0 / 3920.0);

  TKennzahlen k;
  a.getKennzahlen(k);
  EXPECT_DOUBLE_EQ(k.Nutzungsgrad, 0.3);
  EXPECT_DOUBLE_EQ(k.DeckungWW, 0.75);
  EXPECT_DOUBLE_EQ(k.DeckungGes, 0.75);
}

// Mode 3 sizes the areas by the daily balance of hot water alone (a
// heating series the record holds does not count) and turns the storage
// days of a reached target into the two stores' values: (days + 1.5) x
// daily demand x 0.5, and (that + 1.5) x daily demand x 2; 0 for one not
// reached. On Q = 10, G = 5, H = 2.5 every day the utilisation is 0.7 up
// to the load and falls beyond it; the system's 0.35 drops below 0.25
// before half the load is covered (by hand: 1.2, 2.6, 3.8 and 5.4 m² for
// 10 to 40 %). A year without irradiation reaches nothing.
TEST_F(SAOrvatBTest, TheQuickDesignSizesByTheDailyBalanceOfHotWater) {
  TSAOrvatB& a = neueAnlage();
  for (const double einstrahlung : {5.0, 0.0}) {
    SCOPED_TRACE(einstrahlung);
    auto assi = std::make_unique<TQUEL_assiData>();
    std::memset(static_cast<void*>(assi.get()), 0, sizeof(TQUEL_assiData));
    for (int d = 0; d < AuslegungTage; ++d) {
      assi->WWBedarf[d] = 10.0;
      assi->Heizbedarf[d] = 30.0;
      assi->Einstrahlung[d] = einstrahlung;
      assi->Absorbiert[d] = einstrahlung / 2.0;
    }
    assi->WWBedarfTag = 200.0;
    a.TSSchnellauslegung(3, assi.get());
    const double flaechen[] = {1.2, 2.6, 3.8, 5.4};
    for (int i = 0; i < AuslegungStufen; ++i) {
      SCOPED_TRACE(i);
      const bool erreicht = i < 4 && einstrahlung > 0.0;
      EXPECT_EQ(int{assi->Erreichbar[i]}, erreicht ? 1 : 0);
      EXPECT_NEAR(double{assi->Flaeche[i]}, erreicht ? flaechen[i] : 0.0, 1e-9);
      EXPECT_DOUBLE_EQ(double{assi->Speicher1[i]}, erreicht ? 150.0 : 0.0);
      EXPECT_DOUBLE_EQ(double{assi->Speicher2[i]}, erreicht ? 60600.0 : 0.0);
    }
  }
}

}  // namespace
