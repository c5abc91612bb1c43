// sqliteschablonen.h: the catalogue of system templates in the SQLite
// product database. Private to foundation/produkte.
#pragma once

#include <memory>
#include <string>

#include "foundation/produkte/systemtemplates.h"

std::unique_ptr<TSystemTemplateRepository> ErzeugeSqliteSchablonenRepository(const std::string& datei);
