// A test fixture for the general multi-port tank: a temporary user folder
// with the program's units table, and new tanks owned by the test.
#pragma once

#include <memory>
#include <string>

#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/tests/speicher03test.h"

class Speicher03Umgebung : public BrennstoffUmgebung {
 protected:
  std::unique_ptr<TOffenerSpeicher03> neu(const std::string& name = "Pufferspeicher") {
    auto s = std::make_unique<TOffenerSpeicher03>();
    s->init(true, name, nullptr, nullptr, 0, 0);
    return s;
  }
};
