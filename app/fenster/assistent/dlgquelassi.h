// dlgquelassi.h: the design assistant, a modal form that leads in eight
// pages from the consumers, their demand, the collector field and the design
// target to a sized system, which on "UEbernehmen" replaces the system of the
// variant it was opened for.
//
// Pages: 0 "Start", 1 "Systemauswahl" (consumer question, then the system
// pictures of three categories), 2 "Verbraucher", 3 "Kollektorfeld",
// 4 "Auslegungsziel", 5 "Speicherauswahl", 6 "Ergebnisse", 7 the proposal
// for systems whose store is not varied. The rules and the sizing runs are
// TAssistentRechnung's; this form reads its pages into the record and shows
// what the runs give.
#pragma once

#include <QCheckBox>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/assistent/assistentrechnung.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/formelstring.h"
#include "foundation/ui/nubform.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class TNEdit;
class TVariante;

class QChartView;
class QLineSeries;
class QBarSet;

class TDLG_QUELassi : public TNubForm, private TRechnungsanzeige {
 public:
  static constexpr int AnzahlSeiten = 8;
  enum TSeite : int {
    SeiteStart = 0,
    SeiteSystemauswahl,
    SeiteVerbraucher,
    SeiteKollektorfeld,
    SeiteAuslegungsziel,
    SeiteSpeicherauswahl,
    SeiteErgebnisse,
    SeiteVorschlag
  };

  // For the variant, whose system is replaced on take-over and whose
  // project's weather is the default; `vorgaben` the settings' assistant
  // values.
  TDLG_QUELassi(QWidget* eltern, TVariante& variante, const TAssistentVorgaben& vorgaben);
  ~TDLG_QUELassi() override;

  TAssistentRechnung& Rechnung() { return m_rechnung; }
  int Seite() const;
  bool Bilderseite() const;  // page 1 shows the system pictures

  // Navigation; each does nothing while a sizing runs or an edit is invalid.
  bool GeheZuSeite(int seite);
  void Btnvor1Click();
  void Btnzurueck1Click();
  void Impan1Click(int tag);
  // Selects the system picture of catalogue index i on its page.
  void Image1Click(int katalogindex);
  // Store page buttons: choose (1..3 variation, 4 and 5 fixed), reset (1..3).
  void SPEicherladenclick(int tag);
  void BitBtn13Click(int tag);
  // Take-over of the proposal, of result column k (1..3), of the selected one.
  void SBOKClick();
  void AdvStringGrid2ClickCell(int zeile, int spalte);
  void inprojektuebernehmenclick();
  void cBWWbekClick();
  void CBheizbekClick();
  void BtnWetterClick();
  void BtnKollektorclick();
  void BtnKesselClick();

  // Cancel and closing do nothing while a sizing runs.
  void reject() override;
  // The numeric edits all hold valid values (each shows its reason otherwise).
  bool EditsGueltig();
  // The catalogue indices shown on a category page, in their order.
  const std::vector<int>& Bilder(int kategorie) const { return m_bilder[static_cast<size_t>(kategorie)]; }
  bool KategorieSichtbar(int kategorie) const;
  // The proposal page without sizing runs: the number of collectors from the
  // design area and the fixed stores.
  void ZeigeAuslegungsvorschlag();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  // The navigation bar takes a seventh of the width, its buttons a share of
  // the height.
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void Laufpunkt(int k, int anzahl, double deckung, bool ergebnis) override;
  void Zwischendurch() override;

  void baueNavigation(QWidget& leiste);
  QWidget* baueStart();
  QWidget* baueSystemauswahl();
  QWidget* baueVerbraucher();
  QWidget* baueKollektorfeld();
  QWidget* baueAuslegungsziel();
  QWidget* baueSpeicherauswahl();
  QWidget* baueErgebnisse();
  QWidget* baueVorschlag();
  TNEdit* neuesFeld(QWidget& eltern, QGridLayout& raster, const char* name, const char* text, TFormelstring groesse,
                    const char* minimum, const char* maximum);

  void FormShow();
  void fuellSeitenAusSatz();
  void LeseStart();
  void LeseWarmwasser();
  void LeseHeizung();
  void LeseKollektorfeld();
  void LeseDeckung();
  void SetzeDeckungsgrenzen();
  void Verbraucherfilter();
  void ZeigeKategorien();
  void FuelleAnlagenbilder();
  void zeigeVerbraucherseiten();
  // Only the panels of the chosen ways of giving demand and heat load.
  void zeigeBedarfsweg();
  void markiereBild(int katalogindex);
  void seite5();
  void seite6();
  void ZeigeSpeicherauswahl();
  void zeigeErgebnisse();
  void setzeKnoepfe();
  void aenderung();
  void zeigeStoreLabels();
  bool blockiert() const { return m_rechnung.Rechnet(); }

  TVariante& m_variante;
  TAssistentRechnung m_rechnung;
  TEinheiten m_einheiten;
  std::string m_filter = "WW=1;Hzg=0";
  bool m_auswahlBeruehrt = false;
  bool m_editsGeaendert = false;
  int m_gemerkteKategorie = 0;
  int m_gewaehltesBild = -1;
  std::array<std::vector<int>, 3> m_bilder;

  std::vector<TNEdit*> m_edits;  // in the order of the pages
  QWidget* m_leiste = nullptr;
  std::array<QPushButton*, 7> m_navigation{};
  QStackedWidget* m_seiten = nullptr;
  QPushButton* m_vor = nullptr;
  QPushButton* m_zurueck = nullptr;
  // Start
  QLineEdit* m_variantenname = nullptr;
  QLabel* m_wetterdatei = nullptr;
  QLineEdit* m_standort = nullptr;
  QLabel* m_klimaHinweis = nullptr;
  // System choice
  QWidget* m_verbraucherfrage = nullptr;
  QCheckBox* m_ww = nullptr;
  QCheckBox* m_heizung = nullptr;
  QCheckBox* m_schwimmbad = nullptr;
  QTabWidget* m_kategorien = nullptr;
  std::array<QWidget*, 3> m_kategorieseiten{};
  std::vector<QToolButton*> m_bildknoepfe;  // by catalogue index and category
  // Consumers
  QTabWidget* m_verbraucher = nullptr;
  QWidget* m_seiteWW = nullptr;
  QWidget* m_seiteHzg = nullptr;
  QWidget* m_seiteSB = nullptr;
  QCheckBox* m_bedarfBekannt = nullptr;
  TNEdit* m_personen = nullptr;
  TNEdit* m_bedarf = nullptr;
  TNEdit* m_wwTemp = nullptr;
  TNEdit* m_kwFeb = nullptr;
  TNEdit* m_kwAug = nullptr;
  QCheckBox* m_zirkulation = nullptr;
  QCheckBox* m_heizlastBekannt = nullptr;
  QWidget* m_heizlastPanel = nullptr;
  QWidget* m_gebaeudePanel = nullptr;
  TNEdit* m_heizlast = nullptr;
  TNEdit* m_heizflaeche = nullptr;
  QComboBox* m_gebaeudetyp = nullptr;
  QComboBox* m_daemmung = nullptr;
  QComboBox* m_heizungsart = nullptr;
  QRadioButton* m_freibad = nullptr;
  QRadioButton* m_hallenbad = nullptr;
  TNEdit* m_beckenflaeche = nullptr;
  TNEdit* m_beckenvolumen = nullptr;
  TNEdit* m_wassertemp = nullptr;
  TNEdit* m_hallentemp = nullptr;
  // Collector field
  QLabel* m_kollektorname = nullptr;
  QSpinBox* m_neigung = nullptr;
  QComboBox* m_azimut = nullptr;
  QWidget* m_kompass = nullptr;
  QWidget* m_neigungsskizze = nullptr;
  TNEdit* m_rohrInnen = nullptr;
  TNEdit* m_rohrAussen = nullptr;
  QRadioButton* m_speichervolumen = nullptr;
  QRadioButton* m_speicheranzahl = nullptr;
  QRadioButton* m_kesselleistung = nullptr;
  QRadioButton* m_festerKessel = nullptr;
  // Target
  QWidget* m_panelWW = nullptr;
  QWidget* m_panelGes = nullptr;
  QSpinBox* m_deckungWW = nullptr;
  QSpinBox* m_deckungGes = nullptr;
  // Stores
  std::array<QLabel*, 3> m_variationslabel{};
  std::array<QWidget*, 3> m_variationszeile{};
  std::array<QWidget*, 2> m_festpanel{};
  std::array<QLabel*, 2> m_festtitel{};
  std::array<QLabel*, 2> m_festname{};
  QLabel* m_kesselname = nullptr;
  // Results
  QTableWidget* m_tabelle = nullptr;
  QChartView* m_deckungChart = nullptr;
  QChartView* m_auslegungChart = nullptr;
  std::array<QLineSeries*, 3> m_linien{};
  std::array<QRadioButton*, 3> m_uebernahme{};
  // Proposal
  QLabel* m_vorschlagHinweis = nullptr;
  std::vector<QLabel*> m_vorschlagLabels;
  std::vector<QWidget*> m_vorschlagPanels;
};
