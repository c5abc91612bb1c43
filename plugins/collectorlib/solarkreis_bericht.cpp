// The solar circuit's report section: its picture and the names of the
// parts it consists of (the network first, then the loops), which write
// their own sections.
#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/solarbasis/kollschreiben.h"

void TSolarkreis::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber schreiber;
  TSchreibeunterkompName s(schreiber);
  s.Berichtsknoten = bericht;
  s.Bilddatei = Pfade().Bilderpfad + "img_solarkreis.bmp";
  s.Untertitel = MitDoppelpunkt(_("Der Solarkreis besteht aus"));
  s.SetTitel(Uebersetze(Kennung.Name.str()));
  if (m_netz) s.AddName(Uebersetze(m_netz->getKennungPtr()->Name.str()));
  for (TKollektorkreis06* kreis : m_kreise)
    if (kreis) s.AddName(Uebersetze(kreis->getKennungPtr()->Name.str()));
  s.Schreibe();
}
