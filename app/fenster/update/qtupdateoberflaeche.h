// qtupdateoberflaeche.h: the windows of the update check in the windowed
// program. A request, download or import runs on a worker thread while the
// GUI waits in a local event loop with the main window disabled; a download
// shows its progress, and its "Abbrechen" ends it as a failed download.
#pragma once

#include "app/update/update.h"

class QWidget;

class TQtUpdateOberflaeche : public TUpdateOberflaeche {
 public:
  explicit TQtUpdateOberflaeche(QWidget* hauptfenster) : m_hauptfenster(hauptfenster) {}

  bool BieteAn(const std::string& titel, const std::string& infoUrl, const std::string& nachricht,
               const std::string& frage) override;
  void Warte(TWarteart art, const std::function<void()>& arbeit, TLadestand* fortschritt) override;
  void ZeigeAenderungen(INubDataBase& updater, double datum) override;
  // Through the desktop's file handler; then the main window closes, which
  // ends the program.
  void OeffneUndBeende(const std::string& datei) override;

 private:
  QWidget* m_hauptfenster;
};
