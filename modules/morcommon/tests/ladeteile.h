// ladeteile.h: the small components of the load dialog's tests: stores and
// boilers that list manufacturer, type, volume and an extra column, system
// templates with a picture and their services, and the factory that makes
// them by class name.
#pragma once

#include <fstream>
#include <string>
#include <utility>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "foundation/tests/testkomponenten.h"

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
