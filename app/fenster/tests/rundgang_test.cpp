// A planner's first hour with the windowed program as it ships: its own
// plug-ins and common dialogs, the bundled examples, the German catalogue,
// in a home of its own. The walk goes step by step as a planner does:
// first start, the example from the open dialog, a run, its summary, the
// graphs, the energy balance, the presentation report as PDF, a parameter
// variation, the design assistant, a new project from every shipped
// template, and saving, closing and reopening.
//
// Every message box goes through the walk's hook: a step names the boxes it
// expects (a part of the text and the answer), and any other box fails the
// walk, whatever its kind, since the program tells of faults in information
// boxes too (a balance that does not close, a run that broke off). A dialog
// the walk does not answer fails it as well (the fixture's opener).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "app/bilanz/dlg/bilanzdlg.h"
#include "app/ergebnisgrafik/auswahl/grafbaumform.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/ergebnisgrafik/metaobj.h"
#include "app/fenster/assistent/dlgquelassi.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "foundation/produkte/systemtemplates.h"
#include "app/projekte/projektmanager.h"
#include "app/renderer/tests/pdftext.h"
#include "app/variation/dlg/variationform.h"
#include "app/variation/variationsumgebung.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/ui/qttext.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

double sekundenSeit(Uhr::time_point anfang) { return std::chrono::duration<double>(Uhr::now() - anfang).count(); }

const char* artname(TMsgDlgType art) {
  switch (art) {
    case mtWarning: return "warning";
    case mtError: return "error";
    case mtInformation: return "information";
    case mtConfirmation: return "question";
    case mtCustom: break;
  }
  return "plain";
}

// The walk's hook on the message boxes: it records them, answers those a
// step expects and fails on every other.
class TRundgangMeldungen : public TAufzeichnendeMeldungen {
 public:
  using TAntwort = std::function<int(const TMeldung&)>;

  // A box whose text holds `text` may come; `antwort` answers it (none: the
  // box's default button). Each expected box must come before the step ends.
  void Erwarte(std::string text, TAntwort antwort = {}) {
    m_erwartet.push_back({std::move(text), std::move(antwort), 0});
  }
  void Erwarte(std::string text, int antwort) {
    Erwarte(std::move(text), [antwort](const TMeldung&) { return antwort; });
  }
  // The end of a step: every box it expected came; the expectations go.
  void SchliesseSchrittAb() {
    for (const TErwartung& e : m_erwartet)
      if (e.Gezeigt == 0) ADD_FAILURE() << "the expected box did not come: " << e.Text;
    m_erwartet.clear();
  }

  int Zeige(const TMeldung& meldung) override {
    Meldungen.push_back(meldung);
    for (TErwartung& e : m_erwartet) {
      if (meldung.Text.find(e.Text) == std::string::npos) continue;
      ++e.Gezeigt;
      return e.Antwort ? e.Antwort(meldung) : ErgebnisVonKnopf(meldung.Vorgabe);
    }
    ADD_FAILURE() << "an unexpected " << artname(meldung.Art) << " box: " << meldung.Text;
    return ErgebnisVonKnopf(meldung.Vorgabe);
  }
  void ZeigeNachricht(const std::string& text) override {
    Nachrichten.push_back(text);
    for (TErwartung& e : m_erwartet)
      if (text.find(e.Text) != std::string::npos) {
        ++e.Gezeigt;
        return;
      }
    ADD_FAILURE() << "an unexpected message: " << text;
  }

 private:
  struct TErwartung {
    std::string Text;
    TAntwort Antwort;
    int Gezeigt;
  };
  std::vector<TErwartung> m_erwartet;
};

// The number that follows the label on the same line of a page's text, in
// either decimal separator; NaN when the label is not there.
double zahlNach(const std::string& text, const std::string& bezeichnung) {
  const size_t stelle = text.find(bezeichnung);
  if (stelle == std::string::npos) return std::nan("");
  const size_t anfang = stelle + bezeichnung.size();
  const std::string zeile = text.substr(anfang, text.find('\n', anfang) - anfang);
  const size_t ziffer = zeile.find_first_of("0123456789");
  if (ziffer == std::string::npos) return std::nan("");
  std::string zahl;
  for (size_t i = ziffer; i < zeile.size() && (std::isdigit(static_cast<unsigned char>(zeile[i])) || zeile[i] == ',' ||
                                                zeile[i] == '.');
       ++i)
    zahl += zeile[i] == ',' ? '.' : zeile[i];
  return std::strtod(zahl.c_str(), nullptr);
}

// The graph windows open above the main window.
std::vector<TGrafikForm*> grafikfenster() {
  std::vector<TGrafikForm*> fenster;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* g = dynamic_cast<TGrafikForm*>(w); g != nullptr && g->isVisible()) fenster.push_back(g);
  return fenster;
}

// The number of collectors the system's quick design reads from it.
int kollektoren(TAbstractKomp& anlage) {
  auto satz = std::make_unique<TQUEL_assiData>();
  anlage.TSSchnellauslegung(1, satz.get());
  return static_cast<int>(satz->Kollektoranzahl);
}

class RundgangTest : public FensterUmgebung {
 protected:
  void SetUp() override {
    FensterUmgebung::SetUp();
    // The program folder as it ships: the real common dialogs, no test
    // plug-in, the bundled examples, which the first start sets up, and the
    // template the air systems' building fills.
    const fs::path programm(pfad("programm"));
    fs::create_symlink(fs::path(QUEL_PROGRAMMORDNER) / "SimuTemplate.xml", programm / "SimuTemplate.xml");
    fs::remove(programm / "dlls/sprachtestplugin.so");
    fs::remove(programm / "dlls/morcommon.so");
    fs::create_symlink(fs::path(QUEL_PROGRAMMORDNER) / "dlls/morcommon.so", programm / "dlls/morcommon.so");
    fs::create_directory_symlink(fs::path(QUEL_PROGRAMMORDNER) / "Examples", programm / "Examples");
    RegistriereProduktdatenbank();
    SetzeZahlenformat(TZahlenformat::Deutsch());
    ersteSprache = "deu";
    SetzeMeldungsAusgabe(&boxen);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(&meldungen);
    FensterUmgebung::TearDown();
  }

  // One step of the walk: the dialog answers it gives hold for it alone,
  // its expected boxes are checked at its end, its time goes to the log.
  void schritt(const std::string& name, const std::function<void()>& ablauf,
               Uhr::time_point anfang = Uhr::now()) {
    SCOPED_TRACE(name);
    const std::map<std::string, TAntwort> vorher = antworten;
    ablauf();
    antworten = vorher;
    boxen.SchliesseSchrittAb();
    std::printf("[ Rundgang ] %-44s %6.2f s\n", name.c_str(), sekundenSeit(anfang));
  }

  // A run of the variant from its tool bar; "Simulation beendet" closed.
  static void rechne(TVarForm& fenster) {
    fenster.findChild<QAction*>("rechnbtn")->trigger();
    EXPECT_TRUE(fenster.Variante().ErgebnisseGueltig());
    for (const TErrorRec& f : fenster.Anlage()->getFehlerliste()) ADD_FAILURE() << "error of the run: " << f.Meldung;
  }

  void ersterStart(TMainForm& f);
  void simulation(TMainForm& f);
  void diagramme(TMainForm& f);
  void energiebilanz(TMainForm& f);
  void praesentation(TMainForm& f);
  void variation(TMainForm& f);
  void assistent(TMainForm& f);
  void schablonen(TMainForm& f);
  void speichernSchliessenOeffnen(TMainForm& f);

  TRundgangMeldungen boxen;
  std::vector<std::string> angeboten;  // the projects of the first open dialog
  double deckung = 0.0;                // the example's solar fraction of hot water after its run
  std::string beispiel;                // the example's folder among the user's projects
  int assistentKollektoren = 0;        // the collectors the assistant's proposal took over
};

void RundgangTest::ersterStart(TMainForm& f) {
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"TDlg_Language", "ProjektStartAktionDlg", "PrjAuswahlDlg"}));
  EXPECT_EQ(angeboten, (std::vector<std::string>{"Beispiel Anlagentypen", "Beispiel Warmwasser"}));
  EXPECT_EQ(Pfade().Sprache, "deu");
  ASSERT_EQ(f.AnzahlVarianten(), 1);
  beispiel = projektordner() + "Beispiel Warmwasser";
  EXPECT_EQ(Pfade().Projektordner, beispiel);
  EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "Einfamilienhaus.var");
  EXPECT_EQ(f.windowTitle().toStdString().rfind("Beispiel Warmwasser - ", 0), 0u) << f.windowTitle().toStdString();
}

// The run and its summary: "Simulation beendet" with its duration and the
// evaluations it offers, the variant's result files and annual figures.
void RundgangTest::simulation(TMainForm& f) {
  TVarForm& fenster = *f.AktiveVariante();
  std::string dauer;
  bool praesentation = false, diagramme = false;
  antworten["DlgFrageKurzfassung"] = [&](QDialog& d) {
    dauer = d.findChild<QLabel*>("Simzeitlabel")->text().toStdString();
    praesentation = d.findChild<QWidget*>("Panel1")->isVisible();
    diagramme = d.findChild<QWidget*>("Panel6")->isVisible();
    return static_cast<int>(QDialog::Rejected);
  };
  rechne(fenster);
  EXPECT_EQ(geoeffnet.back(), "DlgFrageKurzfassung");
  EXPECT_EQ(dauer.size(), 5u) << dauer;  // "mm:ss"
  EXPECT_TRUE(praesentation);
  EXPECT_TRUE(diagramme);
  TVariante& variante = fenster.Variante();
  EXPECT_TRUE(variante.GanzjahresErgebnisse());
  EXPECT_TRUE(fs::is_regular_file(variante.Ergebnisdatei()));
  pugi::xml_document kuerzel;
  EXPECT_TRUE(kuerzel.load_file(variante.Kuerzeldatei().c_str())) << variante.Kuerzeldatei();
  EXPECT_TRUE(kuerzel.child("ErgKuerzel")) << "the result summary's root";
  const std::unique_ptr<TMainInfo> info = variante.FuelleMainInfo();
  deckung = info->DeckungWW;
  EXPECT_GT(deckung, 0.1);
  EXPECT_LT(deckung, 1.0);
  EXPECT_GT(info->ESolarWW, 0.0);
  EXPECT_FALSE(fenster.Geaendert());
}

// The curves picked from the list of every result, the graph paged as a
// month, a week and zoomed into a day.
void RundgangTest::diagramme(TMainForm& f) {
  TVarForm& fenster = *f.AktiveVariante();
  std::vector<std::string> gewaehlt;
  antworten["TGrafBaumForm"] = [&](QDialog& d) {
    auto& auswahl = static_cast<TGrafBaumForm&>(d);
    d.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    QTreeWidget& alle = *d.findChild<QTreeWidget*>("ListView3");
    for (const char* kurz : {"T-Koll VL", "E-KK"})
      for (int i = 0; i < alle.topLevelItemCount(); ++i) {
        QTreeWidgetItem* zeile = alle.topLevelItem(i);
        if (StdText(zeile->text(1)) == kurz && zeile->checkState(0) != Qt::Checked) auswahl.SchalteZeile(zeile);
      }
    d.findChild<QPushButton*>("BtnOk")->click();
    gewaehlt = auswahl.Ergebnisliste;
    return d.result();
  };
  fenster.findChild<QAction*>("GrafikausProjektbaum1")->trigger();
  EXPECT_EQ(gewaehlt.size(), 2u);
  const std::vector<TGrafikForm*> offen = grafikfenster();
  ASSERT_EQ(offen.size(), 1u);
  TGrafikForm& grafik = *offen.front();
  ASSERT_EQ(grafik.Modell().Kurven.size(), 2u);
  const auto breite = [&] { return grafik.Modell().Zeitachse->Z.Fensterbreite / 1440.0; };  // [days]
  const auto gezeichnet = [&] {
    grafik.PaintBox1().grab();
    return grafik.PaintBox1().Puffer() != nullptr;
  };
  grafik.findChild<QAction*>("Monat1")->trigger();
  EXPECT_EQ(grafik.Modell().Zeitachse, grafik.Modell().Monatsachse.get());
  EXPECT_GE(breite(), 28.0);
  EXPECT_LE(breite(), 31.0);
  EXPECT_TRUE(gezeichnet());
  grafik.findChild<QToolButton*>("WeiterBtn")->click();
  grafik.findChild<QAction*>("Woche1")->trigger();
  EXPECT_EQ(grafik.Modell().Zeitachse, grafik.Modell().Wochenachse.get());
  EXPECT_DOUBLE_EQ(breite(), 7.0);
  const double wochenanfang = grafik.Modell().Zeitachse->Z.Fensteranfang;
  EXPECT_GT(wochenanfang, 0.0) << "paged on from January";
  EXPECT_TRUE(gezeichnet());
  // Zoom: a frame dragged over the week from its second day 6:00 to its third
  // day 18:00 shows those 36 hours in the day view; zoom back shows the week.
  TGrafikModell& m = grafik.Modell();
  const QPoint a(m.Metaobjekt->ZeitZuPixelX(wochenanfang + 30 * 60), m.PlotY(0.9));
  const QPoint b(m.Metaobjekt->ZeitZuPixelX(wochenanfang + 66 * 60), m.PlotY(0.3));
  QTest::mousePress(&grafik.PaintBox1(), Qt::LeftButton, {}, a);
  QMouseEvent ziehen(QEvent::MouseMove, QPointF(b), grafik.PaintBox1().mapToGlobal(QPointF(b)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&grafik.PaintBox1(), &ziehen);
  QTest::mouseRelease(&grafik.PaintBox1(), Qt::LeftButton, {}, b);
  EXPECT_EQ(m.Zeitachse, m.Tagesachse.get());
  EXPECT_NEAR(m.Zeitachse->Z.Fensteranfang, wochenanfang + 30 * 60, 60.0);
  EXPECT_NEAR(breite(), 1.5, 1.0 / 24.0);
  EXPECT_TRUE(gezeichnet());
  emit grafik.findChild<QMenu*>("Anzeigen1")->aboutToShow();
  grafik.findChild<QAction*>("ZoomZurueck1")->trigger();
  EXPECT_EQ(m.Zeitachse, m.Wochenachse.get());
  EXPECT_DOUBLE_EQ(m.Zeitachse->Z.Fensteranfang, wochenanfang);
  EXPECT_DOUBLE_EQ(breite(), 7.0);
  grafik.close();
  QApplication::processEvents();
  EXPECT_TRUE(grafikfenster().empty());
}

// The balance window: a table that closes and the Sankey diagram of its
// flows on the second tab.
void RundgangTest::energiebilanz(TMainForm& f) {
  TVarForm& fenster = *f.AktiveVariante();
  double fehler = 1.0;
  size_t fluesse = 0;
  std::string bild;
  antworten["BilanzDlg"] = [&](QDialog& d) {
    auto& bilanz = dynamic_cast<TBilanzDlg&>(d);
    const TBilanzTabelle& t = bilanz.Tabelle();
    fehler = (t.Zugefuehrt - t.Verluste - t.Energieinhalt - t.Abgefuehrt) / t.Zugefuehrt;
    fluesse = t.BildeFlussliste().size();
    d.findChild<QTabWidget*>()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_NE(bilanz.Diagramm(), nullptr);
    bild = bilanz.SpeichereDiagrammBild();
    bilanz.OKBtnClick();
    return d.result();
  };
  fenster.findChild<QAction*>("Energiebilanz1")->trigger();
  EXPECT_EQ(geoeffnet.back(), "BilanzDlg");
  EXPECT_LT(std::fabs(fehler), 0.01);
  EXPECT_GE(fluesse, 8u);
  EXPECT_TRUE(fs::is_regular_file(bild)) << bild;
}

// The presentation report in its preview, exported as the variant's PDF,
// whose first page shows the solar fraction of the run.
void RundgangTest::praesentation(TMainForm& f) {
  TVarForm& fenster = *f.AktiveVariante();
  int seiten = 0;
  antworten["FMPreview"] = [&](QDialog& d) {
    auto& vorschau = static_cast<TFMPreview&>(d);
    seiten = vorschau.Seitenzahl();
    vorschau.SaveAsRTF->trigger();
    vorschau.ExitExecute();
    return d.result();
  };
  desktop.Adressen.clear();
  fenster.findChild<QAction*>("Kurzfassung1")->trigger();
  EXPECT_GE(seiten, 2);
  ASSERT_EQ(desktop.Adressen.size(), 1u) << "the exported PDF is shown";
  const std::string pdf = desktop.Adressen.front();
  EXPECT_EQ(fs::path(pdf).extension(), ".pdf");
  ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
  const std::string seite1 = PdfText(pdf, 1, 1);
  ASSERT_FALSE(seite1.empty()) << "pdftotext read nothing from " << pdf;
  const std::string bezeichnung = Uebersetze("Deckungsanteil Warmwasser");
  const double gezeigt = zahlNach(seite1, bezeichnung);
  ASSERT_FALSE(std::isnan(gezeigt)) << "no \"" << bezeichnung << "\" on page 1:\n" << seite1;
  EXPECT_NEAR(gezeigt, deckung * 100.0, 0.051) << seite1;
}

// The number of collectors of the collector loop varied in three runs from
// 2 to 8: the solar fraction rises with it.
void RundgangTest::variation(TMainForm& f) {
  TVarForm& fenster = *f.AktiveVariante();
  std::string kreis;
  for (const TKomponentenwahl& e : fenster.Variationsumgebung()->Komponentenmenue())
    if (e.Komponente != nullptr && e.Komponente->getKennungPtr()->Klassenname.str() == "TKollektorkreis")
      kreis = ErsetzeAlle(e.Text, "&", "");
  ASSERT_FALSE(kreis.empty()) << "no collector loop to vary";
  antworten["TKollkreisdlg"] = [](QDialog& dialog) {
    // A click on the field picks it for the variation.
    auto* anzahl = dialog.findChild<QWidget*>("nanzahl");
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(anzahl, &los);
    return static_cast<int>(QDialog::Rejected);
  };
  std::array<double, 3> anteile{};
  int tiefe = -2;
  antworten["Variationform"] = [&](QDialog& dialog) {
    auto& form = static_cast<TVariationform&>(dialog);
    auto* komponenten = form.findChild<QComboBox*>("CBKomponenten");
    komponenten->setCurrentIndex(komponenten->findText(QtText(kreis)));
    form.CBKomponentenChange();
    EXPECT_EQ(form.Modell().Slots[0].ParameterName, "nanzahl");
    form.findChild<QLineEdit*>("eMin1")->setText("2");
    form.findChild<QLineEdit*>("emax1")->setText("8");
    form.findChild<QLineEdit*>("eAnz1")->setText("3");
    form.findChild<QToolButton*>("BT_SimStarten")->click();
    tiefe = form.Modell().Tiefe;
    for (size_t i = 0; i < anteile.size(); ++i) anteile[i] = form.Modell().Ergebnisse.D[i][0];
    form.reject();
    return static_cast<int>(QDialog::Rejected);
  };
  // The texts are German; their parts here hold no umlaut.
  boxen.Erwarte("zur Variation ausw", mrOk);
  boxen.Erwarte("Variationsrechnung abgeschlossen");
  fenster.findChild<QAction*>("MenuVariationsrechnung")->trigger();
  EXPECT_EQ(tiefe, 0) << "one parameter varied";
  EXPECT_GT(anteile[0], 0.0);
  EXPECT_LT(anteile[0], anteile[1]);
  EXPECT_LT(anteile[1], anteile[2]);
  EXPECT_LE(anteile[2], 1.0);
  EXPECT_FALSE(Pfade().Parametervariation);
}

// The design assistant page by page with "Weiter" to its proposal, whose
// first column is taken over into the variant.
void RundgangTest::assistent(TMainForm& f) {
  TVarForm& fenster = *f.AktiveVariante();
  int seite = -1;
  antworten["TDLG_QUELassi"] = [&](QDialog& d) {
    auto& dialog = static_cast<TDLG_QUELassi&>(d);
    auto* weiter = d.findChild<QPushButton*>("Btnvor1");
    for (int i = 0; i < 10 && dialog.Seite() < TDLG_QUELassi::SeiteErgebnisse && weiter->isEnabled(); ++i)
      weiter->click();
    seite = dialog.Seite();
    if (seite != TDLG_QUELassi::SeiteErgebnisse || !dialog.Rechnung().ErgebnisseGueltig) {
      dialog.reject();
      return d.result();
    }
    auto* tabelle = d.findChild<QTableWidget*>("AdvStringGrid2");
    EXPECT_EQ(StdText(tabelle->item(1, 1)->text()), std::to_string(dialog.Rechnung().Ergebnisse[0].Kollektoranzahl));
    EXPECT_NE(StdText(tabelle->item(3, 1)->text()).find(" %"), std::string::npos);
    assistentKollektoren = dialog.Rechnung().Ergebnisse[0].Kollektoranzahl;
    dialog.AdvStringGrid2ClickCell(7, 1);  // "In Projekt uEbernehmen" of the first column
    return d.result();
  };
  fenster.findChild<QAction*>("AssistentBtn")->trigger();
  ASSERT_EQ(seite, TDLG_QUELassi::SeiteErgebnisse) << "the assistant's proposal";
  ASSERT_GT(assistentKollektoren, 0);
  ASSERT_NE(fenster.Anlage(), nullptr);
  EXPECT_EQ(kollektoren(*fenster.Anlage()), assistentKollektoren);
  EXPECT_TRUE(fenster.Geaendert());
}

// A new project for each template of the catalogue: the project's variant
// gets the template's system through the template selection and runs.
void RundgangTest::schablonen(TMainForm& f) {
  std::set<std::string> ausgeliefert;
  for (const fs::directory_entry& e : fs::directory_iterator(Pfade().Schablonenpfad))
    if (e.path().extension() == ".var") ausgeliefert.insert(e.path().filename().string());
  ASSERT_FALSE(ausgeliefert.empty());
  std::set<std::string> gerechnet;
  // The report of the first pool, air and manufacturer template, exported
  // to PDF: a file of its own for each.
  std::set<std::string> berichtet, pdfs;
  int zeilen = 1;
  for (int zeile = 0; zeile < zeilen; ++zeile) {
    const std::string projekt = "Schablone " + std::to_string(zeile + 1);
    std::string datei, typ, art;
    schritt("new project: " + projekt, [&] {
      antworten["ProjektdatenDlg"] = [&](QDialog& d) {
        d.findChild<QLineEdit*>("e001")->setText(QtText(projekt));
        d.findChild<QPushButton*>("BTNOK")->click();
        return d.result();
      };
      // The first new project after the first start is made without asking
      // for its data; it keeps the name it is offered.
      const bool ohneDaten = f.OhneProjektdatendialog;
      const auto datendialoge = [&] { return std::count(geoeffnet.begin(), geoeffnet.end(), "ProjektdatenDlg"); };
      const auto vorher = datendialoge();
      f.findChild<QAction*>("MItemNewprojekt")->trigger();
      EXPECT_EQ(datendialoge() - vorher, ohneDaten ? 0 : 1);
      ASSERT_NE(f.GibProjektManager()->AktuellesProjekt(), nullptr);
      if (!ohneDaten) EXPECT_EQ(f.GibProjektManager()->AktuellesProjekt()->Name, projekt);
      ASSERT_EQ(f.AnzahlVarianten(), 1);
      TVarForm& fenster = *f.AktiveVariante();
      antworten["TDlgSystemSelection"] = [&](QDialog& d) {
        auto& auswahl = static_cast<TDlgSystemSelection&>(d);
        // The templates of every company, the manufacturers' too.
        auswahl.selectCompany(TDlgSystemSelection::UnternehmenMarke);
        zeilen = auswahl.Zeilen();
        auswahl.WaehleZeile(zeile);
        auswahl.Auswaehlen();
        if (auswahl.SelectedTemplate == nullptr) return d.result();
        const TSystemTemplate& vorlage = *auswahl.SelectedTemplate;
        datei = vorlage.TemplateFilename;
        typ = vorlage.name;
        art = vorlage.CompanyName != "Standard" ? "manufacturer" : vorlage.Luftkollektor ? "air" : vorlage.Schwimmbad ? "pool" : "";
        return d.result();
      };
      // The variant's data are not taken over: the template as it ships.
      boxen.Erwarte("Mit der Auswahl einer neuen Anlagenhydraulik", [](const TMeldung& m) {
        return (m.Knoepfe & Knoepfe({mbCancel})) != 0 ? static_cast<int>(mrNo) : static_cast<int>(mrYes);
      });
      fenster.findChild<QAction*>("AnlagenauswahlBtn")->trigger();
      ASSERT_FALSE(datei.empty()) << "no template chosen";
      SCOPED_TRACE(datei);
      gerechnet.insert(datei);
      EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Typ.str(), typ) << "the template's system";
      rechne(fenster);
      // Every system but the comparison of two buildings has collectors.
      const std::unique_ptr<TMainInfo> info = fenster.Variante().FuelleMainInfo();
      if (typ != "PCM1") EXPECT_GT(info->ESolarWW + info->ESolarHzg + info->ESolarSB, 0.0) << "solar heat";
      if (art.empty() || !berichtet.insert(art).second) return;
      antworten["FMPreview"] = [&](QDialog& d) {
        auto& vorschau = static_cast<TFMPreview&>(d);
        vorschau.SaveAsRTF->trigger();
        vorschau.ExitExecute();
        return d.result();
      };
      desktop.Adressen.clear();
      fenster.findChild<QAction*>("Kurzfassung1")->trigger();
      ASSERT_EQ(desktop.Adressen.size(), 1u) << "the " << art << " template's report as PDF";
      const std::string pdf = desktop.Adressen.front();
      EXPECT_EQ(fs::path(pdf).extension(), ".pdf");
      EXPECT_TRUE(fs::is_regular_file(pdf)) << pdf;
      EXPECT_TRUE(pdfs.insert(pdf).second) << "a name of its own: " << pdf;
    });
  }
  EXPECT_EQ(zeilen, static_cast<int>(ausgeliefert.size())) << "the selection offers every template";
  EXPECT_EQ(gerechnet, ausgeliefert);
  EXPECT_EQ(berichtet, (std::set<std::string>{"air", "manufacturer", "pool"}));
}

// The last template's project saved, closed and opened again from the
// recent projects, with its run's results; then the example, with the
// assistant's system.
void RundgangTest::speichernSchliessenOeffnen(TMainForm& f) {
  const std::string projekt = f.GibProjektManager()->AktuellesProjekt()->Ordner;
  const std::string klasse = f.AktiveVariante()->Anlage()->getKennungPtr()->Klassenname.str();
  f.findChild<QAction*>("MItemSaveProjekt")->trigger();
  EXPECT_FALSE(f.AktiveVariante()->Geaendert());
  f.findChild<QAction*>("MItemCloseProjekt")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(f.GibProjektManager()->AktuellesProjekt(), nullptr);
  EXPECT_EQ(f.AnzahlVarianten(), 0);

  const auto oeffneZuletzt = [&](const std::string& ordner) {
    f.FileMenu1Click();
    for (QAction* eintrag : f.findChild<QMenu*>("LetztesProjektoEffnen1")->actions())
      if (StdText(eintrag->text()) == fs::path(ordner).filename().string()) {
        eintrag->trigger();
        break;
      }
    QApplication::processEvents();
    const Projekt* offen = f.GibProjektManager()->AktuellesProjekt();
    return offen != nullptr && offen->Ordner == ordner;
  };
  ASSERT_TRUE(oeffneZuletzt(projekt)) << projekt;
  ASSERT_EQ(f.AnzahlVarianten(), 1);
  EXPECT_EQ(f.AktiveVariante()->Anlage()->getKennungPtr()->Klassenname.str(), klasse);
  EXPECT_TRUE(f.AktiveVariante()->Variante().ErgebnisseGueltig());

  // The example, no longer among the ten recent projects, from the open dialog.
  antworten["PrjAuswahlDlg"] = [](QDialog& d) {
    static_cast<TPrjAuswahlDlg&>(d).Projektauswahl = "Beispiel Warmwasser";
    return static_cast<int>(QDialog::Accepted);
  };
  f.findChild<QAction*>("MItemOpenProjekt")->trigger();
  ASSERT_NE(f.GibProjektManager()->AktuellesProjekt(), nullptr);
  ASSERT_EQ(f.GibProjektManager()->AktuellesProjekt()->Ordner, beispiel);
  ASSERT_EQ(f.AnzahlVarianten(), 1);
  EXPECT_EQ(kollektoren(*f.AktiveVariante()->Anlage()), assistentKollektoren);
}

TEST_F(RundgangTest, APlannersFirstHourMeetsNoBoxItDoesNotExpect) {
  const Uhr::time_point anfang = Uhr::now();
  // The first start offers the examples; the open dialog opens the hot-water one.
  antworteStart(3, "Beispiel Anlagentypen");
  antworten["PrjAuswahlDlg"] = [&](QDialog& dialog) {
    auto& auswahl = static_cast<TPrjAuswahlDlg&>(dialog);
    for (const std::string& ordner : auswahl.Projektliste) angeboten.push_back(fs::path(ordner).filename().string());
    auswahl.Projektauswahl = "Beispiel Warmwasser";
    return static_cast<int>(QDialog::Accepted);
  };
  const int ergebnis = starte([&](TMainForm& f) {
    schritt("first start, the example opened", [&] { ersterStart(f); }, anfang);
    if (HasFatalFailure()) return;
    schritt("run and its summary", [&] { simulation(f); });
    schritt("graph: month, week, zoom", [&] { diagramme(f); });
    schritt("energy balance and its diagram", [&] { energiebilanz(f); });
    schritt("presentation report as PDF", [&] { praesentation(f); });
    schritt("parameter variation of three runs", [&] { variation(f); });
    schritt("design assistant to its proposal", [&] { assistent(f); });
    schablonen(f);
    schritt("save, close, reopen", [&] { speichernSchliessenOeffnen(f); });
  });
  boxen.SchliesseSchrittAb();  // the program's end asks nothing
  EXPECT_EQ(ergebnis, 0);
  std::printf("[ Rundgang ] %-44s %6.2f s\n", "the whole walk", sekundenSeit(anfang));
}

}  // namespace
