// stdkomp.h: the two thin bases between TUrKomp and the plug-ins' components.
//
// TStdKompNonUI is the base of every plug-in component (standard dialog,
// template defaults, the store search); TStdKomp adds the scheme picture.
// Until the dialogs and the drawing kit exist they behave as TUrKomp.
#pragma once

#include "foundation/urkomp.h"

class TStdKompNonUI : public TUrKomp {
public:
  // Finds a store file matching a manufacturer template and puts it in the
  // store's place. Without the common load dialog there is nothing to
  // choose from: the store stays as it is.
  virtual void sucheSpeicher(void* vorgabe, void* klassenrec, TAbstractKomp*& speicher);
};

class TStdKomp : public TStdKompNonUI {
protected:
  double m_massstab = 1.0;  // drawing scale [-]
  TPunkt m_versatz;         // drawing offset [px]
};
