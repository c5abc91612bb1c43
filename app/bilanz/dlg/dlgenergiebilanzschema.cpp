/*
 * Shows an energy-flow schema and lets the user change it with mouse, keys and fields. The
 * handlers pass input to m_editor, which holds the schema, the selection and the mode, and then
 * queue a repaint that draws the picture from it. In test mode the schema comes from Anlage and
 * Hauptinfo, which the caller sets before LadeAnlagenSchema(). In edit mode it can be loaded from
 * and saved to a file, and closing asks about saving. While code fills the input fields, m_fuellt
 * keeps the type list from writing back to the selected object.
 */
#include "app/bilanz/dlg/dlgenergiebilanzschema.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <optional>

#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

std::string vorlagenordner() { return MitPfadtrenner(Pfade().Programmpfad) + "Reports/"; }

// The file chosen in the open or save dialog `name`, which starts with the
// file `start`; nothing when it is cancelled.
std::optional<std::string> waehleDatei(QWidget* eltern, const char* name, bool speichern, const std::string& titel,
                                       const std::string& start) {
  // The filter as written for the message catalogue; the dialog takes the
  // text before the pattern list, which names the pattern itself.
  const std::string filter = _("Energiebilanz (*.xml) |*.xml");
  // Qt takes the pattern from the brackets, so "Energiebilanz (*.xml) |*.xml" is cut to
  // "Energiebilanz (*.xml)". If a translation has no '|', find() gives npos and the whole text is
  // used.
  QFileDialog dialog(eltern, QtText(titel), QtText(start), QtText(Trim(filter.substr(0, filter.find('|')))));
  dialog.setObjectName(name);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return StdText(dialog.selectedFiles().front());
}

// Several handlers catch their exceptions and report them here, because an exception must not pass
// through Qt's event loop.
void fehler(const std::exception& e) { MeldungsDialog(e.what(), mtError, mbOKOnly, 0, mbOK); }

}  // namespace

// The order at the end matters: the filter loop reaches just the widgets that exist by then, and
// LeereFelder() uses the edits, the type list and the label made above.
TDLGEnergieBilanzSchema::TDLGEnergieBilanzSchema(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DLGEnergieBilanzSchema");
  setWindowTitle(QtText(_("EnergieBilanzSchema")));
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);

  auto* leiste = new QToolBar(this);
  leiste->setObjectName("ToolBar1");
  leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The text arrives marked by N_() and is translated here. The slot copies the member pointer, as
  // the helper's arguments no longer exist when the action is triggered.
  const auto befehl = [&](const char* name, const char* text, void (TDLGEnergieBilanzSchema::*klick)()) {
    QAction* aktion = leiste->addAction(QtText(_(text)));
    aktion->setObjectName(name);
    connect(aktion, &QAction::triggered, this, [this, klick] { (this->*klick)(); });
    return aktion;
  };
  BT_Reload = befehl("BT_Reload", N_("Reload"), &TDLGEnergieBilanzSchema::BT_ReloadClick);
  BT_Load = befehl("BT_Load", N_("Load"), &TDLGEnergieBilanzSchema::BT_LoadClick);
  BT_Save = befehl("BT_Save", N_("Save"), &TDLGEnergieBilanzSchema::BT_SaveClick);
  BT_SaveAs = befehl("BT_SaveAs", N_("Save as ..."), &TDLGEnergieBilanzSchema::BT_SaveAsClick);
  spalte->addWidget(leiste);

  auto* felder = new QWidget(this);
  auto* gitter = new QGridLayout(felder);
  gitter->setContentsMargins(8, 6, 8, 6);
  const auto label = [&](const char* name, const char* text) {
    auto* l = new QLabel(QtText(_(text)), felder);
    l->setObjectName(name);
    return l;
  };
  const auto edit = [&](const char* name) {
    auto* e = new QLineEdit(felder);
    e->setObjectName(name);
    return e;
  };
  ED_XMLFilePath = edit("ED_XMLFilePath");
  ED_XMLFilePath->setText(QtText(vorlagenordner() + "*.xml"));
  ED_XMLFilePath->setEnabled(false);
  gitter->addWidget(ED_XMLFilePath, 0, 0, 1, 8);
  TXT_Objekt = label("TXT_Objekt", N_("Objekt:"));
  TXT_Dim1 = label("TXT_Dim1", N_("WidthOrLength = "));
  TXT_Dim2 = label("TXT_Dim2", N_("HeightOrWidth = "));
  ED_Dim1 = edit("ED_Dim1");
  ED_Dim2 = edit("ED_Dim2");
  ED_ID = edit("ED_ID");
  ED_ID->setEnabled(false);
  for (QLineEdit* e : {ED_Dim1, ED_Dim2, ED_ID}) e->setFixedWidth(110);
  gitter->addWidget(TXT_Objekt, 1, 0);
  gitter->addWidget(TXT_Dim1, 1, 1, Qt::AlignRight);
  gitter->addWidget(ED_Dim1, 1, 2);
  gitter->addWidget(TXT_Dim2, 1, 3, Qt::AlignRight);
  gitter->addWidget(ED_Dim2, 1, 4);
  gitter->addWidget(label("HTMLabel1", N_("Nr.:")), 1, 5, Qt::AlignRight);
  gitter->addWidget(ED_ID, 1, 6);
  gitter->addWidget(label("HTMLabel3", N_("Type:")), 2, 0);
  CMB_Type = new QComboBox(felder);
  CMB_Type->setObjectName("CMB_Type");
  gitter->addWidget(CMB_Type, 2, 1, 1, 4);
  RB_Edit = new QRadioButton(QtText(_("Edit")), felder);
  RB_Edit->setObjectName("RB_Edit");
  RB_Test = new QRadioButton(QtText(_("Test")), felder);
  RB_Test->setObjectName("RB_Test");
  auto* modus = new QHBoxLayout;
  modus->addWidget(RB_Edit);
  modus->addWidget(RB_Test);
  gitter->addLayout(modus, 2, 5, 1, 2);
  BT_BalanceTest = new QPushButton(QtText(_("Balance")), felder);
  BT_BalanceTest->setObjectName("BT_BalanceTest");
  BT_SelectAll = new QPushButton(QtText(_("Select All")), felder);
  BT_SelectAll->setObjectName("BT_SelectAll");
  gitter->addWidget(BT_BalanceTest, 2, 7);
  gitter->addWidget(BT_SelectAll, 1, 7);
  gitter->setColumnStretch(1, 1);
  gitter->setColumnStretch(3, 1);
  spalte->addWidget(felder);

  BOX_DrawArea = new TMalflaeche(this);
  BOX_DrawArea->setObjectName("BOX_DrawArea");
  // Mouse positions go to the editor unscaled and the picture is painted at 0,0, so the widget
  // must keep the size the editor works with.
  BOX_DrawArea->setFixedSize(TSchemaEditor::Flaechenbreite, TSchemaEditor::Flaechenhoehe);
  // Without tracking, Qt sends moves only while a button is held, and the position in the status
  // bar would stand still.
  BOX_DrawArea->setMouseTracking(true);
  // With no document PaintDrawArea() paints nothing, and this white background is what remains
  // visible.
  BOX_DrawArea->setAutoFillBackground(true);
  QPalette weiss = BOX_DrawArea->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  BOX_DrawArea->setPalette(weiss);
  BOX_DrawArea->Zeichne = [this](QPainter& maler) { PaintDrawArea(maler); };
  BOX_DrawArea->Druecken = [this](QMouseEvent& e) { BOX_DrawAreaMouseDown(e); };
  BOX_DrawArea->Bewegen = [this](QMouseEvent& e) { BOX_DrawAreaMouseMove(e); };
  BOX_DrawArea->Loslassen = [this](QMouseEvent& e) { BOX_DrawAreaMouseUp(e); };
  spalte->addWidget(BOX_DrawArea);

  auto* status = new QStatusBar(this);
  status->setObjectName("StatusBar");
  status->setSizeGripEnabled(false);
  m_panel0 = new QLabel(status);
  m_panel0->setObjectName("StatusPanel0");
  m_panel0->setMinimumWidth(150);
  m_panel1 = new QLabel(status);
  m_panel1->setObjectName("StatusPanel1");
  status->addWidget(m_panel0);
  status->addWidget(m_panel1, 1);
  spalte->addWidget(status);
  // The window takes the size its layout asks for and cannot be resized by the user.
  spalte->setSizeConstraint(QLayout::SetFixedSize);

  m_popup = new QMenu(this);
  m_popup->setObjectName("MNU_ArrowPopUp");
  const auto gruppe = [this](std::initializer_list<std::pair<const char*, const char*>> punkte) {
    // A QActionGroup is exclusive by default, so one alignment, one angle and one number position
    // can be ticked side by side. The object names work as keys: Menuehaken() returns them for the
    // ticks and SchreibeMenuepunkt() receives them, so a renamed action must be renamed there too.
    auto* g = new QActionGroup(m_popup);
    for (const auto& [name, text] : punkte) {
      QAction* punkt = m_popup->addAction(QtText(_(text)));
      punkt->setObjectName(name);
      punkt->setCheckable(true);
      g->addAction(punkt);
      connect(punkt, &QAction::triggered, this, [this, punkt] { MI_PopupItemClick(punkt); });
    }
  };
  gruppe({{"MI_AlignCenter", N_("align : center")},
          {"MI_AlignRight", N_("align : right")},
          {"MI_AlignLeft", N_("align : left")}});
  m_popup->addSeparator();
  gruppe({{"MI_AngleRight", N_("angle : right (0\u00b0)")},
          {"MI_AngleBottom", N_("angle : bottom (90\u00b0)")},
          {"MI_AngleLeft", N_("angle : left (180\u00b0)")},
          {"MI_AngleTop", N_("angle : top (270\u00b0)")}});
  m_popup->addSeparator();
  gruppe({{"MI_NrPosRight", N_("nrpos : right")}, {"MI_NrPosLeft", N_("nrpos : left")}});

  connect(ED_Dim1, &QLineEdit::returnPressed, this, [this] { ED_DimKeyUp(1); });
  connect(ED_Dim2, &QLineEdit::returnPressed, this, [this] { ED_DimKeyUp(2); });
  connect(CMB_Type, &QComboBox::currentIndexChanged, this, [this](int index) { CMB_TypeChange(index); });
  // The radio buttons use clicked, which setChecked() does not emit. LadeAnlagenSchema() can
  // therefore tick RB_Test without starting RB_TestClick().
  connect(RB_Edit, &QRadioButton::clicked, this, [this] { RB_EditClick(); });
  connect(RB_Test, &QRadioButton::clicked, this, [this] { RB_TestClick(); });
  connect(BT_BalanceTest, &QPushButton::clicked, this, [this] { BT_BalanceTestClick(); });
  connect(BT_SelectAll, &QPushButton::clicked, this, [this] { BT_SelectAllClick(); });
  // Enter in a dimension edit writes the value, not the dialog's default.
  for (QPushButton* knopf : {BT_BalanceTest, BT_SelectAll}) knopf->setAutoDefault(false);
  // The keyboard preview: keys of every control on the form pass here first.
  for (QWidget* w : findChildren<QWidget*>())
    if (w->window() == this) w->installEventFilter(this);
  LeereFelder();
  FormCreate();
}

TDLGEnergieBilanzSchema::~TDLGEnergieBilanzSchema() = default;

QLineEdit* TDLGEnergieBilanzSchema::dimension(int feld) const { return feld == 1 ? ED_Dim1 : ED_Dim2; }

// Switches the controls between edit mode (true) and test mode (false). The path is emptied in
// both directions, so after a change of mode Save has no file and asks for one until a file is
// loaded or a path typed.
void TDLGEnergieBilanzSchema::SetzeDateibefehle(bool an) {
  for (QAction* befehl : {BT_Reload, BT_Load, BT_Save, BT_SaveAs}) befehl->setEnabled(an);
  ED_XMLFilePath->setEnabled(an);
  ED_XMLFilePath->clear();
  BT_BalanceTest->setEnabled(!an);
}

void TDLGEnergieBilanzSchema::LeereFelder() {
  // Clearing the type list emits currentIndexChanged with -1. Without the flag CMB_TypeChange()
  // would pass that on to the object still selected.
  m_fuellt = true;
  TXT_Objekt->clear();
  for (QLineEdit* e : {ED_Dim1, ED_Dim2}) {
    // Cleared before it is disabled: disabling an edit that has the focus sends FocusOut, and
    // ED_DimExit() ignores an empty field.
    e->clear();
    e->setEnabled(false);
  }
  CMB_Type->clear();
  CMB_Type->setEnabled(false);
  ED_ID->clear();
  m_fuellt = false;
}

// Expects fields emptied by LeereFelder(), because the types are added to whatever the list holds.
// For a graphic the type list stays empty and disabled.
void TDLGEnergieBilanzSchema::FuelleFelder() {
  const pugi::xml_node auswahl = m_editor.Auswahl;
  // The first item added to an empty list becomes current and emits index 0, which without the
  // flag would be written to the arrow as its type.
  m_fuellt = true;
  if (TSchemaEditor::IstPfeil(auswahl)) {
    for (int k = 1; k <= AnzahlBilanzenergien; ++k) CMB_Type->addItem(QtText(Energiebilanztext(k).Kennung));
    TXT_Objekt->setText(QtText(_("Arrow:")));
    TXT_Dim1->setText(QtText(_("Length = ")));
    TXT_Dim2->setText(QtText(_("Width = ")));
    // The list is built from number 1 but indexed from 0, so id 3 selects index 2. A missing id
    // gives 0 - 1 = -1, which selects nothing.
    CMB_Type->setCurrentIndex(auswahl.attribute("id").as_int(0) - 1);
    CMB_Type->setEnabled(true);
  } else {
    TXT_Objekt->setText(QtText(_("Graphic:")));
    TXT_Dim1->setText(QtText(_("Width = ")));
    TXT_Dim2->setText(QtText(_("Height = ")));
  }
  for (int feld : {1, 2}) {
    dimension(feld)->setText(QtText(m_editor.Masstext(feld)));
    dimension(feld)->setEnabled(true);
  }
  m_fuellt = false;
}

// Enters test mode and loads the schema anew. If Anlage or Hauptinfo is null, Programmschema() is
// shown in its place. A failed load is reported, and the form stays in test mode.
void TDLGEnergieBilanzSchema::LadeAnlagenSchema() {
  RB_Test->setChecked(true);
  m_editor.Testmodus = true;
  SetzeDateibefehle(false);
  LeereFelder();
  try {
    if (Anlage != nullptr && Hauptinfo != nullptr)
      m_editor.LadeAnlagenschema(*Anlage, *Hauptinfo);
    else
      m_editor.SetzeSchema(TEnergyBalanceSchema::Programmschema());
  } catch (const std::exception& e) {
    fehler(e);
  }
  // Runs after the load, whether it worked or not, so that test mode starts with nothing selected.
  m_editor.HebeAuswahlAuf();
  Neuzeichnen();
}

// update() queues a paint event and Qt merges the requests, so several calls within one handler
// cost one repaint.
void TDLGEnergieBilanzSchema::Neuzeichnen() { BOX_DrawArea->update(); }

// Dereferences Schema(), so a schema must be present; PaintDrawArea() asks HatDokument() before it
// gets here.
TRechteck TDLGEnergieBilanzSchema::ObjektRechteck(pugi::xml_node objekt) const {
  return m_editor.Schema()->ObjektRechteck(objekt);
}

// Errors go to the debug output and not to a message box, which would cover the area, cause
// another paint event when closed and so bring up the next box.
void TDLGEnergieBilanzSchema::PaintDrawArea(QPainter& maler) {
  if (!m_editor.HatDokument()) return;
  try {
    // A picture that is not a TQtBild makes the cast throw std::bad_cast, which the handler below
    // catches as well.
    const auto& bild = dynamic_cast<const TQtBild&>(m_editor.Schema()->Zeichne());
    maler.drawImage(0, 0, bild.Bild());
    // Focus frames: dotted rectangles over the drawing.
    maler.setPen(QPen(Qt::black, 1, Qt::DotLine));
    maler.setBrush(Qt::NoBrush);
    for (pugi::xml_node objekt : m_editor.Markierte()) {
      const TRechteck r = ObjektRechteck(objekt);
      // A one-pixel outline of width Right - Left touches both edges: from Left 10 to Right 30 the
      // width is 20, and lines stand at x 10 and x 30.
      maler.drawRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
  } catch (const std::exception& e) {
    // A template that cannot be drawn was said when it was loaded.
    DebugMeldung(std::string("EnergieBilanzSchema: ") + e.what());
  }
}

void TDLGEnergieBilanzSchema::MarkiereAlle() {
  m_editor.MarkiereAlle();
  Neuzeichnen();
}

// Resets just the flag for all objects; a single selected object stays selected.
void TDLGEnergieBilanzSchema::LoescheMarkierungen() {
  m_editor.AlleMarkiert = false;
  Neuzeichnen();
}

// Also queues the repaint, so callers that end with it need no Neuzeichnen(). With nothing
// selected the number field is empty; an object without an id shows 0.
void TDLGEnergieBilanzSchema::ZeigeStatus(TPunkt punkt) {
  const pugi::xml_node auswahl = m_editor.Auswahl;
  ED_ID->setText(auswahl ? QString::number(auswahl.attribute("id").as_int(0)) : QString());
  m_panel1->setText(QtText(m_editor.Auswahltext()));
  m_panel0->setText(QtText(m_editor.Positionstext(punkt)));
  Neuzeichnen();
}

void TDLGEnergieBilanzSchema::BOX_DrawAreaMouseDown(QMouseEvent& ereignis) {
  m_maus = {ereignis.pos().x(), ereignis.pos().y()};
  m_panel1->clear();
  LeereFelder();
  // Read before Druecke(), so that the state before the press counts. If everything was marked,
  // the fields stay empty, as they describe one object.
  const bool alle = m_editor.AlleMarkiert;
  bool getroffen = false;
  try {
    getroffen = m_editor.Druecke(m_maus, ereignis.button() == Qt::LeftButton);
  } catch (const std::exception& e) {
    // An object of a loaded template without a size cannot be hit.
    fehler(e);
  }
  // A press beside the objects and one that failed end alike: fields empty, picture repainted.
  if (!getroffen) {
    Neuzeichnen();
    return;
  }
  ZeigeStatus(m_maus);
  if (m_editor.Testmodus) return;
  if (!alle) FuelleFelder();
  // Takes the focus away from the dimension edits, where D, U, L or R would be typed as text
  // besides moving the object.
  RB_Edit->setFocus();
}

void TDLGEnergieBilanzSchema::BOX_DrawAreaMouseMove(QMouseEvent& ereignis) {
  // Kept in a member because a move by key has no position of its own; FormKeyDown() shows this
  // one in the status bar.
  m_maus = {ereignis.pos().x(), ereignis.pos().y()};
  m_editor.Bewege(m_maus);
  ZeigeStatus(m_maus);
}

// The left button ends the editor's drag; the right one opens the menu for the arrow at that
// position. After an exception pfeil is still the null node, so no menu appears.
void TDLGEnergieBilanzSchema::BOX_DrawAreaMouseUp(QMouseEvent& ereignis) {
  if (ereignis.button() == Qt::LeftButton) {
    m_editor.LasseLos();
    return;
  }
  if (ereignis.button() != Qt::RightButton) return;
  pugi::xml_node pfeil;
  try {
    pfeil = m_editor.PopupPfeil({ereignis.pos().x(), ereignis.pos().y()});
  } catch (const std::exception& e) {
    fehler(e);
  }
  if (!pfeil) return;
  // setChecked() does not emit triggered, so setting the ticks writes nothing to the arrow. The
  // names must be those of actions made in the constructor.
  for (const char* name : TSchemaEditor::Menuehaken(pfeil)) m_popup->findChild<QAction*>(name)->setChecked(true);
  Neuzeichnen();
  // popup() returns at once; the choice arrives later through MI_PopupItemClick().
  m_popup->popup(BOX_DrawArea->mapToGlobal(ereignis.pos()));
}

void TDLGEnergieBilanzSchema::MI_PopupItemClick(QAction* punkt) {
  punkt->setChecked(true);
  m_editor.SchreibeMenuepunkt(StdText(punkt->objectName()));
  Neuzeichnen();
}

// Moves the selection by one unit for D, U, L or R and returns true if it did. Nothing moves in
// test mode, with Shift, Ctrl or Alt held, during a mouse press, or with nothing selected or
// marked. As y grows downwards, D gives dy 1 and U gives dy -1.
bool TDLGEnergieBilanzSchema::FormKeyDown(int taste, Qt::KeyboardModifiers tasten) {
  if (m_editor.Testmodus || (tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ||
      QApplication::mouseButtons() != Qt::NoButton || (!m_editor.Auswahl && !m_editor.AlleMarkiert))
    return false;
  int32_t dx = 0, dy = 0;
  switch (taste) {
    case Qt::Key_D: dy = 1; break;
    case Qt::Key_U: dy = -1; break;
    case Qt::Key_L: dx = -1; break;
    case Qt::Key_R: dx = 1; break;
    default: return false;
  }
  m_editor.Verschiebe(dx, dy);
  ZeigeStatus(m_maus);
  return true;
}

void TDLGEnergieBilanzSchema::keyPressEvent(QKeyEvent* ereignis) {
  // A key the preview handled and a control passed on arrives here again.
  if (ereignis != m_vorschau) FormKeyDown(ereignis->key(), ereignis->modifiers());
  TNubForm::keyPressEvent(ereignis);
}

// Sees the keys of the child widgets before they do. Qt hands an unused key event on to the
// parent, so one press can pass RB_Edit, its panel and the form; without m_vorschau D would then
// move the object by 3 and not by 1. The key is not swallowed and still reaches its control.
bool TDLGEnergieBilanzSchema::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::KeyPress:
      if (ereignis != m_vorschau) {
        m_vorschau = ereignis;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        FormKeyDown(taste->key(), taste->modifiers());
      }
      break;
    case QEvent::KeyRelease:
      // The mark is a bare address used for comparison, and a later event may lie at the same one.
      // Clearing it on release keeps the next press from being taken for the old one.
      m_vorschau = nullptr;
      break;
    case QEvent::FocusOut:
      if (objekt == ED_Dim1) ED_DimExit(1);
      if (objekt == ED_Dim2) ED_DimExit(2);
      break;
    default:
      break;
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

// Enter hands over the text even when it is empty, and SchreibeMass() decides whether it changes
// anything. Selecting the text lets the next input replace it.
void TDLGEnergieBilanzSchema::ED_DimKeyUp(int feld) {
  if (m_editor.SchreibeMass(feld, StdText(dimension(feld)->text()))) Neuzeichnen();
  dimension(feld)->selectAll();
}

// Leaving the field writes its value as Enter does, but an empty field is skipped, as
// LeereFelder() empties it on purpose.
void TDLGEnergieBilanzSchema::ED_DimExit(int feld) {
  if (!dimension(feld)->text().isEmpty() && m_editor.SchreibeMass(feld, StdText(dimension(feld)->text())))
    Neuzeichnen();
}

void TDLGEnergieBilanzSchema::CMB_TypeChange(int index) {
  if (!m_fuellt && m_editor.SchreibeTyp(index)) Neuzeichnen();
}

// The mode is left once; a further click in edit mode just lifts the selection.
void TDLGEnergieBilanzSchema::RB_EditClick() {
  m_editor.HebeAuswahlAuf();
  if (m_editor.Testmodus) {
    m_editor.Testmodus = false;
    LeereFelder();
    SetzeDateibefehle(true);
    // Must follow SetzeDateibefehle(), which empties the path: the open dialog then starts in the
    // template folder with no file name.
    BT_LoadClick();
    // Without a file chosen the filled schema of the test is edited.
    if (m_editor.Schema() != nullptr) m_editor.Schema()->Bearbeitungsmodus = 1;
  }
  Neuzeichnen();
}

// Coming from edit mode, the schema is loaded anew and takes the place of the edited one. In test
// mode the click does nothing.
void TDLGEnergieBilanzSchema::RB_TestClick() {
  if (m_editor.Testmodus) return;
  m_editor.HebeAuswahlAuf();
  LadeAnlagenSchema();
}

void TDLGEnergieBilanzSchema::BT_BalanceTestClick() {
  try {
    MeldungsDialog(m_editor.Bilanztext(), mtInformation, mbOKOnly, 0, mbOK);
  } catch (const std::exception& e) {
    fehler(e);
  }
}

void TDLGEnergieBilanzSchema::BT_SelectAllClick() { MarkiereAlle(); }

void TDLGEnergieBilanzSchema::LadeVorlage(const std::string& datei, uint8_t bearbeitungsmodus) {
  try {
    m_editor.LadeDatei(datei, bearbeitungsmodus);
  } catch (const std::exception& e) {
    fehler(e);
  }
  Neuzeichnen();
}

void TDLGEnergieBilanzSchema::BT_LoadClick() {
  // Just the file name is kept, so "D:/x/EBS_A1.xml" is looked for as EBS_A1.xml in the template
  // folder. An empty path leaves the folder alone.
  const std::string name = std::filesystem::path(StdText(ED_XMLFilePath->text())).filename().string();
  const auto datei =
      waehleDatei(this, "DLG_Open", false, _("Energiebilanz Schemata Schablonen auswahl!"), vorlagenordner() + name);
  if (!datei) return;
  // Reload and Save take their file from this field.
  ED_XMLFilePath->setText(QtText(*datei));
  LadeVorlage(*datei, 1);
}

void TDLGEnergieBilanzSchema::BT_ReloadClick() { LadeVorlage(StdText(ED_XMLFilePath->text()), 0); }

// Returns false without a message when there is no document, and after a message when writing
// fails.
bool TDLGEnergieBilanzSchema::SpeichereNach(const std::string& datei) {
  if (!m_editor.HatDokument()) return false;
  try {
    m_editor.Schema()->Speichere(datei);
    return true;
  } catch (const std::exception& e) {
    fehler(e);
    return false;
  }
}

void TDLGEnergieBilanzSchema::BT_SaveClick() {
  const std::string datei = StdText(ED_XMLFilePath->text());
  if (datei.empty()) {
    SpeichernUnter();
    return;
  }
  if (SpeichereNach(datei)) MeldungsDialog(_("XML-Datei gespeichert."), mtInformation, mbOKOnly, 0, mbOK);
}

// Starts in the user's folder, not in the template folder. mrYes means that the file was written;
// a cancelled dialog and a failed write both give mrCancel, on which FormCloseQuery() relies.
int TDLGEnergieBilanzSchema::SpeichernUnter() {
  const std::string name = std::filesystem::path(StdText(ED_XMLFilePath->text())).filename().string();
  const auto datei = waehleDatei(this, "DLG_Save", true, "", MitPfadtrenner(Pfade().Benutzerpfad) + name);
  if (!datei) return mrCancel;
  ED_XMLFilePath->setText(QtText(*datei));
  return SpeichereNach(*datei) ? mrYes : mrCancel;
}

// Decides whether the window may close. Yes goes through the save dialog even if a path is set,
// and the window stays open unless the file was written. Cancel keeps it open too.
bool TDLGEnergieBilanzSchema::FormCloseQuery() {
  if (m_editor.Testmodus) return true;
  switch (MeldungsDialog(_("Speichern XML-Datei?"), mtConfirmation, mbYesNoCancel, 0, mbYes)) {
    case mrNo: return true;
    case mrYes: return SpeichernUnter() == mrYes;
    default: return false;
  }
}

// QDialog brings accept, reject and the window's close button together in done(), so the question
// asked here covers them all.
void TDLGEnergieBilanzSchema::done(int ergebnis) {
  if (FormCloseQuery()) TNubForm::done(ergebnis);
}
