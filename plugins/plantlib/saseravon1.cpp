// The manufacturer's buffer-store system as a component: creation of its
// eight places, binding with the tank's configuration, defaults and its
// type ids.
#include "plugins/plantlib/saseravon1.h"

#include <algorithm>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/satypa.h"

namespace {

// The class group of the heater's hot-water tank.
constexpr const char* GruppeWarmwasserspeicher = "WWsporvat";
// The heater's hot water at a run's start [°C].
constexpr double BereiterStarttemperatur = 50.0;

}  // namespace

static_assert(offsetof(TSASeravon1data, Umgebungstemperatur) == PufferblockRaumtemperatur);

TPufferKonfiguration SeravonSpeicherkonfiguration() {
  TPufferKonfiguration k{};
  k.Kollektorventil = 1;
  k.Kesselventil = 2;
  k.Ruecklaufventil = 1;
  k.Name = "P";
  k.mitKessel = 1;
  k.Reserve = 0;
  return k;
}

double SeravonKollektorreferenz(double hochtemperatursoll, double warmwassersoll, double kollektorfuehler) {
  return std::max({hochtemperatursoll, warmwassersoll + 10.0, kollektorfuehler + 8.0});
}

void VerteileSeravonRuecklaeufe(TPufferdaten& s, bool mitRLUV, bool hochtemperatur, bool niedertemperatur,
                                TSeravonRuecklauf ht, TSeravonRuecklauf nt, TSeravonRuecklauf bereiter) {
  const TSeravonRuecklauf keiner{};
  const auto gemischt = [&bereiter](TSeravonRuecklauf r) {
    return TSeravonRuecklauf{Mischung::Mischtemperatur(r.T, r.m, bereiter.T, bereiter.m), r.m + bereiter.m};
  };
  TSeravonRuecklauf unten = nt, umgelenkt = keiner, oben = keiner;
  if (!mitRLUV)
    oben = gemischt(ht);
  else if (niedertemperatur && !hochtemperatur) {
    unten = keiner;
    umgelenkt = gemischt(nt);
  } else
    umgelenkt = gemischt(ht);
  s.TRLunten = unten.T;
  s.mRLunten = unten.m;
  s.TRLUV = umgelenkt.T;
  s.mRLUV = umgelenkt.m;
  s.TRLoben = oben.T;
  s.mRLoben = oben.m;
}

double TSeravonKesselwaerme::Solaranteil(double kessel, double entnahme, double sekunden) {
  Waerme = std::max(Waerme + kessel * sekunden, 0.0);
  if (!(entnahme > 0.0)) return 1.0;
  const double entnommen = entnahme * sekunden;
  const double vomKessel = std::min(Waerme, entnommen);
  Waerme -= vomKessel;
  return 1.0 - vomKessel / entnommen;
}

bool SetzeFilterImErstenZweig(TAbstractKomp* wurzel, const std::string& gruppe, const std::string& filter) {
  for (TAbstractKomp* ebene = wurzel; ebene != nullptr;) {
    TKomponentenListe& kinder = ebene->getUnterkomponenten();
    for (const auto& kind : kinder)
      if (kind && GleichOhneGross(kind->getKennungPtr()->Klassengruppe.str(), gruppe)) {
        kind->setAnzeigename(filter);
        return true;
      }
    ebene = kinder.empty() ? nullptr : kinder.front().get();
  }
  return false;
}

void TSASeravon1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  verbraucher = kollfeld = wwbereiter = nullptr;
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser+Zirkulation"),
                     N_("Deckung WW+Zirk"), 0);
  Kennung.Typ = "Seravon 1";
  if (voll) richteKennungUndPlaetzeEin(name, "TSASeravon1", 11, "Standard");
}

std::span<const TPlatzregel> TSASeravon1::Platzregeln() const { return SASeravon1Plaetze; }

void TSASeravon1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  SetzePufferblockVorgaben(m_parameter);
}

void TSASeravon1::setzekomponenten() {
  Wetterkomponente = platz(SeravonPlatzWetter);
  verbraucher = platz(SeravonPlatzVerbraucher);
  heizwaerme = platz(SeravonPlatzHeizwaerme);
  heizkreis = platz(SeravonPlatzHeizkreis);
  kollfeld = platz(SeravonPlatzKollektorfeld);
  pufferspeicher = platz(SeravonPlatzSpeicher);
  kessel = platz(SeravonPlatzKessel);
  wwbereiter = platz(SeravonPlatzWWBereiter);
  FWstation = nullptr;

  if (verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    verbraucher->setparams(&m_verbraucherEinstellung);
  }
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = SeravonSpeicherkonfiguration();
    pufferspeicher->setparams(&m_speicherKonfiguration);
  }
  setzeFilter();
}

// The manufacturer's tanks only, for the buffer and for the heater's tank.
void TSASeravon1::setzeFilter() {
  if (pufferspeicher != nullptr) pufferspeicher->setAnzeigename(SeravonSpeicherfilter);
  SetzeFilterImErstenZweig(wwbereiter, GruppeWarmwasserspeicher, SeravonSpeicherfilter);
}

bool TSASeravon1::vollstaendig() const {
  return Wetterkomponente != nullptr && verbraucher != nullptr && heizwaerme != nullptr && heizkreis != nullptr &&
         kollfeld != nullptr && pufferspeicher != nullptr && kessel != nullptr && wwbereiter != nullptr;
}

void TSASeravon1::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdEnergiebilanz) return;
  TPufferanlage::geturkompdata(id, daten);
}

void TSASeravon1::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

// A run with an empty place is refused before it starts: every step hands
// values from place to place.
void TSASeravon1::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatz(*this) || !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  heizwaerme->setparams(&m_wetter);
  heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  verbraucher->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  // The tank has no exchanger: the field keeps its own or gets one.
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOption = WTOptionMit;
  kollfeld->setparams(&m_feldkonfig);
  kollfeld->vorausrechne(daten, bereit, nullptr);
}

void TSASeravon1::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), "TSASeravon1")) return;
  richteWetterEin(voll);

  richteVerbraucherEin(voll);
  // The heat demand and the heating circuit, which is set up twice with the
  // same record; its branches decide the tank's connections.
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  heizkreis->initrechne(voll, &m_heizkreisAuslegung);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  uebernimmHeizung(m_parameter, heizlast > 0.0, m_heizkreisAuslegung);

  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  // The heater by the consumer's draw-off design.
  m_bereiterStart = WWBereitungsstart(m_verbraucherAuslegung);
  wwbereiter->initrechne(voll, &m_bereiterStart);

  // The boiler sizes itself and sets its loop's flow every step.
  m_kesselAuslegung = BereiterkesselAuslegung(m_bereiterStart.PLadeNenn, heizlast, m_parameter.WWVorrang);
  kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  m_speicherAuslegung = TPufferauslegung{};
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherAuslegung.mitHTKreis = m_parameter.Heizzweig1;
  m_speicherAuslegung.mitNTKreis = m_parameter.Heizzweig2;
  pufferspeicher->initrechne(voll, &m_speicherAuslegung);
  setzeFilter();

  schliesseEinrichtungAb(voll, daten, m_parameter);
}

std::string TSASeravon1::Typkennung(bool hochtemperatur, bool niedertemperatur) {
  if (hochtemperatur && niedertemperatur) return "Seravon 1";
  if (hochtemperatur) return "Seravon 1.1";
  if (niedertemperatur) return "Seravon 1.2";
  return "Seravon 1.3";
}

void TSASeravon1::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TPufferanlage::laden(mitUnterkomponenten, owner, puffer, fenster);
  Kennung.Typ = Typkennung(m_parameter.Heizzweig1 != 0, m_parameter.Heizzweig2 != 0);
}

bool TSASeravon1::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = Typkennung(m_parameter.Heizzweig1 != 0, m_parameter.Heizzweig2 != 0);
  return TStdSA::getladeinfoZeile(info);
}

// The consumer mixes with the offset of the heater's tank.
void TSASeravon1::richteVerbraucherEin(bool voll) {
  double versatz = 0.0;
  wwbereiter->getparams(&versatz);
  m_verbraucherAuslegung = TWWAuslegung{};
  m_verbraucherAuslegung.Temperaturversatz = versatz;
  m_verbraucherAuslegung.Umgebungstemperatur = m_parameter.Umgebungstemperatur;
  verbraucher->initrechne(voll, &m_verbraucherAuslegung);
}

// A run starts from rest: the tank at 20 °C with its collector sensor out
// of reach until the tank has reported, neither charging nor asking for
// the boiler; the field not released, the boiler off at 50 °C, the heater's hot
// water at 50 °C.
void TSASeravon1::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  TPufferdaten& s = m_schritt.Speicher;
  s.TUmgebung = m_parameter.Umgebungstemperatur;
  s.TKollVL = s.TKollRLKorr = s.TRLunten = s.TRLUV = s.TRLoben = s.TKesselRL = s.TKesselVL = s.TNTVL = s.THTVL =
      s.TReferenzKUV = s.SollTempHT = s.SollTempNT = s.TKesselSoll = s.TFuehlerRLUV = 20.0;
  s.TFuehlerKEinAus = 1000.0;
  s.Kesselanforderung = s.KollLadenErlaubt = 0;
  m_schritt.Kollektorfeld.Freigabe = 0;
  m_schritt.Kessel.TVorlauf = 50.0;
  m_schritt.Kessel.Solltemperatur = 0.0;
  m_schritt.Kessel.Volumenstrom = 0.0;
  m_schritt.Bereiter.TWarmAus = BereiterStarttemperatur;
}
