// varform.h: the variant window, a child window of the main window around
// one variant (TVariante) and its system.
//
// The window shows the variant's system, drives its simulation and shows the
// run (the cancel button, a busy indicator and the simulated date); it asks
// before a modified variant is closed and refuses to close while it runs.
// The main window creates it for a project, lets the variant load or make
// its system and shows it (TMainForm::ZeigeVariantenfenster).
#pragma once

#include <string>

#include "app/fenster/textliste.h"
#include "app/projekte/variante.h"
#include "app/projekte/variantenanzeige.h"
#include "foundation/ui/nubform.h"

class AbstractMainView;
class ProjektManager;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolBar;

class TVarForm : public TNubForm, public TVariantenAnzeige {
 public:
  TVarForm(QWidget* eltern, AbstractMainView& hauptfenster, Projekt& projekt, ProjektManager* manager);
  // Posts the refresh to the main window, which then counts this window no
  // longer.
  ~TVarForm() override;

  TVariante& Variante() { return m_variante; }
  TAbstractKomp* Anlage() const { return m_variante.Anlage(); }
  const std::string& Variantendatei() const { return m_variante.Variantendatei(); }
  bool Geaendert() const { return m_variante.Geaendert(); }
  void SetzeGeaendert(bool geaendert) { m_variante.SetzeGeaendert(geaendert); }
  bool SimulationLaeuft() const { return m_variante.SimulationLaeuft(); }
  // Closed, and about to be freed: no longer one of the main window's
  // variant windows.
  bool Geschlossen() const { return m_geschlossen; }

  // The caption: "Variante: " and the system's designation, then
  // "    Klimadaten: " and the weather file when the weather component named
  // one.
  void AktualisiereTitel();
  // After the system changed: caption and scheme area anew.
  void AktualisiereAnlagenansicht();
  // Every text of the window in the current language.
  void NeuUebersetzen();
  // The status text of the simple status bar (empty: none).
  void ZeigeStatustext(const std::string& text);

  // The close request's questions without closing: false while a run is in
  // progress (with its message) and when the user keeps a modified variant
  // open; once true, the window closes without asking again.
  bool DarfSchliessen();
  // Closes without asking: unsaved changes are dropped.
  void SchliesseOhneFrage();

  // The tool-bar run: the simulation with the project's settings, without
  // the period dialog.
  void rechnbtnClick();
  void BtnSimulationAbbrechenClick() { m_variante.Abbrechen(); }
  // Replaces the component of the same identity in the system from the file
  // and prepares the system anew; nothing when the system has none.
  void ErsetzeVorgabeAusDatei(TAbstractKomp* vorgabe, const std::string& datei);

  QStatusBar* StatusBar1;
  QToolBar* ToolBar2;
  QToolBar* AdvToolBar3;
  QMenu* Vorgabenmenue;  // the presets commands the main window copies

  // TVariantenAnzeige ------------------------------------------------------
  void BereiteSimulationsanzeigeVor() override;
  void BeendeSimulationsanzeige() override;
  void AktualisiereOberflaeche() override;
  void ZeigeWarten(bool warten) override;
  void VerarbeiteNachrichten() override;
  void ZeigeDatum(const std::string& text) override;
  void ZeichneSchema() override;
  uint8_t Bilanzmodus() const override;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  bool event(QEvent* ereignis) override;

 private:
  // The window is closed: the system is told and freed, the main window
  // refreshes.
  void FormClose();
  void leereStatuspanels();

  AbstractMainView& m_hauptfenster;
  TVariante m_variante;
  TTextliste m_texte;
  QWidget* m_simpanel;
  QPushButton* m_abbrechen;
  QProgressBar* m_laeuft;
  QWidget* m_schema;
  QScrollArea* m_scroll;
  QLabel* m_panels[2];
  bool m_ohneFrage = false;
  bool m_geschlossen = false;
  int m_warten = 0;  // hourglasses set by ZeigeWarten
};
