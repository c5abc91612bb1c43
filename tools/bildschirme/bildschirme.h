// bildschirme.h: the table of the screens tool: every window and dialog of
// the program, each built and filled as a user would see it for the bundled
// example, to be grabbed as a picture.
//
// One entry per window or dialog: its name (the class name) and a function
// that builds it, fills it and hands it to the recording, once per page or
// layout (the page's name then follows the class name after a '-'). The
// function runs while the main window shows the example's project with its
// variant window active and simulated once. A window or dialog of a later
// part adds its entry to the table in bildschirme.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;
class TMainForm;

// Grabs the widgets handed to it as pictures.
class TBildschirmAufnahme {
 public:
  virtual ~TBildschirmAufnahme() = default;
  // Shows the widget at the size it has (its design size, or what the entry
  // set), lets it lay itself out and records it as "<name>[-<seite>]".
  virtual void Bild(QWidget& widget, const std::string& seite = {}) = 0;
  // Where a further file of that name (a report's PDF) goes beside the
  // pictures.
  virtual std::string Ablage(const std::string& dateiname) = 0;
};

struct TBildschirm {
  const char* Name;
  std::function<void(TMainForm& hauptfenster, TBildschirmAufnahme& aufnahme)> Baue;
};

// The program's windows and dialogs, in the order they are grabbed.
const std::vector<TBildschirm>& Bildschirme();
