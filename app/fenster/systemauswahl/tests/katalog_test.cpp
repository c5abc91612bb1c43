// The template selection on the shipped catalogue: the companies' nodes and
// the filter boxes each find their templates, and the whole description of
// every template shows at the dialog's opening size.
//
// The expected lists come from the templates' file names, which say the
// services ("WW-", "Hzg-", "SB-", "PW-", "Luftkollektoren") and, for a
// manufacturer's system, its maker.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "foundation/tests/produktumgebung.h"

namespace {

using TDateien = std::set<std::string>;

// The makers of the firm systems; every other template is a standard one.
constexpr const char* Hersteller[] = {"Corvell", "Dressel",   "Farnhold", "Halvorn", "Kemmer",
                                      "Lindqvist", "Ostrander", "Seravon", "Tavrin"};

// The maker a template's file names; the buffer store with system controller
// is Corvell's.
std::string herstellerDerDatei(const std::string& datei) {
  if (datei.find("Puffer Systemregelung") != std::string::npos) return "Corvell";
  for (const char* h : Hersteller)
    if (datei.find(h) != std::string::npos) return h;
  return "Standard";
}

class SystemauswahlKatalog : public ProduktUmgebung {
 protected:
  std::unique_ptr<TDlgSystemSelection> oeffne() {
    auto dialog = std::make_unique<TDlgSystemSelection>();
    EXPECT_TRUE(dialog->Bereit());
    dialog->setOptions(std::nullopt, false, true);
    dialog->Vorbereiten();
    return dialog;
  }
  // The template files of the rows shown.
  static TDateien dateien(const TDlgSystemSelection& d) {
    TDateien ergebnis;
    for (int i = 0; i < d.Zeilen(); ++i)
      ergebnis.insert(HoleSystemTemplateRepository(Pfade().Datenbank)->GetSystemTemplateByID(d.ZeilenID(i))
                          ->TemplateFilename);
    return ergebnis;
  }
  static TDateien alleDateien(const std::function<bool(const std::string&)>& passt) {
    auto katalog = HoleSystemTemplateRepository(Pfade().Datenbank);
    katalog->EnableSwimmingPoolSystemsModul = katalog->EnableLargeScaleSystemsModul = true;
    TDateien ergebnis;
    for (const auto& t : katalog->GetSystemTemplates())
      if (passt(t->TemplateFilename)) ergebnis.insert(t->TemplateFilename);
    return ergebnis;
  }
  static QTreeWidgetItem* firmenknoten(const TDlgSystemSelection& d, const std::string& name) {
    for (QTreeWidgetItem* k : d.TreeviewCompanies->findItems(QString::fromStdString(name),
                                                              Qt::MatchContains | Qt::MatchRecursive))
      if (k->text(0).toStdString().find(name) != std::string::npos) return k;
    return nullptr;
  }
};

TEST_F(SystemauswahlKatalog, EveryCompanyNodeListsItsOwnTemplatesUnderItsName) {
  auto d = oeffne();
  // The dialog opens on the standard systems.
  const TDateien standard = alleDateien([](const std::string& f) { return herstellerDerDatei(f) == "Standard"; });
  EXPECT_EQ(dateien(*d), standard);
  EXPECT_GT(standard.size(), 40u);
  for (const char* h : Hersteller) {
    SCOPED_TRACE(h);
    QTreeWidgetItem* knoten = firmenknoten(*d, h);
    ASSERT_NE(knoten, nullptr);
    d->TreeviewCompanies->setCurrentItem(knoten);
    const TDateien eigene = alleDateien([h](const std::string& f) { return herstellerDerDatei(f) == h; });
    EXPECT_FALSE(eigene.empty());
    EXPECT_EQ(dateien(*d), eigene);
    for (int i = 0; i < d->Zeilen(); ++i) EXPECT_EQ(d->Zelle(i, 2), h);
  }
  // Back on the standard node after a company.
  d->TreeviewCompanies->setCurrentItem(firmenknoten(*d, "Standardsysteme"));
  EXPECT_EQ(dateien(*d), standard);
  for (int i = 0; i < d->Zeilen(); ++i) EXPECT_EQ(d->Zelle(i, 2), "Standard");
}

TEST_F(SystemauswahlKatalog, EveryFilterBoxFindsTheTemplatesOfItsService) {
  auto d = oeffne();
  d->CheckBoxAlleAnzeigen->click();
  d->selectCompany(TDlgSystemSelection::UnternehmenMarke);
  const auto enthaelt = [](const char* teil) {
    return [teil](const std::string& f) { return f.find(teil) != std::string::npos; };
  };
  const struct {
    QCheckBox* box;
    std::function<bool(const std::string&)> passt;
  } faelle[] = {
      {d->CheckBoxTrinkwarmwasser, [](const std::string& f) { return f.starts_with("WW-"); }},
      {d->CheckBoxHeizung, enthaelt("Hzg-")},
      {d->CheckBoxSchwimmbad, enthaelt("SB-")},
      {d->CheckBoxProzesswaerme, [](const std::string& f) { return f.starts_with("PW-"); }},
      {d->CheckBoxLuftkollektor, enthaelt("Luftkollektoren")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.box->objectName().toStdString());
    f.box->click();
    const TDateien erwartet = alleDateien(f.passt);
    EXPECT_FALSE(erwartet.empty());
    EXPECT_EQ(dateien(*d), erwartet);
    f.box->click();
  }
  // Buffer stores have no mark in the file names: the systems of a
  // buffer store and none of the plain type-A and type-B systems.
  d->CheckBoxPufferspeicher->click();
  const TDateien puffer = dateien(*d);
  EXPECT_TRUE(puffer.contains("WW-Hzg-System Puffer Frischwasserstation.var"));
  EXPECT_TRUE(puffer.contains("WW-Hzg-System Puffer Systemregelung.var"));
  EXPECT_TRUE(puffer.contains("WW-Hzg-System Puffer drei Anbindungen.var"));
  EXPECT_FALSE(puffer.contains("WW-System.var"));
  EXPECT_FALSE(puffer.contains("WW-System 2 Speicher.var"));
}

TEST_F(SystemauswahlKatalog, EveryDescriptionShowsWholeAtTheOpeningSize) {
  auto d = oeffne();
  d->selectCompany(TDlgSystemSelection::UnternehmenMarke);
  d->show();
  QApplication::processEvents();
  QTreeView& liste = *d->ListViewTemplates;
  // Every column lies within the list's width: nothing is cut at the right.
  EXPECT_LE(liste.header()->length(), liste.viewport()->width());
  EXPECT_EQ(liste.horizontalScrollBar()->maximum(), 0);
  const QFontMetrics schrift(liste.font());
  // The style's margin on either side of an item's text.
  const int rand = liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1;
  for (int i = 0; i < d->Zeilen(); ++i) {
    const QModelIndex zelle = liste.model()->index(i, 0);
    const QString text = zelle.data().toString();
    SCOPED_TRACE(text.toStdString());
    const QRect platz = liste.visualRect(zelle);
    // The text wrapped at the column's width, less the item's margins.
    const QRect noetig =
        schrift.boundingRect(QRect(0, 0, platz.width() - 2 * rand, 10000), Qt::TextWordWrap, text);
    EXPECT_LE(noetig.height(), platz.height());
  }
}

}  // namespace
