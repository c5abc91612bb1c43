// The type-B system with space heating towards the load dialog, the design
// assistant and the report, on a system without components: its scheme
// code, its quick design and its report title.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

class SATypBHzgAuslegungTest : public testing::Test {
 protected:
  void SetUp() override { anlage.init(false, "Typ B mit Heizung", nullptr, nullptr, 0, 0); }
  TSAtypB_Hzg anlage;
};

// The code by manufacturer: "A4" for the standard system, the firm code of
// "Gavor BT", the stored code for the firms that keep theirs; a lanced solar
// store makes "A4.1" whoever made it; a class built on it keeps its own.
TEST_F(SATypBHzgAuslegungTest, TheSchemeCodeFollowsMakerAndLance) {
  struct Fall {
    const char* name;
    const char* klasse;
    const char* hersteller;
    uint8_t lanze;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"standard", "Tsatypb_hzg", "Standard", 0, "", "A4"},
      {"standard with a lance", "Tsatypb_hzg", "Standard", 1, "", "A4.1"},
      {"a firm's code, letter case ignored", "Tsatypb_hzg", "GAVOR bt", 0, "", "GAV A4"},
      {"the lance over every firm's code", "Tsatypb_hzg", "Gavor BT", 1, "", "A4.1"},
      {"a firm that keeps its code", "Tsatypb_hzg", "Corvell GmbH", 0, "X 4", "X 4"},
      {"its Italian house too", "Tsatypb_hzg", "Corvell Italy", 0, "X 4", "X 4"},
      {"a firm that keeps a code it has", "Tsatypb_hzg", "Brisset Loval", 0, "Y 4", "Y 4"},
      {"... and none it has not", "Tsatypb_hzg", "Brisset Loval", 0, "", "A4"},
      {"a type-A firm code is no type-B one", "Tsatypb_hzg", "Dressel & CO", 0, "Z", "A4"},
      {"the class name compares exactly", "TSAtypB_Hzg", "Standard", 1, "Z", "Z"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKomponentenKennung& kennung = *anlage.getKennungPtr();
    kennung.Klassenname = f.klasse;
    kennung.Hersteller = f.hersteller;
    kennung.Typ = f.bisher;
    kennung.BildnameFest = 1;
    anlage.Parameter().SolarspLanze = f.lanze;
    Ladeinfo zeilen;
    anlage.getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
  }
  EXPECT_EQ(anlage.getKennungPtr()->BildnameFest, 1) << "another class leaves its identity";
}

// Mode 1 offers the system with the design fraction 0.2 of the systems with
// heating (the heating told by its features, not by the flag); mode 3 turns the base's storage days into volumes: the solar
// store's (days + 1) x the daily draw, the buffer's (days + 1) x 600 l per
// 6000 W of heat load, both 0 for a fraction out of reach.
TEST_F(SATypBHzgAuslegungTest, TheQuickDesignSizesSolarStoreAndBuffer) {
  anlage.getKennungPtr()->Optionen = "WW=1;Hzg=1";
  auto d = std::make_unique<TQUEL_assiData>();
  anlage.TSSchnellauslegung(1, d.get());
  EXPECT_EQ(double{d->Auslegungswert}, 0.2);
  EXPECT_EQ(std::tuple(d->MitHeizung, d->MitWarmwasser, d->MitSchwimmbad), std::tuple(0, 1, 0));
  EXPECT_EQ(d->Merkmale.str(), "WW=1;Hzg=1");
  EXPECT_EQ(d->Variantenname.str(), anlage.getKennungPtr()->Name.str());

  auto e = std::make_unique<TQUEL_assiData>();
  for (int tag = 0; tag < AuslegungTage; ++tag) {
    e->Einstrahlung[tag] = 4.0;
    e->Absorbiert[tag] = 2.5;
    e->Heizbedarf[tag] = tag < 120 || tag > 280 ? 40.0 : 0.0;
    e->WWBedarf[tag] = 8.0;
  }
  e->WWBedarfTag = 200.0;
  e->Heizlast = 9000.0;
  auto basis = std::make_unique<TQUEL_assiData>(*e);
  Schnellauslegung(*basis);
  anlage.TSSchnellauslegung(3, e.get());
  int erreichbar = 0;
  for (int i = 0; i < AuslegungStufen; ++i) {
    SCOPED_TRACE(i);
    const bool ja = basis->Erreichbar[i] != 0;
    erreichbar += ja ? 1 : 0;
    EXPECT_DOUBLE_EQ(e->Speicher1[i], ja ? (basis->Speicher1[i] + 1.0) * 200.0 : 0.0);
    EXPECT_DOUBLE_EQ(e->Speicher2[i], ja ? (basis->Speicher2[i] + 1.0) * 9000.0 / 6000.0 * 600.0 : 0.0);
  }
  EXPECT_GT(erreichbar, 0);
  EXPECT_LT(erreichbar, AuslegungStufen) << "the case needs a fraction out of reach";
}

}  // namespace
