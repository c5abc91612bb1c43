// variationform.h: the parameter variation window ("Parametervariation").
//
// The planner picks one or two numeric fields in the component dialogs of
// the variant, sets their ranges and counts, and the window runs one
// simulation per combination, in parallel on copies of the system
// (variationslauf.h), showing N, D and E of every run as curves and as a
// table with its extremes. A run's values can be written back into the
// variant; the configuration is saved and loaded as a ".PIni" file.
//
// The state lives in TVariationsmodell; this class wires the controls.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/variation/variationsdaten.h"
#include "app/variation/variationsumgebung.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;
class QWidget;
class TMalflaeche;
class TVariationstabelle;

class TVariationform : public TNubForm {
 public:
  TVariationform(QWidget* eltern, TVariationsumgebung& umgebung);
  ~TVariationform() override;

  void Initialisiere();
  // A field picked in a component dialog fills the edited slot.
  void UebernehmeParameter(const TParameterAuswahl& auswahl);

  // Handlers of the controls, called by them and by the tests.
  void CBKomponentenChange();
  void CBKomponentenChange2();
  void eMin1Change(QLineEdit* sender);
  void eMin2changed(QLineEdit* sender);
  void BtnStartClick();
  void Button3Click();
  void uebernehemeWerteClick();
  void BtnOKClick();
  void BtnExtremaClick();
  void BntTabelleClick();
  void CBNutzungClick();
  void Konfigurationspeichern1Click();
  void Konfigurationladen1Click();
  void Druckansicht1Click();
  void ToolButton10Click();
  void Button4Click();
  // Selects a table row (from 1; a click on the header selects nothing).
  void AdvSimErgsTabClickCell(int32_t zeile);

  // Loads the configuration file and connects its slots (no file dialog).
  void LadeKonfiguration(const std::string& datei);
  void SpeichereKonfiguration(const std::string& datei);
  // The chart as an image of the given size.
  QImage Diagrammbild(int breite, int hoehe) const;
  // The table's text: one line per row, cells separated by TAB, hidden
  // columns left out.
  std::vector<std::string> TabellenText() const;

  TVariationsmodell& Modell() { return m_modell; }
  // Workers of the runs (0: the machine's cores); for tests and benchmarks.
  int32_t Arbeiter = 0;
  // Runs are being computed.
  bool Laeuft() const { return m_laeuft; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void FormShow();
  void baueOberflaeche();
  QGroupBox* baueGruppe(int32_t slot);
  // The chart of the results with the curves the boxes show.
  TDiagramm diagramm() const;
  void WaehleParameter(const std::string& dialog);
  void TCParamsEnter();
  // Reads a slot back from its edits; false when a field is no number (the
  // fields before it stay taken).
  bool TCParamsChanging(int32_t slot);
  void setzeEingabeaufdef(int32_t slot);
  void SchalteEingabe(bool an);
  bool FindeParameterKomponente(int32_t slot);
  void TCGraphikChange();
  void zeigeErgebnisse();
  void aktualisiereFelder();
  void zeigeSeiten(bool seiten);
  void fuehreLaeufeAus();
  void schreibeWert(const TVariationsParameter& slot, double anzeigewert);

  struct TGruppe {
    QComboBox* Picker;
    QLineEdit *Min, *Max, *Anz, *Param, *AktWert;
    QLabel *InEin, *XWerte;
  };

  TVariationsumgebung& m_umgebung;
  TVariationsmodell m_modell;
  int32_t m_slot = 0;  // the slot being edited
  bool m_gewaehlt = false;  // a parameter was picked
  int32_t m_zeile = -1;  // the selected table row
  bool m_laeuft = false;
  bool m_abbruch = false;
  bool m_schliessenNachLauf = false;
  bool m_geschrieben = false;  // values went into the variant
  std::string m_extremtext;
  std::string m_achsentitel;  // the bottom axis's title
  // The component whose dialog was opened last for a pick.
  struct {
    TAbstractKomp* Komponente = nullptr;
    std::string Dialog, Klassenname;
  } m_link;

  QToolBar* TOOL_MainToolbar;
  QWidget* Panel7;
  QLabel* HTMLabel1;
  TGruppe m_gruppen[2];
  QTabWidget* PageControl1;
  TMalflaeche* ChartVariation;
  QCheckBox *CBNutzung, *CBDeckung, *CbKesselErgs, *CBStundenSimulation;
  QTableView* AdvSimErgsTab;
  std::unique_ptr<TVariationstabelle> m_tabelle;
  QLabel *Label19, *p1L, *Label20, *p2l;
  QProgressBar* AdvProgress1;
  QPushButton *BtnExtrema, *BnTabell, *Button4, *BtnOK, *BntHilfe;
  QWidget *BT_SimStarten, *BT_SimCancel;
};

// Opens the window modally for the variant; while it is open it receives
// the fields picked in the variant's dialogs through `registriere`, which
// it calls with itself and with nullptr before it is freed.
void ZeigeParametervariation(QWidget* eltern, TVariationsumgebung& umgebung,
                             const std::function<void(TVariationform*)>& registriere);
