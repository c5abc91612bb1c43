// The shipped building template "SimuTemplate.xml" of the build's program
// folder: the data sets the dynamic building chooses from it, the U-values of
// its exterior walls, the stability of every layer, and its room layout.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/testordner.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/materialdatenbank.h"
#include "plugins/buildinglib/netzstabilitaet.h"
#include "plugins/buildinglib/tests/testnetz.h"
#include "plugins/buildinglib/tests/vorlagenkennungen.h"

namespace {

namespace VK = Vorlagenkennungen;

const std::string vorlagenPfad = std::string(QUEL_PROGRAMMORDNER) + "/SimuTemplate.xml";

// The surface coefficients the template's constructions were chosen with,
// by which its exterior walls meet the dialog's U-values: the combined inside
// coefficient 4, outside 8, ground 100 W/(m² K).
constexpr double RVorlageInnen = 1.0 / 4.0;
constexpr double RVorlageAussen = 1.0 / 8.0;
constexpr double RVorlageErdreich = 1.0 / 100.0;

class SimuVorlage : public TestMitOrdner {
 protected:
  // The construction's series resistance of its layers with a thickness
  // [m² K/W], from the document's thicknesses and conductivities.
  static double schichtwiderstand(const TXMLDatabase& db, const TXMLDatensaetze& daten, const std::string& id) {
    const TXMLSchichtenList schichten = db.FindLayers(id, 0, 0);
    double R = 0.0;
    for (int32_t t = 0; t < schichten.Count(); ++t) {
      const TXMLSchichten schicht = schichten.Item(t);
      if (!schicht.HatWert("Dicke")) continue;
      const TXMLBaustoffe stoff = daten.Baustoffe().Item(db.MaterialIndex(schicht.BaustoffFlaechenID()));
      R += schicht.Dicke() / stoff.Lambda();
    }
    return R;
  }
};

// Every identifier the building writes into its document names a data set of
// the template, and each construction's layers name materials or heated
// layers that are there.
TEST_F(SimuVorlage, HoldsEveryDataSetTheBuildingChooses) {
  const TXMLProjekt projekt = LadeProjekt(vorlagenPfad);
  TXMLDatabase db;
  db.SetDataSets(projekt.Datensaetze());
  std::vector<std::string> konstruktionen;
  for (const auto& gewicht : VK::Aussenwand)
    for (const char* id : gewicht) konstruktionen.push_back(id);
  for (const auto& kuehlung : VK::Dach)
    for (const auto& gewicht : kuehlung)
      for (const char* id : gewicht) konstruktionen.push_back(id);
  for (const auto& heizung : VK::Bodenplatte)
    for (const char* id : heizung) konstruktionen.push_back(id);
  for (const char* id : VK::Innenwand) konstruktionen.push_back(id);
  for (const char* id : VK::Geschossdecke) konstruktionen.push_back(id);
  for (const std::string& id : konstruktionen) {
    SCOPED_TRACE(id);
    const TXMLSchichtenList schichten = db.FindLayers(id, 0, 0);
    ASSERT_GT(schichten.Count(), 0);
    for (int32_t t = 0; t < schichten.Count(); ++t) {
      const TXMLSchichten schicht = schichten.Item(t);
      if (schicht.HatWert("Dicke"))
        EXPECT_NO_THROW(db.MaterialIndex(schicht.BaustoffFlaechenID()));
      else
        EXPECT_NO_THROW(db.GetActiveLayerData(schicht));
    }
  }
  for (const char* id : VK::Fenster) {
    SCOPED_TRACE(id);
    const TWindowData fenster = db.GetWindowData(id);
    EXPECT_GT(fenster.U, 0.0);
    EXPECT_GT(fenster.g, 0.0);
    EXPECT_GT(fenster.frameFactor, 0.0);
  }
}

// The exterior walls have the building dialog's U-values by the builder's
// series formula, under either decimal separator of the user's settings (the
// template is written with points); roofs and ground floors keep the order of
// the insulation codes: none, low, standard, high.
TEST_F(SimuVorlage, ExteriorWallsHaveTheDialogsUValuesAndRoofsAndFloorsFollowTheInsulation) {
  const double dialog[3][4] = {{1.28, 0.15, 0.13, 0.19}, {1.21, 0.35, 0.21, 0.81}, {0.92, 0.32, 0.2, 0.66}};
  for (const TZahlenformat& format : {TZahlenformat::Englisch(), TZahlenformat::Deutsch()}) {
    SetzeZahlenformat(format);
    SCOPED_TRACE(std::string(1, format.Dezimaltrenner));
    const TXMLProjekt projekt = LadeProjekt(vorlagenPfad);
    const TXMLDatensaetze daten = projekt.Datensaetze();
    TXMLDatabase db;
    db.SetDataSets(daten);
    for (int gewicht = 0; gewicht < 3; ++gewicht)
      for (int daemmung = 0; daemmung < 4; ++daemmung) {
        SCOPED_TRACE(VK::Aussenwand[gewicht][daemmung]);
        const double U =
            1.0 / (RVorlageInnen + schichtwiderstand(db, daten, VK::Aussenwand[gewicht][daemmung]) + RVorlageAussen);
        EXPECT_NEAR(U, dialog[gewicht][daemmung], 0.02 * dialog[gewicht][daemmung]);
      }
    // Insulation codes from the poorest to the best.
    const int reihenfolge[4] = {0, 3, 1, 2};
    auto steigt = [&](const char* const ids[4], double rAussen) {
      for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(ids[reihenfolge[i]]);
        EXPECT_GT(schichtwiderstand(db, daten, ids[reihenfolge[i]]) + rAussen,
                  schichtwiderstand(db, daten, ids[reihenfolge[i - 1]]) + rAussen);
      }
    };
    for (const auto& kuehlung : VK::Dach)
      for (const auto& gewicht : kuehlung) steigt(gewicht, RVorlageAussen);
    for (const auto& heizung : VK::Bodenplatte) steigt(heizung, RVorlageErdreich);
  }
}

// Every layer of every construction is stable for the network's explicit
// step with the margin the builder asks for, so the layer merge before the
// build changes nothing.
TEST_F(SimuVorlage, EveryLayerIsStableSoTheMergeLeavesTheConstructionsAsTheyAre) {
  const TXMLProjekt projekt = LadeProjekt(vorlagenPfad);
  const TXMLDatensaetze daten = projekt.Datensaetze();
  TXMLDatabase db;
  db.SetDataSets(daten);
  std::vector<int32_t> schichtzahl;
  for (int32_t k = 0; k < daten.Konstruktionen().Count(); ++k) {
    const TXMLKonstruktionen konstruktion = daten.Konstruktionen().Item(k);
    SCOPED_TRACE(konstruktion.ID());
    const TXMLSchichtenList schichten = konstruktion.Schichten();
    schichtzahl.push_back(schichten.Count());
    for (int32_t t = 0; t < schichten.Count(); ++t) EXPECT_TRUE(db.IsLayerOK(schichten.Item(t))) << "layer " << t;
  }
  const int32_t baustoffe = daten.Baustoffe().Count();
  db.MergeThinLayers();
  EXPECT_EQ(daten.Baustoffe().Count(), baustoffe);
  for (int32_t k = 0; k < daten.Konstruktionen().Count(); ++k)
    EXPECT_EQ(daten.Konstruktionen().Item(k).Schichten().Count(), schichtzahl[static_cast<size_t>(k)]);
}

// Three storeys of four quarters: with wall 1 to the south (walls 2, 3, 4
// west, north, east) room 0 is the north-east quarter, 1 the south-east, 2 the
// north-west and 3 the south-west. Each room's two outer walls face outside
// air with a window; its two inner walls are shared with the neighbours, one
// of them with a door; floors and ceilings between storeys lie inside the
// building. Loads and air changes are the owner's to supply.
TEST_F(SimuVorlage, HoldsThreeStoreysOfFourQuartersWithSharedInnerWalls) {
  struct Trennwand {
    int wand, partner, partnerwand;
    bool tuer;
  };
  struct Raum {
    int aussen[2];
    Trennwand innen[2];
  };
  const Raum raeume[4] = {
      {{3, 4}, {{1, 1, 3, true}, {2, 2, 4, false}}},
      {{1, 4}, {{3, 0, 1, true}, {2, 3, 4, false}}},
      {{2, 3}, {{1, 3, 3, true}, {4, 0, 2, false}}},
      {{1, 2}, {{3, 2, 1, true}, {4, 1, 2, false}}},
  };
  // Situations of floor and ceiling by zone: top floor with the roof, ground
  // floor, middle floors.
  const int boden[3] = {0, 1, 0};
  const int decke[3] = {2, 0, 0};

  const TXMLProjekt projekt = LadeProjekt(vorlagenPfad);
  TXMLRaumparameter gruppen = projekt.Referenzsystem().Raumparameter();
  ASSERT_EQ(gruppen.Count(), 3);
  std::set<std::string> guids;
  for (int32_t z = 0; z < 3; ++z) {
    const TXMLRaeumeList liste = gruppen.Item(z).Raeume();
    ASSERT_EQ(liste.Count(), 4);
    for (int32_t r = 0; r < 4; ++r) {
      SCOPED_TRACE("zone " + std::to_string(z) + " room " + std::to_string(r));
      const TXMLRaeume raum = liste.Item(r);
      EXPECT_EQ(raum.AusrichtungWand1(), 0.0);
      for (const TXMLFreierLuftwechsel& last :
           {raum.InnereLast(), raum.FreierLuftwechsel(), raum.MechanischerLuftwechsel()})
        EXPECT_EQ(last.ProfilID(), "999999");
      const TXMLBegrenzungsflaechenList flaechen = raum.Begrenzungsflaechen();
      ASSERT_EQ(flaechen.Count(), 6);
      for (int32_t s = 0; s < 6; ++s) {
        EXPECT_EQ(flaechen.Item(s).ID(), s);
        EXPECT_TRUE(guids.insert(flaechen.Item(s).GUID()).second) << "surface " << s;
      }
      EXPECT_EQ(flaechen.Item(0).Einbausituation(), boden[z]);
      EXPECT_EQ(flaechen.Item(5).Einbausituation(), decke[z]);
      for (int wand : raeume[r].aussen) {
        EXPECT_EQ(flaechen.Item(wand).Einbausituation(), 2) << "wall " << wand;
        EXPECT_TRUE(flaechen.Item(wand).Fenster().HatWert("FlaecheInProz")) << "wall " << wand;
      }
      for (const Trennwand& w : raeume[r].innen) {
        const TXMLBegrenzungsflaechen wand = flaechen.Item(w.wand);
        const TXMLBegrenzungsflaechen partner = liste.Item(w.partner).Begrenzungsflaechen().Item(w.partnerwand);
        EXPECT_EQ(wand.Einbausituation(), 3) << "wall " << w.wand;
        EXPECT_EQ(wand.Verbindungswand().MitGUID(), partner.GUID()) << "wall " << w.wand;
        EXPECT_EQ(wand.Verbindungswand().HatLuftaustausch(), w.tuer) << "wall " << w.wand;
        EXPECT_FALSE(wand.Fenster().HatWert("FlaecheInProz")) << "wall " << w.wand;
      }
    }
  }
}

// Each storey of the template builds into a network as it stands, and with
// the floor heating's supply as well, without merging a layer, and the
// network is stable in one-minute steps.
TEST_F(SimuVorlage, EachStoreyBuildsAStableNetworkWithoutAMerge) {
  for (const bool fussbodenheizung : {false, true})
    for (int32_t z = 0; z < 3; ++z) {
      SCOPED_TRACE("zone " + std::to_string(z) + (fussbodenheizung ? " with floor heating" : ""));
      Testnetz netz;
      netz.gebaeude.projekt = LadeProjekt(vorlagenPfad);
      TXMLRaumparameter gruppen = netz.gebaeude.projekt.Referenzsystem().Raumparameter();
      for (int32_t i = 0; i < z; ++i) gruppen.Delete(0);
      if (fussbodenheizung)
        netz.gebaeude.Energietechnik().Heizung().Waermeverteilung().WAktiveFlaechen().SetVersorgungstemperatur(35.0);
      const int32_t baustoffe = netz.gebaeude.Datensaetze().Baustoffe().Count();
      ASSERT_NO_THROW(netz.Baue());
      EXPECT_EQ(netz.gebaeude.Datensaetze().Baustoffe().Count(), baustoffe);
      ASSERT_EQ(netz.raeume.Count(), 4);
      EXPECT_EQ(netz.raeume.Room(0).panelHeatingNode != nullptr, fussbodenheizung);
      EXPECT_NE(netz.raeume.Room(0).panelCoolingNode, nullptr);
      netz.Schritt(0.0);
      const TNode* instabil = InstabilerKnoten(netz.netz, Testnetz::Schrittlaenge);
      EXPECT_EQ(instabil, nullptr) << (instabil != nullptr ? instabil->GetName() : std::string());
    }
}

}  // namespace
