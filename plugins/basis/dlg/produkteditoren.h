// produkteditoren.h: the product editor (one tab per parameter frame), the
// base of its frames and of the builders that assemble it for a product
// type, and the company editor.
#pragma once

#include <QFrame>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/nubform.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TAbstractDatabaseDialogConfig;
class TFirma;
class TProdukt;
class TRepository;

// The base of the editor's frames: styled as a TNubForm styles its
// controls.
class TNubFrame : public QFrame {
 public:
  explicit TNubFrame(QWidget* eltern = nullptr);
  // Styles the frame's controls once they are built.
  void GestalteFrame();
};

// Every direct child of the container gets the state, labels excepted; a
// numeric unit edit is not switched itself, its own children are.
void SetControlsEnabled(QWidget& container, bool aktiv);

class TAbstractFrameParameters : public TNubFrame {
 public:
  using TNubFrame::TNubFrame;
  std::string Tabcaption;

  virtual void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) = 0;
  // May the product be saved; a frame that says no has told the user why.
  virtual bool ValidateInput() { return true; }
  virtual void StoreProduct(TProdukt& produkt) = 0;
  virtual void EnableControls() { SetControlsEnabled(*this, true); }
  virtual void DisableControls() { SetControlsEnabled(*this, false); }
  // The frame's product-name edit; nullptr when it has none.
  virtual QLineEdit* ProductNameAdvEdit() { return nullptr; }
};

class TDlgComponent;

class TAbstractParameterDialogBuilder {
 public:
  virtual ~TAbstractParameterDialogBuilder() = default;
  virtual void SetProductType(const std::string& typ) { Produkttyp = typ; }
  // The editor for the stored type, owned by the caller.
  virtual std::unique_ptr<TDlgComponent> CreateDialog(QWidget* eltern) = 0;
  std::string Produkttyp;
};

class TDlgComponent : public TNubForm {
 public:
  explicit TDlgComponent(QWidget* eltern, const std::string& caption);

  void AddParameterFrame(TAbstractFrameParameters* frame);
  virtual void ShowProduct(std::shared_ptr<TProdukt> produkt, TRepository& repository,
                           const TAbstractDatabaseDialogConfig& konfiguration);
  virtual void DisableFrames();
  virtual void EnableFrames();
  QTabWidget* GetPageControl() const { return PageControlTabSheets; }

  void ButtonSaveClick();
  void ButtonCopyClick();
  void ButtonCancelClick();

  std::shared_ptr<TProdukt> Product;
  QLineEdit* ProductNameAdvEdit = nullptr;
  bool Gespeichert = false;
  bool Kopiert = false;

  QTabWidget* PageControlTabSheets;
  QPushButton* ButtonCopy;
  QPushButton* ButtonSave;
  QPushButton* ButtonCancel;

 private:
  TRepository* m_repository = nullptr;
  std::vector<TAbstractFrameParameters*> m_frames;
};

class TDlgCompany : public TNubForm {
 public:
  explicit TDlgCompany(QWidget* eltern = nullptr);

  virtual void ShowCompany(std::shared_ptr<TFirma> firma, bool neu, TRepository& repository);
  virtual void LoadCompany(std::shared_ptr<TFirma> firma, TRepository& repository);
  virtual void DisableFields();
  virtual void EnableFields();

  void ButtonSaveClick();
  void ButtonCopyClick();
  void ButtonCancelClick();

  std::shared_ptr<TFirma> Firma;
  bool Geaendert = false;
  bool Kopiert = false;

  QWidget* PanelDataFields;
  QLineEdit* AdvEditName;
  QLineEdit* AdvEditShortName;
  QLineEdit* AdvEditWebsite;
  QPushButton* ButtonCopy;
  QPushButton* ButtonSave;
  QPushButton* ButtonCancel;

 private:
  TRepository* m_repository = nullptr;
  std::string m_nameBeimZeigen;
};

// Runs a dialog action: an exception is shown as an error message (none may
// leave a Qt slot). False when the action raised.
template <typename F>
bool SicherAusfuehren(F&& aktion);
bool ZeigeAktionsfehler(const char* text);

template <typename F>
bool SicherAusfuehren(F&& aktion) {
  try {
    aktion();
    return true;
  } catch (const std::exception& fehler) {
    return ZeigeAktionsfehler(fehler.what());
  }
}
