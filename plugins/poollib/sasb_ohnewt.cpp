// The pool system without heat exchanger as a component: its places,
// defaults, the preparation and set-up of a run, the annual summary, the
// energy balance and its check, the exchange ids, the report and the scheme.
#include "plugins/poollib/sasb_ohnewt.h"

#include <cstring>
#include <typeinfo>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/poollib/poolanlage.h"

namespace {

constexpr int32_t Klassenindex = 1;  // row of poollib's class table
constexpr const char* Klassenname = "Tsasb_ohneWT";
constexpr const char* Dialog = "TSAsb_ohneWTDlg";
constexpr const char* Beschreibung =
    N_("Solaranlage zur SchwimmbaderwaErmung. Die Absorber werden von Schwimmbadwasser durchstroEmt.");

constexpr TPunkt Schema{250, 250};  // [px]
constexpr int32_t FeldAbstand = 190;  // the field below the system's origin [px]
constexpr int32_t PoolHoehe = 90;     // the pool above the field's corner [px]

}  // namespace

TSAsb_ohneWT::TSAsb_ohneWT() : TFeldpoolanlage(Dialog, SAsbOhneWTPlaetze, Beschreibung, &m_parameter.TUmgebung) {}

void TSAsb_ohneWT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                        int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_feld = m_pool = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung Erdgas H"), N_("Einsp. Erdgas"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Schwimmbad"), N_("E-SB Solar"), 0);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // Classes built on this one make their own places.
  if (!voll || typeid(*this) != typeid(TSAsb_ohneWT)) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, PoolMerkmale);
  for (const TPlatzregel& p : SAsbOhneWTPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (!m_unterkomponenten.empty() && m_unterkomponenten[SBPlatzWetter])
    m_unterkomponenten[SBPlatzWetter]->getparams(&m_wetter);
  setzekomponenten();
}

void TSAsb_ohneWT::setzekomponenten() {
  const auto platz = [this](size_t i) {
    return i < m_unterkomponenten.size() ? m_unterkomponenten[i].get() : nullptr;
  };
  Wetterkomponente = platz(SBPlatzWetter);
  m_feld = platz(SBPlatzKollektorfeld);
  m_pool = platz(SBPlatzSchwimmbad);
}

bool TSAsb_ohneWT::vollstaendig() const {
  return Wetterkomponente != nullptr && m_feld != nullptr && m_pool != nullptr;
}

void TSAsb_ohneWT::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter = TSAsb_ohneWTdata{};
  m_parameter.TUmgebung = 20.0;
  m_parameter.Merker9 = 1;
  // Without a boiler the savings count against the reference heater (the
  // natural gas its saving is named after).
  SetzePoolblockVorgaben(Systemdatenblock());
}

// A place left empty (its class could not be made) stops the run here with
// the missing component named, before any step would reach it.
void TSAsb_ohneWT::vorausrechne(void* daten, bool& bereit, void*) {
  if (!BereitePoolanlageVor(*this, Wetterkomponente, daten, m_wetter)) {
    bereit = false;
    return;
  }
  richteFeldEin(&m_wetter);
  m_feld->vorausrechne(daten, bereit, nullptr);
  if (bereit) m_pool->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSAsb_ohneWT::richteFeldEin(const TWetterDaten* wetter) {
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = wetter;
  m_feldkonfig.WTOption = WTOptionOhne;
  m_feld->setparams(&m_feldkonfig);
}

void TSAsb_ohneWT::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAsb_ohneWT: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  RichtePoolwetterEin(*this, *Wetterkomponente, voll, m_wetter);
  m_kollektorflaeche = 0.0;
  m_feld->initrechne(voll, &m_kollektorflaeche);
  // Without auxiliary heating the pool's dialog offers none.
  m_start = SchwimmbadStartwerte{};
  m_start.nachheizungMoeglich = 0;
  m_pool->initrechne(voll, &m_start);

  TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzbrennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);
  block.DienstSB = 1;
  TStdSA::initrechne(voll, daten);
  if (!voll) return;

  // From rest: the field is not released and the pool asks for nothing
  // until the pool's first step.
  m_schritt.Feld = TKollektorfeldDaten{};
  StartePoolsatz(m_schritt.Pool, m_start);
}

void TSAsb_ohneWT::getmaininfo(TMainInfo& info) {
  TragePooleinsparungEin(info, m_ergrecs, m_brennstoff, m_ergrecs[ErgSolar]->Jahr, Systemdatenblock(), true);
  SetzePoolMerkmale(info);
  if (m_feld != nullptr) {
    m_feld->getmaininfo(info);
    info.ESolarSB = info.EKollektorkreis;
  }
  for (TAbstractKomp* k : {m_pool, Wetterkomponente})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

void TSAsb_ohneWT::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  TEnergiebilanz w{};
  FuellePoolbilanz(w, m_feld, m_pool, m_ergrecs[ErgSolar]->Jahr);
  w[6] = JahreswertVon(m_feld, SAsbOhneWTPlaetze[SBPlatzKollektorfeld].Klassengruppe, "E-KK");
  if (daten != nullptr) std::memcpy(daten, w.data(), sizeof w);
}

void TSAsb_ohneWT::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  FuellePoolschema(schema, werte, true);
}

void TSAsb_ohneWT::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten,
                      [](Bilanzpruefsatz& satz, const TBilanzwert& wert) { PruefePoolbilanz(satz, wert, "E-KK"); });
}

bool TSAsb_ohneWT::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = "B6";
  return TStdSA::getladeinfoZeile(info);
}

void TSAsb_ohneWT::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSAsb_ohneWT)) return;
  // The field is drawn as it runs: one made or stored with an exchanger
  // would draw it under the pool.
  if (m_feld != nullptr) richteFeldEin(nullptr);
  const TPunkt feld{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt ende;
  ZeichneKomponenteAn(m_feld, feld, ende);
  if (m_feld != nullptr && getBild() != nullptr) zeichneRohrpaar(*getBild(), feld, ursprung, ende.X);
  TPunkt poolende;
  ZeichneKomponenteAn(m_pool, {ende.X, ende.Y - PoolHoehe}, poolende);
}
