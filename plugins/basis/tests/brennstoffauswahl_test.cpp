// The fuel selection of the plug-ins and the system base's reference fuel,
// on the fuels database the build made.
#include "plugins/basis/brennstoffauswahl.h"

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/meldungen.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/brennstoffcombo.h"
#include "plugins/basis/tests/testanlage.h"

namespace {

constexpr const char* ErdgasGuid = "{1662F9BC-8C98-467D-B4D4-F70475FF20A8}";
constexpr const char* Unbekannt = "{00000000-0000-0000-0000-000000000000}";
const std::string ErdgasTeurer =
    "UPDATE primaerenergietabelle SET Kosten = 1.5 WHERE GUID = '{1662F9BC-8C98-467D-B4D4-F70475FF20A8}'";

using BrennstoffauswahlTest = BrennstoffUmgebung;

TEST_F(BrennstoffauswahlTest, OldFuelIndicesNameFuelsOfTheDatabase) {
  const auto liste = LadeBrennstoffliste();
  for (int32_t index = 0; index < 24; ++index) EXPECT_NE(liste->SucheGuid(getBrennstoffGuid(index)), nullptr) << index;
  EXPECT_EQ(getBrennstoffGuid(-1), "");
  EXPECT_EQ(getBrennstoffGuid(24), "");

  TBrennstoffRecord zwei{};
  TBrennstoffRecord einundzwanzig{};
  setzeBrennstoffNachIndex(2, zwei);
  setzeBrennstoffNachIndex(21, einundzwanzig);
  EXPECT_EQ(zwei.Guid.str(), StandardbrennstoffGuid(3));
  EXPECT_EQ(std::memcmp(&zwei, &einundzwanzig, sizeof zwei), 0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(BrennstoffauswahlTest, UnknownOldIndexTakesTheFirstFuelAndTellsTheUser) {
  TBrennstoffRecord satz{};
  setzeBrennstoffNachIndex(99, satz);
  EXPECT_EQ(satz.Name.str(), LadeBrennstoffliste()->Text(0));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_NE(meldungen.Meldungen[0].Text.find(satz.Name.str()), std::string::npos);

  // A database without fuels has nothing to take: the record stays.
  aendereDatenbank("DELETE FROM primaerenergietabelle");
  satz.Name = "bleibt";
  setzeBrennstoffNachIndex(0, satz);
  EXPECT_EQ(satz.Name.str(), "bleibt");
}

TEST(Brennstoffpreis, PriceIsShownPerUnitOfTheFuel) {
  SetzeZahlenformat(TZahlenformat::Englisch());
  SetzeWaehrungstext("€");
  struct Fall {
    const char* name;
    int32_t typ;
    const char* einheit;
    double kosten;
    const char* text;
  };
  const Fall faelle[] = {
      {"electricity per kWh", 2, "kWh", 1e-6, "3.6 €/kWh"},
      {"heat counted in J, per kWh", 3, "kWh", 1e-6, "3.6 €/kWh"},
      {"energy in J per MJ", 3, "J", 1e-6, "1 €/MJ"},
      {"electricity in J per MJ", 2, "J", 2e-7, "0.2 €/MJ"},
      {"oil per litre", 5, "l", 0.95, "0.95 €/l"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBrennstoffObj b;
    b.Brennstofftyp = f.typ;
    b.Einheitenname = f.einheit;
    b.Kosten = f.kosten;
    EXPECT_EQ(PreisText(b), f.text);
  }
}

TEST_F(BrennstoffauswahlTest, RecordEqualToTheDatabaseSelectsTheDatabaseFuel) {
  TBrennstoffRecord satz{};
  HoleStandardbrennstoff(1, satz);
  EXPECT_FALSE(TBrennstoffVergleich(satz).weichtAb());

  const TBrennstoffComboboxBuilder nurGase(satz, true);
  EXPECT_FALSE(nurGase.EigenerBrennstoffAngehaengt());
  EXPECT_FALSE(nurGase.zeigeHinweis());
  const TBrennstoffComboInhalt inhalt = nurGase.fuelleComboBox(10);
  ASSERT_EQ(inhalt.Eintraege.size(), 4u);  // Biogas, Biomethan, Erdgas H, Erdgas L
  ASSERT_EQ(inhalt.Auswahl, 2);
  const TBrennstoffComboEintrag& erdgas = inhalt.Eintraege[2];
  EXPECT_EQ(erdgas.Brennstoff->Guid, ErdgasGuid);
  EXPECT_EQ(erdgas.Spalten[0], "Erdgas H");
  EXPECT_EQ(erdgas.Spalten[1].rfind("Hu = ", 0), 0u);
  EXPECT_EQ(erdgas.Spalten[3].rfind("CO2 = ", 0), 0u);
  EXPECT_EQ(erdgas.Preis, "1.2 €/m³");
  EXPECT_EQ(inhalt.Spaltenbreiten[0], 9 * 8);  // "Biomethan" at font size 10
  EXPECT_EQ(inhalt.Dropdownbreite,
            inhalt.Spaltenbreiten[0] + inhalt.Spaltenbreiten[1] + inhalt.Spaltenbreiten[2] + inhalt.Spaltenbreiten[3]);
  EXPECT_FALSE(nurGase.zeigeEigenenBrennstoff(inhalt.Auswahl));
}

TEST_F(BrennstoffauswahlTest, RecordWhosePriceChangedInTheDatabaseComesBackAsItsOwnEntry) {
  TBrennstoffRecord satz{};
  HoleStandardbrennstoff(1, satz);
  aendereDatenbank(ErdgasTeurer);
  EXPECT_TRUE(TBrennstoffVergleich(satz).weichtAb());

  const TBrennstoffComboboxBuilder alle(satz, false);
  EXPECT_TRUE(alle.EigenerBrennstoffAngehaengt());
  EXPECT_TRUE(alle.zeigeHinweis());
  EXPECT_EQ(alle.Datenbankbrennstoff()->Kosten, 1.5);
  const TBrennstoffComboInhalt inhalt = alle.fuelleComboBox(10);
  ASSERT_EQ(inhalt.Eintraege.size(), 24u);
  EXPECT_EQ(inhalt.Auswahl, 23);
  EXPECT_EQ(inhalt.Eintraege[23].Spalten[0], "Erdgas H");
  EXPECT_EQ(inhalt.Eintraege[23].Preis, "1.2 €/m³");  // the price the record kept
  EXPECT_TRUE(alle.zeigeEigenenBrennstoff(23));
  EXPECT_FALSE(alle.zeigeEigenenBrennstoff(0));

  // A record the database does not know is neither different nor offered.
  satz.Guid = Unbekannt;
  EXPECT_FALSE(TBrennstoffVergleich(satz).weichtAb());
  const TBrennstoffComboboxBuilder fremd(satz, false);
  EXPECT_FALSE(fremd.EigenerBrennstoffAngehaengt());
  EXPECT_EQ(fremd.Datenbankbrennstoff(), nullptr);
  EXPECT_EQ(fremd.fuelleComboBox(10).Auswahl, 0);
}

class SystemReferenzbrennstoff : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    anlage = NeueTestAnlage();
    HoleStandardbrennstoff(1, referenz());
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    BrennstoffUmgebung::TearDown();
  }
  TBrennstoffRecord& referenz() { return anlage->Systemdatenblock().Referenzbrennstoff; }
  uint8_t weichtAb() {
    uint8_t flag = 0;
    anlage->geturkompdata(DatenIdReferenzbrennstoff, &flag);
    return flag;
  }
  TTestAnlage* anlage = nullptr;
};

TEST_F(SystemReferenzbrennstoff, IsComparedWithAndRefreshedFromTheDatabase) {
  EXPECT_EQ(weichtAb(), 0);
  aendereDatenbank(ErdgasTeurer);
  EXPECT_EQ(weichtAb(), 1);

  referenz().Wahl = 3;
  referenz().Wahlbyte = 1;
  Pfade().Qualitaetsmodus = true;
  anlage->benachrichtige(4);
  EXPECT_EQ(double{referenz().Kosten}, 1.5);
  EXPECT_EQ(uint16_t{referenz().Wahl}, 0);  // the database's record replaces the selection too
  EXPECT_EQ(referenz().Wahlbyte, 0);
  EXPECT_EQ(weichtAb(), 0);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Ref. Brennstoff in StdSolaranlage aktualisiert");

  // A fuel the database no longer has is kept, and the user is told.
  aendereDatenbank("DELETE FROM primaerenergietabelle WHERE Bezeichnung = 'Erdgas H'");
  anlage->benachrichtige(4);
  EXPECT_EQ(double{referenz().Kosten}, 1.5);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[1].Text,
            "Referenzbrennstoff in der Anlage unterscheidet sich von dem Brennstoff aus der Datenbank ohne "
            "aktualisiert werden zu koEnnen!");
}

TEST_F(SystemReferenzbrennstoff, WithoutADatabaseNothingDiffersAndNothingChanges) {
  std::filesystem::remove(Brennstoffdatenbankdatei());
  const TBrennstoffRecord vorher = referenz();
  EXPECT_EQ(weichtAb(), 0);
  anlage->benachrichtige(4);
  EXPECT_EQ(std::memcmp(&vorher, &referenz(), sizeof vorher), 0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace
