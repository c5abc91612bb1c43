// The scheme picture of the reports for the newer system types, each made
// from its shipped template as a planner makes it: every name line lies
// inside the picture, on nothing that is drawn (no picture, no pipe) and on
// no other name line, and says what it names.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// A Qt picture surface that keeps the box of every text written on it.
class TTextkaesten : public TZeichenflaeche {
 public:
  struct TKasten {
    QRect Rahmen;
    std::string Text;
  };
  explicit TTextkaesten(QImage& bild) : m_f(bild) {}

  void SetzeSchrift(const std::string& name, int32_t hoehe, bool fett) override {
    m_f.SetzeSchrift(name, hoehe, fett);
  }
  void Text(int32_t x, int32_t y, const std::string& text) override {
    Kaesten.push_back({QRect(x, y, m_f.TextBreite(text), m_f.TextHoehe(text)), text});
    m_f.Text(x, y, text);
  }
  void FuelleRechteck(const TRechteck& r, TFarbe farbe) override { m_f.FuelleRechteck(r, farbe); }
  void SetzeSchriftfarbe(TFarbe farbe) override { m_f.SetzeSchriftfarbe(farbe); }
  void SetzeSchriftGedreht(bool gedreht) override { m_f.SetzeSchriftGedreht(gedreht); }
  bool SchriftGedreht() const override { return m_f.SchriftGedreht(); }
  void SetzeStift(const TStift& stift) override { m_f.SetzeStift(stift); }
  TStift Stift() const override { return m_f.Stift(); }
  void SetzePinsel(const TPinsel& pinsel) override { m_f.SetzePinsel(pinsel); }
  TPinsel Pinsel() const override { return m_f.Pinsel(); }
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { m_f.Linie(x1, y1, x2, y2); }
  void Rechteck(const TRechteck& r) override { m_f.Rechteck(r); }
  void Ellipse(const TRechteck& r) override { m_f.Ellipse(r); }
  void Polygon(const std::vector<TPunkt>& punkte) override { m_f.Polygon(punkte); }
  void Bogen(const TRechteck& r, TPunkt von, TPunkt bis) override { m_f.Bogen(r, von, bis); }
  void SetzePixel(int32_t x, int32_t y, TFarbe farbe) override { m_f.SetzePixel(x, y, farbe); }
  TFarbe Pixel(int32_t x, int32_t y) const override { return m_f.Pixel(x, y); }
  void KopiereBild(const TRechteck& ziel, TBild& bild, std::optional<TFarbe> transparent) override {
    m_f.KopiereBild(ziel, bild, transparent);
  }
  int32_t TextBreite(const std::string& text) const override { return m_f.TextBreite(text); }
  int32_t TextHoehe(const std::string& text) const override { return m_f.TextHoehe(text); }

  std::vector<TKasten> Kaesten;

 private:
  TQtZeichenflaeche m_f;
};

QImage weisserGrund(TPunkt groesse) {
  QImage bild(groesse.X, groesse.Y, QImage::Format_RGB32);
  bild.fill(Qt::white);
  return bild;
}

class AnlagenbildTest : public FensterUmgebung {
 protected:
  void SetUp() override {
    FensterUmgebung::SetUp();
    // The building template the air systems' building starts from.
    std::filesystem::create_symlink(std::filesystem::path(QUEL_PROGRAMMORDNER) / "SimuTemplate.xml",
                                    pfad("programm/SimuTemplate.xml"));
  }
};

TEST_F(AnlagenbildTest, NoNameLineLiesOnAnythingDrawnOrLeavesThePicture) {
  struct Fall {
    const char* schablone;
    const char* klasse;
  };
  const Fall faelle[] = {
      {"WW-Hzg-System Puffer Kessel im Vorlauf", "TSAOrvatA2"},
      {"WW-System Puffer bivalente Speicherladung", "TSAOrvatB"},
      {"Hzg-System Luftkollektoren", "TSAAir1"},
      {"WW-Hzg-System Luftkollektoren", "TSAAirTWW"},
      {"WW-Hzg-System Kombispeicher Kemmer", "TKEMMSATYPKOMBIPUFFER"},
      {"WW-Hzg-System Kombispeicher Tavrin", "TTAVSATYPKOMBIPUFFER"},
  };
  kopiereBeispiel();
  antworteStart(1, "Beispiel Warmwasser");
  EXPECT_EQ(starte([&](TMainForm& f) {
              for (const Fall& fall : faelle) {
                SCOPED_TRACE(fall.schablone);
                const std::string datei = MitPfadtrenner(Pfade().Schablonenpfad) + fall.schablone + ".var";
                ASSERT_TRUE(f.ErzeugeVarianteAusDatei(datei, fall.schablone));
                TVarForm& fenster = *f.AktiveVariante();
                TAbstractKomp& anlage = *fenster.Anlage();
                ASSERT_TRUE(GleichOhneGross(anlage.getKennungPtr()->Klassenname.str(), fall.klasse));
                // Run, as before a report: the run's figures are in the lines.
                bool gerechnet = false;
                try {
                  gerechnet = fenster.Variante().Simuliere();
                } catch (const std::exception& e) {
                  ADD_FAILURE() << e.what();
                }
                ASSERT_TRUE(gerechnet);
                const TPunkt groesse = Anlagenbildgroesse(anlage, fenster.Variante().Zeichnungsgroesse());
                // What the picture shows without its names, and the names'
                // boxes where the picture with them writes them.
                QImage ohne = weisserGrund(groesse), mit = weisserGrund(groesse);
                {
                  TQtZeichenflaeche flaeche(ohne);
                  ZeichneAnlagenbild(anlage, flaeche, groesse, false);
                }
                TTextkaesten kaesten(mit);
                ZeichneAnlagenbild(anlage, kaesten, groesse, true);
                ASSERT_GE(kaesten.Kaesten.size(), 4u) << "the parts' name lines";
                const QRect bild(0, 0, groesse.X, groesse.Y);
                for (size_t i = 0; i < kaesten.Kaesten.size(); ++i) {
                  const auto& [k, text] = kaesten.Kaesten[i];
                  EXPECT_TRUE(bild.contains(k)) << text << " leaves the picture";
                  int gedeckt = 0;
                  for (int y = k.top(); y <= k.bottom(); ++y)
                    for (int x = k.left(); x <= k.right(); ++x)
                      gedeckt += ohne.valid(x, y) && (ohne.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
                  EXPECT_EQ(gedeckt, 0) << "\"" << text << "\" lies on what is drawn";
                  // The two lines of one component stand one under the
                  // other at the line distance, which is less than a text's
                  // height; any other two lines keep apart.
                  for (size_t j = 0; j < i; ++j) {
                    const QRect& r = kaesten.Kaesten[j].Rahmen;
                    if (j + 1 == i && r.left() == k.left() && k.top() > r.top() && k.top() - r.top() < r.height())
                      continue;
                    EXPECT_FALSE(k.intersects(r))
                        << "\"" << text << "\" over \"" << kaesten.Kaesten[j].Text << "\"";
                  }
                  // A count says what it counts ("1 x Luftkollektor", never "1 x ").
                  const size_t mal = text.find(" x ");
                  EXPECT_TRUE(mal == std::string::npos || !Trim(text.substr(mal + 3)).empty()) << text;
                }
                fenster.parentWidget()->close();
                QApplication::processEvents();
              }
            }),
            0);
}

}  // namespace
