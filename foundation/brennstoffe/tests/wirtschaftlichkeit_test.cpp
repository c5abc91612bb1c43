/*
 * Checks the economic calculation from its single factors up to the complete run of berechne(),
 * then the defaults, the value of saved energy, the financing limits and the dialog texts.
 * Expected values are worked out by hand or follow from the closed formulas. Currency text, number
 * format and unit path are shared by the process, so the tests that change them set them again at
 * their end.
 */
#include "foundation/brennstoffe/wirtschaftlichkeit.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/brennstoffe/waehrung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/wirtschaftsbeispiel.h"

namespace {

// Expected factors are hand calculations of the closed forms (annuity
// i q^n/(q^n-1), present value (1-(p/q)^n)/(q-p)), to the digits given.
TEST(Wirtschaftlichkeit, FactorsFollowTheirClosedForms) {
  struct Fall {
    const char* name;
    double steigerung, zins, jahre;  // steigerung < -999: annuity factor
    double erwartet, toleranz;
  };
  // Marks a row for the annuity. It lies below the -999 limit of the choice in the loop, while the
  // real price change of -300 stays above it.
  constexpr double Annuitaet = -1000;
  // A tolerance of 0 demands the exact result, as for the guarded cases: 0.4 years round to 0, and
  // a change of -300 % makes the price factor 1 - 3 = -2, which has no logarithm.
  const Fall faelle[] = {
      {"annuity 2.5 % over 20 years", Annuitaet, 2.5, 20, 0.0641471, 1e-7},
      {"annuity without interest is 1/n", Annuitaet, 0, 20, 0.05, 1e-15},
      {"annuity of a lifetime rounding to 0 is 0", Annuitaet, 5, 0.4, 0, 0},
      {"present value 3 % rise at 2.5 % over 20 years", 3, 2.5, 20, 20.44344, 1e-5},
      {"equal rise and interest give n/q", 2.5, 2.5, 20, 20 / 1.025, 1e-12},
      {"a price falling below zero cannot be discounted", -300, 2.5, 20, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const double wert = f.steigerung < -999 ? Annuitaetsfaktor(f.zins, f.jahre)
                                            : Barwertfaktor(f.steigerung, f.zins, f.jahre);
    EXPECT_NEAR(wert, f.erwartet, f.toleranz);
  }
}

// The worked case of wirtschaftsbeispiel.h.
TEST(Wirtschaftlichkeit, WorkedCaseGivesNetPresentValuePaybackAndHeatPrice) {
  TSystemdaten block = Wirtschaftsbeispiel(1000);
  berechne(block);
  // The reference names a member of block, so it stays valid when block is assigned a new case
  // below.
  const TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  EXPECT_DOUBLE_EQ(w.InvestitionSumme, 20000);
  EXPECT_DOUBLE_EQ(w.Hilfsenergie[0].Kosten, 15);
  EXPECT_DOUBLE_EQ(w.Hilfsstrom, 50);
  // The 115 already contains the 15 for auxiliary energy, because berechne() adds those costs to
  // the operating costs.
  EXPECT_DOUBLE_EQ(w.BetriebskostenGesamt, 115);
  EXPECT_DOUBLE_EQ(w.Einsparung, 2000);
  EXPECT_NEAR(w.Kapitalwert, 18839.27, 0.005);
  // The search ends on a step of 0.01 years; the tolerance only absorbs the rounding of the
  // repeated additions.
  EXPECT_NEAR(w.Amortisationszeit, 10.59, 1e-6);
  EXPECT_NEAR(w.Waermepreis, 3.5357e-4, 1e-8);
  EXPECT_DOUBLE_EQ(w.Lebensdauer, 20);  // the payback search keeps the lifetime

  // A fifth of the savings moves the payback far beyond the lifetime of 20 years, which does not
  // limit the search.
  block = Wirtschaftsbeispiel(200);  // 400 a year
  berechne(block);
  EXPECT_NEAR(block.Wirtschaftlichkeit.Amortisationszeit, 55.55, 1e-6);

  block = Wirtschaftsbeispiel(0);  // no savings: no payback within 100 years
  block.Wirtschaftlichkeit.Solarertrag = 0;
  // The 7 is a marker that shows whether berechne() writes the field.
  block.Wirtschaftlichkeit.Waermepreis = 7;
  berechne(block);
  EXPECT_DOUBLE_EQ(block.Wirtschaftlichkeit.Amortisationszeit, 100);
  EXPECT_DOUBLE_EQ(block.Wirtschaftlichkeit.Waermepreis, 7);  // without yield it is not recomputed
}

TEST(Wirtschaftlichkeit, LoanWithAGivenRateGetsTheInterestOfThatRate) {
  TSystemdaten block = Wirtschaftsbeispiel(1000);
  // A reference, so the interest and rate that berechne() writes into the block can be read here.
  TKredit& k = block.Wirtschaftlichkeit.Kredite[0];
  k.Betrag = 10000;
  k.Laufzeit = 10;
  k.Rate = 1200;
  k.RateGegeben = 1;
  berechne(block);
  // At 3 % the yearly rate would be only about 1172, so a rate of 1200 needs more interest.
  EXPECT_GT(k.Zins, 3.0);
  // Compared in thousandths of a currency unit, the precision at which the search accepts a rate:
  // 1200 becomes 1,200,000.
  EXPECT_EQ(std::nearbyint(Annuitaetsfaktor(k.Zins, 10) * 10000 * 1000), 1'200'000);
  EXPECT_DOUBLE_EQ(block.Wirtschaftlichkeit.KreditSumme, 10000);
  EXPECT_DOUBLE_EQ(block.Wirtschaftlichkeit.BarwertKredite, k.Barwert);

  // The other way round the rate follows from the interest.
  k.RateGegeben = 0;
  k.Zins = 4;
  berechne(block);
  // At 4 % over 10 years the annuity factor is about 0.12329, which gives a rate of about 1232.91.
  EXPECT_NEAR(k.Rate, Annuitaetsfaktor(4, 10) * 10000, 1e-9);
}

TEST(Wirtschaftlichkeit, LoanInterestSearchEndsWhenNoInterestGivesTheRate) {
  // With an amount of 0 the computed rate stays 0 and never reaches 100, so only the limit on
  // calculations ends the search. The half year two lines below returns before any search.
  EXPECT_EQ(berechneKreditzins(10, 100, 0), 0.0);     // no amount, yet a rate
  EXPECT_EQ(berechneKreditzins(10, 100, -500), 0.0);  // amount and rate of different sign
  EXPECT_EQ(berechneKreditzins(0.5, 100, 1000), 0.0);
  EXPECT_NEAR(berechneKreditzins(10, 1000, 10000), 0.0, 1e-9);  // the rate of no interest
}

using WirtschaftlichkeitVorgaben = BenutzerUmgebung;

TEST_F(WirtschaftlichkeitVorgaben, UntouchedEconomyGetsTheDefaultsWhateverElseTheBlockHolds) {
  TSystemdaten block{};
  block.Referenznutzungsgrad = 0.78;  // other defaults of a new system
  block.BezugHu = 1;
  block.Brennstoff2.Kosten = 0.9;
  PruefeWirtschaftlichkeitsvorgaben(block);
  const TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  EXPECT_EQ(w.Lebensdauer, 20);
  EXPECT_EQ(w.Kapitalzins, 2.5);
  EXPECT_EQ(w.PreissteigerungEnergie, 3);
  EXPECT_EQ(w.PreissteigerungBetrieb, 1.5);
  EXPECT_EQ(w.InvestitionSpezifisch, 2000);
  EXPECT_EQ(w.Strompreis, 0.3);
  // This price comes from the fuel of the block, not from the INI file.
  EXPECT_EQ(w.Brennstoffpreis, 0.9);

  // The program INI's values win; a block with economics is left alone.
  IniSchreibeFloat(ProgrammIniDatei(), WirtschaftlichkeitSektion, "nLebensdauer", 25);
  IniSchreibeFloat(ProgrammIniDatei(), WirtschaftlichkeitSektion, "Stromkosten", 0.25);
  PruefeWirtschaftlichkeitsvorgaben(block);
  // The first call filled the block, so the new INI value of 25 no longer reaches it.
  EXPECT_EQ(w.Lebensdauer, 20);
  TSystemdaten neu{};
  PruefeWirtschaftlichkeitsvorgaben(neu);
  EXPECT_EQ(neu.Wirtschaftlichkeit.Lebensdauer, 25);
  EXPECT_EQ(neu.Wirtschaftlichkeit.Strompreis, 0.25);
  // This key was not written, so the built-in default stays: each missing key falls back on its
  // own.
  EXPECT_EQ(neu.Wirtschaftlichkeit.Kapitalzins, 2.5);
}

TEST_F(WirtschaftlichkeitVorgaben, FuelSavingsAreValuedByTheFuelUnit) {
  const std::filesystem::path tabellen(QUEL_EINHEITENTABELLEN);
  std::filesystem::create_directories(pfad("units"));
  // The path is state of the whole process and is cleared again at the end of the test.
  Pfade().Einheitenpfad = pfad("units/");
  struct Fall {
    const char* name;
    const char* einheit;
    const char* tabelle;
    double erwartet;
  };
  // 500 units saved at 0.5 each; gas 36 MJ/m³.
  const Fall faelle[] = {
      {"cubic metres", "m³", "QuelDefaultEinheiten.txt", 250},
      {"cubic metres shown in gallons count heating value", "m³", "einheitenUS.txt", 10 * 500 * 0.5},
      {"kWh amounts are in Wh, priced per J", "kWh", "QuelDefaultEinheiten.txt", 500 * 3600 * 0.5},
      {"kilograms", "kg", "QuelDefaultEinheiten.txt", 250},
      {"litres", "l", "QuelDefaultEinheiten.txt", 250},
      {"any other unit saves nothing", "t", "QuelDefaultEinheiten.txt", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::copy_file(tabellen / f.tabelle, pfad("units/einheiten.txt"),
                               std::filesystem::copy_options::overwrite_existing);
    TSystemdaten block{};
    block.Brennstoff2.Mengeneinheit = f.einheit;
    // Set for each row, although only gas shown in gallons uses the heating value.
    block.Brennstoff2.Heizwert = 36'000'000;
    block.Wirtschaftlichkeit.Brennstoffeinsparung = 500;
    block.Wirtschaftlichkeit.Brennstoffpreis = 0.5;
    EXPECT_NEAR(Brennstoffeinsparwert(block), f.erwartet, 1e-9);
  }
  TSystemdaten block{};
  block.Stromeinsparung = 1000;
  block.Wirtschaftlichkeit.Strompreis = 0.3;
  EXPECT_DOUBLE_EQ(Stromeinsparwert(block), 300);
  Pfade().Einheitenpfad.clear();
}

TEST(Wirtschaftlichkeit, SubsidiesAndLoansMayReach105PercentOfTheInvestments) {
  struct Fall {
    const char* name;
    double foerderung, kredite;
    TFinanzierung erwartet;
  };
  // With investments of 100 the limit is 105, and reaching it exactly is still allowed. At 106 the
  // subsidies alone are reported, because they are checked before the sum with the loans.
  const Fall faelle[] = {
      {"subsidies of 104 %", 104, 0, TFinanzierung::Zulaessig},
      {"subsidies of 106 %", 106, 0, TFinanzierung::FoerderungZuHoch},
      {"subsidies and loans of 105 %", 50, 55, TFinanzierung::Zulaessig},
      {"subsidies and loans of 106 %", 50, 56, TFinanzierung::FremdkapitalZuHoch},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWirtschaftlichkeitsdaten w{};
    w.InvestitionSumme = 100;
    w.FoerderungSumme = f.foerderung;
    w.KreditSumme = f.kredite;
    EXPECT_EQ(PruefeFinanzierung(w), f.erwartet);
  }
  EXPECT_EQ(FinanzierungsMeldung(TFinanzierung::Zulaessig), "");
  EXPECT_EQ(FinanzierungsMeldung(TFinanzierung::FoerderungZuHoch),
            "Die FoErderung muSZ kleiner sein als die Investitionen!");
  EXPECT_EQ(FinanzierungsMeldung(TFinanzierung::FremdkapitalZuHoch),
            "Die Summe aus FoErderung und Fremdkapital muSZ kleiner sein als die Investionen!");
}

TEST(Wirtschaftlichkeit, CurrencyAndNumberTextsOfTheDialog) {
  SetzeWaehrungstext("CHF");
  // Only the first match is replaced, so the second "DM" here and the second euro sign below stay.
  EXPECT_EQ(ErsetzeWaehrung("Betriebskosten [DM/a], DM"), "Betriebskosten [CHF/a], DM");
  EXPECT_EQ(ErsetzeWaehrung("Preis € / € "), "Preis CHF / € ");
  // Puts the process-wide text back to its default for later tests.
  SetzeWaehrungstext("€");
  EXPECT_EQ(WaehrungAusLocale("xx_NICHTDA"), "€");

  SetzeZahlenformat(TZahlenformat::Deutsch());
  // In the German format the comma is read as a decimal point, yet a point is accepted as well.
  // "1,5,5" fails because the whole text has to be one number.
  for (const char* zahl : {"1,5", "1.5", "-2", "3E2"}) EXPECT_TRUE(IstZahlText(zahl)) << zahl;
  for (const char* keine : {"", "1,5,5", "abc", "1 000", "nee"}) EXPECT_FALSE(IstZahlText(keine)) << keine;
  SetzeZahlenformat(TZahlenformat::Englisch());
}

}  // namespace
