// The catalogue tanks' scheme pictures on Qt: the base picture of each
// variant and where the cold-water admixture sits.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/speicherzeichnen.h"

namespace {

class OrvatBild : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    SetzeZeichenBackend(&backend);
    m_standard = Pfade().StandardBitmapPfad;
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad = m_standard;
    SetzeZeichenBackend(nullptr);
    TestMitOrdner::TearDown();
  }
  // A hot-water tank with the circuits (positions in the flags) in the
  // picture variant.
  static std::unique_ptr<Twwspeicherorvat> neu(const std::vector<int>& kreise, uint8_t variante) {
    auto s = std::make_unique<Twwspeicherorvat>();
    s->init(true, "WW", nullptr, nullptr, 0, 0);
    s->setzedefaultwerte(0, nullptr);
    OrvatKonfiguration k{};
    for (int kreis : kreise) k.Kreisflags[kreis] = 1;
    k.Bildvariante = variante;
    s->setparams(&k);
    return s;
  }
  static QImage bild(TOrvatSpeicher& s, bool voll, TPunkt* ecke = nullptr) {
    TPunkt ende;
    s.initpaint({10, 20}, ende, voll);
    if (ecke != nullptr) *ecke = ende;
    if (s.getBild() == nullptr) return {};
    return static_cast<TQtBild&>(*s.getBild()).Bild().convertToFormat(QImage::Format_RGB32);
  }
  static QImage basis(const char* name) {
    return QImage(QString::fromStdString(Pfade().StandardBitmapPfad + name + ".bmp")).convertToFormat(QImage::Format_RGB32);
  }

  TQtZeichenBackend backend;

 private:
  std::string m_standard;
};

// Each variant draws on its own base picture, the year runs' circuits on
// it; without the full flag the class picture stays bare.
TEST_F(OrvatBild, EachVariantDrawsOnItsBasePicture) {
  const std::vector<int> kreise[] = {{0, 2, 4, 6}, {1, 7, 9, 10}, {2, 9, 6}};
  for (uint8_t variante = 0; variante < 3; ++variante) {
    SCOPED_TRACE(variante);
    auto s = neu(kreise[variante], variante);
    TPunkt ecke;
    const QImage b = bild(*s, true, &ecke);
    const QImage grund = basis(TOrvatSpeicher::Variantenbilder[variante]);
    ASSERT_FALSE(b.isNull());
    ASSERT_FALSE(grund.isNull());
    EXPECT_EQ(b.size(), grund.size());
    EXPECT_NE(b, grund) << "the connections are drawn";
    EXPECT_EQ(ecke.X, 10 + b.width());
    EXPECT_EQ(ecke.Y, 20 + b.height());
  }
  auto s = neu({9}, 2);
  EXPECT_EQ(bild(*s, false), basis("wwspeicherorvat"));
}

// The admixture symbol: its right edge 5 pixels inside the picture's right
// edge, its bottom 5 pixels below the row of the hot-water exit.
TEST_F(OrvatBild, TheAdmixtureSitsBesideTheHotWaterExit) {
  for (const double hoben : {0.99, 0.6}) {
    SCOPED_TRACE(hoben);
    auto ohne = neu({9}, 1);
    auto mit = neu({9}, 1);
    ohne->Parameter().MRWW.Hoben = mit->Parameter().MRWW.Hoben = hoben;
    mit->Parameter().MRWW.mitKWBeimischung = 1;
    const QImage a = bild(*ohne, true), b = bild(*mit, true);
    ASSERT_EQ(a.size(), b.size());
    int links = b.width(), rechts = -1, oben = b.height(), unten = -1;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) {
          links = std::min(links, x);
          rechts = std::max(rechts, x);
          oben = std::min(oben, y);
          unten = std::max(unten, y);
        }
    const QImage symbol = QImage(QString::fromStdString(Pfade().StandardBitmapPfad + TOrvatSpeicher::Beimischungsbild));
    ASSERT_FALSE(symbol.isNull());
    const int zeile = HoeheZuPixel(b.height(), 12, hoben);
    // The symbol's box, of which its coloured pixels fill the most.
    EXPECT_GE(links, b.width() - 5 - symbol.width());
    EXPECT_LE(rechts, b.width() - 6);
    EXPECT_GE(rechts, b.width() - 8);
    EXPECT_GE(oben, zeile + 5 - symbol.height());
    EXPECT_LE(unten, zeile + 4);
    EXPECT_GE(unten, zeile + 2);
  }
}

// Where the pipes of the buffer systems' circuits (collector loop in the
// lower part, through-flow, bivalent reheating, with and without the
// middle entry) leave the picture, as the tank answers them: on the
// picture's edge and on the pipe's rows there, the pipe's two inner lines
// coloured and white beside them; a bare picture answers none.
TEST_F(OrvatBild, AnswersWhereItsPipesLeaveThePicture) {
  const auto weiss = [](const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu; };
  for (const uint8_t mitte : {1, 0}) {
    SCOPED_TRACE(int{mitte});
    auto s = std::make_unique<Tpufferspeicherorvat>();
    s->init(true, "Puffer", nullptr, nullptr, 0, 0);
    s->setzedefaultwerte(0, nullptr);
    OrvatKonfiguration k{};
    k.Kreisflags[1] = k.Kreisflags[2] = k.Kreisflags[7] = 1;
    k.mitMitteneintritt = mitte;
    s->setparams(&k);
    const QImage b = bild(*s, true);
    ASSERT_FALSE(b.isNull());
    OrvatAnschlussorte orte;
    s->geturkompdata(DatenIdAnschlussorte, &orte);
    ASSERT_TRUE(orte.Kollektor.Vorhanden);
    ASSERT_TRUE(orte.Entladung.Vorhanden);
    ASSERT_TRUE(orte.Nachheizung.Vorhanden);
    EXPECT_EQ(orte.mitMitteneintritt, mitte != 0);
    std::vector<TPunkt> punkte;
    for (const Speicheranschlusspaar* p : {&orte.Kollektor, &orte.Entladung, &orte.Nachheizung}) {
      punkte.push_back(p->Oben);
      punkte.push_back(p->Unten);
    }
    if (mitte) punkte.push_back(orte.Mitteneintritt);
    EXPECT_EQ(orte.Kollektor.Oben.X, 0);
    EXPECT_EQ(orte.Entladung.Oben.X, b.width());
    for (const TPunkt q : punkte) {
      SCOPED_TRACE(std::to_string(q.X) + "," + std::to_string(q.Y));
      ASSERT_TRUE(q.X == 0 || q.X == b.width());
      const int x = q.X == 0 ? 0 : b.width() - 1;
      EXPECT_FALSE(weiss(b, x, q.Y + 1));
      EXPECT_FALSE(weiss(b, x, q.Y + 2));
      EXPECT_TRUE(weiss(b, x, q.Y - 1));
      EXPECT_TRUE(weiss(b, x, q.Y + 4));
    }
    bild(*s, false);
    s->geturkompdata(DatenIdAnschlussorte, &orte);
    EXPECT_FALSE(orte.Kollektor.Vorhanden);
  }
}

// Where the drinking water leaves the hot-water tank, as it answers it: the
// hot-water pipe at the top edge, and the cold-water inlet where a pipe
// meets it: the stub through the bottom of a tank heated only by its
// reheating, the arrow's tail in the one charged from the side.
TEST_F(OrvatBild, AnswersWhereItsDrinkingWaterPipesLeave) {
  const auto weiss = [](const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu; };
  struct Fall {
    std::vector<int> kreise;  // positions of the circuit flags
    bool unten;               // the cold water through the bottom
  };
  for (const Fall& f : {Fall{{6, 9}, true}, Fall{{5, 7, 9}, false}}) {
    SCOPED_TRACE(f.unten);
    auto s = neu(f.kreise, 1);
    const QImage b = bild(*s, true);
    ASSERT_FALSE(b.isNull());
    OrvatAnschlussorte orte;
    s->geturkompdata(DatenIdAnschlussorte, &orte);
    ASSERT_TRUE(orte.Trinkwasser.Vorhanden);
    const TPunkt warm = orte.Trinkwasser.Oben, kalt = orte.Trinkwasser.Unten;
    EXPECT_EQ(warm.Y, 0);
    EXPECT_FALSE(weiss(b, warm.X + 1, 0));
    if (f.unten) {
      EXPECT_EQ(kalt.Y, b.height());
      EXPECT_FALSE(weiss(b, kalt.X + 1, b.height() - 1));
    } else {
      EXPECT_LT(kalt.Y, b.height());
      EXPECT_FALSE(weiss(b, kalt.X - 1, kalt.Y + 2)) << "the arrow's shaft";
    }
  }
}

}  // namespace
