// The heating circuits after a run and for the design assistant: the annual
// summary, the report section, the quick design and the configuration.
#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/heizkreis.h"

// The base class fills the figures first; the -1 marks then overwrite the figure of an unused
// circuit, so the order matters.
void THeizkreis::getmaininfo(TMainInfo& info) {
  TStandardHeizkreis::getmaininfo(info);
  const THeizkreisParameter& p = m_parameter;
  const bool prozentual = p.Prozaufteilung != 0;
  // Only the exact end values count as unused. With fixed shares and an HT share of 0, HzgBedarfHT
  // becomes -1 and HzgBedarfNT keeps its figure; a share of 0.5 keeps both.
  if (prozentual ? p.ProzHochtemperatur == 1 : p.Grundlastbis == 0) info.HzgBedarfNT = -1;
  if (prozentual ? p.ProzHochtemperatur == 0 : p.Grundlastbis == 1) info.HzgBedarfHT = -1;
  info.HzgP_Ausl = m_heizlast;
}

// Both circuits are listed with their design temperatures whether or not they take part. The calls
// that extend a row get no node and rely on the row the writer `s` began before, so their order
// shapes the section.
void THeizkreis::SchreibeBericht(pugi::xml_node& bericht) {
  const THeizkreisParameter& p = m_parameter;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;
  const auto temperatur = [](double t) { return WertMitEinheit("T", -1, t); };
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "(", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Hochtemperatur-Heizkreis"), "LL_TEXT");
  s.XMLTextWertErgaenzen(_("Vorlauftemperatur"), temperatur(p.Vorlauf1));
  s.XMLTextWert(felder, _("RuEcklauftemperatur"), temperatur(p.Ruecklauf1));
  s.XMLZeile(felder, "leer", "..", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Niedertemperatur-Heizkreis"), "LL_TEXT");
  s.XMLTextWertErgaenzen(_("Vorlauftemperatur"), temperatur(p.Vorlauf2));
  s.XMLTextWert(felder, _("RuEcklauftemperatur"), temperatur(p.Ruecklauf2));
  s.XMLZeile(felder, "leer", ".,", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Aufteilung auf die Heizkreise"), "LL_TEXT");
  // Only the split in force is printed, as the HT share or as the base load limit.
  if (p.Prozaufteilung != 0)
    s.XMLTextWertErgaenzen(_("Anteil des HT-Kreises bei prozentualer Aufteilung auf die Kreise"),
                           WertMitEinheit("PP", -1, p.ProzHochtemperatur));
  else
    s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Niedertemperaturkreis als Grundlast bis")),
                           WertMitEinheit("PP", -1, p.Grundlastbis) + _(" der Tagesspitze"));
}

// Heating types of the assistant: 0 radiators, 1 floor heating, 2 both.
void THeizkreis::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  THeizkreisParameter& p = m_parameter;
  if (modus == 1) {
    // Each mixed split is reported as type 2, so the exact share is lost: 0.3 is told as 2, and
    // taking 2 back in mode 2 sets 0.5.
    assi.Heizungsart = p.ProzHochtemperatur == 1 ? 0 : p.ProzHochtemperatur == 0 ? 1 : 2;
  } else if (modus == 2 && assi.Heizungsart <= 2) {
    // Indexed by the heating type, so the check against 2 above must fit the table's length. Type
    // 0 gives HT 1 and NT 0.
    constexpr double HTAnteil[] = {1, 0, 0.5};
    p.ProzHochtemperatur = HTAnteil[assi.Heizungsart];
    p.ProzNiedertemperatur = 1 - p.ProzHochtemperatur;
    setzeAnteile();
  }
}

void THeizkreis::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  THeizkreisParameter& p = m_parameter;
  // The reader works on a bool, so the flag passes through a local variable and is stored back as
  // 1 or 0.
  bool prozentual = p.Prozaufteilung != 0;
  leser->LeseBool("Prozaufteilung", prozentual);
  p.Prozaufteilung = prozentual ? 1 : 0;
  p.ProzNiedertemperatur = leser->LeseFloatWert("ProzNiedertemperatur", p.ProzNiedertemperatur);
  p.ProzHochtemperatur = leser->LeseFloatWert("ProzHochtemperatur", p.ProzHochtemperatur);
  p.Vorlauf1 = leser->LeseFloatWert("Vorlauf1", p.Vorlauf1);
  p.Ruecklauf1 = leser->LeseFloatWert("Ruecklauf1", p.Ruecklauf1);
  p.Vorlauf2 = leser->LeseFloatWert("Vorlauf2", p.Vorlauf2);
  p.Ruecklauf2 = leser->LeseFloatWert("Ruecklauf2", p.Ruecklauf2);
  // Runs after all values are read, because the shares and active flags depend on the split and on
  // the four temperatures together. The design flows follow only with the next initrechne.
  setzeAnteile();
}
