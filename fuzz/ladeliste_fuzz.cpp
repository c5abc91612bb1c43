// Reads arbitrary bytes as a file of a library folder that the load dialog
// lists beside a good store file. The good file is listed whatever the other
// holds, no row names a file outside the folder, and sorting by every
// column, every manufacturer choice and the export keep every row.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"
#include "modules/morcommon/ladeliste.h"
#include "modules/morcommon/tests/ladeteile.h"

namespace {

TUnterOrdner unterOrdner;
std::string ordner, gut;

TKomponentenKennung speicherkennung() {
  TKomponentenKennung k{};
  k.Klassengruppe = "WWspbiv";
  k.Klassenname = "TLadeSpeicher";
  return k;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path benutzer = RichteFuzzBenutzerEin();
  SetzeZahlenformat(TZahlenformat::Englisch());
  Pfade().Komponentenpfad = (benutzer / "bibliothek").string() + "/";
  ordner = Pfade().Komponentenpfad + unterOrdner.BivSpeicherOrdner;
  std::filesystem::create_directories(ordner);
  gut = ordner + "gut.kom";
  TLadeTeil speicher("WWspbiv", "TLadeSpeicher");
  speicher.init(true, "Teil", nullptr, nullptr, 0, 0);
  speicher.getKennungPtr()->Hersteller = "Sol";
  speicher.getKennungPtr()->Typ = "S300";
  speicher.Parameter.Wert = 300;
  SpeichereKomponentendatei(speicher, gut);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string eingabe = SchreibeFuzzDatei("eingabe.kom", daten, groesse);
  const std::string imOrdner = ordner + "eingabe.kom";
  std::filesystem::copy_file(eingabe, imOrdner, std::filesystem::copy_options::overwrite_existing);

  TLadeliste liste(Pfade(), unterOrdner, &LadeFabrik);
  liste.bereiteVor("", ordner, true, nullptr, speicherkennung(), TLadeAnsicht::Bericht, "", "");
  liste.Fuelle();
  size_t gute = 0;
  for (const TLadeEintrag& e : liste.Eintraege()) {
    if (e.Pfad != gut && e.Pfad != imOrdner) std::abort();
    gute += e.Pfad == gut;
  }
  if (gute != 1) std::abort();

  const size_t zeilen = liste.Eintraege().size();
  const auto ganz = [&] {
    if (liste.Anzeige().size() > zeilen) std::abort();
    for (size_t i : liste.Anzeige())
      if (i >= zeilen) std::abort();
  };
  for (int32_t spalte = 0; spalte < static_cast<int32_t>(liste.Tabellenspalten().size()); ++spalte) {
    liste.KlickeSpalte(spalte);
    liste.KlickeSpalte(spalte);
    ganz();
  }
  for (int32_t i = 0; i < static_cast<int32_t>(liste.Herstellerliste().size()); ++i) {
    liste.WaehleHersteller(i);
    ganz();
  }
  liste.WaehleHersteller(0);
  if (liste.Anzeige().size() != zeilen) std::abort();
  // A line per row after the captions, or more: the texts of a damaged file
  // may hold line breaks.
  if (TextZeilen(liste.ExportText()).size() < zeilen + 1) std::abort();
  liste.Schliesse();
  return 0;
}
