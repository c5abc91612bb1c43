// The base of the storage-centred systems: their places, the common part of
// a component's set-up and loading, the room temperature, the energy
// balance's exchange and schema, the report section and the dialog.
#include "plugins/plantlib/pufferanlagenbasis.h"

#include <cstring>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/speicherkorrektur.h"
#include "plugins/plantlib/satypa.h"

namespace {

// Carries the shared frame that a concrete storage-centred system fills in with its own place
// rules, parameter block and balance. Set-up runs beginneInit first, then for a full form
// richteKennungUndPlaetzeEin, which makes the places and has them bound to role pointers. Those
// pointers do not own the components and may be null, so a run's set-up has to check them before
// use. Data ids carry values in and out: the room temperature goes into the system's block, and
// the energy balance feeds the schema.
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";
constexpr int32_t DialogDatenimport = -299;

}  // namespace

// An index past the end gives null instead of failing; KeinPlatz, the largest size_t, relies on
// this to leave a role unbound.
TAbstractKomp* TPufferanlage::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TPufferanlage::bindePufferplaetze() { bindePufferplaetze(TPufferplatzordnung{}); }

void TPufferanlage::bindePufferplaetze(const TPufferplatzordnung& o) {
  Wetterkomponente = platz(o.Wetter);
  heizwaerme = platz(o.Heizwaerme);
  heizkreis = platz(o.Heizkreis);
  pufferspeicher = platz(o.Speicher);
  kessel = platz(o.Kessel);
  FWstation = platz(o.Station);
}

void TPufferanlage::beginneInit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                int32_t x, int32_t y, void* block, size_t blockgroesse, void* schritt,
                                size_t schrittgroesse) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // Cleared even when no places are made, so that no role points at a component before
  // setzekomponenten binds it.
  Wetterkomponente = heizwaerme = heizkreis = pufferspeicher = kessel = FWstation = nullptr;
  // Only the address is kept: the block belongs to the concrete system and must live as long as
  // the component.
  Parameterblock = block;
  Kennung.Parametergroesse = static_cast<int32_t>(blockgroesse);
  FuegePufferergebnisseHinzu(m_ergrecs);
  RegistriereSchrittzustand(schritt, schrittgroesse);
}

void TPufferanlage::richteKennungUndPlaetzeEin(const std::string& name, const char* klassenname, int32_t klassenzeile,
                                               const char* hersteller, const char* merkmale) {
  SetzeSystemkennung(Kennung, name, klassenname, klassenzeile, merkmale != nullptr ? merkmale : Merkmale, hersteller);
  // Places are bound by index, so the order of Platzregeln() decides which role each one gets;
  // binding has to follow once all exist.
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  setzekomponenten();
}

bool TPufferanlage::PlaetzeFuerEinrichtung(bool vollstaendig, const char* klasse) {
  if (!vollstaendig)
    DebugMeldung(std::string(klasse) + ": ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
  return vollstaendig;
}

// Uses the weather place unchecked, so the check for empty places must come first. The summary is
// a local record, valid only during the seturkompdata call.
void TPufferanlage::richteWetterEin(bool voll) {
  Wetterkomponente->initrechne(voll, nullptr);
  TWetterDaten wetter;
  Wetterkomponente->getparams(&wetter);
  seturkompdata(DatenIdWetter, &wetter);
}

void TPufferanlage::bereiteKollektorfeldVor(TAbstractKomp& feld, TKollektorfeldKonfig& konfig, int32_t wtOption,
                                            void* daten, bool& bereit) {
  konfig = TKollektorfeldKonfig{};
  // The field gets a pointer to m_wetter, not a copy, so the summary must be there before
  // vorausrechne.
  konfig.Wetter = &m_wetter;
  konfig.WTOption = wtOption;
  feld.setparams(&konfig);
  feld.vorausrechne(daten, bereit, nullptr);
}

void TPufferanlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                          TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TPufferanlage::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  // Parameterblock is null until beginneInit has run; a temperature sent earlier reaches the base
  // only.
  if (id == DatenIdRaumtemperatur && daten != nullptr && Parameterblock != nullptr)
    std::memcpy(static_cast<uint8_t*>(Parameterblock) + PufferblockRaumtemperatur, daten, sizeof(double));
}

void TPufferanlage::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  // Filled locally first, so an exception from fuelleEnergiebilanz leaves the caller's record
  // untouched. The caller must provide room for the whole record.
  TEnergiebilanz werte{};
  fuelleEnergiebilanz(werte);
  std::memcpy(daten, werte.data(), sizeof werte);
}

void TPufferanlage::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), StandardPufferschemaregel());
}

void TPufferanlage::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TPufferanlage::showdialog(int32_t& code, void* daten) { oeffneSystemdialog(code, daten, DialogSAPufferFWS); }

void TPufferanlage::oeffneSystemdialog(int32_t& code, void* daten, const char* dialog) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(dialog, *this, code, daten);
  // The code combines the button with a change mark added on top: the remainder finds OK with or
  // without changes, the second test a cancelled dialog that still changed something.
  if (code % DialogParameterGeaendert == DialogOK || code >= DialogParameterGeaendert) {
    TPunkt ende;
    initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  }
}

void TPufferanlage::registriereKorrekturinhalt() { m_ergKorrekturinhalt = RegistriereKorrekturinhalt(m_ergrecs); }

void TPufferanlage::bucheKorrekturinhalt(uint8_t id) {
  BucheKorrekturinhalt(m_ergrecs, m_ergKorrekturinhalt, pufferspeicher, id);
}
