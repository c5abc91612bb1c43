#include "plugins/plantlib/enev/enevenergien.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(EnEVEnergien, SolarFractionsAre100WithoutDemand) {
  EnEVEnergien energien;
  EXPECT_EQ(energien.Deckung(), 100.0);
  EXPECT_EQ(energien.DeckungHzg(), 100.0);
  EXPECT_EQ(energien.DeckungWW(), 100.0);
  energien.Heizwaerme_Erzeuger.setWert(0, 600);
  energien.Warmwasser_Erzeuger.setWert(6, 200);
  energien.Solarertrag.setWert(6, 100);
  energien.Solarertrag_WW.setWert(6, 50);
  energien.Solarertrag_Hzg.setWert(1, 30);
  EXPECT_DOUBLE_EQ(energien.Deckung(), 12.5);
  EXPECT_DOUBLE_EQ(energien.DeckungHzg(), 5.0);
  EXPECT_DOUBLE_EQ(energien.DeckungWW(), 25.0);
}

TEST(EnEVEnergien, CopiesAllSeriesButTheHeatingStoreAndThePump) {
  EnEVEnergien quelle;
  MonatsWerte EnEVEnergien::*const reihen[] = {&EnEVEnergien::Heizwaerme_Nutzenergie,
                                               &EnEVEnergien::Heizwaerme_Uebergabe,
                                               &EnEVEnergien::Heizwaerme_Verteilung,
                                               &EnEVEnergien::Heizwaerme_Speicher,
                                               &EnEVEnergien::Heizwaerme_Erzeuger,
                                               &EnEVEnergien::Warmwasser_Nutzenergie,
                                               &EnEVEnergien::Warmwasser_Uebergabe,
                                               &EnEVEnergien::Warmwasser_Verteilung,
                                               &EnEVEnergien::Warmwasser_Speicher,
                                               &EnEVEnergien::Warmwasser_Erzeuger,
                                               &EnEVEnergien::Solarertrag,
                                               &EnEVEnergien::Solarertrag_WW,
                                               &EnEVEnergien::Solarertrag_Hzg};
  for (int32_t i = 0; i < 13; ++i) (quelle.*reihen[i]).setWert(i % 12, 10.0 + i);
  quelle.Solarpumpe = 5.0;
  EnEVEnergien ziel;
  quelle.kopiereNach(ziel);
  for (int32_t i = 0; i < 13; ++i)
    EXPECT_EQ((ziel.*reihen[i]).Wert(i % 12), i == 3 ? 0.0 : 10.0 + i) << "series " << i + 1;
  EXPECT_EQ(ziel.Solarpumpe, 0.0);

  EXPECT_TRUE(quelle.istGueltig());
  for (int32_t i = 0; i < 13; ++i) {
    EnEVEnergien kaputt = quelle;
    (kaputt.*reihen[i]).setWert(4, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(kaputt.istGueltig()) << "series " << i + 1;
  }
  quelle.Solarpumpe = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(quelle.istGueltig());
}

}  // namespace
