// varform.h: the variant window, a child window of the main window around
// one variant (TVariante) and its system.
//
// The window shows the variant's system as its scheme, scaled to the window
// (schemaansicht.h holds the rules); pointing at a component names it, a
// double click or the menus "A&nlagendefinition" and "Vor&gaben" open its
// dialog, whose answer prepares the system anew, steps to the previous or
// next component or hands a changed preset to the other variants. It drives
// the simulation and shows the run (the cancel button, a busy indicator,
// the simulated date and, when asked, the temperatures in the scheme step
// by step); it asks before a modified variant is closed and refuses to
// close while it runs.
// The main window creates it for a project, lets the variant load or make
// its system and shows it (TMainForm::ZeigeVariantenfenster).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/fenster/textliste.h"
#include "app/fenster/variantenfenster/schemaansicht.h"
#include "app/projekte/berichtsgrafiken.h"
#include "app/projekte/variante.h"
#include "app/projekte/variantenanzeige.h"
#include "foundation/ui/nubform.h"

class AbstractMainView;
class ProjektManager;
class QAction;
class QCheckBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPainter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDlgFrageKurzfassung;
class TMalflaeche;
class TQtZeichenflaeche;
class TVariationform;
class TVariationsumgebung;

// The system's scheme drawn `hoehe` pixels high (at most 800 wide, its
// proportions kept) on white and saved as BMP at the path, as the variant
// comparison shows it; false when the system draws nothing or the file
// cannot be written.
bool SpeichereSchemabild(TAbstractKomp& anlage, const std::string& datei, int hoehe);

// The scheme picture of the reports: its size, the system's drawing (or,
// for a system without a picture, `zeichnung`) with a margin of 10 pixels
// round it and room below for the lowest parts' name lines; and the system drawn into it at scale 1, 10 pixels down, with
// (`mitNamen`) its name lines kept inside the picture off every picture,
// pipe and other name line where they find room.
TPunkt Anlagenbildgroesse(TAbstractKomp& anlage, TPunkt zeichnung);
void ZeichneAnlagenbild(TAbstractKomp& anlage, TZeichenflaeche& flaeche, TPunkt groesse, bool mitNamen);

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
  // After the system changed: the component index and both component
  // menus anew, the commands shown for the system type, the tool buttons of
  // the presets, the caption, the layout and the scheme.
  void AktualisiereAnlagenansicht();
  // Lays the scheme out in the window (schemaansicht.h) and repaints it.
  void FormResize();
  // The system's drawing changed from outside: prepared for drawing again
  // from its origin, laid out and repainted.
  void ZeichneAnlageNeu() override;
  // Opens the component's dialog and acts on its answer; nothing during a
  // run or without a component. From the project tree the dialog gets that
  // mode; "back" and "forward" go on to the neighbour in the index. The
  // dialog's answer (after a replacement it asked for), or -1 when none was
  // shown.
  int32_t ZeigeKomponentenDialog(TAbstractKomp* komponente, bool ausProjektbaum = false);
  // The dialogs of the presets (weather, hot-water consumer, heating
  // demand). Changed parameters (answers 1000 to 1999) mark the variant
  // modified and its results not valid and go to the other variants; a
  // changed weather also becomes the project's default weather ([Default]
  // "Klimadaten" and "Standort" of its "project.ini").
  void ClimateBtnClick();
  void DHWBtnClick();
  void HeizwaermebedarfBtnClick();
  // Whether reports get a cover sheet: [Drucken] "Deckblatt" of the
  // program settings (default false).
  static bool Deckblatt();
  // The scheme's popup for the component (nullptr: none): it becomes the
  // selected component and the items follow its rules.
  void BereiteKomponentenpopupVor(TAbstractKomp* komponente);
  // The popup's commands on the selected component. Copy writes it to the
  // clipboard file (in the quality-assurance mode also to a file of the
  // combination-tank folder); paste puts the clipboard file in its place
  // (over the system: a new system, the old one kept when the file holds
  // none); exchange replaces it by a database product or a library file.
  // A paste or exchange marks the variant modified and its results not
  // valid; a failure is shown and leaves the tree as far as it got.
  void KopierenKompClick();
  void EinfuegenKompClick();
  void AuswaehlenKompClick();
  // After a dialog asked for its component's replacement (code 4000 or
  // more): the database product or library file chosen replaces it and
  // `komponente` becomes the new one; a cancelled choice takes the 4000
  // off the code, so that the dialog's other results still apply.
  void ErsetzeNachDialog(TAbstractKomp*& komponente, int32_t& code);
  // The system from a template file of the templates folder ("Alle
  // anzeigen"): with a system present, the question whether its data are
  // taken over or it is overwritten comes first.
  void NAuswaehlenClick();
  // The system of a template chosen in the catalogue ("Systemauswahl"):
  // with a system present, the same question first; without one, the
  // template's system is loaded as it is.
  void systemauswahl1Click();
  // The design assistant for this variant; on its take-over the new system
  // is laid out and shown.
  void AuslegungshilfeBtnClick();
  // The menu "&Anlagenauswahl" opens: its commands only when no run is in
  // progress.
  void Messwerte1Click();
  // Replaces the system by the one of `datei` (see LadeNeueAnlage in
  // systemwechsel.h), lists what was not taken over, and prepares, lays out
  // and marks the variant modified. A file that holds no system is shown
  // and changes nothing.
  void LadeNeueAnlage(bool uebernehmen, const std::string& datei, bool wetterBehalten);
  // The question before the system is replaced by the one of `datei`, then
  // the change and the redrawing; nothing when the answer keeps it.
  void WechsleAnlage(const std::string& datei, bool wetterBehalten);
  // The questions before a system is replaced, answered with the decision
  // codes of systemwechsel.h: Yes overwrites, else nothing happens; Yes
  // takes over, No overwrites, Cancel keeps the system.
  int FrageUeberschreiben(const std::string& text);
  int FrageUebernehmen(const std::string& text);
  // The menu "&Ergebnisse" opens: the graphs need the result file, and
  // neither they nor the presentation are offered during a run; the schema
  // editor is offered in the quality-check mode.
  void Ergebnisse1Click();
  // "Diagramme": the graph of the result file, with the curves chosen in
  // the selection window (the project's previous choice ticked); without
  // valid results it offers a run first. The project is saved afterwards,
  // so that it keeps the choice.
  void GrafikausProjektbaum1Click();
  // The graph of the project's previous choice at once, without selection.
  void Grafiksofort1Click();
  // "Grafik3D": the monthly chart of the curves chosen in the selection
  // window (the project keeps the choice and is saved) in a chart window of
  // its own; without valid results it asks whether to show them anyway.
  // Nothing during a run.
  void Grafik3D1Click();
  // The economy command: without whole-year results it asks for a
  // whole-year run and runs it (No ends the command).
  void Wirtschaftlichkeit1Click();
  // The presentation report of the variant: without valid results it asks
  // for a run first; then saves the variant, writes the scheme picture and
  // the report charts (ErzeugeBerichtsgrafiken) and shows the report of the
  // annual summary, with the status lines of a local-heating network.
  void Kurzfassung1Click();
  // The planner documents of the variant: saves it, writes the scheme
  // picture without logo and shows every component's section and, with
  // valid results, the results chapter (TPlanerunterlagenObj).
  void Ausfhrlich1Click();
  // Quality-check mode: the same preparation without the pictures, then the
  // report of the stored files of "ReportTest" (TProjektbericht).
  void ausXMLlesenundProjektberichtanzeigen1Click();
  // Quality-check mode: the energy-balance schema editor in test mode on the
  // system's template, filled with the variant's annual summary.
  void EnergiebilanzSchema1Click();
  // The status grid of the local-heating networks, filled from the system's
  // status record; hidden for every other system.
  void ZeigeAnlagenstatus();
  // Writes the report charts of the variant ("<key>.svg" in the working
  // folder) before the presentation report; tests replace it.
  std::function<void(TVariante&)> ErzeugeBerichtsgrafiken = &::ErzeugeBerichtsgrafiken;
  // The energy balance command: without valid results the variant is
  // simulated first; then the balance with its window.
  void Energiebilanz1Click();
  // The system's energy-saving regulation module; a system without one is
  // said so. A true answer marks the variant modified.
  void MI_EnEVClick();
  // When the system's reference fuel differs from the fuels database: asks
  // whether the variant takes the database's record, and on Yes the system
  // refreshes it.
  void PruefeBrennstoffe();
  // The component of the system whose class is the preset's is replaced
  // from the file; the system is prepared, laid out and repainted anew.
  void ErsetzeVorgabe(TAbstractKomp* vorgabe, const std::string& datei);
  // Writes the scheme as SVG into the scheme file of the reports (its name
  // stays "anlage.emf"), 20 pixels wider than the picture.
  void Anlagenbild(bool mitLogo);
  // The place of the component in the index, and the component at a place.
  const TKomponentenindex& Komponentenindex() const { return m_index; }
  double Zoom() const { return m_zoom; }
  // The name the system had in its template: it picks the maker's logo.
  void SetzeVorlagenname(const std::string& name) { m_vorlagenname = name; }
  // Set while the parameter variation drives the window: its dialogs open
  // in that mode.
  void SetzeVariationLaeuft(bool laeuft) { m_variationLaeuft = laeuft; }
  // "Parametervariation": the variation window for this variant, which
  // receives the fields picked in the variant's dialogs while it is open.
  void MenuVariationsrechnungClick();
  // The variant as the variation window sees it.
  std::unique_ptr<TVariationsumgebung> Variationsumgebung();
  // A field picked in a dialog goes to the open variation window.
  void UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) override;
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
  // The menu command: the period dialog, then the run.
  void MiSimulationClick();
  // The hidden hourly runs: with the result file, and without any file.
  void Stundensimulation1Click();
  void Schnellsimulation1Click();
  // The system's own dialog.
  void AnlagendialogbtnClick();
  // Shows or hides the tool bar and the side panel.
  void oolbarumschalten1Click();

  // Told of each step the visualisation repaints (the screens tool and the
  // tests watch the run through it).
  std::function<void(const TSimZeit&)> BeiVisualisierung;

  QStatusBar* StatusBar1;
  QToolBar* ToolBar2;
  QToolBar* AdvToolBar3;
  QMenuBar* VarFormMenu;
  QMenu* anlagenmenue;   // "A&nlagendefinition"
  QMenu* Vorgabenmenue;  // "Vor&gaben": the presets, which the main window copies
  QMenu* Komponentenpopup;

  // TVariantenAnzeige ------------------------------------------------------
  bool ZeigeSimulationsdialog(TSimulationsdata& daten) override;
  void BereiteSimulationsanzeigeVor() override;
  void BeendeSimulationsanzeige() override;
  void AktualisiereOberflaeche() override;
  void ZeigeWarten(bool warten) override;
  void VerarbeiteNachrichten() override;
  void ZeigeDatum(const std::string& text) override;
  void ZeichneSchema() override;
  void ZeigeVisualisierung(bool moeglich) override;
  bool Visualisiere(const TSimZeit& zeit) override;
  TZeichenflaeche* Zeichenflaeche() override;
  uint8_t Bilanzmodus() const override;
  // The balance check of the system's records: its message when nothing
  // was supplied or the error exceeds 1 %, and, unless after a run, the
  // balance window.
  void ZeigeEnergiebilanz(bool nachSimulation) override;
  // The variant's column in the open check table of the template
  // simulations; nothing when none is open.
  void ErfasseVorlagenbilanz() override;
  // "Simulation beendet" with the run's duration; on OK the command of the
  // choice, as if it had been chosen in the window.
  void ZeigeSimulationBeendet() override;
  // The dialog's rows and duration as after this window's last run.
  void BereiteAbschlussdialogVor(TDlgFrageKurzfassung& dialog) const;

  // The annual summary of the variant comparison: without valid results the
  // variant is simulated first; then the window's summary is filled anew by
  // the system. nullptr without a system or when the run failed.
  const TMainInfo* LiesJahresergebnisse();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  bool event(QEvent* ereignis) override;

 private:
  // The presentation report's preparation and display (see
  // Kurzfassung1Click); `ausXml` takes the developer's stored files.
  void zeigeProjektbericht(bool ausXml);
  // A run of the variant, with or without the period dialog first; an error
  // is shown, and the window leaves its running state either way.
  void simuliere(bool mitDialog);
  // The hourly quick run; a refused or failed run is shown in a message box.
  void simuliereStuendlich(bool mitAusgabe);
  void baueMenues();
  void baueWerkzeugleiste();
  void baueSimulationspanel();
  QAction* befehl(QMenu* menue, const char* name, const char* text);
  // The scheme on a surface of the paint box's size.
  void PaintBox1Paint(TZeichenflaeche& flaeche, int32_t breite, int32_t hoehe);
  void PBTempScalaPaint(QPainter& maler);
  // A press stores the point and picks the component there, as a click.
  void PaintBox1MouseDown(TPunkt punkt);
  void PaintBox1Click();
  void PaintBox1DblClick(TPunkt punkt);
  void PaintBox1MouseMove(TPunkt punkt);
  void KomponentenpopupPopup(TPunkt punkt);
  void kompPar_2_Click(int32_t position);
  void SBvisualisierungClick();
  void UpDown1Click();
  // The component of the system of that class group and class, when it is
  // listed in the menus.
  TAbstractKomp* gelisteteKomponente(const char* klassengruppe, const char* klassenname) const;
  // The weather's file and site become the project's default weather.
  void SchreibeProjektklima(TAbstractKomp& wetter);
  // The window is closed: the system is told and freed, the main window
  // refreshes.
  void FormClose();
  void leereStatuspanels();

  AbstractMainView& m_hauptfenster;
  void zeigeErgebnisgrafik(const std::vector<std::string>* namen);

  TVariante m_variante;
  TTextliste m_texte;
  QWidget* m_simpanel;
  QPushButton* m_abbrechen;
  QProgressBar* m_laeuft;
  QToolButton* m_visualisierung;  // SBvisualisierung
  QLabel* m_visualisierungText;   // Label5
  QWidget* m_simpanel2;
  QSpinBox* m_intervall;          // UpDown1
  QLineEdit* m_intervallText;     // Edit1
  QCheckBox* m_einzelschritt;
  QPushButton* m_weiterKnopf;
  TMalflaeche* m_tempSkala;       // PBTempScala
  QGroupBox* m_anlagenstatus;     // GBAnlagenstatus
  QGroupBox* m_seitenpanel;       // GBVorgaben
  QWidget* m_flaeche;             // the white area inside the scroll box
  TMalflaeche* m_schema;          // PaintBox1
  QScrollArea* m_scroll;
  QLabel* m_panels[2];
  bool m_ohneFrage = false;
  bool m_geschlossen = false;
  int m_warten = 0;  // hourglasses set by ZeigeWarten

  double m_zoom = 1.0;
  TPunkt m_ursprung{0, 0};        // of resize and paint
  TPunkt m_zeichenursprung{10, 0};  // of initpaint
  TKomponentenindex m_index{};
  TAbstractKomp* m_ausgewaehlt = nullptr;  // the component last hit in the scheme
  TPunkt m_mauspunkt{};
  std::string m_vorlagenname;
  bool m_variationLaeuft = false;
  TVariationform* m_variationsform = nullptr;  // the open variation window, not owned
  bool m_weiter = false;  // "weiter" releases one step of the single-step visualisation
  // While a run shows its temperatures, the scheme is drawn into this
  // picture, on which the system paints each step's temperatures.
  std::unique_ptr<QImage> m_simulbild;
  std::unique_ptr<TQtZeichenflaeche> m_simulflaeche;
  std::unique_ptr<TMainInfo> m_jahresergebnisse;  // of LiesJahresergebnisse
};
