// hauptnachrichten.h: the window messages of the main window, posted as
// events of these types to AbstractMainView::GibFensterHandle(), so that
// they are handled after the poster has returned (and dropped when the main
// window is gone by then).
#pragma once

#include <QEvent>

class QObject;

inline constexpr int WM_USER = 1024;
// With an active variant its view is refreshed, else the main window's
// commands; posted by a variant window when it is gone and by the options
// dialog.
inline constexpr QEvent::Type NachrichtAktualisieren = static_cast<QEvent::Type>(WM_USER + 2);
// A new variant of the default template under the next free name, with the
// design assistant.
inline constexpr QEvent::Type NachrichtNeueVariante = static_cast<QEvent::Type>(WM_USER + 4);
// The start sequence; the main window posts it to itself once it is shown.
inline constexpr QEvent::Type NachrichtStart = static_cast<QEvent::Type>(WM_USER + 6);

// Posts the message to the window.
void SendeNachricht(QObject* fenster, QEvent::Type nachricht);
