// What a completed run leaves beside its results: the economy inputs in the
// system's data block and the result summary.
#include <gtest/gtest.h>

#include <memory>

#include <pugixml.hpp>

#include "app/projekte/ergkuerzel.h"
#include "app/projekte/tests/variantenumgebung.h"
#include "app/projekte/wirtschaftsuebernahme.h"

namespace {

// The yield is the collector loop's when hot water and heating cannot be
// told apart, else the solar shares; either way whole kWh, halves to even
// (values in Wh, expected values by hand).
TEST(Wirtschaftsuebernahme, TheSolarYieldIsRoundedToWholeKilowattHoursInBothWays) {
  struct Fall {
    const char* name;
    bool getrennt;
    double kollektorkreis, ww, hzg, sb;
    double ertrag;
  };
  const Fall faelle[] = {
      {"collector loop", false, 1234567.0, 0, 0, 0, 1235.0},
      {"collector loop, half to even", false, 2500.0, 0, 0, 0, 2.0},
      {"solar shares", true, 9.9e9, 1000400.0, 200000.0, 300.0, 1201.0},
      {"solar shares, half to even", true, 0, 1000.0, 2000.0, 500.0, 4.0},
      {"solar shares below half a kWh", true, 0, 200.0, 200.0, 0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto info = std::make_unique<TMainInfo>();
    auto block = std::make_unique<TSystemdaten>();
    info->TrennungWW_hzg_nichtmgl = !f.getrennt;
    info->EKollektorkreis = f.kollektorkreis;
    info->ESolarWW = f.ww;
    info->ESolarHzg = f.hzg;
    info->ESolarSB = f.sb;
    UebernimmJahresergebnisse(*info, *block);
    EXPECT_EQ(block->Wirtschaftlichkeit.Solarertrag, f.ertrag);
  }
}

TEST(Wirtschaftsuebernahme, TakesSavingsFuelAndTheAuxiliaryConsumersThatRan) {
  auto info = std::make_unique<TMainInfo>();
  auto block = std::make_unique<TSystemdaten>();
  TWirtschaftlichkeitsdaten& w = block->Wirtschaftlichkeit;
  w.Brennstoffpreis = 0.08;
  w.ErtragGeaendert = 1;
  w.BrennstoffeinsparungGeaendert = 1;
  block->StromeinsparungGeaendert = 1;
  block->Brennstoff2.Brennstofftyp = 2;
  for (THilfsenergie& h : w.Hilfsenergie) h.Art = 7;
  info->Bezugsflaeche = 6.5;
  info->BrennstoffEinsparung = 321.0;
  info->EinsparungElektrischeEnergie = 45000.0;
  info->Referenzbrennstoff.Brennstofftyp = 2;
  info->Referenzbrennstoff.Name = "Erdgas";
  info->laufzeitkollkreis = 0.0;  // the collector pump never ran
  info->tpuffer = 7259;           // 120 whole hours
  info->tKaelteerzeugung = 150.0;
  info->pNennKaelteerzeugung = 2500.0;
  UebernimmJahresergebnisse(*info, *block);

  EXPECT_EQ(w.Bezugsflaeche, 6.5);
  EXPECT_EQ(w.Brennstoffeinsparung, 321.0);
  EXPECT_EQ(block->Stromeinsparung, 45.0);
  EXPECT_EQ(w.ErtragGeaendert + w.BrennstoffeinsparungGeaendert + block->StromeinsparungGeaendert, 0);
  EXPECT_EQ(w.Brennstoffpreis, 0.08);  // same fuel type: the price stays
  EXPECT_EQ(block->Brennstoff2.Name.str(), "Erdgas");
  const int32_t arten[] = {-1, 0, -1, -1, 1, -1, -1, -1, -1, -1};
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(w.Hilfsenergie[i].Art, arten[i]) << "slot " << i;
  EXPECT_EQ(w.Hilfsenergie[1].Stunden, 120.0);
  EXPECT_EQ(w.Hilfsenergie[4].Stunden, 2.0);
  EXPECT_EQ(w.Hilfsenergie[4].Leistung, 2500.0);

  info->Referenzbrennstoff.Brennstofftyp = 3;  // another fuel type: its price is unknown
  UebernimmJahresergebnisse(*info, *block);
  EXPECT_EQ(w.Brennstoffpreis, 0.0);
}

// A new system's block has an empty fuel record, whose price of 0 the
// defaults take before the first run: the run's fuel must bring its own
// price, or the savings stay 0 and the system never pays back.
TEST(Wirtschaftsuebernahme, TheFirstRunOfANewSystemTakesThePriceOfTheRunsFuel) {
  auto info = std::make_unique<TMainInfo>();
  auto block = std::make_unique<TSystemdaten>();
  block->Wirtschaftlichkeit.Brennstoffpreis = 0.0;
  info->Referenzbrennstoff.Brennstofftyp = 1;
  info->Referenzbrennstoff.Kosten = 1.2;
  info->BrennstoffEinsparung = 435.5;
  UebernimmJahresergebnisse(*info, *block);
  EXPECT_EQ(block->Wirtschaftlichkeit.Brennstoffpreis, 1.2);

  block->Wirtschaftlichkeit.Brennstoffpreis = 0.95;  // entered by the user
  UebernimmJahresergebnisse(*info, *block);
  EXPECT_EQ(block->Wirtschaftlichkeit.Brennstoffpreis, 0.95);
}

class ErgKuerzelTest : public VariantenUmgebung {
 protected:
  pugi::xml_node schreibeUndLies(TAbstractKomp& system) {
    const std::string datei = imProjekt("Anlage 1.xml");
    SchreibeErgKuerzel(system, datei);
    EXPECT_EQ(lies(datei).rfind("<?xml version=\"1.0\"?>", 0), 0u);
    EXPECT_TRUE(dokument.load_file(datei.c_str()));
    return dokument.document_element();
  }
  pugi::xml_document dokument;
};

TEST_F(ErgKuerzelTest, ASystemWithoutDetailKeysWritesAnEmptyRoot) {
  std::unique_ptr<TTestAnlage, TKomponentenFreigabe> anlage(NeueAnlage("Anlage 1"));
  const pugi::xml_node wurzel = schreibeUndLies(*anlage);
  EXPECT_STREQ(wurzel.name(), "ErgKuerzel");
  EXPECT_TRUE(wurzel.first_child().empty());
}

TEST_F(ErgKuerzelTest, OneEntryPerComponentWithADetailKeyInTreeOrder) {
  std::unique_ptr<TTestAnlage, TKomponentenFreigabe> anlage(NeueAnlage("Anlage 1"));
  for (auto [name, index] : {std::pair{"Speicher", 1}, std::pair{"Speicher", 2}, std::pair{"A|B", 0}}) {
    TSonde* sonde = anlage->Neu<TSonde>(name);
    sonde->setDetailschluessel(name);
    sonde->setDetailindex(index);
  }
  const pugi::xml_node wurzel = schreibeUndLies(*anlage);
  std::vector<std::pair<std::string, std::string>> eintraege;
  for (pugi::xml_node e : wurzel.children("Eintrag"))
    eintraege.emplace_back(e.attribute("ORIGINAL").value(), e.attribute("TRANSLATION").value());
  const std::vector<std::pair<std::string, std::string>> erwartet = {
      {"| (|Speicher| |1|)", " (Speicher 1)"},
      {"| (|Speicher| |2|)", " (Speicher 2)"},
      {"| (|A^|B|)", " (A|B)"},
  };
  EXPECT_EQ(eintraege, erwartet);
}

}  // namespace
