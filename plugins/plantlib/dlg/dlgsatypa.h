// dlgsatypa.h: TSATypADlg, the dialog of the standard hot-water system of
// type A and of the systems built like it (with a solar circuit, with a
// once-through heater, with space heating): the system dialog base with the
// hot-water store on the components page, chosen from the store library and
// edited in its own dialog, and the hot-water priority (hidden here).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/komponenten/kennung.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/stdanlagedlg.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class TSATypADlg : public TStdanlageDlg {
  Q_OBJECT

 public:
  // The classes of the once-through systems, whose store is a monovalent one.
  static constexpr const char* KlasseDurchlauf = "Tsatypa_Durchlauf";
  static constexpr const char* KlasseDurchlaufOW = "Tsatypa_DurchlaufOW";
  // The store's texts are cut to this many characters.
  static constexpr size_t Textlaenge = 30;

  explicit TSATypADlg(QWidget* eltern = nullptr);

  // The store group's caption by the system's class (Speichertitel unless
  // the system is a once-through one), the base's showing, then the store's
  // texts.
  void FormShow() override;
  // The base's, then the hot-water priority (the parameter byte of
  // Vorrangbyte).
  void setdata() override;
  void getdata() override;

  // Offers the store library's files (the monovalent stores' folder for the
  // once-through system) filtered by the firm tags the system collects; a
  // chosen file that exists replaces the store, the system binds its
  // components again and the texts follow. A system whose store is chosen
  // otherwise overrides it.
  virtual void btnauswaehlen1Click();
  // The store's own dialog, then its texts.
  void BtnParameter1Click();

  QCheckBox* CBWWVorrang = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;

 protected:
  // A tank's group on the components page: its texts and its two buttons.
  using TSpeichergruppe = TKomponentengruppe;
  // Builds the group named `name` with the labels numbered `nummer`
  // (lhersteller<n> ...) and the buttons of the given names, and puts it on
  // the components page above the space that stays free.
  TSpeichergruppe baueSpeichergruppe(const std::string& titel, const char* name, int nummer, const char* auswaehlen,
                                     const char* parameter);
  // The group `name` on the first page with the heat demand's button
  // "SPHeizung"; FormShow sets the button's picture.
  struct THeizwaermegruppe {
    QGroupBox* Gruppe = nullptr;
    QToolButton* Knopf = nullptr;
  };
  THeizwaermegruppe baueHeizwaermegruppe(const char* name = "GbHeizung");
  // The page "Regelung" named `name`, added behind the others, with the
  // hot-water priority moved onto it and shown.
  QWidget* baueRegelungsseite(const char* name);
  // Takes the dialog's values, then opens the heat demand's own dialog, the
  // component in that place.
  void zeigeHeizwaerme(size_t platzIndex);
  // Styles the controls built after the base's (the dialog's own styling
  // again) and sets the tank groups' captions in bold; once a constructor
  // has built all its groups.
  void gestalteSpeichergruppen();
  // The tank's texts into the group; `kopie` keeps its identity.
  void zeigeSpeicher(const TSpeichergruppe& g, TAbstractKomp* tank, TKomponentenKennung& kopie) const;
  // The heating buffer's group "GroupBox3" ("Heizungspufferspeicher") with
  // the buttons "Button2" (choose) and "Button1" (parameters); its texts
  // never offer the library's values.
  TSpeichergruppe bauePuffergruppe();
  // The buffer's texts into its group, without the library's values.
  void zeigePuffertexte(const TSpeichergruppe& g, TAbstractKomp* puffer, TKomponentenKennung& kopie) const;
  // The buffer's own dialog, then its texts.
  void bearbeitePuffer(const TSpeichergruppe& g, TAbstractKomp* puffer, TKomponentenKennung& kopie);
  // A type text or parameter-set name as the group shows it: its first
  // Textlaenge characters.
  virtual std::string kuerze(const std::string& text, const QLabel& label) const;
  // Offers the tank library's sub-folder with the selection filter
  // `filter`; a chosen file that exists replaces the tank and the system
  // binds its components again.
  void waehleSpeicherAus(TAbstractKomp* tank, const std::string& unterordner, const std::string& filter);
  // The same filtered by the firm tags the system collects.
  void waehleSpeicherAus(TAbstractKomp* tank, const std::string& unterordner);
  // The same filtered by the tank's own firm filter followed by the
  // selection filter its system gave it.
  void waehleSpeicherMitFilterAus(TAbstractKomp* tank, const std::string& unterordner);
  // The component in that place; nullptr when empty.
  TAbstractKomp* platz(size_t index) const;
  // The hot-water store; nullptr when its place is empty.
  TAbstractKomp* speicher() const;

  // The store's place and the priority's parameter byte of the system.
  virtual size_t Speicherplatz() const;
  virtual size_t Vorrangbyte() const;
  // The store's texts into its group; after the showing, a choice and the
  // store's own dialog.
  virtual void zeigeSpeicher();

  // The store group's caption for a system with a bivalent store.
  std::string Speichertitel;

 private:
  bool istDurchlauf() const;

  TSpeichergruppe m_speichergruppe;
  TKomponentenKennung m_speicherkennung{};
  std::vector<QGroupBox*> m_tankgruppen;
};

// The opener of a system dialog TDlg: binds the system (with the navigation
// buttons for the code -10), lets the view settle and shows the dialog
// modally; `code` becomes its result.
template <class TDlg>
void ZeigeAnlagendialog(TAbstractKomp& anlage, int32_t& code) {
  if (!FensterMoeglich(code)) return;
  TDlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}

// The opener of the table of component dialogs for this dialog.
void ZeigeSATypADlg(TAbstractKomp& anlage, int32_t& code, void* daten);
