// dokumentoeffner.h: documents opened with the desktop's program for them.
//
// The plug-ins open a document through OeffneDokument. The windowed
// program's dialog library installs the desktop's opener; a batch run has
// none and opens nothing; tests install one that records what was asked.
#pragma once

#include <string>

class TDokumentoeffner {
 public:
  virtual ~TDokumentoeffner() = default;
  // Opens the local file with the desktop's program for it; false when the
  // desktop cannot.
  virtual bool Oeffne(const std::string& datei) = 0;
};

// Installs the opener (nullptr: none) and answers the one before; the
// caller keeps ownership.
TDokumentoeffner* SetzeDokumentoeffner(TDokumentoeffner* oeffner);
// The installed opener's answer; false without one.
bool OeffneDokument(const std::string& datei);
// Asks the desktop once to open the file and answers whether it did; a file
// that does not exist is not asked for and answers false.
bool oeffneDatei(const std::string& datei);
