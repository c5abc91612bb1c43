// ordnerliste.h: the folders of a tree, for lists that gather the files of a
// folder and of every folder below it.
#pragma once

#include <string>
#include <vector>

// The folder part of `pfad` (with '/') and then, breadth first, every folder
// below it at any depth, each with '/'; sub-folders in name order, links to
// folders not followed.
std::vector<std::string> ListeOrdnerRekursiv(const std::string& pfad);
