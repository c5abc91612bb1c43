// kurvenauswahlsavedlg.h: the small dialog that asks for the name of a saved
// curve selection, typed or picked from the names already saved.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/nubform.h"

class QComboBox;
class QLabel;

class TKurvenauswahlSaveDlg : public TNubForm {
 public:
  // Caption and prompt, the names offered (sorted), the name proposed; a
  // drop-down list only when not editable.
  TKurvenauswahlSaveDlg(const std::string& titel, const std::string& frage, const std::vector<std::string>& namen,
                        const std::string& name, bool editierbar, QWidget* eltern = nullptr);

  QLabel* LPromt;
  QComboBox* CBAuswahlLaden;
};

// Asks for a name in the dialog; on OK the name is the one entered. A name that is blank or holds "[", "]" or a line break is
// refused: the prompt turns red and the dialog asks again. False on Cancel.
bool FrageAuswahlname(const std::string& titel, const std::string& frage, const std::vector<std::string>& namen,
                      std::string& name, bool editierbar);
