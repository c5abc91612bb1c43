// What the scheme-picture tests of the collector fields and loops share: the
// program's standard pictures as built, Qt as the drawing backend and
// collectorlib's classes through the component factory.
#pragma once

#include <string>

#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

class KollektorBildUmgebung : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    m_bitmappfad = Pfade().StandardBitmapPfad;
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
    SetzeZeichenBackend(&backend);
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(vorherigeFabrik);
    SetzeZeichenBackend(nullptr);
    Pfade().StandardBitmapPfad = m_bitmappfad;
    TestMitEinheiten::TearDown();
  }

  TQtZeichenBackend backend;
  TKomponentenFabrik vorherigeFabrik = nullptr;

 private:
  std::string m_bitmappfad;
};
