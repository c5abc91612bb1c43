// The small shared records: annual results map, project header, load info.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ladeinfo.h"
#include "foundation/maininfomap.h"
#include "foundation/meldungen.h"
#include "foundation/projekt.h"
#include "foundation/zahlenformat.h"

namespace {

TEST(MainInfoMap, WritesValuesAsPlainTextsInTheOrderAdded) {
  SetzeZahlenformat(TZahlenformat::Deutsch());  // the map always writes '.'
  MainInfoMap map;
  EXPECT_EQ(MapZahlenreihe(map, "Jahresergebnisse.Reihe", {1.5, 2.0, 0.25}, 19, 5), 0);
  MapZahlenreihe(map, "leer", {}, 19, 5);
  MapZahl(map, "Jahresergebnisse.DeckungWW", 0, 3, 0.625);
  MapGanzzahl(map, "Stunden", -12, 19, 5);
  MapWahrheitswert(map, "wahr", true, 19, 5);
  MapWahrheitswert(map, "falsch", false, 19, 5);
  EXPECT_EQ(MapText(map, "Variantenname", "Variante 1"), 6);
  SetzeZahlenformat(TZahlenformat::Englisch());

  const std::vector<std::pair<std::string, std::string>> erwartet = {
      {"Jahresergebnisse.Reihe", "1.5;2;0.25"}, {"leer", ""},      {"Jahresergebnisse.DeckungWW", "0.625"},
      {"Stunden", "-12"}, {"wahr", "True"}, {"falsch", "False"}, {"Variantenname", "Variante 1"},
  };
  ASSERT_EQ(map.Liste.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(map.Liste[i].Schluessel, erwartet[i].first);
    EXPECT_EQ(map.Liste[i].Wert, erwartet[i].second);
  }
  EXPECT_EQ(map.Liste[2].Tag1, 0);
  EXPECT_EQ(map.Liste[2].Tag2, 3);
  EXPECT_EQ(map.Liste[6].Tag1, 19);
  EXPECT_EQ(map.Liste[6].Tag2, 5);

  EXPECT_EQ(MapEintrag(map, nullptr), -1);
  EXPECT_EQ(map.Liste.size(), erwartet.size());
  MapLeeren(map);
  EXPECT_TRUE(map.Liste.empty());
}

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

TEST(Ladeinfo, RefusesTheFortyFirstLine) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  Ladeinfo info;
  for (int i = 0; i < 40; ++i) AddLadeinfoZeile(info, "Zeile " + std::to_string(i));
  EXPECT_TRUE(meldungen.Meldungen.empty());
  AddLadeinfoZeile(info, "Zeile 40");
  SetzeMeldungsAusgabe(vorher);

  EXPECT_EQ(info.Anzahl, 40);
  EXPECT_EQ(info.Zeilen[39].str(), "Zeile 39");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "too many strings: Zeile 40");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);

  info.Anzahl = -3;  // a record someone else damaged
  EXPECT_EQ(info.GueltigeAnzahl(), 0);
  info.Anzahl = 99;
  EXPECT_EQ(info.GueltigeAnzahl(), 40);
}

}  // namespace
