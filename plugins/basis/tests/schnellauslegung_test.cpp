// The quick design of collector area and storage from daily values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "plugins/basis/schnellauslegung.h"

namespace {

std::unique_ptr<TQUEL_assiData> gleichfoermig(double einstrahlung, double absorbiert, double ww, double heizung) {
  auto d = std::make_unique<TQUEL_assiData>();
  for (int i = 0; i < AuslegungTage; ++i) {
    d->Einstrahlung[i] = einstrahlung;
    d->Absorbiert[i] = absorbiert;
    d->WWBedarf[i] = ww;
    d->Heizbedarf[i] = heizung;
  }
  return d;
}

}  // namespace

TEST(Schnellauslegung, FractionsAreFiledUnderTheStepBelowThem) {
  struct Fall {
    double deckung;
    int32_t stufe;
  };
  // 10·D - 0.5 to the nearest whole number, halves to the even neighbour.
  const Fall faelle[] = {{0.0, 1},  {0.15, 1}, {0.2, 2},  {0.25, 2}, {0.30, 2},
                         {0.35, 3}, {0.95, 9}, {1.0, 10}, {1.5, 10}, {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.deckung);
    EXPECT_EQ(Deckungsstufe(f.deckung), f.stufe);
  }
}

TEST(Schnellauslegung, WithoutDemandNothingIsReachedAndNoStorageDays) {
  auto d = gleichfoermig(4.0, 3.0, 0.0, 0.0);
  for (int s = 0; s < AuslegungStufen; ++s) d->Flaeche[s] = 7.0;  // packed: by index
  Schnellauslegung(*d);
  for (int s = 0; s < AuslegungStufen; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(d->Erreichbar[s], 0);
    EXPECT_EQ(double{d->Flaeche[s]}, 7.0);
    EXPECT_EQ(double{d->Speicher1[s]}, -1.0);
    EXPECT_EQ(double{d->Speicher2[s]}, -1.0);
  }
}

TEST(Schnellauslegung, UniformDaysGiveTheHandCalculatedAreas) {
  // I = 1, A = 1.5, W = 1.1·10 = 11 a day, no heating. Up to a = 11 the
  // supply ratio a/11 stays at most 1, so u = 0.7 and Q = 1.05·a a day:
  // D = min(1.05·a, 11) / 11, reached at a = 10.5. Equal days leave no surplus
  // that a store could use, so every storage time gives the same areas and
  // the fewest days (0) are chosen. Step s takes the first a with D >= s/10.
  auto d = gleichfoermig(1.0, 1.5, 10.0, 0.0);
  Schnellauslegung(*d);
  const double flaechenfaktor[] = {1.0, 2.1, 3.2, 4.2, 5.3, 6.3, 7.4, 8.4, 9.5, 10.5};
  for (int s = 0; s < AuslegungStufen; ++s) {
    SCOPED_TRACE(s + 1);
    EXPECT_EQ(d->Erreichbar[s], 1);
    EXPECT_NEAR(d->Flaeche[s], 2.0 * flaechenfaktor[s], 1e-9);
    EXPECT_EQ(double{d->Speicher1[s]}, 0.0);
    EXPECT_EQ(double{d->Speicher2[s]}, 0.0);
  }
}

TEST(Schnellauslegung, StorageHelpsWhenSurplusDaysAlternate) {
  // Every other day without sun: one storage day carries the surplus on to
  // the dark day, so more is reached than without a store.
  auto d = gleichfoermig(0.0, 0.0, 10.0, 0.0);
  for (int i = 0; i < AuslegungTage; i += 2) {
    d->Einstrahlung[i] = 2.0;
    d->Absorbiert[i] = 2.0;
  }
  const TAuslegungstabellen t = SchaetzeDeckung(*d);
  double besteOhne = 0.0, besteMit = 0.0;
  for (int s = 0; s < AuslegungStufen; ++s) {
    besteOhne = std::max(besteOhne, t.Deckung[0][s]);
    besteMit = std::max(besteMit, t.Deckung[1][s]);
  }
  EXPECT_LE(besteOhne, 183.0 / 365.0 + 1e-12);  // only the 183 sunny days are served
  EXPECT_GT(besteMit, 0.9);
}

TEST(Schnellauslegung, FewestStorageDaysWithinFivePercentOfOneDayMore) {
  struct Fall {
    const char* name;
    double deckung[4];  // reached fraction for k = 0..3 (0: not reached)
    double flaechenfaktor[4];
    double summeHeizbedarf;
    uint8_t erreichbar;
    double flaeche, speicher;  // expected; the area table starts at 7
  };
  const Fall faelle[] = {
      {"only three days reach it", {0, 0, 0, 0.4}, {0, 0, 0, 3.0}, 0.0, 1, 6.0, 3.0},
      {"4 % steps down to 0 days, 10 % between 2 and 3",
       {0.4, 0.4, 0.4, 0.4},
       {1.1 * 1.04 * 1.04, 1.1 * 1.04, 1.1, 1.0},
       0.0,
       1,
       2.0 * 1.1 * 1.04 * 1.04,
       0.0},
      {"5 % is too much", {0.4, 0.4, 0, 0.4}, {1.05, 1.0, 0, 1.0}, 0.0, 1, 2.0, 3.0},
      {"reached without a store only: no comparison", {0.4, 0, 0, 0}, {2.0, 0, 0, 0}, 0.0, 0, 7.0, -1.0},
      {"negative heating demand leaves the storage tables", {0, 0, 0, 0.4}, {0, 0, 0, 3.0}, -1.0, 1, 6.0, 5.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAuslegungstabellen t;
    for (int k = 0; k <= AuslegungMaxSpeichertage; ++k) {
      t.Deckung[k][3] = f.deckung[k];
      t.Flaechenfaktor[k][3] = f.flaechenfaktor[k];
    }
    t.SummeHeizbedarf = f.summeHeizbedarf;
    auto d = std::make_unique<TQUEL_assiData>();
    d->Flaeche[3] = 7.0;
    d->Speicher1[3] = d->Speicher2[3] = 5.0;
    UebertrageAuslegung(t, *d);
    EXPECT_EQ(d->Erreichbar[3], f.erreichbar);
    EXPECT_DOUBLE_EQ(d->Flaeche[3], f.flaeche);
    EXPECT_EQ(double{d->Speicher1[3]}, f.speicher);
    EXPECT_EQ(double{d->Speicher2[3]}, f.speicher);
  }
}
