// The graph window, driven offscreen: the back buffer and the curve hit
// test, painting order, margins of screen, page and picture, the menus the
// data allow, keys, the clipboard, the table view and its file, and the
// title dialog.
#include "app/ergebnisgrafik/fenster/grafikform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/ergebnisgrafik/dlg/titeldlg.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// {2.0f} is a line in kWh, {5.0f, 0, 4} a line in kW and {4.0f, 1} a bar in kWh. The tests count
// on curves of one unit sharing a y axis, so the unit decides how many axes appear.
struct TKurvenvorgabe {
  float Wert;
  uint8_t Darstellung = 0;
  int32_t Einheit = 1;  // 1 kWh, 4 kW
};

// A day of hourly samples, each curve rising through the day from its value.
std::pair<std::unique_ptr<Tgr_Grafikrecord>, Kurvenwerte> tagesgrafik(const std::vector<TKurvenvorgabe>& kurven,
                                                                      uint8_t zeitachse = 1, int32_t anzahl = 24,
                                                                      double schritt = 60) {
  auto record = NeuerGrafikrecord(0);
  record->AnzahlKurven = static_cast<int32_t>(kurven.size());
  record->Anzeigen = 1;
  record->Titel = "Testanlage";
  record->TitelSichtbar = 1;
  record->LegendeSichtbar = 1;
  record->Zeitachsenflag = zeitachse;
  Kurvenwerte werte;
  for (size_t k = 0; k < kurven.size(); ++k) {
    record->Kurven[k].Bezeichnung = "Kurve " + std::to_string(k);
    record->Kurven[k].Darstellung = kurven[k].Darstellung;
    record->Einheiten[k].Einheitenindex = kurven[k].Einheit;
    // The bound is inclusive, so 24 steps give 25 samples. A curve from 2.0 climbs by 0.25 a step
    // to 7.75 at i = 23 and drops back to 2.0 at i = 24, where the remainder starts again.
    for (int i = 0; i <= anzahl; ++i) werte[k].Reihe1.push_back(kurven[k].Wert + static_cast<float>(i % 24) / 4);
  }
  record->Zeitachse.Anzahl = anzahl;
  record->Zeitachse.Datenschritt = schritt;
  record->Zeitachse.Art = 1;
  return {std::move(record), std::move(werte)};
}

// Holds one graph window per test and answers its dialogs from code, so that no test waits for a
// user. A test calls zeige first, as bild and pixelIn read the window it creates and paints, and
// sets antwort before triggering a dialog; with antwort empty the dialog counts as cancelled.
class GrafikFormTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      geoeffnet.push_back(StdText(d.objectName()));
      return antwort ? antwort(d) : static_cast<int>(QDialog::Rejected);
    });
  }
  void TearDown() override {
    // The window goes first, while the dialog opener is still installed. The opener captures the
    // fixture and so must be replaced before the fixture itself goes.
    form.reset();
    SetzeDialogOeffner(m_vorher);
    UiTest::TearDown();
  }

  // The window at a paint box of the size, painted once.
  TGrafikForm& zeige(const std::vector<TKurvenvorgabe>& kurven, int breite = 800, int hoehe = 600,
                     uint8_t zeitachse = 1) {
    form = std::make_unique<TGrafikForm>();
    auto [record, werte] = tagesgrafik(kurven, zeitachse);
    form->Baue(std::move(record), std::move(werte));
    form->show();
    // The size is fixed after show and the events run before the grab, so the layout is settled
    // when the grab forces a paint. The tests use plot positions, hit rectangles and the buffer
    // only from then on.
    form->PaintBox1().setFixedSize(breite, hoehe);
    QApplication::processEvents();
    form->PaintBox1().grab();
    return *form;
  }

  // Dereferences the buffer unchecked, so the paint box must have been painted before. A later
  // change to the model shows here only after another grab.
  QImage bild() const { return form->PaintBox1().Puffer()->Bild(); }

  TPunkt pixelIn(TFarbe farbe) const {
    const QImage b = bild();
    TGrafikModell& m = form->Modell();
    // Walks column by column from 10 pixels inside the left edge, top down in each, so the hit is
    // the topmost matching pixel of the leftmost matching column. PlotY(1) is the upper edge,
    // PlotY(0) the lower. No match gives -1, -1, which callers check before using the point.
    for (int x = m.PlotX(0) + 10; x < m.PlotX(1) - 10; ++x)
      for (int y = m.PlotY(1) + 1; y < m.PlotY(0); ++y)
        if (FarbeAusQt(b.pixelColor(x, y)) == farbe) return {x, y};
    return {-1, -1};
  }

  std::unique_ptr<TGrafikForm> form;
  std::vector<std::string> geoeffnet;
  std::function<int(QDialog&)> antwort;

 private:
  TDialogOeffner m_vorher;
};

TEST_F(GrafikFormTest, TheBackBufferShowsTheCurvesAndAClickSelectsWhatItShows) {
  TGrafikForm& f = zeige({{2.0f}, {5.0f, 0, 4}});
  TGrafikModell& m = f.Modell();
  const TPunkt p = pixelIn(Kurvenfarben[1]);
  ASSERT_GE(p.X, 0);
  QTest::mouseClick(&f.PaintBox1(), Qt::LeftButton, {}, QPoint(p.X, p.Y));
  EXPECT_EQ(m.Selektor.Auswahl, m.Kurven[1].get());
  EXPECT_TRUE(f.findChild<QToolButton*>("Liniechange")->isEnabled());
  EXPECT_FALSE(f.findChild<QToolButton*>("Rasterchangebtn")->isEnabled());
  // The border of a hit rectangle is outside it.
  const TRechteck& r = m.Zeitachse->Trefferrechteck;
  // The click at Left itself must miss the axis. It also clears the curve selected above, and the
  // null selection is what shows the miss.
  QTest::mouseClick(&f.PaintBox1(), Qt::LeftButton, {}, QPoint(r.Left, (r.Top + r.Bottom) / 2));
  EXPECT_EQ(m.Selektor.Auswahl, nullptr);
  // Moving shows the position in the last clicked axis's units.
  QTest::mouseMove(&f.PaintBox1(), QPoint(m.PlotX(0.5), m.PlotY(0.5)));
  EXPECT_EQ(StdText(f.findChild<QLabel*>("Label1")->text()).rfind("Akt.Datum:", 0), 0u);
}

TEST_F(GrafikFormTest, LinesLieOverTheGridAndTheGridOverBars) {
  // Both curves start at 4.0 in kWh and take the same values, so the bar and the line coincide on
  // one axis and the drawing order becomes visible.
  TGrafikForm& f = zeige({{4.0f, 1}, {4.0f}});
  TGrafikModell& m = f.Modell();
  ASSERT_EQ(m.YAchsen.size(), 1u);
  m.YAchsen[0]->Bereich.Raster = 2;
  f.PaintBox1().grab();
  const QImage b = bild();
  // The line curve's pixel at a grid height inside a bar.
  const TPunkt linie = pixelIn(Kurvenfarben[1]);
  ASSERT_GE(linie.X, 0);
  EXPECT_EQ(FarbeAusQt(b.pixelColor(linie.X, linie.Y)), Kurvenfarben[1]);
  const TPunkt balken = pixelIn(Kurvenfarben[0]);
  ASSERT_GE(balken.X, 0);
  bool rasterImBalken = false;
  // Looks down the bar's column for a grey grid pixel with the bar's colour two pixels below. Bars
  // painted after the grid would cover it and none would be found.
  for (int y = m.PlotY(1); y < m.PlotY(0); ++y)
    if (FarbeAusQt(b.pixelColor(balken.X, y)) == RGBFarbe(128, 128, 128) &&
        FarbeAusQt(b.pixelColor(balken.X, y + 2)) == Kurvenfarben[0])
      rasterImBalken = true;
  EXPECT_TRUE(rasterImBalken);
}

TEST_F(GrafikFormTest, FontsFollowThePaintBoxAndAPlainGraphHasNoViewMenu) {
  TGrafikForm& f = zeige({{2.0f}}, 600, 400, 0);
  std::vector<int32_t> hoehen;
  for (size_t k = 0; k < 8; k += 2) hoehen.push_back(f.Modell().Schriften[k].Hoehe);
  EXPECT_EQ(hoehen, (std::vector<int32_t>{11, 12, 13, 14}));
  EXPECT_FALSE(f.findChild<QMenu*>("Anzeigen1")->menuAction()->isVisible());
}

TEST_F(GrafikFormTest, TheMenusFollowTheCurvesAndTheData) {
  TGrafikForm& f = zeige({{2.0f}, {3.0f}});
  EXPECT_TRUE(f.findChild<QMenu*>("Anzeigen1")->menuAction()->isVisible());
  EXPECT_TRUE(f.findChild<QAction*>("Tag1")->isVisible());
  EXPECT_FALSE(f.findChild<QAction*>("Monat1")->isVisible());  // a day of data
  EXPECT_EQ(StdText(f.findChild<QAction*>("MYAchse1")->text()), "1. Achse kWh");
  EXPECT_FALSE(f.findChild<QAction*>("MYAchse2")->isVisible());
  EXPECT_TRUE(f.findChild<QMenu*>("MKurve1")->menuAction()->isVisible());
  EXPECT_FALSE(f.findChild<QMenu*>("MKurve2")->menuAction()->isVisible());
  QMenu* kurven = f.findChild<QMenu*>("Kurve2");
  // Emitting the signal stands for opening the menu. With two visible curves either may be hidden;
  // once the second is hidden, the first is the last one left and its item locks, while the hidden
  // curve's item stays usable to bring it back.
  emit kurven->aboutToShow();
  EXPECT_TRUE(f.findChild<QAction*>("unsichtbar1")->isEnabled());
  f.findChild<QAction*>("unsichtbar2")->trigger();
  emit kurven->aboutToShow();
  EXPECT_FALSE(f.findChild<QAction*>("unsichtbar1")->isEnabled());
  EXPECT_TRUE(f.findChild<QAction*>("unsichtbar2")->isChecked());
  EXPECT_TRUE(f.findChild<QAction*>("unsichtbar2")->isEnabled());
}

TEST_F(GrafikFormTest, CtrlCCopiesSvgAndPngWithoutSelectionAndCtrlShiftCDoesNot) {
  TGrafikForm& f = zeige({{2.0f}, {5.0f, 0, 4}});
  const TPunkt p = pixelIn(Kurvenfarben[0]);
  QTest::mouseClick(&f.PaintBox1(), Qt::LeftButton, {}, QPoint(p.X, p.Y));
  ASSERT_EQ(f.Modell().Selektor.Auswahl, f.Modell().Kurven[0].get());
  // Starts from an empty clipboard and tries the shifted key first. In the other order the picture
  // from plain Ctrl+C would still be there and the check could not tell the two keys apart.
  QApplication::clipboard()->clear();
  QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* leer = QApplication::clipboard()->mimeData();
  EXPECT_TRUE(leer == nullptr || !leer->hasImage());
  QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* daten = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(daten != nullptr && daten->hasImage());
  EXPECT_TRUE(daten->data("image/svg+xml").startsWith("<?xml"));
  const QImage kopie = qvariant_cast<QImage>(daten->imageData());
  EXPECT_EQ(kopie.size(), QSize(800, 600));
  EXPECT_EQ(f.Modell().Selektor.Auswahl, nullptr);
  EXPECT_EQ(f.Modell().Kurven[0]->Ausgewaehlt, 0);
  // The picture's plot uses the margins of pages.
  EXPECT_EQ(f.Modell().PlotRechts, 720);  // 90 %
  // The screen has its own margins again.
  f.PaintBox1().grab();
  EXPECT_EQ(f.Modell().PlotRechts, 760);
}

TEST_F(GrafikFormTest, APortraitPageIsPrintedInItsUpperHalf) {
  TGrafikForm& f = zeige({{2.0f}});
  const std::string pdf = pfad("grafik.pdf");
  antwort = [&](QDialog& d) {
    // The cast is unchecked and holds only because the print button opens this dialog; the name
    // check after the click confirms it.
    auto& dialog = static_cast<QPrintDialog&>(d);
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(QtText(pdf));
    dialog.printer()->setPageOrientation(QPageLayout::Portrait);
    return static_cast<int>(QDialog::Accepted);
  };
  f.findChild<QToolButton*>("Druckbtn")->click();
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"PrintDialog1"});
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const TRechteck seite = f.Modell().Flaeche;
  EXPECT_GT(seite.Right, seite.Bottom);  // half a portrait page is wider than high
  EXPECT_EQ(f.Modell().PlotRechts, static_cast<int>(std::nearbyint(0.9 * seite.Right)));
  EXPECT_EQ(f.Zeichnen, 1);
  const std::string png = pfad("seite");
  // Needs pdftoppm on the path. It renders the page at 30 dpi, and -singlefile keeps the page
  // number out of the name, so the picture is seite.png.
  ASSERT_EQ(std::system(("pdftoppm -r 30 -png -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
  const QImage s(QtText(png + ".png"));
  ASSERT_FALSE(s.isNull());
  int obenDunkel = 0, untenDunkel = 0;
  // Counts pixels darker than 200 of 255 in each half. The upper half needs more than 100 to prove
  // that something was printed, the lower must have none.
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (qGray(s.pixel(x, y)) < 200) ++(y < s.height() / 2 ? obenDunkel : untenDunkel);
  EXPECT_GT(obenDunkel, 100);
  EXPECT_EQ(untenDunkel, 0);
}

TEST_F(GrafikFormTest, TheTableViewCopiesAndSavesInTheResultFolder) {
  TGrafikForm& f = zeige({{2.0f}, {3.0f}, {4.0f, 0, 4}});
  f.Ordner = pfad("");
  f.findChild<QAction*>("Tabelle1")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(f.Tabellenansicht());
  EXPECT_TRUE(f.findChild<QTableView*>("StringGrid1")->isVisible());
  EXPECT_FALSE(f.PaintBox1().isVisible());
  EXPECT_FALSE(f.findChild<QToolButton*>("Druckbtn")->isVisible());
  EXPECT_TRUE(f.findChild<QAction*>("speichern2")->isVisible());
  EXPECT_FALSE(f.findChild<QAction*>("Drucken2")->isVisible());
  const QTableView& grid = *f.findChild<QTableView*>("StringGrid1");
  ASSERT_GE(grid.model()->rowCount(), 24);
  QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
  const QStringList zeilen = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_GE(zeilen.size(), 3);
  EXPECT_EQ(zeilen[0], QStringLiteral("Testanlage"));
  EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral("\t Kurve 0\t Kurve 1\t Kurve 2"))) << StdText(zeilen[1]);
  antwort = [&](QDialog& d) {
    auto& dialog = static_cast<QFileDialog&>(d);
    // Taking the parent of a path that ends in a separator removes only the separator, which
    // absolutePath does not have either.
    EXPECT_EQ(std::filesystem::path(StdText(dialog.directory().absolutePath())),
              std::filesystem::path(pfad("")).lexically_normal().parent_path());
    dialog.selectFile(QtText(pfad("tabelle.txt")));
    return static_cast<int>(QDialog::Accepted);
  };
  f.findChild<QAction*>("speichern2")->trigger();
  std::ifstream datei(pfad("tabelle.txt"), std::ios::binary);
  std::string erste;
  // The file has no title, so its first line is the clipboard's second. The stream is binary and
  // getline stops at LF, so the CR stays and has to be appended to the expected text.
  std::getline(datei, erste);
  EXPECT_EQ(QtText(erste), zeilen[1] + "\r");
  f.findChild<QAction*>("Grafik1")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(f.PaintBox1().isVisible());
  EXPECT_TRUE(f.findChild<QToolButton*>("Druckbtn")->isVisible());
}

TEST_F(GrafikFormTest, TheTitleDialogEditsTheTitleOfAtMost255Characters) {
  TGrafikForm& f = zeige({{2.0f}});
  antwort = [](QDialog& d) {
    auto* edit = d.findChild<QLineEdit*>("Edit1");
    EXPECT_EQ(edit->text(), QStringLiteral("Testanlage"));
    EXPECT_EQ(edit->maxLength(), 255);
    edit->setText(QStringLiteral("Neu"));
    return static_cast<int>(QDialog::Accepted);
  };
  const TRechteck& r = f.Modell().Titelfeld->Trefferrechteck;
  const QPoint mitte((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  QTest::mouseClick(&f.PaintBox1(), Qt::LeftButton, {}, mitte);
  QTest::mouseDClick(&f.PaintBox1(), Qt::LeftButton, {}, mitte);
  // One entry only: the single click before the double click must not open the dialog.
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"Tbezeichner1"});
  EXPECT_EQ(f.Modell().Titelfeld->Text, "Neu");
}

TEST_F(GrafikFormTest, DraggingAFrameZoomsToTheValuesUnderItsCornersAndZoomBackReturns) {
  TGrafikForm& f = zeige({{2.0f}});
  TGrafikModell& m = f.Modell();
  const TYAchse& achse = *m.YAchsen[0];
  // The frame runs from 6:00 at 90 % of the plot height to 18:00 at 40 %. The values under its
  // corners are read before the drag, because the zoom changes the scale that PixelYZuWert uses.
  const QPoint a(m.Metaobjekt->ZeitZuPixelX(6 * 60), m.PlotY(0.9));
  const QPoint b(m.Metaobjekt->ZeitZuPixelX(18 * 60), m.PlotY(0.4));
  const double oben = achse.PixelYZuWert(a.y()), unten = achse.PixelYZuWert(b.y());
  QTest::mousePress(&f.PaintBox1(), Qt::LeftButton, {}, a);
  ASSERT_EQ(m.Selektor.Auswahl, nullptr);
  QMouseEvent ziehen(QEvent::MouseMove, QPointF(b), f.PaintBox1().mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(&f.PaintBox1(), &ziehen);
  auto* rahmen = f.PaintBox1().findChild<QRubberBand*>();
  ASSERT_NE(rahmen, nullptr);
  EXPECT_EQ(rahmen->geometry(), QRect(a, b));
  QTest::mouseRelease(&f.PaintBox1(), Qt::LeftButton, {}, b);
  EXPECT_FALSE(rahmen->isVisible());
  const TZeitachsensatz& z = m.Zeitachse->Z;
  EXPECT_EQ(m.Zeitachse, m.Tagesachse.get());
  // The corners lie at 360 and 1080 minutes, so the window starts at 360 and is 720 wide. A range
  // set by the frame also ends the axis's automatic scaling.
  EXPECT_DOUBLE_EQ(z.Fensteranfang, 6 * 60);
  EXPECT_DOUBLE_EQ(z.Fensterbreite, 12 * 60);
  EXPECT_EQ(achse.Bereich.Automatisch, 0);
  // Down to the tick under the frame, where the time axis stays.
  EXPECT_LE(achse.Bereich.Minimum, unten);
  EXPECT_GT(achse.Bereich.Minimum, unten - achse.Bereich.Hauptintervall);
  EXPECT_DOUBLE_EQ(achse.Bereich.Maximum, oben);

  QAction* zurueck = f.findChild<QAction*>("ZoomZurueck1");
  emit f.findChild<QMenu*>("Anzeigen1")->aboutToShow();
  ASSERT_TRUE(zurueck->isEnabled());
  zurueck->trigger();
  EXPECT_DOUBLE_EQ(z.Fensteranfang, 0);
  EXPECT_DOUBLE_EQ(z.Fensterbreite, 1440);
  EXPECT_EQ(achse.Bereich.Automatisch, 1);
  // One zoom was made and undone, so nothing is left to go back to.
  emit f.findChild<QMenu*>("Anzeigen1")->aboutToShow();
  EXPECT_FALSE(zurueck->isEnabled());
}

}  // namespace
