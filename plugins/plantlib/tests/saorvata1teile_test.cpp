// The catalogue buffer system A1's parts without a running system: its
// block's layout and defaults, its nine places, the heating mark of its
// feature string and the catalogue store's connection record as bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "plugins/plantlib/katalogpufferanlage.h"
#include "plugins/plantlib/saorvata1teile.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

TEST(SAOrvatA1Teile, BlockHat48ByteUndDieVorgaben) {
  static_assert(sizeof(TSAOrvatA1data) == 48);
  TSAOrvatA1data p;
  std::memset(&p, 0xAB, sizeof p);
  SetzePufferblockVorgaben(p);
  const auto* b = reinterpret_cast<const uint8_t*>(&p);
  double raum = 0;
  std::memcpy(&raum, b, sizeof raum);
  EXPECT_EQ(raum, 20.0);
  int16_t anbindung[3];
  std::memcpy(anbindung, b + 8, sizeof anbindung);
  EXPECT_EQ(anbindung[0], 1);
  EXPECT_EQ(anbindung[1], 2);
  EXPECT_EQ(anbindung[2], 1);
  EXPECT_EQ(b[14], 1);  // high-temperature circuit
  EXPECT_EQ(b[15], 1);  // low-temperature circuit
  EXPECT_EQ(b[16], 1);  // "Auswahl"
  EXPECT_EQ(b[36], 0);  // no hot-water priority
  for (size_t i = 37; i < 41; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(SAOrvatA1Teile, NeunPlaetzeDerNeunteLeer) {
  ASSERT_EQ(SAOrvatA1Plaetze.size(), 9u);
  struct Fall {
    size_t Platz;
    std::string_view Gruppe, Klasse, Name;
  };
  const Fall faelle[] = {
      {KatalogPlatzWetter, "Wetter", "TWetter", ""},
      {KatalogPlatzVerbraucher, "Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
      {KatalogPlatzHeizwaerme, "HeizwaErme", "THeizwaerme", "HeizwaErme"},
      {KatalogPlatzHeizkreis, "Heizkreis", "THeizkreis", "Heizkreis"},
      {KatalogPlatzKollektorfeld, "kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis"},
      {KatalogPlatzSpeicher, "Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher"},
      {KatalogPlatzKessel, "Kessel", "Tbrenner_mod", "Kessel"},
      {KatalogPlatzWWBereiter, "WWbereiter", "TWWbereiter", "Warmwasserbereitung"},
  };
  for (const Fall& f : faelle) {
    const TPlatzregel& r = SAOrvatA1Plaetze[f.Platz];
    EXPECT_EQ(r.Klassengruppe, f.Gruppe) << f.Platz;
    EXPECT_EQ(r.Klassenname, f.Klasse) << f.Platz;
    EXPECT_EQ(r.Name, f.Name) << f.Platz;
    EXPECT_TRUE(PasstInPlatz(r, f.Gruppe, f.Klasse)) << f.Platz;
  }
  // The store's place takes the catalogue tank only, not the general tank.
  EXPECT_FALSE(PasstInPlatz(SAOrvatA1Plaetze[KatalogPlatzSpeicher], "Pufferspeicher", "Tspeicher03"));
  // The ninth takes nothing: it stays empty.
  const TPlatzregel& leer = SAOrvatA1Plaetze[KatalogPlatzLeer];
  ASSERT_NE(leer.Klassengruppe, nullptr);
  EXPECT_FALSE(PasstInPlatz(leer, "Wetter", "TWetter"));
  EXPECT_FALSE(PasstInPlatz(leer, "WWbereiter", "TWWbereiter"));
}

TEST(SAOrvatA1Teile, HeizungsmerkmalFolgtDemHeizbedarf) {
  std::string m = SAOrvatA1Merkmale;
  EXPECT_EQ(m, "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  SetzeHeizungsmerkmal(m, false);
  EXPECT_EQ(m, "WW=1;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  SetzeHeizungsmerkmal(m, true);
  EXPECT_EQ(m, SAOrvatA1Merkmale);
}

// The store's record byte by byte: collector loop below (byte 4 + 0),
// through-flow and reheating above, collector and through-flow outlets
// corrected, sized by the collector area, the heating return in the middle
// (byte 28) only with a heating load, detail "P", heat conduction between
// the layers (byte 286 = 0).
TEST(SAOrvatA1Teile, SpeicherkonfigurationAlsBytes) {
  for (const bool heizung : {false, true}) {
    const OrvatKonfiguration k = SAOrvatA1Speicherkonfiguration(heizung);
    const auto* b = reinterpret_cast<const uint8_t*>(&k);
    EXPECT_EQ(b[28], heizung ? 1 : 0) << heizung;
    EXPECT_EQ(b[286], 0) << heizung;
    EXPECT_EQ(b[29], 1) << heizung;  // length of the detail "P"
    EXPECT_EQ(b[30], 'P') << heizung;
    // The circuit flags from byte 4 in the catalogue tanks' order: the
    // collector loop below (1), the through-flow (2), the upper reheating (7).
    for (size_t kreis = 0; kreis < 11; ++kreis)
      EXPECT_EQ(b[4 + kreis], kreis == 1 || kreis == 2 || kreis == 7 ? 1 : 0) << kreis;
    EXPECT_EQ(b[18 + KorrKollektor], 1) << heizung;
    EXPECT_EQ(b[18 + KorrDurchfluss], 1) << heizung;
    EXPECT_EQ(int{k.nachKollektorflaeche}, 1) << heizung;
  }
  EXPECT_STREQ(SAOrvatA1Speicherfilter, "WTO=0;WTU=0");
  EXPECT_STREQ(KatalogBereiterfilter, "biv=0");
}

TEST(SAOrvatA1Teile, Typkennung) {
  struct Fall {
    const char* Hersteller;
    bool Heizung;
    const char* Bisher;
    const char* Erwartet;
  };
  const Fall faelle[] = {
      {"Standard", true, "", "A6"},
      {"Standard", false, "A6", "A6.1"},
      {"bramwick", true, "", "BRA A6"},
      {"Solvinor", true, "", "SVN A6"},
      {"Bramwick", false, "", "A6.1"},
      {"Corvell GmbH", true, "COR A6", "COR A6"},
      {"CORVELL ITALY", false, "COR -Ita- A6", "COR -Ita- A6"},
      {"Corvell GmbH", true, "", ""},
      {"Brisset Loval", true, "BL A6", "BL A6"},
      {"Brisset Loval", false, "", "A6.1"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(SAOrvatA1Typkennung(f.Hersteller, f.Heizung, f.Bisher), f.Erwartet) << f.Hersteller << " " << f.Bisher;
}

}  // namespace

namespace {

// The quick design's sizes of a target fraction: the buffer takes the
// larger of the hot-water and the heating volume, the first size none.
TEST(SAOrvatA1Teile, QuickDesignSizesTheBufferAlone) {
  struct Fall {
    bool erreichbar;
    double erste, zweite, ww, heizlast;
    double ersteDanach, zweiteDanach;
  };
  const Fall faelle[] = {
      {true, 0.5, 5.0, 2.0, 6000.0, 0.0, 6000.0},    // max(4, 6,000)
      {true, 2.5, 0.0, 300.0, 1200.0, 0.0, 1200.0},  // max(1,200, 200)
      {true, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      {false, 0.5, 5.0, 2.0, 6000.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    const TSAOrvatA1Groessen g = SAOrvatA1Auslegung(f.erreichbar, f.erste, f.zweite, f.ww, f.heizlast);
    EXPECT_DOUBLE_EQ(g.Erste, f.ersteDanach) << f.erste << " " << f.zweite;
    EXPECT_DOUBLE_EQ(g.Zweite, f.zweiteDanach) << f.erste << " " << f.zweite;
  }
}

}  // namespace
