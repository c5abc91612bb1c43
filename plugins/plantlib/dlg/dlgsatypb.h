// dlgsatypb.h: TSATypBDlg, the dialog of the two-store hot-water systems of
// type B (with a collector field or a solar circuit): the system dialog
// base with the solar store and the standby store on the components page,
// each chosen from the monovalent stores' library and edited in its own
// dialog, and the page "Regelung" with the store exchange and the
// legionella protection.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "plugins/basis/legionellen.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"

class QListWidget;
class TNEdit;
class TZeitEdit;

// The settings of the page "Regelung", wherever a two-store system's record
// keeps them.
struct TRegelungswerte {
  uint8_t Speicherumschichtung = 0;
  double SpeicherumschichtungEin = 0.0;   // [K]
  double SpeicherumschichtungAus = 0.0;   // [K]
  double SpeicherumschichtungZeit = 0.0;  // [s]
  uint8_t Legionellenschaltung = 0;
  Tlegionellendata Legionellen{};
};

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
  // While the page "Regelung" shows, refuses an exchange time of 0 (no
  // exchange could take place) with a message; otherwise the base's.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // The three exchange edits follow the exchange box, the legionella
  // controls the legionella box; their values stay.
  void CBSpeicherumschichtungClick();
  void cblegionellenClick();
  // The exchange's long text toggles its box.
  void StaticText1MouseUp();
  // The solar store: chosen from its library sub-folder.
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

 protected:
  // The object names that the dialogs of the two-store systems give
  // differently: the standby store's group, the page "Regelung", the
  // exchange's hysteresis group and the legionella group.
  struct TNamen {
    const char* Bereitschaftsgruppe;
    const char* Regelung;
    const char* Hysterese;
    const char* Legionellen;
  };
  TSATypBDlg(const TNamen& namen, QWidget* eltern);

  // The settings of the page "Regelung" in the system's record; false
  // (`werte` unchanged) without a system or with a shorter block.
  virtual bool leseRegelung(TRegelungswerte& werte) const;
  virtual void schreibeRegelung(const TRegelungswerte& werte);
  // The settings out of and into the system's record `Satz`, which names
  // its fields alike; nothing without a system or with a shorter block.
  template <typename Satz>
  bool leseRegelungAus(TRegelungswerte& w) const {
    const Satz* p = datensatzAls<Satz>();
    if (p != nullptr)
      w = {p->Speicherumschichtung,    p->SpeicherumschichtungEin, p->SpeicherumschichtungAus,
           p->SpeicherumschichtungZeit, p->Legionellenschaltung,    p->Legionellen};
    return p != nullptr;
  }
  template <typename Satz>
  void schreibeRegelungIn(const TRegelungswerte& w) const {
    Satz* p = datensatzAls<Satz>();
    if (p == nullptr) return;
    p->Speicherumschichtung = w.Speicherumschichtung;
    p->SpeicherumschichtungEin = w.SpeicherumschichtungEin;
    p->SpeicherumschichtungAus = w.SpeicherumschichtungAus;
    p->SpeicherumschichtungZeit = w.SpeicherumschichtungZeit;
    p->Legionellenschaltung = w.Legionellenschaltung;
    p->Legionellen = w.Legionellen;
  }
  // The library sub-folder the solar store is chosen from.
  virtual const std::string& Solarspeicherordner() const;

  std::string kuerze(const std::string& text, const QLabel& label) const override;
  size_t Speicherplatz() const override;
  // A reserved byte of the record: the type-B systems have no hot-water
  // priority, and the hidden box keeps the byte as it is.
  size_t Vorrangbyte() const override;
  // The standby store's place.
  virtual size_t Bereitschaftsplatz() const;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void zeigeBereitschaftsspeicher();

 private:
  // The system's record as `Satz`; nullptr without a system or with a
  // shorter block. The record is packed: it lies at any address.
  template <typename Satz>
  Satz* datensatzAls() const {
    TStdSA* anlage = Anlage();
    const std::span<uint8_t> bytes = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
    return bytes.size() >= sizeof(Satz) ? reinterpret_cast<Satz*>(bytes.data()) : nullptr;
  }
  TAbstractKomp* bereitschaftsspeicher() const;
  void baueRegelung(const TNamen& namen);

  TSpeichergruppe m_bereitschaftsgruppe;
  TKomponentenKennung m_bereitschaftskennung{};
};

// The opener of the table of component dialogs, as the type-A dialog's.
void ZeigeSATypBDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
