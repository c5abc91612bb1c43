// optionendlg.h: the options dialog "Voreinstellungen": the program-wide
// defaults of the economy, the project report (header, logo, closing text,
// language), the weather of new projects, the design assistant, the unit
// system, the update check, the localisation and the optional features.
//
// Everything is read from and written to the program INI. OK stores the
// settings when every entry passes and only then activates the chosen unit
// system and asks the main window to refresh; Cancel stores nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/einheiten/einheiten.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAdvNEdit;
class TFRwetter;
class TNEdit;
class QGridLayout;
struct TOptionsfeld;

// What the dialog asks of the main window. Each may be empty.
struct TOptionenHost {
  std::function<void()> Aktualisiere;         // refresh of the variant or main view (queued by the window)
  std::function<void(int)> PruefeAufUpdates;  // the update check; 0: interactive, also when nothing is new
  TShowEinheitenDlg Einheitendialog = nullptr;  // the common-dialogs library's units dialog
};

class TOptionenDlg : public TNubForm {
 public:
  TOptionenDlg(QWidget* eltern, TPfade& pfade, TOptionenHost host);
  ~TOptionenDlg() override;

  // Open on the update page (before showing).
  void ZeigeUpdateSeite() { m_updateSeite = true; }
  // Fills the dialog (once; showing the window runs it too).
  void FormShow();
  void LadeEinstellungen();
  // Stores every setting (after PruefeEingaben).
  void SpeichereEinstellungen();
  // Every numeric edit in order, with the soft-limit questions; false at the
  // first one refused.
  bool PruefeEingaben();
  // Activates the unit system (0 user-defined, 1 SI, 2 US).
  void GeteinheitenAktiv(int32_t system);
  // The standard closing text of the project report.
  static std::string StandardAbschlusstext();

  // Handlers of the form's controls.
  void OkBtnClick();
  void btnfirmenlogoClick();
  void BitBtn1Click();
  void CBLogoClick();
  void RGdisclaimerClick();
  void TabSheetSpracheEnter();
  void CheckBoxAbwSpracheClick();
  void UniHTMLCombobox1Change();
  void FRwetter1btnauswaehlenClick();
  void btnauswaehlen1Click();
  void RadioGroup1Click();
  void BtnqueldefladenClick();
  void BtnSelfDefEinheitenClick();
  void BT_UpdateNowClick();
  void CHK_UpdateUseProxyClick();

  int32_t Einheitensystem = 0;  // 0 user-defined, 1 SI, 2 US
  const std::string& Logodatei() const { return m_logodatei; }
  // The pages by their names, for the window and its screens.
  QTabWidget* Seiten() const { return m_seiten; }
  QTabWidget* Berichtseiten() const { return m_berichtseiten; }
  TFRwetter* Wetterrahmen() const { return m_wetter; }
  // A numeric edit by its name; nullptr for none.
  TNEdit* Feld(std::string_view name) const;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  // Checks every entry and stores the settings; false (after the message of
  // a failed store) when the dialog stays as it is.
  bool speichereGeprueft();
  // Caption, edit and unit label in the next row of the grid.
  TNEdit* neuesFeld(QGridLayout& raster, const TOptionsfeld& feld);
  void baueWirtschaftlichkeit();
  void baueBericht();
  void baueKlima();
  void baueAssistent();
  void baueEinheiten();
  void baueUpdate();
  void baueLokalisierung();
  void SetzeLogoDatei(const std::string& datei);
  void SetzeLogoAnzeigen(bool anzeigen);
  void ZeigeLogo();
  void ZeigeAbschlusstext();
  void ZeigeEinheitensystem();
  void FuelleSprachlisten();
  void ZeigeBerichtssprache();
  void zeigeKollektor(const std::string& datei);

  TPfade& m_pfade;
  TOptionenHost m_host;
  TEinheiten m_einheiten;  // Einheiten1: the user's unit table
  std::string m_logodatei;
  bool m_updateSeite = false;
  bool m_gezeigt = false;
  QTabWidget* m_seiten = nullptr;
  QTabWidget* m_berichtseiten = nullptr;
  std::vector<TNEdit*> m_felder;  // the numeric edits in their order
  std::vector<TNEdit*> m_assistentfelder;
  QLineEdit* m_zeile1 = nullptr;
  QLineEdit* m_zeile2 = nullptr;
  QCheckBox* m_deckblatt = nullptr;
  QCheckBox* m_logoAnzeigen = nullptr;
  QPushButton* m_logoLaden = nullptr;
  QPushButton* m_logoLoeschen = nullptr;
  QLabel* m_logo = nullptr;
  QCheckBox* m_pictavo = nullptr;
  QRadioButton* m_standardtext = nullptr;
  QRadioButton* m_eigenerText = nullptr;
  QPlainTextEdit* m_abschlusstext = nullptr;
  QCheckBox* m_abwSprache = nullptr;
  QComboBox* m_berichtssprache = nullptr;
  QComboBox* m_sprachliste = nullptr;
  TFRwetter* m_wetter = nullptr;
  QLabel* m_klimadatei = nullptr;
  QLabel* m_klimaAnzeige = nullptr;
  QLabel* m_kollektorHersteller = nullptr;
  QLabel* m_kollektorTyp = nullptr;
  QRadioButton* m_einheitenNutzer = nullptr;
  QRadioButton* m_einheitenSI = nullptr;
  QRadioButton* m_einheitenUS = nullptr;
  QPushButton* m_einheitenDefinieren = nullptr;
  QLabel* m_einheitenAnzeige = nullptr;
  QCheckBox* m_automatisch = nullptr;
  QCheckBox* m_proxy = nullptr;
  QLineEdit* m_proxyAdresse = nullptr;
  TAdvNEdit* m_proxyPort = nullptr;
  QComboBox* m_lokalisierung = nullptr;
  QLabel* m_usEinheiten = nullptr;
  QCheckBox* m_enev = nullptr;
  QCheckBox* m_assistentSichtbar = nullptr;
  QCheckBox* m_anteiligeEnergie = nullptr;
  QRadioButton* m_hu = nullptr;
  QRadioButton* m_ho = nullptr;
  QGroupBox* m_heizwaerme = nullptr;
  QRadioButton* m_waermestrom = nullptr;
  QRadioButton* m_jahresheizwaerme = nullptr;
};

// Shows the options dialog for the paths record, on the update page when
// asked; true on OK. The main window's "Voreinstellungen" and "Update
// Konfigurieren".
bool ZeigeOptionenDialog(QWidget* eltern, TPfade& pfade, const TOptionenHost& host, bool updateSeite = false);
