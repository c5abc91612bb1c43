// bilanzschablone.h: what the reports ask of a filled energy-balance
// template.
//
// A template is an XML document whose root holds "objects", the drawable
// objects in drawing order: "arrow" elements (one energy flow each, its
// energy number in "id", hidden by visible="0") and pictures. The report's
// legend walks the children of "objects" by index and lists the visible
// arrows.
#pragma once

#include <pugixml.hpp>

// The number of child nodes of "objects", whatever their kind; 0 without a
// document or without "objects".
int AnzahlObjekte(const pugi::xml_document& dokument);
// Whether child `index` of "objects" is an arrow (name compared without
// regard to case) whose "visible" is not "0"; false for an index outside.
bool IstSichtbarerPfeil(const pugi::xml_document& dokument, int index);
// The "id" of child `index` of "objects" as a whole number; 0 when it is
// none or the index lies outside.
int PfeilId(const pugi::xml_document& dokument, int index);
