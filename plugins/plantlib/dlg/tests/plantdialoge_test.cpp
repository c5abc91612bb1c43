// The dialog library's registration installs the desktop's opener of
// documents, through which the plug-ins' documents open.
#include <gtest/gtest.h>

#include "plugins/basis/dokumentoeffner.h"
#include "plugins/plantlib/dlg/desktopdokumente.h"
#include "plugins/plantlib/dlg/plantdialoge.h"

namespace {

TEST(Plantdialoge, TheRegistrationInstallsTheDesktopsOpenerOfDocuments) {
  TDokumentoeffner* vorher = SetzeDokumentoeffner(nullptr);
  RegistrierePlantdialoge();
  EXPECT_EQ(SetzeDokumentoeffner(vorher), &DesktopDokumentoeffner());
}

}  // namespace
