// ladetestumgebung.h: library folders of small components (ladeteile.h) for
// the tests of the load dialog; the user's folders lie in the test's folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/benutzerumgebung.h"
#include "modules/morcommon/ladeliste.h"
#include "modules/morcommon/tests/ladeteile.h"

// Builds library folders of real component files. Each helper has neu() make one component, fills
// in its identity and values and saves it with speichere(), so the load dialog reads files written
// by the program's own code.
class LadeUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    // Fixes the number format, so that volumes and targets such as "300.0" read the same on every
    // machine.
    SetzeZahlenformat(TZahlenformat::Englisch());
    // The paths end in a slash because file and folder names are appended to them directly.
    pfade.Komponentenpfad = pfad("bibliothek") + "/";
    pfade.Profilpfad = pfad("profile") + "/";
    pfade.Schablonenpfad = pfad("programm/Database/Templates") + "/";
    pfade.Temppfad = pfad("temp") + "/";
    // The templates write their pictures to the process-wide temporary folder, not to the one in
    // pfade, so both must be the same.
    Pfade().Temppfad = pfade.Temppfad;
    for (const std::string& o : {pfade.Temppfad, pfade.Schablonenpfad, ordner("Biv_DHW_Tank"), ordner("Boiler")})
      std::filesystem::create_directories(o);
  }
  void TearDown() override {
    // The process-wide path must not point into this test's folder once the test is over.
    Pfade().Temppfad.clear();
    BenutzerUmgebung::TearDown();
  }

  std::string ordner(const std::string& unterordner) const { return pfade.Komponentenpfad + unterordner + "/"; }

  // A component file of the class in the folder.
  TAbstractKomp& neu(const std::string& klasse) {
    // Frees the component made before, so a reference from neu() holds only until the next call.
    // The class must be one LadeFabrik() knows, since the result is used unchecked.
    m_komponente.reset(LadeFabrik("", klasse));
    m_komponente->init(true, "Teil", nullptr, nullptr, 0, 0);
    return *m_komponente;
  }
  std::string speichere(const std::string& datei) {
    SpeichereKomponentendatei(*m_komponente, datei);
    return datei;
  }
  // A store (or boiler) of the manufacturer, type and volume; `name` is its
  // extra column.
  std::string teil(const std::string& datei, const std::string& klasse, const std::string& hersteller,
                   const std::string& typ, double volumen, const std::string& name = "Teil",
                   const std::string& optionen = "") {
    TAbstractKomp& k = neu(klasse);
    TKomponentenKennung& kennung = *k.getKennungPtr();
    kennung.Hersteller = hersteller;
    kennung.Typ = typ;
    kennung.Name = name;
    kennung.Optionen = optionen;
    // The cast is unchecked: klasse must be a store or a boiler, not a template.
    static_cast<TLadeTeil&>(k).Parameter.Wert = volumen;
    return speichere(datei);
  }
  std::string speicher(const std::string& name, const std::string& hersteller, double volumen,
                       const std::string& optionen = "") {
    // The file name also serves as the type, which lets tests find a file by its type.
    return teil(ordner("Biv_DHW_Tank") + name, "TLadeSpeicher", hersteller, name, volumen, "Teil", optionen);
  }
  // A template of the manufacturer with its type code and services.
  std::string anlage(const std::string& datei, const std::string& typ, const std::string& hersteller, bool ww,
                     bool hzg, bool prozess = false) {
    auto& a = static_cast<TLadeAnlage&>(neu("TLadeAnlage"));
    TKomponentenKennung& kennung = *a.getKennungPtr();
    kennung.Typ = typ;
    kennung.Name = "System " + typ;
    kennung.Hersteller = hersteller;
    a.Block.DienstWW = ww;
    a.Block.DienstHzg = hzg;
    a.Block.DienstPW = prozess;
    return speichere(pfade.Schablonenpfad + datei);
  }

  static TKomponentenKennung kennung(const std::string& gruppe, const std::string& klasse) {
    // Fields other than group and class stay empty unless a test sets them.
    TKomponentenKennung k{};
    k.Klassengruppe = gruppe;
    k.Klassenname = klasse;
    return k;
  }

  TPfade pfade;
  TUnterOrdner unterOrdner;

 private:
  TKomponentenPlatz m_komponente;
};
