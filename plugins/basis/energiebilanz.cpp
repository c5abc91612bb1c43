#include "plugins/basis/energiebilanz.h"

#include <algorithm>
#include <string>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/abstraktkomp.h"

namespace {

// Writes the attribute, adding it behind the others when the node lacks it.
void setzeAttribut(pugi::xml_node knoten, const char* name, const std::string& wert) {
  pugi::xml_attribute attribut = knoten.attribute(name);
  if (!attribut) attribut = knoten.append_attribute(name);
  attribut.set_value(wert.c_str());
}

// The arrow's id; a missing or non-integer id stops the filling, as a
// template that the diagram cannot be drawn from.
int pfeilId(pugi::xml_node pfeil) {
  const std::string text = pfeil.attribute("id").value();
  int32_t id = 0;
  if (!LiesGanzzahl(Trim(text), id))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "'%s' ist kein gUEltiger Integerwert", {text});
  return id;
}

// The head's largest arrow width [px], written with either decimal separator.
double maxPfeilbreite(pugi::xml_node kopf) {
  const std::string text = kopf.attribute("maxarrowwidth").value();
  const std::string zahl = Trim(text);
  double breite = 0.0;
  if (!LiesZahlGanz(zahl, '.', breite) && !LiesZahlGanz(zahl, ',', breite))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "'%s' ist kein gUEltiger Gleitkommawert", {text});
  return breite;
}

pugi::xml_node pflichtElement(pugi::xml_node schema, const char* name) {
  pugi::xml_node element = schema.child(name);
  if (!element)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Das Energieflussschema hat kein Element \"%s\".", {name});
  return element;
}

// The component as the user knows it: its class and its parameter-set name.
std::string komponentenText(TAbstractKomp& komp) {
  const TKomponentenKennung& kennung = *komp.getKennungPtr();
  std::string text = kennung.Klassenname.str();
  if (!kennung.Name.str().empty()) text += " (" + kennung.Name.str() + ")";
  return text;
}

}  // namespace

double Jahreswert(TAbstractKomp& komp, std::string_view kurzname) {
  const TErgrecListe& liste = komp.getErgrecListe();
  const int32_t index = FindeErgrec(liste, kurzname, false);
  if (index < 0)
    throw QuelException::Fmt(FehlerDatenBeschaedigt,
                             "Das Ergebnis \"%s\" fehlt in der Komponente %s; die Energiebilanz kann nicht "
                             "gefuEllt werden.",
                             {kurzname, komponentenText(komp)});
  return liste[static_cast<size_t>(index)]->Jahr;
}

void FuelleEnergieSchema(pugi::xml_node schema, const TEnergiebilanz& werte, const TPfeilregel& regel,
                         const TGrafikregel& grafikregel) {
  if (schema.type() == pugi::node_document)
    schema = schema.find_child([](pugi::xml_node knoten) { return knoten.type() == pugi::node_element; });
  pugi::xml_node kopf = pflichtElement(schema, "head");
  pugi::xml_node objekte = pflichtElement(schema, "objects");

  // Everything is read and checked before the first attribute is written, so
  // a template that fails leaves the document as it was.
  const double maxBreite = maxPfeilbreite(kopf);
  for (pugi::xml_node pfeil : objekte.children("arrow")) pfeilId(pfeil);

  const double maxEnergie = *std::max_element(werte.begin(), werte.end());
  for (pugi::xml_node pfeil : objekte.children("arrow")) {
    const int id = pfeilId(pfeil);
    if (id < 1 || id > EnergiebilanzAnzahl) {
      DebugMeldung(Format(_("Energieflussschema: Pfeil mit der id %d uEbergangen (erlaubt 1 bis %d)"),
                          {id, EnergiebilanzAnzahl}));
      continue;
    }
    // With nothing positive to scale by (no run yet) every arrow is drawn thin.
    const std::string breite =
        maxEnergie > 0.0 ? ZahlText8(werte[static_cast<size_t>(id - 1)] * maxBreite / maxEnergie) : "1";
    setzeAttribut(pfeil, "width", breite);
    if (regel) regel(pfeil, id, werte);
  }
  setzeAttribut(kopf, "maxenergy", ZahlText8(maxEnergie));
  if (!grafikregel) return;
  for (pugi::xml_node grafik : objekte.children("graphic")) {
    const std::string text = grafik.attribute("id").value();
    int32_t id = 0;
    if (!LiesGanzzahl(Trim(text), id)) {
      DebugMeldung("Energieflussschema: Grafik mit der id '" + text + "' uebergangen");
      continue;
    }
    grafikregel(grafik, id);
  }
}

void VerbergeSchemaelement(pugi::xml_node element) { setzeAttribut(element, "visible", "0"); }

void PfeilregelWarmwasser(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte, const TMainInfo& info) {
  // The electric element: shown whenever the store has one, even without heat.
  if (id == 13) setzeAttribut(pfeil, "visible", info.EHeizstab != -1.0 ? "1" : "0");
  PfeilregelZirkulation(pfeil, id, werte, 9, 12);
}

void PfeilregelZirkulation(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte, int zirkulation, int warmwasser) {
  if (zirkulation < 1 || zirkulation > EnergiebilanzAnzahl) return;
  const bool ohneZirkulation = werte[static_cast<size_t>(zirkulation - 1)] == 0.0;
  if (id == zirkulation) setzeAttribut(pfeil, "visible", ohneZirkulation ? "0" : "1");
  // Without circulation the delivered hot water has no branch beside it.
  if (id == warmwasser && ohneZirkulation) setzeAttribut(pfeil, "align", "center");
}

void PfeilregelHeizkreise(pugi::xml_node pfeilHT, pugi::xml_node pfeilNT, const TEnergiebilanz& werte) {
  constexpr size_t HT = 21, NT = 22;  // indices of the two circuits' heat
  if (!pfeilHT || !pfeilNT) {
    // A schema drawn without both circuits: its other arrows stand as filled.
    DebugMeldung("Energieflussschema ohne die Pfeile der beiden Heizkreise (22, 23)");
    return;
  }
  if (werte[HT] == 0.0) {
    setzeAttribut(pfeilHT, "visible", "0");
    setzeAttribut(pfeilNT, "align", "center");
  } else if (werte[NT] == 0.0) {
    setzeAttribut(pfeilNT, "visible", "0");
    setzeAttribut(pfeilHT, "align", "center");
  }
}
