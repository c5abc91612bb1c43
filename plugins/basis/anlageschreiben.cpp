#include "plugins/basis/anlageschreiben.h"

#include <filesystem>

#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

// A label: translated, with the translated colon unless it has one.
std::string beschriftung(const std::string& text) { return MitDoppelpunkt(Uebersetze(text)); }

}  // namespace

pugi::xml_node TAnlageSchreiben::neueGruppe(const char* bezeichner, const char* behaelter) {
  pugi::xml_node gruppe = m_wurzel.append_child("Gruppe");
  gruppe.append_child("Bezeichner").text().set(bezeichner);
  return gruppe.append_child(behaelter);
}

void TAnlageSchreiben::einzeiler(const std::string& text) {
  m_schreiber.XMLZeile(m_aktuell, "Einzeiler", text, TypText);
}

void TAnlageSchreiben::schreibeBildUndTitel() {
  m_aktuell = neueGruppe("Anlagenbild", "Variablen");
  const std::string bild = Anlagenbilddatei();
  std::error_code fehler;
  m_schreiber.XMLZeile(m_aktuell, "Bild", std::filesystem::exists(bild, fehler) ? bild : std::string(), TypText);
  m_aktuell = neueGruppe("Anlagendaten", "Felder");
  m_schreiber.XMLZeile(m_aktuell, "Titel", beschriftung(m_titel) + " " + m_name, TypText);
  m_schreiber.XMLZeileErgaenzen("Einzeiler", m_einzeiler, TypText);
}

void TAnlageSchreiben::schreibeHerstellerzeilen() {
  einzeiler(beschriftung(N_("Hersteller")) + " " + m_hersteller);
  if (!Trim(m_pruefberichtNr).empty()) einzeiler(beschriftung(N_("PruEfbericht Nr.")) + " " + m_pruefberichtNr);
  einzeiler(_("Dieser Kombispeicher wurde zusammen mit seiner Regelung an einem unabhaEngigen PruEfinstitut "
              "vermessen und gepruEft.") +
            " " +
            _("Im Rechenmodell von Quelvo wurden die Anlagenparameter durch Parameteridentifikation so angepasst, "
              "dass die Simulationsergebnisse mit den Messungen uEbereinstimmen.") +
            " " +
            _("Die angepassten Parameter in dieser Anlage sind daher fest eingestellt und nicht veraEnderbar. In "
              "diesem System betrifft das den gesamten Speicher, die Regelparameter des Kollektorfeldes und die "
              "Leistungsregelung der Kollektorkreispumpe.") +
            " " +
            _("Durch die PruEfung an diesem Institut und die Validierung der Simulation erhaElt die Anlage den Status "
              "eines gepruEften Firmensystems."));
}

void TAnlageSchreiben::schreibeKombispeicherBeispiel() {
  einzeiler(beschriftung(N_("Kombispeicher")) + " KS 700 Beispiel");
  einzeiler(beschriftung(N_("Volumen")) + " 698 l");
  einzeiler(beschriftung(N_("HoEhe/Durchmesser")) + " 2,48");
  einzeiler(beschriftung(N_("DaEmmung")));
  einzeiler(beschriftung(N_("StaErke der DaEmmung")) + " 120 mm");
  einzeiler(beschriftung(N_("WaErmeleitwert")) + " 0,035  W/(m*K)");
}
