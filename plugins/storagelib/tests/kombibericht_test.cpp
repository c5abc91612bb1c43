// The combination tanks' outward faces without windows: the tank-in-tank
// store's sensor marks and manufacturer's pictures of its scheme picture,
// the report sections of both tanks with the control settings, and the
// dialog call.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/berichte/berichtxml.h"
#include "foundation/berichte/tests/goldvergleich.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/kombibericht.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/tests/berichtszeilen.h"

namespace {

// The report the component writes, as the XML text of its file.
std::string berichtstext(TAbstractKomp& komponente) {
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  komponente.SchreibeBericht(bericht);
  std::ostringstream text;
  dokument.save(text, "  ");
  return text.str();
}

// The exchanger tank with the set temperature of its last hourly step open.
class TBerichtKombiSpWT : public TKombiSpWT {
 public:
  using TKombiSpWT::m_sollStundenschritt;
};

template <typename TTank>
class Kombiumgebung : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    tank.init(true, "Kombi", nullptr, nullptr, 0, 0);
    tank.setzedefaultwerte(0, nullptr);
    // 10 m2 and 0.2 m3 a day with the specific defaults: 0.5 m3.
    auslegung.Kollektorflaeche = 10;
    auslegung.Tagesverbrauch = 0.2;
  }
  TKombiParameter& p() { return tank.Parameter(); }
  // The rows of the report; the first is the title row.
  std::vector<std::string> zeilen() { return berichtszeilen(tank); }
  std::string zeile(const std::string& anfang) {
    for (const std::string& z : zeilen())
      if (z.rfind(anfang, 0) == 0) return z;
    return "";
  }

  TTank tank;
  TKombiAuslegung auslegung;
};

using KombiAussen = Kombiumgebung<TKombiSpTank>;

TEST_F(KombiAussen, TheSensorMarksFollowTheHeatingSide) {
  using Marken = std::vector<Sensormarke>;
  const Marken immer = {{0, 0.3}, {0, 0.9}, {2, 0.8}, {2, 0.8}};
  struct Fall {
    const char* name;
    uint8_t heizung, puffer;
    Marken dazu;
  };
  p().HFHzgBein = 0.45;
  p().HFHzgBaus = 0.5;
  const Fall faelle[] = {
      {"no heating", 0, 1, {}},
      {"return raising", 1, 0, {{2, 0.55}}},
      {"buffer function", 1, 1, {{2, 0.45}, {2, 0.5}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Hzgpuffer = f.puffer;
    auslegung.mitHeizung = f.heizung;
    tank.initrechne(false, &auslegung);
    Marken erwartet = immer;
    erwartet.insert(erwartet.end(), f.dazu.begin(), f.dazu.end());
    const Marken marken = tank.sammleFuehler();
    ASSERT_EQ(marken.size(), erwartet.size());
    for (size_t i = 0; i < marken.size(); ++i) {
      EXPECT_EQ(marken[i].Art, erwartet[i].Art) << i;
      EXPECT_DOUBLE_EQ(marken[i].Hoehe, erwartet[i].Hoehe) << i;
    }
  }
}

// A product of that manufacturer with a picture of its own shows the whole
// store for its heating side, 3 pixels higher; any other keeps its picture.
TEST_F(KombiAussen, AManufacturersStoreTakesItsPictureByTheHeatingSide) {
  struct Fall {
    const char* hersteller;
    uint8_t heizung, puffer;
    const char* bild;
    int32_t y;
  };
  const Fall faelle[] = {
      {"Pelko Solar", 0, 1, "pelko_a5_3_speicher.bmp", 37},
      {"Pelko Solar", 1, 0, "pelko_a5_2_speicher.bmp", 37},
      {"Pelko Solar", 1, 1, "pelko_a5_4_speicher.bmp", 37},
      {"Sol", 1, 1, "eigen.bmp", 40},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.bild);
    TKomponentenKennung& k = *tank.getKennungPtr();
    k.Hersteller = f.hersteller;
    k.AlternativesBild = 1;
    k.AlternativerBildname = "eigen.bmp";
    p().Hzgpuffer = f.puffer;
    auslegung.mitHeizung = f.heizung;
    tank.initrechne(false, &auslegung);
    TPunkt ende;
    tank.initpaint({10, 40}, ende, true);
    EXPECT_EQ(k.AlternativerBildname.str(), f.bild);
    EXPECT_EQ(k.ZeichenY, f.y);
  }
}

// The whole section of a tank sized by the specific volumes after its
// set-up, with circulation and the control settings.
TEST_F(KombiAussen, TheReportSection) {
  auslegung.mitZirkulation = 1;
  tank.initrechne(true, &auslegung);
  VergleicheMitGold(berichtstext(tank), "kombisptank_bericht.xml");
}

TEST_F(KombiAussen, TheRowsFollowTheMarkerTheSizingAndTheOptions) {
  // A measured tank: its title, picture, manufacturer and type only.
  tank.getKennungPtr()->Markierung = 3;
  EXPECT_EQ(zeilen().size(), 2u) << alle(zeilen());
  tank.getKennungPtr()->Markierung = 0;

  // The fixed volume before a set-up: no specific volumes; after it both.
  p().VolumenSpezifisch = 0;
  p().Volumenfest = 0.75;
  EXPECT_EQ(zeile("text Volumen:"), "text Volumen: wert " + WertMitEinheit("Liter", -1, 0.75));
  EXPECT_FALSE(enthaelt(zeilen(), "text Spezifisches Volumen:"));
  tank.initrechne(true, &auslegung);
  int spezifischeZeilen = 0;
  for (const std::string& z : zeilen()) spezifischeZeilen += z.rfind("text Spezifisches Volumen:", 0) == 0;
  EXPECT_EQ(spezifischeZeilen, 2);

  // A specifically sized tank reports the volume of its last set-up only.
  TKombiSpTank spezifisch;
  spezifisch.init(true, "Kombi", nullptr, nullptr, 0, 0);
  spezifisch.setzedefaultwerte(0, nullptr);
  EXPECT_FALSE(enthaelt(berichtszeilen(spezifisch), "text Volumen:"));
  spezifisch.initrechne(true, &auslegung);
  EXPECT_TRUE(enthaelt(berichtszeilen(spezifisch), "text Volumen: wert " + WertMitEinheit("Liter", -1, 0.5)));

  // No circulation; the run's choice counts, not the block's.
  EXPECT_EQ(zeile("text1 ZirkulationsruEcklauf:"), "text1 ZirkulationsruEcklauf: wert1 -ohne- wert2 ");
  p().kAspezifisch = 1;
  p().kaspezKF = 4;
  const std::string kaSpez = zeile("leer i");
  EXPECT_EQ(kaSpez.substr(kaSpez.size() - 20), " pro Speichervolumen") << kaSpez;
  p().kAspezifisch = 0;
  const std::string kaFest = zeile("leer i");
  EXPECT_EQ(kaFest.substr(kaFest.size() - WertMitEinheit("spVer", -1, 100).size()),
            WertMitEinheit("spVer", -1, 100));
}

// The control settings on a section of their own.
class KombiRegelung : public KombiAussen {
 protected:
  std::vector<std::string> regelung(double soll) {
    pugi::xml_document dokument;
    pugi::xml_node bericht = dokument.append_child("Projektbericht");
    XMLGruppe(bericht);
    SchreibeWWBereiterBericht(bericht, p(), soll);
    return berichtszeilen(bericht);
  }
  // The lines of the blocked hours: from the row with the label to the
  // empty row after them.
  std::vector<std::string> ladezeiten(double soll = 0) {
    std::vector<std::string> z = regelung(soll), zeiten;
    bool drin = false;
    for (const std::string& r : z) {
      if (r.rfind("text EingeschraEnkte Ladezeiten: wert ", 0) == 0) {
        drin = true;
        zeiten.push_back(r.substr(38));
      } else if (drin) {
        if (r == "text  wert ") break;
        zeiten.push_back(r.substr(11));
      }
    }
    return zeiten;
  }
};

TEST_F(KombiRegelung, TheSetTemperature) {
  p().SolltemperaturFest = 0;
  p().DTSoll = 5;
  const std::string kopf = "leer to Zwischentitel Regelung: text Solltemperatur Speicher: wert ";
  EXPECT_EQ(regelung(0).front(), kopf + "Solltemp. WW + " + WertMitEinheit("DT", -1, 5));
  EXPECT_EQ(regelung(58).front(), kopf + WertMitEinheit("T", -1, 58));
  p().SolltemperaturFest = 1;
  p().DTSoll = 62;
  EXPECT_EQ(regelung(58).front(), kopf + WertMitEinheit("T", -1, 62));
}

TEST_F(KombiRegelung, TheBlockedChargingHours) {
  p().LadezeitUnbegrenzt = 0;
  struct Fall {
    const char* name;
    std::vector<int> gesperrt;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"none", {}, {"-keine-"}},
      {"night", {0, 1, 2, 3, 4, 5, 22, 23}, {"  0 : 00   -     6 : 00", "22 : 00   -   24 : 00"}},
      {"eight runs",
       {0, 2, 4, 6, 8, 10, 12, 14},
       {"  0 : 00   -     1 : 00", "  2 : 00   -     3 : 00", "  4 : 00   -     5 : 00", "  6 : 00   -     7 : 00",
        "  8 : 00   -     9 : 00", "10 : 00   -   11 : 00", "12 : 00   -   13 : 00", "[...]"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Ladestunden.fill(1);
    for (int h : f.gesperrt) p().Ladestunden[static_cast<size_t>(h)] = 0;
    EXPECT_EQ(ladezeiten(), f.zeilen);
  }
  // Charging at every hour blocks none, whatever the hours hold.
  p().LadezeitUnbegrenzt = 1;
  EXPECT_EQ(ladezeiten(), std::vector<std::string>{"-keine-"});
}

TEST_F(KombiRegelung, TheSensorsAndTheEnd) {
  const std::vector<std::string> z = regelung(0);
  ASSERT_GE(z.size(), 7u);
  const auto pp = [](double h) { return WertMitEinheit("PP", -1, h); };
  const std::vector<std::string> ende(z.end() - 7, z.end());
  const std::vector<std::string> erwartet = {
      "text1  wert1 HoEhe: wert2 Schalttemp.:",
      "text1 Nachheizung einschalten: wert1 " + pp(0.8) + " wert2 " + WertMitEinheit("DT", -1, -3),
      "text1 Nachheizung ausschalten: wert1 " + pp(0.8) + " wert2 " + WertMitEinheit("DT", -1, 3),
      "text1 Kollektorkreis ein-/ausschalten: wert1 " + pp(0.3) + " wert2 ",
      "text1 Kollektorkreis abschalten: wert1 " + pp(0.9) + " wert2 " + WertMitEinheit("T", -1, 90),
      "text1 Umlenkventil einschalten bei: wert1  wert2 " + WertMitEinheit("DT", -1, 5),
      "text1  wert1  wert2 ",
  };
  EXPECT_EQ(ende, erwartet);
}

TEST_F(KombiRegelung, AReportWithoutASectionGetsNothing) {
  std::ofstream(pfad("programm/debugmode.txt")) << "";
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  bericht.append_child("Kopf");
  SchreibeWWBereiterBericht(bericht, p(), 0);
  std::ostringstream text;
  dokument.save(text);
  EXPECT_EQ(text.str().find("Zeilen"), std::string::npos);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_NE(meldungen.Nachrichten[0].find("SchreibeWWBereiterBericht"), std::string::npos);
}

// A measured tank (any marker but 0 and 8) explains itself and opens no
// dialog; the others open the store's dialog.
TEST_F(KombiAussen, AMeasuredTankOpensNoDialog) {
  static int geoeffnet = 0;
  geoeffnet = 0;
  RegistriereKomponentendialog("TKombiSpeicherTankDlg", [](TAbstractKomp&, int32_t& code, void*) {
    ++geoeffnet;
    code = 1;
  });
  struct Fall {
    uint8_t marke;
    bool dialog;
  };
  for (const Fall f : {Fall{3, false}, Fall{1, false}, Fall{0, true}, Fall{8, true}}) {
    SCOPED_TRACE(int{f.marke});
    geoeffnet = 0;
    meldungen.Meldungen.clear();
    tank.getKennungPtr()->Markierung = f.marke;
    int32_t code = -10;
    tank.showdialog(code, nullptr);
    EXPECT_EQ(geoeffnet, f.dialog ? 1 : 0);
    EXPECT_EQ(meldungen.Meldungen.size(), f.dialog ? 0u : 1u);
    EXPECT_EQ(code, f.dialog ? 1 : -10);
  }
  RegistriereKomponentendialog("TKombiSpeicherTankDlg", nullptr);
}

using KombiWTBericht = Kombiumgebung<TBerichtKombiSpWT>;

// The whole section of a tank sized by the specific volumes after its
// set-up, with circulation, the exchanger's zones and the control settings
// with the set temperature of the last hourly step.
TEST_F(KombiWTBericht, TheReportSection) {
  auslegung.mitZirkulation = 1;
  tank.initrechne(true, &auslegung);
  tank.m_sollStundenschritt = 58;
  VergleicheMitGold(berichtstext(tank), "kombispwt_bericht.xml");
}

// The exchanger's rows follow the collector exchanger's and come before the
// control settings: the kA (fixed, or per tank volume), the boundaries in
// the tank's height and the shares of kA, the middle one as the set-up
// leaves it.
TEST_F(KombiWTBericht, TheExchangerRowsFollowTheKindOfKA) {
  tank.initrechne(true, &auslegung);
  const auto pp = [](double h) { return WertMitEinheit("PP", -1, h); };
  const std::string hoehe = " der SpeicherhoEhe";
  struct Fall {
    uint8_t spezifisch;
    std::string kA;
  };
  const Fall faelle[] = {
      {1, WertMitEinheit("spVer", -1, 4) + " pro Speichervolumen"},
      {0, WertMitEinheit("spVer", -1, 100)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(int{f.spezifisch});
    p().KokAspezifisch = f.spezifisch;
    const std::vector<std::string> z = zeilen();
    const auto start = std::find(z.begin(), z.end(), "text Warmwasserbereitung: wert " + f.kA);
    ASSERT_NE(start, z.end()) << alle(z);
    ASSERT_GT(z.end() - start, 6) << alle(z);
    const std::vector<std::string> erwartet = {
        "text Warmwasserbereitung: wert " + f.kA,
        "text UEbergang Zone 1 - Zone 2: wert " + pp(0.45) + hoehe,
        "text UEbergang Zone 2 - Zone 3: wert " + pp(0.65) + hoehe,
        "text kA-Anteil Zone 1: wert " + pp(0.4),
        "text kA-Anteil Zone 2: wert " + pp(0.2),
        "text kA-Anteil Zone 3: wert " + pp(0.4),
    };
    EXPECT_EQ(std::vector<std::string>(start, start + 6), erwartet);
    EXPECT_EQ(start[6].rfind("leer to Zwischentitel Regelung: text Solltemperatur Speicher: wert ", 0), 0u)
        << start[6];
    EXPECT_TRUE(start[-1].rfind("leer i ", 0) == 0) << start[-1];
  }
}

TEST_F(KombiWTBericht, TheControlSectionTakesTheTanksSetTemperature) {
  const std::string kopf = "leer to Zwischentitel Regelung: text Solltemperatur Speicher: wert ";
  EXPECT_TRUE(enthaelt(zeilen(), kopf + "Solltemp. WW + ")) << alle(zeilen());
  tank.m_sollStundenschritt = 61;
  EXPECT_TRUE(enthaelt(zeilen(), kopf + WertMitEinheit("T", -1, 61))) << alle(zeilen());
  // A new run forgets the set temperature of an earlier hourly run.
  tank.initrechne(true, &auslegung);
  EXPECT_TRUE(enthaelt(zeilen(), kopf + "Solltemp. WW + ")) << alle(zeilen());
}

// A measured tank: its title, picture, manufacturer and type only; neither
// the exchanger's rows nor the control settings.
TEST_F(KombiWTBericht, AMeasuredTankGetsTheHeadOnly) {
  tank.getKennungPtr()->Markierung = 2;
  EXPECT_EQ(zeilen().size(), 2u) << alle(zeilen());
}

}  // namespace
