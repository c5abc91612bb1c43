// bedienzustand.h: the rule that enables and shows the commands of the main
// window, as a function of what is open and what the variants are doing.
#pragma once

// The kind of the frame's active child window.
enum class TKindfenster { Keins, Variante, Projektbaum, Grafik };

// What the rule looks at.
struct TBedienlage {
  bool ProjektOffen = false;
  bool IrgendeinKind = false;          // any child window at all
  TKindfenster Aktiv = TKindfenster::Keins;
  bool IrgendeineGeaendert = false;    // a variant window has unsaved changes
  bool IrgendeineBeschaeftigt = false;  // a variant window runs a simulation
  bool AktiveGeaendert = false;        // the active variant window has unsaved changes
  bool VorgabenInVariante = false;     // the check box "Vorgaben in den Varianten verwalten"
  // Presets of the active variant's system that may be edited from the main
  // window (present, and marked so in their management record).
  bool AktivesWetter = false, AktiverWarmwasserverbraucher = false, AktiveHeizwaerme = false;
  // Display flags of the installation.
  bool Werkzeugleiste = true, SprachmenueSichtbar = true, HandbuchSichtbar = true, ProjektbaumSichtbar = true;
};

// What the rule decides. While a variant is busy only the menus, the tool
// bars and the variant windows' tool bars change (Beschaeftigt).
struct TBedienzustand {
  bool Beschaeftigt = false;
  bool MenuesAktiv = true;  // every top-level menu; the variant windows' tool bars
  bool WerkzeugleisteAktiv = true;
  // Layout.
  bool WerkzeugleisteSichtbar = true, VariantenmenueSichtbar = true, VorgabenschalterSichtbar = true,
       PanelSichtbar = false, AktiveMaximieren = false, SprachmenueSichtbar = true, HandbuchSichtbar = true,
       ProjektbaumSichtbar = true;
  bool VorgabenschalterAktiv = false;
  // Commands.
  bool AlleSpeichern = false;         // "&Alle Varianten speichern", BtnSpeichern
  bool Projektbefehle = false;        // "Schli&eSZen", "E&xportieren", "Projektdaten"
  bool Variantenbefehle = false;      // "Variante neu", "Variante oEffnen", "&Variante", their buttons, "Variante loEschen"
  bool VarianteSpeichern = false;     // both "Variante speichern" entries
  bool VarianteAktiv = false;         // "Variante duplizieren", "&Messdaten aufbereiten", "&Datenimport..."
  bool VorgabenAktiv = false;         // "Vor&gaben"
  bool Klima = false, Warmwasser = false, Heizwaerme = false;  // the preset buttons
};

TBedienzustand BerechneBedienzustand(const TBedienlage& lage);
