// The pieces the hot-water systems with a pool share.
#include "plugins/poollib/warmwasserpool.h"

#include <algorithm>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/farben.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/poollib/nachheizung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

constexpr double cpWasser = 4180.0;              // [J/(kg K)]
constexpr double PoolKesselUeberhoehung = 10.0;  // the boiler's set flow above the pool's return [K]
constexpr int PfeilPoolStrahlung = 41, PfeilKesselPool = 42;
constexpr int32_t PoolAbstand = 20;    // the pool right of the field's end [px]
constexpr int32_t PoolUeberRohr = 50;  // its position above the exchanger's upper pipe [px]
constexpr int32_t BeckenWand = 3;      // its basin's wall inside its picture [px]
constexpr int32_t RohrLuecke = 6;    // half the gap in a return where a flow passes it [px]
constexpr int32_t WTHoehe = 50;        // the exchanger above the pool's corner [px]

}  // namespace

void TWarmwasserpoolanlage::bindeParameter() {
  Parameterblock = m_kopf;
  Kennung.Parametergroesse = static_cast<int32_t>(m_groesse);
}

void TWarmwasserpoolanlage::erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex,
                                           const char* merkmale) {
  SetzeSystemkennung(Kennung, name, klassenname, klassenindex, merkmale);
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(0)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

void TWarmwasserpoolanlage::uebernimmNachheizung() {
  if (const auto* pool = dynamic_cast<const TSchwimmbad*>(m_pool)) m_kopf->Nachheizung = pool->Parameter.mitNachheizung;
}

void TWarmwasserpoolanlage::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_kopf->TUmgebung = 20.0;
  m_kopf->WWVorrang = 1;
}

void TWarmwasserpoolanlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                  TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TWarmwasserpoolanlage::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) {
    lauf->Weitere[0] = m_zirkulation;
    lauf->Weitere[1] = m_kopf->Nachheizung;
  }
}

void TWarmwasserpoolanlage::showdialog(int32_t& code, void* daten) {
  ZeigePoolanlagendialog(*this, m_dialog, code, daten);
}

void TWarmwasserpoolanlage::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungWarmwasserpool(*this, Wetterkomponente, m_feld, modus, daten);
}

void TWarmwasserpoolanlage::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

void TWarmwasserpoolanlage::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  UebernehmeRaumtemperatur(id, daten, m_kopf->TUmgebung);
}

void BindeFeldMitPool(TAbstractKomp* feld, std::initializer_list<const char*> speicher,
                      std::array<TAnbindungsKonfig, AnzahlAnbindungen>& anbindungen, TKollektorfeldSBKonfig& konfig) {
  if (feld == nullptr) return;
  anbindungen = {};
  for (TAnbindungsKonfig& a : anbindungen) a.WTOption = WTOptionOhne;
  size_t i = 0;
  for (const char* name : speicher) {
    anbindungen[i].Vorhanden = 1;
    anbindungen[i++].Name = name;
  }
  anbindungen[i].Vorhanden = 1;
  anbindungen[i].WTOption = WTOptionMit;
  anbindungen[i].Name = "Schwimmbad";
  konfig = TKollektorfeldSBKonfig{};
  konfig.Anbindungen = &anbindungen;
  feld->setparams(&konfig);
}

void BindePoolwaermetauscher(TAbstractKomp* wt, TWTParameter& parameter) {
  if (wt == nullptr) return;
  parameter = TWTParameter{};
  parameter.PumpeRechts = 1;
  parameter.PumpeLinks = 1;
  parameter.Detailschluessel = "NH-SB";
  wt->setparams(&parameter);
}

void BindeSolarpoolwaermetauscher(TAbstractKomp* wt, TWTParameter& parameter) {
  if (wt == nullptr) return;
  parameter = TWTParameter{};
  parameter.PumpeRechts = 1;
  parameter.Detailschluessel = "SB";
  wt->setparams(&parameter);
}

void RichtePoolwaermetauscherEin(TAbstractKomp& wt, TexternerWTStart& start, double leistung, bool voll) {
  start = TexternerWTStart{};
  start.PMax = leistung;
  start.MinVol = start.MaxVol = 1.0;
  wt.initrechne(voll, &start);
}

TPoolkreisAuslegung RichtePoolkreisEin(TAbstractKomp& pool, TAbstractKomp& wt, SchwimmbadStartwerte& start,
                                       TexternerWTStart& wtStart, bool voll, double spreizung) {
  start = SchwimmbadStartwerte{};
  start.nachheizungMoeglich = 1;
  pool.initrechne(voll, &start);
  TPoolkreisAuslegung auslegung;
  auslegung.Leistung = auslegungsleistungNachheizung(start.tStart, start.sollTemp, start.masse);
  RichtePoolwaermetauscherEin(wt, wtStart, auslegung.Leistung, voll);
  auslegung.Massenstrom = wtStart.PMax / cpWasser / spreizung;
  return auslegung;
}

TKesselanteile TeileKesselwaerme(bool speicherFragt, bool poolFragt, bool vorrang) {
  return {speicherFragt, poolFragt && !(vorrang && speicherFragt)};
}

double HebeKesselsollFuerPool(double soll, bool andere, bool poolFragt, double poolRuecklauf) {
  if (!poolFragt) return soll;
  return andere ? std::max(soll, poolRuecklauf + PoolKesselUeberhoehung) : poolRuecklauf + PoolKesselUeberhoehung;
}

double KesselSollFuerPool(const TKesselanteile& anteile, double speicherSoll, double poolRuecklauf) {
  return HebeKesselsollFuerPool(anteile.Speicher ? speicherSoll : 0.0, anteile.Speicher, anteile.Pool, poolRuecklauf);
}

double PoolNachheizschritt(TAbstractKomp& wt, TexternerWTSchritt& wtSatz, SchwimmbadKopplung& poolSatz,
                           const TKesselSchritt& kessel, bool nachheizung, double poolStrom, const TSimZeit& zeit) {
  const bool poolHeizt = nachheizung && poolSatz.nachheizAnforderung != 0 && kessel.Betriebstag != 0;
  wtSatz.SollTemp = poolSatz.tRuecklauf;
  wtSatz.TPrimEin = kessel.TVorlauf;
  wtSatz.TSekEin = poolSatz.tBecken;
  wtSatz.WpPrimaer = wtSatz.WpSekundaer = poolHeizt ? poolStrom * cpWasser : 0.0;
  wt.rechne(zeit, &wtSatz);
  const double qPool = poolHeizt ? (wtSatz.TSekAus - wtSatz.TSekEin) * wtSatz.WpSekundaer : 0.0;

  poolSatz.massenstromNachheizung = poolHeizt ? poolStrom : 0.0;
  if (poolHeizt) poolSatz.tZulaufNachheizung = wtSatz.TSekAus;
  return qPool;
}

double PoolMinutenschritt(TAbstractKomp& wt, TexternerWTSchritt& wtSatz, TAbstractKomp& pool, SchwimmbadKopplung& poolSatz,
                          const TKesselSchritt& kessel, bool nachheizung, double poolStrom, double solarVorlauf,
                          double solarStrom, const TSimZeit& zeit) {
  const double qPool = PoolNachheizschritt(wt, wtSatz, poolSatz, kessel, nachheizung, poolStrom, zeit);
  if (poolSatz.solarFreigabe != 0) {
    poolSatz.massenstromSolar = solarStrom;
    poolSatz.tZulaufSolar = solarVorlauf;
  } else {
    poolSatz.massenstromSolar = 0.0;
  }
  pool.rechne(zeit, &poolSatz);
  return qPool;
}

void SolarWTPoolschritt(TAbstractKomp& wt, TexternerWTSchritt& w, TAbstractKomp& pool, SchwimmbadKopplung& p,
                        double kreisVorlauf, double primaer, double sekundaer, const TSimZeit& zeit) {
  w.WpPrimaer = w.WpSekundaer = 0.0;
  w.SollTemp = p.tRuecklauf;
  w.TPrimEin = kreisVorlauf;
  w.TSekEin = p.tBecken;
  w.TPrimAus = p.tBecken;
  if (primaer > 0.0) {
    w.WpPrimaer = primaer * cpWasser;
    w.WpSekundaer = sekundaer * cpWasser;
  }
  wt.rechne(zeit, &w);
  p.massenstromSolar = w.WpSekundaer / cpWasser;
  p.tZulaufSolar = w.TSekAus;
  pool.rechne(zeit, &p);
  if (w.WpSekundaer > 0.0) {
    w.SollTemp = ModusSekundaerstrom;
    w.TPrimAus = w.TPrimEin - (w.TSekAus - w.TSekEin) * w.WpSekundaer / w.WpPrimaer;
    wt.rechne(zeit, &w);
  } else {
    w.TPrimAus = p.tBecken;
  }
}

std::unique_ptr<TBild> LadeVentilbild(const char* klasse) {
  const std::string datei = Pfade().StandardBitmapPfad + "3wegeventil.bmp";
  std::unique_ptr<TBild> ventil = NeuesBild(0, 0);
  if (!ventil || !ventil->Laden(datei) || ventil->Breite() <= 0) {
    DebugMeldung(std::string(klasse) + ": Ventilbild nicht lesbar: " + datei);
    return nullptr;
  }
  return ventil;
}

// Courses along the pipes' centre lines; the drawing takes a pipe's top left.
void ZeichneSolarpoolRohre(TBild& bild, TPunkt ursprung, TPunkt wt, TPunkt anschluss, TPunkt ventil,
                           const char* klasse) {
  const auto rohr = [&](TPunkt a, TPunkt b, int32_t bein = 0) {
    ZeichneSchemarohr(&bild, ursprung, {a.X - SchemaRohrmitte, a.Y - SchemaRohrmitte},
                      {b.X - SchemaRohrmitte, b.Y - SchemaRohrmitte}, bein > 0 ? bein - SchemaRohrmitte : 0);
  };
  const int32_t vorlauf = wt.Y + ExternerWTRohrObenY, ruecklauf = wt.Y + ExternerWTRohrUntenY;
  rohr(ventil, {ventil.X, ruecklauf});
  rohr({ventil.X, ruecklauf}, {wt.X, ruecklauf});
  bild.Zeichenflaeche().FuelleRechteck({ventil.X - RohrLuecke - ursprung.X, vorlauf - RohrLuecke - ursprung.Y,
                                        ventil.X + RohrLuecke - ursprung.X, vorlauf + RohrLuecke - ursprung.Y},
                                       FarbeWeiss);
  rohr(anschluss, {wt.X, vorlauf}, anschluss.X);
  if (const std::unique_ptr<TBild> bildVentil = LadeVentilbild(klasse))
    kopiereBildTransparent(*bildVentil, bild, ventil.X - ursprung.X - bildVentil->Breite() / 2,
                           ventil.Y - ursprung.Y - bildVentil->Hoehe() / 2);
}

void ZeichnePoolAmFeld(TBild* bild, TPunkt ursprung, TPunkt feldende, int32_t band, TAbstractKomp* feld,
                       TAbstractKomp* pool, TAbstractKomp* wt, bool nachheizung) {
  const int32_t rohrOben = band + ExternerWTRohrObenY - 2, rohrUnten = band + ExternerWTRohrUntenY - 2;
  const TPunkt position{feldende.X + PoolAbstand, ursprung.Y + rohrOben - PoolUeberRohr};
  TPunkt poolende, ende;
  ZeichneKomponenteAn(pool, position, poolende);
  if (pool != nullptr && feld != nullptr && bild != nullptr) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    const int32_t x0 = feldende.X - ursprung.X, x1 = position.X - ursprung.X + BeckenWand;
    for (int32_t y : {rohrOben, rohrUnten}) zeichneRohr(f, x0, y, x1, y, rohrVoll);
  }
  if (!nachheizung) {
    if (wt != nullptr) wt->setBild(nullptr);
    return;
  }
  ZeichneKomponenteAn(wt, {poolende.X, poolende.Y - WTHoehe}, ende);
}

void PfeilregelPool(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte) {
  if ((id == PfeilPoolStrahlung || id == PfeilKesselPool) && werte[static_cast<size_t>(id - 1)] == 0.0)
    VerbergeSchemaelement(pfeil);
}

void SchnellauslegungWarmwasserpool(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* feld, int32_t modus,
                                    void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  if (modus == 1) {
    SchnellauslegungWarmwasserMerkmale(anlage, wetter, nullptr, feld, assi);
    assi.MitSchwimmbad = 1;
  } else if (modus == 2) {
    anlage.getKennungPtr()->Name = assi.Variantenname;
    Schnellauslegungen({wetter}, 2, daten);
  }
}

std::string PoolanlagenKennung(const char* grundcode, const char* lanzencode, std::span<const THerstellercode> codes,
                               bool lanze, const std::string& hersteller, const std::string& bisher) {
  if (lanze) return lanzencode;
  std::string typ = grundcode;
  WendeHerstellercodeAn(codes, hersteller, bisher, typ);
  WendeHerstellercodeAn(BisherigeHerstellercodes, hersteller, bisher, typ);
  return typ;
}
