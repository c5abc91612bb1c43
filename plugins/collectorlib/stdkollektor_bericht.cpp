// How a collector describes itself: scheme captions, load-dialog columns,
// report section, and the take-over of a product's parameters.
#include <array>
#include <cmath>

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/collectorlib/kollektorzuordnung.h"
#include "plugins/collectorlib/stdkollektor.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

// Names of the area a collector's specific values refer to, by
// Bezugsflaechenart.
constexpr std::array<const char*, 4> Flaechenarten = {N_("BruttoflaEche"), N_("AbsorberflaEche"), N_("AperturflaEche"),
                                                      N_("ohne phys. Bedeutung")};

// The table holds untranslated keys marked by N_, so the translation happens here, at each call.
// An index past the table gives an empty string instead of reading beyond it: 1 gives the absorber
// area's name, 4 gives "".
std::string flaechenart(uint8_t art) { return art < Flaechenarten.size() ? Uebersetze(Flaechenarten[art]) : ""; }

}  // namespace

// The parameter stays unused; the result goes into m_texte. The number of collectors is the one
// bereiteRohreVor last stored in m_lauf, so the caption follows the array as last prepared for a
// run.
void TStdKollektor::getmaininfo(TMainInfo&) {
  const double n = m_lauf.AnzahlKollektoren;
  // The count is held as a double; rounding it to an integer keeps decimals out of the caption, so
  // 4.0 reads "4 x ...".
  m_texte[0] = std::to_string(static_cast<int64_t>(std::nearbyint(n))) + " x " + Uebersetze(Kennung.Typ.str());
  // Gross area of the whole array, not of one collector: 4 collectors of 2.5 m² give 10 m².
  m_texte[1] = _("GesamtbruttoflaEche: ") + WertMitEinheit("F", 2, n * Kopf().Bruttoflaeche);
}

// These nine headings and the nine values of getladeinfoZeile are matched by position alone, so a
// column added, dropped or moved here needs the same change there.
bool TStdKollektor::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bauweise"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("BruttoflaEche"), "m²", LadespalteZahl);
  SchreibeLadespalte(puffer, _("BezugsflaEche"), "m²", LadespalteZahl);
  SchreibeLadespalte(puffer, _("Konversionsfaktor"), "", LadespalteZahl);
  SchreibeLadespalte(puffer, _("lin. Durchgangskoeff"), "W/(m² K)", LadespalteZahl);
  SchreibeLadespalte(puffer, _("quadratischer Durchgangskoeff"), "W/(m² K²)", LadespalteZahl);
  SchreibeLadespalte(puffer, _("spez. KapazitaEt"), "Ws/(m² K)", LadespalteZahl);
  return true;
}

bool TStdKollektor::getladeinfoZeile(Ladeinfo& info) {
  const TKollektorparameter& p = Kopf();
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  // The numbers go out as stored, without WertMitEinheit, because the units stand fixed in the
  // headings.
  AddLadeinfoZeile(info, Format("%10.2f", {p.Bruttoflaeche}));
  AddLadeinfoZeile(info, Format("%10.2f", {p.Bezugsflaeche}));
  AddLadeinfoZeile(info, Format("%10.2f", {p.Eta}));
  AddLadeinfoZeile(info, Format("%10.2f", {p.Verlustkoeff}));
  // A third decimal keeps small quadratic coefficients apart: 0.012 and 0.014 would both read 0.01
  // with two.
  AddLadeinfoZeile(info, Format("%10.3f", {p.QuadVerlustkoeff}));
  AddLadeinfoZeile(info, Format("%10.0f", {p.SpezWaermekapazitaet}));
  return true;
}

// Returns the group it filled, so that a caller can add further fields to it. The Ergaenzen calls
// name no node and rely on what the writer s began last, so their order after XMLZeile and
// XMLTextWert matters.
pugi::xml_node TStdKollektor::SchreibeKollektorbericht(pugi::xml_node& bericht, TBerichtSchreiber& s) {
  const TKollektorparameter& p = Kopf();
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  const std::string bild = GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
  s.XMLZeileErgaenzen("Bild", bild, "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "h", "LL_TEXT");
  s.XMLTextWertErgaenzen(_("Hersteller"), Kennung.Hersteller.str());
  s.XMLTextWert(felder, _("Typ"), Uebersetze(Kennung.Typ.str()));

  // Each section opens with a numbered "leer" line that its subtitle then extends; the numbers run
  // from 1 to 4 through the report.
  s.XMLZeile(felder, "leer", "1", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("GroesZe"), "LL_TEXT");
  s.XMLTextWertErgaenzen(_("BruttoflaEche"), WertMitEinheit("F", -1, p.Bruttoflaeche));
  // An area kind outside the table leaves the brackets empty, since flaechenart then returns "".
  s.XMLTextWert(felder, _("BezugsflaEche"),
                WertMitEinheit("F", -1, p.Bezugsflaeche) + " (" + flaechenart(p.Bezugsflaechenart) + ")");

  s.XMLZeile(felder, "leer", "2", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("WaErmekapazitaEt"), "LL_TEXT");
  s.XMLTextWertErgaenzen(_("spezifische WaErmekapazitaEt"), WertMitEinheit("spWKap", -1, p.SpezWaermekapazitaet));

  s.XMLZeile(felder, "leer", "3", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("WaErmeverluste"), "LL_TEXT");
  s.XMLTextWertErgaenzen(_("Einfacher WaErmedurchgangskoeffizient"), WertMitEinheit("WKoeffl", -1, p.Verlustkoeff));
  s.XMLTextWert(felder, _("Quadratischer WaErmedurchgangskoeffizient"),
                WertMitEinheit("WKoeffq", -1, p.QuadVerlustkoeff));

  s.XMLZeile(felder, "leer", "4", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(_("Optische Verluste")), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Konversionsfaktor")), WertMitEinheit("PP", -1, p.Eta));
  return felder;
}

// The writer lives for this one report, so no position in the output carries over to the next. The
// returned group is not needed here.
void TStdKollektor::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber schreiber;
  SchreibeKollektorbericht(bericht, schreiber);
}

// Works on a copy and assigns it at the end, so Kennung changes in one go and keeps its old
// content if a read throws.
void TStdKollektor::UebernimmKennung(TConfigurationReader& leser, const std::string& satzname) {
  TKomponentenKennung kennung = Kennung;
  leser.LeseShortString("Company", kennung.Hersteller);
  // The product's "Name" entry becomes the type; the component's own name is the record name set
  // further down.
  leser.LeseShortString("Name", kennung.Typ);
  LoescheOptionstext(kennung);
  // Needs the manufacturer read above, so it cannot move ahead of that read.
  SetzeFirmaOption(kennung, kennung.Hersteller.str());
  // Preset to false, so that the status below rests on defined values even if the reader leaves a
  // flag untouched.
  bool pruefbericht = false, keymark = false, nutzerdefiniert = false;
  leser.LeseBool("TestReport", pruefbericht);
  leser.LeseBool("SolarKeymark", keymark);
  leser.LeseBool("Userdefined", nutzerdefiniert);
  kennung.Bibliotheksstatus = ProduktBibliotheksstatus(nutzerdefiniert, pruefbericht, keymark);
  kennung.Name = satzname;
  Kennung = kennung;
}

// Fills the record and flag passed in, not Kopf(), so the caller decides where the values end up.
// The present field values are handed to the reader along with the keys.
void TStdKollektor::UebernimmKopf(TConfigurationReader& leser, TKollektorparameter& kopf, uint8_t& srcc) {
  bool mitSRCC = srcc != 0;
  leser.LeseBool("SRCC", mitSRCC);
  // The flag is stored as exactly 0 or 1, whatever nonzero value it held before.
  srcc = mitSRCC ? 1 : 0;
  kopf.Bruttoflaeche = leser.LeseFloatWert("Bruttoflaeche", kopf.Bruttoflaeche);
  // A run multiplies loss coefficients and heat capacity by this area, so they must belong
  // together: 4 collectors of 2 m² with 3 W/(m² K) and no quadratic term lose 240 W at 10 K.
  kopf.Bezugsflaeche = leser.LeseFloatWert("Bezugsflaeche", kopf.Bezugsflaeche);
  // The reader fills an int32_t while the field is a single byte, hence the detour through a local
  // variable.
  int32_t art = kopf.Bezugsflaechenart;
  leser.LeseInteger("Bezugsflaechenart", art);
  kopf.Bezugsflaechenart = static_cast<uint8_t>(art);
  kopf.SpezWaermekapazitaet = leser.LeseFloatWert("SpezWaermekapazitaet", kopf.SpezWaermekapazitaet);
  kopf.Eta = leser.LeseFloatWert("Eta", kopf.Eta);
  kopf.Verlustkoeff = leser.LeseFloatWert("Verlustkoeff", kopf.Verlustkoeff);
  kopf.QuadVerlustkoeff = leser.LeseFloatWert("QuadVerlustkoeff", kopf.QuadVerlustkoeff);
  kopf.IamDiffus = leser.LeseFloatWert("IamDiffus", kopf.IamDiffus);
}
