// sanduhr.h: the wait cursor for the length of a scope.
#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the wait cursor from its construction and restores the cursor when
// the scope is left, also by an exception.
class TSanduhr {
 public:
  TSanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TSanduhr() { QGuiApplication::restoreOverrideCursor(); }
  TSanduhr(const TSanduhr&) = delete;
  TSanduhr& operator=(const TSanduhr&) = delete;
};
