// dateischreiber.h: saving a file so that a failure never loses it.
//
// Projects, variants, components and settings are all saved this way: the
// new content goes into a temporary file beside the target, which is renamed
// over the target only when it is complete.
#pragma once

#include <string>
#include <string_view>

// Replaces the file with `inhalt`. Until the rename the old file is untouched;
// on failure the temporary file is removed and std::runtime_error names the
// file and the reason. The folder must exist. The new file keeps the access
// rights of the old one (a new file is private to the user), and a target
// that is a symbolic link stays one: the file it points to is replaced.
void SchreibeDateiSicher(const std::string& dateiname, std::string_view inhalt);
