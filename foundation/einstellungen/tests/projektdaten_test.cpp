// The project header and its simulation settings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/projekt.h"

namespace {

TEST(Simulationsdata, StartsWithAWholeYearInSixMinuteSteps) {
  TSimulationsdata s;
  EXPECT_TRUE(s.Default);
  EXPECT_EQ(s.TimeComboBox, 0);
  EXPECT_EQ(s.Begin, 0);
  EXPECT_EQ(s.End, 524160);
  EXPECT_EQ(s.TimeBegin, 0);
  EXPECT_EQ(s.TimeEnd, 0);
  EXPECT_EQ(s.RunBefore, 10);
  EXPECT_EQ(s.RunBeforeComboBox, 0);
  EXPECT_EQ(s.SaveIntervall, 60);
  EXPECT_EQ(s.SimIntervall, 6);
  EXPECT_FALSE(s.ImmerEinMinutenSchritt);

  struct Fall {
    int32_t anzahl, einheit, minuten;
  };
  const Fall faelle[] = {{10, 0, 14400},  {2, 1, 20160},     {1, 2, 43200},
                         {1, 3, 525600},  {3, 9, 4320},      {100000, 3, INT32_MAX}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.anzahl << " of unit " << f.einheit);
    s.RunBefore = f.anzahl;
    s.RunBeforeComboBox = f.einheit;
    s.SetzeVorlaufMinuten();
    EXPECT_EQ(s.VorlaufMinuten, f.minuten);
  }
}

TEST(Projekt, ContactIsEmptyWithoutNamesStreetTownTelephoneAndMail) {
  Projekt p;
  EXPECT_TRUE(KommentarLeer(p));
  EXPECT_TRUE(PlanerLeer(p));
  EXPECT_TRUE(BauvorhabenLeer(p));
  p.Planer.Texte[kfPLZ] = "97070";
  p.Planer.Texte[kfLand] = "D";
  p.Planer.Texte[kfTelefax] = "0931";
  EXPECT_TRUE(PlanerLeer(p));
  p.Bauvorhaben.Texte[kfOrt] = "Wuerzburg";
  EXPECT_FALSE(BauvorhabenLeer(p));
  p.Kommentar.push_back("");
  EXPECT_FALSE(KommentarLeer(p));
  EXPECT_EQ(KontaktSchluesselBauvorhaben[kfAnrede], "cob013");
  EXPECT_EQ(KontaktSchluesselPlaner[kfEmail], "e041");
}

TEST(Projekt, CopiesAllButTheReferencedObjects) {
  Projekt quelle;
  quelle.Name = "Haus";
  quelle.Ordner = "/tmp/Haus";
  quelle.Planer.Texte[kfName1] = "Planer";
  quelle.Bauvorhaben.Texte[kfBild] = "haus.png";
  quelle.Kommentar = {"a", "b"};
  quelle.DefaultKlima = {"Wuerzburg.wbv", "Würzburg"};
  quelle.Simulation.SimIntervall = 1;
  quelle.Grafikauswahl = {"T-Koll"};
  quelle.VorgabenInVarianten = true;
  int eins = 1, zwei = 2;
  quelle.Referenzen = {&eins};

  Projekt ziel;
  ziel.Referenzen = {&zwei};
  quelle.KopiereNach(&ziel);
  quelle.KopiereNach(nullptr);
  EXPECT_EQ(ziel.Name, "Haus");
  EXPECT_EQ(ziel.Ordner, "/tmp/Haus");
  EXPECT_EQ(ziel.Planer.Texte, quelle.Planer.Texte);
  EXPECT_EQ(ziel.Bauvorhaben.Texte, quelle.Bauvorhaben.Texte);
  EXPECT_EQ(ziel.Kommentar, quelle.Kommentar);
  EXPECT_EQ(ziel.DefaultKlima.Standort, "Würzburg");
  EXPECT_EQ(ziel.Simulation.SimIntervall, 1);
  EXPECT_EQ(ziel.Grafikauswahl, quelle.Grafikauswahl);
  EXPECT_TRUE(ziel.VorgabenInVarianten);
  EXPECT_EQ(ziel.Referenzen, std::vector<void*>{&zwei});
}

}  // namespace
