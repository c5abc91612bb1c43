// ladedialog.h: the common load dialog as the plug-ins' dialogs reach it.
//
// The common-dialogs library offers the stored component files of a class
// for choice. The parameter dialogs ask through this one hook, which the
// program points at that library's dialog; tests install a function that
// answers at once. Without one nothing is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct TLadedialogAnfrage {
  std::string Ordner;  // library folder; empty: the folder of the class group
  std::array<uint8_t, 3> Flags{0, 1, 0};
  std::string Klassengruppe;  // the class of the component to be replaced
  std::string Klassenname;
  std::string Optionsfilter;  // ";"-separated options the files must carry
  std::string Filter;         // further filter text ("Volumen=300")
};

// Answers the full name of the chosen file, empty when nothing is chosen.
using TLadedialog = std::function<std::string(const TLadedialogAnfrage& anfrage)>;

// Installs the dialog used from now on (an empty function: none) and answers
// the one before.
TLadedialog SetzeLadedialog(TLadedialog dialog);
// The file the installed dialog chooses; empty without a dialog (the debug
// log says so).
std::string ZeigeLadedialog(const TLadedialogAnfrage& anfrage);
