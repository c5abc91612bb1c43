#include "plugins/buildinglib/gebaeudegrenzen.h"

#include <cstddef>
#include <iterator>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/gebaeudeparameter.h"

namespace {

using F = TFormelstring;
using W = TWertebereichArt;
using P = Gebaeudeparameter;
constexpr TWertebereich Positiv{W::positiv};
constexpr TWertebereich Streng{W::positiv, W::zero, W::strengePruefung};
constexpr TWertebereich StrengPositiv{W::positiv, W::strengePruefung};

constexpr size_t fensteranteil(size_t wand) { return offsetof(P, Fensteranteil) + wand * sizeof(double); }

// A box without width, length or height has no rooms; the floors round to
// a whole number of at least one; a window is at most the whole wall.
const TNFeld geometrie[] = {
    {"NBuildingWidth", N_("Lichte Breite (Wand 2 und 4):"), F::Laenge, "2", "1000", Positiv, QUEL_FELD(P, Breite)},
    {"NBuildingLength", N_("Lichte LaEnge (Wand 1 und 3):"), F::Laenge, "2", "1000", Positiv, QUEL_FELD(P, Laenge)},
    {"NBuildingFloorHeight", N_("GeschosshoEhe:"), F::Laenge, "1.8", "100", Positiv, QUEL_FELD(P, Geschosshoehe)},
    {"NNumberOfFloors", N_("Anzahl der Geschosse:"), F::Pseudoeinheit, "1", "100", StrengPositiv,
     QUEL_FELD(P, Geschosse)},
    {"NWall1WindowArea", N_("Fensteranteil Wand 1:"), F::Prozent, "0", "1", Streng, fensteranteil(0), TFeldtyp::Double},
    {"NWall2WindowArea", N_("Fensteranteil Wand 2:"), F::Prozent, "0", "1", Streng, fensteranteil(1), TFeldtyp::Double},
    {"NWall3WindowArea", N_("Fensteranteil Wand 3:"), F::Prozent, "0", "1", Streng, fensteranteil(2), TFeldtyp::Double},
    {"NWall4WindowArea", N_("Fensteranteil Wand 4:"), F::Prozent, "0", "1", Streng, fensteranteil(3), TFeldtyp::Double},
    {"NFurnitureMass", N_("zusaEtzliche interne Massen"), F::Gew_sp, "0", "0", StandardWertebereich,
     QUEL_FELD(P, Moebelmasse)},
    {"NAirChangeFree", N_("freier Luftwechsel:"), F::Luftwechsel, "0", "4", StandardWertebereich,
     QUEL_FELD(P, FreierLuftwechsel)},
};
const TNFeld kuehlung[] = {
    {"NTempSetCool", N_("Solltemperatur KuEhlen:"), F::Temperatur, "0", "0", StandardWertebereich,
     QUEL_FELD(P, KuehlSollwert)},
};
const TNFeld lauf[] = {
    {"TXT_HeizperiodeVon", N_("Heizperiode von:"), F::Pseudoeinheit, "1", "365", StrengPositiv,
     QUEL_FELD(P, HeizperiodeVon)},
    {"TXT_HeizperiodeBis", N_("Heizperiode bis:"), F::Pseudoeinheit, "1", "365", StrengPositiv,
     QUEL_FELD(P, HeizperiodeBis)},
};

// The rules of the document's values, checked one at a time.
const TNFeld Lambda = Wertregel("Lambda", N_("WaErmeleitfaEhigkeit"), F::WaermeDurchgKoeff_l, "0", "0", Positiv);
const TNFeld Dichte = Wertregel("Dichte", N_("Dichte"), F::Pseudoeinheit, "0", "0", Positiv);
const TNFeld Cp = Wertregel("Cp", N_("spezifische WaErmekapazitaEt"), F::spez_WaermeKap_kg, "0", "0", Positiv);
const TNFeld Dicke = Wertregel("Dicke", N_("Dicke"), F::Laenge, "0", "0", Positiv);
const TNFeld UWert = Wertregel("UWert", N_("U-Wert"), F::Pseudoeinheit, "0", "0", Positiv);
// In per cent of the glazing.
const TNFeld GWert = Wertregel("GWert", N_("g-Wert"), F::Pseudoeinheit, "0", "100", Streng);
const TNFeld Rahmen =
    Wertregel("MinderungRahmen", N_("Minderung durch den Rahmen"), F::Pseudoeinheit, "0", "100", Streng);

// A room needs a size; what it holds, shades or exchanges is not negative.
const TNFeld RaumLaenge = Wertregel("Laenge", N_("LaEnge"), F::Laenge, "0", "0", Positiv);
const TNFeld RaumBreite = Wertregel("Breite", N_("Breite"), F::Laenge, "0", "0", Positiv);
const TNFeld RaumHoehe = Wertregel("LichteHoehe", N_("Lichte HoEhe"), F::Laenge, "0", "0", Positiv);
const TNFeld Zusatzkapazitaet =
    Wertregel("Zusatzkapazitaet", N_("ZusatzkapazitaEt"), F::Pseudoeinheit, "0", "0", StandardWertebereich);
const TNFeld Flaeche = Wertregel("Flaeche", N_("FlaEche"), F::Flaeche, "0", "0", StandardWertebereich);
const TNFeld Verschattung =
    Wertregel("Verschattungsfaktor", N_("Verschattungsfaktor"), F::Pseudoeinheit, "0", "1", Streng);
const TNFeld Luftwechsel = Wertregel("Wert", N_("freier Luftwechsel"), F::Luftwechsel, "0", "0", StandardWertebereich);
const TNFeld Haeufigkeit =
    Wertregel("Haeufigkeit", N_("HaEufigkeit"), F::Pseudoeinheit, "0", "0", StandardWertebereich);

// The value of the child `feld.Name` when the element holds one.
bool pruefe(const TXMLElement& element, const TNFeld& feld, const std::string& ort, const std::string& komponente,
            TFehlerliste& fehler) {
  if (!element.HatWert(feld.Name)) return true;
  return PruefeFeldwert(feld, element.Lies<double>(feld.Name), ort, komponente, fehler);
}

}  // namespace

std::vector<TNFeld> GebaeudefelderInGebrauch(const Gebaeudeparameter& p) {
  std::vector<TNFeld> felder(std::begin(geometrie), std::end(geometrie));
  if (p.KuehlungAn != 0) felder.insert(felder.end(), std::begin(kuehlung), std::end(kuehlung));
  return felder;
}

std::span<const TNFeld> GebaeudeLaufgrenzen() { return lauf; }

const TNFeld& Gebaeudefeld(std::string_view name) {
  static const std::vector<TNFeld> alle = [] {
    std::vector<TNFeld> felder(std::begin(geometrie), std::end(geometrie));
    felder.insert(felder.end(), std::begin(kuehlung), std::end(kuehlung));
    return felder;
  }();
  return FeldNachName(alle, name);
}

bool PruefeDatensaetze(const TXMLDatensaetze& datensaetze, const std::string& komponente, TFehlerliste& fehler) {
  const TXMLBaustoffeList baustoffe = datensaetze.Baustoffe();
  for (int32_t i = 0; i < baustoffe.Count(); ++i) {
    const TXMLBaustoffe b = baustoffe.Item(i);
    const std::string ort = Format(_("Baustoff \"%s\""), {b.HatWert("ID") ? b.ID() : std::to_string(i + 1)});
    if (!pruefe(b, Lambda, ort, komponente, fehler) || !pruefe(b, Dichte, ort, komponente, fehler)) return false;
    // A phase-change material takes its heat from its curve.
    if (b.PCMStelle().Count() == 0 && !pruefe(b, Cp, ort, komponente, fehler)) return false;
  }
  const TXMLKonstruktionenList konstruktionen = datensaetze.Konstruktionen();
  for (int32_t k = 0; k < konstruktionen.Count(); ++k) {
    const TXMLKonstruktionen konstruktion = konstruktionen.Item(k);
    const TXMLSchichtenList schichten = konstruktion.Schichten();
    const std::string name = konstruktion.HatWert("ID") ? konstruktion.ID() : std::to_string(k + 1);
    for (int32_t s = 0; s < schichten.Count(); ++s) {
      const std::string ort = Format(_("Konstruktion \"%s\", Schicht %d"), {name, s + 1});
      if (!pruefe(schichten.Item(s), Dicke, ort, komponente, fehler)) return false;
    }
  }
  const TXMLFensterDatenList fenster = datensaetze.FensterDaten();
  for (int32_t i = 0; i < fenster.Count(); ++i) {
    const TXMLFensterDaten f = fenster.Item(i);
    const std::string ort = Format(_("Fenster \"%s\""), {f.HatWert("ID") ? f.ID() : std::to_string(i + 1)});
    if (!pruefe(f, UWert, ort, komponente, fehler) || !pruefe(f, GWert, ort, komponente, fehler) ||
        !pruefe(f, Rahmen, ort, komponente, fehler))
      return false;
  }
  return true;
}

bool PruefeRaumverbund(const TXMLRaumverbund& gruppe, const std::string& komponente, TFehlerliste& fehler) {
  if (!pruefe(gruppe, Haeufigkeit, gruppe.Pfad(), komponente, fehler)) return false;
  for (const TXMLElement& raum : gruppe.Kinder("Raeume")) {
    const std::string ort =
        Format(_("Raum \"%s\""), {raum.HatWert("Bezeichner") ? raum.Lies<std::string>("Bezeichner") : raum.Pfad()});
    for (const TNFeld* feld : {&RaumLaenge, &RaumBreite, &RaumHoehe, &Zusatzkapazitaet})
      if (!pruefe(raum, *feld, ort, komponente, fehler)) return false;
    for (const TXMLElement& luft : raum.Kinder("FreierLuftwechsel"))
      if (!pruefe(luft, Luftwechsel, ort, komponente, fehler)) return false;
    for (const TXMLElement& flaeche : raum.Kinder("Begrenzungsflaechen")) {
      const std::string ortFlaeche =
          Format(_("%s, FlaEche %s"), {ort, flaeche.HatWert("ID") ? flaeche.Lies<std::string>("ID") : flaeche.Pfad()});
      if (!pruefe(flaeche, Flaeche, ortFlaeche, komponente, fehler)) return false;
      for (const TXMLElement& fenster : flaeche.Kinder("Fenster"))
        if (!pruefe(fenster, Flaeche, ortFlaeche + _(", Fenster"), komponente, fehler) ||
            !pruefe(fenster, Verschattung, ortFlaeche + _(", Fenster"), komponente, fehler))
          return false;
    }
  }
  return true;
}
