// The catalogue buffer system A1 as a component: creation of its nine
// places, its store's connections and filter, defaults, the type id, the
// report, the quick design and its boiler's set-up.
#include "plugins/plantlib/saorvata1.h"

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/satypa.h"

namespace {

// The store's heights for this system, asked for by the design assistant.
constexpr int32_t VorgabeKatalog = 4;
constexpr double KatalogvorgabeWert = 10.0;

}  // namespace

static_assert(offsetof(TSAOrvatA1data, Umgebungstemperatur) == PufferblockRaumtemperatur &&
              offsetof(TSAOrvatA1data, Heizzweig1) == KatalogblockHeizzweig1 &&
              offsetof(TSAOrvatA1data, Heizzweig2) == KatalogblockHeizzweig2 &&
              offsetof(TSAOrvatA1data, WWVorrang) == KatalogblockWWVorrang);

void TSAOrvatA1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  beginneKataloginit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  Kennung.Typ = "A6";
  if (voll) richteKennungUndPlaetzeEin(name, "TSAOrvatA1", 6, "Standard", SAOrvatA1Merkmale);
}

void TSAOrvatA1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  SetzePufferblockVorgaben(m_parameter);
}

void TSAOrvatA1::setzekomponenten() {
  TKatalogpufferanlage::setzekomponenten();
  if (pufferspeicher != nullptr) pufferspeicher->setAnzeigename(SAOrvatA1Speicherfilter);
}

OrvatKonfiguration TSAOrvatA1::speicherkonfiguration(bool heizung) const {
  return SAOrvatA1Speicherkonfiguration(heizung);
}

TKesselAuslegung TSAOrvatA1::kesselauslegung(double ladeleistung, double heizlast, const TWWAuslegung&,
                                             bool) const {
  return BereiterkesselAuslegung(ladeleistung, heizlast, m_parameter.WWVorrang);
}

// Heating as the last set-up found it: a heating load (the feature
// string's mark) and a branch that takes part; a new system has both.
bool TSAOrvatA1::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  const bool heizung = hatHeizlast() && (m_parameter.Heizzweig1 != 0 || m_parameter.Heizzweig2 != 0);
  Kennung.Typ = SAOrvatA1Typkennung(Kennung.Hersteller.str(), heizung, Kennung.Typ.str());
  TStdSA::getladeinfoZeile(info);
  return true;
}

void TSAOrvatA1::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Standardanlage A1 aus dem Systemkatalog Orvat."), bericht);
}

void TSAOrvatA1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      // The first choice flag asks for the store's catalogue heights; off.
      SchnellauslegungHeizungMerkmale(*this, kessel, 0, assi);
      Schnellauslegungen({Wetterkomponente, wwverbraucher}, 1, daten);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, wwverbraucher, heizwaerme, heizkreis}, 2, daten);
      if (assi.SpeicherBehalten == 0 && pufferspeicher != nullptr) {
        ersetzeAusDateiMitMeldung(pufferspeicher, assi.Speicherdatei.str(), true);
        setzekomponenten();
      }
      if (assi.MitHeizung != 0 && pufferspeicher != nullptr) {
        OrvatA1Vorgabe vorgabe{};
        vorgabe.Klassenname = "TSAOrvatA1";
        vorgabe.Wert = KatalogvorgabeWert;
        pufferspeicher->setzedefaultwerte(VorgabeKatalog, &vorgabe);
      }
      if (assi.KesselBehalten == 0 && kessel != nullptr) {
        ersetzeAusDateiMitMeldung(kessel, assi.Kesseldatei.str(), true);
        setzekomponenten();
      }
      Schnellauslegungen({wwbereiter, kollfeld}, 2, daten);
      break;
    case 3:
      Schnellauslegungen({kollfeld, wwverbraucher, heizwaerme}, 3, daten);
      TStdSA::TSSchnellauslegung(3, daten);
      for (int i = 0; i < AuslegungStufen; ++i) {
        const TSAOrvatA1Groessen g = SAOrvatA1Auslegung(assi.Erreichbar[i] != 0, assi.Speicher1[i], assi.Speicher2[i],
                                                        assi.WWBedarfTag, assi.Heizlast);
        assi.Speicher1[i] = g.Erste;
        assi.Speicher2[i] = g.Zweite;
      }
      break;
    default:
      break;
  }
}
