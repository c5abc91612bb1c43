// dlgsatypb.h: TSATypBDlg, the dialog of the two-store hot-water systems of
// type B (with a collector field or a solar circuit): the system dialog
// base with the solar store and the standby store on the components page,
// each chosen from the monovalent stores' library and edited in its own
// dialog, and the page "Regelung" with the store exchange and the
// legionella protection.
#pragma once

#include <cstddef>
#include <string>

#include "plugins/basis/legionellen.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"

class QListWidget;
class TNEdit;
class TZeitEdit;

class TSATypBDlg : public TSATypADlg {
  Q_OBJECT

 public:
  // The stores' type texts and names are cut at their end to this width.
  static constexpr int Textbreite = 175;  // [pixels]

  explicit TSATypBDlg(QWidget* eltern = nullptr);

  // The base's showing with the solar store in the first group, then the
  // standby store's texts.
  void FormShow() override;
  // The base's, then the controls of the page "Regelung" from the system's
  // record and the two enabling handlers.
  void setdata() override;
  // The base's, then the controls back into the record; the legionella
  // times in whole seconds and minutes.
  void getdata() override;
  // Refuses an exchange time of 0 (no exchange could take place) with a
  // message; otherwise the base's.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // The three exchange edits follow the exchange box, the legionella
  // controls the legionella box; their values stay.
  void CBSpeicherumschichtungClick();
  void cblegionellenClick();
  // The exchange's long text toggles its box.
  void StaticText1MouseUp();
  // The solar store: chosen from the monovalent stores' library.
  void btnauswaehlen1Click() override;
  // The standby store: chosen from the library, edited in its own dialog.
  void Button2Click();
  void Button1Click();

  QGroupBox* gbLaden3 = nullptr;
  QLabel* lhersteller3 = nullptr;
  QLabel* ltyp3 = nullptr;
  QLabel* lbezeichner3 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  QWidget* TabRegelung = nullptr;
  QCheckBox* cblegionellen = nullptr;
  QCheckBox* CBSpeicherumschichtung = nullptr;
  QLabel* StaticText1 = nullptr;
  TNEdit* NSpeicherumschichtungZeit = nullptr;
  TNEdit* NSpeicherumschichtungEin = nullptr;
  TNEdit* NSpeicherumschichtungAus = nullptr;
  TNEdit* Nlegtemp = nullptr;
  TZeitEdit* ZElegzeit = nullptr;
  QListWidget* clblegtag = nullptr;
  TNEdit* NLegdauer = nullptr;
  TNEdit* Nlegmax = nullptr;

 public:
  // Where the page "Regelung" finds its fields in the system's parameter
  // block: byte offsets, and the block's size that holds them all.
  struct TRegelungsbytes {
    size_t Speicherumschichtung;      // byte
    size_t SpeicherumschichtungEin;   // double [K]
    size_t SpeicherumschichtungAus;   // double [K]
    size_t SpeicherumschichtungZeit;  // double [s]
    size_t Legionellenschaltung;      // byte
    size_t Legionellen;               // Tlegionellendata
    size_t Satzgroesse;
  };
  // The fields of the page "Regelung" as the record holds them.
  struct TRegelungswerte {
    uint8_t Speicherumschichtung = 0;
    double SpeicherumschichtungEin = 0.0;
    double SpeicherumschichtungAus = 0.0;
    double SpeicherumschichtungZeit = 0.0;
    uint8_t Legionellenschaltung = 0;
    Tlegionellendata Legionellen{};
  };

 protected:
  std::string kuerze(const std::string& text, const QLabel& label) const override;
  size_t Speicherplatz() const override;
  // A reserved byte of the record: the type-B systems have no hot-water
  // priority, and the hidden box keeps the byte as it is.
  size_t Vorrangbyte() const override;
  // The type-B record's places of the page's fields.
  virtual TRegelungsbytes Regelungsbytes() const;
  // The standby store's place.
  virtual size_t Bereitschaftsplatz() const;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  // Offers the library's sub-folder with the tank's own firm filter and the
  // selection filter its system gave it.
  void waehleMitAuswahlfilterAus(TAbstractKomp* tank, const std::string& unterordner);
  void zeigeBereitschaftsspeicher();

 private:
  // The page's fields from the system's record; false without a system or
  // with a shorter block.
  bool liesRegelung(TRegelungswerte& werte) const;
  void schreibeRegelung(const TRegelungswerte& werte) const;
  TAbstractKomp* bereitschaftsspeicher() const;
  void baueRegelung();

  TSpeichergruppe m_bereitschaftsgruppe;
  TKomponentenKennung m_bereitschaftskennung{};
};

// The opener of the table of component dialogs, as the type-A dialog's.
void ZeigeSATypBDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
