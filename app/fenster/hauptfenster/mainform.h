// mainform.h: the program's main window: the frame of the variant windows,
// with the main menu, the tool bar, the simplified command panel, the check
// box that says where the presets are managed, and the status bar.
//
// The program body creates it after the start-up, hands it the presenter
// (SetzePresenter) and shows it; once shown it runs its start sequence (the
// language of all modules, the project to work on). It owns the program INI
// list while it lives and writes the folders back when it is destroyed.
// Every command is a public operation of its control's handler name, so
// that tests and the screens tool reach them as the menus do.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/textliste.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/komponenten/dialogbibliotheken.h"

class MainPresenter;
class QAction;
class QActionGroup;
class QCheckBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class TGrafikfensterZiel;
class TVariante;
class Tprjbaumform;
struct Ladeinfo;
struct TBedienzustand;
struct TBibliothekseintrag;

// The folder that template editing makes the projects folder: the one
// above the templates folder, so that the templates folder opens as a
// project.
std::string SchablonenBearbeitungsordner();

class TMainForm : public QMainWindow, public AbstractMainView {
 public:
  // Creation: builds the window and takes the settings (the INI list, the
  // folders, the quality question, the sub-folder check). `argumente` are
  // the program's arguments; the first may name a shop project's file.
  explicit TMainForm(const std::vector<std::string>& argumente);
  // Writes the INI list's folders and start options to the program INI.
  ~TMainForm() override;

  // Given once by the program body right after creation.
  void SetzePresenter(MainPresenter& presenter);
  MainPresenter& Presenter() const { return *m_presenter; }
  // Called once when the start sequence is done (tests, screens).
  std::function<void(TMainForm&)> NachStart;
  // Whether the start sequence runs the silent update check.
  bool StilleUpdatepruefung = true;

  // AbstractMainView ---------------------------------------------------------
  ProjektManager* GibProjektManager() override;
  TShowEinheitenDlg GibEinheitenDialog() override;
  void SetHelpsystem() override;
  void AktualisiereBedienelemente() override;
  void PruefeAufUpdates(int32_t modus) override;
  void ErzeugeSchablonenAusTabelle(const std::string& tabelle) override;
  void MItemSaveProjektClick() override;
  QObject* GibFensterHandle() override { return this; }
  void ZeigeVariantenvergleich() override;
  QCheckBox* GibVorgabenSchalter() override { return m_vorgabenSchalter; }
  void VerteileVorgabe(TAbstractKomp* vorgabe) override;
  bool IstImmerEinMinutenSchritt() override { return m_immerEinMinute; }
  std::string GibStandardAnlagenklasse() override { return m_standardklasse; }
  void LadeKomponentendatei(const std::string& datei, TFensterHandleRef fenster,
                            TKomponentenPlatz& komponente) override;
  void WechsleSprache(const std::string& sprache) override;
  void WechsleModulSprache(const std::string& sprache) override;
  int32_t AnzahlVarianten() override;
  TVarForm* AktiveVariante() override;
  TVarForm* GibVariante(int32_t index) override;
  bool SucheVarianteZuAnlage(TAbstractKomp* anlage, TVarForm*& fenster) override;
  bool NeueVarianteErlaubt() override;
  void OeffneVariante(const std::string& datei) override;
  void UpdateProjectTree() override;
  void RegenerateProjectTree() override;

  // Projects -----------------------------------------------------------------
  void MItemNewprojektClick();
  void MItemOpenProjektClick();
  void FileMenu1Click();
  void MItemCloseProjektClick();
  void MItemDeleteProjektClick();
  void Projektexportieren1Click();
  void Projektimportieren1Click();
  void AllgProjektdaten1Click();
  void FileExit();
  // Closes the open project after saving it with every variant; with
  // `fragen` each variant window is asked first and may refuse (false).
  // Refused while a variant runs a simulation.
  bool SchliesseProjekt(bool fragen);
  // The interactive update check.
  void BT_StartInternetupdateClick();
  void OeffneProjekt(const std::string& ordner);
  void OeffneProjektNachName(const std::string& name);

  // Variants -----------------------------------------------------------------
  void MItemNewVarianteClick();
  void MItemOpenVarianteClick();
  void MItemDupliVarianteClick();
  void MItemSaveVarianteClick();
  void Variantespeichern1Click();
  void MItemDeleteVarianteClick();
  void MDatenimportClick();
  void NeueVarianteAusSchablone(bool mitAssistent, const std::string& name);
  bool ErzeugeVarianteAusDatei(const std::string& datei, const std::string& name);
  void ZeigeVariantenfenster(TVarForm& fenster);
  // The project tree window: brought to the front when it is open, else
  // made for the current project and shown.
  void spprojektbaumClick();
  Tprjbaumform* Projektbaum() const;
  // The open variant windows in the frame's order.
  std::vector<TVarForm*> Variantenfensterliste();

  // Options, language, help --------------------------------------------------
  void Pfade1Click();
  // The options dialog, on its first page or on its update page.
  void VoreinstellungenClick();
  void UpdateKonfigurieren1Click();
  void zeigeOptionen(bool updateSeite);
  void MMessdatenaufbereitenClick();
  // The hidden word-processor option: says it is not implemented.
  void Textverarbeitung();
  void Qualitywegschalten1Click();
  void MenuBilanzzeigenClick();
  void InterpoliereStrahlung1Click();
  void MenuImmer1MinuteZeitschrittClick();
  // The graph of any result file chosen, with the current project's curve
  // selection.
  void beliebigeErgGrafikzeigen1Click();
  void MenuExperteClick();
  void cbVorgabeninVarianteClick();
  void SprachenItemClick(QAction* eintrag);
  // Fills "&Sprache" with one radio entry per allowed language.
  void BaueSprachmenue();
  void HelpContents();
  void Kurzanleitung1Click();
  void MItemHandbuchClick();
  void HelpAboutItemClick();
  // A web page of the configurator; false, after the message that the
  // internet access is not configured, when the desktop cannot open it.
  bool OeffneWebseite(const std::string& adresse, bool mitSprache);
  void AdvGlowBtnsimulationClick();
  void AnlagendialogbtnClick();
  // The active variant's system selection from the catalogue.
  void AnlagenauswahlBtnClick();
  // The panel's evaluation buttons: the active variant's commands.
  void WirtschaftBtnClick();
  // "PrimaErenergie": the fuel library, then the active variant's fuel check.
  void Primrenergie1Click();
  void EnEVBtnClick();
  // The active variant's presentation report and its documentation.
  void AdvGlowBtnPraesentationClick();
  void btn_basicLongClick();
  // The design help of the active variant's system; nothing without one.
  void btn_basicAuslegungshilfeClick();
  // Says that the Pictavo exchange is still to come for this edition.
  void btn_basicPictavoClick();
  // The preset dialogs of the active variant.
  void ClimateBtnClick();
  void DHWBtnClick();
  void HeizwaermebedarfBtnClick();

  // Libraries and their developer tools ---------------------------------------
  // The library menu as quality mode wants it: entries whose class no
  // plug-in offers are hidden; outside quality mode every other library
  // entry shows and the generation entries hide, in quality mode the
  // generation entries show and the hidden library entries stay hidden.
  // Applied at creation.
  void WendeBibliothekssichtbarkeitAn();
  // The library entry's component in its dialog, or the product database.
  void ZeigeBibliothek(const TBibliothekseintrag& eintrag);
  void BivWWSpeicherausDateiladen1Click();
  void AlleSpeicherOhneAbfrageerstellen1Click();
  void OnClickMItemErstelleKomponentenSolareKuehlung();
  void ErstellenSpeicherTextDateiAusKomDateien();
  void MenuDialogeTestenClick();
  void MenuBibliothekTestenClick();
  void DialogeaktVarsprachenClick();
  void testDialogeBibsallsSprachenClick();

  // Template tools --------------------------------------------------------------
  // The templates of a chosen table, then the active variant saved.
  void AlleSchablonenparametrieren1Click();
  void IconsfralleSchablonen1Click();
  // The template simulations (2) or a test project's (4) into the check
  // table "Bilanz", shown afterwards; the balance mode is put back.
  void Schablonensimulieren1Click();
  void testprojektsimulierenClick();
  // Every ".var" file of the templates folder (modes 1, 2) or of a chosen
  // test project (4) in turn in the active variant window: loaded (a file
  // that cannot be loaded is skipped, the window keeps its system), then
  // drawn into its icon (1) or simulated (2, 4). Nothing without an active
  // variant window.
  void VerarbeiteSchablonen(int32_t modus);
  void MenuIconErzeugenClick();
  // Template editing on or off: the project closed, the projects folder
  // switched, the open-project command.
  void MenuSchablonenClick();
  void sindalletemplatesda1Click();
  std::string Vorlagenordner;  // the folder of the last template run

  bool Shopmodus = false;
  std::string Shopordner;
  bool OhneProjektdatendialog = false;  // the next new project skips the project data dialog

 protected:
  bool event(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void baueMenues();
  void baueWerkzeugleiste();
  void bauePanel();
  QAction* aktion(QMenu* menue, const char* name, const char* text, void (TMainForm::*befehl)());
  void baueDatenbankmenue();
  // The test once per entry of "&Sprache" that the user confirms, in it.
  void testeInAllenSprachen(void (TMainForm::*test)());
  // The shop project's addresses into the current project (shop mode).
  void uebernehmeShopdaten();
  void simuliereVorlagen(int32_t modus);

  void settingsInifile();
  void settingsQuality();
  void pruefeUnterordner();
  void setzeMenuesichtbarkeit();
  void kopiereImportbeispiele();
  void startsequenz();
  void nachricht1026();
  void nachricht1028();
  void wendeAn(const TBedienzustand& zustand, TVarForm* aktiv);
  void setzeTitel();

  ProjektManager& manager();
  // The project with every open variant window (and the variants' files
  // too, unless `variantenSpeichern` is false).
  void speichereProjekt(bool variantenSpeichern = true);
  std::vector<TVariante*> variantenliste();
  TVarForm* erzeugeVariantenfenster();
  TVarForm* oeffneVariante(const std::string& datei);
  void oeffneVariantenDesProjekts(const std::string& ordner);
  void dupliziere(TVarForm& quelle, const std::string& name);
  // A new variant from a chosen template, taking over the values of the
  // active variant's system when the template's system is of its type.
  void neueVarianteMitWertuebernahme(TVarForm* aktiv, const std::string& name);
  TVarForm* offeneVariante(const std::string& datei);
  // The files chosen in the common dialog's multiple file choice; none when
  // it is not bound.
  std::vector<std::string> waehleVarianten(const std::string& titel);
  void warneVariantenzahl();
  void schreibeIniListe() const;

  MainPresenter* m_presenter = nullptr;
  TDialogbibliotheken m_dialogbibliotheken;
  // The result graphs go into graph windows above this window.
  std::unique_ptr<TGrafikfensterZiel> m_grafikziel;  // the components' dialogs, loaded once the modules are bound
  std::vector<std::string> m_argumente;
  TTextliste m_texte;
  QMdiArea* m_mdi = nullptr;
  QToolBar* m_werkzeugleiste = nullptr;
  QWidget* m_panel = nullptr;
  QCheckBox* m_vorgabenSchalter = nullptr;
  QAction* m_vorgabenSchalterAktion = nullptr;
  QStatusBar* m_statuszeile = nullptr;
  QMenu* m_letzteProjekte = nullptr;
  QMenu* m_sprachen = nullptr;
  QActionGroup* m_sprachgruppe = nullptr;
  QMenu* m_fenstermenue = nullptr;
  QMenu* m_quality = nullptr;
  QMenu* m_varianten = nullptr;
  QMenu* m_vorgaben = nullptr;
  QPointer<Tprjbaumform> m_projektbaum;  // the one project tree window, while it is open

  TINIList m_iniListe;
  std::string m_hilfedatei;
  std::string m_standardklasse;
  int32_t m_variantenZaehler = 0;  // every variant window made since the start
  bool m_immerEinMinute = false;
  bool m_gezeigt = false;
  bool m_geschlossen = false;
};
