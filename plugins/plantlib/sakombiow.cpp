// The combination-store system on a solar circuit as a component: its
// short block and places, the circuit's binding, preparation, step and
// hour, its part of the energy balance and of the balance check, and its
// type ids.
#include "plugins/plantlib/sakombiow.h"

#include <span>
#include <typeinfo>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"

namespace {

constexpr int32_t Klassenindex = 29;  // row of plantlib's class table
constexpr const char* Klassenname = "TSAkombi_OW";
constexpr const char* AlterTyp = "A5-OW";  // the type id older files stored
constexpr double cpWasser = 4180.0;        // [J/(kg K)]
constexpr uint8_t DatenIdKreisvorgaben = 2;  // the solar circuit takes its defaults

// Type ids by manufacturer, the later tables overriding the earlier ones.
constexpr THerstellercode Ventrix[] = {{"Ventrix", TCodeRegel::Fest, "VTX A5.2"}};
constexpr THerstellercode TankMitHeizung[] = {{"Dressel & CO", TCodeRegel::Fest, "DRE A5.2"}};
constexpr THerstellercode TankOhneHeizung[] = {{"Dressel & CO", TCodeRegel::Fest, "DRE A5.3"}};
constexpr THerstellercode TankGavor[] = {{"Gavor BT", TCodeRegel::Fest, "GAV A5_2"}};
constexpr THerstellercode WTGavor[] = {{"Gavor BT", TCodeRegel::Fest, "GAV A5"}};
constexpr THerstellercode Bisherig[] = {
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
};

// Takes a component out of the menus, the dialogs' steps, the lists and
// the result file's names: its four leading flags and the second and
// fourth of its trailing group cleared.
void BlendeKomponenteAus(TAbstractKomp* komponente) {
  if (komponente == nullptr) return;
  TVerwaltungsrec rec{};
  komponente->getVerwaltungsrec(rec);
  for (uint8_t& flag : rec.Flag) flag = 0;
  rec.Flag2[1] = 0;
  rec.MitBezeichnung = 0;
  komponente->setVerwaltungsrec(rec);
}

}  // namespace

std::string KombiOWTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher) {
  std::string typ = "A5";
  const auto wende = [&](std::span<const THerstellercode> tabelle) {
    WendeHerstellercodeAn(tabelle, hersteller, bisher, typ);
  };
  if (tank) {
    typ = heizkreis ? "A5.2" : "A5.3";
    wende(heizkreis ? std::span<const THerstellercode>(TankMitHeizung) : std::span<const THerstellercode>(TankOhneHeizung));
    wende(TankGavor);
  } else {
    if (heizkreis)
      wende(Ventrix);
    else
      typ = "A5.1";
    wende(WTGavor);
  }
  wende(Bisherig);
  return typ;
}

void TSAKombi_OW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TSAKombi::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_block;
  Kennung.Parametergroesse = sizeof m_block;
  RegistriereSchrittzustand(&m_kreis, sizeof m_kreis);
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSAKombi_OW)) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, KombiMerkmaleNeu);
  // Both branches until the first set-up finds out, so that binding a new
  // system does not take its heating out of the lists.
  m_block.HTKreis = m_block.NTKreis = 1;
  for (const TPlatzregel& p : SAKombiOWPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(KombiPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAKombi_OW::Platzregeln() const { return SAKombiOWPlaetze; }

void TSAKombi_OW::setzedefaultwerte(int32_t modus, void* daten) {
  TSAKombi::setzedefaultwerte(modus, daten);
  if (m_kollektorfeld != nullptr) m_kollektorfeld->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAKombi_OW::setzekomponenten() {
  TSAKombi::setzekomponenten();
  if (m_kollektorfeld != nullptr) {
    // The network's results belong to systems with a network.
    uint8_t netzergebnisse = 0;
    m_kollektorfeld->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
  }
  if (m_block.HTKreis == 0 && m_block.NTKreis == 0) {
    BlendeKomponenteAus(m_heizkreis);
    BlendeKomponenteAus(m_heizwaerme);
  }
}

void TSAKombi_OW::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TSAKombi::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (Kennung.Typ.str() == AlterTyp) Kennung.Typ = "A5";
}

bool TSAKombi_OW::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == Klassenname) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = KombiOWTypkennung(m_block.Tank != 0, m_block.HTKreis != 0 || m_block.NTKreis != 0,
                                    Kennung.Hersteller.str(), Kennung.Typ.str());
  }
  return TStdSA::getladeinfoZeile(info);
}

// The base's summary takes the energy balance (id 7), summed over the
// circuit's loops.
void TSAKombi_OW::getmaininfo(TMainInfo& info) {
  TSAKombi::getmaininfo(info);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

void TSAKombi_OW::bereiteKollektorseiteVor(void*, bool& bereit) {
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &m_wetter;
  m_kollektorfeld->setparams(&m_kreiskonfig);
  m_kollektorfeld->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

void TSAKombi_OW::richteKollektorseiteEin(bool voll) {
  m_kollektorflaeche = 1.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);
  m_stunde = TKollektorkreis06Stunde{};
}

// The circuit waits for the store's first step.
void TSAKombi_OW::setzeSchrittsaetzeZurueck() {
  TSAKombi::setzeSchrittsaetzeZurueck();
  m_kreis = TSolarkreisDaten{};
  m_kreis.Gesperrt = 1;
  m_kreis.PumpeEin = 1;
}

// The circuit stops while the store refuses collector loading; above the
// store's reheating set temperature its loops keep running. The solar heat
// counts against the return it was handed.
bool TSAKombi_OW::kollektorschritt(const TSimZeit& zeit, TKollektorschritt& k) {
  const TKombiSchnittstelle& s = Schrittsaetze().Speicher;
  TSolarkreisDaten& kreis = m_kreis;
  kreis.TRaum = m_raum;
  kreis.TReferenz = s.TFuehlerKeinaus;
  kreis.TRuecklauf = s.TKollRL;
  kreis.Gesperrt = s.KollLadenErlaubt != 0 ? 0 : 1;
  kreis.TOben = s.TWWNHSoll;
  const double ruecklauf = kreis.TRuecklauf;
  m_kollektorfeld->rechne(zeit, &kreis);
  if (FeinschrittAngefordert()) return false;
  const double m = kreis.Massenstrom;
  k = {kreis.TVorlauf,
       ruecklauf,
       m,
       (kreis.TVorlauf - ruecklauf) * m * cpWasser,
       kreis.Einstrahlung,
       m != 0.0,
       m > 0.0 ? static_cast<double>(zeit.Schritt) : 0.0};
  return true;
}

// The hour on the circuit's first loop; its flow temperature still holds
// the one of the previous hour.
void TSAKombi_OW::kollektorstunde(const TSimZeit& zeit, TKollektorschritt& k) {
  const TKombiSchnittstelle& s = Schrittsaetze().Speicher;
  TKollektorkreis06Stunde& h = m_stunde;
  h.Reserve1 = m_raum;
  h.TReferenz = s.TFuehlerKeinaus;
  h.Reserve2 = Schrittsaetze().Verbraucher.Solltemperatur;
  h.TRuecklauf = s.TKollRL;
  h.PumpeEin = s.KollLadenErlaubt != 0 ? 1 : 0;
  m_kollektorfeld->kurzrechne(zeit, &h);
  k = {h.TVorlauf, h.TRuecklauf, h.Massenstrom, h.Energie, h.Einstrahlung, false,
       h.Massenstrom > 0.0 ? static_cast<double>(zeit.Schritt) : 0.0};
}

void TSAKombi_OW::weiseKollektorwaermeZurueck(double waerme) { m_stunde.Energie = waerme; }

// The loops' values summed; a loop or its collector without one of the
// records makes the balance fail.
void TSAKombi_OW::fuelleKollektorbilanz(TEnergiebilanz& w) {
  FuelleKreisbilanz(m_kollektorfeld, w, [](TAbstractKomp* k, const std::string& kurzname) {
    return JahreswertVon(k, SAKombiOWPlaetze[KombiPlatzKollektorfeld].Klassengruppe, kurzname);
  });
}

void TSAKombi_OW::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, m_kollektorfeld, m_brennstoff, daten, "E-Solar");
}
