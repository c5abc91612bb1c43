/*
 * Runs the print driver and its preview window against small reports written to a temporary folder
 * and checks files, messages, page actions and opened addresses. A test writes an XML report, and
 * treiber() sets it on the shared driver together with layout, export folder and variant name.
 * ZeigeVorschau() then goes through the window, while LadeXml(), SetAusgabeart() and Drucke()
 * export without it. Dialogs reach the fixture's opener, so the checks on an open window sit in a
 * callback that runs before ZeigeVorschau() returns. The driver keeps its settings until
 * GibDruckObjektFrei(), which is why loops release it after each round.
 */
#include "app/fenster/vorschau/druckobjekt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QListWidget>
#include <QScrollBar>
#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "app/fenster/desktopdienst.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "app/renderer/berichtsatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/dialogoeffner.h"

namespace fs = std::filesystem;

namespace {

// One text row per page asked for, each on a page of its own.
std::string bericht(int seiten) {
  std::string xml =
      "<Projektbericht><Gruppe><Bezeichner>KopfFussZeile</Bezeichner><Variablen>"
      "<Zeilen Name=\"Projekttitel\" Wert=\"Projektbericht: Haus\" Typ=\"LL_TEXT\"/></Variablen>"
      "</Gruppe><Gruppe><Bezeichner>alles</Bezeichner><Felder>";
  // Numbers the rows from 0: bericht(3) yields the values Seite0, Seite1 and Seite2.
  for (int s = 0; s < seiten; ++s) xml += "<Zeilen Name=\"text\" Wert=\"Seite" + std::to_string(s) + "\" Typ=\"\"/>";
  return xml + "</Felder></Gruppe></Projektbericht>";
}

// The heading takes the project title from the report's variables. The gap of 230 after each
// "text" row leaves no room for a second one, so the page count equals the row count that
// bericht() was given; a smaller gap could break the page checks.
constexpr const char* Layout =
    "<Layout><Kopf><Zeile><Zelle text=\"{KopfFussZeile.Projekttitel}\"/></Zeile></Kopf>"
    "<Abschnitt gruppe=\"alles\"><Regel namen=\"text\"><Zeile><Zelle eintrag=\"text\"/></Zeile>"
    "<Abstand hoehe=\"230\"/></Regel></Abschnitt></Layout>";

// Swaps the process-wide temp path, desktop service and dialog opener for its own and puts the
// earlier ones back in TearDown(), so that no test leaves them changed for the next.
class Druckobjekt : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_temppfad = Pfade().Temppfad;
    Pfade().Temppfad = ordner.string();
    m_desktop = SetzeDesktopDienst(&desktop);
    // Counts every dialog that is opened. Without a callback the dialog counts as cancelled and is
    // never shown, so a test that expects no dialog cannot hang on one.
    m_oeffner = SetzeDialogOeffner([this](QDialog& dialog) {
      ++geoeffnet;
      return beimOeffnen ? beimOeffnen(dialog) : int(QDialog::Rejected);
    });
    layout = schreibe("Kurzbericht.lst", Layout);
    // The trailing slash matters: the tests build file names by plain concatenation, as in export_
    // + "Kurzbericht.pdf".
    export_ = pfad("export/");
  }
  void TearDown() override {
    // The driver goes first, while the opener, desktop and temp path it worked with are still the
    // test's own.
    GibDruckObjektFrei();
    SetzeDialogOeffner(m_oeffner);
    SetzeDesktopDienst(m_desktop);
    Pfade().Temppfad = m_temppfad;
    TestMitOrdner::TearDown();
  }

  // DruckObjekt() hands out one shared driver, so settings made here replace those of an earlier
  // call but leave others, such as the output kind, as they were. The slash in the variant name is
  // deliberate: it must turn up as "_" in file names.
  TPrintObject& treiber(const std::string& xml) {
    TPrintObject& d = DruckObjekt();
    d.SetXmlDatei(xml);
    d.SetProjektdatei(layout);
    d.SetExportordner(export_);
    d.SetVariantenname("Variante 1/2");
    return d;
  }

  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }

  TAufzeichnenderDesktop desktop;
  // Stands in for the user: it receives the dialog and returns its result code. The tests'
  // callbacks capture locals by reference, so a callback must not run after its test body has
  // ended.
  std::function<int(QDialog&)> beimOeffnen;
  int geoeffnet = 0;
  std::string layout, export_;

 private:
  std::string m_temppfad;
  TDesktopDienst* m_desktop = nullptr;
  TDialogOeffner m_oeffner;
};

TEST_F(Druckobjekt, VorschaudateiWeichtEinerNichtLoeschbarenAus) {
  TPrintObject& d = treiber(pfad("bericht.xml"));
  // An old preview that can be deleted is, and its name is used again.
  schreibe("export/Kurzbericht.pdf", "alt");
  // Asking for the name has a side effect: the call itself deletes the old file, as the next check
  // shows.
  EXPECT_EQ(d.Vorschaudatei(), export_ + "Kurzbericht.pdf");
  EXPECT_FALSE(fs::exists(export_ + "Kurzbericht.pdf"));
  // A folder of that name cannot be deleted: the next name with "a" before it.
  fs::create_directories(export_ + "Kurzbericht.pdf/belegt");
  EXPECT_EQ(d.Vorschaudatei(), export_ + "aKurzbericht.pdf");
  // With both names blocked by folders that are not empty, the prefix grows again:
  // Kurzbericht.pdf, aKurzbericht.pdf, aaKurzbericht.pdf.
  fs::create_directories(export_ + "aKurzbericht.pdf/belegt");
  EXPECT_EQ(d.Vorschaudatei(), export_ + "aaKurzbericht.pdf");
}

// With no export folder set, the driver uses "Projektbericht" below the temp path and creates it.
// A folder set without a trailing slash comes back with one.
TEST_F(Druckobjekt, ExportordnerFaelltAufDenArbeitsordnerZurueck) {
  TPrintObject& d = DruckObjekt();
  EXPECT_EQ(d.Exportordner(), pfad("Projektbericht/"));
  EXPECT_TRUE(fs::is_directory(pfad("Projektbericht")));
  d.SetExportordner(pfad("neu/tief"));
  EXPECT_EQ(d.Exportordner(), pfad("neu/tief/"));
}

TEST_F(Druckobjekt, FehlerZeigenDieMeldungUndKeineVorschau) {
  struct Fall {
    const char* name;
    std::string layout, xml;
  };
  const std::string gut = schreibe("gut.xml", bericht(1));
  const Fall faelle[] = {
      {"Vorlage fehlt", pfad("fehlt.lst"), gut},
      {"Vorlage kaputt", schreibe("kaputt.lst", "<Layout><Kopf>"), gut},
      {"Bericht fehlt", layout, pfad("fehlt.xml")},
      {"Bericht kaputt", layout, schreibe("kaputt.xml", "<Projektbericht><Gruppe>")},
      {"Bericht ohne Wurzel", layout, schreibe("wurzel.xml", "<Bericht/>")},
      {"Bericht mit halbem Tripel", layout,
       schreibe("halb.xml", "<Projektbericht><Gruppe><Felder><Zeilen Name=\"a\"/></Felder></Gruppe></Projektbericht>")},
  };
  for (const Fall& f : faelle) {
    meldungen.Meldungen.clear();
    TPrintObject& d = treiber(f.xml);
    // Overrides the fixture's layout that treiber() has just set, since two of the cases fail on
    // the layout and not on the report.
    d.SetProjektdatei(f.layout);
    EXPECT_FALSE(d.ZeigeVorschau()) << f.name;
    EXPECT_EQ(geoeffnet, 0) << f.name;
    ASSERT_EQ(meldungen.Meldungen.size(), 1u) << f.name;
    EXPECT_EQ(letzteMeldung().rfind("Der Projektbericht kann nicht gestartet werden. Fehler: ", 0), 0u) << f.name;
    // The fixed text is 56 characters long, so the check asks for at least two more.
    EXPECT_GT(letzteMeldung().size(), 57u) << f.name;  // a reason follows
    // A failed start leaves no half-made preview behind. fs::is_empty throws on a missing path, so
    // the folder itself must exist by now.
    EXPECT_TRUE(fs::is_empty(export_)) << f.name;
    GibDruckObjektFrei();
  }
}

TEST_F(Druckobjekt, WerteWerdenNurMitDerOptionUebersetzt) {
  const std::map<std::string, std::string> katalog = {{"Speicher", "Storage"}, {"Kommentar:", "Comment:"}};
  // An unknown text comes back unchanged. The function refers to the local catalogue, so it has to
  // be uninstalled before the test ends.
  SetzeUebersetzer([&](std::string_view id) {
    auto g = katalog.find(std::string(id));
    return g == katalog.end() ? std::string(id) : g->second;
  });
  const std::vector<std::string> werte = {"Speicher", "Kommentar:", "12.5", "01.02.2024", "/tmp/bild.png", ":", ""};
  // Group, name and type use the same word as a catalogue entry, so a translation that reached
  // beyond the values would show up.
  std::string xml = "<Projektbericht><Gruppe><Bezeichner>Speicher</Bezeichner><Felder>";
  for (const std::string& w : werte) xml += "<Zeilen Name=\"Speicher\" Wert=\"" + w + "\" Typ=\"Speicher\"/>";
  xml += "</Felder></Gruppe></Projektbericht>";
  const std::string datei = schreibe("werte.xml", xml);
  for (bool uebersetzen : {true, false}) {
    TPrintObject& d = treiber(datei);
    d.SetWerteUebersetzen(uebersetzen);
    d.LadeXml();
    ASSERT_EQ(d.Zeilen().Count(), static_cast<int>(werte.size()));
    for (int i = 0; i < d.Zeilen().Count(); ++i) {
      const TZeile& z = d.Zeilen().Zeile(i);
      const std::string& w = werte[static_cast<std::size_t>(i)];
      // "Speicher" becomes "Storage" with the option and stays "Speicher" without it; number,
      // date, path, lone colon and empty text have no entry and stay in both rounds.
      EXPECT_EQ(z.Wert(0), uebersetzen && katalog.count(w) ? katalog.at(w) : w);
      EXPECT_EQ(z.Name(0), "Speicher.Speicher");  // names and types stay
      EXPECT_EQ(z.Typ(0), "Speicher");
    }
    GibDruckObjektFrei();
  }
  SetzeUebersetzer({});
}

TEST_F(Druckobjekt, SpracheGiltFuerDenBerichtUndKehrtZurueck) {
  const std::string vorher = Uebersetzungssprache();
  SetzeUebersetzungssprache("deu");
  TPrintObject& d = DruckObjekt();
  d.SetSprache("en_us");
  // The second change must not overwrite the remembered language: the release goes back to "deu",
  // not to "en_us".
  d.SetSprache("fra");
  EXPECT_EQ(Uebersetzungssprache(), "fra");
  GibDruckObjektFrei();
  EXPECT_EQ(Uebersetzungssprache(), "deu");
  SetzeUebersetzungssprache(vorher);
}

// The states of the four page actions: first, previous, next, last.
std::vector<bool> seitenknoepfe(const TFMPreview& v) {
  return {v.FirstPage->isEnabled(), v.PreviousPage->isEnabled(), v.NextPage->isEnabled(), v.LastPage->isEnabled()};
}

TEST_F(Druckobjekt, VorschauBlaettertUndLoeschtIhreDateiDanach) {
  for (int seiten : {1, 3}) {
    TPrintObject& d = treiber(schreibe("bericht.xml", bericht(seiten)));
    // Lives outside the callback because the file is checked twice: it must exist while the window
    // is open and be gone once ZeigeVorschau() has returned.
    std::string vorschaudatei;
    beimOeffnen = [&](QDialog& dialog) {
      auto& v = dynamic_cast<TFMPreview&>(dialog);
      v.show();
      QApplication::processEvents();
      vorschaudatei = export_ + "Kurzbericht.pdf";
      EXPECT_TRUE(fs::exists(vorschaudatei));
      EXPECT_EQ(v.Seitenzahl(), seiten);
      EXPECT_EQ(v.windowTitle().toStdString(), "Vorschau des Projektberichts");
      if (seiten == 1) {
        EXPECT_EQ(seitenknoepfe(v), (std::vector<bool>{false, false, false, false}));
      } else {
        EXPECT_EQ(seitenknoepfe(v), (std::vector<bool>{false, false, true, true}));
        v.NextPage->trigger();
        EXPECT_EQ(v.Seite(), 1);
        EXPECT_EQ(seitenknoepfe(v), (std::vector<bool>{true, true, true, true}));
        v.LastPage->trigger();
        EXPECT_EQ(v.Seite(), 2);
        EXPECT_EQ(seitenknoepfe(v), (std::vector<bool>{true, true, false, false}));
        v.FirstPage->trigger();
        EXPECT_EQ(v.Seite(), 0);
        // Page 0 is the lower end: going back from there must leave the page alone and not reach
        // -1.
        v.PreviousPage->trigger();
        EXPECT_EQ(v.Seite(), 0);
      }
      // The fitted zoom z depends on the window, so the steps are checked relative to it: in gives
      // 2z, out twice gives z and then z/2, and fitting returns to z.
      const double eingepasst = v.Zoom();
      v.ZoomIn->trigger();
      EXPECT_DOUBLE_EQ(v.Zoom(), 2 * eingepasst);
      v.Zoomout->trigger();
      v.Zoomout->trigger();
      EXPECT_DOUBLE_EQ(v.Zoom(), eingepasst / 2);
      v.FitToPage->trigger();
      EXPECT_DOUBLE_EQ(v.Zoom(), eingepasst);
      v.FullScreenAc->trigger();
      EXPECT_TRUE(v.isFullScreen());
      v.FullScreenAc->trigger();
      EXPECT_FALSE(v.isFullScreen());
      // Help is off unless the report asks for it.
      EXPECT_FALSE(v.Help->isVisible());
      EXPECT_FALSE(v.MenuHilfe->menuAction()->isVisible());
      return int(QDialog::Rejected);
    };
    // True means that the preview was shown; closing the window with Rejected does not count as a
    // failure.
    EXPECT_TRUE(d.ZeigeVorschau());
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_FALSE(fs::exists(vorschaudatei));
    geoeffnet = 0;
    GibDruckObjektFrei();
  }
}

TEST_F(Druckobjekt, SpeichernAlsPdfLegtDieVariantenDateiAb) {
  const std::string xml = schreibe("bericht.xml", bericht(2));
  const std::string hilfe = schreibe("hilfe.html", "<html/>");
  beimOeffnen = [&](QDialog& dialog) {
    auto& v = dynamic_cast<TFMPreview&>(dialog);
    v.show();
    QApplication::processEvents();
    EXPECT_TRUE(v.Help->isVisible());
    EXPECT_TRUE(v.MenuHilfe->menuAction()->isVisible());
    // Despite its name, this action produces the variant's PDF and opens it.
    v.SaveAsRTF->trigger();
    v.Help->trigger();
    return int(QDialog::Rejected);
  };
  TVorschauBerichtanzeige anzeige;
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&anzeige);
  TBerichtauftrag auftrag;
  auftrag.XmlDatei = xml;
  auftrag.Projektdatei = layout;
  auftrag.Exportordner = export_;
  auftrag.Variantenname = "Variante 1/2";
  auftrag.HilfeKnopf = true;
  auftrag.Hilfedatei = hilfe;
  auftrag.Hilfekontext = 1;
  EXPECT_TRUE(ZeigeBerichtAn(auftrag, true));
  // The display is a local object, so the earlier one is put back before it goes out of scope.
  SetzeBerichtanzeige(vorher);
  const std::string pdf = export_ + "Variante 1_2 Kurzbericht.pdf";
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(xml));  // deleted as asked
  EXPECT_FALSE(fs::exists(export_ + "Kurzbericht.pdf"));
  // The order follows the two triggers: first the PDF, then the help file with the help context 1
  // as its anchor.
  EXPECT_EQ(desktop.Adressen, (std::vector<std::string>{pdf, "file://" + hilfe + "#1"}));
}

// Without a viewer the user is told where the PDF lies and may open its
// folder; declined, nothing more is opened.
TEST_F(Druckobjekt, SpeichernAlsPdfOhneBetrachterNenntDenOrt) {
  const std::string xml = schreibe("bericht.xml", bericht(2));
  // The desktop now reports that it could not open the address, which leads to the message with
  // the question.
  desktop.Antwort = false;
  for (const int antwort : {int{mrYes}, int{mrNo}}) {
    SCOPED_TRACE(antwort);
    desktop.Adressen.clear();
    meldungen.Antworten = {antwort};
    TPrintObject& d = treiber(xml);
    d.LadeXml();
    d.SetAusgabeart("RTF");
    const std::string pdf = export_ + "Variante 1_2 Kurzbericht.pdf";
    // Without this the second round would find the first round's file and open the save dialog,
    // which the fixture cancels, and Drucke() would return false.
    fs::remove(pdf);
    ASSERT_TRUE(d.Drucke());
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_NE(letzteMeldung().find(pdf), std::string::npos) << letzteMeldung();
    std::vector<std::string> erwartet{pdf};
    // The PDF is tried in both rounds; the folder follows only after a yes.
    if (antwort == mrYes) erwartet.push_back(export_);
    EXPECT_EQ(desktop.Adressen, erwartet);
    GibDruckObjektFrei();
  }
}

// Two reports of one variant go to two files; a file there already is
// replaced only through the save dialog, which asks before it does, and
// cancelled nothing is written.
TEST_F(Druckobjekt, JederBerichtHatSeineDateiUndNichtsWirdUngefragtErsetzt) {
  const std::string xml = schreibe("bericht.xml", bericht(1));
  const std::string enev = schreibe("Enev.lst", Layout);
  const auto exportiere = [&](const std::string& vorlage) {
    TPrintObject& d = treiber(xml);
    d.SetProjektdatei(vorlage);
    d.LadeXml();
    d.SetAusgabeart("RTF");
    const bool geschrieben = d.Drucke();
    GibDruckObjektFrei();
    return geschrieben;
  };
  ASSERT_TRUE(exportiere(layout));
  ASSERT_TRUE(exportiere(enev));
  const std::string kurz = export_ + "Variante 1_2 Kurzbericht.pdf", zweiter = export_ + "Variante 1_2 Enev.pdf";
  EXPECT_EQ(desktop.Adressen, (std::vector<std::string>{kurz, zweiter}));
  EXPECT_EQ(geoeffnet, 0);  // nothing was there to replace

  // Again: the save dialog opens on the file; cancelled, the file stays as it was.
  const auto vorher = fs::last_write_time(kurz);
  std::string angeboten, titel;
  beimOeffnen = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName().toStdString(), "SpeichernDialog");
    angeboten = static_cast<QFileDialog&>(dialog).selectedFiles().value(0).toStdString();
    titel = dialog.windowTitle().toStdString();
    return int(QDialog::Rejected);
  };
  desktop.Adressen.clear();
  EXPECT_FALSE(exportiere(layout));
  EXPECT_EQ(geoeffnet, 1);
  EXPECT_EQ(angeboten, kurz);
  EXPECT_NE(titel.find("Variante 1_2 Kurzbericht.pdf"), std::string::npos) << titel;
  EXPECT_EQ(fs::last_write_time(kurz), vorher);
  EXPECT_TRUE(desktop.Adressen.empty());
  // Cancelling is the user's choice and not an error, so no message may appear.
  EXPECT_TRUE(meldungen.Meldungen.empty()) << letzteMeldung();
  // Another name chosen: written there, the old file kept.
  const std::string anders = export_ + "anders.pdf";
  beimOeffnen = [&](QDialog& dialog) {
    // The dialog is never run: choosing the file and returning Accepted is enough for the driver
    // to take the new name.
    static_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(anders));
    return int(QDialog::Accepted);
  };
  EXPECT_TRUE(exportiere(layout));
  EXPECT_TRUE(fs::is_regular_file(anders));
  EXPECT_EQ(fs::last_write_time(kurz), vorher);
  EXPECT_EQ(desktop.Adressen, (std::vector<std::string>{anders}));
}

// The thumbnail column opens at its top with the page shown marked, also
// once every thumbnail is drawn.
TEST_F(Druckobjekt, DieMiniaturenBeginnenBeiDerErstenSeite) {
  TPrintObject& d = treiber(schreibe("bericht.xml", bericht(8)));
  beimOeffnen = [&](QDialog& dialog) {
    auto& v = dynamic_cast<TFMPreview&>(dialog);
    v.resize(900, 500);
    v.show();
    // One round of events may not be enough to draw all eight thumbnails, and a late one could
    // still move the column.
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
    // Found by its object name; findChild returns null if the window names the list differently.
    auto* miniaturen = v.findChild<QListWidget*>("Miniaturen");
    EXPECT_EQ(v.Seite(), 0);
    EXPECT_EQ(miniaturen->currentRow(), 0);
    EXPECT_EQ(miniaturen->verticalScrollBar()->value(), 0);
    EXPECT_EQ(miniaturen->horizontalScrollBar()->value(), 0);
    // The rectangle is relative to the viewport, so it lies inside only if the column has not
    // scrolled away from its first entry.
    const QRect erste = miniaturen->visualItemRect(miniaturen->item(0));
    EXPECT_TRUE(miniaturen->viewport()->rect().contains(erste))
        << erste.left() << "," << erste.top() << " " << erste.width() << "x" << erste.height() << " in "
        << miniaturen->viewport()->width() << "x" << miniaturen->viewport()->height();
    // The column runs down, one thumbnail under the other.
    EXPECT_GT(miniaturen->visualItemRect(miniaturen->item(1)).top(), erste.bottom());
    // The same left edge rules out a second column beside the first.
    EXPECT_EQ(miniaturen->visualItemRect(miniaturen->item(1)).left(), erste.left());
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(d.ZeigeVorschau());
}

}  // namespace
