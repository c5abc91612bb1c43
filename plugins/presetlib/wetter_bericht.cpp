// The weather component after a run and for the design assistant: the
// report section, the annual summary and the quick design.
#include <numbers>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/wetter.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;

}  // namespace

void TWetter::getmaininfo(TMainInfo& info) {
  if (messdatenMitGlobal()) {
    const TDatenimportRec& e = *m_messdaten;
    info.Standort = e.Standort;
    info.Wetterort = _("gemaESZ Datenimport");
    info.WetterBreitengrad = e.Breitengrad / GradProRad;
    info.WetterLaengengrad = e.Laengengrad / GradProRad;
    info.WetterEnergie = m_gemischtGlobal;
    info.WetterZeitzone = e.Zeitzone;
    return;
  }
  info.Standort = m_parameter.Standort;
  info.Wetterort = Kennung.Hersteller;
  info.WetterBreitengrad = m_parameter.Breitengrad;
  info.WetterLaengengrad = m_parameter.Laengengrad;
  info.WetterEnergie = m_parameter.JahressummeGlobal;
  info.WetterZeitzone = m_zeitzone;
}

// With measured irradiance the section shows the site and the annual
// figures of the measured data.
void TWetter::SchreibeBericht(pugi::xml_node& bericht) {
  std::string datensatz = Kennung.Hersteller.str();
  double breite = m_parameter.Breitengrad * GradProRad, laenge = m_parameter.Laengengrad * GradProRad;
  double global = m_parameter.JahressummeGlobal, diffus = m_parameter.JahressummeDiffus;
  double mittel = m_parameter.MittlereTemperatur;
  if (messdatenMitGlobal()) {
    datensatz = _("gemaESZ Datenimport");
    breite = m_messdaten->Breitengrad;
    laenge = m_messdaten->Laengengrad;
    global = m_gemischtGlobal;
    diffus = m_gemischtDiffus;
    mittel = m_gemischtMittel;
  }

  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber schreiber;
  schreiber.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  schreiber.XMLZeile(felder, "Bild", BerichtbildSichern(*this), "LL_IMAGE");
  schreiber.XMLZeileErgaenzen("leer1", "t", "LL_TEXT");
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Datensatz")), datensatz);
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Standort")), m_parameter.Standort.str());
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Breitengrad")), WertMitEinheit("Gr", -1, breite));
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("LaEngengrad")), LaengengradMitSeite(laenge));
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Jahressumme Globalstrahlung")), WertMitEinheit("specIrr", -1, global));
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Anteil Diffusstrahlung")),
                        global != 0 ? WertMitEinheit("PP", -1, diffus / global) : "---");
  schreiber.XMLTextWert(felder, MitDoppelpunkt(_("Mittlere AusZentemperatur")), WertMitEinheit("T", -1, mittel));
  schreiber.XMLText1Wert1Wert2Ergaenzen("", "", "");
  schreiber.XMLZeileErgaenzen("Einzeiler", "", "LL_TEXT");
}

// Mode 0 takes the assistant's weather and loads it, mode 1 answers with
// the weather and the design temperature, mode 2 takes the weather and its
// design temperature without loading.
void TWetter::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 0: {
      m_parameter.Wetterdatei = assi.Wetterdatei;
      m_parameter.Standort = assi.Standort;
      m_parameter.Hersteller = "Morvek";
      bool bereit = false;
      vorausrechne(nullptr, bereit, nullptr);
      break;
    }
    case 1:
      assi.Wetterdatei = m_parameter.Wetterdatei;
      assi.Standort = m_parameter.Standort;
      assi.Normaussentemperatur = DateiHatAuslegungstemperatur() ? AuslegungstemperaturDerDatei() : MinimaleTemperatur();
      break;
    case 2: {
      m_parameter.Wetterdatei = assi.Wetterdatei;
      loeseDateiAuf();
      m_parameter.Standort = assi.Standort;
      // The stamp of special-edition files is fixed in the weather-file
      // readers; another one cannot be taken over.
      if (!assi.Erstellerkennung.leer())
        DebugMeldung("Erstellerkennung \"" + assi.Erstellerkennung.str() + "\" fuer .wbs-Dateien nicht uebernommen");
      double temperatur = 0;
      if (leseAuslegungstemperatur(temperatur)) {
        m_parameter.Normaussentemperatur = temperatur;
        m_parameter.NormTempAusMinimum = 0;
      } else {
        m_parameter.Normaussentemperatur = MinimaleTemperatur();
        m_parameter.NormTempAusMinimum = 1;
      }
      break;
    }
    default:
      break;
  }
}
