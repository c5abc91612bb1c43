#include "plugins/storagelib/produkttabelle.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace fs = std::filesystem;

bool TProduktimport::istKommentarzeile(TSuchEintragData& zeile) {
  return zeile.GetAsString("Kommentar").find("//") != std::string::npos ||
         zeile.GetAsString("Bezeichnung").find("//") != std::string::npos;
}

std::string TProduktimport::fehlermeldung(const TSuchEintragData& zeile, const std::string&) {
  return zeile.Datenzeile;
}

std::string TProduktimport::schlussmeldung(const std::string& tabelle) {
  return "Datei ausgelesen: " + fs::path(tabelle).filename().string();
}

std::string NormierterHersteller(const std::string& hersteller) {
  return GleichOhneGross(hersteller, "Standard") ? std::string("Standard") : hersteller;
}

void LiesProduktkennung(TSuchEintragData& zeile, TKomponentenKennung& kennung) {
  kennung.Hersteller = NormierterHersteller(zeile.GetAsString("Hersteller"));
  kennung.Typ = zeile.GetAsString("Typ");
  kennung.Name = zeile.GetAsString("Bezeichnung");
  kennung.Code = Utf8ErsteZeichen(zeile.GetAsString("Artikelnummer"), 15);
}

void LiesExtrabild(TSuchEintragData& zeile, TKomponentenKennung& kennung) {
  const std::string wert = Trim(zeile.GetAsString("Extrabitmap"));
  kennung.AlternativesBild = 0;
  if (wert.empty()) return;
  // Tables written on the other system separate folders with '\'.
  std::string name = wert;
  std::replace(name.begin(), name.end(), '\\', '/');
  name = fs::path(name).filename().string();
  kennung.AlternativesBild = 1;
  kennung.AlternativerBildname = name;
  std::error_code fehler;
  if (name.empty() || !fs::is_regular_file(Pfade().ExtraBitmapPfad + name, fehler))
    DebugMeldung(Pfade().ExtraBitmapPfad + name + " nicht gefunden");
}

std::string FreierKomponentenname(const std::string& hersteller, const std::string& typ, const std::string& ordner,
                                  const std::string& zusatz) {
  return FreierName(DateinameBereinigen(hersteller + typ) + zusatz, ".kom", ordner, false);
}

void LadeProdukttabelle(TUrKomp& komponente, TKomponentenKennung& kennung, const std::string& tabelle,
                        TProduktimport& import) {
  komponente.TUrKomp::ladeKomponententabelle(tabelle);
  const std::vector<std::string> zeilen = komponente.Tabellenzeilen();
  TSuchEintragData zeile;
  zeile.Clear();
  zeile.Kopfnamen = &komponente.Parameternamen();

  const TKomponentenKennung ausgangskennung = kennung;
  const std::span<uint8_t> parameter = import.parameterbytes();
  const std::vector<uint8_t> ausgangsparameter(parameter.begin(), parameter.end());

  for (const std::string& produkt : zeilen) {
    zeile.Datenzeile = produkt;
    if (import.istKommentarzeile(zeile)) continue;
    kennung = ausgangskennung;
    std::copy(ausgangsparameter.begin(), ausgangsparameter.end(), parameter.begin());
    try {
      import.liesZeile(zeile);
    } catch (const Enub_StrToFloatError& fehler) {
      DebugMeldung(import.fehlermeldung(zeile, fehler.what()));
      continue;
    } catch (const EFehlerhafteProduktzeile& fehler) {
      DebugMeldung(import.fehlermeldung(zeile, fehler.what()));
      continue;
    }
    const std::string ordner = MitPfadtrenner(import.zielordner());
    fs::create_directories(ordner);
    const std::string name =
        FreierKomponentenname(kennung.Hersteller.str(), kennung.Typ.str(), ordner, import.namenszusatz());
    kennung.Dateiname = name;
    TKomponentenpuffer puffer;
    komponente.speichern(puffer);
    SchreibeDateiSicher(ordner + name,
                        std::string_view(reinterpret_cast<const char*>(puffer.Daten()), puffer.Gueltig()));
  }
  DebugMeldung(import.schlussmeldung(tabelle));
}
