// bibliothekform.h: TBibliothekForm, the library window of the fuels
// database: a table of the fuels, filtered by fuel type and optionally to
// the user's own records, with adding, editing and deleting.
//
// Only the user's own records can be edited or deleted; the shipped ones are
// read-only. Adding and editing happen in TDlg_neuerBrennstoff; after every
// change the lists are read again and the table shows all types.
#pragma once

#include <memory>

#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

class TBibliothekForm : public TNubForm {
 public:
  // Opens the working fuels database and loads the lists; database errors
  // reach the caller.
  explicit TBibliothekForm(QWidget* eltern = nullptr);
  ~TBibliothekForm() override;

  // Reads fuels, fuel types and units again and shows all types.
  void LadeListen();
  // Rebuilds the table and the filter box; `filter` is -1 or the filter box
  // position (0: all types, p: fuel type p).
  void FuelleTabelle(int filter);
  // Deletes the selected fuel when it is the user's, then reloads.
  void LoescheAuswahl();

  void FormShow();
  void cbBrennstoffartChange();
  void HTMLEigeneClick();
  void HTMLButtonNeuClick();
  void HTMLButtonBearbeitenClick();
  void HTMLButtonAuswahlLoeschenClick();
  void AdvStringGridBibsSelectCell(int zeile);
  void AdvStringGridBibsDblClick();
  // The Delete key deletes a user's fuel without a question.
  void AdvStringGridBibsKeyDown(int taste);
  void HTMLbtnCloseClick();

 private:
  // The fuel of the selected row; nullptr for the header, the empty row or
  // no selection.
  TBrennstoffObj* auswahl() const;
  TBrennstoffObj* brennstoffInZeile(int zeile) const;
  // Shows the dialog for the fuel; true when it closed with OK.
  bool zeigeDialog(TBrennstoffObj& brennstoff, const char* titel, bool neu, bool warEigener);

  TBrennstoffDataModule m_daten;
  std::unique_ptr<TBrennstoffListe> m_brennstoffe;
  std::unique_ptr<TBrennstofftypListe> m_typen;
  std::unique_ptr<TBrennstoffEinheitListe> m_einheiten;
  bool m_fuellt = false;

  QTableWidget* AdvStringGridBibs = nullptr;
  QComboBox* cbBrennstoffart = nullptr;
  QCheckBox* HTMLEigene = nullptr;
  QPushButton* HTMLButtonBearbeiten = nullptr;
  QPushButton* HTMLButtonAuswahlLoeschen = nullptr;
};

// Opens the library modally through the dialog opener.
void ZeigeBrennstoffbibliothek(QWidget* eltern);
