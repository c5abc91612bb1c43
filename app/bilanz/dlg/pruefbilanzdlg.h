// pruefbilanzdlg.h: the check table "Bilanz" of the template simulations:
// the balance of every simulated variant side by side (pruefbilanz.h), the
// evaluation rows added when it is shown, saved as an Excel sheet or copied
// to the clipboard.
#pragma once

#include "app/bilanz/pruefbilanz.h"
#include "foundation/ui/nubform.h"

class QTableWidget;

class TDlgBilanz_AltQS : public TNubForm {
 public:
  explicit TDlgBilanz_AltQS(QWidget* eltern = nullptr);

  TPruefbilanz& Tabelle() { return m_tabelle; }

  // The evaluation, then every column to its content and 5 pixels.
  void FormShow();
  // "als Tabelle Speichern": a file dialog ("SaveDialog1") in the save
  // folder, filter "Bilanzen (*.xlsx)"; the sheet is saved under the name
  // chosen. A sheet that cannot be written is said.
  void Button1Click();
  // "In die Zwischenablage": every cell, TAB-separated.
  void Button2Click();

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  TPruefbilanz m_tabelle;
  QTableWidget* m_gitter;
};
