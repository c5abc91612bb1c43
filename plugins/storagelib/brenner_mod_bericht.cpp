// What the boiler tells about itself after a run: its fields of the annual
// summary with the caption lines, its report section, and its columns and
// line in the component load list.
#include "plugins/storagelib/brenner_mod.h"

#include <pugixml.hpp>

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/tagestexte.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_IMAGE";

}  // namespace

// Both the annual summary and the report take their wording from here, so a new burner kind needs
// its case here and in getladeinfoZeile, which has its own shorter words. Keine leaves the switch
// and ends at the empty text, as would a value outside the enumeration.
std::string Tbrenner_mod::BrennerartText() const {
  switch (Brennerart()) {
    case TBrennerart::Einstufig:
      return _("einstufiger Heizkessel");
    case TBrennerart::Zweistufig:
      return _("zweistufiger Heizkessel");
    case TBrennerart::Modulierend:
      return _("modulierender Heizkessel");
    case TBrennerart::Keine:
      break;
  }
  return "";
}

void Tbrenner_mod::getmaininfo(TMainInfo& info) {
  // Copies the annual value of one result record. A negative index or one past the end of
  // m_ergrecs leaves the field as the caller filled it, so a result the boiler does not keep does
  // not overwrite anything.
  const auto jahr = [this](int32_t index, double& feld) {
    if (index >= 0 && index < static_cast<int32_t>(m_ergrecs.size()))
      feld = m_ergrecs[static_cast<size_t>(index)]->Jahr;
  };
  jahr(m_ergPrimaer, info.EprimaerKessel);
  jahr(m_ergKessel, info.EKessel);
  // Has to come before the scaling below, which divides the field in place: for a fuel of type 1
  // an annual amount of 2500 ends up as 2.5.
  jahr(m_ergBrennstoff, info.Brennstoffbedarf);
  // The summary counts fuels of type 1 in thousands of their amount unit.
  if (m_ergBrennstoff >= 0 && Parameter.Brennstoff.Brennstofftyp == 1) info.Brennstoffbedarf /= 1000.0;
  info.Kesselbez = Kennung.Name.str();
  // A boiler with a fixed size reports its nominal power. One sized from the system reports what
  // initrechne worked out, and -1 while that is still 0; the report prints a dash for the same
  // case.
  if (!Parameter.LeistungSpezifisch)
    info.KesselLeistung = Parameter.Nennleistung;
  else
    info.KesselLeistung = VerfuegbareLeistung == 0.0 ? -1.0 : VerfuegbareLeistung;
  info.KesselHersteller = Kennung.Hersteller.str();
  info.KesselTyp = Kennung.Typ.str();
  info.KesselArt = BrennerartText();
  info.KesselBiblioCode = Kennung.Bibliotheksstatus;
  info.Referenzbrennstoff = Parameter.Brennstoff;
  m_texte[0] = Uebersetze(Kennung.Typ.str());
  // Uses the power left by the run's set-up and not info.KesselLeistung, so the -1 from above does
  // not reach the caption.
  m_texte[1] = "    " + WertMitEinheit("P", -1, VerfuegbareLeistung);
}

// Writes one row after the other into a single group, so the order of the calls is the order in
// the report. It reads only parameters and the power from the set-up, no results of the run.
void Tbrenner_mod::SchreibeBericht(pugi::xml_node& bericht) {
  const TBrennerParameter& p = Parameter;
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  const auto zeile = [&](const std::string& label, const std::string& wert) {
    s.XMLTextWert(felder, MitDoppelpunkt(label), wert);
  };
  const auto mitEinheit = [](const char* groesse, double wert) { return WertMitEinheit(groesse, -1, wert); };

  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  const std::string bild = GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
  // The Ergaenzen calls name no node and so depend on what the writer s holds from the call
  // before. Keep them right behind the title row.
  s.XMLZeileErgaenzen("Bild", bild, TypBild);
  s.XMLZeileErgaenzen("leer1", "8", TypText);
  // A boiler sized from the system shows dashes here, while getmaininfo and getladeinfoZeile pass
  // the manufacturer on in either case.
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Hersteller")), p.LeistungSpezifisch ? "---" : Kennung.Hersteller.str());
  zeile(_("Typ"), Uebersetze(Kennung.Typ.str()));

  if (!p.LeistungSpezifisch)
    zeile(_("Nennleistung"), mitEinheit("Pth", p.Nennleistung));
  else if (VerfuegbareLeistung == 0.0)
    zeile(_("Nennleistung"), "-" + _("  (spez. ermittelt)"));
  else
    zeile(_("Nennleistung"), mitEinheit("Pth", VerfuegbareLeistung));
  zeile(_("Brennerart"), BrennerartText());
  // Prints the spreads that belong to the burner kind, which also decide its working flows: the
  // first stage before the full power, or smallest, nominal and largest.
  switch (Brennerart()) {
    case TBrennerart::Einstufig:
      zeile(_("Temperaturspreizung"), mitEinheit("DT", p.NennSpreizung));
      break;
    case TBrennerart::Zweistufig:
      zeile(_("Temperaturspreizung"),
            mitEinheit("DT", p.SpreizungErsteStufe) + " / " + mitEinheit("DT", p.NennSpreizung));
      // This is a share of the nominal power, not a power: initrechne multiplies by it, so 0.6 at
      // 20 kW means a first stage of 12 kW.
      zeile(_("Nennleistung der 1.Stufe"), mitEinheit("PP", p.LeistungErsteStufe));
      break;
    case TBrennerart::Modulierend:
      zeile(_("Temperaturspreizung"), mitEinheit("DT", p.MinSpreizung) + " / " + mitEinheit("DT", p.NennSpreizung) +
                                          " / " + mitEinheit("DT", p.MaxSpreizung));
      break;
    case TBrennerart::Keine:
      break;
  }
  if (p.Ruecklaufbeimischung) {
    zeile(_("RuEcklaufbeimischung"), _("vorhanden"));
    zeile(_("MindesruEcklauftemperatur"), mitEinheit("T", p.TMinRuecklauf));
  } else {
    zeile(_("RuEcklaufbeimischung"), _("keine"));
  }
  zeile(_("Brennstoff"), Uebersetze(p.Brennstoff.Name.str()));
  // The two efficiency rows have the same caption and so do the two temperature rows. Only their
  // sequence tells which value belongs to which return temperature, so each pair must stay
  // together, the higher temperature first.
  zeile(_("Wirkungsgrad"), mitEinheit("PP", p.EtaRuecklaufTHigh));
  zeile(_("bei einer RuEcklauftemperatur von"), mitEinheit("T", p.THighRuecklauf));
  zeile(_("Wirkungsgrad"), mitEinheit("PP", p.EtaRuecklaufTLow));
  zeile(_("bei einer RuEcklauftemperatur von"), mitEinheit("T", p.TLowRuecklauf));
  zeile(_("Nutzungsgrad Warmwasserbereitung"), mitEinheit("PP", p.NutzungsgradSommer));

  // BezugHeizwert picks the heating value and, in the next line, the matching caption. Dividing by
  // 1000 turns 36 000 000 J into 36 000 kJ per amount unit.
  const double heizwert = BezugHeizwert ? p.Brennstoff.Heizwert : p.Brennstoff.Brennwert;  // [J per amount unit]
  zeile(BezugHeizwert ? _("Hu") : _("Ho"), ZahlText(heizwert / 1000.0) + " kJ/" + p.Brennstoff.Mengeneinheit.str());
  for (const std::string& periode : Betriebstagetext(p.Betriebstage)) zeile(_("Kein Betrieb"), periode);
}

// Defines the columns that getladeinfoZeile fills. Both must keep the same number and order of
// entries, since the cells are added by position alone.
bool Tbrenner_mod::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Brennerart"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Nennleistung"), " kW", LadespalteZahl);
  SchreibeLadespalte(puffer, _("Nachheizung"), "", LadespalteText);
  return true;
}

bool Tbrenner_mod::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  // Stays empty for a boiler without burner kind, but is still added below, so that power and
  // backup heater do not slip one column to the left.
  std::string art;
  switch (Brennerart()) {
    case TBrennerart::Einstufig:
      art = _("einstufig");
      break;
    case TBrennerart::Zweistufig:
      art = _("zweistufig");
      break;
    case TBrennerart::Modulierend:
      art = _("modulierend");
      break;
    case TBrennerart::Keine:
      break;
  }
  AddLadeinfoZeile(info, art);
  // The column head carries the unit kW, hence the division: 24 000 W appears as 24. This is the
  // stored nominal power, even for a boiler sized from the system.
  AddLadeinfoZeile(info, ZahlFest(Parameter.Nennleistung / 1000.0, 0, Zahlenformat().Dezimaltrenner));
  AddLadeinfoZeile(info, Nachheizungsname(Parameter.Nachheizungstyp));
  return true;
}
