// The pictures the picture tool draws: each group of pictures lives in a
// file of its own and hands its table to the tool through one function
// declared here.
#pragma once

#include <QColor>
#include <QPainter>
#include <functional>
#include <vector>

struct TBildzeichnung {
  const char* Datei;  // below the picture folder
  int Breite, Hoehe;
  std::function<void(QPainter&)> Zeichne;
};

// Colours shared by the groups.
inline const QColor Rahmen(0x40, 0x40, 0x40);
inline const QColor Sonne(0xFD, 0xCA, 0x00);
inline const QColor Wasser(0x20, 0x80, 0xE0);
inline const QColor Warm(0xDC, 0x5E, 0x00);

// A pipe of the exchanger pictures: 4 pixels wide along the points.
void Rohrzug(QPainter& p, const QColor& farbe, std::initializer_list<QPointF> punkte);
// The plate pack of a plate exchanger in the rectangle: framed, with a plate
// line every `abstand` pixels from the top and the partition down its middle.
void Waermetauscherplatte(QPainter& p, const QRectF& r, int abstand);

// The pump of the schemes: a circle with the wedge pointing up, on a white
// ground, in a square of 14 pixels.
void Pumpensymbol(QPainter& p);
// The flat-plate collector's class picture (80 x 160, its connections at the
// bottom at x 10 and 71).
void Flachkollektorsymbol(QPainter& p);

// A factory with its chimney and lit windows, the process heat's button
// (32 x 32).
void Prozesswaermesymbol(QPainter& p);

// The tank of the store pictures: insulated mantle with rounded ends between
// the walls k pixels from either edge (by default 45 on a picture of 120
// pixels and more, else 30), from the top connection row (17) to below the
// bottom one.
void tank(QPainter& p, int breite, int hoehe, const QColor& inhalt, double k = 0);

// The buttons of the system dialogs (Buttonbitmap/).
std::vector<TBildzeichnung> Knopfbilder();
// The collectors, the collector loop, the field and the pump (standardbitmaps/).
std::vector<TBildzeichnung> Kollektorbilder();
// The tube orientation of the collector loop's dialog (Buttonbitmap/).
std::vector<TBildzeichnung> Roehrenbilder();
// The hot-water consumer and its load profile (standardbitmaps/).
std::vector<TBildzeichnung> Verbraucherbilder();
// The hot-water stores' class pictures and their symbols (standardbitmaps/).
std::vector<TBildzeichnung> Speicherbilder();
// The boiler with its backup-heater pictures, the external heat exchanger
// with its variants and overlays (standardbitmaps/, extrabitmaps/).
std::vector<TBildzeichnung> Kesselbilder();
std::vector<TBildzeichnung> Waermetauscherbilder();
// The general multi-port tank and the pictures of the products that bring
// their own (standardbitmaps/, extrabitmaps/).
std::vector<TBildzeichnung> Speicher03bilder();
// The heating circuits, high- and low-temperature, and their right-hand
// variants (standardbitmaps/).
std::vector<TBildzeichnung> Heizkreisbilder();
// The target-temperature collector loop on its own (standardbitmaps/).
std::vector<TBildzeichnung> Kollektorkreisbilder();
// Three or more loops of a solar circuit as one picture (standardbitmaps/).
std::vector<TBildzeichnung> Solarkreisbilder();
// The pictograms of the energy-balance schema (the picture folder itself).
std::vector<TBildzeichnung> Schemabilder();
// The catalogue tanks' bodies and the cold-water admixture (standardbitmaps/).
std::vector<TBildzeichnung> Orvatbilder();
// The process-heat loads' class pictures and the palette button of process
// heat from measured data (standardbitmaps/, Buttonbitmap/).
std::vector<TBildzeichnung> Prozesswaermebilder();
// The fresh-water station: its class picture, its exchanger (or the pipes
// alone), the cold-water inlet and the circulation return (standardbitmaps/).
std::vector<TBildzeichnung> Stationsbilder();
// The combination tanks' bodies and one manufacturer's complete combination
// stores (standardbitmaps/, extrabitmaps/).
std::vector<TBildzeichnung> Kombibilder();
// The apartments' transfer stations, their group, the shut-off valve and the
// once-through heater's button (standardbitmaps/, Buttonbitmap/).
std::vector<TBildzeichnung> Etagenbilder();
// The pictures of the combination tanks' dialogs: the inner tank's and the
// hot-water exchanger's zones (Buttonbitmap/).
std::vector<TBildzeichnung> Kombidialogbilder();
// The collector field for several consumers (standardbitmaps/).
std::vector<TBildzeichnung> KollektorfeldSBbilder();
// The hot-water charging systems' class pictures (standardbitmaps/).
std::vector<TBildzeichnung> Bereiterbilder();
// The thermosiphon system's scheme picture (extrabitmaps/).
std::vector<TBildzeichnung> Siphonbilder();
// The sketch of the minimum row distance (Buttonbitmap/).
std::vector<TBildzeichnung> Mindestabstandbilder();
// The directly fired two-store systems as one picture each, and the empty
// picture of their components on it (extrabitmaps/).
std::vector<TBildzeichnung> Gesamtbilder();
// The system controller of the buffer-store systems (standardbitmaps/).
std::vector<TBildzeichnung> Reglerbilder();
std::vector<TBildzeichnung> Seravonbilder();
// The swimming pool and the hall of an indoor pool (standardbitmaps/).
std::vector<TBildzeichnung> Schwimmbadbilder();
// The information and warning symbols of the EnEV dialog's message list.
std::vector<TBildzeichnung> Meldungsbilder();
// The slices of the dynamic building's picture: ventilation, heating and
// cooling (standardbitmaps/).
std::vector<TBildzeichnung> Gebaeudebilder();
// A building of the comparison system (standardbitmaps/).
std::vector<TBildzeichnung> Vergleichsgebaeudebilder();
// The air-collector circuit in its air system's scheme (standardbitmaps/).
std::vector<TBildzeichnung> Luftkreisbilder();
// The large-system plug-in's own pictures (standardbitmaps/largeplantlib/).
std::vector<TBildzeichnung> Grossanlagenbilder();
// The stores of the manufacturers' tested combi-store systems (extrabitmaps/)
// and their pictures in the load dialog (systemicons/).
std::vector<TBildzeichnung> Herstellerbilder();
// Halvorn's scheme parts (extrabitmaps/) and its library's pictures
// (kompHalvorn/).
std::vector<TBildzeichnung> Halvornbilder();
