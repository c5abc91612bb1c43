#include "app/fenster/textliste.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

void TTextliste::Setze(QObject* besitzer, std::string msgid, std::function<void(const QString&)> setzen) {
  setzen(QtText(_(msgid)));
  m_eintraege.push_back({besitzer, std::move(msgid), std::move(setzen)});
}

void TTextliste::Text(QAction* aktion, const char* msgid) {
  Setze(aktion, msgid, [aktion](const QString& text) { aktion->setText(text); });
}

void TTextliste::Text(QMenu* menue, const char* msgid) {
  Setze(menue, msgid, [menue](const QString& text) { menue->setTitle(text); });
}

void TTextliste::Text(QAbstractButton* knopf, const char* msgid) {
  Setze(knopf, msgid, [knopf](const QString& text) { knopf->setText(text); });
}

void TTextliste::Text(QLabel* label, const char* msgid) {
  Setze(label, msgid, [label](const QString& text) { label->setText(text); });
}

void TTextliste::Text(QGroupBox* gruppe, const char* msgid) {
  Setze(gruppe, msgid, [gruppe](const QString& text) { gruppe->setTitle(text); });
}

void TTextliste::Hinweis(QAction* aktion, const char* msgid) {
  Setze(aktion, msgid, [aktion](const QString& text) { aktion->setToolTip(text); });
}

void TTextliste::Hinweis(QWidget* control, const char* msgid) {
  Setze(control, msgid, [control](const QString& text) { control->setToolTip(text); });
}

void TTextliste::Aktualisiere() const {
  for (const TEintrag& eintrag : m_eintraege)
    if (eintrag.Besitzer) eintrag.Setzen(QtText(_(eintrag.Msgid)));
}
