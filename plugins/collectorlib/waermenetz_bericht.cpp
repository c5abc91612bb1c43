// The pipe network's report section and its picture while a variant runs.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/schreibenetz.h"
#include "plugins/collectorlib/waermenetz.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_IMAGE";

// Total length, pipe length, diameter, wall and insulation thickness all pass through here, so a
// change of the unit key shifts every length in the section together.
std::string laenge(double wert) { return WertMitEinheit("l", -1, wert); }

// The bars of the flow and the return line on the picture [pixels].
constexpr TRechteck BalkenVL{0, 25, 200, 35};
constexpr TRechteck BalkenRL{0, 55, 200, 65};

}  // namespace

std::string TSchreibeNetz::bildwert() const {
  std::error_code fehler;
  // The overload with an error code yields false instead of throwing when the path cannot be
  // queried, so an unreachable folder ends in "-" and does not break off the report.
  return !Ersatzbild.empty() && std::filesystem::is_regular_file(Ersatzbild, fehler) ? Ersatzbild : "-";
}

// Walks the same list twice, dimensions first and laying and insulation second, so row k of both
// blocks belongs to the same pipe and the order must not change in between. Two pipes give a
// heading, two value rows each followed by a spacer, a second heading and two more rows; an empty
// list leaves just the two headings.
void TSchreibeNetz::schreibeAbschnitte(pugi::xml_node felder, const std::vector<TRohr>& rohre, bool eigeneKopfzeile) {
  const std::string l = MitDoppelpunkt(_("LaEnge")), d = MitDoppelpunkt(_("Durchmesser")),
                    s = MitDoppelpunkt(_("Wanddicke"));
  if (eigeneKopfzeile)
    m_schreiber.XMLText1Wert1Wert2(felder, l, d, s);
  else
    m_schreiber.XMLText1Wert1Wert2Ergaenzen(l, d, s);
  for (const TRohr& r : rohre) {
    m_schreiber.XMLText1Wert1Wert2(felder, laenge(r.Laenge), laenge(r.Durchmesser), laenge(r.Wanddicke));
    m_schreiber.XMLZeile(felder, "leer", ZufallsText(), TypText);
  }
  m_schreiber.XMLText1Wert1Wert2Ergaenzen(MitDoppelpunkt(_("Verlegung")), MitDoppelpunkt(_("DaEmmdicke")),
                                          MitDoppelpunkt(_("DaEmmung")));
  for (const TRohr& r : rohre)
    m_schreiber.XMLText1Wert1Wert2(felder, r.Verlegung, laenge(r.Daemmdicke),
                                   WertMitEinheit("spVerK", -1, r.LambdaDaemmung));
}

// The calls run in the order of the rows. Those ending in Ergaenzen are given no node, so each has
// to stay behind the call it continues.
void TSchreibeNetz::Schreibe() {
  pugi::xml_node felder = XMLGruppe(Berichtsknoten);
  m_schreiber.XMLZeile(felder, "Titel", Titel, TypText);
  m_schreiber.XMLZeileErgaenzen("Bild", bildwert(), TypBild);
  m_schreiber.XMLZeileErgaenzen("leer1", ".abc", TypText);
  m_schreiber.XMLTextWertErgaenzen(_("LaEnge des Netzes"), laenge(Laenge));
  m_schreiber.XMLTextWert(felder, _("Volumen"), WertMitEinheit("Liter", -1, Volumen));
  m_schreiber.XMLTextWert(felder, _("Verluste"), WertMitEinheit("spVer", -1, Verlust));
  m_schreiber.XMLTextWert(felder, _("Werkstoff"), Werkstoff);
  // Width eight with two decimals, so 12 fittings appear as 12.00 with leading blanks.
  m_schreiber.XMLTextWert(felder, _("Anzahl der Armaturen"), Format("%8.2f", {AnzahlArmaturen}));
  m_schreiber.XMLTextWert(felder, _("Verluste/Armatur"), WertMitEinheit("spVer", -1, VerlustJeArmatur));
  m_schreiber.XMLTextWert(felder, "", "");
  m_schreiber.XMLZeile(felder, "leer", "0ae", TypText);
  m_schreiber.XMLZeileErgaenzen("Einzeiler", Ueberschrift, TypText);
  m_schreiber.XMLZeileErgaenzen("Zwischentitel", _("Rohrabschnitte Vorlauf"), TypText);
  schreibeAbschnitte(felder, Vorlauf, true);
  m_schreiber.XMLZeile(felder, "leer", "ade", TypText);
  m_schreiber.XMLZeileErgaenzen("Zwischentitel", _("Rohrabschnitte RuEcklauf"), TypText);
  schreibeAbschnitte(felder, Ruecklauf, false);
  m_schreiber.XMLText1Wert1Wert2(felder, "", "", "");
}

// Fills the whole record before Schreibe reads it. The totals come from the parameters and not
// from the state of the run, so no step needs to have been calculated.
void Twaermenetz::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber schreiber;
  TSchreibeNetz s(schreiber);
  s.Berichtsknoten = bericht;
  s.Titel = Uebersetze(Kennung.Name.str());
  s.Bildname = Kennung.Klassenname.str();
  s.Ersatzbild = Pfade().Bilderpfad + NetzBerichtsbild;
  const TNetzSummen summen = Summen(m_parameter);
  s.Volumen = summen.Volumen;
  s.Verlust = summen.Verlust;
  s.Laenge = summen.Laenge;
  s.Werkstoff = WerkstoffText();
  s.AnzahlArmaturen = m_parameter.AnzahlArmaturen;
  s.VerlustJeArmatur = m_parameter.VerlustJeArmatur;
  s.Ueberschrift = MitDoppelpunkt(_("Das Netz besteht aus folgenden Abschnitten"));
  const Tverlegeart verlegung;
  const auto sammle = [&](const TRohrabschnitt* abschnitte, std::vector<TRohr>& rohre) {
    for (size_t i = 0; i < AbschnitteJeLeitung; ++i) {
      const TRohrabschnitt& a = abschnitte[i];
      // A length of exactly zero marks an unused slot. It is skipped and does not end the list, so
      // lengths of 10, 0 and 5 give two rows, 10 and 5.
      if (a.Laenge == 0.0) continue;
      // The values are matched to the members of TRohr by position; two swapped numbers would
      // still compile and show up in the wrong column.
      rohre.push_back({a.Laenge, a.Durchmesser, a.Wanddicke, a.Daemmdicke, a.LambdaDaemmung,
                       verlegung.Text(a.Verlegung)});
    }
  };
  sammle(m_parameter.Vorlauf, s.Vorlauf);
  sammle(m_parameter.Ruecklauf, s.Ruecklauf);
  s.Schreibe();
}

// Without the flag nothing happens and untenRechts keeps the value the caller gave it.
void Twaermenetz::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  if (flag) TStdKomp::initpaint(ursprung, untenRechts, flag);
}

// Draws the bars on a working picture and copies that to the target in one go, so the component's
// own picture stays free of them. Without a target, a picture or a working surface nothing is
// drawn.
void Twaermenetz::paintsimul(TZeichenflaeche* flaeche) {
  TBild* bild = getBild();
  if (flaeche == nullptr || bild == nullptr) return;
  TZeichenflaeche* arbeit = Arbeitskopie(m_arbeitsbild, *bild);
  if (arbeit == nullptr) return;
  const auto balken = [arbeit](const TRechteck& r, double grad) { arbeit->FuelleRechteck(r, Temperaturfarbe(grad)); };
  // The colours follow the node temperatures of the last calculated step; before the first one
  // both lines show their common start temperature.
  balken(BalkenVL, m_zustand.VL.TKnoten);
  balken(BalkenRL, m_zustand.RL.TKnoten);
  flaeche->KopiereBild(m_bereich, *m_arbeitsbild);
}
