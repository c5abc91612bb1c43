// ladetestumgebung.h: library folders of small components for the tests of
// the load dialog: stores and boilers that list manufacturer, type, volume
// and an extra column, and system templates with a picture and their
// services; the user's folders lie in the test's folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/testkomponenten.h"
#include "modules/morcommon/ladeliste.h"

// A library component of any group: columns "Hersteller", "Typ",
// "Volumen [l]" (its parameter Wert) and "Nachheizung" (its name).
class TLadeTeil : public TTestKomp {
 public:
  TLadeTeil(std::string gruppe, std::string klasse) : m_gruppe(std::move(gruppe)), m_klasse(std::move(klasse)) {}
  const char* Gruppe() const override { return m_gruppe.c_str(); }
  const char* Klasse() const override { return m_klasse.c_str(); }
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override {
    SchreibeLadespalte(puffer, "Hersteller", "", LadespalteText);
    SchreibeLadespalte(puffer, "Typ", "", LadespalteText);
    SchreibeLadespalte(puffer, "Volumen", "[l]", LadespalteZahl);
    SchreibeLadespalte(puffer, "Nachheizung", "", LadespalteText);
    return true;
  }
  bool getladeinfoZeile(Ladeinfo& info) override {
    AddLadeinfoZeile(info, Kennung.Hersteller.str());
    AddLadeinfoZeile(info, Kennung.Typ.str());
    AddLadeinfoZeile(info, ZahlText(Parameter.Wert));
    AddLadeinfoZeile(info, Kennung.Name.str());
    return true;
  }

 private:
  std::string m_gruppe, m_klasse;
};

// A system template: a picture column and the columns of the systems; the
// picture is a file it writes into the temporary folder.
class TLadeAnlage : public TTestSystem {
 public:
  const char* Klasse() const override { return "TLadeAnlage"; }
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override {
    SchreibeLadespalte(puffer, "", "", LadespalteBild);
    for (const char* text : {"Typ", "Bezeichnung", "Hersteller"}) SchreibeLadespalte(puffer, text, "", LadespalteText);
    for (const char* jaNein : {"WW", "Hzg", "SB"}) SchreibeLadespalte(puffer, jaNein, "", LadespalteJaNein);
    return false;
  }
  bool getladeinfoZeile(Ladeinfo& info) override {
    const std::string bild = Pfade().Temppfad + Kennung.Typ.str() + ".bmp";
    std::ofstream(bild) << "BM";
    AddLadeinfoZeile(info, bild);
    AddLadeinfoZeile(info, Kennung.Typ.str());
    AddLadeinfoZeile(info, Kennung.Name.str());
    AddLadeinfoZeile(info, Kennung.Hersteller.str());
    for (const uint8_t dienst : {Block.DienstWW, Block.DienstHzg, Block.DienstSB})
      AddLadeinfoZeile(info, dienst ? "X" : "");
    return true;
  }
};

inline TAbstractKomp* LadeFabrik(const std::string&, const std::string& klasse) {
  const std::string gross = Grossbuchstaben(klasse);
  TAbstractKomp* k = nullptr;
  if (gross == "TLADESPEICHER") k = new TLadeTeil("WWspbiv", "TLadeSpeicher");
  else if (gross == "TLADEKESSEL") k = new TLadeTeil("Kessel", "TLadeKessel");
  else if (gross == "TLADEANLAGE") k = new TLadeAnlage;
  if (k) ++Pfade().Urkompindex;
  return k;
}

class LadeUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    SetzeZahlenformat(TZahlenformat::Englisch());
    pfade.Komponentenpfad = pfad("bibliothek") + "/";
    pfade.Profilpfad = pfad("profile") + "/";
    pfade.Schablonenpfad = pfad("programm/Database/Templates") + "/";
    pfade.Temppfad = pfad("temp") + "/";
    Pfade().Temppfad = pfade.Temppfad;
    for (const std::string& o : {pfade.Temppfad, pfade.Schablonenpfad, ordner("Biv_DHW_Tank"), ordner("Boiler")})
      std::filesystem::create_directories(o);
  }
  void TearDown() override {
    Pfade().Temppfad.clear();
    BenutzerUmgebung::TearDown();
  }

  std::string ordner(const std::string& unterordner) const { return pfade.Komponentenpfad + unterordner + "/"; }

  // A component file of the class in the folder.
  TAbstractKomp& neu(const std::string& klasse) {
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
    static_cast<TLadeTeil&>(k).Parameter.Wert = volumen;
    return speichere(datei);
  }
  std::string speicher(const std::string& name, const std::string& hersteller, double volumen,
                       const std::string& optionen = "") {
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
