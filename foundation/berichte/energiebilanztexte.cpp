/*
 * Holds a fixed table of display data for the energies of the balance and hands out single entries
 * by energy number. Nothing is built or loaded at run time: the table is a compile-time constant
 * visible only in this source, and Energiebilanztext is the one way to it. A caller passes a
 * number counted from 1, the range is checked, and the number is shifted to the zero-based
 * position in the array. The caller gets a reference to the stored entry, whose name and
 * explanation are still untranslated keys, so translation is left to the place that shows them.
 */
#include "foundation/berichte/energiebilanztexte.h"

#include <array>
#include <stdexcept>
#include <string>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"

namespace {

// The position alone ties an entry to its energy; the trailing numbers are only a reading aid.
// Inserting, removing or sorting entries would give every later energy the wrong text and colour,
// so entries without texts must keep their place and new ones belong at the end, together with a
// higher AnzahlBilanzenergien. Too many entries do not compile, but too few do: the rest would
// then hold null pointers. The number text is no key and gives no order: "3.5" stands at 26 and
// 29, "2.2" at 14 and 66, and "2.5" comes before "2.1".
constexpr std::array<TEnergiebilanzText, AnzahlBilanzenergien> Texte = {{
    {"1", N_("Einstrahlung KollektorflaEche (Bezug)"),
     N_("Die auf die geneigte KollektorflaEche (BezugsflaEche) eingestrahlte Energie"),
     "EBS_ENERGY_SUN_TO_COLL_BEZUG", TColors::Gelb()},  // 1
    {"1.1", N_("Optische Kollektorverluste"),
     N_("Verluste u.a. durch Reflektion"),
     "EBS_ENERGY_COLL_OPT_LOSS", TColors::Blau()},  // 2
    {"1.2", N_("Thermische Kollektorverluste"),
     N_("Verluste u.a. durch WaErmeleitung"),
     "EBS_ENERGY_COLL_THERM_LOSS", TColors::Blau()},  // 3
    {"2", N_("Energie vom Kollektorfeld"),
     N_("Die abgegebene Energie am Austritt des Kollektorfeldes (d.h. vor der Verrohrung)"),
     "EBS_ENERGY_COLL_TO_LOOP", TColors::Gelbgruen()},  // 4
    {"2.5", N_("Rohrverluste innen"),
     N_("Verluste der innen verlegten Rohre"),
     "EBS_ENERGY_PIPING_OUT_LOSS", TColors::Blau()},  // 5
    {"2.6", N_("Rohrverluste ausZen"),
     N_("Verluste der ausZen verlegten Rohre"),
     "EBS_ENERGY_PIPING_IN_LOSS", TColors::Blau()},  // 6
    {"2.1", N_("Solarenergie an Speicher"),
     N_("Energie vom Kollektorkreis an den Speicher (abzuEglich Rohrverluste)"),
     "EBS_ENERGY_LOOP_TO_TANK", TColors::Gelbgruen()},  // 7
    {"3.1", N_("Speicherverluste"),
     N_("WaErmeverluste uEber die OberflaEche"),
     "EBS_ENERGY_TANK_LOSS", TColors::Blau()},  // 8
    {"3.2", N_("Zirkulationsverluste"),
     N_("Rohrleitungsverluste in der Zirkulationsleitung"),
     "EBS_ENERGY_TANK_CIRC_LOSS", TColors::Blau()},  // 9
    {"6", N_("Endenergie"),
     N_("Endenergiestrom in die Anlage. Diese kann als Erdgas, OEl oder Strom (ohne Solarenergie) unter beruEcksichtigung der Nutzungsgrade einfliesZen"),
     "EBS_ENERGY_SITE_TO_AUX", TColors::Orange()},  // 10
    {"6.1", N_("Zusatzenergie an Speicher"),
     N_("Zusatzenergie (z.B. Kessel) an Speicher"),
     "EBS_ENERGY_AUX_TO_TANK", TColors::Petrol()},  // 11
    {"9", N_("WW-Energie aus dem Speicher"),
     N_("WaErme fuEr WW-Verbraucher aus dem Speicher (ohne Zirkulation)"),
     "EBS_ENERGY_TANK_TO_HW", TColors::Gruen()},  // 12
    {"6.5", N_("Heizstab"),
     N_("Energie vom Heizstab"),
     "EBS_ENERGY_HEATINGELEMENT_TO_TANK", TColors::Orange()},  // 13
    {"2.2", N_("Solarenergie an den VorwaErmspeicher"),
     N_("Energie des Kollektorfeldes abzuEglich der Rohrverluste"),
     "EBS_ENERGY_LOOP_TO_PREHEATINGTANK", TColors::Gelbgruen()},  // 14
    {"4.1", N_("Speicherverluste (S)"),
     N_("WaErmeverluste uEber die OberflaEche"),
     "EBS_ENERGY_PREHEATINGTANK_LOSS", TColors::Blau()},  // 15
    {"3.3", N_("VorwaErmspeicher an Speicher"),
     N_("WaErme vom VorwaErmspeicher an den Speicher"),
     "EBS_ENERGY_PREHEATINGTANK_TO_TANK", TColors::Gelbgruen()},  // 16
    {"", "",
     "",
     "", FarbeSchwarz},  // 17
    {"2.3", N_("Solarenergie an Pufferspeicher"),
     N_("Energie vom Kollektorkreis an den Pufferspeicher (abzuEglich Rohrverluste)"),
     "EBS_ENERGY_LOOP_TO_BUFFERTANK", TColors::Gelbgruen()},  // 18
    {"5.1", N_("Verluste Pufferspeicher"),
     N_("WaErmeverluste uEber die OberflaEche"),
     "EBS_ENERGY_BUFFERTANK_LOSS", TColors::Blau()},  // 19
    {"5.2", N_("Pufferspeicher an Heizung"),
     N_("WaErme vom Pufferspeicher an HT/NT-Heizung"),
     "EBS_ENERGY_BUFFERTANK_TO_HEATING", TColors::Gelbgruen()},  // 20
    {"6.4", N_("Zusatzenergie an Heizung"),
     N_("Zusatzenergie (z.B. Kessel) an HT/NT-Heizung"),
     "EBS_ENERGY_AUX_TO_HEATING", TColors::Petrol()},  // 21
    {"10.1", N_("WaErme an HT-Heizung."),
     N_("WaErme an Hochtemperatur-Heizung"),
     "EBS_ENERGY_TO_HT", TColors::Gruen()},  // 22
    {"10.2", N_("WaErme an NT-Heizung."),
     N_("WaErme an Niedertemperatur-Heizung"),
     "EBS_ENERGY_TO_LT", TColors::Gruen()},  // 23
    {"3.4", N_("Speicher an Heizung"),
     N_("WaErme vom Speicher an HT/NT-Heizung. Bei Speichern mit Zirkulation gibt es einen solaren Anteil und einen aus der Speicherdurchmischung bedingten Anteil."),
     "EBS_ENERGY_TANK_TO_HEATING", TColors::Gruen()},  // 24
    {"8.3", N_("An Bereitschaftsspeicher"),
     N_("WaErme an den Bereitschaftsspeicher"),
     "EBS_ENERGY_TO_STANDBYTANK", TColors::Gruen()},  // 25
    {"3.5", N_("Speicher an solaren Bereitschaftsspeicher"),
     N_("WaErme vom Speicher an den solaren Bereitschaftsspeicher"),
     "EBS_ENERGY_TANK_TO_SOLARSTANDBYTANK", TColors::Gelbgruen()},  // 26
    {"7.1", N_("Verluste solarer Bereitschaftsspeicher"),
     N_("WaErmeverluste des solaren Bereitschaftsspeichers"),
     "EBS_ENERGY_SOLARSTANDBYTANK_LOSS", TColors::Blau()},  // 27
    {"7", N_("Solarer Bereitschaftsspeicher an WW-Bereitschaftsspeicher"),
     N_("WaErme vom solaren Bereitschaftsspeicher an den Warmwasser-Bereitschaftsspeicher"),
     "EBS_ENERGY_SOLARSTANDBYTANK_STANDBYTANK", TColors::Gelbgruen()},  // 28
    {"3.5", N_("Speicher an Bereitschaftsspeicher"),
     N_("WaErme vom Speicher an den Warmwasser-Bereitschaftsspeicher"),
     "EBS_ENERGY_TANK_TO_STANDBYTANK", TColors::Gruen()},  // 29
    {"9", N_("WW-Energie aus dem Bereitschaftsspeicher"),
     N_("WaErme fuEr Warmwasserverbraucher aus dem Bereitschaftsspeicher ohne Bedarf fuEr Zirkulation"),
     "EBS_ENERGY_STANDBYTANK_TO_HW", TColors::Gruen()},  // 30
    {"8.1", N_("Verluste Bereitschaftsspeicher"),
     N_("WaErmeverluste des Bereitschaftsspeichers"),
     "EBS_ENERGY_STANDBYTANK_LOSS", TColors::Blau()},  // 31
    {"8.2", N_("Zirkulationsverluste"),
     N_("Rohrleitungsverluste in der Zirkulationsleitung"),
     "EBS_ENERGY_STANDBYTANK_CIRC_LOSS", TColors::Blau()},  // 32
    {"6.1", N_("Zusatzenergie an Speicher"),
     N_("Zusatzenergie (z.B. Kessel) an Speicher"),
     "EBS_ENERGY_AUX_TO_STANDBYTANK", TColors::Petrol()},  // 33
    {"6", N_("Endenergie"),
     N_("Endenergiestrom in die Anlage. Diese kann als Erdgas, OEl oder Strom (ohne Solarenergie) unter beruEcksichtigung der Nutzungsgrade einfliesZen"),
     "EBS_ENERGY_SITE_TO_C_FLOW", TColors::Orange()},  // 34
    {"9.1", N_("WW-Energie uEber Durchlauferhitzer"),
     N_("WaErme fuEr WW-Verbraucher uEber den Durchlauferhitzer (ohne Solarenergie)"),
     "EBS_ENERGY_C_FLOW_TO_HW", TColors::Gruen()},  // 35
    {"6.2", N_("Vom Durchlaufererhitzer"),
     N_("WaErme vom Durchlauferhitzer an die Verbraucher"),
     "EBS_ENERGY_C_FLOW_TO_CONSUMER", TColors::Gruen()},  // 36
    {"3.6", N_("Vom Speicher an Verbraucher"),
     N_("WaErme vom Speicher an die Verbraucher "),
     "EBS_ENERGY_TANK_TO_CONSUMER", TColors::Gruen()},  // 37
    {"6.3", N_("Verluste Zusatzenergie"),
     N_("Verluste der Zusatzheizung (z.B. Kesselverluste)"),
     "EBS_ENERGY_AUX_LOSS", TColors::Blau()},  // 38
    {"2.4", N_("Solarenergie an Schwimmbad"),
     N_("Energie vom Kollektorkreis an das Schwimmbad (abzuEglich Rohrverluste)"),
     "EBS_ENERGY_LOOP_TO_POOL", TColors::Gelbgruen()},  // 39
    {"11.2", N_("Schwimmbadverluste"),
     N_("Verluste des Schwimmbades in Form von Verdunstung, Strahlung und WaErmeleitung"),
     "EBS_ENERGY_POOL_LOSS", TColors::Blau()},  // 40
    {"11", N_("Einstrahlung Schwimmbad"),
     N_("Die auf das Schwimmbad eingestrahlte Energie"),
     "EBS_ENERGY_SUN_TO_POOL", TColors::Gelb()},  // 41
    {"11.1", N_("Zusatzenergie an Schwimmbad (Anteil aus Endenergie)"),
     N_("Zusatzenergie an das Schwimmbad, welche z.B.: von einem Kessel oder einer Nachheizung kommen kann"),
     "EBS_ENERGY_AUX_TO_POOL", TColors::Petrol()},  // 42
    {"6.6", N_("Durchlauferhitzer an Bereitschaftsspeicher"),
     N_("WaErme fuEr Bereitschaftsspeicher uEber den Durchlauferhitzer"),
     "EBS_ENERGY_C_FLOW_TO_STANDBYTANK", TColors::Petrol()},  // 43
    {"12.1", N_("Energie vom Solarkreis an das Netz"),
     N_("Die Energie, die in das Solarnetz abgegeben wird"),
     "EBS_SK_To_NET", TColors::Gelbgruen()},  // 44
    {"12.2", N_("Energie Solarnetzverluste"),
     N_("Verluste des Solarnetzes"),
     "EBS_SK_NET_LOSS", TColors::Blau()},  // 45
    {"12.3", N_("Energie vom Solarnetz an die Energiezentrale"),
     N_("Energie, die aus dem Solarnetz an die Energiezentrale abgegeben wird"),
     "EBS_SKNET_TO_EZ", TColors::Gelbgruen()},  // 46
    {"12.4", N_("Energie der Zentrale an das Netz"),
     N_("Energie der Energiezentrale an das Netz"),
     "EBS_EZ_To_NET", TColors::Petrol()},  // 47
    {"12.5", N_("Verluste der Energiezentrale"),
     N_("Verluste, die in der Energiezentrale auftreten"),
     "EBS_EZ_LOSS", TColors::Blau()},  // 48
    {"", "",
     "",
     "EBS_EZ_NET_LOSS", TColors::Blau()},  // 49
    {"", "",
     "",
     "EBS_EZNET_To_WANET", TColors::Petrol()},  // 50
    {"12.8", N_("Energie an die WaErmeuEbergabestationen"),
     N_("Energie des Verteilernetzes an die WaErmeuEbergabestationen"),
     "EBS_NET_To_WA", TColors::Petrol()},  // 51
    {"12.9", N_("Verluste des Verteilernetzes"),
     N_("Verluste des Verteilernetzes"),
     "EBS_WA_NET_LOSS", TColors::Blau()},  // 52
    {"12.10", N_("Nutzenergie"),
     N_("Energie, die durch die Nutzer verbraucht wird"),
     "EBS_ENERGY_TO_USER", TColors::Gruen()},  // 53
    {"12.11", N_("Verluste WaErmeuEbergabestation"),
     N_("Verluste der WaErmeuEbergabestation"),
     "EBS_USER_LOSS", TColors::Blau()},  // 54
    {"12.12", N_("Energielieferung Kesselanlage"),
     N_("Die vom Kessel abgegebene Energie"),
     "EBS_ENERGY_AUX", TColors::Petrol()},  // 55
    {"13", N_("Speicher an ProzesswaErme"),
     N_("Energie vom Speicher an den ProzesswaErme-Verbraucher"),
     "EBS_ENERGY_TANK_TO_PROCESSHEAT", TColors::Gruen()},  // 56
    {"13.1", N_("Durchlauferhitzer an ProzesswaErme"),
     N_("Energie vom Durchlauferhitzer an der ProzesswaErme"),
     "EBS_ENERGY_C_FLOW_TO_PROCESSHEAT", TColors::Gruen()},  // 57
    {"2.7", N_("Kollektorkreis an ProzesswaErme"),
     N_("Energie vom Kollektorkreis an den ProzesswaErme-Verbraucher"),
     "EBS_ENERGY_LOOP_TO_PROCESSHEAT", TColors::Gelbgruen()},  // 58
    {"9.2", N_("Solare Energie aus dem Speicher"),
     N_("Solare Energie aus dem Speicher an die UEbergabestation"),
     "EBS_SOL_ENERGY_TO_WUES", TColors::Gelbgruen()},  // 59
    {"3.7", N_("Speicher an KaElteerzeugung"),
     N_("AntriebswaErme vom Speicher an die KaElteerzeugung mit SorptionskaEltemaschine."),
     "EBS_ENERGY_TANK_TO_COLD_GENERATION", TColors::Gruen()},  // 60
    {"14.1", N_("WaErme aus GebaEude"),
     N_("Entzogene WaErme durch Klimatisierung"),
     "EBS_ENERGY_COLD_GENERATION_TO_BUILDING", TColors::Hellblau()},  // 61
    {"6.7", N_("ElektrizitaEt fuEr KaElteerzeugung"),
     N_("Strombedarf fuEr die RuEckkuEhlung der KaElteerzeugung."),
     "EBS_ENERGY_AUX_TO_COLD_GENERATION", TColors::Orange()},  // 62
    {"14.2", N_("AbwaErme an Umgebung"),
     N_("AbgefuEhrte WaErme durch die RuEckkuEhlung der KaElteerzeugung"),
     "EBS_ENERGY_COLD_GENERATION_TO_SURROUNDING", TColors::Blau()},  // 63
    {"10.4", N_("WaErme an KaElteerzeugung"),
     N_("AntriebswaErme fuEr die KaEltemaschine"),
     "EBS_ENERGY_TO_COLD_GENERATION", TColors::Gruen()},  // 64
    {"10.3", N_("WaErme an Heizung."),
     N_("WaErmelieferung ins GebaEude"),
     "EBS_ENERGY_TO_HEATING", TColors::Gruen()},  // 65
    {"2.2", N_("Solar erwaErmte Luft"),
     N_("Solar erwaErmte Luft ins GebaEude"),
     "EBS_ENERGY_TO_WARM_AIR", TColors::Gruen()},  // 66
    {"3.8", N_("Speicherverlust Brenner"),
     N_("Speicherverlust durch Umwandlungsverluste des integrierten Brenners. Kann bei Bezug auf Hu negativ sein."),
     "EBS_ENERGY_LOSS_DFT", TColors::Blau()},  // 67
    {"2.3", N_("solare LuftheizwaErme Bypass"),
     N_("nicht benutzte solare LuftheizwaErme"),
     "EBS_ENERGY_LUKO_BYPASS", TColors::Blau()},  // 68
    {"1.0", N_("Einstrahlung KollektorflaEche (Brutto)"),
     N_("Die auf die geneigte KollektorflaEche (BruttoflaEche) eingestrahlte Energie"),
     "EBS_ENERGY_SUN_TO_COLL", TColors::Gelb()},  // 69
}};

}  // namespace

// The reference points into the constant table and its strings are literals, so callers may keep
// both for the whole run and must not free them. Name and Erklaerung come back as the marked
// source strings; they have to stay exactly as the translation catalogue spells them, or the
// lookup finds no match and the source text appears. Nummer is text because it would not survive
// as a number: energy 44 has "12.1" and energy 53 has "12.10", which would be the same value.
// Names repeat as well, such as "Zirkulationsverluste" for 9 and 32, so a caller should identify
// an energy by k.
const TEnergiebilanzText& Energiebilanztext(int k) {
  // The check has to come before the index is formed, because operator[] of std::array does not
  // check its range: for k = 0 the cast would turn -1 into a huge index and read outside the
  // table. The rejected number goes into the message, for example "Energie 0 der Energiebilanz".
  // The check catches a caller that passes a zero-based index only at index 0; indexes 1 to 68 are
  // valid energy numbers too and would quietly return the entry before the intended one. Code that
  // walks the summary's values by index i must therefore ask for i + 1.
  if (!IstBilanzenergie(k)) throw std::out_of_range("Energie " + std::to_string(k) + " der Energiebilanz");
  // Energy numbers start at 1 and array positions at 0, hence the shift: k = 1 reads position 0, k
  // = 7 reads position 6 with the number text "2.1", and k = 69 reads position 68, the last one.
  // After the check above k - 1 cannot be negative, so the cast to the unsigned index type keeps
  // its value.
  return Texte[static_cast<size_t>(k - 1)];
}
