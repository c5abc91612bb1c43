// Boilers from the product database: the mapping of a product, loading by
// company and name, the selection dialog with the boiler's configuration,
// and the boiler's pages of the product editor.
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QTabWidget>
#include <algorithm>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/dlg/kesselrahmen.h"
#include "plugins/storagelib/dlg/speicherdialoge.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"
#include "plugins/storagelib/kesseldbkonfig.h"
#include "plugins/storagelib/kesselzuordnung.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

class KesselproduktTest : public KesselUmgebung {
 protected:
  void SetUp() override {
    KesselUmgebung::SetUp();
    RegistriereBasisdialoge();
    RegistriereSpeicherdialoge();
    m_oeffner = SetzeDialogOeffner([this](QDialog& d) { return Antwort ? Antwort(d) : QDialog::Rejected; });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_oeffner);
    EntferneKomponentendialoge();
    KesselUmgebung::TearDown();
  }
  std::function<int(QDialog&)> Antwort;

 private:
  TDialogOeffner m_oeffner;
};

TEST_F(KesselproduktTest, AProductBecomesABoilerWithItsHeaterBurnerAndFuel) {
  auto repository = kesselrepository();
  auto produkt = repository->GetProductByNameAndCompanyName("Aurelia Combi 20", "Aurelia Thermal Inc.");
  ASSERT_TRUE(produkt);
  kessel->Parameter.Betriebstage[3] = 0;
  TBoilerMapping::MapProduct(*produkt, *repository, *kessel);
  const TKomponentenKennung& k = *kessel->getKennungPtr();
  // A backup heater of type 5, a flow heater.
  EXPECT_EQ(k.Optionen.str(), "FA=Aurelia Thermal Inc.;NA=5;DL=1;");
  EXPECT_EQ(k.Name.str(), "Gastherme");
  EXPECT_EQ(k.Hersteller.str(), "Aurelia Thermal Inc.");
  EXPECT_EQ(k.Typ.str(), "Aurelia Combi 20");
  const TBrennerParameter& p = kessel->Parameter;
  EXPECT_EQ(p.Nachheizungstyp, 5);
  EXPECT_EQ(p.Nennleistung, 20000.0);
  EXPECT_EQ(p.LeistungSpezifisch, 0);
  EXPECT_EQ(p.Modulierend, 1);  // burner kind 1 of the database: key 0
  EXPECT_EQ(p.Einstufig + p.Zweistufig, 0);
  EXPECT_EQ(p.EtaRuecklaufTLow_HO, 0.94);
  EXPECT_EQ(p.Betriebstage[3], 0);  // the operating days stay
}

TEST_F(KesselproduktTest, LoadingByNameAsksTheDatabaseOnlyForBothNames) {
  int gefragt = 0;
  SetzeFassadenFabrik([&gefragt] {
    ++gefragt;
    return ErzeugeSqliteFassade();
  });
  EXPECT_EQ(kessel->ladeAusDatenbank("", "Nordlicht Waermetechnik AG"), 0);
  EXPECT_EQ(kessel->ladeAusDatenbank("NL Oel 30", ""), 0);
  EXPECT_EQ(gefragt, 0);
  EXPECT_EQ(kessel->ladeAusDatenbank("kein Kessel", "Nordlicht Waermetechnik AG"), 0);
  EXPECT_EQ(kessel->ladeAusDatenbank("NL Oel 30", "Nordlicht Waermetechnik AG"), 1);
  EXPECT_GT(gefragt, 0);
  EXPECT_EQ(kessel->Parameter.Nennleistung, 30000.0);
  EXPECT_EQ(kessel->getKennungPtr()->Optionen.str(), "FA=Nordlicht Waermetechnik AG;NA=6;DL=0;");
}

TEST_F(KesselproduktTest, TheSelectionOffersTheBoilerTypesAndGivesANewBoilerOfTheChosenProduct) {
  TDlgComponentSelection* gezeigt = nullptr;
  Antwort = [&](QDialog& d) {
    auto* auswahl = dynamic_cast<TDlgComponentSelection*>(&d);
    if (auswahl == nullptr) return int(QDialog::Rejected);
    gezeigt = auswahl;
    auswahl->PrepareDialog();
    EXPECT_EQ(auswahl->windowTitle().toStdString(), "Kesselauswahl");
    // "All" and the fourteen types, in the order of the backup heaters.
    std::vector<std::string> typen;
    for (int i = 1; i < auswahl->AdvComboBoxProductType->count(); ++i)
      typen.push_back(auswahl->AdvComboBoxProductType->itemText(i).toStdString());
    EXPECT_EQ(typen, (std::vector<std::string>{"Standardkessel", "WaErmepumpe", "Durchlauferhitzer", "Gaskessel",
                                               "Gasbrennwertkessel", "Gastherme", "OElkessel", "OElbrennwertkessel",
                                               "OEltherme", "Holzkessel", "Festbrennstoffkessel", "Pelletkessel",
                                               "FernwaErme", "BHKW"}));
    std::vector<std::string> spalten;
    const QAbstractItemModel& modell = *auswahl->AdvStrGridProductData->model();
    for (int s = 0; s < modell.columnCount(); ++s)
      if (!auswahl->AdvStrGridProductData->isColumnHidden(s))
        spalten.push_back(modell.headerData(s, Qt::Horizontal).toString().toStdString());
    // Captions, with their units where they have one.
    for (const char* name : {"Unternehmen", "Produkttyp", "Produkt", "Nennleistung", "Nennspreizung", "Brennerart"})
      EXPECT_TRUE(std::any_of(spalten.begin(), spalten.end(),
                              [name](const std::string& s) { return s.rfind(name, 0) == 0; }))
          << name;
    auswahl->WaehleFirmenknoten("");
    for (int z = 0; z < auswahl->Zeilen(); ++z)
      if (auswahl->ZeilenID(z) == "3b7e0c52-5e1a-4c0f-9a61-000000000022") auswahl->WaehleZeilen({z});
    auswahl->OnClickBtnOk();
    return auswahl->result();
  };
  kessel->Parameter.Betriebstage[0] = 0;
  TAbstractKomp* neu = kessel->waehleAusDatenbank(nullptr, 1);
  ASSERT_NE(gezeigt, nullptr);
  ASSERT_NE(neu, nullptr);
  auto* gewaehlt = dynamic_cast<Tbrenner_mod*>(neu);
  ASSERT_NE(gewaehlt, nullptr);
  const TBrennerParameter& p = gewaehlt->Parameter;
  EXPECT_EQ(gewaehlt->getKennungPtr()->Typ.str(), "NL Oel 30");
  EXPECT_EQ(p.Nennleistung, 30000.0);
  EXPECT_EQ(p.Einstufig, 1);
  EXPECT_EQ(p.NennSpreizung, 20.0);
  EXPECT_EQ(p.EtaRuecklaufTHigh, 0.96);
  TBrennstoffRecord oel{};
  HoleBrennstoffNachIndex(4, oel);
  EXPECT_EQ(p.Brennstoff.Name.str(), oel.Name.str());
  EXPECT_EQ(p.Betriebstage[0], 1);  // a new boiler: all days on
  EXPECT_EQ(kessel->Parameter.Betriebstage[0], 0);
  GibKomponenteFrei(neu);
}

// The system dialog's boiler button opens the product dialog in choosing
// mode, and the chosen product takes the boiler's place.
TEST_F(KesselproduktTest, TheSystemDialogPutsTheChosenProductInTheBoilersPlace) {
  TKomponentenPlatz platz(NeueTestAnlage());
  auto& anlage = static_cast<TTestAnlage&>(*platz);
  Tbrenner_mod* vorher = anlage.Neu<Tbrenner_mod>("Kessel");
  TStdanlageDlg dialog;
  dialog.setzeKomponente(&anlage, false);
  bool waehlbar = false;
  Antwort = [&](QDialog& d) {
    auto* auswahl = dynamic_cast<TDlgComponentSelection*>(&d);
    if (auswahl == nullptr) return static_cast<int>(QDialog::Rejected);
    auswahl->PrepareDialog();
    waehlbar = !auswahl->ButtonOk->isHidden();
    auswahl->WaehleFirmenknoten("");
    auswahl->WaehleZeilen({0});
    auswahl->OnClickBtnOk();
    return auswahl->result();
  };
  dialog.btnauswaehlen2->click();
  EXPECT_TRUE(waehlbar);
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 1u);
  EXPECT_NE(anlage.getUnterkomponenten()[0].get(), vorher);
  EXPECT_FALSE(anlage.getUnterkomponenten()[0]->getKennungPtr()->Typ.str().empty());
}

TEST_F(KesselproduktTest, TheEditorShowsThreePagesAndAChangedHeaterBringsItsFuel) {
  auto repository = kesselrepository();
  const TBoilerDBDialogConfig konfiguration;
  std::unique_ptr<TDlgComponent> editor = TBoilerDialogBuilder().CreateDialog(nullptr);
  EXPECT_EQ(editor->windowTitle().toStdString(), "Kessel");
  QTabWidget* seiten = editor->GetPageControl();
  ASSERT_EQ(seiten->count(), 3);
  EXPECT_EQ(seiten->tabText(0).toStdString(), "Allgemeine Parameter");
  EXPECT_EQ(seiten->tabText(1).toStdString(), "Brenner");
  EXPECT_EQ(seiten->tabText(2).toStdString(), "Nutzungsgrad");

  auto produkt = repository->GetProductByNameAndCompanyName("NL Gas Brenn 24", "Nordlicht Waermetechnik AG");
  ASSERT_TRUE(produkt);
  editor->ShowProduct(produkt, *repository, konfiguration);
  auto* allgemein = static_cast<TFrmBoilerCommon*>(seiten->widget(0));
  EXPECT_EQ(allgemein->AdvComboBoxBackupHeat->currentText().toStdString(), "Gasbrennwertkessel");

  // Unchanged, the product keeps its fuel.
  TProdukt kopie = *produkt;
  allgemein->StoreProduct(kopie);
  EXPECT_EQ(kopie.Zahl("BrennstoffNr"), 0.0);
  EXPECT_EQ(kopie.Zahl("Nennleistung"), 24000.0);

  // A pellet boiler (type 11) burns fuel 3.
  allgemein->AdvComboBoxBackupHeat->setCurrentIndex(allgemein->AdvComboBoxBackupHeat->findText("Pelletkessel"));
  allgemein->OnChangeBackupHeat();
  allgemein->StoreProduct(kopie);
  EXPECT_EQ(kopie.Zahl("BrennstoffNr"), BrennstoffNrVonNachheizung(11));
  EXPECT_EQ(kopie.ProductType, "Pelletkessel");

  // A product without a name is refused.
  allgemein->AdvEditProductName->clear();
  EXPECT_FALSE(allgemein->ValidateInput());
  ASSERT_FALSE(meldungen.Meldungen.empty());
  EXPECT_EQ(meldungen.Meldungen.back().Text, "Es wurde kein Produktname angegeben!");

  // The burner page stores the key chosen as the database's burner kind
  // (a product of the database is shown read-only until it is copied).
  editor->EnableFrames();
  auto* brenner = static_cast<TFrmBoilerBurnerModulation*>(seiten->widget(1));
  EXPECT_TRUE(brenner->RBModulating->isChecked());
  brenner->RBTwoStage->click();
  EXPECT_TRUE(brenner->AdvNEditTemperatureSpreadLowStage->isEnabled());
  EXPECT_FALSE(brenner->AdvNEditEffectiveSpread->isEnabled());
  brenner->StoreProduct(kopie);
  EXPECT_EQ(repository->GetBurnerModulation(static_cast<int32_t>(kopie.Zahl("Modulierungsart")))->Kennung, 2);
}

}  // namespace
