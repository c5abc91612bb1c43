// The charging systems' report section: title, picture and filler of each
// class, then the primary circuit, the secondary circuit (not for the
// preheating system, whose secondary side is the draw itself) and the
// legionella protection.
#include <pugixml.hpp>

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/storagelib/wwbereiterbiv.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

// The literals are returned untranslated; N_ merely marks them for the catalogue, and
// SchreibeWWBereiter translates the one it gets.
const char* Beschreibung(int32_t variante) {
  switch (variante) {
    case 3:
      return N_("Der Beladekreislauf fuEr den ersten Brauchwarmwasserspeicher wird uEber die Temperaturdifferenz "
                "zwischen dem Brauchwarmwasserspeicher und dem Pufferspeicher geregelt. Der Nachheizungskreislauf "
                "des zweiten Brauchwasserspeichers wird uEber die Temperaturdifferenz zwischen der "
                "Speichersolltemperatur und der Ist-Temperatur geregelt.");
    case 2:
      return N_("Der Beladekreislauf fuEr den Brauchwarmwasserspeicher wird uEber den Frischwasservolumenstrom "
                "geregelt. Der Nachheizungskreislauf des Brauchwasserspeichers wird uEber die Temperaturdifferenz "
                "zwischen der Speichersolltemperatur und der Ist-Temperatur geregelt.");
    // Every variant other than 2 and 3 lands here, so a new Berichtsvariante without a case of its
    // own is described as a buffer charging one tank by temperature difference.
    default:
      return N_("Der Beladekreislauf fuEr den Brauchwasserspeicher wird uEber die Temperaturdifferenz zwischen "
                "Puffer- und Brauchwasserspeicher geregelt. Der Nachheizungskreislauf des Brauchwasserspeichers "
                "wird uEber die Temperaturdifferenz zwischen der Speichersolltemperatur und der Ist-Temperatur "
                "geregelt.");
  }
}

std::string Label(const char* text) { return MitDoppelpunkt(Uebersetze(text)); }

// A circuit's flow: the share of the reference flow, or the fixed flow.
std::string Volumenstrom(bool spezifisch, double anteil, double bezugsstrom, double fest) {
  // The share is a factor on the reference flow and may exceed 1: 2.1 at a reference of 100 l/h
  // gives 210 l/h. The added remark tells the reader that the value was derived and not entered.
  if (spezifisch) return WertMitEinheit("Vpunkt", -1, anteil * bezugsstrom) + _(" (aus Verbr. ermittelt)");
  return WertMitEinheit("Vpunkt", -1, fest);
}

}  // namespace

// Joins the short names of the days whose flag is not 0, each followed by a blank, and replaces
// the whole list by "TaEglich" (no blank) once all seven are set. Without a set day the result is
// empty. TWWbereiter::SchreibeBericht builds its own spacing on this difference.
std::string LegionellenTage(const Tlegionellendata& l) {
  std::string text;
  int32_t anzahl = 0;
  for (int32_t tag = 0; tag < 7; ++tag) {
    if (l.Wochentage[tag] == 0) continue;
    std::string kurz;
    getWochentagKurz(tag, kurz);
    text += kurz + " ";
    ++anzahl;
  }
  return anzahl == 7 ? std::string(_("TaEglich")) : text;
}

// Shared by the charging systems and the hot-water heater. The writer comes by reference so that
// the rows continue the caller's section. Limits and set temperature are left out for a pump
// without speed control.
void SchreibeDrehzahlregelung(TBerichtSchreiber& s, pugi::xml_node felder, const TWWbereiterBivdata& p) {
  s.XMLTextWert(felder, Label(N_("Drehzahlgeregelte Pumpe")), p.Drehzahlgeregelt != 0 ? _("ja") : _("nein"));
  if (p.Drehzahlgeregelt == 0) return;
  s.XMLTextWert(felder, Label(N_("Min./Max. Volumenstrom")),
                WertMitEinheit("PP", -1, p.PMinVol) + " / " + WertMitEinheit("PP", -1, p.PMaxVol));
  // Mirrors the choice made in the step: SollTempFest counts if SollTempFestGewaehlt is set,
  // otherwise the exchanger follows the set temperature handed over with each step, for which no
  // number can be printed here.
  s.XMLTextWert(felder, Label(N_("Solltemperatur")),
                p.SollTempFestGewaehlt != 0 ? WertMitEinheit("T", -1, p.SollTempFest)
                                            : std::string(_("Solltemperatur wird uEbernommen.")));
}

// Writes into a group that must already exist: the caller creates it with XMLGruppe and adds title
// and picture first. `bezugsstrom` is the flow in l/h to which the shares PProzSpez and SProzSpez
// refer.
void SchreibeWWBereiter(pugi::xml_node bericht, const TWWbereiterBivdata& daten, int32_t variante,
                        double bezugsstrom) {
  const TWWbereiterBivdata p = daten;
  TBerichtSchreiber s;
  // Finds the caller's group as the last child of `bericht`, so nothing else may be appended to
  // `bericht` between XMLGruppe and this call. pugixml answers a missing node with a null handle,
  // so a wrong order shows up as lost rows and not as a crash.
  const pugi::xml_node felder = bericht.last_child().child("Felder");
  s.XMLZeile(felder, "leer", "d1", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Label(N_("PrimaErkreis")), TypText);
  s.XMLZeileErgaenzen("Einzeiler", Uebersetze(Beschreibung(variante)), TypText);
  s.XMLTextWertErgaenzen(Label(N_("Volumenstrom")),
                         Volumenstrom(p.PSpezifisch != 0, p.PProzSpez, bezugsstrom, p.PVolumenstrom));
  s.XMLTextWert(felder, Label(N_("Beimischventil")), p.Beimischung != 0 ? _("ja") : _("nein"));
  // The limit matters just with a mixing valve, since setzeWTSollwert reads TVorlaufMax in that
  // case alone.
  if (p.Beimischung != 0)
    s.XMLTextWert(felder, Label(N_("Max. Vorlauftemperatur")), WertMitEinheit("T", -1, p.TVorlaufMax));
  SchreibeDrehzahlregelung(s, felder, p);
  if (variante != 2) {
    s.XMLZeile(felder, "leer", "d2", TypText);
    s.XMLZeileErgaenzen("Zwischentitel", Label(N_("SekundaErkreis")), TypText);
    s.XMLTextWertErgaenzen(Label(N_("Volumenstrom")),
                           Volumenstrom(p.SSpezifisch != 0, p.SProzSpez, bezugsstrom, p.SVolumenstrom));
  }
  const bool leg = p.Legionellenschaltung != 0;
  // The filler key differs with and without protection, as the block below it has a different
  // number of rows.
  s.XMLZeile(felder, "leer", leg ? "d3" : "d4", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Label(N_("Legionellenschutz")), TypText);
  s.XMLTextWertErgaenzen(Label(N_("Legionellenschutz")), leg ? _("vorhanden") : _("nicht vorhanden"));
  if (!leg) return;
  s.XMLTextWert(felder, Label(N_("Die Speichergruppe soll aufgeheizt werden auf")),
                WertMitEinheit("T", -1, p.Legionellen.Schutztemperatur));
  s.XMLTextWert(felder, _("an den folgenden Tagen "), LegionellenTage(p.Legionellen) + " " + _("um"));
  TSimZeit start;
  SetzeMinute(p.Legionellen.Startzeit, start);
  s.XMLTextWert(felder, "", UhrzeitText(start) + " " + _("Uhr ") + _("aufgeheizt") + ".");
}

// XMLGruppe has to come before SchreibeWWBereiter, which looks the group up again through
// `bericht`. Title and picture are written here because their arrangement depends on the class,
// while the circuits depend on the parameter block and the variant.
void TWWbereiterBiv::SchreibeBericht(pugi::xml_node& bericht) {
  const TKlasse& k = Klasse();
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  // Depending on the class, the picture either extends the title's row or opens one of its own;
  // the filler after it then joins whichever row was written last.
  if (k.BildInTitelzeile)
    s.XMLZeileErgaenzen("Bild", berichtBild(), "LL_IMAGE");
  else
    s.XMLZeile(felder, "Bild", berichtBild(), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", k.Fuellzeichen, TypText);
  SchreibeWWBereiter(bericht, m_parameter, k.Berichtsvariante, Bezugsstrom());
}

std::string TWWbereiterBiv::berichtBild() {
  // One file per component: two charging systems of one report never
  // overwrite each other's picture, whatever their names.
  return GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
}
