// The pool's result records and the defaults of a new pool.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/komponenten/ergrec.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

TEST(Schwimmbad, RegistersItsFiveResultsWithTheirBalanceCategories) {
  TSchwimmbad becken;
  becken.init(true, "", nullptr, nullptr, 0, 0);
  TErgrecVerweise ergebnisse;
  becken.sammleErgrecs(&ergebnisse);
  struct Erwartet {
    const char* kurzname;
    const char* langname;
    uint8_t art, ausgabe, bilanz;
  };
  // Passive gain supplied, losses removed, content stored; the streams'
  // heat is counted by their sources.
  const Erwartet erwartet[] = {
      {"T-SB", "T-SB", 0, ErgrecNichtAusgeben, 0},
      {"T-SB mittl.", "mittl. Schwimmbadtemp. im Betrieb", 17, ErgrecAusgeben, 0},
      {"WV-SB", "Verluste Gesamt", 1, ErgrecAusgeben, 201},
      {"E-SB Inhalt", "AEnderung des Energieinhalts (SB)", 1, ErgrecAusgeben, 203},
      {"E-SB Strahlung", "Gewinne durch Strahlung", 1, ErgrecAusgeben, 200},
  };
  ASSERT_EQ(ergebnisse.size(), std::size(erwartet));
  for (size_t i = 0; i < ergebnisse.size(); ++i) {
    const Ergrec& e = *ergebnisse[i];
    SCOPED_TRACE(erwartet[i].kurzname);
    EXPECT_EQ(e.Kurzname.str(), erwartet[i].kurzname);
    EXPECT_EQ(e.Langname.str(), erwartet[i].langname);
    EXPECT_EQ(e.Einheit, erwartet[i].art);
    EXPECT_EQ(e.Ausgabe, erwartet[i].ausgabe);
    EXPECT_EQ(e.Bilanzkategorie, erwartet[i].bilanz);
  }

  const TKomponentenKennung& k = *becken.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Schwimmbad");
  EXPECT_EQ(k.Klassenname.str(), "Tschwimmbad");
  EXPECT_EQ(k.Name.str(), "Schwimmbad");
  EXPECT_EQ(k.Typ.str(), "Schwimmbad");
  EXPECT_EQ(int32_t{k.Klassenindex}, 10);
  EXPECT_EQ(int32_t{k.Parametergroesse}, 784);

  // A second init starts the list afresh.
  becken.init(false, "", nullptr, nullptr, 0, 0);
  TErgrecVerweise nochmals;
  becken.sammleErgrecs(&nochmals);
  EXPECT_EQ(nochmals.size(), std::size(erwartet));
}

TEST(Schwimmbad, NewPoolIsTheDefaultOutdoorPool) {
  TSchwimmbad becken;
  becken.init(true, "", nullptr, nullptr, 0, 0);
  becken.Parameter.reserve2[3] = 7;  // overwritten: a new pool starts from zero
  becken.setzedefaultwerte(0, nullptr);
  const SchwimmbadParameter& p = becken.Parameter;

  EXPECT_EQ(double{p.flaeche}, 30.0);
  EXPECT_NEAR(double{p.frischwasserProTag}, 0.083333, 1e-6);
  EXPECT_EQ(int32_t{p.betriebsbeginn}, 192960);  // 15 May 00:00
  EXPECT_EQ(int32_t{p.betriebsende}, 370080);    // 15 September 00:00
  EXPECT_EQ(p.kaltwasserAusKlima, 1);
  EXPECT_EQ(p.erdreichAusKlima, 1);
  EXPECT_EQ(p.reserve2[3], 0);

  // Operating days 121 (1 May) to 273 (30 September).
  EXPECT_EQ(p.betriebstage[119], 0);
  EXPECT_EQ(p.betriebstage[120], 1);
  EXPECT_EQ(p.betriebstage[272], 1);
  EXPECT_EQ(p.betriebstage[273], 0);
  // Covered from 19:00 to 07:00 on every weekday.
  for (int32_t tag = 0; tag < 7; ++tag) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(p.abdeckzeiten[tag][6], 1);
    EXPECT_EQ(p.abdeckzeiten[tag][7], 0);
    EXPECT_EQ(p.abdeckzeiten[tag][18], 0);
    EXPECT_EQ(p.abdeckzeiten[tag][19], 1);
  }

  // Other modes leave the block alone.
  becken.Parameter.sollTemp = 27.0;
  becken.setzedefaultwerte(1, nullptr);
  EXPECT_EQ(double{becken.Parameter.sollTemp}, 27.0);
}

}  // namespace
