// The external heat exchanger as a component: identity and results,
// defaults, the exchange ids, its report section and load-list lines.
#include "plugins/storagelib/externerwt.h"

#include <cstring>

#include <pugixml.hpp>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 30;  // row of storagelib's class table
// Only marked for translation here; SchreibeBericht translates the name when it writes the title.
constexpr const char* Standardname = N_("Externer WaErmetauscher");

constexpr uint8_t DatenIdReserveblock = 0;
constexpr uint8_t DatenIdKAWert = 8;
constexpr uint8_t DatenIdErgebnisseSchalten = 5;
constexpr uint8_t DatenIdMitFuehler = 19;
constexpr uint8_t DatenIdLuftWasser = 24;

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_IMAGE";

}  // namespace

// With voll false only the parameter block, the results and the pump side are set up, and the
// identity in Kennung is left as the base call made it.
void TexternerWT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  // The base gets a pointer to the member itself and its size, so Parameter must keep its packed
  // layout for the raw block to stay readable.
  Parameterblock = &Parameter;
  Kennung.Parametergroesse = sizeof Parameter;
  // Long names are translated at once by _, short names are only marked by N_. The balance code
  // stays 0 unless a result passes its own.
  const auto ergebnis = [this](int32_t art, const std::string& langname, const char* kurzname,
                               uint8_t bilanz = 0) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecImmerAusgeben, langname, kurzname, bilanz);
  };
  ergebnis(1, _("UEbertragene Energie"), N_("E-WT"));
  ergebnis(17, _("Vorlauftemperatur PrimaErkreis"), N_("T-WT VL primaEr"));
  ergebnis(17, _("RuEcklauftemperatur PrimaErkreis"), N_("T-WT RL primaEr"));
  ergebnis(17, _("RuEcklauftemperatur SekundaEr"), N_("T-WT RL sekundaEr"));
  ergebnis(17, _("Vorlauftemperatur SekundaEr"), N_("T-WT VL sekundaEr"));
  ergebnis(14, _("WaErmestrom PrimaErkreis"), N_("Wp-WT primaEr"));
  ergebnis(14, _("WaErmestrom SekundaErkreis"), N_("Wp-WT sekundaEr"));
  ergebnis(0, _("Vorlauftemperatur PrimaErkreis nach Beimischung"), N_("T-WT VL n. Beim."));
  // Heat of a given primary side that the secondary side could not take: a loss.
  ergebnis(1, _("Nicht uEbertragene WaErme"), N_("WV-WT"), 201);
  PumpeLinks = true;
  if (!voll) return;
  Kennung.Klassengruppe = "externerWT";
  Kennung.Klassenname = "TexternerWT";
  Kennung.Klassenindex = Klassenindex;
  Kennung.Hersteller = " ";
  Kennung.Typ = " ";
  Kennung.Dateiname = "";
  // The placeholder text counts as no name, just like an empty string.
  Kennung.Name = name.empty() || name == "sollte uEberschrieben werden" ? Standardname : name;
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
  // The library choice of the dialog belongs to the expert mode, a setting
  // of the host that is not part of the paths record: it is not offered.
  Kennung.Auswaehlbar = 0;
}

// Both variant flags are cleared in every mode, before the base call, so exchange ids 19 and 24
// have to be sent after the defaults, not before.
void TexternerWT::setzedefaultwerte(int32_t modus, void* daten) {
  mitFuehler = false;
  LuftWasser = false;
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    TexternerWTdata& p = Parameter;
    // With Spezifisch 1 the kA comes from power and dTlog, so kAWert below is only a starting
    // value for a later switch to a fixed kA.
    p.Spezifisch = 1;
    p.kAWert = 10000.0;
    p.dTlog = 5.0;
    p.PumpeRechts = 1;
    p.Nennvolumenstrom = 606.0;
    p.Nennvolumenstrom2 = 606.0;
    // The nominal values fit together: both sides span 50 K, and 606 l/h at 4180 J/(kg K) carry
    // about 35.2 kW over that span. The sides lie 5 K apart at both ends (65 to 60, 15 to 10),
    // which is the dTlog of 5.
    p.Nennleistung = 35000.0;
    p.NennTPrimVL = 65.0;
    p.NennTPrimRL = 15.0;
    p.NennTSekVL = 60.0;
    p.NennTSekRL = 10.0;
    p.Beimischzuschlag = 6.0;
  } else if (modus == 4 && daten != nullptr) {
    // The cast is unchecked, so mode 4 requires a Vorgabesatz. A WT_DT of 0 or less leaves dTlog
    // as it was; no other parameter is touched here.
    const double dt = static_cast<const Vorgabesatz*>(daten)->WT_DT;
    if (dt > 0) Parameter.dTlog = dt;
  }
}

void TexternerWT::setparams(TSatz daten) {
  const auto* parameter = empfangeSatz<TWTParameter>(daten);
  // Without a usable record nothing changes, neither the pumps nor the result names.
  if (parameter == nullptr) return;
  const TWTParameter& satz = *parameter;
  Parameter.PumpeRechts = satz.PumpeRechts;
  // The key has to be stored first, because the renaming gets only the component and reads the key
  // from there.
  setDetailschluessel(satz.Detailschluessel.str());
  ErgrecNamenMitDetail(*this);
  // The left pump is run state and is not saved, unlike PumpeRechts, which goes into the parameter
  // block.
  PumpeLinks = satz.PumpeLinks != 0;
}

void TexternerWT::getparams(TSatz daten) {
  if (auto* volumenstrom = empfangeSatz<double>(daten))
    *volumenstrom = Parameter.Spezifisch == 0 ? Parameter.Nennvolumenstrom : 0.0;
}

void TexternerWT::geturkompdata(uint8_t id, void* daten) {
  if (daten == nullptr) return;
  if (id == DatenIdReserveblock && Parameter.PumpeRechts == 0) {
    // The caller's doubles 20 to 47 take the block's doubles 2 to 29, then
    // its doubles 41 and 43 the block's first two.
    auto* werte = static_cast<double*>(daten);
    // Block index i lands at i + 18, so index 2 goes to 20 and index 29 to 47. The two assignments
    // below must follow the copy, since they replace what it put at 41 and 43, the block's indices
    // 23 and 25.
    std::memcpy(werte + 20, Parameter.Reserveblock + 2, 28 * sizeof(double));
    werte[41] = Parameter.Reserveblock[0];
    werte[43] = Parameter.Reserveblock[1];
  } else if (id == DatenIdKAWert) {
    // Copies the raw eight bytes, so the caller must provide room for a double.
    std::memcpy(daten, &Parameter.kAWert, sizeof Parameter.kAWert);
  }
}

void TexternerWT::seturkompdata(uint8_t id, void* daten) {
  TStdKomp::seturkompdata(id, daten);
  if (id == DatenIdErgebnisseSchalten) {
    // Only a byte of 0 has an effect. Any other value leaves the results as they are and does not
    // switch them on again.
    if (daten != nullptr && *static_cast<const uint8_t*>(daten) == 0)
      for (auto& e : m_ergrecs) e->Ausgabe = ErgrecNichtAusgeben;
  } else if (id == DatenIdMitFuehler) {
    // Ids 19 and 24 act by their number alone and ignore daten. They can only set a variant;
    // setzedefaultwerte takes it back.
    mitFuehler = true;
    m_verwaltung.Flag[2] = 0;
    m_verwaltung.Flag[3] = 0;
  } else if (id == DatenIdLuftWasser) {
    LuftWasser = true;
  } else if (id == DatenIdFesterKAWert && daten != nullptr) {
    // Clearing Spezifisch makes the given kA count instead of one derived from dTlog. It also
    // makes getparams report Nennvolumenstrom instead of 0.
    Parameter.Spezifisch = 0;
    std::memcpy(&Parameter.kAWert, daten, sizeof Parameter.kAWert);
  }
}

void TexternerWT::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TexternerWTDlg", *this, code, daten);
}

bool TexternerWT::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  // The base test runs for every variant, so whatever it writes to gefunden remains even when the
  // result is then false. Callers have to go by the return value.
  const bool getroffen = TStdKomp::isSelected(punkt, gefunden);
  return LuftWasser && getroffen;
}

bool TexternerWT::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  return true;
}

bool TexternerWT::getladeinfoZeile(Ladeinfo& info) {
  // The cells must keep the order of the columns in getladeinfoKopf: manufacturer, type, name.
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  return true;
}

void TexternerWT::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  const std::string bild = GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
  // The Ergaenzen calls take no node and build on what the same writer s wrote before, so their
  // order after the title line matters.
  s.XMLZeileErgaenzen("Bild", bild, TypBild);
  s.XMLZeileErgaenzen("leer1", "9", TypText);
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Typ")), Uebersetze(Kennung.Typ.str()));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Hersteller")), Kennung.Hersteller.str());
  // PMax, kA and Temperaturdifferenz are values of the last run, not saved parameters, and start
  // at 0, so they need not match Parameter after an edit.
  s.XMLTextWert(felder, MitDoppelpunkt(_("Maximale Leistung")), WertMitEinheit("Pth", -1, PMax));
  s.XMLTextWert(felder, MitDoppelpunkt(_("kA-Wert")), WertMitEinheit("spVer", -1, kA));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Temperaturspreizung")), WertMitEinheit("DT", -1, Temperaturdifferenz));
}
