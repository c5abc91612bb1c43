// The pool system with heat exchanger and auxiliary heating as a component:
// its places and their binding, its scheme code, defaults, the preparation
// and set-up of a run, the annual summary, the energy balance and its
// check, the exchange ids, the report and the scheme.
#include "plugins/poollib/sasb_mitwt.h"

#include <cstring>
#include <typeinfo>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/poollib/nachheizung.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr int32_t Klassenindex = 2;  // row of poollib's class table
constexpr const char* Klassenname = "Tsasb_mitWT";
constexpr const char* Dialog = "TSASB_mitWTDlg";
constexpr const char* Beschreibung = N_("Solaranlage zur SchwimmbaderwaErmung.");
constexpr uint8_t TypnummerOhneNachheizung = 36;  // of "B6.1"

constexpr double cpWasser = 4180.0;        // [J/(kg K)]
constexpr double WTSpreizung = 30.0;       // of the exchanger's design flow [K]
constexpr double KesselStartVorlauf = 40.0;  // [°C]

constexpr TPunkt Schema{420, 340};    // [px]
constexpr int32_t FeldAbstand = 190;  // the field below the system's origin [px]
constexpr int32_t PoolHoehe = 90;     // the pool above the field's corner [px]
constexpr int32_t WTHoehe = 50;       // the exchanger above the pool's corner [px]
// The pipes of the scheme [px]: the pool's connections from its basin's
// side walls and above its picture's bottom; the boiler right of the
// exchanger, its flow connection below its top.
constexpr int32_t BeckenAnschlussVorlauf = 15, BeckenAnschlussRuecklauf = 35, BeckenBoden = 3;
constexpr int32_t KesselAbstand = 16, KesselVorlaufY = 15, KesselRuecklaufY = 75;

constexpr THerstellercode CodesOhneNachheizung[] = {
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck B6.1"},
    {"Bramwick", TCodeRegel::Fest, "BRA B6.1"},
    {"Solvinor", TCodeRegel::Fest, "SVN B6.1"},
};
constexpr THerstellercode CodesMitNachheizung[] = {
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck B6.2"},
    {"Bramwick", TCodeRegel::Fest, "BRA B6.2"},
    {"Solvinor", TCodeRegel::Fest, "SVN B6.2"},
};

}  // namespace

TSAsb_mitWT::TSAsb_mitWT() : TFeldpoolanlage(Dialog, SAsbMitWTPlaetze, Beschreibung, &m_parameter.TUmgebung) {}

std::string SAsbMitWTTypkennung(bool nachheizung, const std::string& hersteller, const std::string& bisher) {
  std::string typ = nachheizung ? "B6.2" : "B6.1";
  WendeHerstellercodeAn(nachheizung ? std::span<const THerstellercode>(CodesMitNachheizung)
                                    : std::span<const THerstellercode>(CodesOhneNachheizung),
                        hersteller, bisher, typ);
  WendeHerstellercodeAn(BisherigeHerstellercodes, hersteller, bisher, typ);
  return typ;
}

void TSAsb_mitWT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_feld = m_pool = m_kessel = m_wt = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 10, ErgrecImmerAusgeben, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Schwimmbad"), N_("Deckung-SB"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Solarsystem an Schwimmbad"), N_("E-SB Solar"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // Classes built on this one make their own places.
  if (!voll || typeid(*this) != typeid(TSAsb_mitWT)) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, PoolMerkmale);
  for (const TPlatzregel& p : SAsbMitWTPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (!m_unterkomponenten.empty() && m_unterkomponenten[SBWTPlatzWetter])
    m_unterkomponenten[SBWTPlatzWetter]->getparams(&m_wetter);
  setzekomponenten();
}

// The pool's auxiliary heating is taken from the pool here too, so that a
// pool changed since the last run shows at once in the tree, the scheme and
// the scheme code.
void TSAsb_mitWT::setzekomponenten() {
  const auto platz = [this](size_t i) {
    return i < m_unterkomponenten.size() ? m_unterkomponenten[i].get() : nullptr;
  };
  Wetterkomponente = platz(SBWTPlatzWetter);
  m_feld = platz(SBWTPlatzKollektorfeld);
  m_pool = platz(SBWTPlatzSchwimmbad);
  m_kessel = platz(SBWTPlatzKessel);
  m_wt = platz(SBWTPlatzWaermetauscher);
  if (const auto* pool = dynamic_cast<const TSchwimmbad*>(m_pool))
    m_parameter.Nachheizung = pool->Parameter.mitNachheizung;

  if (m_feld != nullptr) {
    // The pool alone, through the field's own heat exchanger.
    m_anbindungen = {};
    m_anbindungen[0].Vorhanden = 1;
    m_anbindungen[0].WTOption = WTOptionMit;
    m_anbindungen[0].Name = "Schwimmbad";
    for (size_t i = 1; i < AnzahlAnbindungen; ++i) m_anbindungen[i].WTOption = WTOptionOhne;
    m_feldkonfig = TKollektorfeldSBKonfig{};
    m_feldkonfig.Anbindungen = &m_anbindungen;
    m_feld->setparams(&m_feldkonfig);
  }
  if (m_wt != nullptr) {
    m_wtParameter = TWTParameter{};
    m_wtParameter.PumpeRechts = 1;
    m_wtParameter.Detailschluessel = "NH-SB";
    m_wtParameter.PumpeLinks = 1;
    m_wt->setparams(&m_wtParameter);
  }
  if (m_kessel != nullptr) SetzeAnzeigeflags(*m_kessel, m_parameter.Nachheizung);
}

bool TSAsb_mitWT::vollstaendig() const {
  return Wetterkomponente != nullptr && m_feld != nullptr && m_pool != nullptr && m_kessel != nullptr &&
         m_wt != nullptr;
}

void TSAsb_mitWT::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter = TSAsb_mitWTdata{};
  m_parameter.TUmgebung = 20.0;
  m_parameter.Merker9 = 1;
  SetzePoolblockVorgaben(Systemdatenblock());
}

// A place left empty (its class could not be made) stops the run here with
// the missing component named, before any step would reach it.
void TSAsb_mitWT::vorausrechne(void* daten, bool& bereit, void*) {
  if (!BereitePoolanlageVor(*this, Wetterkomponente, daten, m_wetter)) {
    bereit = false;
    return;
  }
  m_feldkonfig = TKollektorfeldSBKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feld->setparams(&m_feldkonfig);
  m_feld->vorausrechne(daten, bereit, nullptr);
  if (bereit) m_pool->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSAsb_mitWT::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAsb_mitWT: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  m_schritt.LetzteMinute = -100;
  RichtePoolwetterEin(*this, *Wetterkomponente, voll, m_wetter);
  m_start = SchwimmbadStartwerte{};
  m_start.nachheizungMoeglich = 1;
  m_pool->initrechne(voll, &m_start);
  m_parameter.Nachheizung = m_start.nachheizungAktiv;

  // The auxiliary heating heats the pool's water from its start to its set
  // temperature in 12 hours, at a 30 K spread on the exchanger.
  const double leistung = auslegungsleistungNachheizung(m_start.tStart, m_start.sollTemp, m_start.masse);
  m_wtStart = TexternerWTStart{};
  m_wtStart.PMax = leistung;
  m_wtStart.MinVol = m_wtStart.MaxVol = 1.0;  // the pump at its full flow; without speed control unused
  m_wt->initrechne(voll, &m_wtStart);
  m_wtStrom = leistung / cpWasser / WTSpreizung;

  m_kollektorflaeche = 0.0;
  m_feld->initrechne(voll, &m_kollektorflaeche);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung1 = leistung;
  m_kesselAuslegung.Volumenstrom = m_wtStrom;
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  // The solar heat saves the reference system's fuel when the block
  // defines one, else the boiler's.
  TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);
  for (TAbstractKomp* k : {m_kessel, m_wt}) SetzeMenueflags(*k, m_parameter.Nachheizung);
  block.DienstSB = 1;
  TStdSA::initrechne(voll, daten);
  if (!voll) return;

  // From rest: the field is not released, the boiler is cold and off, and
  // the pool asks for nothing until its first step.
  m_schritt.Feld = TKollektorfeldSBDaten{};
  m_schritt.WT = TexternerWTSchritt{};
  m_schritt.Kessel = TKesselSchritt{};
  m_schritt.Kessel.TVorlauf = KesselStartVorlauf;
  StartePoolsatz(m_schritt.Pool, m_start);
}

void TSAsb_mitWT::getmaininfo(TMainInfo& info) {
  TragePooleinsparungEin(info, m_ergrecs, m_brennstoff, m_ergrecs[ErgSolar]->Jahr, Systemdatenblock(),
                         !mitNachheizung());
  SetzePoolMerkmale(info);
  const Ergrec& deckung = *m_ergrecs[ErgDeckung];
  if (deckung.Jahr2 > 0.0) info.DeckungSB = deckung.Jahr / deckung.Jahr2;
  for (TAbstractKomp* k : {m_feld, Wetterkomponente})
    if (k != nullptr) k->getmaininfo(info);
  if (mitNachheizung()) {
    info.mitDeckungSB = true;
    info.Nachheizungohne = false;
    if (m_kessel != nullptr) m_kessel->getmaininfo(info);
  }
  if (m_pool != nullptr) m_pool->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

void TSAsb_mitWT::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  TEnergiebilanz w{};
  const double solar = JahreswertVon(m_feld, SAsbMitWTPlaetze[SBWTPlatzKollektorfeld].Klassengruppe, "E-KK->SB");
  FuellePoolbilanz(w, m_feld, m_pool, solar);
  w[9] = JahreswertVon(m_kessel, SAsbMitWTPlaetze[SBWTPlatzKessel].Klassengruppe, "PE-WaErmeerzeuger");
  w[41] = m_ergrecs[ErgZusatz]->Jahr;
  if (daten != nullptr) std::memcpy(daten, w.data(), sizeof w);
}

void TSAsb_mitWT::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  setzeTypkennung();
  FuellePoolschema(schema, werte, AnlagentypNummer(Kennung.Typ.str()) == TypnummerOhneNachheizung);
}

void TSAsb_mitWT::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    PruefePoolbilanz(satz, wert, "E-KK->SB");
    satz.Systemnutzungsgrad = wert("Nutzungsgrad");
    satz.Deckungsanteil = wert("Deckung-SB");
  });
}

// The load dialog takes the picture of the scheme code, not one of the
// system's own.
void TSAsb_mitWT::setzeTypkennung() {
  Kennung.BildnameFest = 0;
  Kennung.Typ = SAsbMitWTTypkennung(mitNachheizung(), Kennung.Hersteller.str(), Kennung.Typ.str());
}

bool TSAsb_mitWT::getladeinfoZeile(Ladeinfo& info) {
  setzeTypkennung();
  return TStdSA::getladeinfoZeile(info);
}

void TSAsb_mitWT::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSAsb_mitWT)) return;
  TPunkt feldende, poolende;
  ZeichneKomponenteAn(m_feld, {ursprung.X, ursprung.Y + FeldAbstand}, feldende);
  ZeichneKomponenteAn(m_pool, {feldende.X, feldende.Y - PoolHoehe}, poolende);
  // The pipes in the scheme's own picture, relative to its origin: each
  // exchanger's pool side runs up into the basin's floor. The field's
  // exchanger stands at the field's origin, the auxiliary one at the pool's
  // corner raised.
  TBild* schema = getBild();
  const int32_t beckenLinks = feldende.X - ursprung.X, beckenRechts = poolende.X - ursprung.X;
  const int32_t boden = poolende.Y - ursprung.Y - BeckenBoden;
  const auto anschluesse = [&](int32_t wtY, int32_t anschlussX, int32_t versatz) {
    if (schema == nullptr) return;
    TZeichenflaeche& f = schema->Zeichenflaeche();
    zeichneRohr(f, anschlussX + versatz * BeckenAnschlussVorlauf, boden, anschlussX, wtY + ExternerWTRohrObenY - 2,
                rohrVoll);
    zeichneRohr(f, anschlussX + versatz * BeckenAnschlussRuecklauf, boden, anschlussX,
                wtY + ExternerWTRohrUntenY - 2, rohrVoll);
  };
  anschluesse(FeldAbstand, beckenLinks, 1);
  if (!mitNachheizung()) {
    // Nothing of the auxiliary heating in the scheme, nor a picture left
    // from an earlier drawing.
    for (TAbstractKomp* k : {m_wt, m_kessel})
      if (k != nullptr) k->setBild(nullptr);
    return;
  }
  TPunkt wtende, kesselende;
  const int32_t wtY = poolende.Y - WTHoehe;
  ZeichneKomponenteAn(m_wt, {poolende.X, wtY}, wtende);
  anschluesse(wtY - ursprung.Y, beckenRechts, -1);
  // The boiler's flow level with the exchanger's; its return rises to the
  // exchanger's.
  const TPunkt kessel{wtende.X + KesselAbstand, wtY + ExternerWTRohrObenY - KesselVorlaufY};
  ZeichneKomponenteAn(m_kessel, kessel, kesselende);
  if (schema == nullptr) return;
  TZeichenflaeche& f = schema->Zeichenflaeche();
  const int32_t x0 = wtende.X - ursprung.X, x1 = kessel.X - ursprung.X, y0 = wtY - ursprung.Y;
  zeichneRohr(f, x0, y0 + ExternerWTRohrObenY - 2, x1, y0 + ExternerWTRohrObenY - 2, rohrVoll);
  zeichneRohr(f, x0, y0 + ExternerWTRohrUntenY - 2, x0 + KesselAbstand / 2, y0 + ExternerWTRohrUntenY - 2, rohrVoll);
  zeichneRohr(f, x0 + KesselAbstand / 2, y0 + ExternerWTRohrUntenY - 2, x1,
              kessel.Y - ursprung.Y + KesselRuecklaufY - 2, rohrVoll);
}
