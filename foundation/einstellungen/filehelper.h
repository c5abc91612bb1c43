// filehelper.h: file operations of the program's folders: joining paths,
// copying with folder creation, replacing a file by a newer one with a dated
// backup, and the weather folder.
#pragma once

#include <string>

// Class operations only; never instantiated.
class FileHelper {
 public:
  FileHelper() = delete;

  // The weather folder: [meteo] path of the program INI (default
  // MeteoStandardOrdner) when that folder exists, else the program's
  // "Database/wetter/" when it exists, else `ergebnis` keeps the caller's
  // fall-back.
  static void GetWeatherPath(std::string& ergebnis);

  // The folder with a trailing '/' followed by the name.
  static std::string CombinePath(const std::string& ordner, const std::string& name);

  // Copies the source to a target that does not exist yet, making the target's
  // folder first; false, copying nothing, when the target exists. Throws
  // std::runtime_error "Konnte Verzeichnis %s nicht erstellen." when the folder
  // cannot be made, and the errors of KopiereDatei.
  static bool CopyFileCreateDir(const std::string& quelle, const std::string& ziel);

  // Makes the target's folder (the same error), then copies the source to a
  // missing target, or over a target whose last change is strictly older than
  // the source's (whole seconds); the old target is first copied to
  // "<target>.dd-mm-yyyy_hh-nn-ss.backup", named after its own local change
  // time. A missing source counts as not newer than an existing target; with
  // no target, copying it raises as KopiereDatei does. True.
  static bool CopyIfNewer(const std::string& quelle, const std::string& ziel);
};
