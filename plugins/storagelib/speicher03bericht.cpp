// The general multi-port tank in the report: identity and picture, volume
// and geometry, insulation, the collector-loop connections and sensors and
// the hot-water connections, each block by the product's feature byte.
#include <string>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/speicherbericht.h"

namespace {

std::string wert(std::string_view groesse, double zahl) { return WertMitEinheit(groesse, -1, zahl); }
std::string PP(double zahl) { return wert("PP", zahl); }

}  // namespace

void TSpeicher03::SchreibeBericht(pugi::xml_node& bericht) {
  const TSpeicher03Parameter& p = m_parameter;
  const TSpeicherdaten& sd = p.Speicherdaten;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;

  SchreibeSpeicherkopf(s, felder, *this, "\"", Kennung.Hersteller.str());
  s.XMLTextWert(felder, MitDoppelpunkt(_("Volumen")), wert("Liter", sd.Volumen));
  // The layered model's count: the block's number once a run has set it up.
  s.XMLTextWert(felder, MitDoppelpunkt(_("Anzahl der Speicher in Reihe")), std::to_string(AnzahlSpeicher));
  s.XMLTextWert(felder, MitDoppelpunkt(_("HoEhe/Durchmesser")), Format("%.2n", {double{p.HdurchD}}));

  SchreibeBlockanfang(s, felder, "x", N_("DaEmmung"));
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("StaErke der DaEmmung")), wert("l", sd.Daemmdicke));
  s.XMLTextWert(felder, MitDoppelpunkt(_("WaErmeleitwert")), wert("spVerK", sd.Daemmlambda));
  s.XMLTextWert(felder, "", "");

  if (sd.MerkmalBeladung != 0) {
    const TBeladedaten& b = p.Beladung;
    SchreibeBlockanfang(s, felder, "y", N_("AnschluEsse Kollektorkreis"));
    SchreibeSpaltenkoepfe(s, N_("Verluste"));
    SchreibeAnschlusszeile(s, felder, N_("Eintritt oben"), b.Hoben, b.Voben);
    SchreibeAnschlusszeile(s, felder, N_("Austritt unten"), b.Hunten, b.Vunten);
    if (istLanze()) s.XMLText1Wert1Wert2(felder, _("Mit Schichtenladevorrichtung"), "", "");
    SchreibeBlockanfang(s, felder, "z", N_("FuEhler - EinbauhoEhen"));
    s.XMLText1Wert1Wert2Ergaenzen(MitDoppelpunkt(_("Kollektorkreis ein-/ausschalten")), PP(b.hfeinaus), "");
    s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Kollektorkreis abschalten")), PP(b.hfab),
                         _("bei") + " " + wert("T", b.TAb));
  }

  if (sd.MerkmalEntladungWW != 0) {
    const TEntladedaten& e = p.EntladungWW;
    SchreibeBlockanfang(s, felder, "te", N_("Anbindung des Speicherdurchflusses"));
    SchreibeSpaltenkoepfe(s, N_("Verluste"));
    SchreibeAnschlusszeile(s, felder, N_("Eintritt unten"), e.hentlRL, e.VentlRL);
    if (sd.MerkmalEntladungWW == 2) SchreibeAnschlusszeile(s, felder, N_("Eintritt mitte"), e.hentlRlmitte, e.ventlRLmitte);
    SchreibeAnschlusszeile(s, felder, N_("Austritt oben"), e.hentlVL, e.ventlVL);
  }

  s.XMLText1Wert1Wert2(felder, "", "", "");
  s.XMLZeileErgaenzen("Zwischentitel", "", "LL_TEXT");
}
