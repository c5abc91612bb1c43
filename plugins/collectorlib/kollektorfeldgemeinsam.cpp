// The annual summary and the report section the collector fields share.
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"

#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollschreiben.h"

namespace {

// Specific heat capacities of glycol and water as the report shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0;
constexpr double CpWasser = 4180.0;

}  // namespace

void SchreibeKollektorfeldBericht(TStdKomp& feld, pugi::xml_node& bericht, const TKollektorfeldBericht& w) {
  const TKomponentenKennung& k = *feld.getKennungPtr();
  TBerichtSchreiber schreiber;
  TKollSchreiben s(schreiber);
  s.Titel = Uebersetze(k.Name.str());
  s.Bildname = k.Klassenname.str();
  s.Bildquelle = feld.getBild();
  s.Berichtsknoten = bericht;
  s.Volumenstrom = w.Volumenstrom;
  s.SpezVolumenstrom = w.SpezVolumenstrom;
  s.AnzahlArmaturen = w.AnzahlArmaturen;
  s.Glykolanteil = w.Glykolanteil;
  s.Waermekapazitaet = w.Glykolanteil * CpGlykol + (1.0 - w.Glykolanteil) * CpWasser;
  s.Einschaltdifferenz = w.DTEin;
  s.Ausschaltdifferenz = w.DTAus;
  s.SchreibeVolumenstrom(true);
  if (w.MitArmaturen) s.SchreibeArmaturen();
  s.SchreibeWaermetraegerRegelung();
  if (w.AusSpreizung)
    s.SchreibeAusschaltSpreizung();
  else
    s.SchreibeAusschaltDifferenz();
}

void KollektorfeldJahresinfo(TMainInfo& info, TAbstractKomp* kreis, const std::string& name, double energie,
                             double flaeche) {
  info.Kollektorkreisanz = 0;
  if (kreis) kreis->getmaininfo(info);
  info.Kollektorfeldbez = name;
  info.EKollektorkreis += energie;
  info.EKollektorfeld += energie;
  if (flaeche == 0.0) return;
  info.EKollektorkreisspez = energie / flaeche;
  info.EKollektorfeldspez = info.EKollektorfeld / flaeche;
}

void MeldeKollektorfeldFehler(TAbstractKomp& feld, bool& gemeldet, const TSimZeit& zeit, const std::string& text) {
  if (gemeldet) return;
  gemeldet = true;
  const std::string name = feld.getKennungPtr()->Name.str();
  const std::string meldung = name + " : " + text;
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, meldung, name, {}, zeit.MinuteDesJahres);
  feld.getFehlerliste().push_back(std::move(fehler));
  DebugMeldung(meldung);
  feld.meldeRechenfehler(0, zeit);
}

void KollektorfeldVorausrechnen(TAbstractKomp* kreis, const TWetterDaten* wetter, bool& bereit, void* lage) {
  if (kreis == nullptr) return;
  TKollkreisEinstellung einstellung;
  einstellung.Standort = wetter;
  kreis->setparams(&einstellung);
  kreis->vorausrechne(nullptr, bereit, lage);
}
