/*
 * Accepts a template file name only if it is non-empty, relative and free of ".." parts; a file
 * system error counts as absent.
 */
#include "foundation/produkte/systemtemplates.h"

#include <filesystem>

namespace fs = std::filesystem;

bool SchablonendateiVorhanden(const std::string& ordner, const std::string& templateFilename) {
  const fs::path name(templateFilename);
  if (templateFilename.empty() || name.is_absolute() || name.has_root_path()) return false;
  for (const fs::path& teil : name)
    if (teil == "..") return false;
  std::error_code fehler;
  return fs::is_regular_file(fs::path(ordner) / name, fehler);
}
