// versionsliste.h: the versions of the program's files, as the about box
// lists them.
//
// Each line holds tab-separated fields: file, description, version, date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The column titles (translated), then a line for the program file, one for
// every "*.so" of the plug-in folder and of the program folder's "klimadex/"
// (each sorted by name), the fuels database, the product database, and the
// catalogue lines of the program's domain.
std::vector<std::string> SammleVersionen();

// The file's name, the description and version compiled into it (a file
// that registered none: "Keine Versionsinformationen verfuEgbar" and no
// version) and the date of its last change in the user's short date format.
std::string DateiZeile(const std::string& datei);

// One line per language that has a catalogue of the domain: the domain,
// "Language file: " and the language, and the catalogue's
// "Project-Id-Version" and "PO-Revision-Date".
std::vector<std::string> getPoVersionen(std::string_view domain);
