// Starting an outside program: what is refused before anything runs, and
// how a real process reports its end.
#include "foundation/ui/programmwarten.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ProgrammImFenster, AProgramNotGivenByAnAbsolutePathIsNeverStarted) {
  int gestartet = 0;
  const TProgrammstart vorher = SetzeProgrammstart([&](const std::vector<std::string>&, TProgrammende fertig) {
    ++gestartet;
    fertig(0);
    return true;
  });
  for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
           {}, {""}, {"sh", "-c", "exit 0"}, {"./pictavo"}, {"bin/klimadex", "/lang=de"}}) {
    SCOPED_TRACE(argumente.empty() ? "nothing" : argumente[0]);
    EXPECT_EQ(StarteUndWarteImFenster(argumente, nullptr), -1);
    EXPECT_FALSE(StarteProgramm(argumente, [](int32_t) { ADD_FAILURE() << "ended without a start"; }));
  }
  EXPECT_EQ(gestartet, 0);
  SetzeProgrammstart(vorher);
}

// The one test of the real start: a crash is a failure, not an exit code,
// and a program that reads its input gets none instead of waiting for it.
TEST(ProgrammImFenster, TheProcessEndsWithItsExitCodeOrMinusOneAfterACrash) {
  const struct {
    const char* name;
    std::vector<std::string> argumente;
    int32_t code;
  } faelle[] = {
      {"an exit code", {"/bin/sh", "-c", "exit 3"}, 3},
      {"arguments untouched", {"/bin/sh", "-c", "test \"$1\" = 'a \"b\"; c'", "sh", "a \"b\"; c"}, 0},
      {"a crash", {"/bin/sh", "-c", "kill -KILL $$"}, -1},
      {"input read", {"/bin/sh", "-c", "read zeile; exit 4"}, 4},
      {"a program that is not there", {"/nicht/vorhanden"}, -1},
  };
  QWidget fenster;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(StarteUndWarteImFenster(f.argumente, &fenster), f.code);
    EXPECT_TRUE(fenster.isEnabled());
  }
}

}  // namespace
