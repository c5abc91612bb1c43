// farben.h: the fixed look of the program: the colours of its windows and
// drawings, the standard font and the sizes of buttons.
//
// Plain values, so that model code drawing a scheme and the windows use the
// same colours without a GUI toolkit.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/komponenten/zeichnen.h"

// Colours of windows and controls.
constexpr TFarbe FarbeRahmen = RGBFarbe(0xC8, 0xC7, 0xC7);           // borders of tabs, group boxes, menus
constexpr TFarbe FarbeButtonRahmen = RGBFarbe(0xD2, 0xD1, 0xD1);     // buttons on a parent of another colour
constexpr TFarbe FarbeGedrueckt = RGBFarbe(0xF8, 0xF5, 0xEA);        // pressed there; selected menu root items
constexpr TFarbe FarbeHeiss = RGBFarbe(0xF0, 0xE9, 0xCF);            // hovered there; hovered menu items
constexpr TFarbe FarbeHintergrund = RGBFarbe(0xE7, 0xE7, 0xE7);      // forms, panels, labels, disabled buttons
constexpr TFarbe FarbeButtonKante = RGBFarbe(0xA8, 0xA8, 0xA8);      // border of buttons
constexpr TFarbe FarbeButtonHeiss = RGBFarbe(0xEB, 0xE5, 0xD0);      // hovered buttons
constexpr TFarbe FarbeButtonGedrueckt = RGBFarbe(0xF1, 0xEF, 0xE6);  // pressed buttons
constexpr TFarbe FarbeReiterschrift = RGBFarbe(0x00, 0x49, 0xAB);    // text of the active tab
constexpr TFarbe FarbeButton = RGBFarbe(0xD6, 0xD6, 0xD6);           // face of buttons; bottom panels
constexpr TFarbe FarbeListe = RGBFarbe(0xEE, 0xF1, 0xF4);            // background of list boxes
constexpr TFarbe FarbeListenauswahl = RGBFarbe(0xB4, 0xC3, 0xD6);    // selection of list boxes
constexpr TFarbe FarbeAuswahl = RGBFarbe(0xCA, 0xD5, 0xE2);          // selection of list views and grids
constexpr TFarbe FarbeTrenner = RGBFarbe(0xA7, 0xA7, 0xA7);          // splitters, menu separators
constexpr TFarbe FarbeBaumauswahl = RGBFarbe(0xB4, 0xC3, 0xD6);      // selection in the selection trees
constexpr TFarbe FarbeBaum = RGBFarbe(0xEE, 0xF1, 0xF4);             // background of the selection trees

// Plain colours that drawings name.
constexpr TFarbe FarbeSchwarz = RGBFarbe(0, 0, 0);
constexpr TFarbe FarbeWeiss = RGBFarbe(0xFF, 0xFF, 0xFF);
constexpr TFarbe FarbeRot = RGBFarbe(0xFF, 0, 0);
constexpr TFarbe FarbeGruen = RGBFarbe(0, 0x80, 0);
constexpr TFarbe FarbeBlau = RGBFarbe(0, 0, 0xFF);
constexpr TFarbe FarbeGrau = RGBFarbe(0x80, 0x80, 0x80);
constexpr TFarbe FarbeGelb = RGBFarbe(0xFF, 0xFF, 0);
// The platform's desktop background, the fill of modules on a roof.
constexpr TFarbe FarbeDesktop = RGBFarbe(0x3A, 0x6E, 0xA5);
// The face of the platform's buttons, background of small sketches.
constexpr TFarbe FarbeButtonflaeche = RGBFarbe(0xF0, 0xF0, 0xF0);

// Colours of the energy-balance schema and the about box.
struct TColors {
  static constexpr TFarbe Gelb() { return RGBFarbe(0xFD, 0xCA, 0x00); }
  static constexpr TFarbe Blaugrau() { return RGBFarbe(0x9F, 0xAF, 0xB3); }
  static constexpr TFarbe Blau() { return RGBFarbe(0x20, 0x60, 0xC0); }
  static constexpr TFarbe Gelbgruen() { return RGBFarbe(0x7D, 0xB7, 0x13); }
  static constexpr TFarbe Orange() { return RGBFarbe(0xDC, 0x5E, 0x00); }
  static constexpr TFarbe Petrol() { return RGBFarbe(0x00, 0x6B, 0x4C); }
  static constexpr TFarbe Gruen() { return RGBFarbe(0x00, 0x8F, 0x48); }
  static constexpr TFarbe Hellblau() { return RGBFarbe(0xB4, 0xDC, 0xFF); }
  static constexpr TFarbe Dunkelgrau() { return RGBFarbe(0x66, 0x66, 0x66); }  // text of the schema
  static constexpr TFarbe Hellgrau() { return RGBFarbe(0xF0, 0xF0, 0xF0); }    // about box
};

// The font of every window, 8 point. Where it is not installed a free font of
// similar metrics stands in (see StandardSchriftErsatz).
inline constexpr std::string_view StandardSchrift = "Tahoma";
inline constexpr int32_t StandardSchriftgroesse = 8;
// Free fonts that stand in for it, in order of preference.
inline constexpr std::string_view StandardSchriftErsatz[] = {"DejaVu Sans", "Liberation Sans"};

// Sizes of buttons and bottom panels [pixels].
constexpr int32_t StandardButtonBreite = 90;
constexpr int32_t StandardButtonHoehe = 25;
constexpr int32_t BottomPanelHoehe = 35;
