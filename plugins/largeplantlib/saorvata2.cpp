// The large system A2 as a component: creation of its nine places, its
// eight results, its store's connections, defaults, the scheme code, the
// report, the quick design and its boiler's set-up.
#include "plugins/largeplantlib/saorvata2.h"

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/largeplantlib/grossanlagenbericht.h"
#include "plugins/largeplantlib/klassentabelle.h"
#include "plugins/plantlib/satypa.h"

static_assert(offsetof(TSAOrvatA2data, Umgebungstemperatur) == PufferblockRaumtemperatur &&
              offsetof(TSAOrvatA2data, Heizzweig1) == KatalogblockHeizzweig1 &&
              offsetof(TSAOrvatA2data, Heizzweig2) == KatalogblockHeizzweig2 &&
              offsetof(TSAOrvatA2data, WWVorrang) == KatalogblockWWVorrang);

void TSAOrvatA2::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  beginneKataloginit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  // What the solar heat covers of hot water and circulation, and the solar
  // heat again; both results only, the field's heat is the balance's.
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser+Zirkulation"),
                     N_("Deckung WW+Zirk"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energielieferung Solarsystem"), N_("E-Solar-"), 0);
  Kennung.Typ = "C4";
  if (voll) {
    const TKlassenEintrag& zeile = Grossanlagenzeile(ZeileOrvatA2);
    richteKennungUndPlaetzeEin(name, zeile.Klassenname, ZeileOrvatA2, "Standard", SAOrvatA2Merkmale);
  }
}

void TSAOrvatA2::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) SetzeSAOrvatA2Vorgaben(m_parameter);
}

OrvatKonfiguration TSAOrvatA2::speicherkonfiguration(bool heizung) const {
  return SAOrvatA2Speicherkonfiguration(heizung);
}

TKesselAuslegung TSAOrvatA2::kesselauslegung(double ladeleistung, double heizlast, const TWWAuslegung& ww,
                                             bool voll) const {
  return SAOrvatA2Kesselauslegung(ladeleistung, heizlast, m_parameter.WWVorrang, ww, voll);
}

// Heating as the system data block's service mark of the last set-up.
bool TSAOrvatA2::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = SAOrvatA2Typkennung(Kennung.Hersteller.str(), Systemdatenblock().DienstHzg != 0);
  TStdSA::getladeinfoZeile(info);
  return true;
}

void TSAOrvatA2::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, Katalogzeile(), bericht);
}

void TSAOrvatA2::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus != 1 || daten == nullptr) return;
  SchnellauslegungHeizungMerkmale(*this, kessel, 0, *static_cast<TQUEL_assiData*>(daten));
  Schnellauslegungen({Wetterkomponente, wwverbraucher}, 1, daten);
}
