// Set-up of the catalogue tanks: identity, the block's defaults, the owning
// system's configuration record and the reading of the earlier block layout.
#include "plugins/storagelib/orvatspeicherR.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

// Loss coefficient of every default connection [W/K].
constexpr double VStandard = 0.1;

void setzeZeitprogramm(Zeitprogramm& z) {
  z.Aktiv = 1;
  z.Stunden.fill(1);
}

KollektorSatz Kollektorvorgabe(double hoben) { return {0.01, VStandard, hoben, VStandard, 0.2, 0.9, 90.0}; }

BeladungSatz Beladungvorgabe(double hoben, double hfRef) {
  return {0.01, VStandard, hoben, VStandard, hfRef, 0.2, 0.0, 0.0};
}

NachheizungSatz Nachheizungvorgabe(double hunten) {
  NachheizungSatz n{};
  n.Hunten = hunten;
  n.VUnten = n.Voben = VStandard;
  n.Hoben = 0.9;
  n.HFEin = 0.8;
  n.HFAus = 0.6;
  n.TSollwert = 60.0;
  n.DTEin = -3.0;
  n.DTAus = 3.0;
  n.absSollwert = 0;
  n.ImmerLaden = 1;
  setzeZeitprogramm(n.Ladezeiten);
  return n;
}

// Where the earlier layout kept a field: its offset there, its offset in
// today's block and its length. The earlier charging records (five doubles
// each at 72 and 984) are not taken over.
struct TUmzug {
  size_t alt, neu, laenge;
};
constexpr std::array<TUmzug, 15> FruehereLage = {{
    {16, 16, 56},      // aktKoll
    {112, 136, 248},   // aktNH
    {360, 384, 64},    // MRWW
    {424, 448, 56},    // MREnt, mitMitteneintritt and the reserved bytes after it
    {480, 504, 64},    // MREntR
    {544, 568, 256},   // MLeg
    {800, 824, 1},     // Bildvariante
    {816, 832, 48},    // Volumenfest .. daemmlambda
    {864, 880, 3},     // volumenspezifisch, nachVerbrauch, nachKollektorflaeche
    {868, 884, 4},     // anzahlspeicher
    {872, 888, 56},    // MRKollganz
    {928, 944, 56},    // MRKollu
    {1064, 1128, 248},  // MRNHganz
    {1312, 1376, 248},  // MRNHo
    {1560, 1624, 14},   // circuit flags, Bildoption1, Bildoption2, mitWTunten
}};

}  // namespace

void TOrvatSpeicherR::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                           int32_t x, int32_t y) {
  TStandardspeicher2::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  mitWT2 = mitWT3 = 0;
  Schichtleitung = 0.2;
  RegistriereSchrittzustand(&m_kollVolumen, sizeof m_kollVolumen);
  const auto fuehler = [this](const char* lang, const char* kurz) {
    return fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _(lang), kurz, 0);
  };
  m_ergFuehler = fuehler(N_("FuEhler Kollektorkreis Ein/Aus"), N_("T-Koll Ein/Aus"));
  fuehler(N_("FuEhler Kollektorkreis Abschalten"), N_("T-Koll Ab"));
  fuehler(N_("FuEhler Entnahme Ein"), N_("T-SP Entn Ein"));
  fuehler(N_("FuEhler Entnahme Aus"), N_("T-SP Entn Aus"));
  fuehler(N_("FuEhler Beladekreis ein"), N_("T-SP Beladung ein"));
  fuehler(N_("FuEhler Beladekreis aus"), N_("T-SP Beladung aus"));
  fuehler(N_("FuEhler Nachheizung Ein"), N_("T-SP NH Ein"));
  fuehler(N_("FuEhler Nachheizung Aus"), N_("T-SP NH Aus"));
  fuehler(N_("FuEhler Legionellenschaltung"), N_("T-SP LEG Ein"));
  fuehler(N_("FuEhler Legionellenschaltung"), N_("T-SP LEG Aus"));
  if (!voll) return;
  Kennung.Name = name;
  Kennung.Hersteller = " ";
  Kennung.Typ = "";
  Kennung.Klassenindex = Klassenzeile;
  Kennung.Klassengruppe = "Pufferspeicher";
  Kennung.Klassenname = "Tpufferspeicherorvat";
  Kennung.Optionen = "WTU=0;WTO=0";
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
  Kennung.Auswaehlbar = 1;
}

void TOrvatSpeicherR::setzedefaultwerte(int32_t modus, void* daten) {
  OrvatParameter& p = m_parameter;
  if (modus == 4) {
    const auto* vorgabe = static_cast<const OrvatA1Vorgabe*>(daten);
    if (vorgabe == nullptr || !(vorgabe->Wert > 0.0) || vorgabe->Klassenname.bytes() != "TSAOrvatA1") return;
    p.MRNHo.Hunten = 0.75;
    p.MRNHo.Hoben = 0.95;
    p.MRNHo.HFEin = 0.9;
    p.MRNHo.HFAus = 0.8;
    p.MRKollu.Hunten = 0.01;
    p.MRKollu.Hoben = 0.7;
    p.MRKollu.HFEinAus = 0.2;
    p.MRKollu.HFAb = 0.9;
    p.MRKollu.TAb = 90.0;
    return;
  }
  if (modus != 0) return;
  p.MRKollganz = Kollektorvorgabe(0.9);
  p.MRKollu = Kollektorvorgabe(0.5);
  p.MRBelganz = Beladungvorgabe(0.99, 0.5);
  p.MRBelu = Beladungvorgabe(0.5, 0.2);
  p.MRNHganz = Nachheizungvorgabe(0.01);
  p.MRNHo = Nachheizungvorgabe(0.5);
  p.MREnt = {0.01, 0.33, VStandard, VStandard, 0.99, VStandard};
  p.MREntR = {0.01, VStandard, 0.99, VStandard, 0.7, 0.95, 6.0, 3.0};
  p.MRWW = TrinkwasserSatz{};
  p.MRWW.Hunten = 0.01;
  p.MRWW.VUnten = p.MRWW.Voben = p.MRWW.Vzirk = VStandard;
  p.MRWW.Hoben = 0.99;
  p.MRWW.Hzirk = 0.8;
  p.MRWW.TWWMax = 60.0;
  LegionellenSatz& l = p.MLeg;
  l = LegionellenSatz{};
  l.Hunten = 0.01;
  l.VUnten = l.Voben = VStandard;
  l.Hoben = 0.99;
  l.HFEin = l.HFAus = 0.1;
  l.TSollwert = 65.0;
  l.DTEin = -3.0;
  l.DTAus = 3.0;
  l.ImmerLaden = 1;
  setzeZeitprogramm(l.Ladezeiten);
  p.Volumenfest = 0.3;
  p.VolumenSpezKoll = 0.05;
  p.VolumenSpezVerbr = 0.5;
  p.HdurchD = 1.8;
  p.daemmdicke = 0.1;
  p.daemmlambda = 0.05;
  p.volumenspezifisch = 0;
  p.anzahlspeicher = 1;
  p.Kreise = {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0};
  m_legionellenoption = 1;
}

void TOrvatSpeicherR::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<OrvatKonfiguration>(daten);
  if (satz == nullptr) return;
  OrvatParameter& p = m_parameter;
  std::memcpy(&p.Kreise, satz->Kreisflags, sizeof p.Kreise);
  p.Bildoption1 = satz->Bildoption1;
  p.Bildoption2 = satz->Bildoption2;
  p.mitWTunten = satz->mitWTunten;
  std::memcpy(p.Anschlusskorrektur.data(), satz->Anschlusskorrektur, sizeof satz->Anschlusskorrektur);
  p.nachVerbrauch = satz->nachVerbrauch;
  p.nachKollektorflaeche = satz->nachKollektorflaeche;
  p.Bildvariante = satz->Bildvariante;
  p.mitMitteneintritt = satz->mitMitteneintritt;
  if (satz->OhneSchichtleitung != 0) Schichtleitung = 0;
  aktiviereFuehlerergebnisse();
  setDetailschluessel(Klammerzusatz(satz->Detail.str()));
  ErgrecNamenMitDetail(*this);
  m_durchflussoption = satz->Durchflussoption;
}

void TOrvatSpeicherR::aktiviereFuehlerergebnisse() {
  const OrvatKreise& k = m_parameter.Kreise;
  // Activation stays when a circuit is switched off later.
  const auto aktiviere = [this](bool bedingung, TFuehlerergebnis ein, TFuehlerergebnis aus) {
    if (!bedingung) return;
    Fuehlerergebnis(ein).Ausgabe = ErgrecImmerAusgeben;
    Fuehlerergebnis(aus).Ausgabe = ErgrecImmerAusgeben;
  };
  aktiviere(k.mitKollganz || k.mitKollu, ErgKollEinAus, ErgKollAb);
  aktiviere(k.mitBelganz || k.mitBelu, ErgBelEin, ErgBelAus);
  aktiviere(hatNachheizung(), ErgNHEin, ErgNHAus);
  // The legionella sensors are the auxiliary heating's; theirs stay off.
  if (k.mitLeg) Fuehlerergebnis(ErgLegEin).Ausgabe = Fuehlerergebnis(ErgLegAus).Ausgabe = ErgrecNichtAusgeben;
}

bool TOrvatSpeicherR::hatNachheizung() const {
  const OrvatKreise& k = m_parameter.Kreise;
  return k.mitNHWT || k.mitNHganz || k.mitNHo;
}

void TOrvatSpeicherR::getparams(TSatz daten) {
  auto* dtEin = empfangeSatz<double>(daten);
  if (dtEin == nullptr) return;
  // The working copy of the chosen auxiliary heating is made at a run's
  // set-up; the answer comes from the variant the circuits choose, so that
  // an owner asking before the set-up gets the same in every run.
  const OrvatKreise& k = m_parameter.Kreise;
  const NachheizungSatz& nh = k.mitNHo ? m_parameter.MRNHo : m_parameter.MRNHganz;
  *dtEin = k.mitWW && hatNachheizung() ? double{nh.DTEin} : 0.0;
}

void TOrvatSpeicherR::konvertieren(int32_t, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  setzedefaultwerte(0, nullptr);
  const size_t gespeichert = static_cast<size_t>(std::max(gespeicherteGroesse, 0));
  std::array<uint8_t, FruehereGroesse> alt{};
  const size_t lesen = std::min(gespeichert, alt.size());
  bytescopyLesen(puffer, alt.data(), lesen);
  puffer.Ueberspringe(gespeichert - lesen);
  // A shorter block leaves the fields it does not reach at their defaults.
  auto* block = reinterpret_cast<uint8_t*>(&m_parameter);
  for (const TUmzug& u : FruehereLage) {
    if (u.alt >= lesen) continue;
    std::memcpy(block + u.neu, alt.data() + u.alt, std::min(u.laenge, lesen - u.alt));
  }
}

bool TOrvatSpeicherR::zeigtWWSollwert() {
  TAbstractKomp* owner = getmyowner();
  return owner == nullptr || owner->getKennungPtr()->Klassenname.str() != "TSAtypB_DFT_extWT";
}
