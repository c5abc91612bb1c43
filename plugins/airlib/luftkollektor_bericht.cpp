// The air collector's section of the report.
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/airlib/luftkollektor.h"

void QuelarAirCollector::SchreibeBericht(pugi::xml_node& bericht) {
  const TLuftkollektorParameter& p = m_parameter;
  const double kollektoren = static_cast<double>(p.Reihen) * p.Kollektoranzahl;
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp"),
                      "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "h", "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Hersteller")), Kennung.Hersteller.str());
  s.XMLTextWert(felder, MitDoppelpunkt(_("Typ")), Uebersetze(Kennung.Typ.str()));

  s.XMLZeile(felder, "leer", "1", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(_("GroesZe")), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("BruttoflaEche")),
                         WertMitEinheit("F", -1, kollektoren * p.BruttoflaecheKollektor));
  s.XMLTextWert(felder, MitDoppelpunkt(_("BezugsflaEche")),
                WertMitEinheit("F", -1, kollektoren * p.BezugsflaecheKollektor));

  // A capacity per kg of mass, which the units table keeps under "WKap".
  s.XMLZeile(felder, "leer", "2", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(_("WaErmekapazitaEt")), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("spezifische WaErmekapazitaEt")),
                         WertMitEinheit("WKap", -1, p.SpezWaermekapazitaet));

  s.XMLZeile(felder, "leer", "3", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(_("WaErmeverluste")), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Einfacher WaErmedurchgangskoeffizient")),
                         WertMitEinheit("WKoeffl", -1, p.k1));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Quadratischer WaErmedurchgangskoeffizient")),
                WertMitEinheit("WKoeffq", -1, p.k2));

  s.XMLZeile(felder, "leer", "4", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(_("Optische Verluste")), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Konversionsfaktor")), WertMitEinheit("PP", -1, p.eta0));

  s.XMLZeile(felder, "leer", "5", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Volumenstrom Abhangigkeit"), "LL_TEXT");
  s.XMLTextWertErgaenzen(_("Min./Max. Volumenstrom"),
                         WertMitEinheit("Luftstrom", -1, p.VMin) + ", " + WertMitEinheit("Luftstrom", -1, p.VMax));
  s.XMLTextWert(felder, _("Wirkungsgrad Korrekturfaktor"), ZahlText(p.KEta));
}
