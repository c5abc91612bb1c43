// The hot-water tanks in the component library: the columns and rows of the
// common load dialog, by which the library is listed and the store search
// picks a tank of a given volume.
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/stdwwspeicher.h"

bool TStdWWSpeicher::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Volumen"), "[" + EinheitVonGroesse("Liter") + "]", LadespalteZahl);
  SchreibeLadespalte(puffer, _("Schichtenladevorrichtung"), "", LadespalteText);
  return true;
}

bool TStdWWSpeicher::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  AddLadeinfoZeile(info, WertOhneEinheit("Liter", -1, m_parameter.Volumenfest));
  AddLadeinfoZeile(info, m_parameter.MitWTLanze ? "X" : "");
  return true;
}
