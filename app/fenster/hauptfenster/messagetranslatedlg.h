// messagetranslatedlg.h: the wait window of the program's long tasks.
//
// A small window that stays on top, without border icons, centred over its
// owner (the main window) or the screen: a turning globe and the lines
// "Bitte Warten!" and "Die Bibliotheken werden übersetzt.". TQtWarteanzeige
// shows it, without modality, while a TWarten of the program is alive.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "foundation/kern/warteanzeige.h"

class QTextEdit;
class QTimer;

// The turning globe. The shell's video clip is not on this machine, so the
// globe is drawn: its meridians move on while it runs.
class TWeltAnimation : public QWidget {
 public:
  explicit TWeltAnimation(QWidget* eltern = nullptr);
  void Starte();
  void Stoppe();
  bool Laeuft() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QTimer* m_takt;
  int m_phase = 0;  // [degrees] of the meridians' turn
};

class TMessageTranslateDlg : public QDialog {
 public:
  explicit TMessageTranslateDlg(QWidget* besitzer = nullptr);

  TWeltAnimation* Animate2() const { return m_animation; }

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  TWeltAnimation* m_animation;
  QTextEdit* m_memo;
};

// The windowed program's wait display: the window above, owned by the main
// window when there is one (which may free it first), painted at once when
// it shows.
class TQtWarteanzeige : public TWarteanzeige {
 public:
  ~TQtWarteanzeige() override;
  void Zeige() override;
  void Verberge() override;

 private:
  QPointer<TMessageTranslateDlg> m_fenster;
};
