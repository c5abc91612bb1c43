// beispielanlagen.h: the system types besides the standard type-A system of
// which the program ships an example variant (in the example project
// "Beispiel Anlagentypen") and a system template, and how both are made:
// the class with its defaults, keeping the first collector loops of a new
// solar circuit, with a pool's auxiliary heating or a combination tank of
// the shipped library where the class's own does not suit the type.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/stdsa.h"
#include "plugins/poollib/sasb_kombi.h"
#include "plugins/poollib/sasb_typa.h"
#include "plugins/poollib/sasb_typahzg.h"
#include "plugins/poollib/schwimmbadparameter.h"

// A byte of a system's parameter block and the value that gives a form of
// its type; a byte of -1 is unused.
struct TBlockbyte {
  int Byte = -1;
  uint8_t Wert = 0;
};
using TTypform = std::array<TBlockbyte, 3>;

// The charging lance of the hot-water systems with a pool.
inline constexpr TTypform LanzeB1[] = {{{{offsetof(TSASB_typAdata, Lanze), 1}}}};
inline constexpr TTypform LanzeB3[] = {{{{offsetof(TSAsb_typAhzgdata, Lanze), 1}}}};
// The combination-store system with a pool: no circuit, a tank-in-tank
// store with and without circuit.
inline constexpr TTypform FormenB5[] = {
    {{{offsetof(TSASB_kombidata, HTKreis), 0}, {offsetof(TSASB_kombidata, NTKreis), 0}}},
    {{{offsetof(TSASB_kombidata, Tank), 1}}},
    {{{offsetof(TSASB_kombidata, Tank), 1}, {offsetof(TSASB_kombidata, HTKreis), 0},
      {offsetof(TSASB_kombidata, NTKreis), 0}}},
};

struct TBeispielanlage {
  const char* Klassengruppe;
  const char* Klasse;
  const char* Name;       // the example variant's
  // The template's name, its file's without ".var" (no '.' in it: the
  // template selection finds the picture by the name less its extension).
  const char* Schablone;
  int Kollektorkreise = 0;  // the loops a system with a solar circuit keeps; 0: as made
  // The store: this file of the library's combination tanks (the user's
  // library, which the program's start fills from the shipped one);
  // nullptr: the class's own.
  const char* Kombispeicher = nullptr;
  // The pool of the example has auxiliary heating (a pool system whose
  // type id follows it); the class as made is the type without it, which
  // ships only the picture of its type id.
  bool PoolMitNachheizung = false;
  // Forms of the type whose type ids have pictures of their own (a store
  // with a charging lance, another store, no heating circuit), each as the
  // bytes of the system's parameter block that say so; none: no form.
  std::span<const TTypform> Formen = {};
  // Forms whose type id follows the class of the system's hot-water
  // preparer (class group "WWbereiter"), each as that class; none: no form.
  std::span<const char* const> Bereiterformen = {};
};

// The large system B with solar preheating ("C3") and with two hot-water
// stores ("C1").
inline constexpr const char* BereiterformenB[] = {"TWWbereiterBiv2", "TWWbereiterBiv3"};

inline const TBeispielanlage Beispielanlagen[] = {
    {"Solaranlagen", "Tsatypb", "Typ B", "WW-System 2 Speicher"},
    {"Solaranlagen", "Tsatypb_OW", "Typ B mit Solarkreis", "WW-System 2 Speicher Solarkreis", 1},
    {"Solaranlagen", "Tsatypb_hzg", "Typ B mit Heizung", "WW-Hzg-System 2 Speicher"},
    {"Solaranlagen", "TSAtypB_DFT", "Typ B direkt befeuert", "WW-System direkt befeuert", 1},
    {"Solaranlagen", "TSAtypB_DFT_extWT", "Typ B direkt befeuert mit WT", "WW-System direkt befeuert ext WT", 1},
    {"Solaranlagen", "TSA_spanisch", "Wohnungsstationen", "WW-System Wohnungsstationen", 1},
    {"Solaranlagen", "TSAtypA_Nur_Hzg", "Nur Heizung", "Hzg-System"},
    {"Solaranlagen", "TsaTypSiphon", "Thermosiphon", "WW-System Thermosiphon"},
    {"Solaranlagen", "Tsatypa_Durchlauf", "Durchlauferhitzer", "WW-System Durchlauferhitzer"},
    {"Solaranlagen", "Tsatypa_DurchlaufOW", "Durchlauferhitzer mit Solarkreis", "WW-System Durchlauferhitzer Solarkreis",
     1},
    {"Solaranlagen", "Tsatypa_WThzg", "Heizung ueber WT", "WW-Hzg-System WT"},
    {"Solaranlagen", "Tsaelektro", "Elektroheizstab", "WW-System Elektroheizstab"},
    {"Solaranlagen", "TsaelektroOW", "Elektroheizstab mit Solarkreis", "WW-System Elektroheizstab Solarkreis", 1},
    {"Solaranlagen", "TSAPufferspeicher", "Pufferspeicher mit Systemregelung", "WW-Hzg-System Puffer Systemregelung", 1},
    {"Solaranlagen", "TSAPufferFWWStation", "Pufferspeicher mit Frischwasserstation",
     "WW-Hzg-System Puffer Frischwasserstation"},
    {"Solaranlagen", "TSAPufferFWWStationOW", "Pufferspeicher mit Frischwasserstation und Solarkreis",
     "WW-Hzg-System Puffer Frischwasserstation Solarkreis", 1},
    {"Solaranlagen", "TSAKombiPufferFWWstation", "Pufferspeicher mit Frischwasserstation A18",
     "WW-Hzg-System Puffer Frischwasserstation A18", 1},
    {"Solaranlagen", "TSAPufferspeicher3anbindungen", "Pufferspeicher mit drei Anbindungen",
     "WW-Hzg-System Puffer drei Anbindungen", 1},
    {"Solaranlagen", "TSAKombispeicherFWWstation", "Pufferspeicher mit Frischwasserstation und Kesselheizung",
     "WW-Hzg-System Puffer Frischwasserstation Kesselheizung", 1},
    {"Solaranlagen", "TSAOrvatA1", "Katalogsystem A1", "WW-Hzg-System Puffer Speicherladesystem"},
    {"Solaranlagen", "TSAOrvatA2", "Katalogsystem A2", "WW-Hzg-System Puffer Kessel im Vorlauf"},
    {"Solaranlagen", "TSAOrvatB", "Katalogsystem B", "WW-System Puffer bivalente Speicherladung", 0, nullptr, false,
     {}, BereiterformenB},
    // The large system B under a scheme code and pictures of its own: B's
    // system, so it gives B's annual values.
    {"Solaranlagen", "TSAOrvatA3", "Katalogsystem A3", "WW-System Puffer bivalente Speicherladung A3"},
    // The catalogue system A1 of the large-system plug-in, which differs
    // from A1 in its identity and its report only, so it gives A1's annual
    // values.
    {"Solaranlagen", "TSAOrvatA11", "Katalogsystem A11", "WW-Hzg-System Puffer Speicherladesystem Grossanlage"},
    {"Solaranlagen", "TSAGAC1", "Firmensystem GAC1", "WW-Hzg-System Farnhold Typ 1"},
    {"Solaranlagen", "TSAGAC2", "Firmensystem GAC2", "WW-Hzg-System Farnhold Typ 2"},
    {"Solaranlagen", "TSASeravon1", "Seravon 1", "WW-Hzg-System Seravon 1"},
    {"Solaranlagen", "TSAPW_1", "Prozesswaerme A13", "PW-System Puffer"},
    {"Solaranlagen", "TSAPW_2", "Prozesswaerme A14", "PW-System Puffer Kessel in Reihe"},
    {"Solaranlagen", "TSAPW_2_1", "Prozesswaerme A14.1", "PW-System Speicher Kessel in Reihe"},
    {"Solaranlagen", "Tsakombi", "Kombispeicher", "WW-Hzg-System Kombispeicher"},
    {"Solaranlagen", "TSAkombi_OW", "Kombispeicher mit Solarkreis", "WW-Hzg-System Kombispeicher Solarkreis", 1},
    {"Solaranlagen", "TSAKombiFWStation", "Kombispeicher mit Frischwasserstation",
     "WW-Hzg-System Kombispeicher Frischwasserstation"},
    {"Solaranlagen", "Tsakombipuffer", "Kombipuffer", "WW-Hzg-System Kombipuffer", 0,
     "StandardKombipuffer interner WT.kom"},
    {"Solaranlagen", "TSAKombipuffer_OW", "Kombipuffer mit Solarkreis", "WW-Hzg-System Kombipuffer Solarkreis", 1,
     "StandardKombipuffer interner WT.kom"},
    // The manufacturers' tested combi-store systems around the two above.
    {"Solaranlagen", "TTAVSATYPKOMBIPUFFER", "Kombispeicheranlage Tavrin", "WW-Hzg-System Kombispeicher Tavrin", 0,
     "StandardKombipuffer interner WT.kom"},
    {"Solaranlagen", "TDRESATYPKOMBIPUFFER", "Kombispeicheranlage Dressel", "WW-Hzg-System Kombispeicher Dressel"},
    {"Solaranlagen", "TKEMMSATYPKOMBIPUFFER", "Kombispeicheranlage Kemmer", "WW-Hzg-System Kombispeicher Kemmer"},
    {"Solaranlagen", "TOSSATYPKOMBIPUFFER", "Kombispeicheranlage Ostrander", "WW-Hzg-System Kombispeicher Ostrander",
     0,
     "StandardKombipuffer interner WT.kom"},
    {"Solaranlagen", "TLQVSATYPKOMBIPUFFER", "Kombispeicheranlage Lindqvist", "WW-Hzg-System Kombispeicher Lindqvist",
     0,
     "StandardKombipuffer interner WT.kom"},
    {"Solaranlagen", "TFARSATYPKOMBIPUFFER", "Kombispeicheranlage Farnhold", "WW-Hzg-System Kombispeicher Farnhold"},
    {"Solaranlagen", "TSAPW_3", "Prozesswaerme A15", "PW-System ohne Speicher"},
    {"Solaranlagen", "Tsasb_ohneWT", "Schwimmbad B6", "SB-System ohne WT"},
    {"Solaranlagen", "Tsasb_mitWT", "Schwimmbad B6.2", "SB-System WT Nachheizung", 0, nullptr, true},
    {"Solaranlagen", "TSASB_typA", "Warmwasser und Schwimmbad B1", "WW-SB-System", 0, nullptr, false, LanzeB1},
    {"Solaranlagen", "TSASB_typAhzg", "Warmwasser, Heizung und Schwimmbad B3", "WW-Hzg-SB-System", 0, nullptr, false,
     LanzeB3},
    {"Solaranlagen", "TSASB_Kombi", "Kombispeicher mit Schwimmbad B5", "WW-Hzg-SB-System Kombispeicher", 0, nullptr,
     false, FormenB5},
    {"Solaranlagen", "TSASBKombiPuffer", "Kombipuffer mit Schwimmbad B5.5", "WW-Hzg-SB-System Kombipuffer", 1,
     "StandardKombipuffer interner WT.kom"},
    {"Solaranlagen", "TSASBKombiPufferFWWstation", "Pufferspeicher, Frischwasserstation und Schwimmbad B18",
     "WW-Hzg-SB-System Puffer Frischwasserstation", 1},
    {"Solaranlagen", "TSASBKombispeicherFWWstation", "Kombispeicher, Frischwasserstation und Schwimmbad B17",
     "WW-Hzg-SB-System Kombispeicher Frischwasserstation", 1},
    {"Solaranlagen", "TSystemPCM", "PCM-Vergleich", "Hzg-System PCM-Vergleich"},
    {"Solaranlagen", "TSAAir1", "Luftkollektoranlage", "Hzg-System Luftkollektoren"},
    {"Solaranlagen", "TSAAirTWW", "Luftkollektoranlage mit Warmwasser", "WW-Hzg-System Luftkollektoren"},
    // Halvorn's systems, the standard types under the manufacturer's identity.
    {"Solaranlagen", "THVSATYPA", "Halvorn HV A1", "WW-System Halvorn HV A1"},
    {"Solaranlagen", "THVSATYPB", "Halvorn HV A2", "WW-System Halvorn HV A2"},
    {"Solaranlagen", "THVSATYPA_HZG", "Halvorn HV A3", "WW-Hzg-System Halvorn HV A3"},
    {"Solaranlagen", "THVSATYPA_WTHZG", "Halvorn HV A3.2", "WW-Hzg-System Halvorn HV A3 WT"},
    {"Solaranlagen", "THVSATYPB_HZG", "Halvorn HV A4", "WW-Hzg-System Halvorn HV A4"},
    {"Solaranlagen", "THVSAKOMBI", "Halvorn HV A5", "WW-Hzg-System Halvorn HV A5"},
    {"Solaranlagen", "THVSAORVATB", "Halvorn HV B1", "WW-System Halvorn HV B1"},
    {"Solaranlagen", "THVSASBKOMBI", "Halvorn HV B3", "WW-Hzg-SB-System Halvorn HV B3"},
    {"Solaranlagen", "THVSASBTYPA", "Halvorn HV Kavelo-1", "WW-SB-System Halvorn HV Kavelo-1"},
    {"Solaranlagen", "THVSASBTYPA_HZG", "Halvorn HV Kavelo-2", "WW-Hzg-SB-System Halvorn HV Kavelo-2"},
};

// The system's hot-water preparer replaced by a new one of that class with
// its defaults, the system bound again and its record of the preparer's
// variant read. Throws when the system has no preparer or the class is not
// offered.
inline void SetzeBereiterEin(TAbstractKomp& anlage, const char* klasse) {
  for (TKomponentenPlatz& platz : anlage.getUnterkomponenten()) {
    if (!platz || !GleichOhneGross(platz->getKennungPtr()->Klassengruppe.str(), "WWbereiter")) continue;
    TKomponentenPlatz neu(ErzeugeKomponente("WWbereiter", klasse));
    if (!neu) throw std::runtime_error(std::string("die Module bieten die Warmwasserbereitung ") + klasse + " nicht an");
    neu->init(true, "", anlage.getFensterHandleRef(), &anlage, 0, 0);
    neu->setzedefaultwerte(0, nullptr);
    platz = std::move(neu);
    anlage.setzekomponenten();
    anlage.setzedefaultwerte(3, nullptr);
    return;
  }
  throw std::runtime_error("die Anlage hat keine Warmwasserbereitung");
}

// A new solar circuit holds all its loops; the system keeps the first
// `kreise` of them (none changed for 0 or a system without a circuit).
inline void BehalteKollektorkreise(TAbstractKomp& anlage, int kreise) {
  auto* system = SelbstAls<TStdSA>(&anlage);
  if (kreise <= 0 || system == nullptr) return;
  for (int i = 0; i < 6; ++i) system->kollektorkreisentfernen();
  for (int i = 1; i < kreise; ++i) system->kollektorkreishinzufuegen();
}

// The pool's auxiliary heating switched on; the system binds its places
// again, so that it takes the pool's setting. Throws when the system has
// no pool.
inline void SchalteNachheizungEin(TAbstractKomp& anlage) {
  for (const TKomponentenPlatz& platz : anlage.getUnterkomponenten()) {
    auto* pool = SelbstAls<TUrKomp>(platz.get());
    if (pool == nullptr || !GleichOhneGross(pool->getKennungPtr()->Klassengruppe.str(), "Schwimmbad")) continue;
    pool->Parameterbytes()[offsetof(SchwimmbadParameter, mitNachheizung)] = 1;
    anlage.setzekomponenten();
    return;
  }
  throw std::runtime_error("die Anlage " + anlage.getKennungPtr()->Klassenname.str() + " hat kein Schwimmbad");
}

// A new system of the class made into the example: its loops, its pool and
// its store. Throws when the library's tank cannot replace the store.
inline void RichteBeispielanlageEin(TAbstractKomp& anlage, const TBeispielanlage& beispiel) {
  BehalteKollektorkreise(anlage, beispiel.Kollektorkreise);
  if (beispiel.PoolMitNachheizung) SchalteNachheizungEin(anlage);
  if (beispiel.Kombispeicher == nullptr) return;
  for (const TKomponentenPlatz& platz : anlage.getUnterkomponenten()) {
    if (!platz || !GleichOhneGross(platz->getKennungPtr()->Klassengruppe.str(), "Kombispeicher")) continue;
    TAbstractKomp* speicher = platz.get();
    anlage.ersetzeAusDatei(speicher,
                           Pfade().Komponentenpfad + UnterOrdner().KombispeicherOrdner + beispiel.Kombispeicher, false);
    return;
  }
  throw std::runtime_error(std::string("die Anlage ") + beispiel.Klasse + " hat keinen Kombispeicher");
}
