// komponentenpanel.h: the panel of one sub-component on page "Komponenten"
// of the charging systems' and the hot-water heater's dialogs: the
// component's manufacturer, type and (hidden) designation, "AuswaEhlen" to
// put another one in its place and "Parameter" for its own dialog. The
// dialogs connect the buttons.
#pragma once

class QGroupBox;
class QLabel;
class QPushButton;
class TAbstractKomp;

struct TKomponentenPanel {
  QGroupBox* Gruppe = nullptr;
  QLabel* Hersteller = nullptr;
  QLabel* Typ = nullptr;
  QLabel* Bezeichner = nullptr;
  QLabel* Kennwerte = nullptr;  // "Kennwerte gemaEsZ Bibliothek", hidden while the values show
  QPushButton* Auswaehlen = nullptr;
  QPushButton* Parameter = nullptr;
};

// The panel's group named `name` with the translated title, its
// labels numbered `nummer` ("lhersteller1", "ltyp1", "lbezeichner1") and
// its two buttons named `auswaehlen` and `parameter`.
void BaueKomponentenPanel(TKomponentenPanel& panel, const char* name, const char* titel, const char* auswaehlen,
                          const char* parameter, int nummer);
// A copy of the component's identity on the panel; without a component
// empty texts and both buttons disabled.
void ZeigeKomponentenPanel(TKomponentenPanel& panel, TAbstractKomp* komponente);
