// The graph model drawn into a picture on Qt, as the screens and the
// clipboard copy make it: every visible curve leaves pixels of its colour,
// and the curve hit test finds the curve on the picture.
#include "app/ergebnisgrafik/dlg/bildschirme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

struct TBildfenster : TGrafikFenster {
  const TZeichenflaeche* Bildflaeche() const override { return flaeche; }
  const TZeichenflaeche* flaeche = nullptr;
};

TEST(Grafikbild, EveryCurveLeavesItsColourAndIsFoundThere) {
  auto record = NeuerGrafikrecord(0);
  record->AnzahlKurven = 3;
  Kurvenwerte werte;
  for (size_t k = 0; k < 3; ++k) {
    record->Kurven[k].Bezeichnung = "K" + std::to_string(k);
    for (int h = 0; h <= 8760; ++h)
      werte[k].Reihe1.push_back(static_cast<float>((k + 1) * 10 + 5 * std::sin(h / 700.0 + static_cast<double>(k))));
  }
  record->Einheiten[2].Einheitenindex = 4;  // kW: an axis of its own
  record->Kurven[1].Darstellung = 1;
  record->Zeitachse.Anzahl = 8760;
  TBildfenster fenster;
  TGrafikModell modell(&fenster);
  modell.Baue(std::move(record), std::move(werte), 1200);
  TQtBild bild(1200, 800);
  modell.ZeichneGrafik(bild.Zeichenflaeche(), {0, 0, 1200, 800});
  const QImage& pixel = bild.Bild();
  pixel.save(QString::fromStdString(std::string(QUEL_TESTAUSGABE) + "/grafikbild_jahr.png"));
  fenster.flaeche = &bild.Zeichenflaeche();
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const TFarbe farbe = Kurvenfarben[k];
    std::optional<TPunkt> gefunden;
    for (int y = modell.PlotY(1) + 1; y < modell.PlotY(0) && !gefunden; ++y)
      for (int x = modell.PlotX(0) + 1; x < modell.PlotX(1) && !gefunden; ++x)
        if (FarbeAusQt(pixel.pixelColor(x, y)) == farbe) gefunden = TPunkt{x, y};
    ASSERT_TRUE(gefunden);
    modell.Selektor.Waehle(*gefunden);
    EXPECT_EQ(modell.Selektor.Auswahl, modell.Kurven[k].get());
  }
}

}  // namespace
