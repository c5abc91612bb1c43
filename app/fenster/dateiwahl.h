// dateiwahl.h: the folder and file choosers of the windows.
//
// Each opens a file dialog of the toolkit (not the desktop's, so that it is
// a dialog of the program that tests can fill) modally through ZeigeModal;
// the dialog carries the given objectName.
#pragma once

#include <optional>
#include <string>

class QWidget;

// The folder chosen, starting at `start`; nothing when the dialog is
// cancelled.
std::optional<std::string> WaehleOrdner(QWidget* eltern, const char* name, const std::string& titel,
                                        const std::string& start);
// An existing file chosen in `start` with the filter ("Bitmaps (*.bmp)");
// nothing when the dialog is cancelled.
std::optional<std::string> WaehleDatei(QWidget* eltern, const char* name, const std::string& titel,
                                       const std::string& start, const std::string& filter);
// The file to save to, chosen in `start` (a folder, or a file name in it)
// with the filter; nothing when the dialog is cancelled.
std::optional<std::string> WaehleSpeicherdatei(QWidget* eltern, const char* name, const std::string& titel,
                                               const std::string& start, const std::string& filter);
