// variantenfenster.h: what a component may tell the window of its variant
// besides asking for the variant file.
//
// The window reference a component holds (komponentenfenster.h) is, in the
// program, the variant's window; a batch run and tests may hand a plain
// TKomponentenFenster or none. A component reaches these requests through
// AlsVariantenfenster, which gives nullptr when the window takes none of
// them: the component then has nobody to tell and goes on.
#pragma once

#include <string>

#include "foundation/komponenten/komponentenfenster.h"
#include "foundation/komponenten/parameterauswahl.h"

class TVariantenfenster : public TKomponentenFenster {
public:
  // The weather component names its weather file (without folder); the
  // window shows it in its caption and keeps it as the variant's climate.
  virtual void MeldeKlimadatei(const std::string& name) = 0;
  // Loading component data: before it the window starts (or empties) its
  // list of components stored in an old format; each such component names
  // itself while the list is started (a name is kept once); after loading
  // the window shows the names, when there are any, and ends the list.
  virtual void BeginneAltformatliste() = 0;
  virtual void MeldeAltformat(const std::string& komponentenname) = 0;
  virtual void BeendeAltformatliste() = 0;
  // A component dialog hands a field the planner picked for the parameter
  // variation; the record is valid only during the call.
  virtual void UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) = 0;
};

// The window as a variant window; nullptr for none or another kind.
inline TVariantenfenster* AlsVariantenfenster(TFensterHandleRef fenster) {
  return dynamic_cast<TVariantenfenster*>(fenster);
}
