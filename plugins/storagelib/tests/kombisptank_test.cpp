// The tank-in-tank combination tank: its block on file, the sizing and the
// set-up of the inner tank, and the set-ups it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/tests/kombijahr.h"

namespace {

// In a user folder with the units table, for the volumes in the user's unit.
class KombiSpTankTest : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    tank = neu();
    // 10 m2 and 0.2 m3 a day with the specific defaults: 0.5 m3, inside 0.04 m3.
    auslegung.Kollektorflaeche = 10;
    auslegung.Tagesverbrauch = 0.2;
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    BrennstoffUmgebung::TearDown();
  }
  static std::unique_ptr<TOffenerKombiSpTank> neu() {
    auto t = std::make_unique<TOffenerKombiSpTank>();
    t->init(true, "Kombi", nullptr, nullptr, 0, 0);
    t->setzedefaultwerte(0, nullptr);
    return t;
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  std::unique_ptr<TOffenerKombiSpTank> tank;
  TKombiAuslegung auslegung;
};

TEST_F(KombiSpTankTest, ItsBlockOnFile) {
  EXPECT_EQ(tank->getKennungPtr()->Parametergroesse, 4184);
  EXPECT_EQ(tank->getKennungPtr()->Klassenname.str(), "TKombiSpTank");
  const TKombiTankParameter& p = tank->TankParameter();
  EXPECT_EQ(p.Voltankfest, 0.1);
  EXPECT_EQ(p.dickeTank, 0.003);
  EXPECT_EQ(p.Kombi.HdurchD, 1.8);

  // Saved and loaded byte for byte.
  auto* bytes = reinterpret_cast<uint8_t*>(&tank->TankParameter());
  for (size_t i = 0; i < sizeof(TKombiTankParameter); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  TKomponentenpuffer puffer;
  tank->speichern(puffer);
  puffer.ZurueckAuf(0);
  TOffenerKombiSpTank geladen;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen.TankParameter(), bytes, sizeof(TKombiTankParameter)), 0);
}

// The earlier layout of 1,744 bytes keeps its first 412 bytes, its inner
// tank and its reserved areas; the fields from 412 to 511 get defaults.
TEST_F(KombiSpTankTest, OlderBlocksAreConverted) {
  std::vector<uint8_t> alt(1744);
  for (size_t i = 0; i < alt.size(); ++i) alt[i] = static_cast<uint8_t>(i % 251 + 1);
  TKomponentenpuffer puffer;
  tank->speichernMit(alt, puffer);
  puffer.ZurueckAuf(0);
  TOffenerKombiSpTank geladen;
  geladen.laden(false, nullptr, puffer, nullptr);
  const auto* neu_ = reinterpret_cast<const uint8_t*>(&geladen.TankParameter());
  const auto standardtank = neu();
  const auto* standard = reinterpret_cast<const uint8_t*>(&standardtank->TankParameter());
  EXPECT_EQ(std::memcmp(neu_, alt.data(), 412), 0);
  EXPECT_EQ(std::memcmp(neu_ + 412, standard + 412, 100), 0);
  EXPECT_EQ(std::memcmp(neu_ + 512, alt.data() + 544, 640), 0);
  EXPECT_EQ(std::memcmp(neu_ + 1152, alt.data() + 1184, 560), 0);
  EXPECT_EQ(std::memcmp(neu_ + 2840, alt.data() + 480, 64), 0);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // 368 bytes: defaults and the version message; any other size defaults.
  for (const size_t groesse : {size_t{368}, size_t{500}}) {
    SCOPED_TRACE(groesse);
    meldungen.Meldungen.clear();
    std::vector<uint8_t> block(groesse, 0xAB);
    TKomponentenpuffer p2;
    tank->speichernMit(block, p2);
    p2.ZurueckAuf(0);
    TOffenerKombiSpTank g;
    g.laden(false, nullptr, p2, nullptr);
    EXPECT_EQ(std::memcmp(&g.TankParameter(), standard, sizeof(TKombiTankParameter)), 0);
    EXPECT_EQ(meldungen.Meldungen.size(), groesse == 368 ? 1u : 0u);
  }
}

TEST_F(KombiSpTankTest, TheSetUpOfTheInnerTank) {
  tank->initrechne(true, &auslegung);
  EXPECT_DOUBLE_EQ(auslegung.VolumenBerechnet, 0.5);
  EXPECT_DOUBLE_EQ(tank->Innenvolumen(), 0.04);
  EXPECT_NEAR(tank->Durchmesser, 0.7072, 5e-5);
  EXPECT_NEAR(tank->Hoehe, 1.2729, 5e-5);
  EXPECT_NEAR(tank->Querschnittsflaeche, 0.3928, 5e-5);
  const TInnentank& t = tank->Innentank;
  EXPECT_NEAR(t.d1, 0.1661, 5e-5);
  EXPECT_NEAR(t.d2, 0.2309, 5e-5);
  EXPECT_NEAR(t.d3, 0.3789, 5e-5);
  EXPECT_NEAR(t.Z1, 0.01087, 5e-6);
  EXPECT_NEAR(t.Z2, 0.31739, 5e-6);
  EXPECT_NEAR(t.Z3, 0.62609, 5e-6);
  EXPECT_NEAR(t.Z4, 0.98913, 5e-6);
  EXPECT_DOUBLE_EQ(tank->Volumen, 0.46);
  EXPECT_EQ(t.Z, 0.3);
  EXPECT_TRUE(tank->mitTankInTank);
  // Without heating the boiler return at 0.6 lies where zone 3 begins.
  EXPECT_NEAR(tank->Anschlusstabelle.Hoehe[static_cast<size_t>(tank->Anschluss(TStdKombiSpeicher::AnsKesselRL))],
              0.62609, 5e-6);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(KombiSpTankTest, TheSpecificSizingRoundsToFiftyLitresAndTheInnerTankToTenLitres) {
  struct Fall {
    double berechnet, erwartet;
  };
  auto& p = tank->TankParameter();
  p.Kombi.Volumenspez_proqm = 1;
  p.Kombi.Volumenspez_proz = 0;
  p.Voltankspez = 0.04;
  auslegung.Tagesverbrauch = 1;
  for (const Fall f : {Fall{0.743, 0.75}, Fall{0.774, 0.75}, Fall{0.775, 0.8}, Fall{0.724, 0.7}}) {
    auslegung.Kollektorflaeche = f.berechnet;
    tank->initrechne(true, &auslegung);
    EXPECT_DOUBLE_EQ(auslegung.VolumenBerechnet, f.erwartet) << f.berechnet;
  }
  p.Voltankspez = 0.1234;
  tank->initrechne(true, &auslegung);
  EXPECT_DOUBLE_EQ(tank->Innenvolumen(), 0.12);
}

// A run changes nothing of the stored block.
TEST_F(KombiSpTankTest, ARunKeepsTheStoredBlock) {
  auto& p = tank->TankParameter().Kombi;
  p.DickeOben = 0.05;
  p.Zirkulation = 1;
  p.Anzahlspeicher = 0;
  std::vector<uint8_t> vorher(sizeof(TKombiTankParameter));
  std::memcpy(vorher.data(), &tank->TankParameter(), vorher.size());
  auslegung.mitZirkulation = 0;
  tank->initrechne(true, &auslegung);
  EXPECT_EQ(std::memcmp(vorher.data(), &tank->TankParameter(), vorher.size()), 0);
  EXPECT_EQ(tank->DickeObenImLauf(), 0.1);  // Dicke, without the refined model
  TMainInfo info{};
  tank->getmaininfo(info);
  EXPECT_EQ(info.WWSpVolumen, 0.5);
  EXPECT_EQ(info.WWSpAnzahl, 1);
  // Under the picture: the outer and the inner volume.
  EXPECT_EQ(tank->m_texte[1], WertMitEinheit("Liter", -1, 0.46) + "/" + WertMitEinheit("Liter", -1, 0.04));

  TMainInfo neuInfo{};
  neu()->getmaininfo(neuInfo);
  EXPECT_EQ(neuInfo.WWSpVolumen, -1.0);  // specific sizing before its first set-up
}

TEST_F(KombiSpTankTest, SetUpsThatCannotRunAreRefused) {
  struct Fall {
    const char* name;
    std::function<void(TKombiTankParameter&, TKombiAuslegung&)> setze;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"circulation above four times zone 3 and 4 in litres",
       [](TKombiTankParameter&, TKombiAuslegung& a) {
         a.mitZirkulation = 1;
         a.Zirkulationswert = 0.028 * 4 * 1000 + 1;
       },
       "Zirkulationsleistung"},
      {"an inner tank larger than the outer volume beside it",
       [](TKombiTankParameter& p, TKombiAuslegung&) { p.Voltankspez = 2.5; }, "Tankvolumen zu groSZ!"},
      {"a zone share of 0", [](TKombiTankParameter& p, TKombiAuslegung&) { p.ProzvolZ1 = 0; }, "Zone"},
      {"a middle zone of no volume", [](TKombiTankParameter& p, TKombiAuslegung&) { p.ProzvolZ2 = 0; },
       "mittleres Tankvolumen negativ!"},
      {"a zone of no height", [](TKombiTankParameter& p, TKombiAuslegung&) { p.HKoZ12 = p.HKoZ23; }, "HoEhe"},
      {"boiler mode without a middle inlet",
       [](TKombiTankParameter&, TKombiAuslegung& a) {
         a.Kesselmodus = 1;
         a.mitHeizung = 1;
       },
       "Kesselmodus"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto t = neu();
    TKombiAuslegung a = auslegung;
    f.setze(t->TankParameter(), a);
    try {
      t->initrechne(true, &a);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
    }
  }
  // Circulation up to four times the litres runs.
  auslegung.mitZirkulation = 1;
  auslegung.Zirkulationswert = 0.028 * 4 * 1000 - 1;
  EXPECT_NO_THROW(tank->initrechne(true, &auslegung));
}

TEST_F(KombiSpTankTest, AMeasuredTankShowsWhyItCannotBeChanged) {
  tank->getKennungPtr()->Markierung = 3;
  int32_t code = 0;
  tank->showdialog(code, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("PruEfinstitut"), std::string::npos);
  EXPECT_EQ(code, 0);

  // Marker 8 is no measurement: the dialog is asked for, and without one
  // registered the call counts as cancelled.
  meldungen.Meldungen.clear();
  tank->getKennungPtr()->Markierung = 8;
  tank->showdialog(code, nullptr);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(code, mrCancel);
}

}  // namespace

namespace {

// The library lists the fixed volume, also for a tank sized by the specific
// volume, and keeps the tanks in their own folder.
TEST_F(KombiSpTankTest, TheLibraryListsTheFixedVolume) {
  tank->TankParameter().Kombi.Volumenfest = 0.75;
  Ladeinfo zeile;
  EXPECT_TRUE(tank->getladeinfoZeile(zeile));
  ASSERT_EQ(zeile.Anzahl, 4);
  EXPECT_EQ(zeile.Zeilen[2].str(), "Kombispeicher -Tank in Tank-");
  EXPECT_EQ(zeile.Zeilen[3].str(), "750");
  TVerwaltungsrec rec;
  tank->getVerwaltungsrec(rec);
  const std::string ordner = rec.Ordner.str();
  EXPECT_EQ(ordner.substr(ordner.size() - 17), "Combination_Tank/");
}

}  // namespace

namespace {

// The hourly run's four parts hold the outer water and its losses; the
// collector switch sensor at 0.3 lies in the upper half below the
// exchanger, the cut-off sensor at 0.9 in the top part.
TEST_F(KombiSpTankTest, TheHourlyModelSharesTheOuterWaterAndItsLosses) {
  tank->initrechne(true, &auslegung);
  const auto& teile = tank->Tankmodell();
  double liter = 0, verlust = 0;
  for (const auto& t : teile) {
    liter += t.Inhalt;
    verlust += t.Verlust;
  }
  EXPECT_NEAR(liter, 460, 1e-9);
  EXPECT_NEAR(teile[0].Inhalt, (1 - 0.62609) * 460, 0.01);
  EXPECT_NEAR(teile[2].Inhalt, 0.42029 / 2 * 460, 0.01);
  const TKombiParameter& p = tank->TankParameter().Kombi;
  EXPECT_NEAR(verlust, 2 * tank->UADeckel + tank->UAWand + p.VBRL + p.VBVL + p.VWTuVL + p.VWTuRL, 1e-12);
  EXPECT_EQ(teile[0].Temperatur, 50);
  EXPECT_EQ(teile[3].Temperatur, 20);
  EXPECT_EQ(tank->TeilKollEinAus(), 2);
  EXPECT_EQ(tank->TeilKollAb(), 0);
}

}  // namespace

namespace {

// The export writes the product format's 128 columns; heights in percent,
// volumes in litres, "0" for the three options the format does not carry.
TEST_F(KombiSpTankTest, TheExportWritesTheProductColumns) {
  tank->fuelleParameterliste(true);
  const std::vector<std::string> namen = tank->Parameternamen();
  ASSERT_EQ(namen.size(), 128u);
  EXPECT_EQ(namen[14], "Boden\t");
  EXPECT_EQ(namen[83], "maxzuldruck\t");
  EXPECT_EQ(namen[110], "APvol10\t");
  EXPECT_EQ(namen[127], "KollWTimTank\t");

  auto& p = tank->TankParameter();
  p.Kombi.WTWWExtern = p.Kombi.KollWTimTank = 1;
  p.Kombi.WTNHkAFest = 0.5;
  tank->fuelleParameterliste(false);
  const std::vector<std::string>& werte = tank->Parameternamen();
  ASSERT_EQ(werte.size(), 128u);
  const auto wert = [&](const char* name) {
    for (size_t i = 0; i < namen.size(); ++i)
      if (namen[i] == std::string(name) + "\t") return werte[i];
    return std::string("?");
  };
  const std::pair<const char*, const char*> erwartet[] = {
      {"Art", "Tank"},          {"Bezeichnung", "Kombispeicher (Tank)"},
      {"Voltankfest", "100"},   {"HKoZ23", "60"},
      {"ProzvolZ3", "70"},      {"vpturbWT", "288"},
      {"dickeTank", "0.003"},   {"WTNHkAFest", "0"},
      {"WTWWExtern", "0"},      {"KollWTimTank", "0"},
      {"Boden", " "},           {"APvol10", " "},
      {"Hzgpuffer", "0"},
  };
  for (const auto& [name, text] : erwartet) EXPECT_EQ(wert(name), text) << name;
}

}  // namespace
