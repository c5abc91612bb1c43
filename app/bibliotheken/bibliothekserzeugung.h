// bibliothekserzeugung.h: the developer tools that build library files from
// the product tables of the program folder and write a table back from
// library files.
//
// The main window only finds the table files and makes one component of
// the class; reading the rows and writing one library file per row is the
// class's own ladeKomponententabelle. Questions and messages go through the
// message dialog; questions default to No.
#pragma once

#include <string>
#include <vector>

#include "app/bibliotheken/bibliothekstabellen.h"

// Builds the library files of every table file (bibliothekstabellen.h)
// whose class part equals `klassenteil` (letter case ignored), after the
// information naming the class part and the table folder. A class that no
// plug-in offers is skipped; a table that fails (a library folder that
// refuses the write) is shown as an error naming it, and the next one runs.
void ErzeugeBibliothekAusTabellen(const std::string& klassenteil);
// One generation command: per folder the delete question (Yes deletes its
// ".kom" files), per table the generation question. The command works on a
// mirror of the component folder beside it, which replaces the folder in
// one step at the end, so an interrupted generation leaves the libraries as
// they were.
void FuehreErzeugungAus(std::span<const TErzeugungsschritt> schritte);
// The stores: with `fragen` as FuehreErzeugungAus; without, every folder's
// ".kom" files are deleted and its classes generated.
void ErzeugeSpeicherBibliotheken(bool fragen);
// Copies "solarcooling.db" of the table folder's "SolarCooling" into the
// solar-cooling library folder (made when missing); a copy that fails is
// shown as an error naming the file.
void ErstelleKomponentenSolareKuehlung();
// For every chosen component file: "komdateien.txt" of its folder receives
// the table of all library files of that folder when the file's class is a
// store class of the table below; other classes write nothing. Ends with
// the message naming the last table file.
void ErstellenSpeicherTextDateiAusKomDateien(const std::vector<std::string>& dateien);
