#include "app/fenster/update/qtupdateoberflaeche.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <memory>
#include <thread>

#include "app/fenster/desktopdienst.h"
#include "app/fenster/update/dlgupdatedialog.h"
#include "app/fenster/update/dlgupdateshowdbchanges.h"
#include "app/fenster/update/dlgwaitforupdatedb.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

// The progress of a download, refreshed from the worker's counters.
std::unique_ptr<QProgressDialog> fortschrittsanzeige(TLadestand& fortschritt) {
  auto anzeige = std::make_unique<QProgressDialog>(QtText(_("Download ...")), QtText(_("Abbrechen")), 0, 0);
  anzeige->setObjectName("DownloadFortschritt");
  anzeige->setMinimumDuration(0);
  anzeige->setAutoClose(false);
  anzeige->setAutoReset(false);
  QObject::connect(anzeige.get(), &QProgressDialog::canceled, [&fortschritt] { fortschritt.Abbrechen = true; });
  auto* takt = new QTimer(anzeige.get());
  QObject::connect(takt, &QTimer::timeout, anzeige.get(), [&fortschritt, zeiger = anzeige.get()] {
    const int64_t gesamt = fortschritt.Gesamt;
    if (gesamt <= 0) return;
    zeiger->setMaximum(1000);
    zeiger->setValue(static_cast<int>(1000 * fortschritt.Geladen / gesamt));
  });
  takt->start(100);
  return anzeige;
}

}  // namespace

bool TQtUpdateOberflaeche::BieteAn(const std::string& titel, const std::string& infoUrl,
                                   const std::string& nachricht, const std::string& frage) {
  TDlgUpdateDialog dialog(m_hauptfenster);
  dialog.setWindowTitle(QtText(titel));
  dialog.SetzeInhalt(infoUrl, nachricht, frage);
  return ZeigeModal(dialog) == QDialog::Accepted;
}

void TQtUpdateOberflaeche::Warte(TWarteart art, const std::function<void()>& arbeit, TLadestand* fortschritt) {
  // Top-level windows of their own, so that disabling the main window leaves
  // them usable; modal to the whole program, so that no other window starts
  // a second check meanwhile.
  std::unique_ptr<QWidget> anzeige;
  if (art == TWarteart::Datenbank) anzeige = std::make_unique<TDlgWaitForUpdateDB>();
  else if (art == TWarteart::Download && fortschritt != nullptr) anzeige = fortschrittsanzeige(*fortschritt);
  if (anzeige) {
    anzeige->setWindowModality(Qt::ApplicationModal);
    anzeige->show();
  }
  if (m_hauptfenster != nullptr) m_hauptfenster->setEnabled(false);
  QEventLoop schleife;
  std::exception_ptr fehler;
  std::thread faden([&] {
    try {
      arbeit();
    } catch (...) {
      fehler = std::current_exception();
    }
    QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
  });
  schleife.exec();
  faden.join();
  if (m_hauptfenster != nullptr) m_hauptfenster->setEnabled(true);
  anzeige.reset();
  if (fehler) std::rethrow_exception(fehler);
}

void TQtUpdateOberflaeche::ZeigeAenderungen(INubDataBase& updater, double datum) {
  TDlgUpdateShowDBChanges dialog(m_hauptfenster);
  dialog.showDBDate(&updater, datum);
  ZeigeModal(dialog);
}

void TQtUpdateOberflaeche::OeffneUndBeende(const std::string& datei) {
  OeffneMitDesktop(datei);
  if (m_hauptfenster != nullptr)
    QTimer::singleShot(0, m_hauptfenster, [fenster = m_hauptfenster] { fenster->close(); });
}
