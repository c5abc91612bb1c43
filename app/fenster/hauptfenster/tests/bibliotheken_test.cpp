// The main window's library menu with the program's plug-ins: which entries
// it shows, a store library shown and browsed with its dialog answered, the
// generation of library files from a product table and back, and the dialog
// tests of the quality menu.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/parameterdlggross.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Speicherdialog = "TStdWWSpeicherDlg";

class BibliothekenTest : public FensterUmgebung {
 protected:
  void TearDown() override {
    unsetenv("QUEL_TEST_LADEDATEI");
    FensterUmgebung::TearDown();
  }
  int starteMitBeispiel(const std::function<void(TMainForm&)>& ablauf) {
    kopiereBeispiel();
    antworteStart(1, "Beispiel Warmwasser");
    return starte(ablauf);
  }
  static bool sichtbar(const TMainForm& f, const char* name) { return aktion(f, name)->isVisible(); }
  static std::set<std::string> dateienIn(const std::string& ordner) {
    std::set<std::string> namen;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
  }
  std::string bivalenterOrdner() const { return Pfade().Komponentenpfad + UnterOrdner().BivSpeicherOrdner; }
  // The store dialog: what it shows is recorded (the file's name, or "neu"
  // and the option text), the file the load dialog will answer next is set,
  // then the button is pressed.
  struct TSchritt {
    const char* Knopf;
    std::string Naechste;
  };
  void antworteSpeicher(std::vector<TSchritt> schritte) {
    gezeigt.clear();
    antworten[Speicherdialog] = [this, schritte](QDialog& dialog) {
      const TKomponentenKennung& k = *static_cast<TParameterDlggross&>(dialog).Komponente()->getKennungPtr();
      gezeigt.push_back(k.Dateiname.str().empty() ? "neu " + k.Optionen.str() : k.Dateiname.str());
      if (gezeigt.size() > schritte.size()) return static_cast<int>(QDialog::Rejected);
      const TSchritt& s = schritte[gezeigt.size() - 1];
      setenv("QUEL_TEST_LADEDATEI", s.Naechste.c_str(), 1);
      dialog.findChild<QPushButton*>(s.Knopf)->click();
      return dialog.result();
    };
  }

  std::vector<std::string> gezeigt;
};

TEST_F(BibliothekenTest, OutsideQualityModeTheGenerationEntriesAreHiddenAndClassesNoPlugInOffersAlways) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              for (const char* name : {"MItemProfile", "MItemKollektoren", "MItemKessel", "MItemBivalenterSpeicher",
                                       "KombispeicherTankinTankPuffer1", "MItemWarmwasserspeicher"})
                EXPECT_TRUE(sichtbar(f, name)) << name;
              for (const char* name : {"MItemLuftkollektoren", "MItemWaermepumpen", "MItemLadeAusDatei",
                                       "MSeparatorErzeugeBibliothek", "MItemLadeBivalenteSpeicherAusDatei",
                                       "MItemErstelleSpeicherDateiAusVerzeichnis"})
                EXPECT_FALSE(sichtbar(f, name)) << name;
            }),
            0);
}

TEST_F(BibliothekenTest, InQualityModeTheGenerationEntriesShow) {
  fs::create_directories(pfad("daten/Quelvo/Quelvo Pro 5.0/Quality"));
  meldungen.Antworten = {mrYes};  // "Q?"
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              ASSERT_TRUE(Pfade().Qualitaetsmodus);
              for (const char* name : {"MItemLadeAusDatei", "MSeparatorErzeugeBibliothek",
                                       "MItemLadeBivalenteSpeicherAusDatei", "MItemBivalenterSpeicher"})
                EXPECT_TRUE(sichtbar(f, name)) << name;
              for (const char* name : {"MItemLuftkollektoren", "MItemWaermepumpen"}) EXPECT_FALSE(sichtbar(f, name)) << name;
            }),
            0);
}

TEST_F(BibliothekenTest, TheBivalentStoreEntryShowsTheNamedFileAndTheFileChosenAfterTwenty) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              const int32_t vorher = Pfade().Urkompindex;
              // Without a key and without the default file: a new store, which
              // keeps the option text its class gives it.
              antworteSpeicher({{"BtnOK", ""}});
              aktion(f, "MItemBivalenterSpeicher")->trigger();
              EXPECT_EQ(gezeigt, std::vector<std::string>{"neu WTU=1;WTO=1;Lanze=0;Hstab=0;DrainBack=0;Brenner=0"});

              // A chosen file that does not exist shows the current store again.
              IniSchreibeString(ProgrammIniDatei(), "Bibliotheken", "TWWspbiv", "StandardBivalent 300 l.kom");
              antworteSpeicher({{"BtnLaden", bivalenterOrdner() + "StandardBivalent 500 l.kom"},
                                {"BtnLaden", bivalenterOrdner() + "fehlt.kom"},
                                {"BtnOK", ""}});
              aktion(f, "MItemBivalenterSpeicher")->trigger();
              EXPECT_EQ(gezeigt, (std::vector<std::string>{"StandardBivalent 300 l.kom", "StandardBivalent 500 l.kom",
                                                           "StandardBivalent 500 l.kom"}));
              EXPECT_EQ(Pfade().Urkompindex, vorher);
            }),
            0);
}

TEST_F(BibliothekenTest, AStoreTableBuildsItsLibraryFilesWhichWriteTheTableBack) {
  schreibe(pfad("programm/Schablonen_Bibliotheken_Tabellen/WWSpBiv_WWspBiv.txt"),
           "//Kommentar\r\n//\r\nHersteller\tTyp\tVolumenfest\t\r\nSol\tA\t300\t\r\nSol\tB\t400\t\r\n"
           "Sol\tC\t500\t\r\n");
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // Yes to the bivalent folder's delete question and to its table, OK to
              // the information; No to every other folder and table.
              meldungen.Antworten = {mrYes, mrYes, mrOk};
              aktion(f, "MItemLadeBivalenteSpeicherAusDatei")->trigger();
              ASSERT_EQ(dateienIn(bivalenterOrdner()), (std::set<std::string>{"SolA.kom", "SolB.kom", "SolC.kom"}));

              const auto waehle = [this](const std::string& datei) {
                antworten["Dateiauswahl"] = [datei](QDialog& d) {
                  static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(datei));
                  return static_cast<int>(QDialog::Accepted);
                };
              };
              waehle(bivalenterOrdner() + "SolB.kom");
              aktion(f, "MItemErstelleSpeicherDateiAusVerzeichnis")->trigger();
              const std::vector<std::string> zeilen = LeseZeilen(bivalenterOrdner() + "komdateien.txt");
              ASSERT_EQ(zeilen.size(), 6u);  // two comment lines, the names, one row per library file
              const int typ = FeldNummer(zeilen[2], "Typ\t", '\t');
              const int volumen = FeldNummer(zeilen[2], "Volumenfest\t", '\t');
              ASSERT_GT(typ, 0);
              ASSERT_GT(volumen, 0);
              const std::pair<const char*, const char*> werte[] = {{"A", "300"}, {"B", "400"}, {"C", "500"}};
              for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(LiesFeld(zeilen[3 + i], typ, '\t'), werte[i].first);
                EXPECT_EQ(LiesFeld(zeilen[3 + i], volumen, '\t'), werte[i].second);
              }
              EXPECT_EQ(gesagt("Datei " + bivalenterOrdner() + "komdateien.txt geschrieben."), 1u);

              // A boiler is no store of the table: its folder's table stays empty.
              const std::string kessel = Pfade().Komponentenpfad + UnterOrdner().KesselOrdner;
              const std::vector<TDateiEintrag> kesseldateien = ListeDateien(kessel, "kom", true);
              ASSERT_FALSE(kesseldateien.empty());
              waehle(kesseldateien.front().Name);
              aktion(f, "MItemErstelleSpeicherDateiAusVerzeichnis")->trigger();
              EXPECT_EQ(lies(kessel + "komdateien.txt"), "");
              EXPECT_EQ(gesagt("Datei " + kessel + "komdateien.txt geschrieben."), 1u);

              // Solar cooling without its source: an error naming the file, nothing copied.
              const size_t vorher = meldungen.Meldungen.size();
              aktion(f, "MItemErstelleKomponentenSolareKuehlung")->trigger();
              ASSERT_EQ(meldungen.Meldungen.size(), vorher + 1);
              EXPECT_EQ(meldungen.Meldungen.back().Art, mtError);
              EXPECT_NE(meldungen.Meldungen.back().Text.find("solarcooling.db"), std::string::npos);
              EXPECT_FALSE(fs::exists(Pfade().Komponentenpfad + UnterOrdner().KuehlungOrdner + "solarcooling.db"));
            }),
            0);
}

// The components of a tree with it, counted through their places.
size_t anzahlKomponenten(TAbstractKomp& k) {
  size_t anzahl = 1;
  for (const TKomponentenPlatz& unter : k.getUnterkomponenten())
    if (unter) anzahl += anzahlKomponenten(*unter);
  return anzahl;
}

TEST_F(BibliothekenTest, TheVariantDialogTestOpensTheSystemsDialogFirstAndEveryComponentsOnce) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              std::vector<std::string> dialoge;
              const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& d) {
                dialoge.push_back(d.objectName().toStdString());
                return static_cast<int>(QDialog::Rejected);
              });
              f.AnlagendialogbtnClick();
              ASSERT_EQ(dialoge.size(), 1u);
              const std::string anlagendialog = dialoge.front();
              dialoge.clear();
              // In debug mode a component without a dialog of its own says so.
              schreibe(pfad("programm/debugmode.txt"), "");
              meldungen.Nachrichten.clear();
              f.MenuDialogeTestenClick();
              SetzeDialogOeffner(vorher);
              size_t ohneDialog = 0;
              for (const std::string& n : meldungen.Nachrichten)
                ohneDialog += n.find("kein Dialog vorhanden") != std::string::npos ? 1 : 0;
              ASSERT_FALSE(dialoge.empty());
              EXPECT_EQ(dialoge.front(), anlagendialog);
              EXPECT_EQ(dialoge.size() + ohneDialog, anzahlKomponenten(*f.AktiveVariante()->Anlage()));
              EXPECT_EQ(mitgeteilt("Alle Dialoge wurden aufgerufen!"), 1u);
            }),
            0);
}

TEST_F(BibliothekenTest, TheTestInAllLanguagesAsksForEachAndSwitchesBeforeItsPass) {
  schreibe(pfad("programm/quelLocalization.ini"), "[ErlaubteSprachenProg]\ndeu=1\nen_us=1\n");
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              const QList<QAction*> sprachen = f.findChild<QMenu*>("SprachenItem")->actions();
              ASSERT_EQ(sprachen.size(), 2);
              // Yes for the language that is not the current one.
              const int andere = sprachen[0]->objectName() == "en_us" ? 1 : 0;
              const std::string code = sprachen[andere]->objectName().toStdString();
              meldungen.Antworten = {andere == 0 ? mrYes : mrNo, andere == 1 ? mrYes : mrNo};
              std::vector<std::string> sprachenDerDialoge;
              const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog&) {
                sprachenDerDialoge.push_back(Pfade().Sprache);
                return static_cast<int>(QDialog::Rejected);
              });
              f.DialogeaktVarsprachenClick();
              SetzeDialogOeffner(vorher);
              EXPECT_EQ(gesagt("willst Du die nächste sprache: "), 2u);
              ASSERT_FALSE(sprachenDerDialoge.empty());
              for (const std::string& sprache : sprachenDerDialoge) EXPECT_EQ(sprache, code);
            }),
            0);
}

}  // namespace
