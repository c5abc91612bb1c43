// sprachdialog.h: the dialog in which the user picks the program's language
// at the first start.
//
// It offers the languages that have a catalogue of the domain, among
// "deu", "eng", "esp", "fra", "ita" and "en_us", each as a clickable label
// named after its code and showing the language's name from the
// language-names catalogue; English is selected first. Its own texts are
// English and not translated.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

class QLabel;

class TDlg_Language : public QDialog {
 public:
  TDlg_Language(QWidget* eltern, std::string_view domain, const std::string& katalogdatei);

  // The code of the selected language; "eng" when none is selected.
  std::string GewaehlteSprache() const;
  // Selects the language of number `nummer` (from 1) and shows it so.
  void Waehle(int nummer);

  std::vector<std::string> Sprachliste;  // the codes offered
  int Auswahl = 0;                       // number (from 1) of the selected one, 0 for none

 private:
  // The selected label larger, underlined and in the highlight colour.
  void ZeigeAuswahl();

  std::vector<QLabel*> m_labels;
};

// Makes the dialog the language choice of the first start (SetzeSprachwahl).
void InstalliereSprachdialog();
