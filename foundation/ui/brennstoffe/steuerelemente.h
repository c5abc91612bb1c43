// steuerelemente.h: small pieces the fuel and economy windows build their
// controls with.
#pragma once

#include <QPushButton>
#include <QString>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

// The control with its objectName, the name the tests find it by.
template <typename T>
T* mitName(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A button with the translated text that Enter does not press.
inline QPushButton* neuerKnopf(QWidget& eltern, const char* name, const char* text) {
  auto* knopf = mitName(new QPushButton(QtText(_(text)), &eltern), name);
  knopf->setAutoDefault(false);
  return knopf;
}
