// Load profiles: the default weights, their stored form and their report.
#include "plugins/presetlib/lastgang.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>

#include <pugixml.hpp>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/presetlib/tests/presetumgebung.h"

namespace {

std::string inhalt(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class LastgangTest : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    lastgang = NeueKomponente<TLastgang>("Lastgang");
  }
  void TearDown() override {
    Freigeben(lastgang);
    PresetTest::TearDown();
  }
  double zeilensumme(int32_t tagesart) {
    double s = 0;
    for (int32_t h = 0; h < 24; ++h) s += lastgang->Profil().Stunde(tagesart, h);
    return s;
  }
  // A day's share of the draw: the sum of its hourly weights.
  double tagesanteil(int32_t monat, int32_t tagesart) {
    double s = 0;
    for (int32_t h = 0; h < 24; ++h) s += lastgang->Profil().Gewicht(monat, tagesart, h);
    return s;
  }
  TLastgang* lastgang = nullptr;
};

TEST_F(LastgangTest, TheDefaultProfileSharesTheWeekEquallyAndTheYearByMonth) {
  EXPECT_NEAR(zeilensumme(0), 1090.56, 1e-9);
  EXPECT_NEAR(zeilensumme(4), 1090.56, 1e-9);
  EXPECT_NEAR(zeilensumme(5), 990.17, 1e-9);
  EXPECT_NEAR(zeilensumme(6), 42.49, 1e-9);
  const TLastgangProfil& p = lastgang->Profil();
  EXPECT_EQ(p.Werte[LastgangFaktor], 1.0);
  // Equal weekday weights give every day kind the same daily share ...
  EXPECT_NEAR(tagesanteil(1, 6), tagesanteil(1, 0), 1e-9);
  // ... the hours 7 and 8 of a weekday each 100 / 1,090.56 of it ...
  EXPECT_NEAR(p.Gewicht(1, 0, 7) / tagesanteil(1, 0), 100 / 1090.56, 1e-12);
  EXPECT_EQ(p.Gewicht(1, 0, 8), p.Gewicht(1, 0, 7));
  // ... and a July day 0.7273 of a January day.
  EXPECT_NEAR(tagesanteil(7, 2) / tagesanteil(1, 2), 0.7273, 1e-12);

  lastgang->Profil().Werte[LastgangWochentage] = 55;
  lastgang->setzedefaultwerte(1, nullptr);  // only mode 0 writes the defaults
  EXPECT_EQ(lastgang->Profil().Wochentag(0), 55);

  for (int32_t h = 0; h < 24; ++h) lastgang->Profil().Werte[static_cast<size_t>(6 * 24 + h)] = 0;
  EXPECT_EQ(tagesanteil(1, 6), 0.0);  // a row of zeros draws nothing
}

TEST_F(LastgangTest, AProfileSavedAsAComponentFileReloadsByteEqual) {
  lastgang->Profil().Werte[3] = 12.5;
  lastgang->Profil().Werte[LastgangFaktor] = 0.75;
  lastgang->getKennungPtr()->Name = "Buero";
  SpeichereKomponentendatei(*lastgang, pfad("a.kom"));

  TKomponentenpuffer puffer;
  LiesKomponentendatei(pfad("a.kom"), puffer);
  TLastgang* geladen = new TLastgang;
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  SpeichereKomponentendatei(*geladen, pfad("b.kom"));
  EXPECT_EQ(inhalt(pfad("b.kom")), inhalt(pfad("a.kom")));
  EXPECT_EQ(inhalt(pfad("a.kom")).size(), sizeof(TKomponentenKennung) + sizeof(TLastgangProfil));
  EXPECT_EQ(geladen->Profil().Werte[3], 12.5);
  const TKomponentenKennung& k = *geladen->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Lastgang");
  EXPECT_EQ(k.Klassenindex, 22);
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  Freigeben(geladen);
}

TEST_F(LastgangTest, ReportsAndListsItsName) {
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  lastgang->SchreibeBericht(bericht);
  std::vector<std::string> werte;
  for (pugi::xml_attribute a : bericht.child("Gruppe").child("Felder").child("Zeilen").attributes())
    werte.emplace_back(a.value());
  const std::vector<std::string> erwartet = {"Titel", "Lastgangprofil", "LL_TEXT", "Bild",  "-",
                                             "LL_IMAGE", "leer1", "=", "LL_TEXT", "text",
                                             "Profil:", "LL_TEXT", "wert", "Mehrfamilienhaus", "LL_TEXT"};
  EXPECT_EQ(werte, erwartet);

  Ladeinfo info;
  EXPECT_TRUE(lastgang->getladeinfoZeile(info));
  ASSERT_EQ(info.Anzahl, 1);
  EXPECT_EQ(info.Zeilen[0].str(), "Mehrfamilienhaus");
  TVerwaltungsrec rec;
  lastgang->getVerwaltungsrec(rec);
  EXPECT_EQ(rec.Ordner.str(), Pfade().Profilpfad + "Consumption/");
}

}  // namespace
