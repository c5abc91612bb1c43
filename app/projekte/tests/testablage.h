// A clipboard of the tests: a plain text.
#pragma once

#include <string>

#include "app/projekte/komponentenaustausch.h"

class TTestAblage : public TZwischenablage {
 public:
  std::string Text() const override { return text; }
  void SetzeText(const std::string& t) override { text = t; }
  std::string text;
};
