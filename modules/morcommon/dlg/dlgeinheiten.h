// dlgeinheiten.h: the units dialog: one page per group of the user's unit
// table, one row per quantity with the units it may be shown in; OK moves
// the choice into the file after a question.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/nubform.h"
#include "modules/morcommon/einheitendokument.h"

class QComboBox;
class QLabel;
class QTabWidget;

class TDlgEinheiten : public TNubForm {
 public:
  explicit TDlgEinheiten(QWidget* eltern = nullptr);

  // The file the dialog edits; read at the first showing.
  void SetzeDatei(const std::string& datei) { m_datei = datei; }
  // Reads the file and builds the pages (its messages for lines out of
  // place); once, also when the window is shown. A file that cannot be read
  // raises QuelException.
  void FormShow();
  // Asks "Wollen Sie den bestehenden Datensatz wirklich veraEndern?"; with
  // Yes the chosen units go into the file, which is then checked. The
  // dialog closes with OK either way.
  void BtnOKClick();

  const TEinheitendokument& Dokument() const { return m_dokument; }
  // The unit list of a quantity, by its key (nullptr when none).
  QComboBox* Auswahl(const std::string& schluessel) const;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  // A row's list and labels, with the quantity it belongs to.
  struct TZeile {
    size_t Gruppe, Groesse;
    QComboBox* Liste;
    QLabel* Umrechnung;
    bool Invers;
  };
  void aktualisiereEinheitenLabel(const TZeile& zeile);

  std::string m_datei;
  TEinheitendokument m_dokument;
  QTabWidget* m_seiten = nullptr;
  std::vector<TZeile> m_zeilen;
  bool m_gezeigt = false;
};
