// profildateiwahl.h: the open and save dialogs of the use-profile and
// year-use dialogs, in the building profile folder, non-native and shown
// through ZeigeModal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

// The file chosen in the dialog `name` (the working folder stays as it is):
// an existing file to open, or any name to save under. `art` is the
// translated name of what the files hold, `endung` their extension without
// the dot. Nothing when it is cancelled.
std::optional<std::string> WaehleProfildatei(QWidget* eltern, const char* name, bool speichern, const std::string& art,
                                             std::string_view endung);

// The path with "." and the extension appended unless it ends in them.
std::string MitEndung(const std::string& pfad, std::string_view endung);
// True when the file name of the path is nothing but "." and the extension.
bool NurEndung(const std::string& pfad, std::string_view endung);
