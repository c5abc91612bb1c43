// speichergruppe.h: the buffer store's group of the buffer systems'
// dialogs ("Pufferspeicher", gbLaden1): the store's manufacturer, type and
// name, whole, the library values' note (hidden) and the buttons that
// choose the store from the library and open its own dialog.
#pragma once

class QGroupBox;
class QLabel;
class QPushButton;
struct TKomponentenKennung;

struct TPufferspeichergruppe {
  QGroupBox* Gruppe = nullptr;
  QLabel* Hersteller = nullptr;
  QLabel* Typ = nullptr;
  QLabel* Bezeichner = nullptr;
  QLabel* Kennwerte = nullptr;
  QPushButton* Auswaehlen = nullptr;
  QPushButton* Parameter = nullptr;
};

// The group with its controls named as the dialogs name them (lhersteller1,
// ltyp1, lbezeichner1, lkennwerte1, btnauswaehlen1, BtnParameter1); the
// value column at least `labelbreite` pixels wide.
TPufferspeichergruppe BauePufferspeichergruppe(int labelbreite);
// The store's manufacturer, type and name, translated, into the group; the
// library values' note hidden.
void ZeigePufferspeicher(const TPufferspeichergruppe& gruppe, const TKomponentenKennung& kennung);
