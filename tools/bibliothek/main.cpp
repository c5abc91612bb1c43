// bibliothek: makes the component library, the load profiles and the system
// templates that the program ships in its folder's "Database/":
//
//   Components/<sub-folder>/<manufacturer><type>.kom   library components
//   Components/Building/<profile>.upt, .uph, .upl       the building uses' profiles
//   Components/Building/<use>.upa                       their year-use calendars
//   Profiles/Consumption/<name>.kom                     the standard load profiles
//   Templates/WW-System.var                             the type-A system
//   Templates/<template>.var                            each system type with an example
//
//   bibliothek <program folder> <stamp file>
//
// Every component is made by the plug-ins themselves, through the module
// manager, from their classes and defaults, with manufacturer "Standard",
// library status 1 and an option text that starts with "FA=Standard" (the
// store search filters on it); each file is named by manufacturer and type
// as the library save names files. The build runs it after the plug-ins; it
// starts the program's start-up in a private HOME, writes each file through
// a temporary file, and writes the stamp file after a run without error.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/projekte/variante.h"
#include "app/start/benutzerbibliothek.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/lastgangprofil.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kombidaten.h"
#include "plugins/storagelib/wwspeicherdaten.h"
#include "tools/bibliothek/gebaeudeprofile.h"
#include "tools/werkzeug/beispielanlagen.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Hersteller = "Standard";
constexpr const char* Wetterdatei = "PVGIS_TMY_45N_8E.wbv";
constexpr int32_t DatenIdKesselleistung = 8;  // the boiler's nominal power [W]

// A library part's parameter block as the layout its class keeps; `teil`
// names the part in the error a block of another size gives.
template <class TBlock>
TBlock& Parameterblock(TAbstractKomp& k, const char* teil) {
  auto* komponente = SelbstAls<TUrKomp>(&k);
  const std::span<uint8_t> block = komponente ? komponente->Parameterbytes() : std::span<uint8_t>();
  if (block.size() != sizeof(TBlock))
    throw std::runtime_error(std::string(teil) + " hat keinen passenden Parameterblock");
  return *reinterpret_cast<TBlock*>(block.data());
}

// One library component: its class, sub-folder, type and, for stores, the
// volume of one tank; what else sets it apart from its class's defaults.
struct TBibliotheksteil {
  const char* Gruppe;
  const char* Klasse;
  std::string TUnterOrdner::*Unterordner;
  const char* Typ;
  double Volumen = 0.0;      // [m³]; 0 keeps the class's
  double Leistung = 0.0;     // [W]; 0 keeps the class's
  void (*Anpassen)(TAbstractKomp&) = nullptr;  // what else the part needs
};

// A gas once-through heater keeps no water hot between draws: it has no
// standby loss, and its efficiency is the same in and out of the heating
// season and at any inlet temperature (on the lower heating value; natural
// gas's upper heating value is about 1.11 times the lower).
constexpr double DurchlauferhitzerNutzungsgrad = 0.86;     // [-]
constexpr double DurchlauferhitzerNutzungsgradHo = 0.775;  // [-]

// The gas once-through heater of the apartments' transfer stations: a boiler
// of the backup-heater type "Gastherme" (drawn as a gas flow heater) with its
// power fixed, which the systems that need a flow heater find by "DL=1".
void alsDurchlauferhitzer(TAbstractKomp& kessel) {
  constexpr uint8_t TypGastherme = 5;
  auto& parameter = Parameterblock<TBrennerParameter>(kessel, "der Kessel");
  parameter.Nachheizungstyp = TypGastherme;
  parameter.LeistungSpezifisch = 0;
  for (double* eta : {&parameter.NutzungsgradSommer, &parameter.EtaRuecklaufTLow, &parameter.EtaRuecklaufTHigh})
    *eta = DurchlauferhitzerNutzungsgrad;
  for (double* eta :
       {&parameter.NutzungsgradSommer_HO, &parameter.EtaRuecklaufTLow_HO, &parameter.EtaRuecklaufTHigh_HO})
    *eta = DurchlauferhitzerNutzungsgradHo;
  TKomponentenKennung& kennung = *kessel.getKennungPtr();
  kennung.Name = "Durchlauferhitzer";
  kennung.Optionen = kennung.Optionen.str() + "NA=5;DL=1;";
}

// The smaller fresh-water station of 25 l/min: an exchanger whose fixed kA
// is a third of the station's nominal capacity flow.
void alsFrischwasserstation(TAbstractKomp& wt) {
  double kA = StationsKA(StationsVolumenstroeme[0]);
  wt.seturkompdata(DatenIdFesterKAWert, &kA);
}

// The general tank serves the buffer systems: those with a system
// controller, whose store choice asks for the controller maker's tanks
// ("Fa=Corvell"), and the buffer store with fresh-water station and
// heating, which asks for a tank that reheats itself, takes the heating and
// is a buffer ("WTU=1;nh=1;puff=1;").
void fuerPufferanlagen(TAbstractKomp& speicher) {
  TKomponentenKennung& kennung = *speicher.getKennungPtr();
  kennung.Optionen = kennung.Optionen.str() + "FA=Corvell;WTU=1;nh=1;puff=1;";
}

// The general tank of the buffer store with boiler-fed heating, which asks
// for a tank that reheats itself and takes the heating through its
// reheating return ("WTU=1;nh=1;puff=0;"): set up so, reheated directly,
// its heating discharge on the reheating return.
void fuerRuecklaufanhebung(TAbstractKomp& speicher) {
  constexpr uint8_t DatenIdNachheizungDirekt = 10, DatenIdHeizungAmRuecklauf = 15;
  uint8_t ein = 1;
  speicher.seturkompdata(DatenIdNachheizungDirekt, &ein);
  speicher.seturkompdata(DatenIdHeizungAmRuecklauf, &ein);
  TKomponentenKennung& kennung = *speicher.getKennungPtr();
  kennung.Optionen = kennung.Optionen.str() + "WTU=1;nh=1;puff=0;";
}

// The combination tanks as their classes make them (sized from the
// collector area and the draw), marked as a product table's tanks are:
// a plain combination store ("puff=0;", which the combination-store
// systems ask for) or a combination buffer ("puff=1;", which the
// combi-buffer systems ask for). A product table's buffer is one whose
// heating side has its own backup control (its column "Hzgpuffer"): the
// tank asks the boiler for heat when its heating zone cools, and its
// heating flow is drawn from the tank, not mixed with the boiler's.
void setzePufferoption(TAbstractKomp& speicher, const char* option) {
  TKomponentenKennung& kennung = *speicher.getKennungPtr();
  std::string optionen = kennung.Optionen.str();
  if (!optionen.empty() && optionen.back() != ';') optionen += ';';
  kennung.Optionen = optionen + option;
}
void alsKombispeicher(TAbstractKomp& speicher) { setzePufferoption(speicher, "puff=0;"); }
void alsKombipuffer(TAbstractKomp& speicher) {
  Parameterblock<TKombiWTParameter>(speicher, "der Kombipuffer").Kombi.Hzgpuffer = 1;
  setzePufferoption(speicher, "puff=1;");
}

const TBibliotheksteil Bibliothek[] = {
    {"kollektoren", "TFlachKollektor", &TUnterOrdner::KollektorOrdner, "Standard-Flachkollektor"},
    {"Kessel", "Tbrenner_mod", &TUnterOrdner::KesselOrdner, "Gaskessel  - 30", 0.0, 30000.0},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 200 l", 0.2},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 300 l", 0.3},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 400 l", 0.4},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 500 l", 0.5},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 750 l", 0.75},
    {"WWspbiv", "TWWspbiv", &TUnterOrdner::BivSpeicherOrdner, "Bivalent 1000 l", 1.0},
    {"WWspmon", "TWWspmon", &TUnterOrdner::MonoSpeicherOrdner, "Monovalent 200 l", 0.2},
    {"WWspmon", "TWWspmon", &TUnterOrdner::MonoSpeicherOrdner, "Monovalent 300 l", 0.3},
    {"WWsporvat", "Twwspeicherorvat", &TUnterOrdner::WWSpeicherOrdner, "Warmwasserspeicher 300 l"},
    {"hzgPufferspeicher", "ThzgPuffersp", &TUnterOrdner::HeizungspufferOrdner, "Heizungspuffer 500 l", 0.5},
    {"hzgPufferspeicher", "ThzgPuffersp", &TUnterOrdner::HeizungspufferOrdner, "Heizungspuffer 800 l", 0.8},
    {"externerWT", "TexternerWT", &TUnterOrdner::WaermetauscherOrdner, "Externer Waermetauscher"},
    {"externerWT", "TexternerWT", &TUnterOrdner::FrischwasserOrdner, "Frischwasserstation 25", 0.0, 0.0,
     alsFrischwasserstation},
    {"Kessel", "Tbrenner_mod", &TUnterOrdner::KesselOrdner, "Gas-Durchlauferhitzer  - 22", 0.0, 22000.0,
     alsDurchlauferhitzer},
    // The general tank of the storage-centred systems, as its class makes it: 1 m³.
    {"Speicher", "Tspeicher03", &TUnterOrdner::PufferspeicherOrdner, "Pufferspeicher 1000 l", 0.0, 0.0,
     fuerPufferanlagen},
    {"Speicher", "Tspeicher03", &TUnterOrdner::PufferspeicherOrdner, "Pufferspeicher 1000 l RL-Anhebung", 0.0, 0.0,
     fuerRuecklaufanhebung},
    // The catalogue buffer of the buffer-store system with fresh-water
    // station, which asks for a tank without internal exchangers.
    {"Pufferspeicher", "Tpufferspeicherorvat", &TUnterOrdner::PufferspeicherOrdner, "Katalog-Pufferspeicher"},
    {"Kombispeicher", "TKombiSpWT", &TUnterOrdner::KombispeicherOrdner, "Kombispeicher interner WT", 0.0, 0.0,
     alsKombispeicher},
    {"Kombispeicher", "TKombiSpTank", &TUnterOrdner::KombispeicherOrdner, "Kombispeicher Tank in Tank", 0.0, 0.0,
     alsKombispeicher},
    {"Kombispeicher", "TKombiSpWT", &TUnterOrdner::KombispeicherOrdner, "Kombipuffer interner WT", 0.0, 0.0,
     alsKombipuffer},
};

TKomponentenPlatz erzeuge(const char* gruppe, const char* klasse, const std::string& name) {
  TKomponentenPlatz k(ErzeugeKomponente(gruppe, klasse));
  if (!k) throw std::runtime_error(std::string("die Module bieten ") + gruppe + "/" + klasse + " nicht an");
  k->init(true, name, nullptr, nullptr, 0, 0);
  return k;
}

// The volume through the component's configuration document, as the
// configurator sets a parameter.
void setzeVolumen(TAbstractKomp& speicher, double volumen) {
  pugi::xml_document dokument;
  std::string typwort, klasse, schluessel;
  int32_t index = 0;
  speicher.getTypwort(typwort);
  speicher.getKennungVon(&speicher, klasse, index, schluessel);
  pugi::xml_node element = dokument.append_child(typwort.c_str());
  element.append_attribute("name") = klasse.c_str();
  if (!schluessel.empty() || index != 0) element.append_attribute("id") = schluessel.c_str();
  if (index != 0) element.append_attribute("index") = index;
  pugi::xml_node parameter = element.append_child("parameter");
  parameter.append_attribute("name") = "Volumenfest";
  parameter.text() = ZahlTextPunkt(volumen).c_str();
  TConfigurationReader leser(dokument);
  speicher.wendeKonfigurationAn(&leser);
}

// A library store named by its volume keeps that volume in every system, as
// a store imported from a product table does: the fixed volume, not one sized
// from the collector area and the daily draw.
void festesVolumen(TAbstractKomp& speicher) {
  Parameterblock<TWWSpeicherParameter>(speicher, "der Speicher").VolumenSpezifisch = 0;
}

std::string volumenzelle(TAbstractKomp& speicher) {
  Ladeinfo zeilen;
  speicher.getladeinfoZeile(zeilen);
  return zeilen.GueltigeAnzahl() >= 4 ? zeilen.Zeilen[3].str() : std::string();
}

// Marks the component as the library's: manufacturer, type, status, file
// name and the company option.
void alsBibliotheksteil(TAbstractKomp& k, const std::string& typ, const std::string& datei) {
  TKomponentenKennung& kennung = *k.getKennungPtr();
  kennung.Hersteller = Hersteller;
  kennung.Typ = typ;
  kennung.Bibliotheksstatus = 1;
  kennung.Dateiname = datei;
  kennung.Optionen = "FA=" + std::string(Hersteller) + ";" + kennung.Optionen.str();
}

void speichere(TAbstractKomp& k, const fs::path& datei) {
  fs::create_directories(datei.parent_path());
  SpeichereKomponentendatei(k, datei.string());
  std::printf("bibliothek: %s\n", datei.c_str());
}

void erzeugeKomponenten(const fs::path& komponenten) {
  for (const TBibliotheksteil& t : Bibliothek) {
    TKomponentenPlatz k = erzeuge(t.Gruppe, t.Klasse, "");
    const std::string datei = GueltigerDateiname(std::string(Hersteller) + t.Typ) + ".kom";
    alsBibliotheksteil(*k, t.Typ, datei);
    if (t.Volumen > 0.0) {
      setzeVolumen(*k, t.Volumen);
      festesVolumen(*k);
      const std::string liter = ZahlTextPunkt(t.Volumen * 1000.0);
      if (volumenzelle(*k) != liter)
        throw std::runtime_error(std::string(t.Typ) + ": das Volumen ist " + volumenzelle(*k) + " statt " + liter);
    }
    if (t.Leistung > 0.0) {
      double leistung = t.Leistung;
      k->seturkompdata(DatenIdKesselleistung, &leistung);
    }
    if (t.Anpassen != nullptr) t.Anpassen(*k);
    speichere(*k, komponenten / (UnterOrdner().*t.Unterordner) / datei);
  }
}

// A standard load profile besides the class's own (a multi-family house):
// the hourly draw of a working day, a Saturday and a Sunday in percent of
// the day's peak hour, the weights of the weekdays (Monday first) and
// whether the months keep the class's seasonal weights (more hot water in
// winter than in summer) or weigh alike.
struct TProfilvorlage {
  const char* Name;
  std::array<double, 24> Werktag, Samstag, Sonntag;
  std::array<double, 7> Wochentage;
  bool Jahresgang;
};

constexpr std::array<double, 7> JederTag = {100, 100, 100, 100, 100, 100, 100};
constexpr std::array<double, 24> Gleichmaessig = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                                  100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

const TProfilvorlage Profilvorlagen[] = {
    // Showers before work and school, a smaller peak after dinner; later
    // mornings at the weekend.
    {"Einfamilienhaus morgens",
     {1, 0.5, 0.5, 0.5, 1, 15, 100, 85, 30, 12, 8, 10, 20, 15, 6, 6, 8, 15, 30, 35, 25, 20, 10, 3},
     {2, 1, 0.5, 0.5, 0.5, 1, 5, 30, 100, 90, 50, 35, 40, 30, 20, 20, 25, 35, 45, 50, 35, 25, 12, 5},
     {3, 1, 0.5, 0.5, 0.5, 0.5, 2, 10, 60, 100, 80, 50, 45, 35, 20, 20, 25, 30, 40, 45, 35, 25, 12, 5},
     JederTag,
     true},
    // Baths and showers in the evening, a small peak in the morning.
    {"Einfamilienhaus abends",
     {2, 1, 0.5, 0.5, 0.5, 5, 30, 35, 15, 8, 6, 8, 15, 12, 6, 6, 10, 25, 50, 80, 100, 85, 40, 10},
     {3, 1, 0.5, 0.5, 0.5, 1, 5, 15, 35, 40, 30, 25, 30, 25, 20, 20, 30, 50, 75, 100, 95, 70, 35, 10},
     {4, 1, 0.5, 0.5, 0.5, 0.5, 2, 8, 25, 40, 40, 30, 35, 25, 20, 20, 30, 50, 80, 100, 90, 65, 30, 8},
     JederTag,
     true},
    // The same draw in every hour of the year.
    {"konstanter Lastgang", Gleichmaessig, Gleichmaessig, Gleichmaessig, JederTag, false},
    // Washrooms and kitchenettes in office hours; cleaning on Saturday
    // morning, next to nothing on Sunday.
    {"Buerogebaeude",
     {0, 0, 0, 0, 0, 0, 10, 60, 100, 70, 50, 60, 90, 80, 50, 45, 50, 40, 20, 5, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 50, 100, 100, 80, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0},
     {100, 100, 100, 100, 100, 10, 2},
     false},
};

void speichereProfil(TAbstractKomp& profil, const fs::path& profile) {
  const std::string name = profil.getKennungPtr()->Name.str();
  alsBibliotheksteil(profil, "", name + ".kom");
  speichere(profil, profile / UnterOrdner().VerbrauchOrdner / (name + ".kom"));
}

// The standard load profiles: the class's own as it is, and each of the
// table written over the class's defaults.
void erzeugeProfile(const fs::path& profile) {
  speichereProfil(*erzeuge("Lastgang", "TLastgang", ""), profile);
  for (const TProfilvorlage& v : Profilvorlagen) {
    TKomponentenPlatz profil = erzeuge("Lastgang", "TLastgang", v.Name);
    std::array<double, LastgangWerte>& w = Parameterblock<TLastgangProfil>(*profil, "der Lastgang").Werte;
    for (int32_t tagesart = 0; tagesart < 7; ++tagesart) {
      const std::array<double, 24>& zeile = tagesart < 5 ? v.Werktag : tagesart == 5 ? v.Samstag : v.Sonntag;
      std::copy(zeile.begin(), zeile.end(), w.begin() + tagesart * 24);
    }
    std::copy(v.Wochentage.begin(), v.Wochentage.end(), w.begin() + LastgangWochentage);
    if (!v.Jahresgang) std::fill(w.begin() + LastgangMonate, w.begin() + LastgangFaktor, 100.0);
    profil->getKennungPtr()->Name = v.Name;
    speichereProfil(*profil, profile);
  }
}

// A system template: the system of a variant without window, prepared,
// named as the template, of the manufacturer its class gives it ("Standard"
// for the standard systems; a manufacturer's system derives its type id from
// its maker) and with the bundled weather named without a folder. Its type
// id is the one the system gives itself unless `typ` names one.
void speichereVorlage(TVariante& variante, const std::string& name, const char* typ, const fs::path& vorlagen) {
  if (variante.Anlage() == nullptr || !variante.Rechenbereit())
    throw std::runtime_error("die Anlage der Vorlage " + name + " konnte nicht erzeugt und vorbereitet werden");
  TAbstractKomp& anlage = *variante.Anlage();
  TKomponentenKennung& kennung = *anlage.getKennungPtr();
  kennung.Name = name;
  // A system sets its type id from its manufacturer and parts when it
  // gives its line of a list.
  Ladeinfo zeilen;
  anlage.getladeinfoZeile(zeilen);
  if (typ != nullptr) kennung.Typ = typ;
  TAbstractKomp* wetter = anlage.findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  if (wetter == nullptr) throw std::runtime_error("die Anlage der Vorlage " + name + " hat keine Wetterkomponente");
  TWetterAuswahl auswahl{};
  auswahl.Wetterdatei = Wetterdatei;
  auswahl.Standort = wetter->getKennungPtr()->Hersteller.str();
  UebertrageWetterdaten(anlage, &auswahl);
  speichere(anlage, vorlagen / (name + ".var"));
}

// The templates: the standard system as the type-A template (type A1), and
// each system type with an example, made as its example is.
void erzeugeVorlagen(const fs::path& vorlagen) {
  Projekt projekt;
  speichereVorlage(*StandardVariante(projekt), "WW-System", "A1", vorlagen);
  for (const TBeispielanlage& a : Beispielanlagen) {
    // Made as the program makes a new variant of the class, as the example
    // is: a manufacturer's system takes its parts as a new variant.
    TVariante variante(projekt, nullptr);
    const auto einrichten = [&a](TAbstractKomp& anlage) { RichteBeispielanlageEin(anlage, a); };
    if (!variante.ErzeugeVarianteAusKlasse(a.Klassengruppe, a.Klasse, a.Schablone, einrichten))
      throw std::runtime_error(std::string("die Module bieten die Anlage ") + a.Klasse + " nicht an");
    speichereVorlage(variante, a.Schablone, nullptr, vorlagen);
  }
}

// The user's library of the tool's own environment as the program folder
// ships it now. Refuses a library outside that environment, which would be
// a user's.
void ersetzeBenutzerbibliothek(const TEigeneUmgebung& umgebung) {
  for (const std::string& ordner : {BenutzerKomponentenordner(Pfade()), BenutzerProfilordner(Pfade())}) {
    const fs::path relativ = fs::path(ordner).lexically_normal().lexically_relative(umgebung.Ordner);
    if (relativ.empty() || *relativ.begin() == "..")
      throw std::runtime_error("die Bibliothek " + ordner + " liegt nicht im Ordner des Werkzeugs");
    fs::remove_all(ordner);
  }
  RichteBenutzerbibliothekEin(Pfade(), UnterOrdner());
}

void erzeugeDatenbank(const fs::path& programm, const TWerkzeugmeldungen&) {
  TEigeneUmgebung umgebung("quel-bibliothek");
  {
    MainPresenter presenter;
    StarteProgrammOhneFenster(presenter, programm, QUEL_VERSION);
    erzeugeKomponenten(programm / "Database/Components");
    ErzeugeGebaeudeprofile(programm / "Database/Components" / UnterOrdner().GebaeudeOrdner);
    erzeugeProfile(programm / "Database/Profiles");
    // The systems of the templates load library parts (the flats' stations
    // their flow heater, the combi-buffer systems their tank) from the
    // user's library, which the start-up filled from the parts of the build
    // before; the completion keeps a file already there, so the tool's own
    // user library is filled again from the parts just made.
    ersetzeBenutzerbibliothek(umgebung);
    erzeugeVorlagen(programm / "Database/Templates");
  }
  for (const char* ordner : {"Database/Components", "Database/Profiles", "Database/Templates"})
    GibLesbarFrei(programm / ordner);
}

}  // namespace

int main(int argc, char** argv) { return FuehreWerkzeugAus(argc, argv, "bibliothek", erzeugeDatenbank); }
