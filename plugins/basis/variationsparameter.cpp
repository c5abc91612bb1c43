#include "plugins/basis/variationsparameter.h"

#include <filesystem>
#include <numbers>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// A list of every field of every dialog stays far below this.
constexpr std::uintmax_t MaxDateigroesse = 16u * 1024u * 1024u;  // [bytes]
constexpr size_t MaxTextlaenge = 255;                            // [characters]

std::string text(std::string_view spalte) { return Utf8ErsteZeichen(spalte, MaxTextlaenge); }
// The text between the first "=" and a possible second one.
std::string nachGleich(std::string_view spalte) { return text(LiesFeld(spalte, 2, '=')); }

double zahlOderPi(std::string_view teil) {
  if (GleichOhneGross(Trim(teil), "PI")) return std::numbers::pi;
  return LiesFeldZahl(teil, 1, '/');
}

}  // namespace

double VariationsFaktor(std::string_view spalte) {
  if (spalte.empty()) return 1.0;
  if (spalte.find('/') == std::string_view::npos) return LiesFeldZahl(spalte, 1, '/');
  const double zaehler = zahlOderPi(LiesFeld(spalte, 1, '/'));
  const double nenner = zahlOderPi(LiesFeld(spalte, 2, '/'));
  if (nenner == 0.0) {
    MeldungsDialog(_("UEberpruEfen Sie die Datei ParamVar.txt!"), mtError, mbOKOnly, 0, mbOK);
    return 1.0;
  }
  return zaehler / nenner;
}

bool ParseVariationsparameter(std::string_view zeile, TVariationsparameter& p, char trenner) {
  try {
    const auto spalte = [&](int n) { return LiesFeld(zeile, n, trenner); };
    p.Nummer = LiesFeldInt(zeile, 1, trenner);
    p.Dialog = nachGleich(spalte(2));
    p.Komponente = nachGleich(spalte(3));
    p.Seite = nachGleich(spalte(4));
    p.Titel = nachGleich(spalte(5));
    p.Name = nachGleich(spalte(6));
    p.Minimum = nachGleich(spalte(7));
    p.Maximum = nachGleich(spalte(8));
    p.Tag = text(spalte(9));
    p.Position = nachGleich(spalte(10));
    p.Variabel = GleichOhneGross(spalte(11), "x");
    p.Spalte12 = text(spalte(12));
    p.Spalte13 = text(spalte(13));
    p.Faktor1 = VariationsFaktor(spalte(14));
    p.Faktor2 = VariationsFaktor(spalte(15));
    return true;
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Variationsparameter nicht lesbar: ") + fehler.what());
    return false;
  }
}

bool LiesVariationsparameter(const std::string& datei, TVariationsparameter& p, std::string_view schluessel,
                             char trenner, int spalte) {
  p.Variabel = false;
  std::error_code fehler;
  const std::uintmax_t groesse = std::filesystem::file_size(datei, fehler);
  if (fehler) return false;
  if (groesse > MaxDateigroesse) {
    DebugMeldung("Variationsdatei zu gross: " + datei);
    return false;
  }
  for (const std::string& zeile : LeseZeilen(datei))
    if (GleichOhneGross(LiesFeld(zeile, spalte, trenner), schluessel))
      return ParseVariationsparameter(zeile, p, trenner);
  return false;
}
