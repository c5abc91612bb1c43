// What the collector field reports after a run: its part of the annual
// summary and its report section.
#include <pugixml.hpp>

#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"

// The loop fills the collector area, irradiation and losses; the field adds
// the energy its loop handed on ("E-KK") and the values per m² of the
// collector area of the last run.
void TKollektorfelder1::getmaininfo(TMainInfo& info) {
  KollektorfeldJahresinfo(info, m_kreis, Kennung.Name.str(), m_ergrecs[KfErgEnergie]->Jahr, m_a);
}

void TKollektorfelder1::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollektorfeldParameter& p = m_parameter;
  TKollektorfeldBericht w;
  w.Volumenstrom = m_volumenstrom;
  w.SpezVolumenstrom = m_spezVolumenstrom;
  w.AnzahlArmaturen = p.AnzahlArmaturen;
  w.Glykolanteil = p.Glykolanteil;
  w.DTEin = p.DTEin;
  w.DTAus = p.DTAus;
  w.AusSpreizung = p.AusSpreizung != 0;
  w.MitArmaturen = m_wtOption != WTOptionOhne;
  SchreibeKollektorfeldBericht(*this, bericht, w);
}
