// What reaches the pool's block from outside: a system template's entries,
// the stored block of today and of the predecessor, and stored blocks that
// cannot be right.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

// Follows template entries and stored bytes into the pool's parameter block. The template cases
// apply setzedefaultwerte twice, mode 0 for the defaults and mode 4 with the template on top, so
// an entry that is passed over shows as an unchanged default. The loading cases turn a pool into
// bytes, some of them cut or patched, and load these into a plain TSchwimmbad that has had neither
// init nor defaults; what it then holds, or the error number thrown, comes from laden alone.
// TBecken is the default pool that both groups start from.
struct TBecken : TSchwimmbad {
  TBecken() {
    init(true, "Schwimmbad", nullptr, nullptr, 0, 0);
    setzedefaultwerte(0, nullptr);
  }
};

TEST(SchwimmbadVorgabe, TakesTheTemplatesFilledEntries) {
  // Every entry empty, as the template table gives them (-1), but the
  // auxiliary heating, which is always taken.
  Vorgabesatz leer{};
  // Zero-initialising is not enough to mean empty: 0 is a valid number of bathers, as the "no
  // bathers" row shows.
  leer.SBGaeste = -1;
  leer.SBBr = leer.SBLae = leer.SBT_B = leer.SBTMax = leer.SBTSoll = leer.SBFrischWasser = leer.SBMittlereTief = -1;
  leer.SBHzg = 1;
  struct Fall {
    const char* name;
    // Plain function pointers, so the lambdas in the table cannot capture anything and a row
    // depends only on its own arguments.
    void (*setze)(Vorgabesatz&);
    double (*feld)(const SchwimmbadParameter&);
    double erwartet;  // default: 10 bathers, 3 x 10 m, 28 / 32 / 22 °C, 0.0833 m³, 2 m
  };
  // Zero is not treated alike: 0 bathers is taken as it stands, while 0 for fresh water or depth
  // keeps the default, 300 / 3.6 * 0.001 = 0.0833 m³ or 2 m. A counting temperature of 0.3 rounds
  // to 0 and so keeps 28.
  const Fall faelle[] = {
      {"bathers empty", [](Vorgabesatz&) {}, [](const SchwimmbadParameter& p) { return double{p.anzahlBadegaeste}; }, 10.0},
      {"bathers", [](Vorgabesatz& v) { v.SBGaeste = 40; }, [](const SchwimmbadParameter& p) { return double{p.anzahlBadegaeste}; }, 40.0},
      {"no bathers", [](Vorgabesatz& v) { v.SBGaeste = 0; }, [](const SchwimmbadParameter& p) { return double{p.anzahlBadegaeste}; }, 0.0},
      {"width empty", [](Vorgabesatz&) {}, [](const SchwimmbadParameter& p) { return double{p.breite}; }, 3.0},
      {"width", [](Vorgabesatz& v) { v.SBBr = 8.0; }, [](const SchwimmbadParameter& p) { return double{p.breite}; }, 8.0},
      {"length", [](Vorgabesatz& v) { v.SBLae = 25.0; }, [](const SchwimmbadParameter& p) { return double{p.laenge}; }, 25.0},
      {"counting temperature rounding to 0", [](Vorgabesatz& v) { v.SBT_B = 0.3; }, [](const SchwimmbadParameter& p) { return double{p.solarBisTemp}; },
       28.0},
      {"counting temperature empty", [](Vorgabesatz&) {}, [](const SchwimmbadParameter& p) { return double{p.solarBisTemp}; }, 28.0},
      {"counting temperature", [](Vorgabesatz& v) { v.SBT_B = 26.0; }, [](const SchwimmbadParameter& p) { return double{p.solarBisTemp}; }, 26.0},
      {"maximum", [](Vorgabesatz& v) { v.SBTMax = 30.0; }, [](const SchwimmbadParameter& p) { return double{p.tMax}; }, 30.0},
      {"set temperature", [](Vorgabesatz& v) { v.SBTSoll = 24.0; }, [](const SchwimmbadParameter& p) { return double{p.sollTemp}; }, 24.0},
      {"fresh water 0", [](Vorgabesatz& v) { v.SBFrischWasser = 0; }, [](const SchwimmbadParameter& p) { return double{p.frischwasserProTag}; },
       300 / 3.6 * 0.001},
      {"fresh water", [](Vorgabesatz& v) { v.SBFrischWasser = 0.5; }, [](const SchwimmbadParameter& p) { return double{p.frischwasserProTag}; }, 0.5},
      {"depth 0", [](Vorgabesatz& v) { v.SBMittlereTief = 0; }, [](const SchwimmbadParameter& p) { return double{p.tiefe}; }, 2.0},
      {"depth", [](Vorgabesatz& v) { v.SBMittlereTief = 1.4; }, [](const SchwimmbadParameter& p) { return double{p.tiefe}; }, 1.4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBecken becken;
    // A new pool and a new copy of the empty template for each row, so that no entry set by an
    // earlier row carries over.
    Vorgabesatz v = leer;
    f.setze(v);
    becken.setzedefaultwerte(4, &v);
    // Compared without tolerance; a fresh-water default rounded to 0.0833 would fail here.
    EXPECT_EQ(f.feld(becken.Parameter), f.erwartet);
  }

  struct Heizung {
    int32_t eintrag;
    uint8_t vorher, erwartet;
  };
  // Only entry 1 switches the auxiliary heating on; 2, 0 and -1 all switch it off, so -1 does not
  // mean "keep" here. The flag starts at the opposite of the expected value, which makes an
  // ignored entry fail.
  for (const Heizung h : {Heizung{1, 0, 1}, Heizung{2, 1, 0}, Heizung{0, 1, 0}, Heizung{-1, 1, 0}}) {
    SCOPED_TRACE(h.eintrag);
    TBecken becken;
    becken.Parameter.mitNachheizung = h.vorher;
    Vorgabesatz v = leer;
    v.SBHzg = h.eintrag;
    becken.setzedefaultwerte(4, &v);
    EXPECT_EQ(becken.Parameter.mitNachheizung, h.erwartet);
  }
}

// The bytes a pool saves (identity record, block, result records).
std::vector<uint8_t> gespeichert(TSchwimmbad& becken) {
  TKomponentenpuffer puffer;
  becken.speichern(puffer);
  // Copies the valid bytes, so the result outlives the local buffer.
  return {puffer.Daten(), puffer.Daten() + puffer.Gueltig()};
}

// A stored pool as an older program wrote it: format `version`, a block of
// `block` bytes (the start of the given pool's block, zeros behind it) that
// the identity record claims to be `angegeben` bytes long, and nothing
// after it.
std::vector<uint8_t> alterSatz(TSchwimmbad& becken, int32_t version, size_t block, int32_t angegeben) {
  std::vector<uint8_t> bytes = gespeichert(becken);
  // The block follows the identity record directly. With a block of 759 the cut falls inside
  // today's block and drops its tail together with the result records.
  bytes.resize(sizeof(TKomponentenKennung) + block);
  // Patched through memcpy at the field's offset, which needs no alignment of the byte vector. The
  // claimed length is independent of the real one, so a record can be made to lie about its size.
  std::memcpy(bytes.data() + offsetof(TKomponentenKennung, Version), &version, sizeof version);
  std::memcpy(bytes.data() + offsetof(TKomponentenKennung, Parametergroesse), &angegeben, sizeof angegeben);
  // Behind today's block the saved bytes continue with result records; without the zeros a longer
  // block would carry them as parameters.
  if (block > sizeof(SchwimmbadParameter))
    std::memset(bytes.data() + sizeof(TKomponentenKennung) + sizeof(SchwimmbadParameter), 0,
                block - sizeof(SchwimmbadParameter));
  return bytes;
}

void lade(TSchwimmbad& ziel, const std::vector<uint8_t>& bytes) {
  TKomponentenpuffer puffer;
  puffer.UebernimmBytes(bytes.data(), bytes.size());
  ziel.laden(false, nullptr, puffer, nullptr);
}

// Returns 0 when the bytes load. Only QuelException is turned into a number; another exception
// type escapes and fails the test.
int32_t fehlernummer(const std::vector<uint8_t>& bytes) {
  TSchwimmbad ziel;
  try {
    lade(ziel, bytes);
  } catch (const QuelException& e) {
    return e.Nummer();
  }
  return 0;
}

TEST(SchwimmbadLaden, TodaysBlockComesBackByteForByte) {
  TBecken becken;
  SchwimmbadParameter& p = becken.Parameter;
  p.freibad = 0;
  p.abdeckungsart = 6;
  p.beckenform = 2;
  p.flaeche = 41.5;
  p.solarAnrechnung = 1;
  p.abdeckzeiten[3][12] = 1;
  p.tErdreichAug = 11.25;
  p.anteilUeberSoll = 0.375;
  TSchwimmbad geladen;
  lade(geladen, gespeichert(becken));
  // Compares the whole block, including reserves and fields not set above. The values set above
  // keep a loader that merely fills in defaults from passing.
  EXPECT_EQ(std::memcmp(&geladen.Parameter, &becken.Parameter, sizeof(SchwimmbadParameter)), 0);
}

TEST(SchwimmbadLaden, ThePredecessorKeepsTheDefaultsOfWhatItDidNotHave) {
  TBecken alt;
  alt.Parameter.sollTemp = 26.0;
  alt.Parameter.abdeckungsart = 2;
  alt.Parameter.zehnTageVorlauf = 0;
  // What the predecessor held beyond its 759 bytes is not read.
  alt.Parameter.tErdreichAug = 99.0;
  alt.Parameter.tErdreichFeb = 99.0;
  alt.Parameter.kaltwasserAusKlima = 0;
  alt.Parameter.erdreichAusKlima = 0;
  // 759 is the predecessor's own length. 770 ends between that and today's 784, and its 11 extra
  // bytes must be ignored, giving the same result.
  for (const size_t block : {size_t{759}, size_t{770}}) {
    SCOPED_TRACE(block);
    TSchwimmbad geladen;
    lade(geladen, alterSatz(alt, 1001, block, static_cast<int32_t>(block)));
    const SchwimmbadParameter& p = geladen.Parameter;
    EXPECT_EQ(double{p.sollTemp}, 26.0);
    EXPECT_EQ(int32_t{p.abdeckungsart}, 2);
    EXPECT_EQ(p.zehnTageVorlauf, 0);
    EXPECT_EQ(double{p.tErdreichAug}, 8.0);
    EXPECT_EQ(double{p.tErdreichFeb}, 8.0);
    EXPECT_EQ(p.kaltwasserAusKlima, 1);
    EXPECT_EQ(p.erdreichAusKlima, 1);
    // The identity record states today's size after loading, although the stored one said 759 or
    // 770.
    EXPECT_EQ(int32_t{geladen.getKennungPtr()->Parametergroesse}, 784);
  }
}

TEST(SchwimmbadLaden, RefusesStoredBlocksThatCannotBeRight) {
  TBecken becken;
  struct Fall {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Saving writes a choice outside its list as it stands, so the refusal has to come from loading.
  const auto mitAuswahl = [](void (*setze)(SchwimmbadParameter&)) {
    TBecken b;
    setze(b.Parameter);
    return gespeichert(b);
  };
  // The first record claims 900 bytes but holds 759. The second is consistent in itself, yet 700
  // is less than the shortest known block.
  std::vector<Fall> faelle = {
      {"claims more bytes than there are", alterSatz(becken, 1001, 759, 900)},
      {"shorter than the predecessor", alterSatz(becken, 1001, 700, 700)},
      {"cover kind 9", mitAuswahl([](SchwimmbadParameter& p) { p.abdeckungsart = 9; })},
      {"tile colour -1", mitAuswahl([](SchwimmbadParameter& p) { p.fliesenfarbe = -1; })},
      {"surroundings 4", mitAuswahl([](SchwimmbadParameter& p) { p.lage = 4; })},
      {"wind protection 3", mitAuswahl([](SchwimmbadParameter& p) { p.windschutz = 3; })},
      {"shape 3", mitAuswahl([](SchwimmbadParameter& p) { p.beckenform = 3; })},
      {"counting rule 3", mitAuswahl([](SchwimmbadParameter& p) { p.solarAnrechnung = 3; })},
  };
  // The older format takes its own route through loading, with defaults for the missing tail, and
  // must check the choices as well.
  TBecken alt;
  alt.Parameter.abdeckungsart = 9;
  faelle.push_back({"predecessor with cover kind 9", alterSatz(alt, 1001, 759, 759)});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(fehlernummer(f.bytes), FehlerDatenBeschaedigt);
  }
  // The largest choice of each list loads.
  EXPECT_EQ(fehlernummer(mitAuswahl([](SchwimmbadParameter& p) {
              p.abdeckungsart = 6;
              p.fliesenfarbe = 3;
              p.lage = 3;
              p.windschutz = 2;
              p.beckenform = 2;
              p.solarAnrechnung = 2;
            })),
            0);
}

}  // namespace
