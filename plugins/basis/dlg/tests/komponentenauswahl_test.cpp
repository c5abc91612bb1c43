// The product selection dialog and the product and company editors on a copy
// of the shipped product database, offscreen.
#include "plugins/basis/dlg/komponentenauswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/produktumgebung.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"

namespace {

// The collectors' configuration as the collector plug-in gives it, in short.
class TTestKonfiguration : public TAbstractDatabaseDialogConfig {
 public:
  // The halves of an entry around "=" are the same text for two types and differ in spelling for
  // the tube collector, so that both spellings are in play. RestrictProductTypes in the first test
  // names types from this list.
  TTestKonfiguration() {
    SetProductTypes({"Absorbermatte=Absorbermatte", "Flachkollektor=Flachkollektor",
                     "Roehrenkollektor=RoEhrenkollektor"});
  }
  // SearchesFavouritesAndChoosing looks up the area column by its caption, BruttoflaEche. If the
  // caption changes here, findText answers -1 there and the search no longer runs on that column.
  void AddGridColumns(TGridColumns& spalten) const override {
    spalten.push_back(TGridColumnConfig::Create("Unternehmen", "CompanyName"));
    spalten.push_back(TGridColumnConfig::Create("Produkttyp", "ProductType"));
    spalten.push_back(TGridColumnConfig::Create("Produkt", "Name"));
    spalten.push_back(TGridColumnConfig::CreateWithUnit("Zertifikate", "Certificates", true, false, "", 1));
    spalten.push_back(TGridColumnConfig::CreateWithUnit("BruttoflaEche", "Bruttoflaeche", false, true, "F", 1));
  }
  std::string GetDialogCaption() const override { return "Kollektorauswahl"; }
};

// A frame with the product name and the efficiency; the builder makes an
// editor of it.
class TTestFrame : public TAbstractFrameParameters {
 public:
  // Both edits are children of the frame, so Qt deletes them with it; the two pointers own
  // nothing.
  TTestFrame() {
    Tabcaption = "Allgemein";
    Name = new QLineEdit(this);
    Name->setObjectName("AdvEditProductName");
    Eta = new QLineEdit(this);
  }
  void LoadProduct(TProdukt& p, TRepository&, const TAbstractDatabaseDialogConfig&) override {
    Name->setText(QString::fromStdString(p.Name));
    Eta->setText(QString::fromStdString(p.GetPropertyValueAsString("Eta")));
  }
  void StoreProduct(TProdukt& p) override {
    p.Name = Name->text().toStdString();
    p.SetPropertyValue("Eta", Eta->text().toDouble());
  }
  QLineEdit* ProductNameAdvEdit() override { return Name; }
  QLineEdit* Name;
  QLineEdit* Eta;
};

// Keeps a pointer to the frame it made last, so that a test's Antwort can look into the editor
// while it is open.
class TTestBuilder : public TAbstractParameterDialogBuilder {
 public:
  // The frame is made without a parent and handed over through AddParameterFrame. Each call
  // overwrites Frame, so the pointer belongs to the newest editor and should not be used once that
  // editor is gone.
  std::unique_ptr<TDlgComponent> CreateDialog(QWidget* eltern) override {
    auto dialog = std::make_unique<TDlgComponent>(eltern, "Kollektor");
    Frame = new TTestFrame;
    dialog->AddParameterFrame(Frame);
    return dialog;
  }
  TTestFrame* Frame = nullptr;
};

// Holds one selection request, auswahl, wired to the fixture's repository, configuration and
// builder. A test may change these before oeffne and read auswahl.Produkt after OK. Dialogs that
// open through the dialog opener end up in antworte, so nothing waits for a user.
class Komponentenauswahl : public ProduktUmgebung {
 protected:
  // The base class goes first, because the steps after it use the test folder and the paths. The
  // old unit path is kept before it is overwritten, so that TearDown can put it back.
  void SetUp() override {
    ProduktUmgebung::SetUp();
    m_einheitenpfad = Pfade().Einheitenpfad;
    // copy_file throws if the source is missing or the target already exists, so a broken
    // environment ends the test here and not later in the dialog.
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("einheiten.txt"));
    Pfade().Einheitenpfad = ordner.string() + "/";
    Pfade().DatenbankIconPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/databaseicons/";
    Pfade().FirmenIconPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/companyicons/";
    repo = repository();
    // auswahl gets plain pointers to members of the fixture. They stay valid as long as the
    // fixture, but a test that swaps the repository must keep its replacement alive while a dialog
    // uses it.
    auswahl.Repository = repo.get();
    auswahl.Favoritendatei = Pfade().Favoritendatei;
    auswahl.Konfiguration = &konfiguration;
    auswahl.Builder = &builder;
    // The lambda holds this, so the opener must be set back before the fixture goes; TearDown does
    // that first.
    m_oeffner = SetzeDialogOeffner([this](QDialog& d) { return antworte(d); });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_oeffner);
    Pfade().Einheitenpfad = m_einheitenpfad;
    Pfade().DatenbankIconPfad.clear();
    Pfade().FirmenIconPfad.clear();
    ProduktUmgebung::TearDown();
  }

  // The opened dialog is handed to the test's answer, if one is set;
  // otherwise cancelled.
  int antworte(QDialog& d) {
    if (!Antwort) return QDialog::Rejected;
    const int ergebnis = Antwort(d);
    // A result the dialog has set itself wins over the returned value. The export test returns
    // Accepted (1) while the file dialog's result may still be 0, so 1 is entered here; a product
    // editor already accepted by its Save button keeps its own result.
    if (d.result() == 0 && ergebnis == QDialog::Accepted) d.setResult(ergebnis);
    return d.result() != 0 ? d.result() : ergebnis;
  }

  // The dialog is filled but not executed. The tests call its handlers directly and read result()
  // afterwards.
  std::unique_ptr<TDlgComponentSelection> oeffne() {
    auto dialog = std::make_unique<TDlgComponentSelection>(auswahl);
    dialog->PrepareDialog();
    return dialog;
  }
  // Answers an empty text when no message came, so that a comparison fails normally; back() on an
  // empty vector would be undefined.
  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }
  // A set ignores the order of the rows and swallows duplicates, so tests that care about the
  // number of rows compare Zeilen() as well.
  static std::set<std::string> ids(const TDlgComponentSelection& d) {
    std::set<std::string> ergebnis;
    for (int i = 0; i < d.Zeilen(); ++i) ergebnis.insert(d.ZeilenID(i));
    return ergebnis;
  }
  // A file that cannot be opened reads as an empty text, the same as an empty file.
  std::string favoritendatei() const {
    std::ifstream ein(auswahl.Favoritendatei);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
  // A company of the user's own with copies of the two seed products.
  std::shared_ptr<TFirma> eigeneFirma(std::vector<std::string>& produkte) {
    // The company is stored first, then each copy is moved from the seed product's company to it
    // and stored. The IDs of the copies, not those of the seeds, are appended to produkte.
    auto firma = repo->CreateUserdefinedCompany();
    firma->Name = "Eigenbau";
    repo->SaveOrUpdateCompany(*firma);
    for (const char* id : {HF23Classic, SBVakuum18}) {
      auto kopie = repo->GetProductByID(id)->CopyWithName(std::string("Eigen ") + id, true);
      kopie->Company = firma;
      repo->SaveOrUpdateProduct(*kopie);
      produkte.push_back(kopie->ID);
    }
    return firma;
  }

  std::unique_ptr<TRepository> repo;
  TTestKonfiguration konfiguration;
  TTestBuilder builder;
  TProduktauswahl auswahl;
  // An empty function means Cancel. The tests' lambdas hold local variables by reference, so they
  // may run only while the test body does.
  std::function<int(QDialog&)> Antwort;

 private:
  std::string m_einheitenpfad;
  TDialogOeffner m_oeffner;
};

const std::string Kopfzeile = "3b7e0c52-5e1a-4c0f-9a61-000000000021";  // the boiler among the favourites

TEST_F(Komponentenauswahl, OpensOnTheFavouritesOfTheShippedFileAndKeepsWhatItCannotShow) {
  // The restriction has to be in place before oeffne, which fills the tree and the grid.
  konfiguration.RestrictProductTypes({"Flachkollektor", "Absorbermatte"});
  auto d = oeffne();
  EXPECT_EQ(d->Favoritenknoten().size(), 2u);  // the tube collector and the boiler are not offered
  EXPECT_EQ(ids(*d), (std::set<std::string>{HF23Classic, AureliaFP40}));
  EXPECT_TRUE(d->findChild<QCheckBox*>("CheckBoxRegionFilter")->isHidden());
  EXPECT_EQ(d->minimumSize(), QSize(1024, 480));
  // Qt does not let a widget shrink below its minimum size, so the requested 600 x 300 must end at
  // 1024 x 480 or more.
  d->resize(600, 300);
  EXPECT_GE(d->width(), 1024);
  EXPECT_GE(d->height(), 480);
  d->done(QDialog::Rejected);
  // The file is read after done, when the dialog has had its chance to write. The two favourites
  // that were not shown must still be in it.
  const std::string datei = favoritendatei();
  EXPECT_NE(datei.find(SBVakuum18), std::string::npos);
  EXPECT_NE(datei.find(Kopfzeile), std::string::npos);
}

TEST_F(Komponentenauswahl, TheRegionFilterKeepsTheNorthAmericanProductsUntilItIsCleared) {
  auswahl.Region = 1;
  auto d = oeffne();
  auto* box = d->findChild<QCheckBox*>("CheckBoxRegionFilter");
  EXPECT_FALSE(box->isHidden());
  EXPECT_EQ(box->text().toStdString(), "Region: North America");
  EXPECT_EQ(ids(*d), std::set<std::string>{AureliaFP40});
  d->WaehleFirmenknoten(TDlgComponentSelection::Unternehmen);
  // With the filter there are 4 rows from 2 companies; without it the same node gives 8 rows
  // below.
  EXPECT_EQ(d->Zeilen(), 4);
  EXPECT_EQ(d->Firmenknoten().size(), 2u);
  box->setChecked(false);
  // setChecked does not count as a click, so the handler is called by hand. Afterwards the grid
  // shows the favourites again, which is why the companies node is chosen anew before the 8 rows
  // are counted.
  d->OnClickRegionFilter();
  EXPECT_EQ(ids(*d), (std::set<std::string>{HF23Classic, SBVakuum18, AureliaFP40}));
  d->WaehleFirmenknoten(TDlgComponentSelection::Unternehmen);
  EXPECT_EQ(d->Zeilen(), 8);
}

TEST_F(Komponentenauswahl, SearchesFavouritesAndChoosing) {
  auto d = oeffne();
  d->WaehleFirmenknoten(TDlgComponentSelection::Unternehmen);
  d->AdvComboBoxSelectSearchColumn->setCurrentIndex(d->AdvComboBoxSelectSearchColumn->findText("BruttoflaEche"));
  // The search is numeric here: "> 3" keeps the rows whose area is larger than 3, which is 4 of
  // the 8.
  d->AdvEditSearchBox->setText("> 3");
  EXPECT_EQ(d->Zeilen(), 4);  // 3.02, 3.72, 4.6 and 5.0 m²
  d->AdvComboBoxSelectSearchColumn->setCurrentIndex(0);
  d->AdvEditSearchBox->setText("aurelia 3");
  EXPECT_EQ(d->Zeilen(), 2);  // FP-32 DB and ET-30
  // Without clearing the search, the row numbers used below would count in a filtered grid.
  d->AdvEditSearchBox->clear();

  // Adding a favourite that is there changes nothing.
  d->WaehleFavoritenknoten(TDlgComponentSelection::Favoriten);
  d->WaehleZeilen({0});
  d->OnClickAddFavorites();
  // The list holds 4 favourites and the tree shows 3: the boiler stays in the list although this
  // configuration does not offer it.
  EXPECT_EQ(d->Favoritenliste().GetFavorites().size(), 4u);
  EXPECT_EQ(d->Favoritenknoten().size(), 3u);

  // Choosing a row answers its product.
  d->WaehleZeilen({1});
  // Read before OK, so that the comparison does not depend on what the grid holds after the dialog
  // has closed.
  const std::string gewaehlt = d->ZeilenID(1);
  d->OnClickBtnOk();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  ASSERT_NE(auswahl.Produkt, nullptr);
  EXPECT_EQ(auswahl.Produkt->ID, gewaehlt);

  // With the favourites root and no favourites: Cancel.
  auswahl.Produkt.reset();
  // The first dialog's answer has just been cleared from the shared auswahl; otherwise the null
  // check at the end would see the old product.
  auto leer = oeffne();
  leer->OnClickRemoveAllFavorites();
  EXPECT_EQ(leer->Zeilen(), 0);
  leer->OnClickBtnOk();
  EXPECT_EQ(leer->result(), QDialog::Rejected);
  EXPECT_EQ(auswahl.Produkt, nullptr);
  // The file holds one ID per line, each line ended by a newline, so one remaining favourite gives
  // exactly this text.
  EXPECT_EQ(favoritendatei(), Kopfzeile + "\n");  // not in the tree, so not removed
}

TEST_F(Komponentenauswahl, DeletingAUsersCompanyRemovesItsProductsAndTheirFavourites) {
  std::vector<std::string> produkte;
  auto firma = eigeneFirma(produkte);
  auto d = oeffne();
  d->WaehleFirmenknoten(firma->ID);
  EXPECT_EQ(d->Zeilen(), 2);
  d->WaehleZeilen({0, 1});
  d->OnClickAddFavorites();
  EXPECT_EQ(d->Favoritenknoten().size(), 5u);
  // The answer must be queued before the call, because the question is asked inside the handler.
  // The favourites go from 3 to 5 with the two copies and back to 3 after the deletion.
  meldungen.Antworten.push_back(mrYes);
  d->OnClickDeleteCompany();
  EXPECT_EQ(repo->GetCompanyByID(firma->ID), nullptr);
  for (const std::string& id : produkte) EXPECT_EQ(repo->GetProductByID(id), nullptr);
  EXPECT_EQ(d->Favoritenknoten().size(), 3u);
  d->done(QDialog::Rejected);
  for (const std::string& id : produkte) EXPECT_EQ(favoritendatei().find(id), std::string::npos);
}

TEST_F(Komponentenauswahl, ExportedProductsImportIntoAFreshDatabaseAndShow) {
  std::vector<std::string> produkte;
  eigeneFirma(produkte);
  const std::string datei = pfad("eigene.qcomp");
  // Serves both file dialogs: the export writes to datei and the later import reads from the same
  // path.
  Antwort = [&](QDialog& dialog) {
    auto& dateidialog = dynamic_cast<QFileDialog&>(dialog);
    dateidialog.selectFile(QString::fromStdString(datei));
    return int(QDialog::Accepted);
  };
  {
    // The block ends this dialog before the request is pointed at another database.
    auto d = oeffne();
    d->WaehleFirmenknoten(TDlgComponentSelection::Unternehmen);
    std::vector<int> alle;
    for (int i = 0; i < d->Zeilen(); ++i) alle.push_back(i);
    d->WaehleZeilen(alle);  // the database's own rows are left out
    d->OnClickBtnExport();
  }
  ASSERT_TRUE(std::filesystem::exists(datei));

  // The path is changed before repository() is called, so that frisch works on the new copy while
  // repo still holds the originals to compare with.
  Pfade().Datenbank.Datenbankdatei = kopiereDatenbank("frisch.sdf");
  auto frisch = repository();
  auswahl.Repository = frisch.get();
  auto d = oeffne();
  meldungen.Antworten.push_back(mrYes);
  d->OnClickBtnImport();
  EXPECT_EQ(letzteMeldung(), "Der Import wurde erfolgreich ausgefuEhrt!");
  for (const std::string& id : produkte) {
    // The import keeps the IDs, so the same ID finds the original in one database and the imported
    // product in the other.
    auto a = repo->GetProductByID(id), b = frisch->GetProductByID(id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Properties(), a->Properties());
    EXPECT_EQ(b->Name, a->Name);
  }
  EXPECT_EQ(d->Firmenknoten().size(), 4u);  // the three collector makers and the imported company

  // A faulty file is refused with a message and imports nothing.
  std::ofstream(datei) << "{kaputt";
  meldungen.Antworten.push_back(mrYes);
  SicherAusfuehren([&] { d->OnClickBtnImport(); });
  EXPECT_NE(letzteMeldung().find("keine gueltige Produktdatei"), std::string::npos);
}

TEST_F(Komponentenauswahl, TheProductEditorCopiesADatabaseProductIntoTheFavourites) {
  auto d = oeffne();
  d->WaehleFavoritenknoten(TDlgComponentSelection::Favoriten);
  // The search for the row has no upper bound. It relies on this product being among the shipped
  // favourites, as the first test checks.
  int zeile = 0;
  while (d->ZeilenID(zeile) != HF23Classic) ++zeile;
  d->WaehleZeilen({zeile});
  TDlgComponent* editor = nullptr;
  // Runs inside OnClickEditProduct. The editor and the builder's frame are used only in here,
  // while the editor is open.
  Antwort = [&](QDialog& dialog) {
    editor = &dynamic_cast<TDlgComponent&>(dialog);
    // A product of the shipped database is locked: saving and the name become available only after
    // Copy, which also puts "(Kopie)" behind the name.
    EXPECT_FALSE(editor->ButtonSave->isEnabled());
    EXPECT_FALSE(builder.Frame->Name->isEnabled());
    editor->ButtonCopy->click();
    EXPECT_TRUE(editor->ButtonSave->isEnabled());
    EXPECT_TRUE(builder.Frame->Name->isEnabled());
    EXPECT_EQ(builder.Frame->Name->text().toStdString(), "HF 2.3 Classic (Kopie)");
    editor->ButtonSave->click();
    // Saving after Copy is reported as copied, not as saved.
    EXPECT_FALSE(editor->Gespeichert);
    EXPECT_TRUE(editor->Kopiert);
    return int(QDialog::Accepted);
  };
  d->OnClickEditProduct();
  auto kopie = repo->GetProductByNameAndCompanyName("HF 2.3 Classic (Kopie)", "Helioform GmbH");
  // The copy stays with the company of its original but is marked as the user's own.
  ASSERT_NE(kopie, nullptr);
  EXPECT_TRUE(kopie->Userdefined);
  EXPECT_TRUE(d->Favoritenliste().Contains(kopie->ID));
  const auto knoten = d->Favoritenknoten();
  EXPECT_NE(std::find(knoten.begin(), knoten.end(), kopie->ID), knoten.end());
}

TEST_F(Komponentenauswahl, TheCompanyEditorRefusesATakenNameButNotItsOwn) {
  auto firma = repo->CreateUserdefinedCompany();
  firma->Name = "Eigenbau";
  repo->SaveOrUpdateCompany(*firma);
  {
    TDlgCompany d;
    d.ShowCompany(repo->GetCompanyByID(firma->ID), false, *repo);
    EXPECT_TRUE(d.ButtonSave->isEnabled());
    d.AdvEditName->setText("Helioform GmbH");
    // A refused save writes nothing, so the stored name is still the old one. The same dialog then
    // accepts "Eigenbau": that name exists too, but it belongs to the company being edited.
    d.ButtonSaveClick();
    EXPECT_EQ(letzteMeldung(), "Ein Unternehmen mit diesem Namen ist bereits vorhanden!");
    EXPECT_EQ(repo->GetCompanyByID(firma->ID)->Name, "Eigenbau");
    d.AdvEditName->setText("Eigenbau");
    d.AdvEditWebsite->setText("eigenbau.example");
    d.ButtonSaveClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(repo->GetCompanyByID(firma->ID)->Webseite, "eigenbau.example");
  }
  {
    TDlgCompany d;
    d.ShowCompany(repo->GetCompanyByID(Helioform), false, *repo);
    // A shipped company is locked like a shipped product; ButtonCopyClick starts a copy, which
    // then has to pass the same check of the name.
    EXPECT_FALSE(d.ButtonSave->isEnabled());
    EXPECT_FALSE(d.AdvEditName->isEnabled());
    d.ButtonCopyClick();  // a copy under a name that exists is refused too
    d.AdvEditName->setText("Helioform GmbH");
    d.ButtonSaveClick();
    EXPECT_EQ(letzteMeldung(), "Ein Unternehmen mit diesem Namen ist bereits vorhanden!");
  }
  {
    TDlgCompany d;
    // For a new company, passed with true, there is nothing to copy, so the button is hidden.
    // Geaendert is set even though the dialog is cancelled.
    d.ShowCompany(repo->CreateUserdefinedCompany(), true, *repo);
    EXPECT_TRUE(d.ButtonCopy->isHidden());
    d.ButtonCancelClick();
    EXPECT_TRUE(d.Geaendert);
  }
}

TEST_F(Komponentenauswahl, ACollectorChoosesTheDoubleClickedProductOfTheDialog) {
  RegistriereBasisdialoge();
  // The previous factory is kept for the end of the test. This one is set before the first
  // component is made.
  const TKomponentenFabrik vorher = SetzeKomponentenFabrik(&KollektorFabrik);
  TAbstractKomp* kollektor = NeueKomponente<TFlachKollektor>("TFlachKollektor", "");
  Antwort = [&](QDialog& dialog) {
    auto& d = dynamic_cast<TDlgComponentSelection&>(dialog);
    // The opener stands in for showing the dialog, so the answer has to fill it itself before it
    // can pick a node.
    d.PrepareDialog();
    d.WaehleFirmenknoten(d.Firmenknoten().at(2));  // Sonnbrueck, sorted by name
    int zeile = 0;
    while (d.Zelle(zeile, 4) != "SB Vakuum 18") ++zeile;
    // The signal is sent directly in place of a mouse double-click; what is connected to it sets
    // the result that the next line returns.
    emit d.AdvStrGridProductData->doubleClicked(d.AdvStrGridProductData->model()->index(zeile, 4));
    return d.result();
  };
  // The answer is a new component and may be of another class: a flat collector gets a tube
  // collector here. The old one is left alone, so the test frees both.
  TAbstractKomp* neu = kollektor->waehleAusDatenbank(nullptr, 1);
  auto* roehre = dynamic_cast<TRoehrenKollektor*>(neu);
  ASSERT_NE(roehre, nullptr);
  EXPECT_EQ(roehre->getKennungPtr()->Typ.str(), "SB Vakuum 18");
  EXPECT_DOUBLE_EQ(double{roehre->Parameter().Kopf.Eta}, 0.642);
  EXPECT_DOUBLE_EQ(double{roehre->Parameter().Iaml[9]}, 92.5);
  GibKomponenteFrei(neu);

  Antwort = nullptr;  // cancelled
  EXPECT_EQ(kollektor->waehleAusDatenbank(nullptr, 1), nullptr);
  GibKomponenteFrei(kollektor);
  // The dialog registrations and the factory are global, so they are taken back for the tests that
  // run afterwards in the same process.
  RegistriereKomponentendialog("TDlgComponentSelection", nullptr);
  RegistriereKomponentendialog("Tstdkompdlg", nullptr);
  SetzeKomponentenFabrik(vorher);
}

}  // namespace
