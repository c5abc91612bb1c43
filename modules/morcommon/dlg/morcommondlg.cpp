// The entries of the dialog library that morcommon.so opens for its
// interactive calls. Each dialog opens through ZeigeModal.
#include <QApplication>

#include <exception>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/ui/dialogoeffner.h"
#include "modules/morcommon/dialoganfrage.h"
#include "modules/morcommon/dlg/dateilistdlg.h"
#include "modules/morcommon/dlg/dlgeinheiten.h"

namespace {

bool mitAnwendung(const char* wer) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) return true;
  DebugMeldung(std::string(wer) + ": keine Fensteranwendung, abgebrochen");
  return false;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool MorcommonLadedialog(TLadeanfrage* anfrage) {
  if (anfrage == nullptr || !mitAnwendung("Ladedialog")) return false;
  std::unique_ptr<TDateilistDlg> dialog =
      anfrage->Vorlagen
          ? std::make_unique<TDateilistDlgAnlagen>(*anfrage->Pfade, *anfrage->UnterOrdner, anfrage->Erzeuger)
          : std::make_unique<TDateilistDlg>(*anfrage->Pfade, *anfrage->UnterOrdner, anfrage->Erzeuger);
  dialog->bereiteVor(anfrage->Mehrfach ? std::string() : anfrage->Ergebnis, anfrage->Ordner, true,
                     anfrage->Namensliste, anfrage->Kennung,
                     anfrage->Vorlagen ? TLadeAnsicht::Symbole : TLadeAnsicht::Bericht, anfrage->Optionsfilter,
                     anfrage->Vorgaben);
  if (anfrage->Mehrfach) dialog->SetzeMehrfachauswahl(anfrage->Titel);
  dialog->FormShow();
  const bool ok = ZeigeModal(*dialog) == QDialog::Accepted;
  if (ok && dialog->Liste().Ergebnis().empty()) dialog->Liste().Uebernimm();
  dialog->FormClose();
  anfrage->Ergebnis = ok ? dialog->Liste().Ergebnis() : std::string();
  if (anfrage->Mehrfach) {
    anfrage->Auswahl = dialog->Liste().NimmAuswahl();
    if (!ok || !anfrage->Auswahl) anfrage->Auswahl = std::make_unique<Ladeinfo>();
  }
  return ok;
}

extern "C" __attribute__((visibility("default"))) bool MorcommonEinheitendialog(const char* einheitendatei) {
  if (!mitAnwendung("Einheitendialog")) return false;
  TDlgEinheiten dialog;
  dialog.SetzeDatei(einheitendatei ? einheitendatei : "");
  try {
    dialog.FormShow();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  ZeigeModal(dialog);
  return true;
}
