// What the collector field reports after a run: its part of the annual
// summary and its report section.
#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/solarbasis/kollschreiben.h"

namespace {

// Specific heat capacities of glycol and water as the report shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0;
constexpr double CpWasser = 4180.0;

}  // namespace

// The loop fills the collector area, irradiation and losses; the field adds
// the energy its loop handed on ("E-KK") and the values per m² of the
// collector area of the last run.
void TKollektorfelder1::getmaininfo(TMainInfo& info) {
  info.Kollektorkreisanz = 0;
  if (m_kreis) m_kreis->getmaininfo(info);
  info.Kollektorfeldbez = Kennung.Name.str();
  const double energie = m_ergrecs[ErgEnergie]->Jahr;  // [Wh]
  info.EKollektorkreis += energie;
  info.EKollektorfeld += energie;
  if (m_a == 0.0) return;
  info.EKollektorkreisspez = energie / m_a;
  info.EKollektorfeldspez = info.EKollektorfeld / m_a;
}

void TKollektorfelder1::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollektorfeldParameter& p = m_parameter;
  TBerichtSchreiber schreiber;
  TKollSchreiben s(schreiber);
  s.Titel = Uebersetze(Kennung.Name.str());
  s.Bildname = Kennung.Klassenname.str();
  s.Bildquelle = getBild();
  s.Berichtsknoten = bericht;
  s.Volumenstrom = m_volumenstrom;
  s.SpezVolumenstrom = m_spezVolumenstrom;
  s.AnzahlArmaturen = p.AnzahlArmaturen;
  s.Glykolanteil = p.Glykolanteil;
  s.Waermekapazitaet = p.Glykolanteil * CpGlykol + (1.0 - p.Glykolanteil) * CpWasser;
  s.Einschaltdifferenz = p.DTEin;
  s.Ausschaltdifferenz = p.DTAus;
  s.SchreibeVolumenstrom(true);
  if (m_wtOption != WTOptionOhne) s.SchreibeArmaturen();
  s.SchreibeWaermetraegerRegelung();
  if (p.AusSpreizung)
    s.SchreibeAusschaltSpreizung();
  else
    s.SchreibeAusschaltDifferenz();
}
