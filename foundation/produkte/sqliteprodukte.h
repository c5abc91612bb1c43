// sqliteprodukte.h: the product database of this program, an SQLite file
// ("Database/quel.sdf") behind the facade of produktdatenbank.h.
#pragma once

#include <memory>

#include "foundation/produkte/produktdatenbank.h"

// The schema version the file must carry.
inline constexpr int ProduktdatenbankVersion = 1;

// The facade over SQLite files. The password of the configuration is taken
// and not used: an SQLite file has none.
std::unique_ptr<TDatenbankFassade> ErzeugeSqliteFassade();

// Registers ErzeugeSqliteFassade as the program's facade.
void RegistriereProduktdatenbank();
