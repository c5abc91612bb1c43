// bibliothekstabellen.h: what the main window's library menu knows without a
// window: its entries, the default library file of each class, the rule
// that ties a table file to a component class, and the generation commands.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "foundation/einstellungen/pfade.h"

// The two roots of the library folders.
enum class TBibliothekswurzel { Komponenten, Profile };

// A library folder: a root of the paths record and a sub-folder.
struct TBibliotheksordner {
  TBibliothekswurzel Wurzel;
  std::string TUnterOrdner::*Unterordner;
};
// The folder with its trailing delimiter.
std::string Ordnerpfad(const TBibliotheksordner& ordner);

// An entry of the library menu: one component of a class shown from its
// library folder, or (Produktdatenbank) the product database of the class.
struct TBibliothekseintrag {
  const char* Name;  // the control's objectName
  const char* Text;  // its caption (msgid)
  const char* Klassengruppe;
  const char* Klassenname;
  TBibliotheksordner Ordner;  // not for the product database
  const char* Anzeigename;    // the component's name in its dialog (msgid)
  bool Produktdatenbank;
  bool Versteckt;  // hidden in the window definition
};
// In menu order; the first is the load profiles', the others are the
// component libraries.
std::span<const TBibliothekseintrag> Bibliothekseintraege();

// The class the library entry of `klassenname` opens (letter case ignored;
// the buffer variants of the combination stores open their base class) and
// its default library file; the class unchanged and no file for a class
// without a default.
struct TStandardbibliothek {
  std::string Klassenname;
  std::string Datei;
};
TStandardbibliothek Standardbibliothek(const std::string& klassenname);

// The library file the entry starts from: the folder followed by the value
// of the key named by the (replaced) class in section [Bibliotheken] of the
// INI file, or by the default file when the key is missing. `klassenname`
// becomes the class used.
std::string Startdatei(const std::string& inidatei, const std::string& ordner, std::string& klassenname);

// A table file's component class: "<group>_<part>.txt". The part in lower
// case; the class "T" + part, fresh-water stations built as external heat
// exchangers. Nothing for a name without "_", with "_" first or with
// nothing between "_" and ".txt".
struct TTabellenklasse {
  std::string Klassengruppe;
  std::string Klassenteil;
  std::string Klassenname;
};
std::optional<TTabellenklasse> Tabellenklasse(const std::string& dateiname);

// The folder of the tables, in the program folder.
std::string Tabellenordner();

// How a generation question names its table.
enum class TFrageform {
  Einfach,       // "Aus    %s    Bibliotheken erzeugen?"
  MitOrdner,     // "... wird in %s erzeugen?"
  MitOrdnerLang  // the same with two blanks after "in"
};
struct TTabellenfrage {
  const char* Tabelle;  // the name the question shows
  const char* Klassenteil;
  TFrageform Form;
};
// One folder of a generation command: its delete question (when asked) and
// its tables. Without a folder (Unterordner nullptr) there is no delete
// question and the questions name no folder.
struct TErzeugungsschritt {
  TBibliotheksordner Ordner;
  bool Loeschfrage;
  std::span<const TTabellenfrage> Tabellen;
  // The class parts generated without questions, when their order differs.
  std::span<const char* const> OhneFrage;
};
struct TErzeugungsbefehl {
  const char* Name;
  const char* Text;
  std::span<const TErzeugungsschritt> Schritte;
};
// The commands that generate from tables with their questions.
std::span<const TErzeugungsbefehl> Erzeugungsbefehle();
// The storage generation's folders.
std::span<const TErzeugungsschritt> Speicherschritte();
