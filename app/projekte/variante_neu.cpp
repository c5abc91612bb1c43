// A new variant: its system made from a template file or as the standard
// system, named, and saved once before it is prepared.
#include <filesystem>
#include <memory>
#include <utility>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "plugins/basis/stdsa.h"

namespace fs = std::filesystem;

TWetterAuswahl ProjektWetter(const Projekt& projekt) {
  const std::string ini = FileHelper::CombinePath(projekt.Ordner, ProjektIniName);
  TWetterAuswahl auswahl{};
  auswahl.Wetterdatei = IniLiesString(ini, "Default", "Klimadaten", projekt.DefaultKlima.Klimadaten);
  auswahl.Standort = IniLiesString(ini, "Default", "Standort", projekt.DefaultKlima.Standort);
  return auswahl;
}

std::unique_ptr<TVariante> StandardVariante(Projekt& projekt) {
  auto variante = std::make_unique<TVariante>(projekt, nullptr);
  TKomponentenPlatz anlage(ErzeugeKomponente(StandardAnlagengruppe, StandardAnlagenklasse));
  if (anlage) {
    anlage->init(true, "", variante->Fenster(), nullptr, 0, 0);
    variante->SetzeAnlage(anlage.release());
  }
  return variante;
}

bool TVariante::ErzeugeVarianteAusDatei(const std::string& datei, const std::string& name) {
  TKomponentenPlatz anlage;
  std::error_code fehler;
  if (!datei.empty() && fs::is_regular_file(datei, fehler)) {
    TAbstractKomp* geladen = nullptr;
    if (LadeAnlagendatei(KomponentenFabrik(), Fenster(), datei, geladen)) {
      anlage.reset(geladen);
      TWetterAuswahl wetter = ProjektWetter(m_projekt);
      UebertrageWetterdaten(*anlage, &wetter);
    }
    return richteNeueAnlageEin(std::move(anlage), name);
  }
  return ErzeugeVarianteAusKlasse(StandardAnlagengruppe, StandardAnlagenklasse, name);
}

bool TVariante::ErzeugeVarianteAusKlasse(const std::string& gruppe, const std::string& klasse,
                                         const std::string& name,
                                         const std::function<void(TAbstractKomp&)>& einrichten) {
  TKomponentenPlatz anlage(ErzeugeKomponente(gruppe, klasse));
  if (anlage) anlage->init(true, name, Fenster(), nullptr, 0, 0);
  if (anlage && einrichten) einrichten(*anlage);
  return richteNeueAnlageEin(std::move(anlage), name);
}

bool TVariante::richteNeueAnlageEin(TKomponentenPlatz anlage, const std::string& name) {
  if (!anlage) {
    MeldungsDialog(_("Klasse nicht gefunden"), mtWarning, mbOKOnly, 0, mbOK);
    return false;
  }

  anlage->benachrichtige(4);
  anlage->getKennungPtr()->Name = name;
  if (auto* system = SelbstAls<TStdSA>(anlage.get()))
    system->Systemdatenblock().BezugHu = IniLiesBool(ProgrammIniDatei(), "Einheiten", "referenzAufHu", true) ? 1 : 0;
  else
    DebugMeldung("Neue Variante: die Anlage hat keinen Systemdatenblock fuer den Bezug auf den Heizwert");

  uebernimmAnlage(anlage.release());
  m_variantendatei.clear();
  AktualisiereVariantenDatei();
  PruefeRechenbereit();
  return true;
}
