// A dialog library for the loader's test: registers "TTestDlg", whose opener
// answers 1234.
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/pluginschnittstelle.h"

namespace {
void oeffne(TAbstractKomp&, int32_t& code, void*) { code = 1234; }
}  // namespace

QUEL_EXPORT void registriereDialoge() { RegistriereKomponentendialog("TTestDlg", oeffne); }
