/*
 * Queues a fresh event, which Qt frees after delivery; a null window gets none.
 */
#include "app/fenster/hauptfenster/hauptnachrichten.h"

#include <QCoreApplication>

void SendeNachricht(QObject* fenster, QEvent::Type nachricht) {
  if (fenster != nullptr) QCoreApplication::postEvent(fenster, new QEvent(nachricht));
}
