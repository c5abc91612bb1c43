// What the gravity loop reports after a run: its part of the annual summary
// and its report section.
#include <pugixml.hpp>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollschwerkraft.h"

// The loop fills the collector area, irradiation and losses; the gravity
// loop adds the energy the loop handed on ("E-KK") and the values per m² of
// the collector area. Without that result the values that depend on it stay.
void TKollSchwerkraft::getmaininfo(TMainInfo& info) {
  const std::string name = Kennung.Name.str();
  const Ergrec* energie = findeErgrecKurz("E-KK");
  if (energie == nullptr) {
    ZeigeNachricht(_("ErgebnisgroEsZe nicht gefunden: ") + "E-KK");
    KollektorfeldKreisinfo(info, m_kreis, name);
  } else {
    KollektorfeldJahresinfo(info, m_kreis, name, energie->Jahr, m_a);
  }
}

// The flow parameter is a flow per m²: the report shows it as the specific
// flow and, times the collector area of the last run, as the loop's flow.
void TKollSchwerkraft::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollSchwerkraftParameter& p = m_parameter;
  TKollektorfeldBericht w;
  w.Volumenstrom = p.Volumenstrom * m_a;
  w.SpezVolumenstrom = p.Volumenstrom;
  w.Glykolanteil = p.Glykolanteil;
  w.DTEin = p.DTEin;
  w.DTAus = p.DTAus;
  SchreibeKollektorfeldBericht(*this, bericht, w);
}
