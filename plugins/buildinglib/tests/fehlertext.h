// fehlertext.h: the message of the building error a test expects.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The text of the `Fehler` that `tue` raises; a failure of the test, and an
// empty text, when it raises none.
template <typename Fehler, typename F> std::string Fehlertext(F&& tue) {
  try {
    tue();
  } catch (const Fehler& e) {
    return e.what();
  }
  ADD_FAILURE() << "not raised";
  return {};
}
