// Loads arbitrary bytes as a variant file through the module manager with
// the program's own plug-ins, as the batch run and the variant window load
// one: every input either loads (and saves again) or fails with the
// system's error; nothing else may happen.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/modulbindung.h"

namespace {

// The plug-ins of the build's program folder, bound once for the run.
bool bindePlugins() {
  Pfade().Dllpfad = std::string(QUEL_PROGRAMM_DIR) + "/dlls/";
  static TModulBindung bindung;
  if (!BindeModulDlls(bindung) || bindung.initdllverwaltung == nullptr) std::abort();
  bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, bindung.Modmanager, bindung.Morcommon, nullptr);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static TAufzeichnendeMeldungen still;  // no console output per input
  static const bool eingerichtet = (SetzeMeldungsAusgabe(&still), bindePlugins());
  (void)eingerichtet;
  static const std::string datei = "/tmp/quel-variante-fuzz-" + std::to_string(::getpid()) + ".var";
  std::ofstream(datei, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
  const int32_t lebend = Pfade().Urkompindex;
  try {
    TKomponentenPlatz system = LadeAnlage(KomponentenFabrik(), nullptr, datei);
    TKomponentenpuffer wieder;
    system->speichern(wieder);
  } catch (const QuelException&) {
    // reported as the system's error: fine
  }
  if (Pfade().Urkompindex != lebend) std::abort();  // a component leaked or was freed twice
  still.Meldungen.clear();
  still.Nachrichten.clear();
  return 0;
}
