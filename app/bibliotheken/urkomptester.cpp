/*
 * Loads the component files of a folder tree one at a time and shows each one's parameter dialog,
 * collecting folder names and dialog texts in Protokoll. Control goes down from TesteBibliothek
 * through TesteOrdner and TesteDateienImOrdner to TesteDatei; a false result travels back up and
 * stops every level, while a file that cannot be used counts as true and the walk goes on.
 * ZeigeAlleDialoge is a separate walk over a component already in memory and has no such stop.
 */
#include "app/bibliotheken/urkomptester.h"

#include <exception>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t DialogcodeVariante = -10;

std::string verbunden(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

}  // namespace

void TUrkompTester::TesteBibliothek() {
  Protokoll.clear();
  TesteOrdner(OhnePfadtrenner(Pfade().Komponentenpfad));
  // The result of the walk is ignored, so the report is written after an early end as well.
  SchreibeDateiSicher(ProgrammBenutzerOrdner() + "/bibotest.txt", verbunden(Protokoll));
  Protokoll.clear();
}

bool TUrkompTester::TesteOrdner(const std::string& ordner) {
  // The folder's own files come before its sub-folders, which gives the report its order.
  if (!TesteDateienImOrdner(ordner)) return false;
  for (const TDateiEintrag& unter : ListeDateien(ordner, "", true)) {
    // A linked folder may lead back into the library: never followed.
    std::error_code fehler;
    if (fs::is_symlink(unter.Name, fehler)) continue;
    if (!TesteOrdner(unter.Name)) return false;
  }
  return true;
}

bool TUrkompTester::TesteDateienImOrdner(const std::string& ordner) {
  Protokoll.push_back(ordner);
  for (const TDateiEintrag& datei : ListeDateien(ordner, "kom", true)) {
    std::error_code fehler;
    // The list can hold folders too, so one named like "x.kom" is passed over here.
    if (fs::is_directory(datei.Name, fehler)) continue;
    if (!TesteDatei(datei.Name)) return false;
  }
  return true;
}

bool TUrkompTester::TesteDatei(const std::string& datei) {
  TKomponentenpuffer puffer;
  try {
    LiesKomponentendatei(datei, puffer);
  } catch (const std::exception& fehler) {
    DebugMeldung(fehler.what());
    return true;
  }
  if (puffer.Gueltig() < sizeof(TKomponentenKennung)) return true;
  TKomponentenKennung kennung;
  puffer.Lese(kennung);
  // Reading the identity record moved the read position; loading needs the component's data from
  // the start, identity included.
  puffer.ZurueckAuf(0);
  TKomponentenPlatz komponente(m_getobj != nullptr ? m_getobj(kennung.Klassengruppe.str(), kennung.Klassenname.str())
                                                   : nullptr);
  if (!komponente) return true;
  try {
    komponente->laden(false, nullptr, puffer, nullptr);
  } catch (const std::exception& fehler) {
    DebugMeldung(datei + ": " + fehler.what());
    return true;
  }
  int32_t code = DialogcodeBibliothekstest;
  std::string text;
  komponente->showdialog(code, &text);
  if (!text.empty()) Protokoll.push_back(text);
  // The dialog may have changed the code. Any value but 2 continues, so a dialog that leaves 777
  // in place does not end the test.
  return code != DialogcodeKetteBeenden;
}

void ZeigeAlleDialoge(TAbstractKomp& komponente) {
  int32_t code = DialogcodeVariante;
  komponente.showdialog(code, nullptr);
  // The sub-components are listed before any of their dialogs runs.
  std::vector<TAbstractKomp*> unterkomponenten;
  TAbstractKomp* unter = nullptr;
  komponente.ersteUnterkomponente(unter);
  // A null first place does not yet mean that there are no sub-components, so the next one is
  // asked for before the loop decides.
  if (unter == nullptr) komponente.naechsteUnterkomponente(unter);
  for (; unter != nullptr; komponente.naechsteUnterkomponente(unter)) unterkomponenten.push_back(unter);
  for (TAbstractKomp* k : unterkomponenten) ZeigeAlleDialoge(*k);
}
