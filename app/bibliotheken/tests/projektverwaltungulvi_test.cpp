// The import of the shop project's addresses.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bibliotheken/projektverwaltungulvi.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

// Writes its files below the test's own folder, so that each test decides whether a project file
// can be found from the start file.
class ShopImport : public BenutzerUmgebung {
 protected:
  // The shop's files: its project file above the folder "ulvi" that holds
  // the file the program was started with.
  std::string shopprojekt(const std::string& inhalt) {
    schreibe(pfad("shop/auftrag.pri"), inhalt);
    // The start file may be empty: the expected result of the search follows from its place, one
    // folder below "auftrag.pri".
    schreibe(pfad("shop/ulvi/start.txt"), "");
    return pfad("shop/ulvi/start.txt");
  }
};

TEST_F(ShopImport, FillsTheAddressesClearsTheCountriesAndKeepsTheRest) {
  const std::string start = shopprojekt(
      "[PROJEKTDATEN]\r\nSTR|Am Hang 3\r\nPLZ|12345\r\nORT|Sonnfeld\r\nTEL|0123\r\nFAX|0124\r\nEMAIL|bau@x.de\r\n"
      "[FIRMENADRESSE]\r\nNAME|Solar GmbH\r\nSTR|Weg 1\r\nPLZ|54321\r\nORT|Lichtdorf\r\nTEL|0987\r\nFAX|0986\r\n"
      "EMAIL|a|b@y.de\r\nohne Trenner\r\n");
  EXPECT_EQ(ProjektverwaltungUlvi::FindeProjektdatei(start), pfad("shop/auftrag.pri"));
  Projekt projekt;
  // Every field of both contacts starts as "alt", so that a field the import leaves alone can be
  // told from one it fills or clears.
  for (Kontaktdetails* k : {&projekt.Bauvorhaben, &projekt.Planer})
    for (std::string& text : k->Texte) text = "alt";
  ProjektverwaltungUlvi::UebernehmeProjektdaten(&projekt, start);

  struct Fall {
    const Kontaktdetails& kontakt;
    TKontaktFeld feld;
    const char* wert;
  };
  // The two sections map "STR" differently: for the building project it lands in kfName1 and
  // kfStrasse keeps "alt", for the planner it lands in kfStrasse because "NAME" fills kfName1.
  // kfLand has no key in the file and still ends up empty in both contacts.
  const Fall faelle[] = {
      {projekt.Bauvorhaben, kfName1, "Am Hang 3"}, {projekt.Bauvorhaben, kfStrasse, "alt"},
      {projekt.Bauvorhaben, kfPLZ, "12345"},       {projekt.Bauvorhaben, kfOrt, "Sonnfeld"},
      {projekt.Bauvorhaben, kfTelefon, "0123"},    {projekt.Bauvorhaben, kfTelefax, "0124"},
      {projekt.Bauvorhaben, kfEmail, "bau@x.de"},  {projekt.Bauvorhaben, kfLand, ""},
      {projekt.Bauvorhaben, kfName2, "alt"},       {projekt.Planer, kfName1, "Solar GmbH"},
      {projekt.Planer, kfStrasse, "Weg 1"},        {projekt.Planer, kfPLZ, "54321"},
      {projekt.Planer, kfOrt, "Lichtdorf"},        {projekt.Planer, kfTelefon, "0987"},
      {projekt.Planer, kfTelefax, "0986"},         {projekt.Planer, kfEmail, "a|b@y.de"},
      {projekt.Planer, kfLand, ""},                {projekt.Planer, kfAnrede, "alt"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.kontakt.Texte[f.feld], f.wert) << static_cast<int>(f.feld);
  // Only the first "|" of a line becomes "="; a line without one stays.
  const std::vector<std::string> zeilen = LeseZeilen(Pfade().Temppfad + "tempri.ini");
  // The converted copy remains in the temporary folder after the import, so its last two lines can
  // be compared here.
  EXPECT_EQ(zeilen.back(), "ohne Trenner");
  EXPECT_EQ(zeilen[zeilen.size() - 2], "EMAIL=a|b@y.de");
}

TEST_F(ShopImport, WithoutAShopFileNothingChanges) {
  schreibe(pfad("anders/start.txt"), "");
  Projekt projekt;
  // A successful import empties the country, so "DEU" surviving shows that neither call below got
  // that far.
  projekt.Planer.Texte[kfLand] = "DEU";
  ProjektverwaltungUlvi::UebernehmeProjektdaten(&projekt, pfad("anders/start.txt"));
  // Here the shop file exists but there is no project to fill; the call has to return without
  // touching anything.
  ProjektverwaltungUlvi::UebernehmeProjektdaten(nullptr, shopprojekt("[PROJEKTDATEN]\nSTR|x\n"));
  EXPECT_EQ(projekt.Planer.Texte[kfLand], "DEU");
  EXPECT_EQ(ProjektverwaltungUlvi::FindeProjektdatei(pfad("anders")), "");  // a folder names no file
}

TEST_F(ShopImport, AFailedConversionIsReportedAndTakesNothingOver) {
  const std::string start = shopprojekt("[FIRMENADRESSE]\r\nNAME|Solar GmbH\r\n");
  // A file where the temporary folder should be: the INI form cannot be written.
  std::filesystem::remove_all(Pfade().Temppfad);
  // The folder has to be gone before a file can take its name, and the trailing separator is cut
  // off because a path ending in one names a folder.
  schreibe(OhnePfadtrenner(Pfade().Temppfad), "");
  Projekt projekt;
  projekt.Planer.Texte[kfName1] = "alt";
  // The country is the sensitive field: were it cleared before the conversion had succeeded, it
  // would be empty here although no address was taken over.
  projekt.Planer.Texte[kfLand] = "DEU";
  ProjektverwaltungUlvi::UebernehmeProjektdaten(&projekt, start);
  EXPECT_EQ(projekt.Planer.Texte[kfName1], "alt");
  EXPECT_EQ(projekt.Planer.Texte[kfLand], "DEU");
  // Stops the test when the count is wrong, since the next lines index the first message.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_TRUE(meldungen.Meldungen[0].Text.starts_with(pfad("shop/auftrag.pri") + ": "));
}

}  // namespace
