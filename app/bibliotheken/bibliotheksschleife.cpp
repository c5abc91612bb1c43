#include "app/bibliotheken/bibliotheksschleife.h"

#include <cstdint>
#include <filesystem>

#include "app/bibliotheken/bibliothekstabellen.h"
#include "app/projekte/komponentendatei.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladedialog.h"

namespace {

bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(pfad, fehler);
}

TKomponentenPlatz neueKomponente(const std::string& gruppe, const std::string& klasse, const std::string& name) {
  TKomponentenPlatz komponente(ErzeugeKomponente(gruppe, klasse));
  if (!komponente) return komponente;
  komponente->init(true, name, nullptr, nullptr, 0, 0);
  TKomponentenKennung kennung;
  komponente->getKennung(kennung);
  if (kennung.Optionen.str().empty()) {
    kennung.Optionen = "FA=";
    komponente->setKennung(kennung);
  }
  return komponente;
}

}  // namespace

void OeffneKomponentenBibliothek(const std::string& klassengruppe, const std::string& klassenname,
                                 const std::string& ordner, const std::string& anzeigename) {
  std::string klasse = klassenname;
  std::string datei = Startdatei(ProgrammIniDatei(), ordner, klasse);
  TKomponentenPlatz komponente;
  int32_t code = 0;
  bool ersterDurchgang = true;
  do {
    if (!ersterDurchgang && Ladedialog() != nullptr) {
      TLadeauftrag auftrag;
      auftrag.Ordner = ordner;
      auftrag.AktuelleDatei = datei;
      auftrag.Alternativen = false;
      auftrag.Interaktiv = true;
      komponente->getKennung(auftrag.Kennung);
      datei = RufeLadedialog(auftrag);
    }
    ersterDurchgang = false;
    if (datei.empty()) {
      code = 0;
      continue;
    }
    if (istDatei(datei)) {
      // The file's component replaces the current one only once it loaded.
      TKomponentenPlatz geladen;
      LadeKomponentendatei(datei, nullptr, geladen);
      if (geladen) komponente = std::move(geladen);
    } else if (!komponente) {
      komponente = neueKomponente(klassengruppe, klasse, anzeigename);
    }
    if (!komponente) break;
    code = 0;
    komponente->showdialog(code, nullptr);
  } while (komponente && code == DialogBibliotheksdatei);
}
