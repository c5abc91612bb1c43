// The floors and their group in the annual summary and the report.
#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/wwetage.h"
#include "plugins/presetlib/wwetagegruppe.h"
#include "plugins/solarbasis/kollschreiben.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
// Consumer entries after the first that describe one floor each.
constexpr int32_t BeschriebeneEtagen = 3;

TAbstractKomp* teil(TAbstractKomp& etage, size_t platz) {
  TKomponentenListe& plaetze = etage.getUnterkomponenten();
  return platz < plaetze.size() ? plaetze[platz].get() : nullptr;
}

}  // namespace

void TWW_EtagenWUES::getmaininfo(TMainInfo& info) {
  int32_t anzahl = 0;
  double kesselleistung = 0;  // [W]
  TWWVerbraucherInfo& erster = info.WWVerbraucher[0];
  for (TAbstractKomp* etage : m_etagen) {
    if (etage == nullptr) continue;
    // The consumer and the heater overwrite what they write; the group sums
    // the flats' draws and the heaters' heat and fuel.
    const double bedarf = info.EBedarfWW, lieferung = info.ELieferWW;
    const double volumen = erster.Tagesvolumen, tage = erster.Betriebstage;
    const double kesselwaerme = info.EKessel, primaer = info.EprimaerKessel, brennstoff = info.Brennstoffbedarf;
    if (TAbstractKomp* verbraucher = teil(*etage, EtagePlatzVerbraucher)) verbraucher->getmaininfo(info);
    ++anzahl;
    if (anzahl <= BeschriebeneEtagen) {
      TWWVerbraucherInfo& eintrag = info.WWVerbraucher[anzahl];
      eintrag.Lastprofil = erster.Lastprofil;
      eintrag.Tagesvolumen = erster.Tagesvolumen;
      eintrag.Solltemperatur = erster.Solltemperatur;
    }
    if (TAbstractKomp* kessel = teil(*etage, EtagePlatzKessel)) kessel->getmaininfo(info);
    info.EBedarfWW += bedarf;
    info.ELieferWW += lieferung;
    info.EKessel += kesselwaerme;
    info.EprimaerKessel += primaer;
    info.Brennstoffbedarf += brennstoff;
    erster.Tagesvolumen += volumen;
    erster.Betriebstage += tage;
    kesselleistung += info.KesselLeistung;
  }
  info.AnzahlTWWEtagen = anzahl;
  if (anzahl <= 1) return;
  info.KesselHersteller = Format(_("Es sind %d Kessel vorhanden"), {anzahl});
  info.KesselTyp = _("Summe der Einzelleistungen");
  info.KesselLeistung = kesselleistung;
}

void TWW_Etage::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "?", TypText);
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Hersteller")), Kennung.Hersteller.str());
  s.XMLTextWert(felder, MitDoppelpunkt(_("Typ")), Uebersetze(Kennung.Typ.str()));
}

void TWW_EtagenWUES::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber schreiber;
  TSchreibeunterkompName s(schreiber);
  s.Berichtsknoten = bericht;
  s.SetBildquelle(getBild());
  s.Bildname = Kennung.Klassenname.str();
  s.Untertitel = MitDoppelpunkt(_("Die UEbergabestation besteht aus"));
  s.SetTitel(Etagenbezeichnung(*this));
  for (TAbstractKomp* etage : m_etagen)
    if (etage != nullptr) s.AddName(Etagenbezeichnung(*etage));
  s.Schreibe();
}
