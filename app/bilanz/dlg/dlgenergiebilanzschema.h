// dlgenergiebilanzschema.h: the energy-balance schema editor
// "EnergieBilanzSchema", in which the schema templates are laid out and
// tried.
//
// Test mode (the start): the template of the variant's system type, filled
// by the system with the variant's energies; "Balance" shows each balance of
// the template with its value; the file commands are off. Edit mode: a
// template file is opened and every object shown (hidden ones too, arrows 5
// wide); objects are selected and dragged with the mouse, moved one pixel
// with the keys D, L, R, U (also while an edit has the focus), sized in the
// two dimension edits, re-typed in the type combo, and turned, aligned and
// labelled through the popup of a right click; Save and Save as write the
// template. The opener sets Anlage and Hauptinfo, calls LadeAnlagenSchema
// and shows the window modally.
#pragma once

#include <string>

#include "app/bilanz/schemaeditor.h"
#include "foundation/ui/nubform.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPainter;
class QPushButton;
class QRadioButton;
class TMalflaeche;

class TDLGEnergieBilanzSchema : public TNubForm {
 public:
  explicit TDLGEnergieBilanzSchema(QWidget* eltern = nullptr);
  ~TDLGEnergieBilanzSchema() override;

  // Not owned; set by the opener before LadeAnlagenSchema.
  TAbstractKomp* Anlage = nullptr;
  const TMainInfo* Hauptinfo = nullptr;

  TSchemaEditor& Editor() { return m_editor; }

  // Test mode on the system's template, filled with the summary.
  void LadeAnlagenSchema();
  // Repaints the drawing area: the schema, then dotted frames around what
  // is selected.
  void Neuzeichnen();
  // The rectangle of an object on the drawing area.
  TRechteck ObjektRechteck(pugi::xml_node objekt) const;
  void MarkiereAlle();
  void LoescheMarkierungen();
  // The selection's id and values and the point in template units in the
  // status bar.
  void ZeigeStatus(TPunkt punkt);
  // "yes" when a file was chosen and saved, "cancel" otherwise.
  int SpeichernUnter();

  void BOX_DrawAreaMouseDown(QMouseEvent& ereignis);
  void BOX_DrawAreaMouseMove(QMouseEvent& ereignis);
  void BOX_DrawAreaMouseUp(QMouseEvent& ereignis);
  // D, L, R, U move what is selected by one pixel; true when they did.
  bool FormKeyDown(int taste, Qt::KeyboardModifiers tasten);
  // Whether the window may close: in edit mode after the question
  // "Speichern XML-Datei?".
  bool FormCloseQuery();
  void BT_ReloadClick();
  void BT_LoadClick();
  void BT_SaveClick();
  void BT_SaveAsClick() { SpeichernUnter(); }
  void MI_PopupItemClick(QAction* punkt);
  void ED_DimKeyUp(int feld);
  void ED_DimExit(int feld);
  void CMB_TypeChange(int index);
  void RB_EditClick();
  void RB_TestClick();
  void BT_BalanceTestClick();
  void BT_SelectAllClick();

  // The popup of the arrow last right-clicked.
  QMenu* Popup() const { return m_popup; }

  void done(int ergebnis) override;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  // The form's keyboard preview and the edits' leaving.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void LeereFelder();
  void FuelleFelder();
  void SetzeDateibefehle(bool an);
  void PaintDrawArea(QPainter& maler);
  // Saves to the file; an error is said and gives false.
  bool SpeichereNach(const std::string& datei);
  // A document loaded; an error is said and keeps the schema shown.
  void LadeVorlage(const std::string& datei, uint8_t bearbeitungsmodus);
  QLineEdit* dimension(int feld) const;

  TSchemaEditor m_editor;
  TPunkt m_maus;
  bool m_fuellt = false;
  const QEvent* m_vorschau = nullptr;  // the key press the preview has handled

  QAction *BT_Reload, *BT_Load, *BT_Save, *BT_SaveAs;
  QLineEdit* ED_XMLFilePath;
  QLabel *TXT_Objekt, *TXT_Dim1, *TXT_Dim2;
  QLineEdit *ED_Dim1, *ED_Dim2, *ED_ID;
  QComboBox* CMB_Type;
  QRadioButton *RB_Edit, *RB_Test;
  QPushButton *BT_BalanceTest, *BT_SelectAll;
  TMalflaeche* BOX_DrawArea;
  QLabel *m_panel0, *m_panel1;
  QMenu* m_popup;
};
