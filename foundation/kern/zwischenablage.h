// zwischenablage.h: the system clipboard's text as the program reads and
// writes it. The windows hand the desktop's clipboard (foundation/ui), tests
// a plain one.
#pragma once

#include <string>

class TZwischenablage {
 public:
  virtual ~TZwischenablage() = default;
  virtual std::string Text() const = 0;
  virtual void SetzeText(const std::string& text) = 0;
};
