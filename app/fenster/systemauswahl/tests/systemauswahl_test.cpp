// The template selection on a catalogue of its own: the shipped standard
// template and a few more of "Standard", "Firma A & B" and "Zeta".
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QTreeView>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/tests/produktumgebung.h"
#include "foundation/tests/schablonenkatalog.h"

namespace {

constexpr const char* ZetaKombi = "00000000-0000-0000-0000-0000000000c3";

class Systemauswahl : public ProduktUmgebung {
 protected:
  void SetUp() override {
    ProduktUmgebung::SetUp();
    // A catalogue of its own, with the shipped standard hot-water template.
    FuelleSchablonenkatalog(datenbank, {
        {"00000000-0000-0000-0000-0000000000c0", "Standard", "Warmwasserbereitung", "A1", "W", "WW-System.bmp",
         "WW-System.var"},
        {"00000000-0000-0000-0000-0000000000c1", "Standard", "Kombi", "B2", "WH", "B2.bmp", "b2.var"},
        {"00000000-0000-0000-0000-0000000000c2", "Firma A & B", "Warmwasser & mehr", "F1", "W", "F1.bmp", "f1.var"},
        {ZetaKombi, "Zeta", "Zeta Kombi", "Z1", "WH", "", "z1.var"},
        {"00000000-0000-0000-0000-0000000000c4", "Zeta", "Zeta Heizung", "Z2", "H", "Z2.bmp", "../x.var"},
    }, true);
    std::filesystem::create_directories(pfad("systemicons"));
    Pfade().SystemIconPfad = pfad("systemicons") + "/";
    Pfade().Schablonenpfad = pfad("Templates") + "/";
    std::filesystem::create_directories(Pfade().Schablonenpfad);
    for (const char* datei : {"WW-System.var", "b2.var", "f1.var", "z1.var"})
      std::ofstream(Pfade().Schablonenpfad + datei) << "x";
    bild("A1.bmp", Qt::red);
    bild("B2.bmp", Qt::blue);
  }
  void TearDown() override {
    Pfade().SystemIconPfad.clear();
    Pfade().Schablonenpfad.clear();
    ProduktUmgebung::TearDown();
  }

  void bild(const std::string& name, Qt::GlobalColor farbe) {
    QImage b(190, 80, QImage::Format_RGB32);
    b.fill(farbe);
    ASSERT_TRUE(b.save(QString::fromStdString(Pfade().SystemIconPfad + name), "BMP"));
  }
  // The dialog with its options, as it is shown.
  std::unique_ptr<TDlgSystemSelection> oeffne(std::optional<std::vector<std::string>> filter = std::nullopt,
                                              bool icons = false) {
    auto dialog = std::make_unique<TDlgSystemSelection>();
    EXPECT_TRUE(dialog->Bereit());
    dialog->setOptions(std::move(filter), icons, true);
    dialog->Vorbereiten();
    return dialog;
  }
  static std::set<std::string> typen(const TDlgSystemSelection& d) {
    std::set<std::string> ergebnis;
    for (int i = 0; i < d.Zeilen(); ++i) ergebnis.insert(d.Zelle(i, 1));
    return ergebnis;
  }
  // The database copy without its template table, as older user copies are.
  std::string datenbankOhneSchablonen(std::string datei = {}) const {
    if (datei.empty()) datei = kopiereDatenbank("alt.sdf");
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(datei.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE SystemTemplate", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return datei;
  }
  static std::vector<std::string> kinder(const QTreeWidgetItem* knoten) {
    std::vector<std::string> texte;
    for (int i = 0; knoten != nullptr && i < knoten->childCount(); ++i)
      texte.push_back(knoten->child(i)->text(0).toStdString());
    return texte;
  }
  static const QTreeWidgetItem* knoten(const QTreeWidget* baum, const std::string& text) {
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
      if (baum->topLevelItem(i)->text(0).toStdString().find(text) != std::string::npos) return baum->topLevelItem(i);
    return nullptr;
  }
};

TEST_F(Systemauswahl, TheCompanyFilterShapesTreesAndFirstList) {
  const struct {
    const char* name;
    std::optional<std::vector<std::string>> filter;
    std::set<std::string> liste;
    std::vector<std::string> firmen;  // below the companies root; none without it
    bool standardMitFirma;
  } faelle[] = {
      {"no filter", std::nullopt, {"A1", "B2"}, {"Firma A && B", "Zeta"}, true},
      {"Zeta", std::vector<std::string>{"zeta"}, {"Z1", "Z2"}, {"Zeta"}, false},
      {"only Standard", std::vector<std::string>{"Standard"}, {"A1", "B2"}, {}, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    auto d = oeffne(f.filter);
    EXPECT_EQ(d->windowTitle().toStdString(), "Anlagenauswahl");
    EXPECT_EQ(typen(*d), f.liste);
    const QTreeWidgetItem* standard = knoten(d->TreeviewCompanies, "Standardsysteme");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->data(0, Qt::UserRole + 1).toString().isEmpty(), !f.standardMitFirma);
    const QTreeWidgetItem* wurzel = knoten(d->TreeviewCompanies, "Unternehmen_Plural");
    EXPECT_EQ(wurzel != nullptr, !f.firmen.empty());
    EXPECT_EQ(kinder(wurzel), f.firmen);
  }
}

TEST_F(Systemauswahl, TheFilterBarListsTemplatesThatSupplyTheTickedServices) {
  auto d = oeffne();
  EXPECT_FALSE(d->CheckBoxTrinkwarmwasser->isEnabled());
  d->CheckBoxAlleAnzeigen->click();
  EXPECT_TRUE(d->CheckBoxTrinkwarmwasser->isEnabled());
  d->selectCompany(TDlgSystemSelection::UnternehmenMarke);
  d->CheckBoxHeizung->click();
  EXPECT_EQ(typen(*d), (std::set<std::string>{"B2", "Z1", "Z2"}));
  d->CheckBoxTrinkwarmwasser->click();
  EXPECT_EQ(typen(*d), (std::set<std::string>{"B2", "Z1"}));
  EXPECT_EQ(d->Zelle(0, 3), "X");
  d->CheckBoxAlleAnzeigen->click();
  EXPECT_FALSE(d->CheckBoxHeizung->isEnabled());
  EXPECT_EQ(typen(*d), (std::set<std::string>{"A1", "B2", "F1", "Z1", "Z2"}));
}

TEST_F(Systemauswahl, TheIconViewShowsSchemePicturesAndFallsBackToA1) {
  auto d = oeffne();
  d->show();
  EXPECT_TRUE(d->ListViewTemplates->isVisible());
  d->CheckBoxSystemicons->click();
  EXPECT_TRUE(d->IconViewTemplates->isVisible());
  EXPECT_FALSE(d->ListViewTemplates->isVisible());
  for (int i = 0; i < d->Zeilen(); ++i) {
    SCOPED_TRACE(d->Zelle(i, 1));
    const QImage b = d->ZeilenBild(i).toImage();
    ASSERT_EQ(b.size(), QSize(190, 80));
    // B2 has its own picture; A1's "WW-System.bmp" does not exist.
    EXPECT_EQ(QColor(b.pixel(5, 5)), QColor(d->Zelle(i, 1) == "B2" ? Qt::blue : Qt::red));
  }
}

TEST_F(Systemauswahl, FavouritesAreKeptOnceAndSavedOnEveryClose) {
  auto d = oeffne();
  d->selectCompany(TDlgSystemSelection::UnternehmenMarke);
  int zeile = 0;
  while (d->ZeilenID(zeile) != ZetaKombi) ++zeile;
  d->WaehleZeile(zeile);
  d->FavoritHinzufuegen();
  d->FavoritHinzufuegen();
  const QTreeWidgetItem* wurzel = d->TreeviewFavorites->topLevelItem(0);
  ASSERT_EQ(wurzel->childCount(), 1);
  EXPECT_EQ(wurzel->child(0)->text(0).toStdString(), "<img src=\"idx:0\"> Zeta Kombi");
  d->TreeviewFavorites->selectAll();
  d->FavoritenEntfernen();
  EXPECT_EQ(d->TreeviewFavorites->topLevelItemCount(), 1);
  EXPECT_EQ(wurzel->childCount(), 0);
  d->FavoritHinzufuegen();
  d->done(QDialog::Rejected);
  const std::vector<std::string> datei = LeseZeilen(Pfade().Favoritendatei);
  EXPECT_NE(std::find(datei.begin(), datei.end(), ZetaKombi), datei.end());
  // The next dialog shows it among the favourites.
  auto wieder = oeffne();
  EXPECT_EQ(kinder(wieder->TreeviewFavorites->topLevelItem(0)),
            (std::vector<std::string>{"<img src=\"idx:0\"> Zeta Kombi"}));
  wieder->AlleFavoritenEntfernen();
  EXPECT_EQ(wieder->TreeviewFavorites->topLevelItemCount(), 1);
  EXPECT_FALSE(wieder->Favoriten().Contains(ZetaKombi));
}

TEST_F(Systemauswahl, ChoosingNeedsASelectedRow) {
  auto d = oeffne();
  d->Auswaehlen();
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_EQ(d->SelectedTemplate, nullptr);
  auto e = oeffne();
  const int zeile = e->Zelle(0, 1) == "B2" ? 0 : 1;
  ASSERT_EQ(e->Zelle(zeile, 1), "B2");
  emit e->ListViewTemplates->doubleClicked(e->ListViewTemplates->model()->index(zeile, 0));
  EXPECT_EQ(e->result(), QDialog::Accepted);
  ASSERT_NE(e->SelectedTemplate, nullptr);
  EXPECT_EQ(e->SelectedTemplate->TemplateFilename, "b2.var");
}

TEST_F(Systemauswahl, ColumnsSortAscendingFirstWithoutRegardToCase) {
  auto d = oeffne();
  d->selectCompany(TDlgSystemSelection::UnternehmenMarke);
  QHeaderView* kopf = d->ListViewTemplates->header();
  emit kopf->sectionClicked(1);
  EXPECT_EQ(d->Zelle(0, 1), "A1");
  emit kopf->sectionClicked(1);
  EXPECT_EQ(d->Zelle(0, 1), "Z2");
  EXPECT_EQ(d->Zelle(d->Zeilen() - 1, 1), "A1");
}

TEST_F(Systemauswahl, KeepsItsMinimumSizeAndChecksEveryTemplateFile) {
  auto d = oeffne();
  d->show();
  d->resize(300, 200);
  EXPECT_GE(d->width(), 900);
  EXPECT_GE(d->height(), 480);
  EXPECT_FALSE(d->checkTemplateFiles());
  // Only the file outside the templates folder is missing.
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], Pfade().Schablonenpfad + "../x.var");
}

TEST_F(Systemauswahl, ACatalogueThatCannotBeOpenedIsAnErrorAndLeavesTheDialogUnusable) {
  const struct {
    const char* name;
    std::string datei;
  } faelle[] = {
      {"no file", pfad("fehlt.sdf")},
      {"no template table", datenbankOhneSchablonen()},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    Pfade().Datenbank.Datenbankdatei = f.datei;
    TDlgSystemSelection d;
    EXPECT_FALSE(d.Bereit());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Das Repositoryobjekt kann nicht erzeugt werden!\n", 0), 0u);
    EXPECT_FALSE(d.checkTemplateFiles());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(Systemauswahl, AFailingPreparationRestoresTheCursor) {
  TDlgSystemSelection d;
  ASSERT_TRUE(d.Bereit());
  datenbankOhneSchablonen(datenbank);
  EXPECT_ANY_THROW(d.Vorbereiten());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
