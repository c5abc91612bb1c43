// textliste.h: the texts of a window that lives through a change of
// language.
//
// A window sets each of its texts through the list, which keeps the msgid
// and sets it anew, translated into the current language, on Aktualisiere().
// Controls that are gone by then are skipped.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

class TTextliste {
 public:
  // The translated text as the caption of the control; the list keeps it.
  void Text(QAction* aktion, const char* msgid);
  void Text(QMenu* menue, const char* msgid);
  void Text(QAbstractButton* knopf, const char* msgid);
  void Text(QLabel* label, const char* msgid);
  void Text(QGroupBox* gruppe, const char* msgid);
  void Hinweis(QAction* aktion, const char* msgid);
  void Hinweis(QWidget* control, const char* msgid);
  // Any other text: `setzen` receives the translated text now and after
  // every change of language while `besitzer` lives.
  void Setze(QObject* besitzer, std::string msgid, std::function<void(const QString&)> setzen);

  // Sets every kept text anew in the current language.
  void Aktualisiere() const;

 private:
  struct TEintrag {
    QPointer<QObject> Besitzer;
    std::string Msgid;
    std::function<void(const QString&)> Setzen;
  };
  std::vector<TEintrag> m_eintraege;
};
