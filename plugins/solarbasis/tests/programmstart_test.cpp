// Running an outside program and waiting for it.
#include "plugins/solarbasis/programmstart.h"

#include <gtest/gtest.h>

namespace {

TEST(Programmstart, ReturnsTheExitCodeOfTheProgram) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int32_t code;
  } const faelle[] = {
      {"success", {"/bin/sh", "-c", "exit 0"}, 0},
      {"an exit code", {"/bin/sh", "-c", "exit 3"}, 3},
      // Arguments reach the program as they are, blanks, quotes and ';' included.
      {"arguments untouched", {"/bin/sh", "-c", "test \"$1\" = 'a \"b\"; c'", "sh", "a \"b\"; c"}, 0},
      {"ended by a signal", {"/bin/sh", "-c", "kill -TERM $$"}, 128 + 15},
      {"a program that is not there", {"/nicht/vorhanden"}, -1},
      {"a name is not searched along PATH", {"sh", "-c", "exit 0"}, -1},
      {"nothing to start", {}, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(StarteUndWarte(f.argumente), f.code);
  }
}

}  // namespace
