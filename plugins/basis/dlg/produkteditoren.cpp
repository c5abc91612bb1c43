/*
 * Builds and runs two modal-style editors, one for products made of tabbed frames and one for
 * companies, which share a bottom bar of three buttons. Showing a record fills the controls and
 * unlocks them and the save button when the record is user-defined. Copying unlocks a read-only
 * record by swapping the edited object for a new one, while the entries on screen stay. Saving
 * checks the input first, then writes the controls into the current object and hands it to the
 * repository. The show call must come before any button is used, because it sets the object and
 * the repository that the buttons dereference.
 */
#include "plugins/basis/dlg/produkteditoren.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/schrift.h"

// The constant false lets SicherAusfuehren return this call directly as the result of a failed
// action.
bool ZeigeAktionsfehler(const char* text) {
  MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK);
  return false;
}

TNubFrame::TNubFrame(QWidget* eltern) : QFrame(eltern) {}

void TNubFrame::GestalteFrame() {
  // findChildren searches recursively, so nested controls are styled too; controls created after
  // this call are missed.
  for (QWidget* kind : findChildren<QWidget*>()) GestalteKomponente(*kind, font());
}

void SetControlsEnabled(QWidget& container, bool aktiv) {
  for (QWidget* kind : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QLabel*>(kind) != nullptr) continue;
    // The edit is entered instead of switched, so its own caption labels fall under the label
    // exception as well. Any other child is switched as a whole, and Qt passes a disabled state on
    // to its descendants.
    if (dynamic_cast<TAdvNEdit*>(kind) != nullptr) {
      SetControlsEnabled(*kind, aktiv);
      continue;
    }
    kind->setEnabled(aktiv);
  }
}

namespace {

QPushButton* knopf(QWidget& eltern, const char* name, const char* text) {
  auto* k = new QPushButton(QtText(_(text)), &eltern);
  k->setObjectName(name);
  return k;
}

// The editors' bottom bar "Kopie anlegen", "Speichern", "Abbrechen"; the
// first two report a failure of their action instead of passing it on.
template <typename TEditor>
void baueKnopfleiste(TEditor& editor, QVBoxLayout& layout) {
  // Works for both editors because it needs no common base, just the three button members and the
  // three click methods of the same names.
  auto* leiste = new QWidget(&editor);
  leiste->setObjectName("BottomPanel");
  auto* knoepfe = new QHBoxLayout(leiste);
  editor.ButtonCopy = knopf(*leiste, "ButtonCopy", "Kopie anlegen");
  editor.ButtonSave = knopf(*leiste, "ButtonSave", "Speichern");
  editor.ButtonCancel = knopf(*leiste, "ButtonCancel", "Abbrechen");
  knoepfe->addStretch(1);
  for (QPushButton* k : {editor.ButtonCopy, editor.ButtonSave, editor.ButtonCancel}) knoepfe->addWidget(k);
  layout.addWidget(leiste);
  // The editor is the connection's context object, so Qt drops the connection when the editor is
  // destroyed and the captured reference is not used afterwards.
  QObject::connect(editor.ButtonCopy, &QPushButton::clicked, &editor,
                   [&editor] { SicherAusfuehren([&editor] { editor.ButtonCopyClick(); }); });
  QObject::connect(editor.ButtonSave, &QPushButton::clicked, &editor,
                   [&editor] { SicherAusfuehren([&editor] { editor.ButtonSaveClick(); }); });
  // Cancelling just closes the dialog, so it goes without the exception wrapper.
  QObject::connect(editor.ButtonCancel, &QPushButton::clicked, &editor, [&editor] { editor.ButtonCancelClick(); });
}

}  // namespace

TDlgComponent::TDlgComponent(QWidget* eltern, const std::string& caption) : TNubForm(eltern) {
  setWindowTitle(QtText(caption));
  resize(630, 489);
  auto* layout = new QVBoxLayout(this);
  PageControlTabSheets = new QTabWidget(this);
  PageControlTabSheets->setObjectName("PageControlTabSheets");
  layout->addWidget(PageControlTabSheets, 1);
  baueKnopfleiste(*this, *layout);
  FormCreate();
}

// The tab widget becomes the frame's Qt parent, and m_frames keeps plain pointers in the order of
// adding, which is also the order of loading, checking and storing. Tabcaption must be set
// beforehand. If several frames offer a name edit, the last one added wins.
void TDlgComponent::AddParameterFrame(TAbstractFrameParameters* frame) {
  PageControlTabSheets->addTab(frame, QtText(frame->Tabcaption));
  if (QLineEdit* name = frame->ProductNameAdvEdit()) ProductNameAdvEdit = name;
  m_frames.push_back(frame);
}

// Frames have to be added before this call, since one added later is not loaded. The product must
// not be null.
void TDlgComponent::ShowProduct(std::shared_ptr<TProdukt> produkt, TRepository& repository,
                                const TAbstractDatabaseDialogConfig& konfiguration) {
  Product = std::move(produkt);
  m_repository = &repository;
  if (PageControlTabSheets->count() > 0) PageControlTabSheets->setCurrentIndex(0);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  for (TAbstractFrameParameters* frame : m_frames) frame->LoadProduct(*Product, repository, konfiguration);
  QGuiApplication::restoreOverrideCursor();
  if (!Product->Userdefined) DisableFrames();
  else EnableFrames();
  // A product that is not user-defined can be saved only after ButtonCopyClick, which enables the
  // button again.
  ButtonSave->setEnabled(Product->Userdefined);
}

void TDlgComponent::DisableFrames() {
  for (TAbstractFrameParameters* frame : m_frames) frame->DisableControls();
}

void TDlgComponent::EnableFrames() {
  for (TAbstractFrameParameters* frame : m_frames) frame->EnableControls();
}

void TDlgComponent::ButtonCopyClick() {
  EnableFrames();
  std::string name = Product->Name;
  if (ProductNameAdvEdit != nullptr) {
    // The copy's name starts from the text on screen, not from the stored name: "Speicher X"
    // becomes "Speicher X (Kopie)" when the suffix is untranslated. Without a name edit the stored
    // name is used.
    name = Format("%s (%s)", {StdText(ProductNameAdvEdit->text()), _("Kopie")});
    ProductNameAdvEdit->setText(QtText(name));
  } else {
    name = Format("%s (%s)", {name, _("Kopie")});
  }
  ButtonSave->setEnabled(true);
  ButtonCopy->setEnabled(false);
  m_repository->InitializeCollectionsOf(*Product);
  // From here on Product is the copy, so a later save stores the controls there and leaves the
  // source object alone. The collections are initialised on the source before it is copied.
  Product = Product->CopyWithName(name, true);
  Kopiert = true;
}

void TDlgComponent::ButtonSaveClick() {
  // Two passes: no frame stores anything until every frame has accepted its input, so a refusal in
  // the last tab leaves the product unchanged and the dialog open.
  for (TAbstractFrameParameters* frame : m_frames)
    if (!frame->ValidateInput()) return;
  for (TAbstractFrameParameters* frame : m_frames) frame->StoreProduct(*Product);
  m_repository->SaveOrUpdateProduct(*Product);
  // Set for a product edited in place; a saved copy leaves it false and is recognised by Kopiert
  // together with the accepted result.
  Gespeichert = !Kopiert;
  done(QDialog::Accepted);
}

void TDlgComponent::ButtonCancelClick() { done(QDialog::Rejected); }

TDlgCompany::TDlgCompany(QWidget* eltern) : TNubForm(eltern) {
  setWindowTitle(QtText(_("Unternehmen")));
  resize(572, 250);
  auto* layout = new QVBoxLayout(this);
  PanelDataFields = new QWidget(this);
  PanelDataFields->setObjectName("PanelDataFields");
  auto* felder = new QFormLayout(PanelDataFields);
  auto feld = [&](const char* name, const char* text) {
    // The edits are children of PanelDataFields, which is what lets SetControlsEnabled lock them
    // without touching the button bar.
    auto* edit = new QLineEdit(PanelDataFields);
    edit->setObjectName(name);
    felder->addRow(new QLabel(QtText(_(text)), PanelDataFields), edit);
    return edit;
  };
  AdvEditName = feld("AdvEditName", "Name");
  AdvEditShortName = feld("AdvEditShortName", "Kurzbezeichnung");
  AdvEditWebsite = feld("AdvEditWebsite", "Webseite");
  layout->addWidget(PanelDataFields, 1);
  baueKnopfleiste(*this, *layout);
  FormCreate();
}

void TDlgCompany::ShowCompany(std::shared_ptr<TFirma> firma, bool neu, TRepository& repository) {
  // Loading comes first because the lines below read Firma.
  LoadCompany(std::move(firma), repository);
  Geaendert = neu;
  ButtonCopy->setVisible(!neu);
  if (!Firma->Userdefined) DisableFields();
  else EnableFields();
  ButtonSave->setEnabled(Firma->Userdefined);
}

void TDlgCompany::LoadCompany(std::shared_ptr<TFirma> firma, TRepository& repository) {
  Firma = std::move(firma);
  m_repository = &repository;
  AdvEditName->setText(QtText(Firma->Name));
  // Kept so that ButtonSaveClick can tell a renamed company from one that merely meets its own
  // stored name.
  m_nameBeimZeigen = Firma->Name;
  AdvEditShortName->setText(QtText(Firma->Kurzbezeichnung));
  AdvEditWebsite->setText(QtText(Firma->Webseite));
}

void TDlgCompany::DisableFields() { SetControlsEnabled(*PanelDataFields, false); }
void TDlgCompany::EnableFields() { SetControlsEnabled(*PanelDataFields, true); }

void TDlgCompany::ButtonCopyClick() {
  // The new company starts without the values on screen; ButtonSaveClick writes them into it from
  // the edits.
  Firma = m_repository->CreateUserdefinedCompany();
  Kopiert = true;
  EnableFields();
  AdvEditName->setText(QtText(Format("%s (%s)", {StdText(AdvEditName->text()), _("Kopie")})));
  ButtonSave->setEnabled(true);
  ButtonCopy->setEnabled(false);
}

void TDlgCompany::ButtonSaveClick() {
  const std::string name = StdText(AdvEditName->text());
  if (name.empty()) {
    MeldungsDialog(_("Es wurde kein Unternehmensname angegeben!"), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // An unchanged name is not looked up, as the company would find itself. A copy is checked
  // regardless: if "Alpha (Kopie)" is typed back to "Alpha", the name equals the one shown at
  // first, yet it belongs to the original.
  if ((Kopiert || name != m_nameBeimZeigen) && m_repository->CompanyExists(name)) {
    MeldungsDialog(_("Ein Unternehmen mit diesem Namen ist bereits vorhanden!"), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // Written after both checks, so a refused save leaves the company as it was.
  Firma->Name = name;
  Firma->Kurzbezeichnung = StdText(AdvEditShortName->text());
  Firma->Webseite = StdText(AdvEditWebsite->text());
  m_repository->SaveOrUpdateCompany(*Firma);
  Geaendert = true;
  done(QDialog::Accepted);
}

void TDlgCompany::ButtonCancelClick() { done(QDialog::Rejected); }
