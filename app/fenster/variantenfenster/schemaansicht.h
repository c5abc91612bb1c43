// schemaansicht.h: the rules of the variant window's scheme without windows:
// the layout of the scheme in the window, the component index with the
// entries of the two component menus, the previous/next walk of the
// component dialogs, the place of the maker's logo and the intervals of
// the temperature visualisation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TAbstractKomp;

// Where the scheme lies in the window's client area.
struct TSchemaLayout {
  double Zoom = 1.0;
  int32_t Breite = 0, Hoehe = 0;  // of the paint box [px]
  int32_t Links = 0, Oben = 30;
};

// The scheme of a picture of bildBreite x bildHoehe scaled in steps of 0.1
// to the client area (120 pixels of height and 40 of width kept free), the
// paint box centred at top 30 and 10 pixels wider than the scaled picture.
// A picture without a size (a system that has none) keeps zoom 1 and the
// size it reports (`ohneBild`, the lower right corner of its drawing). A
// client area too small for one step gives the smallest step, 0.1.
TSchemaLayout BerechneSchemaLayout(int32_t clientBreite, int32_t clientHoehe, int32_t bildBreite,
                                   int32_t bildHoehe, int32_t ohneBildBreite, int32_t ohneBildHoehe);

// The component index: 301 places (0 to 300) filled depth first with the
// listed components (third flag of the administration record); position p
// counts every component visited, listed or not.
constexpr int32_t KomponentenindexGroesse = 301;
using TKomponentenindex = std::array<TAbstractKomp*, KomponentenindexGroesse>;

// A menu entry of a listed component below position 300.
struct TKomponenteneintrag {
  int32_t Position = 0;      // the item's tag: its place in the index
  std::string Bezeichnung;   // the untranslated detail designation
  bool Vorgabe = false;      // a preset class: shown in "Vor&gaben", not in "A&nlagendefinition"
  bool Versteckt = false;    // a hidden class: shown in neither menu
};

struct TKomponentenmenue {
  TKomponentenindex Index{};
  std::vector<TKomponenteneintrag> Eintraege;
};

// Walks the system's tree (nullptr: an empty index).
TKomponentenmenue ErstelleKomponentenmenue(TAbstractKomp* anlage);

// Class lists, compared ignoring case.
bool IstVorgabeklasse(std::string_view klassenname);
bool IstVersteckteKlasse(std::string_view klassenname);
// The place of a component in the index; -1 when it is not listed.
int32_t PositionImIndex(const TKomponentenindex& index, const TAbstractKomp* komponente);

// The place whose dialog follows the one at `s` on "back" (vorwaerts false)
// or "forward": every other place is visited once in cyclic order (0
// follows 300), empty places passed over, and the walk stops at the first
// component with the fourth flag of its administration record, else on the
// last place visited (which may be empty: then nothing opens).
int32_t NachbarImIndex(const TKomponentenindex& index, int32_t s, bool vorwaerts);

// The maker's logo stands at the top right instead of the top left for
// the listed firms and for the "Dressel" logos; an empty firm text names
// no firm.
bool LogoObenRechts(std::string_view firmentext, std::string_view logodatei);
// The report picture shows the logo only for the firm that asked for it.
bool LogoImBericht(std::string_view firmentext);

// The intervals of the temperature visualisation, positions 1 to 5: the
// label and the divisor of the minute of the day.
struct TVisualisierungsintervall {
  const char* Text;
  int32_t Teiler;
};
const std::array<TVisualisierungsintervall, 5>& Visualisierungsintervalle();
// Whether the scheme is repainted at this minute of the day with the
// interval at position (1 to 5; other positions never).
bool VisualisierungFaellig(int32_t position, int32_t minuteDesTages);

// The five marks of the temperature scale, 0 to 80 °C in steps of 20, in
// the user's unit.
std::array<std::string, 5> TemperaturSkalentexte();

// The items of the scheme's popup menu for the component under the mouse.
struct TKomponentenpopupZustand {
  bool Kopieren = false, Einfuegen = false, Eigenschaften = false;
  bool Auswaehlen = false;  // shown, not only enabled
};
// No component, a run in progress, or a component of a combination tank
// whose kind byte is neither 0 nor 8: nothing. Otherwise copy and the
// dialog; paste when the clipboard fits; the exchange when the component
// may be chosen from the library or the database (low byte of
// Auswaehlbar).
TKomponentenpopupZustand Komponentenpopupzustand(TAbstractKomp* komponente, bool laeuft, bool einfuegenMoeglich);
