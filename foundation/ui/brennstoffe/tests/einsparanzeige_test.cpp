// The fuel savings and price of the economy dialog over the shipped unit
// tables: for every fuel unit the two quantities the edits show exist, and
// savings times price in any unit both of them list give the money the
// calculation counts.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "foundation/brennstoffe/wirtschaftlichkeit.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/ui/brennstoffe/wirtparfelder.h"

namespace {

// What one pair of edits shows: the quantities and the base values.
struct TAnzeige {
  TFormelstring Menge;
  double Mengenwert;
  TFormelstring Preis;
  double Preiswert;
  double Geld;  // a year's savings in money, as the calculation has them
};

class EinsparanzeigeTest : public BenutzerUmgebung {
 protected:
  void TearDown() override {
    Pfade().Einheitenpfad.clear();
    BenutzerUmgebung::TearDown();
  }
  // The shipped table as the user's.
  void lade(const char* name) {
    std::filesystem::create_directories(pfad("units"));
    std::filesystem::copy_file(std::string(QUEL_EINHEITENTABELLEN) + "/" + name, pfad("units/einheiten.txt"),
                               std::filesystem::copy_options::overwrite_existing);
    Pfade().Einheitenpfad = pfad("units/");
    tabelle.SetDatei(pfad("units/einheiten.txt"));
  }

  const TEinheitenGroesse* groesse(TFormelstring f) const {
    for (int i = 0; i < tabelle.Anzahl(); ++i)
      if (tabelle.Groesse(i).Schluessel == FormelSchluessel(f)) return &tabelle.Groesse(i);
    return nullptr;
  }
  std::string gewaehlt(TFormelstring f) const {
    const TEinheitenGroesse* g = groesse(f);
    return g == nullptr ? std::string() : g->Einheiten.at(static_cast<size_t>(g->Gewaehlt)).Name;
  }
  // Both quantities are in the table, share at least one unit, and in every
  // shared unit the shown savings times the shown price is the money.
  void pruefe(const TAnzeige& a) const {
    const TEinheitenGroesse* menge = groesse(a.Menge);
    const TEinheitenGroesse* preis = groesse(a.Preis);
    ASSERT_NE(menge, nullptr) << FormelSchluessel(a.Menge);
    ASSERT_NE(preis, nullptr) << FormelSchluessel(a.Preis);
    int gemeinsam = 0;
    for (const TEinheit& p : preis->Einheiten)
      for (const TEinheit& m : menge->Einheiten) {
        if (m.Name != p.Name) continue;
        SCOPED_TRACE(m.Name);
        ++gemeinsam;
        EXPECT_NEAR((a.Mengenwert / m.Faktor) * (a.Preiswert / p.Faktor), a.Geld, 1e-9 * a.Geld);
      }
    EXPECT_GT(gemeinsam, 0) << FormelSchluessel(a.Menge) << " / " << FormelSchluessel(a.Preis);
  }

  TEinheiten tabelle;
};

TEST_F(EinsparanzeigeTest, SavingsTimesPriceGiveTheMoneyInEveryUnitBothShow) {
  for (const char* name : {"QuelDefaultEinheiten.txt", "einheitenSi.txt", "einheitenUS.txt"})
    for (const char* einheit : {"m³", "l", "kWh", "kg"}) {
      SCOPED_TRACE(std::string(name) + " " + einheit);
      lade(name);
      TSystemdaten block{};
      block.Brennstoff2.Mengeneinheit = einheit;
      block.Brennstoff2.Heizwert = 36'000'000.0;  // [J/m³], for gas shown in gallons
      block.Wirtschaftlichkeit.Brennstoffeinsparung = 1234.5;
      block.Wirtschaftlichkeit.Brennstoffpreis = 0.8;
      const TEinsparanzeige anzeige = Einsparanzeige(block, gewaehlt(TFormelstring::Fluessigkeiten));
      ASSERT_TRUE(anzeige.Gueltig);
      const TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
      pruefe({anzeige.Menge, w.Brennstoffeinsparung * anzeige.Faktor, anzeige.Preis,
              w.Brennstoffpreis * anzeige.Preisfaktor, Brennstoffeinsparwert(block)});
    }
}

}  // namespace
