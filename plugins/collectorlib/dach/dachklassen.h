// dachklassen.h: the table of roof-layout classes by name, from which a
// stream creates the nodes it holds.
//
// The collector plug-in fills it when it starts; names compare ignoring
// letter case.
#pragma once

#include <memory>
#include <string_view>

class TUrObj;

using TDachFabrik = std::unique_ptr<TUrObj> (*)(TUrObj* owner);

// Registers the class under the name; a name registered before is replaced.
void RegistriereDachKlasse(std::string_view name, TDachFabrik fabrik);
// Registers the eight classes of the roof layout.
void RegistriereDachKlassen();
// What a library carrying the roof layout does when it starts: registers the
// classes and sets the rulers' minor-tick step to 0.2 m. The plug-in and its
// dialog library each carry a copy and each call this.
void RichteDachlayoutEin();
// A new node of the class registered under the name, with the owner; nullptr
// when no class is registered under it. The node is not yet initialised.
std::unique_ptr<TUrObj> ErzeugeDachObjekt(std::string_view name, TUrObj* owner);
