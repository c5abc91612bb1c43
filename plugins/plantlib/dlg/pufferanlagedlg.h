// pufferanlagedlg.h: TPufferanlageDlg, what the dialogs of the buffer-store
// systems share on the system dialog base: the heat demand's and the
// heating circuit's picture buttons, the buffer store's group (its texts,
// the choice from the buffer library and its own dialog), the hot-water
// preparation's group, the hidden page of the return connections, whose
// codes are fixed, and the hot-water priority on a page of its own.
//
// The buffer systems share the layout of the parameter block up to byte
// 40: the three connection codes (words at bytes 8, 10 and 12) and the
// hot-water priority (byte 36).
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/plantlib/dlg/ruecklaufanbindung.h"
#include "plugins/plantlib/dlg/speichergruppe.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class TPufferanlageDlg : public TStdanlageDlg {
  Q_OBJECT

 public:
  // Where the buffer systems keep the connection codes and the priority.
  static constexpr size_t OffsetHTAnbindung = ::OffsetHTAnbindung;
  static constexpr size_t OffsetNTAnbindung = ::OffsetNTAnbindung;
  static constexpr size_t OffsetWWAnbindung = ::OffsetWWAnbindung;
  static constexpr size_t OffsetWWVorrang = 36;

  // The base's showing; the connection page disabled and its tab hidden;
  // the pictures of the heat demand's and the heating circuit's buttons.
  void FormShow() override;
  // The base's, then the connection codes, the priority and the store's
  // texts.
  void setdata() override;
  // The base's, then the priority; the connection codes stay as stored.
  void getdata() override;

  // Handlers.
  // The consumer anywhere in the system's tree (the station holds it).
  void SPWWVerbrauchClick() override;
  void SPHeizbedarfClick();
  void SPHeizungClick();
  // Offers the buffer library's files with speicherfilter; a chosen file
  // that exists replaces the store (a failure is said), then the texts.
  virtual void btnauswaehlen1Click();
  // The store's own dialog (which may replace it), then its texts.
  void BtnParameter1Click();
  // Only the first way of preparing hot water is built: any other choice
  // is said to be missing and undone.
  virtual void cbwwbereitungChange();
  void BtnwwbereitungClick();
  // The connections are fixed: another choice is said to be missing and
  // the fixed one set again.
  void cbhtanbindungChange();
  void cbntanbindungChange();
  void cbwwanbindungChange();

  // Page "Vorgaben".
  QGroupBox* GbHeizung = nullptr;
  QToolButton* SPHeizbedarf = nullptr;
  QToolButton* SPHeizung = nullptr;
  // Page "Komponenten".
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QComboBox* cbwwbereitung = nullptr;
  QPushButton* Btnwwbereitung = nullptr;
  // Page "Verschaltung".
  QWidget* TS_Verschaltung = nullptr;
  QComboBox* cbhtanbindung = nullptr;
  QComboBox* cbntanbindung = nullptr;
  QComboBox* cbwwanbindung = nullptr;
  // Page "Regelung".
  QWidget* TS_Regelung = nullptr;
  QCheckBox* CBWWVorrang = nullptr;

 protected:
  explicit TPufferanlageDlg(QWidget* eltern);

  // The components the buttons act on; nullptr when the place is empty.
  virtual TAbstractKomp* pufferspeicher() const;
  TAbstractKomp* heizwaerme() const;
  TAbstractKomp* heizkreis() const;
  virtual TAbstractKomp* wwbereitung() const;
  // What the buffer library is filtered by for this store.
  virtual std::string speicherfilter(TAbstractKomp& speicher) const = 0;
  // The system's parameter block; empty before a system is bound.
  std::span<uint8_t> parameterblock() const;
  // The store's manufacturer, type and name, translated, from a copy of
  // its identity.
  void zeigeSpeicherdaten();
  // Adds a group to the components page above the space that stays free.
  void fuegeKomponenteHinzu(QWidget* gruppe);
  // Styles the controls built after the base's (the dialog's own styling
  // again) and sets the store group's caption in bold; once a constructor
  // has built all its controls.
  void gestalte();

 private:
  void baueHeizung();
  void baueSpeicher();
  void baueWWBereitung();
  void baueRegelung();

  TPufferspeichergruppe m_speichergruppe{};
  TRuecklaufanbindung m_anbindung{};
  TKomponentenKennung m_speicherkennung{};
};
