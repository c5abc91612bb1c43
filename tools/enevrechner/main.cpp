// enevrechner: the energy-saving regulation check of a variant, as text.
//
//   enevrechner [--simulation] <program folder> <variant file>
//
// The program is started without windows in a private HOME of the tool's
// own, from the program folder, whose plug-ins load the variant. The
// regulation's climate file is looked for in the program folder's "bin".
// Exit code 0 after the check, 1 when it could not be made (the reason on
// standard error), 2 for wrong arguments.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/enevrechner/enevrechner.h"
#include "tools/werkzeug/werkzeugstart.h"

int main(int argc, char** argv) {
  const bool mitSimulation = argc == 4 && std::strcmp(argv[1], "--simulation") == 0;
  if (argc != 3 && !mitSimulation) {
    std::fprintf(stderr, "Aufruf: enevrechner [--simulation] <Programmordner> <Variantendatei>\n");
    return 2;
  }
  // Both absolute: the program's paths are taken from its folder as given,
  // and the weather is looked for from the variant's folder.
  const std::string programmordner = std::filesystem::absolute(argv[argc - 2]).string();
  const std::string variante = std::filesystem::absolute(argv[argc - 1]).string();
  try {
    TEigeneUmgebung umgebung("quel-enevrechner");
    TWerkzeugmeldungen meldungen("enevrechner");
    MainPresenter presenter;
    StarteProgrammOhneFenster(presenter, programmordner, QUEL_VERSION);
    const int ergebnis = EnEVRechnerLauf(variante, mitSimulation, std::cout, std::cerr);
    presenter.GibModuleFrei();
    return ergebnis;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "enevrechner: %s\n", e.what());
    return 1;
  }
}
