// The product editor as the collector builder assembles it, on a copy of
// the shipped product database: the tabs of each product type, what the
// frames refuse, and that saving keeps what the planner did not change.
#include "plugins/collectorlib/dlg/kollektorrahmen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/produktumgebung.h"
#include "plugins/collectorlib/dlg/kollektordialogbuilder.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollektordbkonfig.h"

namespace {

// Drives the product editor the way the planner does: a test has the builder assemble an editor
// for a product type, shows a product in it, mostly turns that into a copy, edits widgets found by
// object name and clicks save. Results are then read back from the repository by the copy's ID,
// refusals from the recorded messages. The fixture redirects the shared unit path to its scratch
// folder and restores it afterwards. The tests near the end work on the registries of dialogs and
// builders, which outlive a test, so they empty them again themselves.
class KollektorrahmenTest : public ProduktUmgebung {
 protected:
  void SetUp() override {
    ProduktUmgebung::SetUp();
    // Pfade() outlives the test, so the old value is kept for TearDown. The setting is a folder
    // with a trailing slash; the table copied there has to be called einheiten.txt.
    m_einheitenpfad = Pfade().Einheitenpfad;
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("einheiten.txt"));
    Pfade().Einheitenpfad = ordner.string() + "/";
    repo = repository();
  }
  void TearDown() override {
    Pfade().Einheitenpfad = m_einheitenpfad;
    ProduktUmgebung::TearDown();
  }
  std::unique_ptr<TDlgComponent> editor(const std::string& typ) {
    // The type has to be set before CreateDialog, which throws on an empty one. The builder is
    // shared by the whole test and keeps its last type, hence the new setting for each editor.
    builder.SetProductType(typ);
    return builder.CreateDialog(nullptr);
  }
  // The editor on the seed product, turned into a user's copy.
  std::unique_ptr<TDlgComponent> kopieVon(const char* id) {
    // The product's own type picks the tabs, so the frames fit its values. After ButtonCopyClick
    // e->Product is the copy, with an ID of its own that the database does not know until it is
    // saved.
    auto produkt = repo->GetProductByID(id);
    auto e = editor(produkt->ProductType);
    e->ShowProduct(produkt, *repo, konfiguration);
    e->ButtonCopyClick();
    return e;
  }
  template <typename T>
  static T* feld(TDlgComponent& e, const char* name) {
    // findChild searches the whole widget tree and gives null unless type and object name both
    // match, so a widget renamed in the dialog has to be renamed here too.
    return e.findChild<T*>(name);
  }
  // With nothing reported the text is empty, so a missing message shows up as a failed comparison;
  // back() on an empty list would be undefined.
  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }

  std::unique_ptr<TRepository> repo;
  TCollectorDBDialogConfig konfiguration;
  TCollectorDialogBuilder builder;

 private:
  std::string m_einheitenpfad;
};

// The captions in tab order, so that one comparison checks number, order and wording.
std::vector<std::string> reiter(const TDlgComponent& e) {
  std::vector<std::string> texte;
  for (int i = 0; i < e.PageControlTabSheets->count(); ++i)
    texte.push_back(e.PageControlTabSheets->tabText(i).toStdString());
  return texte;
}

TEST_F(KollektorrahmenTest, TheProductTypeChoosesTheTabsExactly) {
  const struct {
    const char* Typ;
    std::vector<std::string> Reiter;
    const char* Titel;
  } faelle[] = {
      {"Flachkollektor", {"Allgemeine Parameter", "Verluste"}, "Flachkollektor"},
      {"Absorbermatte", {"Allgemeine Parameter", "Verluste"}, "Absorbermatte"},
      {"Roehrenkollektor", {"Allgemeine Parameter", "Thermische Verluste", "Optische Verluste"}, "RoEhrenkollektor"},
      {"roehrenkollektor", {}, "Kollektor"},
  };
  // The type is matched with its case: "roehrenkollektor" finds no tabs and leaves the general
  // title, but is no error. An exception comes only for the empty type below.
  for (const auto& fall : faelle) {
    auto e = editor(fall.Typ);
    EXPECT_EQ(reiter(*e), fall.Reiter) << fall.Typ;
    EXPECT_EQ(e->windowTitle().toStdString(), fall.Titel) << fall.Typ;
  }
  builder.SetProductType("");
  // FAIL() returns from the test and by default throws nothing, so the catch below sees the
  // builder's exception alone.
  try {
    builder.CreateDialog(nullptr);
    FAIL() << "an editor without a product type";
  } catch (const std::exception& fehler) {
    EXPECT_STREQ(fehler.what(), "Keine Produktklasse angegeben");
  }
}

TEST_F(KollektorrahmenTest, ATubeProductSavedUnchangedKeepsEveryAngleValueExactly) {
  const auto vorlage = repo->GetProductByID(SBVakuum18);
  auto e = kopieVon(SBVakuum18);
  auto* laengs = feld<QTableWidget>(*e, "AdvStringGridLengthwiseAngleValues");
  ASSERT_NE(laengs, nullptr);
  // Row 0 holds the angles, row 1 the values. Column c stands for 5° * (c + 1) and value number c
  // + 1: column 0 is 5°, column 8 is 45°, column 17 is 90° and so Iaml18. Number 0 has no column.
  EXPECT_EQ(laengs->item(0, 0)->text(), "5°");
  EXPECT_EQ(laengs->item(1, 8)->text(), "92.5");  // 45°: 0.925 shown in per cent
  // One cell edited; every other value goes back as it was, the 0° entries untouched.
  laengs->item(1, 17)->setText("12.5");
  e->ButtonSaveClick();
  ASSERT_EQ(e->result(), QDialog::Accepted);
  const auto gespeichert = repo->GetProductByID(e->Product->ID);
  ASSERT_NE(gespeichert, nullptr);
  EXPECT_EQ(gespeichert->Zahl("Iaml18"), 0.125);
  // Compared exactly on purpose: a value such as 0.925 has no exact binary form, so converting it
  // to per cent and back could change its last digit. Unedited cells therefore must not be written
  // back from their text.
  for (const char* praefix : {"Iaml", "Iamq"})
    for (int i = 0; i <= 18; ++i) {
      const std::string name = praefix + std::to_string(i);
      if (name == "Iaml18") continue;
      EXPECT_EQ(gespeichert->Zahl(name), vorlage->Zahl(name)) << name;
    }
  EXPECT_TRUE(gespeichert->Userdefined);
  EXPECT_EQ(gespeichert->Name, "SB Vakuum 18 (Kopie)");
  // Company and reference area are chosen from lists in the editor; saving must write back the
  // same choice.
  EXPECT_EQ(gespeichert->CompanyName(), vorlage->CompanyName());
  EXPECT_EQ(gespeichert->Zahl("Bezugsflaechenart"), vorlage->Zahl("Bezugsflaechenart"));
  EXPECT_EQ(gespeichert->Zahl("Eta"), vorlage->Zahl("Eta"));
}

TEST_F(KollektorrahmenTest, ACopyKeepsTheValuesNoFrameShows) {
  auto produkt = repo->GetProductByID(HF23Classic);
  // One truth value, one number and one text, set on the product in memory before the editor sees
  // it.
  produkt->SetPropertyValue("SRCC", true);
  produkt->SetPropertyValue("Kollektorvolumen", 1.7);
  produkt->SetPropertyValue("Rahmenfarbe", std::string("RAL 7016"));
  auto e = editor(produkt->ProductType);
  e->ShowProduct(produkt, *repo, konfiguration);
  e->ButtonCopyClick();
  // The copy as the database would hand it back, without the three values.
  for (const char* name : {"SRCC", "Kollektorvolumen", "Rahmenfarbe"}) e->Product->SetPropertyValue(name, false);
  e->ButtonSaveClick();
  const auto gespeichert = repo->GetProductByID(e->Product->ID);
  ASSERT_NE(gespeichert, nullptr);
  EXPECT_TRUE(gespeichert->Wahr("SRCC"));
  EXPECT_EQ(gespeichert->Zahl("Kollektorvolumen"), 1.7);
  EXPECT_EQ(gespeichert->GetPropertyValueAsString("Rahmenfarbe"), "RAL 7016");
  // After a copy has been saved Gespeichert is still false, so that flag alone does not tell
  // whether something was written.
  EXPECT_FALSE(e->Gespeichert);
  EXPECT_TRUE(e->Kopiert);
}

TEST_F(KollektorrahmenTest, SavingIsRefusedBeforeAnyFrameWrote) {
  const struct {
    const char* Fall;
    std::function<void(TDlgComponent&)> Aendere;
    const char* Meldung;
  } faelle[] = {
      {"kein Name", [](TDlgComponent& e) { feld<QLineEdit>(e, "AdvEditProductName")->setText(" "); },
       "Es wurde kein Produktname angegeben!"},
      {"kein Unternehmen", [](TDlgComponent& e) { feld<QComboBox>(e, "AdvComboBoxCompany")->setCurrentIndex(-1); },
       "Es wurde kein Unternehmen ausgewaEhlt!"},
      {"keine Bezugsflaeche",
       [](TDlgComponent& e) { feld<QComboBox>(e, "AdvComboBoxReferenceArea")->setCurrentIndex(-1); },
       "Es wurde keine BezugsflaEchenart ausgewaEhlt!"},
      {"Zelle ohne Zahl",
       [](TDlgComponent& e) {
         // The name is valid and changed as well. If the frames wrote one after the other, "Neu"
         // would already be in the product when the bad cell on another tab is refused; the
         // comparison of the name below would catch it.
         feld<QLineEdit>(e, "AdvEditProductName")->setText("Neu");
         feld<QTableWidget>(e, "AdvStringGridCrosswiseAngleValues")->item(1, 3)->setText("9x");
       },
       "9x kann nicht als Zahl interpretiert werden"},
  };
  for (const auto& fall : faelle) {
    // A new copy for each case, so that one broken field does not hide the next. The name is taken
    // before the change and already carries the copy's suffix.
    auto e = kopieVon(SBVakuum18);
    const std::string name = e->Product->Name;
    fall.Aendere(*e);
    e->ButtonSaveClick();
    EXPECT_EQ(letzteMeldung(), fall.Meldung) << fall.Fall;
    // 0 is also QDialog::Rejected; it means here that the editor was not accepted.
    EXPECT_EQ(e->result(), 0) << fall.Fall;
    EXPECT_EQ(e->Product->Name, name) << fall.Fall;
    EXPECT_EQ(repo->GetProductByID(e->Product->ID), nullptr) << fall.Fall;
  }
}

TEST_F(KollektorrahmenTest, ADatabaseProductShowsItsValuesReadOnly) {
  auto e = editor("Flachkollektor");
  e->ShowProduct(repo->GetProductByID(HF23Classic), *repo, konfiguration);
  EXPECT_EQ(feld<QLineEdit>(*e, "AdvEditProductName")->text(), "HF 2.3 Classic");
  EXPECT_EQ(feld<QComboBox>(*e, "AdvComboBoxCompany")->currentText(), "Helioform GmbH");
  EXPECT_EQ(feld<QComboBox>(*e, "AdvComboBoxReferenceArea")->currentText(), "AperturflaEche");
  // Without ButtonCopyClick the fields stay locked and saving is off.
  EXPECT_FALSE(feld<QLineEdit>(*e, "AdvEditProductName")->isEnabled());
  EXPECT_FALSE(e->ButtonSave->isEnabled());
}

TEST(CollectionNamesToList, AppendsTheNamesAndSaysWhetherThereWereAny) {
  std::vector<std::string> namen{"A"};
  // The names go behind those already there. The result is false for an empty source and for a
  // null target, and in both cases the list keeps its three entries.
  EXPECT_TRUE(CollectionNamesToList(std::vector<TReferenzflaeche>{{1, "B"}, {2, "C"}}, &namen));
  EXPECT_EQ(namen, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(CollectionNamesToList(std::vector<TReferenzflaeche>{}, &namen));
  EXPECT_FALSE(CollectionNamesToList(std::vector<TReferenzflaeche>{{1, "B"}}, nullptr));
  EXPECT_EQ(namen.size(), 3u);
}

TEST(Kollektordialoge, TheRegistrationOffersTheDialogsAndTheBuilder) {
  RegistriereKollektordialoge();
  EXPECT_NE(FindeKomponentendialog("TFlachkollektordlg"), nullptr);
  EXPECT_NE(FindeKomponentendialog("TRoehrenKollektordlg"), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TCollectorDialogBuilder>(ErzeugeProduktbuilder("TCollectorDialogBuilder")),
            nullptr);
  // This empties the product builders too, not just the dialogs its name speaks of, as the next
  // line checks.
  EntferneKomponentendialoge();
  EXPECT_EQ(ErzeugeProduktbuilder("TCollectorDialogBuilder"), nullptr);
}

// The collector hands the registered builder to the product selection, so
// that the planner can edit products there.
TEST_F(KollektorrahmenTest, TheCollectorsProductSelectionEditsWithTheBuilder) {
  RegistriereKollektordialoge();
  // The builder lives while the selection is open.
  static bool mitBuilder = false;
  // Takes the place of the selection dialog. The static_cast is unchecked, so it relies on the
  // collector passing a TProduktauswahl. The flag is static so that the lambda can set it without
  // a capture; cancelling makes waehleAusDatenbank return null.
  RegistriereKomponentendialog("TDlgComponentSelection", [](TAbstractKomp&, int32_t& code, void* daten) {
    mitBuilder = dynamic_cast<TCollectorDialogBuilder*>(static_cast<TProduktauswahl*>(daten)->Builder) != nullptr;
    code = mrCancel;
  });
  TFlachKollektor kollektor;
  kollektor.init(true, "Flachkollektor", nullptr, nullptr, 0, 0);
  EXPECT_EQ(kollektor.waehleAusDatenbank(nullptr, 1), nullptr);
  // Null alone would also be the answer if the selection had never opened; the flag shows that it
  // did, and with the builder.
  EXPECT_TRUE(mitBuilder);
  EntferneKomponentendialoge();
}

}  // namespace
