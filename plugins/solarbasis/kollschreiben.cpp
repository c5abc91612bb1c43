/*
 * Writes two kinds of report sections as XML rows through the caller's TBerichtSchreiber. Calls
 * ending in Ergaenzen add to the row started last, while those given a node start a row there, so
 * the order of calls decides where a value lands. The writer is held by reference and must outlive
 * both classes. TKollSchreiben reads its public fields at the time of each call;
 * TSchreibeunterkompName gathers names between its title and Schreibe.
 */
#include "plugins/solarbasis/kollschreiben.h"

#include <filesystem>
#include <system_error>

#include "foundation/berichte/berichtbild.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"

namespace {
constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_IMAGE";
}  // namespace

// Leaves the title row as the current one, so the next Ergaenzen call still writes into it.
pugi::xml_node TKollSchreiben::NeueGruppe() {
  const pugi::xml_node felder = XMLGruppe(Berichtsknoten);
  m_schreiber.XMLZeile(felder, "Titel", Titel, TypText);
  m_schreiber.XMLZeileErgaenzen("Bild", GespeichertesBerichtsbild(Bildquelle, Bildquelle, Bildname, ".bmp"), TypBild);
  m_schreiber.XMLZeileErgaenzen("leer1", ".", TypText);
  return felder;
}

// Looks the container up afresh each time instead of storing it. Berichtsknoten must therefore be
// the parent of the sections here, with the wanted section as its last child; otherwise pugixml
// yields an empty node.
pugi::xml_node TKollSchreiben::FelderKnoten() const { return Berichtsknoten.last_child().child("Felder"); }

void TKollSchreiben::SchreibeVolumenstrom(bool neueGruppe) {
  // Without a new group Berichtsknoten itself has to be the row container, and the first value
  // joins whatever row the caller started last.
  const pugi::xml_node container = neueGruppe ? NeueGruppe() : Berichtsknoten;
  m_schreiber.XMLTextWertErgaenzen(MitDoppelpunkt(_("Volumenstrom")), WertMitEinheit("Vpunkt", -1, Volumenstrom));
  m_schreiber.XMLTextWert(container, MitDoppelpunkt(_("Spezifischer Volumenstrom")),
                          WertMitEinheit("Vpunkt", -1, SpezVolumenstrom) + _(" pro KollektorflaEche"));
}

void TKollSchreiben::SchreibeArmaturen() {
  m_schreiber.XMLTextWert(FelderKnoten(), MitDoppelpunkt(_("Anzahl der ungedaEmmten Armaturen")),
                          std::to_string(AnzahlArmaturen));
}

// The first three calls extend the current row, so a row must have been started before, by
// SchreibeVolumenstrom or SchreibeArmaturen in the usual order.
void TKollSchreiben::SchreibeWaermetraegerRegelung() {
  m_schreiber.XMLZeileErgaenzen("Zwischentitel", "", TypText);
  m_schreiber.XMLZeileErgaenzen("Einzeiler", "", TypText);
  m_schreiber.XMLTextWertErgaenzen(_("WaErmetraEger: Wasser mit"),
                                   WertMitEinheit("PP", -1, Glykolanteil) + " " + _("Polypropylenglycol"));
  m_schreiber.XMLTextWert(FelderKnoten(), MitDoppelpunkt(_("WaErmekapazitaEt der Mischung")),
                          WertMitEinheit("WKap", -1, Waermekapazitaet));
  // Starts a fresh row, which then takes the control heading, its sentence and the switch-on
  // difference.
  m_schreiber.XMLZeile(FelderKnoten(), "leer", "0", TypText);
  m_schreiber.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(_("Regelung")), TypText);
  m_schreiber.XMLZeileErgaenzen(
      "Einzeiler",
      _("Die Kollektorkreispumpe wird in AbhaEngigkeit von der Temperaturdifferenz der Kollektorvorlauftemperatur "
        "zur Speicherbezugstemperatur geregelt."),
      TypText);
  m_schreiber.XMLTextWertErgaenzen(MitDoppelpunkt(_("Einschalten oberhalb der Differenz")),
                                   WertMitEinheit("DT", -1, Einschaltdifferenz));
}

void TKollSchreiben::SchreibeAusschaltSpreizung() {
  // This sentence is finished by the label of the next row, so the two rows must stay together and
  // in this order.
  m_schreiber.XMLZeile(FelderKnoten(), "Einzeiler", _("Die Kollektorkreispumpe wird ausgeschaltet, wenn die"),
                       TypText);
  m_schreiber.XMLTextWert(FelderKnoten(), _("Spreizung am WaErmetauscher im PrimaErkreis "),
                          WertMitEinheit("DT", -1, Ausschaltdifferenz));
}

void TKollSchreiben::SchreibeAusschaltDifferenz() {
  m_schreiber.XMLTextWert(FelderKnoten(), MitDoppelpunkt(_("Ausschalten unterhalb der Differenz")),
                          WertMitEinheit("DT", -1, Ausschaltdifferenz));
}

// The row is written at once, so report node, picture source or file and Bildname must be set
// before; later changes do not reach it.
void TSchreibeunterkompName::SetTitel(const std::string& titel) {
  m_titel = titel;
  SchreibeTitelUndBild();
}

void TSchreibeunterkompName::SchreibeTitelUndBild() {
  // Drops the names of the previous section, so one object can write several in turn; Schreibe
  // itself leaves the list as it is.
  m_namen.clear();
  const pugi::xml_node felder = XMLGruppe(Berichtsknoten);
  m_schreiber.XMLZeile(felder, "Titel", m_titel, TypText);
  m_schreiber.XMLZeileErgaenzen("Bild", bildwert(), TypBild);
  m_schreiber.XMLZeileErgaenzen("leer1", " ", TypText);
}

// A picture source takes precedence, and Bilddatei is then not looked at. The error code keeps an
// unreadable path from throwing; it gives "-" like a missing file.
std::string TSchreibeunterkompName::bildwert() const {
  if (m_bildquelle != nullptr) return GespeichertesBerichtsbild(m_bildquelle, m_bildquelle, Bildname, ".bmp");
  std::error_code fehler;
  const bool vorhanden = !Bilddatei.empty() && std::filesystem::is_regular_file(Bilddatei, fehler);
  return vorhanden ? Bilddatei : "-";
}

void TSchreibeunterkompName::AddName(const std::string& name) { m_namen.push_back(name); }

// Goes into the current row, so no other row may be started through the same writer between
// SetTitel and this call. The names "A" and "B" give "A, B".
void TSchreibeunterkompName::Schreibe() {
  std::string namen;
  for (size_t i = 0; i < m_namen.size(); ++i) namen += (i == 0 ? "" : ", ") + m_namen[i];
  m_schreiber.XMLZeileErgaenzen("Zwischentitel", Untertitel, TypText);
  m_schreiber.XMLTextWertErgaenzen(namen, "");
}
