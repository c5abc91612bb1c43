#include "app/start/benutzerbibliothek.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/warteanzeige.h"

namespace fs = std::filesystem;

namespace {

void erzeugeOrdner(const std::string& ordner) {
  if (!ErzeugeOrdnerPrivat(ordner))
    MeldungsDialog(Format(_("Konnte Verzeichnis %s nicht erstellen."), {ordner}), mtInformation, mbOKOnly, 0, mbOK);
}

// Every file below `quelle` that is missing below `ziel`, with its folders,
// into `stapel`; the wait window shows from the first file copied.
void ergaenze(const fs::path& quelle, const fs::path& ziel, TWarten& warten, TNeueDateien& stapel) {
  std::error_code fehler;
  for (fs::recursive_directory_iterator it(quelle, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    const fs::path neu = ziel / it->path().lexically_relative(quelle);
    if (it->is_directory()) {
      erzeugeOrdner(neu.string() + "/");
      continue;
    }
    if (!it->is_regular_file() || fs::exists(fs::symlink_status(neu))) continue;
    warten.Beginne();
    try {
      KopiereDatei(it->path().string(), neu.string(), stapel);
    } catch (const std::exception& f) {
      DebugMeldung(std::string("Bibliothek: ") + f.what());
    }
  }
}

// Makes the copies durable at once: one sync, not one per file.
void uebernimm(TNeueDateien& stapel) {
  for (const std::string& fehler : stapel.Uebernimm()) DebugMeldung(std::string("Bibliothek: ") + fehler);
}

}  // namespace

std::string BenutzerKomponentenordner(const TPfade& pfade) { return pfade.Benutzerpfad + "Components/"; }
std::string BenutzerProfilordner(const TPfade& pfade) { return pfade.Benutzerpfad + "Profiles/"; }

void RichteBenutzerbibliothekEin(const TPfade& pfade, const TUnterOrdner& u) {
  const std::string komponenten = BenutzerKomponentenordner(pfade), profile = BenutzerProfilordner(pfade);
  for (const std::string* unter : {&u.VerschattungOrdner, &u.VerbrauchOrdner}) erzeugeOrdner(profile + *unter);
  for (const std::string* unter :
       {&u.KesselOrdner, &u.KollektorOrdner, &u.PufferspeicherOrdner, &u.KombispeicherOrdner,
        &u.WaermetauscherOrdner, &u.MonoSpeicherOrdner, &u.BivSpeicherOrdner, &u.WWSpeicherOrdner,
        &u.HeizungspufferOrdner, &u.FrischwasserOrdner})
    erzeugeOrdner(komponenten + *unter);
  TWarten warten(TWarten::Spaeter);
  TNeueDateien stapel;
  ergaenze(pfade.Programmpfad + "Database/Components", komponenten, warten, stapel);
  ergaenze(pfade.Programmpfad + "Database/Profiles", profile, warten, stapel);
  uebernimm(stapel);
}

void RichteBeispielprojekteEin(const TPfade& pfade) {
  constexpr std::string_view Sektion = "Beispielprojekte";
  const std::string ini = ProgrammIniDatei();
  std::error_code fehler;
  TWarten warten(TWarten::Spaeter);
  TNeueDateien stapel;
  std::vector<std::string> eingerichtet;
  for (fs::directory_iterator it(pfade.Programmpfad + "Examples", fehler), ende; !fehler && it != ende;
       it.increment(fehler)) {
    const std::string name = it->path().filename().string();
    // A folder of a dot is the example tool's unfinished one.
    if (name.empty() || name.front() == '.' || !ProjektManager::IstProjektVerzeichnis(it->path().string())) continue;
    if (IniLiesBool(ini, Sektion, name, false)) continue;
    const std::string ziel = MitPfadtrenner(pfade.Projektpfad) + name;
    if (!fs::exists(fs::symlink_status(ziel))) {
      erzeugeOrdner(ziel + "/");
      ergaenze(it->path(), ziel, warten, stapel);
    }
    eingerichtet.push_back(name);
  }
  // Remembered once the copies are durable: an example whose copy a kill
  // broke off is completed at the next start.
  uebernimm(stapel);
  for (const std::string& name : eingerichtet) IniSchreibeInteger(ini, Sektion, name, 1);
}
