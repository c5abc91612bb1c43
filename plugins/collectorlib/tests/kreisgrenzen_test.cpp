// The collector loops' and fields' parameters that their dialogs refuse
// (NaN, a negative value, a loop flow of 0) refuse a run before its first
// step, naming the component and the field; a new component's values pass,
// and a field its settings do not use is not checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/komponenten/feldpruefung.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

class KreisgrenzenTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  TKomponentenFabrik vorherigeFabrik = nullptr;
};

TEST_F(KreisgrenzenTest, AValueTheDialogRefusesRefusesTheRunNamingComponentAndField) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr size_t Keiner = SIZE_MAX;
  using K = TKollektorkreis06Parameter;
  using S = TKollektorfeldSBParameter;
  const size_t zweite = offsetof(S, Anbindung) + sizeof(TAnbindung);
  struct Fall {
    const char* klasse;
    size_t offset;
    double wert;
    const char* feld;
    size_t schalter = Keiner;  // a byte that must be 1 for the field to count
  };
  const Fall faelle[] = {
      {"TKollektorkreis06", offsetof(K, Volumenstrom), 0.0, "npvolumenstrom"},
      {"TKollektorkreis06", offsetof(K, Glykolanteil), nan, "nprozglyk"},
      {"TKollektorkreis06", offsetof(K, DTAus), -1.0, "ndtaus1"},
      {"TKollektorkreis06", offsetof(K, MaxFaktor), -0.5, "nsmaxvol", offsetof(K, Drehzahlgeregelt)},
      {"TKollektorfelder1", offsetof(TKollektorfeldParameter, Volumenstrom), -5.0, "npvolumenstrom"},
      {"TKollektorfelder2WT", offsetof(TKollektorfeld2WTParameter, Volumenstrom), 0.0, "npvolumenstrom"},
      {"TKollektorfelder2WT", offsetof(TKollektorfeld2WTParameter, Glykolanteil), nan, "nprozglyk"},
      {"TKollektorfelderSB1", zweite + offsetof(TAnbindung, Volumenstrom), 0.0, "npvolumenstrom",
       zweite + offsetof(TAnbindung, Vorhanden)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " " + f.feld);
    TAbstractKomp* k = FeldFabrik("", f.klasse);
    ASSERT_NE(k, nullptr);
    k->init(true, "", nullptr, nullptr, 0, 0);
    EXPECT_EQ(PruefeVorDemLauf(*k), "") << "a new component keeps the rules";
    std::span<uint8_t> block = dynamic_cast<TUrKomp&>(*k).Parameterbytes();
    ASSERT_LE(f.offset + sizeof f.wert, block.size());
    std::memcpy(block.data() + f.offset, &f.wert, sizeof f.wert);
    if (f.schalter != Keiner) {
      block[f.schalter] = 0;
      EXPECT_EQ(PruefeVorDemLauf(*k), "") << "a field the settings do not use";
      block[f.schalter] = 1;
    }
    const std::string meldung = PruefeVorDemLauf(*k);
    EXPECT_NE(meldung.find("Komponente \"" + KomponentenName(*k) + "\""), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(std::string("(") + f.feld + ")"), std::string::npos) << meldung;
    GibKomponenteFrei(k);
  }
}

}  // namespace
