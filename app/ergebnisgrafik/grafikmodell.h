// grafikmodell.h: a result graph without a window. The model owns the tree
// of graph objects built from a graph definition record and its value
// arrays (curves, y axes, the time axes, legend, title, the selector), lays
// the plot out, draws it on any canvas (a window, a picture, a printer
// page), pages the time window and hit-tests clicks. The window that shows it talks to it
// through TGrafikFenster: repaints, the style buttons, popups and dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/grafikrecord.h"
#include "app/ergebnisgrafik/kurve.h"
#include "app/ergebnisgrafik/legende.h"
#include "app/ergebnisgrafik/selektor.h"
#include "app/ergebnisgrafik/yachse.h"
#include "app/ergebnisgrafik/zeitachse.h"
#include "app/ergebnisgrafik/zoom.h"
#include "foundation/kern/simzeit.h"

// What the model asks of the window that shows it. The defaults do nothing,
// as for a graph drawn only into pictures.
class TGrafikFenster {
 public:
  enum class TPopup { XAchse, YAchse, Kurve };
  virtual ~TGrafikFenster() = default;
  virtual void Neuzeichnen() {}
  // Enables the buttons of font size, font weight, line style and grid.
  virtual void SetzeStilknoepfe(bool /*groesse*/, bool /*fett*/, bool /*linie*/, bool /*raster*/) {}
  virtual void ZeigePopup(TPopup, TPunkt) {}
  // The y-axis dialog on copies of an axis's blocks; true on OK.
  virtual bool ZeigeYAchsenDialog(TEinheitensatz&, TAchsensatz&) { return false; }
  // The surface whose pixels the curve hit test reads (what the user sees).
  virtual const TZeichenflaeche* Bildflaeche() const { return nullptr; }
  // The frame of a dragged object moves from `alt` to `neu` (pixels).
  virtual void Rahmen(const TRechteck& /*alt*/, const TRechteck& /*neu*/) {}
  // The title dialog on the text; true on OK.
  virtual bool ZeigeTitelDialog(std::string& /*text*/) { return false; }
};

// A font of the graph: name, character height in pixels, bold.
struct TGrafikSchrift {
  std::string Name;
  int32_t Hoehe = 0;
  bool Fett = false;
};

class TGrafikModell {
 public:
  explicit TGrafikModell(TGrafikFenster* fenster = nullptr);
  ~TGrafikModell();
  TGrafikModell(const TGrafikModell&) = delete;
  TGrafikModell& operator=(const TGrafikModell&) = delete;

  // Builds the tree from the record and the arrays, which it takes over:
  // holidays, working record (monthly values spread over the hours), objects,
  // curves with their arrays, merged axes, fonts for `breite` pixels.
  void Baue(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte, int32_t breite = 800);

  void ErzeugeObjekte(const TGrafikrecord& record);
  void ErzeugeKurven(const TGrafikrecord& record);
  void VerbindeKurvenwerte(Kurvenwerte& werte);
  // Curves of axes with equal unit names move onto the first such axis.
  void VereinigeAchsen();
  // Hides axes whose curves are all hidden and drops axes without curves.
  void PruefeAchsen();
  // The eight fonts (size k * 2 + weight) for a drawing `breite` pixels wide.
  void ErzeugeSchriften(int32_t breite);
  void BereiteZeichnenVor();
  // Draws the whole graph into the rectangle.
  void ZeichneGrafik(TZeichenflaeche& c, const TRechteck& rechteck, bool monochrom = false);
  // Draws the graph for a page or a picture: wider margins, no selection,
  // fonts for the rectangle; afterwards the fonts are those of a screen
  // drawing `bildschirmbreite` pixels wide again.
  void ZeichneAusgabe(TZeichenflaeche& c, const TRechteck& rechteck, bool monochrom, int32_t bildschirmbreite);

  // Pixel of a fraction of the plot width and height (0 left / bottom).
  int32_t PlotX(double f) const;
  int32_t PlotY(double f) const;
  // The width of lines of a weight: weight + 1, scaled on areas of 1,300
  // pixels and more.
  int32_t Linienbreite(int32_t gewicht) const;
  void SetzeSchrift(TZeichenflaeche& c, int32_t groesse, int32_t gewicht) const;

  // The window's texts by index (translated).
  static std::string Lbtext(int32_t index);
  static std::string Wochentag(int32_t index);   // 0 "Mo" .. 6 "So"
  static std::string Monatsname(int32_t index);  // 0 "Jan" .. 11 "Dez", 12 "Jan"

  // Paging of the calendar views.
  void ZeigeTag();
  void ZeigeWoche();
  void ZeigeMonat();
  void ZeigeJahr();
  void SeiteAnfang();
  void SeiteZurueck();
  void SeiteVor();
  void SeiteEnde();

  // A curve onto an axis of its own (the dialog decides) or back onto the
  // last axis of its unit.
  bool EigeneAchse(TKurve& kurve);
  void GemeinsameAchse(TKurve& kurve);
  int32_t IndexVon(const TKurve& kurve) const;

  TGrafikFenster& Fenster() { return m_fenster != nullptr ? *m_fenster : m_ohneFenster; }
  const TGrafikFenster& Fenster() const { return m_fenster != nullptr ? *m_fenster : m_ohneFenster; }

  std::vector<std::unique_ptr<TKurve>> Kurven;
  std::vector<std::unique_ptr<TYAchse>> YAchsen;
  std::unique_ptr<TJahresAchse> Jahresachse;
  std::unique_ptr<TMonatsAchse> Monatsachse;
  std::unique_ptr<TWochenAchse> Wochenachse;
  std::unique_ptr<TTagesAchse> Tagesachse;
  std::unique_ptr<TXAchse> Xachse;  // the plain axis of a graph without calendar
  TXAchse* Zeitachse = nullptr;      // the current one
  TSelector Selektor{*this};
  std::unique_ptr<TMetaObj> Metaobjekt;
  std::unique_ptr<TTitelfeld> Titelfeld;
  std::unique_ptr<TLegende> Legende;
  TFeiertagstabelle Feiertage;
  std::vector<TZoomstand> Zoomstaende;  // what each zoom changed, the last one last

  int32_t PlotLinks = 0, PlotRechts = 0, PlotUnten = 0, PlotOben = 0;
  TRechteck Flaeche;                           // the drawing area of the last drawing
  std::string Grundschrift;
  std::array<TGrafikSchrift, 8> Schriften;
  int32_t LetzteYAchse = 0;
  uint8_t Anzeigen = 1, Zeitgrafik = 1, Metafile = 0;
  bool Bildschirm = true;  // screen margins; false for printing and copying
  bool ErstesLayout = true;  // until the first drawing has placed legend and title

 private:
  // Clamps the window start of the current axis into the time range.
  void klemme(TXAchse& achse, bool auchAmEnde) const;
  void wechsle(TXAchse& achse);
  void raeumeAchsenAuf();

  TGrafikFenster* m_fenster;
  TGrafikFenster m_ohneFenster;
};
