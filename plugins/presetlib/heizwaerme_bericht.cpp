// The heating demand for the report and the design assistant: the report
// section and the quick design.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/heizwaerme.h"

namespace {

// Specific design heat load [W/m²] by building type (detached, terraced,
// larger building) and insulation standard (old stock, 1984 and 1995
// regulations, low-energy house).
constexpr double SpezifischeHeizlast[3][4] = {{150, 90, 60, 45}, {140, 80, 55, 40}, {90, 70, 50, 35}};

// N_ only marks these texts for translation; _() translates them where the report uses them, so
// the array can be constant and still follow a later change of language. p.Bauweise is the index.
const char* const Bauweisen[3] = {N_("leichtes GebaEude"), N_("mittelschweres GebaEude"), N_("schweres GebaEude")};

}  // namespace

// Builds the report from m_parameter plus the stored m_volllaststunden, section by section, and
// calculates no demand itself. The Ergaenzen calls pass no node and so depend on what s keeps from
// the call before; moving one away from its XMLZeile changes where its text lands.
void THeizwaerme::SchreibeBericht(pugi::xml_node& bericht) {
  const THeizwaermeParameter& p = m_parameter;
  const double f = p.Bruttogeschossflaeche, pth = p.Normwaermestrombedarf, eth = p.WaermebedarfJaehrlich;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;
  // label must be the untranslated text marked with N_, because the translation happens here;
  // passing _() would look up a text that is already translated.
  const auto wert = [&](const char* label, const std::string& text) {
    s.XMLTextWert(felder, MitDoppelpunkt(Uebersetze(label)), text);
  };
  // Only the first line carries the label, the following ones get an empty label. An empty list
  // writes no row at all.
  const auto zeilen = [&](const char* label, const std::vector<std::string>& texte) {
    for (size_t i = 0; i < texte.size(); ++i)
      s.XMLTextWert(felder, i == 0 ? MitDoppelpunkt(Uebersetze(label)) : "", texte[i]);
  };

  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", ")", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("WaErmebedarf"), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("NormgebaEudewaErmestrombedarf")), WertMitEinheit("Pth", -1, pth));
  wert(N_("ErzeugerwaErmeabgabe (Jahressumme)"), WertMitEinheit("Eth", -1, eth));
  wert(N_("Beheizte NutzflaEche"), WertMitEinheit("F", -1, f));
  // Without a floor area the quotient is reported as 0 instead of dividing by zero; 12000 W on 150
  // m² gives 80 W/m².
  wert(N_("Spez. NormwaErmestrombedarf"), WertMitEinheit("W_Flaeche", -1, f > 0 ? pth / f : 0.0));
  wert(N_("Rauminnentemperatur"), WertMitEinheit("T", -1, p.Norminnentemperatur));
  wert(N_("NormausZentemperatur"), WertMitEinheit("T", -1, p.Normaussentemperatur));
  wert(N_("Heizgrenztemperatur"), WertMitEinheit("T", -1, p.Heizgrenztemperatur));
  // An index above 2 is clamped and reads as the heavy construction, so it cannot run past the end
  // of Bauweisen.
  wert(N_("Bauweise"), _(Bauweisen[std::min<size_t>(p.Bauweise, 2)]));

  s.XMLZeile(felder, "leer", ",", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("FremdwaErme"), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("VerhaEltnis Fenster- zu BruttogeschosZflaEche")), "");
  // The order of the initialisers has to agree with the values of Nord, Ost, Sued and West, which
  // index the array below.
  const double anteile[AnzahlFassaden] = {p.FensteranteilNord, p.FensteranteilOst, p.FensteranteilSued,
                                          p.FensteranteilWest};
  wert(N_("Nord / Ost / SuEd / West"), WertMitEinheit("PP", -1, anteile[Nord]) + " / " +
                                           WertMitEinheit("PP", -1, anteile[Ost]) + "/" +
                                           WertMitEinheit("PP", -1, anteile[Sued]) + "/" +
                                           WertMitEinheit("PP", -1, anteile[West]));
  // The shares are fractions of the gross floor area: 0.02 + 0.05 + 0.10 + 0.05 = 0.22, times 150
  // m² gives 33 m². The start value 0.0 keeps the sum in double; an integer 0 would cut off every
  // fraction.
  wert(N_("GesamtfensterflaEche"),
       WertMitEinheit("F", -1, std::accumulate(std::begin(anteile), std::end(anteile), 0.0) * f));
  wert(N_("Fenstertyp"), _(Fenstertypen[std::min<size_t>(p.Fenstertyp, Fenstertypen.size() - 1)].Name));
  wert(N_("Innerer FremdwaErmeanfall"), WertMitEinheit("W_Flaeche", -1, p.QInnen));

  s.XMLZeile(felder, "leer", "-", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Heizbetrieb"), "LL_TEXT");
  // Any nonzero entry counts as an operating day, the same rule as in ZaehleBetriebstage.
  const auto betriebstage = std::count_if(std::begin(p.Betriebstage), std::end(p.Betriebstage),
                                          [](uint8_t t) { return t != 0; });
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Betriebstage")), std::to_string(betriebstage) + " " + _("Tage"));
  zeilen(N_("Kein Betrieb"), Betriebstagetext(std::span<const uint8_t, 365>(p.Betriebstage)));

  s.XMLZeile(felder, "leer", "#", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Raumtemperaturabsenkung"), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Absenkung um")), WertMitEinheit("DT", -1, p.Absenkung));
  // The 7 by 24 table is passed as one run of 168 bytes, with hour h of day d at d * 24 + h.
  const std::vector<std::string> absenkung =
      Absenkzeitentext(p.AlleTageGleich != 0, std::span<const uint8_t, 7 * 24>(&p.Absenkstunden[0][0], 7 * 24));
  // zeilen would leave out the row for an empty list, so the case without setback times is written
  // explicitly.
  if (absenkung.empty()) wert(N_("Absenkungszeiten"), _("keine"));
  else zeilen(N_("Absenkungszeiten"), absenkung);

  s.XMLZeile(felder, "leer", "+", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Resultierender HeizwaErmebedarf"), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Volllaststunden")), std::to_string(m_volllaststunden) + " " + _("Stunden"));
  wert(N_("JahresheizwaErmebedarf"), WertMitEinheit("Eth", -1, eth));
  // Dividing by 3600 turns watt-seconds into watt-hours: 5.4e10 on 150 m² is 3.6e8 per m², hence
  // 100000 Wh/m².
  wert(N_("Spezifischer JahresheizwaErmebedarf"), WertMitEinheit("E_Flaeche", -1, f > 0 ? eth / f / 3600 : 0.0));
}

// Exchanges data with the assistant: mode 2 takes over its building data and may write back the
// insulation standard, mode 3 hands out daily demands, and other modes do nothing. daten is cast
// unchecked, so it must point to a TQUEL_assiData.
void THeizwaerme::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  THeizwaermeParameter& p = m_parameter;
  switch (modus) {
    case 2: {
      p.Bruttogeschossflaeche = assi.Heizflaeche;
      // The row is the building type; values above 2 use the last row.
      const double* tabelle = SpezifischeHeizlast[std::min<size_t>(assi.Gebaeudetyp, 2)];
      // A known heat load is taken as it is, and the insulation standard is inferred from it.
      // 12000 W on 150 m² is 80 W/m²; in the first row the distances are 70, 10, 20 and 35, so
      // level 1 is chosen.
      if (assi.HeizlastBekannt != 0) {
        p.Normwaermestrombedarf = assi.Heizlast;
        // With no area the specific load becomes 0, which selects level 3, the smallest value in
        // each row.
        const double spezifisch = assi.Heizflaeche > 0 ? assi.Heizlast / assi.Heizflaeche : 0.0;
        double naechster = 99999999999.0;
        for (uint8_t stufe = 0; stufe < 4; ++stufe) {
          const double abstand = std::abs(tabelle[stufe] - spezifisch);
          // The strict comparison gives a tie to the lower level: 75 W/m² lies 15 from both 90 and
          // 60 in the first row and yields level 1.
          if (abstand < naechster) {
            naechster = abstand;
            assi.Daemmstandard = stufe;
          }
        }
      } else {
        // Unknown load: level 2 in the first row is 60 W/m², so 150 m² give 9000 W. Levels above 3
        // are clamped to the last column.
        p.Normwaermestrombedarf = tabelle[std::min<size_t>(assi.Daemmstandard, 3)] * assi.Heizflaeche;
      }
      break;
    }
    case 3:
      // Adds up 24 hourly values per day and divides by 1000; day index 1 covers hours 24 to 47.
      // m_bedarf must already hold at least 8760 values.
      for (size_t tag = 0; tag < 365; ++tag)
        assi.Heizbedarf[tag] = std::accumulate(m_bedarf.begin() + static_cast<std::ptrdiff_t>(tag * 24),
                                               m_bedarf.begin() + static_cast<std::ptrdiff_t>(tag * 24 + 24), 0.0) /
                               1000;
      break;
    default:
      break;
  }
}
