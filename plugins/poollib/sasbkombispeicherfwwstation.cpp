// The combi-store system with fresh-water station and a pool as a
// component: its identity and results, the store's set-up as a combi
// store, the template's secondary flow, the scheme codes by manufacturer,
// the energy balance and the second three-way valve of its scheme.
#include "plugins/poollib/sasbkombispeicherfwwstation.h"

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/poollib/poolanlage.h"

namespace {

// The store's services: direct reheating, and the heating through the
// reheating return.
constexpr uint8_t DatenIdNachheizungDirekt = 10;
constexpr uint8_t DatenIdHeizungAmRuecklauf = 15;

}  // namespace

void TSASBKombispeicherFWWStation::init(bool voll, const std::string& name, TFensterHandleRef fenster,
                                        TAbstractKomp* owner, int32_t x, int32_t y) {
  TSASBKombiPufferFWWStation::init(voll, name, fenster, owner, x, y);
  // A repeated minute starts from the valve as its first pass found it.
  RegistriereSchrittzustand(&m_durchSpeicher, sizeof m_durchSpeicher);
  // The boiler takes the store's heating outlet of the same step, and the
  // circuit counts its heat into the store on the store's corrected return;
  // the circuit takes the smoothed return, or the pool exchanger's of the
  // step before.
  registriereKorrekturinhalt();
  m_ergRuecklaufinhalt = RegistriereRuecklaufinhalt(m_ergrecs);
}

void TSASBKombispeicherFWWStation::fuegeErgebnisseHinzu() {
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-Solar an SB"), N_("E-Solar an Schwimmbad"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-Solar an Speicher"), N_("E-Solar an Speicher"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Deckungsanteil Schwimmbad"), N_("Deckung-SB"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie Kessel an Schwimmbad"), N_("E-Kess SB"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Kessel an Kombispeicher"), N_("NH -> Kombisp"), 0);
  m_poolergebnisse = {Erg17SolarSB, Erg17SolarSpeicher, Erg17DeckungSB, Erg17KesselSB};
}

void TSASBKombispeicherFWWStation::richteSpeicherEin(TAbstractKomp& speicher) {
  m_speicherKonfiguration = Pufferspeicheranschluesse();
  m_speicherKonfiguration.mitMitteneintritt = 1;
  speicher.setparams(&m_speicherKonfiguration);
  std::string filter;
  getFirmenkennungFilter(filter);
  speicher.setAnzeigename(filter + Speicheroptionen17);
  uint8_t ein = 1;
  speicher.seturkompdata(DatenIdNachheizungDirekt, &ein);
  speicher.seturkompdata(DatenIdHeizungAmRuecklauf, &ein);
  // Sent again, so that the store shows the results of its new services.
  speicher.setparams(&m_speicherKonfiguration);
}

void TSASBKombispeicherFWWStation::setzedefaultwerte(int32_t modus, void* daten) {
  TSASBKombiPufferFWWStation::setzedefaultwerte(modus, daten);
  if (modus != 4 || daten == nullptr) return;
  const Vorgabesatz& v = *static_cast<const Vorgabesatz*>(daten);
  for (const double wert : {v.KFVWW, v.KFVWWS})
    if (wert > 0.0) m_parameter.SBVolumenstrom = wert;
  if (v.KFVWWabs > 0.0) {
    m_parameter.SBVolumenstrom = v.KFVWWabs;
    m_parameter.SBProFlaeche = 0;
  }
}

bool TSASBKombispeicherFWWStation::getladeinfoZeile(Ladeinfo& info) {
  const std::string firma = Kennung.Hersteller.str();
  std::string typ = "B17";
  if (GleichOhneGross(firma, "Dressel & CO")) typ = "DRE B17";
  if (istVentrix()) typ = "VTX B17";
  Kennung.BildnameFest = 0;
  Kennung.Typ = typ;
  TStdSA::getladeinfoZeile(info);
  return true;
}

void TSASBKombispeicherFWWStation::fuelleEnergiebilanz(TEnergiebilanz& w) {
  TSASBKombiPufferFWWStation::fuelleEnergiebilanz(w);
  const auto element = [&w](int nummer) -> double& { return w[static_cast<size_t>(nummer - 1)]; };
  // The loops' heat reached the store unless it went to the pool.
  TEnergiebilanz kreise{};
  FuelleKreisbilanz(Solarkreis, kreise, [](TAbstractKomp* k, const std::string& kurzname) {
    return JahreswertVon(k, "Solarkreis", kurzname);
  });
  element(4) = kreise[3];
  element(7) = kreise[6] - element(39);
  const double kesselSpeicher = m_ergrecs[Erg17KesselSpeicher]->Jahr;
  element(11) = kesselSpeicher;
  element(21) = m_ergrecs[PufferErgZusatz]->Jahr - kesselSpeicher - element(42);
  element(24) = element(22) + element(23) - element(21);
}

// The valve sits where the heating's return turns either into the store
// or on to the boiler.
void TSASBKombispeicherFWWStation::zeichneHeizanschluss(TBild& bild, TPunkt ursprung, TPunkt speicher,
                                                        TBild& ventil) {
  if (heizkreis == nullptr || (m_parameter.Heizzweig1 == 0 && m_parameter.Heizzweig2 == 0)) return;
  const TPunkt p = PufferheizungAmRuecklauf(speicher);
  kopiereBildTransparent(ventil, bild, p.X - ursprung.X - ventil.Breite() / 2, p.Y - ursprung.Y - ventil.Hoehe() / 2);
}
