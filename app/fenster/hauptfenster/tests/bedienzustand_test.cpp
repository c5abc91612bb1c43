// The rule of the main window's control state, over the states it knows.
#include "app/fenster/hauptfenster/bedienzustand.h"

#include <gtest/gtest.h>

namespace {

TEST(BedienzustandTest, CommandsFollowTheProjectAndTheActiveChild) {
  struct Fall {
    const char* Name;
    TBedienlage Lage;
    bool AlleSpeichern, Projektbefehle, Variantenbefehle, VarianteSpeichern, VarianteAktiv, Vorgaben;
  };
  TBedienlage ohneProjekt;
  TBedienlage variante;
  variante.ProjektOffen = variante.IrgendeinKind = true;
  variante.Aktiv = TKindfenster::Variante;
  TBedienlage geaendert = variante;
  geaendert.IrgendeineGeaendert = geaendert.AktiveGeaendert = true;
  TBedienlage andereGeaendert = variante;
  andereGeaendert.IrgendeineGeaendert = true;
  TBedienlage grafik = geaendert;
  grafik.Aktiv = TKindfenster::Grafik;
  TBedienlage baum = geaendert;
  baum.Aktiv = TKindfenster::Projektbaum;
  TBedienlage variantOhneProjekt = geaendert;
  variantOhneProjekt.ProjektOffen = false;
  const Fall faelle[] = {
      {"no project", ohneProjekt, false, false, false, false, false, false},
      {"variant", variante, false, true, true, false, true, true},
      {"variant modified", geaendert, true, true, true, true, true, true},
      {"another variant modified", andereGeaendert, true, true, true, false, true, true},
      {"graph window", grafik, false, true, true, false, false, false},
      {"project tree", baum, true, true, true, true, false, false},
      {"variant but no project", variantOhneProjekt, false, false, false, false, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    const TBedienzustand z = BerechneBedienzustand(f.Lage);
    EXPECT_FALSE(z.Beschaeftigt);
    EXPECT_TRUE(z.MenuesAktiv);
    EXPECT_EQ(z.AlleSpeichern, f.AlleSpeichern);
    EXPECT_EQ(z.Projektbefehle, f.Projektbefehle);
    EXPECT_EQ(z.Variantenbefehle, f.Variantenbefehle);
    EXPECT_EQ(z.VarianteSpeichern, f.VarianteSpeichern);
    EXPECT_EQ(z.VarianteAktiv, f.VarianteAktiv);
    EXPECT_EQ(z.VorgabenAktiv, f.Vorgaben);
    EXPECT_EQ(z.VorgabenschalterAktiv, f.Lage.Aktiv == TKindfenster::Variante);
  }
}

TEST(BedienzustandTest, ABusyVariantDisablesMenusAndToolBarsAndChangesNothingElse) {
  TBedienlage lage;
  lage.ProjektOffen = lage.IrgendeinKind = lage.IrgendeineBeschaeftigt = lage.IrgendeineGeaendert = true;
  lage.Aktiv = TKindfenster::Variante;
  const TBedienzustand z = BerechneBedienzustand(lage);
  EXPECT_TRUE(z.Beschaeftigt);
  EXPECT_FALSE(z.MenuesAktiv);
  EXPECT_FALSE(z.WerkzeugleisteAktiv);
  EXPECT_FALSE(z.AlleSpeichern);  // left as it was: not computed
  EXPECT_TRUE(z.VorgabenschalterAktiv);
}

TEST(BedienzustandTest, PresetButtonsNeedTheActiveVariantsEditablePresetAndTheBoxClear) {
  TBedienlage lage;
  lage.ProjektOffen = lage.IrgendeinKind = true;
  lage.Aktiv = TKindfenster::Variante;
  lage.AktivesWetter = lage.AktiverWarmwasserverbraucher = true;
  TBedienzustand z = BerechneBedienzustand(lage);
  EXPECT_TRUE(z.Klima);
  EXPECT_TRUE(z.Warmwasser);
  EXPECT_FALSE(z.Heizwaerme);
  lage.VorgabenInVariante = true;
  z = BerechneBedienzustand(lage);
  EXPECT_FALSE(z.Klima || z.Warmwasser || z.Heizwaerme);
  lage.VorgabenInVariante = false;
  lage.Aktiv = TKindfenster::Projektbaum;
  z = BerechneBedienzustand(lage);
  EXPECT_FALSE(z.Klima || z.Warmwasser || z.Heizwaerme);
}

TEST(BedienzustandTest, ThePanelLayoutHidesToolBarAndVariantMenuAndMaximisesTheActiveVariant) {
  TBedienlage lage;
  lage.Werkzeugleiste = false;
  lage.Aktiv = TKindfenster::Variante;
  const TBedienzustand z = BerechneBedienzustand(lage);
  EXPECT_TRUE(z.PanelSichtbar);
  EXPECT_FALSE(z.WerkzeugleisteSichtbar || z.VariantenmenueSichtbar || z.VorgabenschalterSichtbar);
  EXPECT_TRUE(z.AktiveMaximieren);
  lage.Werkzeugleiste = true;
  const TBedienzustand leiste = BerechneBedienzustand(lage);
  EXPECT_FALSE(leiste.PanelSichtbar || leiste.AktiveMaximieren);
}

}  // namespace
