// The roof layout drawn on Qt: the view on the default roof area, what each
// object draws on a screen and on a picture, and a module dragged with the
// mouse in the roof view.
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/farben.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/tests/uitest.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/feldmodul.h"
#include "plugins/collectorlib/dach/gesamtdach.h"
#include "plugins/collectorlib/dach/sperrflaeche.h"
#include "plugins/collectorlib/dlg/dachansicht.h"

namespace {

// A Qt surface that also keeps every text with its place and turn.
class TTextflaeche : public TQtZeichenflaeche {
 public:
  using TQtZeichenflaeche::TQtZeichenflaeche;
  struct TText {
    int32_t x, y;
    std::string text;
    bool gedreht;
  };
  void Text(int32_t x, int32_t y, const std::string& text) override {
    Texte.push_back({x, y, text, SchriftGedreht()});
    TQtZeichenflaeche::Text(x, y, text);
  }
  std::vector<TText> Texte;
};

TFarbe farbe(const QImage& bild, int x, int y) { return FarbeAusQt(bild.pixelColor(x, y)); }

// How often the colour starts anew along the row from x = von to bis.
int laeufe(const QImage& bild, int y, int von, int bis, TFarbe f) {
  int anzahl = 0;
  for (int x = von; x <= bis; ++x) anzahl += farbe(bild, x, y) == f && (x == von || farbe(bild, x - 1, y) != f);
  return anzahl;
}

class DachZeichnung : public ::testing::Test {
 protected:
  void SetUp() override {
    dach.InitDaten();
    dach.SetzeVorgaben();
    dach.Modultypen = {{1, 3, "Kollektor", 2.0, 1.0}};
    alleFelderBelegen(*flaeche());
  }
  void TearDown() override { dach.Leeren(); }

  TDachObj* flaeche() { return dach.DachObj(); }
  TFeldObj* feld() { return dynamic_cast<TFeldObj*>(flaeche()->Kinder().front().Objekt.get()); }

  // The roof area drawn into a picture of 1000 x 600 pixels.
  QImage zeichne(bool bildschirm, std::vector<TTextflaeche::TText>* texte = nullptr) {
    QImage bild(1000, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    TTextflaeche f(bild);
    f.SetzeBildschirm(bildschirm);
    flaeche()->SetzeAnsicht(0, 0, 1000, 600);
    flaeche()->Zeichne(f);
    f.Abschliessen();
    if (texte) *texte = f.Texte;
    return bild;
  }

  TGesamtDachObj dach{nullptr};
};

TEST_F(DachZeichnung, ViewFitsTheRoofAreaInsideABorder) {
  zeichne(true);
  const TAnsicht& a = flaeche()->Ansicht;
  EXPECT_EQ(a.UrsprungX, 100);
  EXPECT_EQ(a.UrsprungY, 500);
  EXPECT_DOUBLE_EQ(a.Massstab, 40.0);
  const std::vector<TPunkt> ecken = feld()->Bildpunkte();
  EXPECT_EQ(ecken[0].X, 140);
  EXPECT_EQ(ecken[0].Y, 460);
  EXPECT_DOUBLE_EQ(flaeche()->PixelZuMeterX(60), 0.0);  // left of the origin
  EXPECT_DOUBLE_EQ(flaeche()->PixelZuMeterX(180), 2.0);
  EXPECT_DOUBLE_EQ(flaeche()->PixelZuMeterY(580), 0.0);  // below the origin
  EXPECT_DOUBLE_EQ(flaeche()->PixelZuMeterY(380), 3.0);

  // An outline without extent keeps the scale it had.
  flaeche()->SetzeGroesse(0, 10);
  flaeche()->SetzeAnsicht(0, 0, 500, 300);
  EXPECT_DOUBLE_EQ(flaeche()->Ansicht.Massstab, 40.0);
  EXPECT_EQ(flaeche()->Ansicht.UrsprungX, 50);
  TFeldItemObj neu(nullptr);
  neu.SetzeAnsicht(0, 0, 500, 300);  // no corners yet: 1 pixel per metre
  EXPECT_DOUBLE_EQ(neu.Ansicht.Massstab, 1.0);
}

TEST_F(DachZeichnung, RulersAndSideNamesStandBesideTheRoof) {
  std::vector<TTextflaeche::TText> texte;
  zeichne(true, &texte);
  std::vector<std::string> senkrecht, waagerecht;
  for (const auto& t : texte) {
    if (t.x == 55) senkrecht.push_back(t.text);
    if (t.y == 520) waagerecht.push_back(t.text);
  }
  ASSERT_EQ(senkrecht.size(), 12u);
  EXPECT_EQ(senkrecht.front(), "0");
  EXPECT_EQ(senkrecht.back(), "11");
  ASSERT_EQ(waagerecht.size(), 22u);
  EXPECT_EQ(waagerecht.back(), "21");

  struct Name {
    const char* text;
    int32_t x, y;
    bool gedreht;
  } namen[] = {
      {"First", 500, 50, false},
      {"Traufe", 500, 540, false},
      {"Giebelseite West", 11, 366, true},
      {"Giebelseite Ost", 940, 366, true},
  };
  for (const Name& n : namen) {
    SCOPED_TRACE(n.text);
    int gefunden = 0;
    for (const auto& t : texte)
      if (t.text == n.text) {
        ++gefunden;
        EXPECT_EQ(t.x, n.x);
        EXPECT_EQ(t.y, n.y);
        EXPECT_EQ(t.gedreht, n.gedreht);
      }
    EXPECT_EQ(gefunden, 1);
  }
}

TEST_F(DachZeichnung, FieldFrameOnlyOnTheScreenModulesEverywhere) {
  for (const bool bildschirm : {true, false}) {
    SCOPED_TRACE(bildschirm ? "screen" : "picture");
    const QImage bild = zeichne(bildschirm);
    EXPECT_EQ(farbe(bild, 120, 480), RGBFarbe(255, 108, 108));  // roof, outside the usable area
    EXPECT_EQ(farbe(bild, 500, 200), RGBFarbe(255, 108, 108));  // roof, inside the usable area
    // The field's upper edge (5 m) lies above its modules.
    EXPECT_EQ(laeufe(bild, 300, 150, 380, FarbeGelb) > 0, bildschirm);
    // The first module from (1, 1) to (3, 2) m: three columns, one row.
    EXPECT_EQ(farbe(bild, 150, 450), FarbeDesktop);
    EXPECT_EQ(laeufe(bild, 440, 141, 219, FarbeWeiss), 2);
    EXPECT_EQ(laeufe(bild, 440, 141, 219, FarbeDesktop), 3);
    int weissSenkrecht = 0;
    for (int y = 421; y < 460; ++y) weissSenkrecht += farbe(bild, 150, y) == FarbeWeiss;
    EXPECT_EQ(weissSenkrecht, 0);
  }
}

TEST_F(DachZeichnung, BlockedAreaIsHatchedAndSelectionShowsHandles) {
  auto sperr = std::make_unique<TSperrFlaecheObj>(flaeche());
  sperr->InitDaten();
  sperr->SetzeVorgaben();
  flaeche()->FuegeKindHinzu(std::move(sperr));
  QImage bild = zeichne(true);
  // The 1 m square at (1, 6.5) m: pixels 140 to 180, 200 to 240.
  int schwarz = 0, rot = 0;
  for (int x = 142; x < 179; ++x) {
    schwarz += farbe(bild, x, 220) == FarbeSchwarz;
    rot += farbe(bild, x, 220) == RGBFarbe(255, 108, 108);
  }
  EXPECT_GT(schwarz, 3);
  EXPECT_GT(rot, 3);  // hatched, not filled
  EXPECT_NE(farbe(bild, 139, 461), FarbeGelb);  // no handle at the field's corner yet
  flaeche()->MausGedrueckt(TMausKnopf::Links, 0, 380, 330);  // inside the field, beside the modules
  EXPECT_TRUE(feld()->Ausgewaehlt);
  bild = zeichne(true);
  EXPECT_EQ(farbe(bild, 139, 461), FarbeGelb);
}

// A module dragged by 2 m in the roof view: to a free place it moves; onto
// a neighbour it ends at the nearest free place; with none within 1 m it
// stays and beeps.
TEST(DachAnsicht, DraggedModuleLandsOnAFreePlace) {
  TDachAnsicht ansicht;
  ansicht.resize(1000, 600);
  ansicht.SetzeModultypen({{1, 1, "Kollektor", 2.0, 1.0}});
  auto& feld = dynamic_cast<TFeldObj&>(*ansicht.Dach().DachObj()->Kinder().front().Objekt);
  ASSERT_EQ(feld.Kinder().size(), 9u);
  TZaehlenderSignalton piepser;
  TSignalton* const vorher = SetzeSignalton(&piepser);
  while (feld.Kinder().size() > 3) feld.EntferneKind(feld.Kinder().size() - 1);  // the first row stays
  ansicht.NeuZeichnen();
  const auto modul = [&](size_t i) -> TPaintable& { return dynamic_cast<TPaintable&>(*feld.Kinder()[i].Objekt); };
  const auto ziehe = [&](QPoint von, QPoint bis) {
    QMouseEvent druck(QEvent::MouseButtonPress, von, ansicht.mapToGlobal(von), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&ansicht, &druck);
    QMouseEvent zug(QEvent::MouseMove, bis, ansicht.mapToGlobal(bis), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&ansicht, &zug);
    QMouseEvent los(QEvent::MouseButtonRelease, bis, ansicht.mapToGlobal(bis), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(&ansicht, &los);
  };

  // The first module, (1, 1) to (3, 2) m on the roof, up by 80 pixels.
  ziehe({180, 440}, {180, 360});
  EXPECT_TRUE(modul(0).Ausgewaehlt);
  EXPECT_DOUBLE_EQ(modul(0).Position.X, 0.0);
  EXPECT_DOUBLE_EQ(modul(0).Position.Y, 2.0);
  // The second one, at 2.05 m in the field, up beside it: it would touch the
  // first one's gap and moves right to the first free pixel.
  ziehe({262, 440}, {262, 360});
  EXPECT_DOUBLE_EQ(modul(1).Position.Y, 2.0);
  EXPECT_GT(modul(1).Position.X, 2.05);
  EXPECT_LT(modul(1).Position.X, 2.10);
  EXPECT_EQ(piepser.Anzahl, 0);
  // The third one, from (4.10, 0) onto both at (1, 2) in the field.
  ziehe({344, 440}, {220, 360});
  EXPECT_DOUBLE_EQ(modul(2).Position.X, 4.10);
  EXPECT_DOUBLE_EQ(modul(2).Position.Y, 0.0);
  EXPECT_EQ(piepser.Anzahl, 1);

  // A corner of the selection shows a diagonal sizing cursor.
  const auto zeige = [&](QPoint p) {
    QMouseEvent zug(QEvent::MouseMove, p, ansicht.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&ansicht, &zug);
    return ansicht.cursor().shape();
  };
  const TPunkt ecke0 = modul(2).Bildpunkte()[0], ecke2 = modul(2).Bildpunkte()[2];
  EXPECT_EQ(zeige({ecke0.X + 1, ecke0.Y - 1}), Qt::SizeBDiagCursor);
  EXPECT_EQ(zeige({ecke2.X, ecke2.Y}), Qt::SizeFDiagCursor);
  EXPECT_EQ(zeige({500, 100}), Qt::ArrowCursor);
  SetzeSignalton(vorher);
}

// The view drawn anew at another size while a module is dragged: the drag
// draws on the new picture, and the drop lets go of it.
TEST(DachAnsicht, ARedrawMidDragKeepsTheDragOnTheNewPicture) {
  TDachAnsicht ansicht;
  ansicht.resize(1000, 600);
  ansicht.SetzeModultypen({{1, 1, "Kollektor", 2.0, 1.0}});
  const auto sende = [&](QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
    QMouseEvent e(art, p, ansicht.mapToGlobal(p), knopf, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(&ansicht, &e);
  };
  sende(QEvent::MouseButtonPress, {180, 440}, Qt::LeftButton, Qt::LeftButton);
  ansicht.resize(800, 500);
  ansicht.NeuZeichnen();
  ASSERT_NE(Ziehflaeche(), nullptr);
  const QImage vorher = ansicht.Bild();
  ASSERT_EQ(vorher.size(), QSize(800, 500));
  sende(QEvent::MouseMove, {300, 200}, Qt::NoButton, Qt::LeftButton);
  EXPECT_NE(ansicht.Bild(), vorher);
  sende(QEvent::MouseButtonRelease, {300, 200}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Ziehflaeche(), nullptr);
}

}  // namespace
