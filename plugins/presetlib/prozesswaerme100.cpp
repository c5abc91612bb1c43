// The process-heat load with a fixed flow: identity, defaults, the step,
// the annual summary and the report section.
#include "plugins/presetlib/prozesswaerme100.h"

#include <algorithm>
#include <typeinfo>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/prozesswaerme.h"
#include "plugins/presetlib/wwrechnung.h"

namespace {

// Runs a heat load that calculates no demand of its own: while the owner switches it on, its power
// follows from a constant flow and the lift of the offered supply over a fixed return. init
// registers four result records, which rechne fills by position and getmaininfo searches by short
// name. The operating days never influence a step; they reach only the stored count, the annual
// summary and the report.
constexpr int32_t Klassenindex = 19;

// Result records in the order of registration.
enum : size_t { ErgVorlauf, ErgRuecklauf, ErgLeistung, ErgStrom };

}  // namespace

void TProzesswaerme100::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  // Both lines stand before the early return, so an init without `voll` also knows where the
  // parameters lie and how long they are (384 bytes, packed).
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // The order of these four calls must match the enum above, because rechne indexes m_ergrecs with
  // it; swapping two would put values under the wrong name.
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecImmerAusgeben, N_("Vorlauftemperatur"), N_("T-PW VL"), 0);
  ergebnis(0, ErgrecImmerAusgeben, N_("RuEcklauftemperatur"), N_("T-PW RL"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energielieferung"), N_("E-PW"), 202);
  ergebnis(7, ErgrecImmerAusgeben, N_("Volumenstrom"), N_("Vp-PW"), 0);
  // Holds for exactly this class; a derived class does not get this palette picture and caption.
  if (typeid(*this) == typeid(TProzesswaerme100)) {
    m_palettenbildNummer = 1;
    m_palettenbeschriftung = _("Warmwasserbedarf");
  }
  if (!voll) return;
  Kennung.Name = "ProzesswaErme mit 100% Deckung";
  Kennung.Klassengruppe = "ProzesswaErme100";
  Kennung.Klassenname = "TProzesswaerme100";
  Kennung.Klassenindex = Klassenindex;
  Kennung.AnzahlUnterkomponenten = 0;
}

void TProzesswaerme100::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  // Higher modes leave the parameters as they are after the base class has had its turn.
  if (modus > 1) return;
  TProzesswaerme100Parameter& p = m_parameter;
  p.RuecklaufTemperatur = 20;
  p.Volumenstrom = 1;
  std::fill(std::begin(p.Betriebstage), std::end(p.Betriebstage), uint8_t{1});
}

void TProzesswaerme100::getmaininfo(TMainInfo& info) {
  const TProzesswaerme100Parameter& p = m_parameter;
  info.Prozesswaerme.Ruecklauf = p.RuecklaufTemperatur;
  info.Prozesswaerme.Volumenstrom = p.Volumenstrom;
  // Counted afresh from the day table, since m_betriebstage stays 0 until vorausrechne has run.
  info.Prozesswaerme.Betriebstage = ZaehleBetriebstage(std::span<const uint8_t, 365>(p.Betriebstage));
  if (const Ergrec* e = findeErgrecKurz("E-PW")) info.ELieferPW = e->Jahr;
}

void TProzesswaerme100::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
}

void TProzesswaerme100::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                              TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void TProzesswaerme100::vorausrechne(void*, bool&, void*) {
  m_betriebstage = ZaehleBetriebstage(std::span<const uint8_t, 365>(m_parameter.Betriebstage));
}

// The owner learns the return and the flow also while the load is off, so
// that it can size its pipes; only the results show the load standing.
void TProzesswaerme100::rechne(const TSimZeit& zeit, void* schritt) {
  TStdKomp::rechne(zeit, schritt);
  if (schritt == nullptr) return;
  auto& r = *static_cast<Prozesswaerme100Schnittstelle*>(schritt);
  const TProzesswaerme100Parameter& p = m_parameter;
  const bool ein = r.Eingeschaltet != 0;
  // This switched flow feeds only the results; the owner's record gets the parameter itself.
  const double strom = ein ? double{p.Volumenstrom} : 0.0;
  r.Ruecklauf = p.RuecklaufTemperatur;
  r.Massenstrom = p.Volumenstrom;
  m_ergrecs[ErgVorlauf]->Wert = r.Vorlauf;
  m_ergrecs[ErgRuecklauf]->Wert = p.RuecklaufTemperatur;
  // With 60 °C supply, 20 °C return and 1 kg/s this gives 40 x 1 x 4,180 = 167,200 W.
  m_ergrecs[ErgLeistung]->Wert = ein ? (r.Vorlauf - p.RuecklaufTemperatur) * strom * WasserWaermekapazitaet : 0.0;
  m_ergrecs[ErgStrom]->Wert = strom;
}

void TProzesswaerme100::showdialog(int32_t& code, void* daten) {
  ZeigeProzesswaermedialog("TProzesswaerme100DLG", *this, code, daten);
}

void TProzesswaerme100::SchreibeBericht(pugi::xml_node& bericht) {
  const TProzesswaerme100Parameter& p = m_parameter;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "s", "LL_TEXT");
  s.XMLTextWert(felder, _("RuEcklauftemperatur"), WertMitEinheit("T", -1, p.RuecklaufTemperatur));
  // The parameter is per second and the report shows it per hour: 1 becomes 3,600.
  s.XMLTextWert(felder, _("Volumenstrom"), WertMitEinheit("Vpunkt", -1, p.Volumenstrom * 3600));
  SchreibeBetriebstage(s, felder, std::span<const uint8_t, 365>(p.Betriebstage));
  s.XMLTextWertErgaenzen("", "");
}

void TProzesswaerme100::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  // Set after the base call, so that whatever the base answered in `flag` is overridden.
  flag = true;
}
