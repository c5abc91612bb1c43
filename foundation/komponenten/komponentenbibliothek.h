// komponentenbibliothek.h: choosing a component of a class from the product
// library.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/komponenten/abstraktkomp.h"

// Creates a temporary component of the class through the factory and
// initialises it in part, with `fenster` as its window. When it is a database
// component, its waehleAusDatenbank(wert, modus) answers the product chosen
// (the mode chooses between browsing the library and choosing a product);
// the temporary component is then finished and freed. nullptr for any other
// class, for a class the factory does not know, and when nothing is chosen.
// The caller owns the answer.
TAbstractKomp* ZeigeKomponentenBibliothek(const std::string& klassengruppe, const std::string& klassenname,
                                          TKomponentenFabrik fabrik, TAbstractKomp* wert, int32_t modus,
                                          TFensterHandleRef fenster = nullptr);
