// The combi-buffer system as a component: its eight results, the binding
// of its places, the boiler loop's sizing and the start of a run.
#include "plugins/plantlib/sakombipuffer.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"

namespace {

constexpr int32_t Klassenindex = 9;  // row of plantlib's class table
constexpr double Spreizung = 10.0;   // of the boiler loop [K]
constexpr double MindestKesselkreis = 1.0 / 36.0;  // 100 kg/h [kg/s]

void FuegeKombipufferergebnisseHinzu(TErgrecListe& e) {
  const auto ergebnis = [&](int32_t art, const char* langname, const char* kurzname) {
    fuegeErgebnisHinzu(e, art, ErgrecImmerAusgeben, _(langname), kurzname, 0);
  };
  ergebnis(6, N_("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, N_("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, N_("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(5, N_("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, N_("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
  ergebnis(1, N_("Energielieferung Solarsystem"), N_("E-Solar"));
  ergebnis(1, N_("Kessel an Kombispeicher"), N_("NH -> Kombisp"));
  ergebnis(1, N_("Kombispeicher an Heizkreise"), N_("Kombisp -> Heizkreis"));
}

}  // namespace

double kesselkreisMassenstrom(double heizlast, double warmwasserleistung) {
  return std::max(std::max(heizlast, warmwasserleistung) / TSAKombipuffer::cpWasser / Spreizung, MindestKesselkreis);
}

void TSAKombipuffer::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  initKombi(voll, name, fenster, owner, x, y);
  FuegeKombipufferergebnisseHinzu(m_ergrecs);
  // A repeated minute starts from the store's, the boiler's and the heating
  // circuit's records as the step before left them.
  RegistriereSchrittzustand(&m_schritt.Speicher, sizeof m_schritt.Speicher);
  RegistriereSchrittzustand(&m_schritt.Kessel, sizeof m_schritt.Kessel);
  RegistriereSchrittzustand(&m_schritt.Heizkreis, sizeof m_schritt.Heizkreis);
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSAKombipuffer)) return;
  erzeugeKombiplaetze(name, "Tsakombipuffer", Klassenindex);
}

TSAKombi::TKomponentenbindung TSAKombipuffer::komponentenbindung() const {
  static constexpr const char* Firmen[] = {"Marbeck International KG"};
  return {Firmen, 0, "Puff=1"};
}

TZusatzkreisAuslegung TSAKombipuffer::legeLadekreisAus(double, double heizlast) const {
  TZusatzkreisAuslegung a;
  a.Leistung = warmwasserNachheizleistung(m_verbraucherAuslegung.Solltemperatur - 10.0,
                                          m_verbraucherAuslegung.MaxTagesvolumen);
  a.Massenstrom = kesselkreisMassenstrom(heizlast, a.Leistung);
  return a;
}

void TSAKombipuffer::richteTrennungEin(bool, bool) { m_trennung = false; }

// The combination-store system's rest, the store's heating side also at
// 20 °C and the boiler at 20 °C with a set temperature of 50 °C.
void TSAKombipuffer::setzeSchrittsaetzeZurueck() {
  TSAKombi::setzeSchrittsaetzeZurueck();
  TKombiSchnittstelle& s = m_schritt.Speicher;
  s.THzgVL = s.THzgVLKorr = s.THzgRL = 20.0;
  TKesselSchritt& k = m_schritt.Kessel;
  k.Solltemperatur = 50.0;
  k.TVorlauf = 20.0;
}
