// wwspeicherdlg.h: TStdWWSpeicherDlg, the dialog of the hot-water tanks
// (monovalent, bivalent, heating buffer): volume and insulation, the
// connection heights and losses, the exchangers' kA, the heating rod with
// its operating days, the burner with its fuel, and the control of the
// auxiliary heating and the collector loop. Which groups and pages show
// follows the tank's role in its system; from the library the role follows
// the class.
//
// The clocks work on the tank's tables in place; every other control goes
// through setdata and getdata of the base dialog, whose copies cancel puts
// back. The computations are in wwspeicherdlgwerte.h.
#pragma once

#include <memory>

#include "foundation/anlagen/brennstoffrecord.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/storagelib/stdwwspeicher.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TBrennstoffComboboxBuilder;
class TBrennstoffSpaltenbox;
class TJahresUhr;
class TTagesUhr;

class TStdWWSpeicherDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13340;

  explicit TStdWWSpeicherDlg(QWidget* eltern = nullptr);
  ~TStdWWSpeicherDlg() override;
  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // What getdata leaves: the number of tanks, and the volume values of the
  // mode not being edited.
  void aktualisiereAnzeige() override;
  // The exchanger heights in order first, else a message and the page
  // "AnschluEsse"; then the base's OK.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // Handlers; `benutzer`: the user clicked (not the filling).
  void rbfestClick(bool benutzer);
  void rbspezifischClick(bool benutzer);
  void NVolumenfestExit();
  void kaSync(bool unten);
  void chzirkulationClick();
  void CBWTLanzeClick();
  void CBHeizstabClick();
  void RBLstgabsClick();
  void rbtfestClick();
  void NTsoll2Change();
  void cbkeinBeschrankClick(bool benutzer);
  void eHerstellerChange();
  void ColumnComboBoxBrennstoffChange();
  void NBrennerHoChange();
  void NBrennerHuChange();

  // The library kind: 0, or 1 monovalent, 2 bivalent, 3 heating buffer.
  int32_t Bibliotheksart() const { return m_bibliotheksart; }

  // Page "Parameter".
  QGroupBox* gbfest = nullptr;
  QRadioButton* rbfest = nullptr;
  QLineEdit* eHersteller = nullptr;
  QLineEdit* eTyp = nullptr;
  TNEdit* NVolumenfest = nullptr;
  TNEdit* Nanzahlspeicher = nullptr;
  QGroupBox* gbspezifisch = nullptr;
  QRadioButton* rbspezifisch = nullptr;
  TNEdit* NVolumenspez_proqm = nullptr;
  QLabel* LPlus = nullptr;
  TNEdit* NVolumenspez_proz = nullptr;
  TNEdit* NHdurchD = nullptr;
  TNEdit* Ndicke = nullptr;
  TNEdit* Nlambda = nullptr;
  // Page "AnschluEsse".
  QWidget* TabSheet5 = nullptr;
  QLineEdit* EHWWaus = nullptr;
  TNEdit* NVWWaus = nullptr;
  QLineEdit* EHKWein = nullptr;
  TNEdit* NVKWein = nullptr;
  QCheckBox* chzirkulation = nullptr;
  TNEdit* NHZRL = nullptr;
  TNEdit* NVZRL = nullptr;
  QGroupBox* gbwtanschlusskf = nullptr;
  TNEdit* nHWTuRL = nullptr;
  TNEdit* nVWTuRL = nullptr;
  TNEdit* nHWTuVL = nullptr;
  TNEdit* nVWTuVL = nullptr;
  QGroupBox* gbwtanschlussnh = nullptr;
  TNEdit* nHWToRL = nullptr;
  TNEdit* nVWToRL = nullptr;
  TNEdit* nHWToVL = nullptr;
  TNEdit* nVWToVL = nullptr;
  // Page "WaErmetauscher".
  QWidget* TSWT = nullptr;
  QGroupBox* gbKollektorfeld = nullptr;
  QRadioButton* rbfestwtkf = nullptr;
  QRadioButton* rbspezwtkf = nullptr;
  TNEdit* nkafestKF = nullptr;
  TNEdit* nkaspezKF = nullptr;
  QCheckBox* CBWTLanze = nullptr;
  TNEdit* nHLanze = nullptr;
  QGroupBox* gbNachheizung = nullptr;
  QRadioButton* rbfestwtnh = nullptr;
  QRadioButton* rbspezwtnh = nullptr;
  TNEdit* nkafestNH = nullptr;
  TNEdit* nkaspezNH = nullptr;
  // Page "Heizstab".
  QWidget* TSHeizstab = nullptr;
  QCheckBox* CBHeizstab = nullptr;
  QGroupBox* gbLeistung = nullptr;
  QRadioButton* RBLstgabs = nullptr;
  QRadioButton* RBLstgspez = nullptr;
  TNEdit* nHStabLstgFest = nullptr;
  TNEdit* nHStabLstgSpez = nullptr;
  QGroupBox* gbEinbauhoehe = nullptr;
  TNEdit* nhHstab = nullptr;
  QGroupBox* gbBetriebszeiten = nullptr;
  TJahresUhr* JahresUhrHeizstab = nullptr;
  QLabel* LBetriebstage = nullptr;
  QPushButton* SBHeizstabLupe = nullptr;
  // Page "Brenner".
  QWidget* TSBrenner = nullptr;
  TNEdit* NBrennerLeistung = nullptr;
  TNEdit* NBrennerHoehe = nullptr;
  TBrennstoffSpaltenbox* ColumnComboBoxBrennstoff = nullptr;
  QLabel* LabelBrennstoffHinweis = nullptr;
  TNEdit* NBrennerHu = nullptr;
  TNEdit* NBrennerHo = nullptr;
  TJahresUhr* BrennerJahresUhr = nullptr;
  QPushButton* SBBrennerLupe = nullptr;
  // Page "Regelung".
  QWidget* TabSheet3 = nullptr;
  QGroupBox* gbSolTemp = nullptr;
  QRadioButton* rbtfest = nullptr;
  TNEdit* NTsoll1 = nullptr;
  QRadioButton* rbtrel = nullptr;
  TNEdit* NTsoll2 = nullptr;
  QLabel* LWWErg = nullptr;
  QCheckBox* CBmitOptimierterWWNH = nullptr;
  QGroupBox* gbNH = nullptr;
  QCheckBox* CBLZbegrenzt = nullptr;
  TTagesUhr* TagesUhr1 = nullptr;
  TNEdit* NHFBein = nullptr;
  TNEdit* NHFBaus = nullptr;
  TNEdit* NTFBein = nullptr;
  TNEdit* NTFBaus = nullptr;
  QGroupBox* gbKF = nullptr;
  TNEdit* nHFKEinAus = nullptr;
  TNEdit* nHFKAb = nullptr;
  TNEdit* nTFKAb = nullptr;
  QGroupBox* gbUmlenkventil = nullptr;
  TNEdit* nDTUVein = nullptr;

 private:
  TStdWWSpeicher& speicher() const;
  TWWSpeicherParameter& parameter() const { return speicher().Parameter(); }
  void setzeBibliotheksrolle();
  void ordneAn();
  void rechneVolumen();
  void zeigeTab(QWidget* seite, bool sichtbar);
  void zeigeEdit(TNEdit* edit, bool sichtbar);
  double brennwertverhaeltnis() const;
  void fuelleBrenner();

  int32_t m_bibliotheksart = 0;
  bool m_sperre = false;  // while the burner page fills and one efficiency sets the other
  double m_tsollAnzeige = 0, m_lstgFest = 0, m_lstgSpez = 0, m_anzahl = 1, m_brennerHo = 0;
  std::unique_ptr<TBrennstoffComboboxBuilder> m_brennstoffe;
  TBrennstoffRecord m_brennstoff{};  // the fuel chosen in the box
  std::string m_hersteller, m_typ, m_name;  // as shown when the dialog opened
};

// The opener registered for showdialog: modes as TStdWWSpeicher::showdialog
// says.
void ZeigeStdWWSpeicherDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
