/*
 * Runs the sizing of a solar hot-water system on the example variant, first through the
 * calculation object alone and then through the dialog that drives it. The calculation tests
 * follow the order a user would: read the catalogue, set the weather file, read the collector
 * field, evaluate the targets, find stores, run, choose and take over. The dialog tests press the
 * same handlers as the buttons and read controls by object name. Results are compared with the
 * variant's own system, and the global count of live components shows whether a system was left
 * behind.
 */
#include "app/fenster/assistent/dlgquelassi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/fenster/assistent/tests/assistentumgebung.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/ui/nedit.h"

namespace fs = std::filesystem;

namespace {

class AssistentTest : public AssistentUmgebung {
 protected:
  // The pointer belongs to the variant's present system and is null when that has no such store.
  // Fetch it again after a take-over, which frees the old system.
  TAbstractKomp* speicherDerVariante() const {
    return variante->Anlage()->findeKomponenteNachKennung("WWspbiv", "TWWspbiv", 0, "");
  }
  // Asks the variant's system to fill a fresh record, so the number comes from what was taken over
  // and not from the assistant's own data.
  int kollektorenDerVariante() const {
    auto satz = std::make_unique<TQUEL_assiData>();
    variante->Anlage()->TSSchnellauslegung(1, satz.get());
    return static_cast<int>(satz->Kollektoranzahl);
  }
};

// Records the runs of the sizing.
class TLaufprotokoll : public TRechnungsanzeige {
 public:
  // Keeps the runs in the order they are reported, search runs and result runs alike; Ergebnis
  // tells them apart.
  void Laufpunkt(int k, int anzahl, double deckung, bool ergebnis) override {
    Laeufe.push_back({k, anzahl, deckung, ergebnis});
  }
  struct TLauf {
    int K, Anzahl;
    double Deckung;
    bool Ergebnis;
  };
  std::vector<TLauf> Laeufe;
};

// The catalogue index of the template of that name; -1 when none.
int katalogindex(const TAssistentRechnung& r, const std::string& name) {
  // The first match wins. The position is the same index that Gewaehlt and the dialog's picture
  // lists use.
  for (size_t i = 0; i < r.Katalog.size(); ++i)
    if (r.Katalog[i].Kennung.Name.str() == name) return static_cast<int>(i);
  return -1;
}

// Reads the litres from a file name that ends in a number, a blank and a one-letter unit. A name
// without a number there makes std::stod throw.
double volumenVon(const std::string& datei) {
  const std::string name = fs::path(datei).stem().string();  // "StandardBivalent 300 l"
  // "StandardBivalent 300 l" has 22 characters, so the search starts at index 19, the last digit,
  // and skips the blank before the unit. It finds the blank at 16; the rest, "300 l", is read as
  // 300.
  return std::stod(name.substr(name.find_last_of(' ', name.size() - 3) + 1));
}

}  // namespace

TEST_F(AssistentTest, SizesTheExampleWithTheShippedTemplateAndTakesAColumnOver) {
  // Taken before the calculation object exists, so that the comparison at the end covers
  // everything the sizing and the take-over create.
  const int32_t vorAssistent = Pfade().Urkompindex;
  TAssistentRechnung r(KomponentenFabrik(), variante->Fenster(), vorgaben);
  r.LeseKatalog(Pfade().Schablonenpfad);
  // The shipped templates of the assistant's types: A1, A2, A4, the
  // combination store on a solar circuit (A5) and the catalogue buffer
  // system A1 (A6), of the standard systems and of the large-system module.
  ASSERT_EQ(r.Katalog.size(), 6u);
  // With no choice made yet, the evaluated defaults alone must lead to the standard template.
  ASSERT_EQ(r.Anlagenindex(), katalogindex(r, "WW-System"));
  r.Daten().Wetterdatei = "PVGIS_TMY_45N_8E.wbv";
  r.LeseKollektorfeld();
  ASSERT_TRUE(r.VorgabenAuswerten());
  // The array is indexed by step minus one, so this is step 6.
  ASSERT_TRUE(r.Daten().Erreichbar[5]);
  const double volumen = Zielvolumen(r.Daten(), 1, r.Stufe);
  EXPECT_GT(volumen, 0.0);

  // Fills one library path for each of the three variations; a path stays empty where no store was
  // found.
  r.ErmittleSpeicher();
  EXPECT_EQ(r.Rollen.Variation, 1);  // the bivalent store is varied
  int gefunden = 0;
  for (size_t k = 0; k < 3; ++k) {
    if (r.Variationsspeicher[k].empty()) continue;
    ++gefunden;
    // The folder name shows that the search looked among the bivalent stores, the kind that is
    // varied here.
    EXPECT_EQ(fs::path(r.Variationsspeicher[k]).parent_path().filename(), "Biv_DHW_Tank");
  }
  ASSERT_GE(gefunden, 2);
  // Each search takes the library's store nearest its volume: they rise with the factor.
  EXPECT_LE(volumenVon(r.Variationsspeicher[0]), volumenVon(r.Variationsspeicher[1]));
  // Each variation without a store gives one message: with two found, exactly one is expected.
  EXPECT_EQ(meldungen.Meldungen.size(), static_cast<size_t>(3 - gefunden));

  TLaufprotokoll protokoll;
  // The time is only printed and never checked, so a slow machine cannot fail the test.
  const auto anfang = std::chrono::steady_clock::now();
  ASSERT_TRUE(r.BerechneVariation(protokoll));
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  std::printf("Sizing of the example: %.3f s for %zu annual runs\n", sekunden, protokoll.Laeufe.size());
  EXPECT_TRUE(r.ErgebnisseGueltig);
  EXPECT_FALSE(r.Rechnet());
  for (size_t k = 0; k < 3; ++k) {
    const TVariationsergebnis& e = r.Ergebnisse[k];
    // A variation without a store is skipped by the runs, and its result must say so; the other
    // fields are then not looked at.
    EXPECT_EQ(e.Vorhanden, !r.Variationsspeicher[k].empty());
    if (!e.Vorhanden) continue;
    EXPECT_GE(e.Kollektoranzahl, 1);
    // The area follows from the whole number of collectors, so only rounding may separate the two.
    EXPECT_NEAR(e.Bezugsflaeche, e.Kollektoranzahl * r.Referenzflaeche, 1e-9);
    // Balance values are fractions; the results table multiplies them by 100 for display.
    EXPECT_GT(e.Bilanz[KurzDeckungWW], 0.0);
    EXPECT_LT(e.Bilanz[KurzDeckungWW], 1.0);
  }
  // Per store the last run is the result and repeats the number found.
  for (const auto& lauf : protokoll.Laeufe) {
    // Search runs try other numbers of collectors on the way, so only the result run can be
    // compared.
    if (!lauf.Ergebnis) continue;
    EXPECT_EQ(lauf.Anzahl, r.Ergebnisse[static_cast<size_t>(lauf.K)].Kollektoranzahl);
  }

  // The choice has to come before the take-over, since it decides which column's collectors and
  // store reach the variant.
  ASSERT_TRUE(r.WaehleVariation(1));
  ASSERT_TRUE(r.UebernehmeInVariante(*variante));
  EXPECT_TRUE(variante->Geaendert());
  EXPECT_EQ(kollektorenDerVariante(), r.Ergebnisse[1].Kollektoranzahl);
  ASSERT_NE(speicherDerVariante(), nullptr);
  // The store's type text in the variant is the name shown in the first row of the results table.
  EXPECT_EQ(speicherDerVariante()->getKennungPtr()->Typ.str(), r.Ergebnisse[1].Speichername);
  EXPECT_EQ(Pfade().Urkompindex, vorAssistent);  // the old system is freed, no run leaves a system behind
}

// Taken over with the answer "Speichervolumen ermitteln" and no sizing run,
// the shipped type-A system's bivalent store gets the volume its design
// computed for the target step: (storage days + 1.5) x the daily 240 l, the
// days a whole number from 0 to 3.
TEST_F(AssistentTest, TakingOverWithTheStoreVolumeToDetermineSizesTheStore) {
  TAssistentRechnung r(KomponentenFabrik(), variante->Fenster(), vorgaben);
  r.LeseKatalog(Pfade().Schablonenpfad);
  r.Daten().Wetterdatei = "PVGIS_TMY_45N_8E.wbv";
  r.LeseKollektorfeld();
  ASSERT_TRUE(r.VorgabenAuswerten());
  const TQUEL_assiData& d = r.Daten();
  ASSERT_TRUE(d.Erreichbar[r.Stufe - 1]);
  // The arithmetic below uses the literal 240, so it holds only for this daily demand.
  ASSERT_EQ(double{d.WWBedarfTag}, 240.0);
  const double liter = d.Speicher1[r.Stufe - 1];
  // Solves the design rule for the storage days: 600 l gives 600 / 240 - 1.5 = 1. The range of 0
  // to 3 days therefore means 360 to 1080 l.
  const double tage = liter / 240.0 - 1.5;
  EXPECT_EQ(tage, std::round(tage));
  EXPECT_GE(tage, 0.0);
  EXPECT_LE(tage, 3.0);

  // No store search, run or choice of a variation precedes the take-over, so the volume can only
  // come from the design for the target step.
  r.Daten().SpeichervolumenErmitteln = 1;
  ASSERT_TRUE(r.UebernehmeInVariante(*variante));
  TAbstractKomp* speicher = speicherDerVariante();
  ASSERT_NE(speicher, nullptr);
  TMainInfo info{};
  speicher->getmaininfo(info);
  // The component reports cubic metres, the design litres: 600 l must read 0.6.
  EXPECT_DOUBLE_EQ(info.WWSpVolumen, liter / 1000.0);
  // A store sized this way has a type of seven blanks, whereas a variation taken over puts the
  // store's name there.
  EXPECT_EQ(speicher->getKennungPtr()->Typ.str(), "       ");
}

// Clearing one of two stores succeeds and invalidates the results, since they no longer fit the
// selection. Clearing the one left is refused with a message and its path stays.
TEST_F(AssistentTest, ResettingTheLastVariationStoreKeepsIt) {
  TAssistentRechnung r(KomponentenFabrik(), variante->Fenster(), vorgaben);
  // The names are only placeholders for filled slots, and the middle one is empty from the start.
  // After slot 0 is cleared, slot 2 is therefore the last.
  r.Variationsspeicher = {"a.kom", "", "c.kom"};
  r.ErgebnisseGueltig = true;
  EXPECT_TRUE(r.LoescheVariationsspeicher(0));
  EXPECT_FALSE(r.ErgebnisseGueltig);
  EXPECT_FALSE(r.LoescheVariationsspeicher(2));
  EXPECT_EQ(r.Variationsspeicher[2], "c.kom");
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Ein Speicher muss ausgewaEhlt sein"), std::string::npos);
}

TEST_F(AssistentTest, PagesAreFilledFromTheVariantAndAnInvalidEditStopsEveryPageChange) {
  TDLG_QUELassi dialog(nullptr, *variante, vorgaben);
  dialog.show();
  EXPECT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteStart);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EVariante")->text().toStdString(),
            variante->Anlage()->getKennungPtr()->Name.str());
  EXPECT_EQ(dialog.findChild<QLabel*>("LWetterdatei")->text().toStdString(), "PVGIS_TMY_45N_8E");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EStandort")->text().toStdString(), "Norditalien 45.000N 8.000E");
  EXPECT_FALSE(dialog.findChild<QPushButton*>("Btnzurueck1")->isEnabled());

  // The system selection has two views under one page number: the first step forward shows the
  // questions, the second the pictures. Seite() stays the same between them, so Bilderseite() has
  // to tell them apart.
  dialog.Btnvor1Click();
  EXPECT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteSystemauswahl);
  EXPECT_FALSE(dialog.Bilderseite());
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("CBWW")->isChecked());
  dialog.Btnvor1Click();  // the pictures, the standard template selected on "Kleinanlagen"
  EXPECT_TRUE(dialog.Bilderseite());
  const int standard = katalogindex(dialog.Rechnung(), "WW-System");
  const int zweiSpeicher = katalogindex(dialog.Rechnung(), "WW-System 2 Speicher Solarkreis");
  const int mitHeizung = katalogindex(dialog.Rechnung(), "WW-Hzg-System 2 Speicher");
  // The lists hold catalogue indices in display order, and the comparison is sensitive to that
  // order.
  EXPECT_EQ(dialog.Bilder(KategorieKlein), (std::vector<int>{zweiSpeicher, standard}));
  EXPECT_TRUE(dialog.KategorieSichtbar(KategorieKlein));
  EXPECT_FALSE(dialog.KategorieSichtbar(KategorieKombi));
  EXPECT_FALSE(dialog.KategorieSichtbar(KategoriePuffer));
  EXPECT_EQ(dialog.Rechnung().Gewaehlt, standard);

  // An invalid number stops the forward, back and navigation buttons.
  auto* personen = dialog.findChild<TNEdit*>("NPersonen");
  personen->setText("viel");
  // Ten answers are queued in advance, more than the three attempts below.
  meldungen.Antworten.assign(10, mrOk);
  dialog.Btnvor1Click();
  dialog.Btnzurueck1Click();
  dialog.Impan1Click(TDLG_QUELassi::SeiteKollektorfeld);
  EXPECT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteSystemauswahl);
  // The very jump that was refused now succeeds, which shows that the invalid number alone had
  // blocked it.
  personen->SetWert(4);
  dialog.Impan1Click(TDLG_QUELassi::SeiteKollektorfeld);
  EXPECT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteKollektorfeld);
  EXPECT_EQ(dialog.findChild<QSpinBox*>("SpAufstellwinkel")->value(), 45);

  // Heating: the two-store system with heating is the one small system
  // offered, the total target replaces the hot-water one.
  dialog.GeheZuSeite(TDLG_QUELassi::SeiteSystemauswahl);
  // click() acts like the user's mouse and emits clicked as well as toggled; setChecked() would
  // leave out clicked.
  dialog.findChild<QCheckBox*>("CBHeizung")->click();
  EXPECT_TRUE(dialog.KategorieSichtbar(KategorieKlein));
  EXPECT_EQ(dialog.Bilder(KategorieKlein), std::vector<int>{mitHeizung});
  // isHidden() asks about the panel's own state, while isVisible() would also be false whenever a
  // parent is not shown.
  EXPECT_FALSE(dialog.findChild<QWidget*>("PanelDeckungGes")->isHidden());
  EXPECT_TRUE(dialog.findChild<QWidget*>("PanelDeckungWW")->isHidden());
  dialog.reject();
}

TEST_F(AssistentTest, TheResultsPageSizesAndNavigationWaitsForTheRunsToEnd) {
  // The dialog lives in the inner block so that it is destroyed before the count is compared at
  // the end.
  const int32_t vorAssistent = Pfade().Urkompindex;
  {
    TDLG_QUELassi dialog(nullptr, *variante, vorgaben);
    dialog.show();
    dialog.Btnvor1Click();
    dialog.Btnvor1Click();  // the default template chosen
    dialog.Impan1Click(TDLG_QUELassi::SeiteAuslegungsziel);
    ASSERT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteAuslegungsziel);
    EXPECT_EQ(dialog.findChild<QSpinBox*>("SPEDeckungWW")->value(), 60);
    // Moving on from the target page looks up the stores, so the first store's label must already
    // have a text on arrival.
    dialog.Btnvor1Click();
    ASSERT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteSpeicherauswahl);
    EXPECT_FALSE(dialog.findChild<QLabel*>("LSpeicher1")->text().isEmpty());

    // During the runs every navigation is ignored.
    std::vector<int> seiten;
    // Proves that the timer fired while the runs were going on; without it the ignored clicks
    // would show nothing.
    bool rechnete = false;
    // A zero timer fires only when events are processed. Btnvor1Click below does not return before
    // the runs end, so the lambda gets its turn from inside them.
    QTimer::singleShot(0, &dialog, [&] {
      rechnete = dialog.Rechnung().Rechnet();
      dialog.Btnzurueck1Click();
      dialog.Impan1Click(TDLG_QUELassi::SeiteStart);
      dialog.SBOKClick();
      dialog.reject();
      seiten.push_back(dialog.Seite());
    });
    dialog.Btnvor1Click();
    EXPECT_TRUE(rechnete);
    // One entry, and already the results page: the dialog changes page before it starts the runs,
    // and none of the four calls moved it away.
    EXPECT_EQ(seiten, std::vector<int>{TDLG_QUELassi::SeiteErgebnisse});
    // Neither the OK handler nor reject() closed the dialog during the runs.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteErgebnisse);
    EXPECT_TRUE(dialog.Rechnung().ErgebnisseGueltig);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("Btnvor1")->isEnabled());
    auto* tabelle = dialog.findChild<QTableWidget*>("AdvStringGrid2");
    // Items are counted without the header, so row 1 is the number of collectors; column 1 belongs
    // to variation 0, as column 0 is left to the captions.
    const std::string anzahl = tabelle->item(1, 1)->text().toStdString();
    EXPECT_EQ(anzahl, std::to_string(dialog.Rechnung().Ergebnisse[0].Kollektoranzahl));
    EXPECT_NE(tabelle->item(3, 1)->text().toStdString().find(" %"), std::string::npos);
    // The area in the user's unit of areas.
    const std::string flaeche = tabelle->item(2, 1)->text().toStdString();
    const std::string einheit = " " + Uebersetze(EinheitVonGroesse("F"));
    // Guards the subtraction below: with a text shorter than the unit the unsigned difference
    // would wrap round and substr would throw.
    ASSERT_GT(flaeche.size(), einheit.size());
    EXPECT_EQ(flaeche.substr(flaeche.size() - einheit.size()), einheit) << flaeche;

    // The click handler counts the header as row 0, unlike item(), so 7 is the take-over row.
    dialog.AdvStringGrid2ClickCell(7, 1);  // "In Projekt uEbernehmen" of the first variation
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(kollektorenDerVariante(), dialog.Rechnung().Ergebnisse[0].Kollektoranzahl);
  }
  // The house of 240 l a day is a small household: its consumer draws by
  // the shipped morning profile, found in every run without a word.
  EXPECT_TRUE(meldungen.Nachrichten.empty()) << meldungen.Nachrichten.front();
  TAbstractKomp* verbraucher =
      variante->Anlage()->findeKomponenteNachKennung("Warmwasserverbraucher", "TWarmwasserverbraucher", 0, "");
  ASSERT_NE(verbraucher, nullptr);
  // Stops the test before front() is called on an empty list, which would be undefined.
  ASSERT_FALSE(verbraucher->getUnterkomponenten().empty());
  EXPECT_EQ(verbraucher->getUnterkomponenten().front()->getKennungPtr()->Name.str(), "Einfamilienhaus morgens");
  EXPECT_EQ(Pfade().Urkompindex, vorAssistent);
}

// A system without a store to vary has nothing to compare, so the way to the store selection must
// end on the proposal page, and the way back must skip the store page as well.
TEST_F(AssistentTest, ABufferSystemGoesStraightToTheProposal) {
  // A copy of the shipped template that calls itself a buffer system.
  const std::string ordner = pfad("vorlagen") + "/";
  fs::create_directories(ordner);
  fs::copy_file(Pfade().Schablonenpfad + "WW-System.var", ordner + "Puffer.var");
  {
    // Opening for reading and writing without truncation keeps the rest of the template, and
    // binary mode keeps its bytes unchanged. The block closes the file, and so flushes it, before
    // the dialog is built.
    std::fstream datei(ordner + "Puffer.var", std::ios::in | std::ios::out | std::ios::binary);
    // The file begins with this record, which is read and written as raw bytes; its size and
    // layout must stay those of the template.
    TKomponentenKennung kennung{};
    datei.read(reinterpret_cast<char*>(&kennung), sizeof kennung);
    kennung.Optionen = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=1";
    // A file stream needs a repositioning between reading and writing, and the changed record has
    // to land on the old one at the start.
    datei.seekp(0);
    datei.write(reinterpret_cast<const char*>(&kennung), sizeof kennung);
  }
  // The folder holds a single template, which is why its catalogue index is 0 below. TearDown
  // clears the path, so it need not be put back here.
  Pfade().Schablonenpfad = ordner;
  TDLG_QUELassi dialog(nullptr, *variante, vorgaben);
  dialog.show();
  dialog.Btnvor1Click();
  dialog.Btnvor1Click();
  EXPECT_TRUE(dialog.KategorieSichtbar(KategoriePuffer));
  EXPECT_FALSE(dialog.KategorieSichtbar(KategorieKlein));
  ASSERT_EQ(dialog.Bilder(KategoriePuffer), std::vector<int>{0});
  dialog.Image1Click(0);
  dialog.Impan1Click(TDLG_QUELassi::SeiteSpeicherauswahl);
  // Role 0 means that no store is varied; in the standard template the bivalent store has role 1.
  EXPECT_EQ(dialog.Rechnung().Rollen.Variation, 0);
  EXPECT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteVorschlag);
  EXPECT_EQ(dialog.findChild<QLabel*>("LVorschlagHinweis")->text().toStdString(),
            "Zu dieser Anlagenvariante kann keine Variationsrechnung durchgefuEhrt werden! ");
  dialog.Btnzurueck1Click();
  EXPECT_EQ(dialog.Seite(), TDLG_QUELassi::SeiteAuslegungsziel);
  dialog.reject();
}
