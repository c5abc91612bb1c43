// The variation's configuration file: the proposed name, what is written
// and read back, files that do not fit, and connecting loaded slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/variation/variationskonfiguration.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/testkomponenten.h"

namespace {

class VariationskonfigurationTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    SetzeZahlenformat(TZahlenformat::Englisch());
  }
  void TearDown() override {
    SetzeZahlenformat(TZahlenformat::Englisch());
    BenutzerUmgebung::TearDown();
  }
  // A depth-0 variation of four runs with results 0.1 x (i + 1).
  static TVariationsmodell vierLaeufe() {
    TVariationsmodell m;
    m.Tiefe = 0;
    TVariationsParameter& s = m.Slots[0];
    s.Dialog = "Speicher";
    s.Parameter = "Volumen";
    s.Klassenname = "TTestKomp";
    s.Min = 0.2;
    s.Max = 0.5;
    s.Anzahl = 4;
    s.UrsprungsWert = "0.3";
    s.UmrechFakt2 = 1000;
    m.Slots[1].Anzahl = 1;
    for (int i = 0; i < 4; ++i) {
      m.Ergebnisse.N[i][0] = 0.1 * (i + 1);
      m.Ergebnisse.D[i][0] = 0.05 * (i + 1);
      m.Ergebnisse.E[i][0] = 100.25 * (i + 1);
    }
    return m;
  }
};

TEST_F(VariationskonfigurationTest, TheProposedNameJoinsTheParameterTexts) {
  TVariationsmodell m;
  m.Tiefe = 0;
  m.Slots[0].Parameter = "Volumen";
  m.Slots[1].Parameter = "Neigung";
  EXPECT_EQ(VorgeschlagenerDateiname(m), "Volumen.Pini");
  m.Tiefe = 1;
  EXPECT_EQ(VorgeschlagenerDateiname(m), "VolumenNeigung.Pini");
  m.Slots[1].Parameter = "m/s";
  EXPECT_EQ(VorgeschlagenerDateiname(m), "Volumenm_s.Pini");
}

TEST_F(VariationskonfigurationTest, FourRunsAreWrittenToSections3To6AndReadBackUnderAnotherNumberFormat) {
  const std::string datei = pfad("Volumen.PIni");
  // Written where the comma is the decimal separator ...
  SetzeZahlenformat(TZahlenformat::Deutsch());
  SchreibeKonfiguration(vierLaeufe(), datei);
  const TIniDatei ini(datei);
  EXPECT_EQ(ini.LiesString("3", "Nergs", ""), "0.1");
  EXPECT_TRUE(ini.SektionVorhanden("6"));
  EXPECT_FALSE(ini.SektionVorhanden("7"));
  EXPECT_EQ(ini.LiesString("0", "Max", ""), "0.5");

  // ... and read where it is the point.
  SetzeZahlenformat(TZahlenformat::Englisch());
  TVariationsmodell m;
  std::string fehler;
  ASSERT_TRUE(LiesKonfiguration(m, datei, fehler)) << fehler;
  EXPECT_EQ(m.Tiefe, 0);
  EXPECT_EQ(m.Anzahl(0), 4);
  EXPECT_EQ(m.Anzahl(1), 1);
  EXPECT_DOUBLE_EQ(m.Slots[0].Max, 0.5);
  EXPECT_DOUBLE_EQ(m.Slots[0].Schritt, 0.1);
  EXPECT_DOUBLE_EQ(m.Slots[0].UmrechFakt2, 1000);
  EXPECT_DOUBLE_EQ(m.Ergebnisse.N[3][0], 0.4);
  EXPECT_DOUBLE_EQ(m.Ergebnisse.E[2][0], 300.75);
  EXPECT_EQ(m.Slots[0].Klassenname, "TTestKomp");
  EXPECT_FALSE(m.Slots[0].Verbunden);
  EXPECT_EQ(m.Tabelle("Volumen", "").size(), 5u);
  EXPECT_EQ(m.Konfigurationsdatei, datei);
}

// The file lies in the project, which may have come with links: one in its
// place is refused and what it points to stays as it was.
TEST_F(VariationskonfigurationTest, AFileThatIsALinkIsRefusedAndItsTargetLeftAsItWas) {
  const std::string draussen = pfad("draussen.PIni"), datei = pfad("Volumen.PIni");
  schreibe(draussen, "[Variationsparameter]\nTiefe=1\n");
  std::filesystem::create_symlink(draussen, datei);
  EXPECT_THROW(SchreibeKonfiguration(vierLaeufe(), datei), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_symlink(datei));
  EXPECT_EQ(lies(draussen), "[Variationsparameter]\nTiefe=1\n");
}

TEST_F(VariationskonfigurationTest, FilesThatDoNotFitAreRefusedAndAZeroFactorCountsAsOne) {
  const std::string datei = pfad("a.PIni");
  const struct {
    const char* sektion;
    const char* schluessel;
    const char* wert;
    bool gelesen;
  } faelle[] = {{"0", "Anzahl", "21", false}, {"1", "Anzahl", "11", false}, {"Variationsparameter", "Tiefe", "2", false},
                {"Variationsparameter", "Tiefe", "-2", false}, {"0", "Anzahl", "20", true}};
  for (const auto& f : faelle) {
    std::filesystem::remove(datei);
    SchreibeKonfiguration(vierLaeufe(), datei);
    TIniDatei(datei).SchreibeString(f.sektion, f.schluessel, f.wert);
    TVariationsmodell m;
    m.Tiefe = 1;
    std::string fehler;
    EXPECT_EQ(LiesKonfiguration(m, datei, fehler), f.gelesen) << f.sektion << " " << f.schluessel << " " << f.wert;
    if (!f.gelesen) {
      EXPECT_NE(fehler.find(datei), std::string::npos);
      EXPECT_EQ(m.Tiefe, 1);  // nothing changed
    }
  }
  TIniDatei(datei).SchreibeString("0", "UmrechFakt2", "0");
  TVariationsmodell m;
  std::string fehler;
  ASSERT_TRUE(LiesKonfiguration(m, datei, fehler));
  EXPECT_EQ(m.Slots[0].UmrechFakt2, 1.0);
}

TEST_F(VariationskonfigurationTest, ALoadedSlotConnectsOnlyToItsClassAndInsideTheParameterBlock) {
  MitTestFabrik fabrik;
  TKomponentenPlatz anlage(NeueTestKomponente<TTestSystem>("Anlage"));
  auto* speicher = NeueTestKomponente<TTestKomp>("Speicher", anlage.get());
  static_cast<TTestSystem*>(anlage.get())->Haenge(NeueTestKomponente<TTestKomp>("Wetter", anlage.get()));
  static_cast<TTestSystem*>(anlage.get())->Haenge(speicher);
  const std::vector<TKomponentenwahl> menue{{"&Wetter", nullptr, false}, {"&Speicher", speicher, true}};

  TVariationsParameter s = vierLaeufe().Slots[0];
  EXPECT_EQ(VerbindeSlot(s, *anlage, menue), "");
  ASSERT_TRUE(s.Verbunden);
  EXPECT_EQ(s.Ziel.Pfad, std::vector<int32_t>{1});
  ASSERT_TRUE(SchreibeZielwert(*anlage, s.Ziel, 0.25));
  EXPECT_EQ(speicher->Parameter.Wert, 0.25);

  s = vierLaeufe().Slots[0];
  s.Klassenname = "TAndereKlasse";  // another system type: nothing, quietly
  EXPECT_EQ(VerbindeSlot(s, *anlage, menue), "");
  EXPECT_FALSE(s.Verbunden);
  EXPECT_EQ(s.Dialog, "Speicher");

  for (int32_t dataRel : {-1, 25, 4000}) {  // the block holds 32 bytes
    s = vierLaeufe().Slots[0];
    s.DataRel = dataRel;
    EXPECT_EQ(VerbindeSlot(s, *anlage, menue), "Variante stimmt nicht mit Konfiguration uEberein!") << dataRel;
    EXPECT_FALSE(s.Verbunden);
    EXPECT_EQ(s.Dialog, KeineAuswahl());
  }
  s = vierLaeufe().Slots[0];
  s.Dialog = "Wetter";  // not shown in the menu
  EXPECT_EQ(VerbindeSlot(s, *anlage, menue), "Variante stimmt nicht mit Konfiguration uEberein!");
  s.Dialog = KeineAuswahl();
  EXPECT_EQ(VerbindeSlot(s, *anlage, menue), "Variante oder Komponenten stimmen nicht mit Konfigurationsdatei uEberein!");
}

}  // namespace
