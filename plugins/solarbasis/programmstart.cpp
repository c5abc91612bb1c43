/*
 * Runs a program through posix_spawn, blocks until it ends and folds its outcome into one number.
 */
#include "plugins/solarbasis/programmstart.h"

#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int32_t StarteUndWarte(const std::vector<std::string>& argumente) {
  if (argumente.empty()) return -1;
  std::vector<char*> argv;
  argv.reserve(argumente.size() + 1);
  // The pointers borrow the strings' memory, which argumente keeps alive during the call.
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t prozess = 0;
  if (posix_spawn(&prozess, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A signal to the waiting process interrupts waitpid with EINTR; the wait is then repeated.
  while (waitpid(prozess, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Signal 9 gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}
