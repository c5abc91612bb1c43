// berichtbildsichern.h: the picture that a load's report section shows.
#pragma once

#include <string>

#include "foundation/berichte/berichtbild.h"
#include "foundation/komponenten/abstraktkomp.h"

// Saves the component's picture for the report and returns the file, or
// "-" when it has no picture or the picture cannot be saved.
inline std::string BerichtbildSichern(TAbstractKomp& komponente) {
  const TBild* bild = komponente.getBild();
  if (bild == nullptr) return "-";
  const std::string datei = BerichtBilddatei(&komponente, komponente.getKennungPtr()->Klassenname.str(), ".bmp");
  return bild->Speichern(datei) ? datei : "-";
}
