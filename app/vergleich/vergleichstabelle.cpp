/*
 * Turns the annual summary of each variant into a column of finished texts and writes the visible
 * rows as tab-separated lines, which ZerlegeTabellenzeile can split again. FuelleTabelle sets the
 * order: the captions size the grid, Vorbelegen puts "-" into the variant cells, the Fuelle steps
 * overwrite what applies to a variant, and BereinigeZeilen then decides which rows are hidden. The
 * steps share the grid and address rows by fixed numbers, so the caption list, the heading list
 * and the numbers in the setze calls must change together. Only "-" marks an unused cell; an empty
 * text counts as filled.
 */
#include "app/vergleich/vergleichstabelle.h"

#include <algorithm>
#include <initializer_list>
#include <numbers>
#include <string_view>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/berichtdaten.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;
constexpr double JouleProWh = 3600.0;

// The position of a text is its row number, which the setze calls below use directly. Inserting a
// caption shifts all later rows and needs a new Zeilenzahl. The texts stay untranslated here and
// go through Uebersetze in SetzeZeilentitel.
constexpr const char* Zeilentitel[TVergleichsTabelle::Zeilenzahl] = {
    N_("Variantenbezeichnung"),
    N_("Anlagentyp"),
    N_("Anlagenschema"),
    N_("Standort"),
    N_("Globalstrahlung"),
    N_("Vorgaben Trinkwarmwasser"),
    N_("Tagesverbrauch"),
    N_("Solltemperatur"),
    N_("Lastprofil"),
    N_("Vorgaben Heizung"),
    N_("NormwaErmestrombedarf"),
    N_("Normaussentemperatur"),
    N_("Auslegungstemperaturen "),
    N_("Vorgaben Schwimmbad"),
    N_("Typ"),
    N_("BeckenflaEche"),
    N_("Nachheizung"),
    N_("Kollektorkreis"),
    N_("Hersteller"),
    N_("Typ"),
    N_("Anzahl Kollektoren"),
    N_("GesamtbruttoflaEche"),
    N_("Aufstellwinkel"),
    N_("Azimutwinkel"),
    N_("GebaEude"),
    N_("Nutzung"),
    N_("Ventilation Profil"),
    N_("Innere WaErmequellen Profil"),
    N_("Raumsolltemperatur Profil"),
    N_("Speicher 1"),
    N_("Hersteller"),
    N_("Typ"),
    N_("Volumen"),
    N_("Speicher 2"),
    N_("Hersteller"),
    N_("Typ"),
    N_("Volumen"),
    N_("Speicher 3"),
    N_("Hersteller"),
    N_("Typ"),
    N_("Volumen"),
    N_("Zusatzheizung"),
    N_("Hersteller"),
    N_("Typ"),
    N_("Nennleistung"),
    N_("Ergebnisse der Simulation"),
    N_("Einstrahlung auf Kollektorflaeche gesamt"),
    N_("Einstrahlung auf Kollektorflaeche spezifisch"),
    N_("abgegebene Energie Kollektorkreis"),
    N_("abgegebene Energie Kollektorkreis spezifisch"),
    N_("Energielieferung TrinkwassererwaErmung"),
    N_("Energielieferung HeizwaErme"),
    N_("Energie Solarsystem an Warmwasser"),
    N_("Energie Solarsystem an Heizung"),
    N_("Energie Solarsystem an Schwimmbad"),
    N_("ZugefuEhrte Energie Zusatzheizung"),
    N_("Deckungsanteil Warmwasser"),
    N_("Deckungsanteil Heizung"),
    N_("Deckungsanteil Schwimmbad"),
    N_("Deckungsanteil gesamt:  "),
    N_("Systemnutzungsgrad"),
    N_("Einsparungen Brennstoff"),
    N_("Vermiedene CO2-Emissionen"),
};

// First row of each group in Zeilentitel, counted from 0: 17 is "Kollektorkreis", 45 "Ergebnisse
// der Simulation". Rows 0 to 4 stand above the first group and have no heading.
constexpr int Ueberschriften[] = {5, 9, 13, 17, 24, 29, 33, 37, 41, 45};

bool istTyp(const std::string& typ, std::initializer_list<std::string_view> ids) {
  const uint8_t nummer = AnlagentypNummer(typ);
  // Without this exit an unknown type would match any unknown id in the list, since both would
  // give KeinAnlagentyp.
  if (nummer == KeinAnlagentyp) return false;
  return std::any_of(ids.begin(), ids.end(), [&](std::string_view id) { return AnlagentypNummer(id) == nummer; });
}

std::string wert(const char* groesse, int dezimalen, double zahl) { return WertMitEinheit(groesse, dezimalen, zahl); }
// Takes watt hours and passes joules on: 1000 Wh go into wert as 3,600,000.
std::string energie(double wh) { return wert("Eel", 2, wh * JouleProWh); }
std::string winkel(double rad) { return wert("Gr", 1, rad * GradProRad); }

// A solar fraction in per cent with one decimal, "--" for none.
std::string deckung(double anteil) {
  // The "--" differs from the "-" of an unused cell, so a row in which a variant has a zero
  // fraction stays visible. A fraction of 0.456 becomes 45.6 with the user's decimal separator and
  // " %".
  return TVergleichsTabelle::IstNull(anteil) ? std::string("--")
                                             : TVergleichsTabelle::FormatiereZahl(anteil * 100.0, 1) + " %";
}

// A temperature in the display unit, without decimals and unit.
std::string temperaturzahl(double grad) {
  // The unit is fetched but dropped, because FuelleVorgaben appends it once behind all the pairs.
  std::string text, einheit;
  WertUndEinheit("T", text, einheit, 0, grad);
  return text;
}
std::string temperaturpaar(double vorlauf, double ruecklauf) {
  return temperaturzahl(vorlauf) + "/" + temperaturzahl(ruecklauf);
}

bool istZahl(const std::string& text) {
  // The test for empty text is needed because all_of is true for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The count of tanks of a type "2x ..." (0 when the type names none).
int tankanzahl(const std::string& typ) {
  // Only digits before the first 'x' count as a number of tanks. "2x 750" has "2" in front and
  // gives 2, while "Flex 300" has "Fle" in front and gives 0.
  const size_t x = typ.find('x');
  if (x == std::string::npos) return 0;
  const std::string vorher = Trim(typ.substr(0, x));
  return istZahl(vorher) ? LiesFeldInt(typ, 1, 'x') : 0;
}

bool braucheAnfuehrung(const std::string& zelle) {
  // The cast keeps UTF-8 bytes above 127 from comparing as negative where char is signed; umlauts
  // would otherwise force quotes. An empty cell needs none.
  return std::any_of(zelle.begin(), zelle.end(),
                     [](char c) { return c == '"' || static_cast<unsigned char>(c) <= ' ' || c == 127; });
}

}  // namespace

std::string TVergleichsTabelle::FormatiereZahl(double wert, int dezimalen) {
  return ZahlFest(wert, dezimalen, Zahlenformat().Dezimaltrenner);
}

bool TVergleichsTabelle::IstUeberschrift(int zeile) {
  return std::find(std::begin(Ueberschriften), std::end(Ueberschriften), zeile) != std::end(Ueberschriften);
}

bool TVergleichsTabelle::FuelleTabelle(const TVergleichsliste& liste) {
  SetzeZeilentitel(static_cast<int>(liste.size()));
  Vorbelegen();
  for (size_t i = 0; i < liste.size(); ++i) {
    const TMainInfo* info = liste[i].Info;
    if (info == nullptr) return false;
    // Column 0 holds the captions, so the variant at list index 0 goes to column 1.
    const int c = static_cast<int>(i) + 1;
    setze(c, 0, info->Variantenname.str());
    setze(c, 1, info->Anlagentyp.str());
    // The empty text keeps the picture row from being hidden; the file name itself is kept beside
    // the grid in m_bilder.
    setze(c, Bildzeile, "");
    m_bilder[static_cast<size_t>(c)] = liste[i].Bilddatei;
    const bool netz = IstNahwaermeAnlage(info->Anlagentyp.str());
    FuelleVorgaben(c, *info, netz);
    FuelleKollektoren(c, *info);
    FuelleErgebnisse(c, *info);
  }
  // Has to follow the last variant, since a row is hidden only when no column has filled it.
  BereinigeZeilen();
  return true;
}

void TVergleichsTabelle::SetzeZeilentitel(int varianten) {
  // Discards the former content, so the table can be filled again with another number of variants.
  // The extra column is the one for the captions.
  m_zellen.assign(static_cast<size_t>(varianten) + 1, std::vector<std::string>(Zeilenzahl));
  m_bilder.assign(m_zellen.size(), std::string());
  m_versteckt.fill(false);
  for (int z = 0; z < Zeilenzahl; ++z) setze(0, z, Uebersetze(Zeilentitel[z]));
}

// Needs the grid from SetzeZeilentitel and must run before the Fuelle steps, whose cells it would
// overwrite. The headings are put in upper case after translation, in the form by which
// TVergleichPBObj::IstGrossgeschrieben recognises a heading.
void TVergleichsTabelle::Vorbelegen() {
  for (size_t c = 1; c < m_zellen.size(); ++c) std::fill(m_zellen[c].begin(), m_zellen[c].end(), "-");
  for (int z : Ueberschriften) setze(0, z, Utf8Grossbuchstaben(Zelle(0, z)));
}

void TVergleichsTabelle::FuelleVorgaben(int c, const TMainInfo& info, bool netz) {
  // A weather whose site was never named shows its data set's location.
  const std::string standort = Trim(info.Standort.str());
  setze(c, 3, standort.empty() ? info.Wetterort.str() : info.Standort.str());
  setze(c, 4, wert("specIrr", -1, info.WetterEnergie));
  const TWWVerbraucherInfo& ww = info.WWVerbraucher[0];
  // Without a daily volume the hot water rows, heading included, keep their "-".
  if (ww.Tagesvolumen > 0) {
    setze(c, 5, "");
    setze(c, 6, wert("Liter", -1, ww.Tagesvolumen));
    if (netz) {
      // The row's caption speaks of the set temperature, so a network system puts its own label in
      // front of the value. 5000 litres a day on 365 operating days give 1,825,000 litres.
      setze(c, 7, _("Jahresverbrauch") + " " + wert("Liter", -1, ww.Tagesvolumen * ww.Betriebstage));
      setze(c, 8, "-");
    } else {
      setze(c, 7, wert("T", -1, ww.Solltemperatur));
      setze(c, 8, ww.Lastprofil.str());
    }
  }
  // Process heat: its electric consumption is stored in the unit "Eel" takes.
  if (istTyp(info.Anlagentyp.str(), {"A13", "A14"})) {
    // Replaces the daily consumption and the load profile set above, so this block must come after
    // the hot water block. Row 7 keeps its content.
    setze(c, 6, wert("Eel", -1, info.Stromverbrauch));
    setze(c, 8, info.Stromprofil.str());
  }
  if (!info.Heizungohne) {
    setze(c, 9, "");
    setze(c, 10, wert("Pth", -1, info.HzgP_Ausl));
    if (netz) {
      setze(c, 11, "-");
      setze(c, 12, "-");
    } else {
      setze(c, 11, wert("T", -1, info.HzgNormaussentemp));
      // A demand of -1 marks a circuit that does not exist. With both circuits the high
      // temperature pair comes first, as in "70/50  40/30 [°C] / [°C]"; without the HT circuit the
      // NT pair stands alone.
      std::string paare = info.HzgBedarfHT != -1 ? temperaturpaar(info.HzgVLHT, info.HzgRLHT)
                                                 : temperaturpaar(info.HzgVLNT, info.HzgRLNT);
      if (info.HzgBedarfHT != -1 && info.HzgBedarfNT != -1) paare += "  " + temperaturpaar(info.HzgVLNT, info.HzgRLNT);
      const std::string einheit = Uebersetze(EinheitVonGroesse("T"));
      setze(c, 12, paare + " [" + einheit + "] / [" + einheit + "]");
    }
  }
  // A pool type of 0 leaves the whole group at "-". Type 1 is the outdoor pool, and any higher
  // value is shown as an indoor pool.
  if (info.SBTyp > 0) {
    setze(c, 13, "");
    setze(c, 14, info.SBTyp == 1 ? _("Freibad") : _("Hallenbad"));
    setze(c, 15, wert("F", -1, info.Beckenflaeche));
    setze(c, 16, info.Nachheizungohne ? _("nein") : _("ja"));
  }
}

// Also fills the auxiliary heating and the building and passes on to FuelleSpeicher, so one call
// covers rows 17 to 44.
void TVergleichsTabelle::FuelleKollektoren(int c, const TMainInfo& info) {
  const TKollektorfeldInfo* felder = info.Kollektorfelder;
  // The order of the six texts is the order of rows 18 to 23, because the loop below derives the
  // row from the index.
  const auto texte = [](const TKollektorfeldInfo& f) {
    return std::array<std::string, 6>{f.Hersteller.str(), f.Typ.str(),         FormatiereZahl(f.Anzahl, 1),
                                      wert("F", 2, f.Bruttoflaeche), winkel(f.Aufstellwinkel), winkel(f.Azimut)};
  };
  std::array<std::string, 6> zeilen = texte(felder[0]);
  if (info.hatZwei_Kolls_OW) {
    const std::array<std::string, 6> zweites = texte(felder[1]);
    // The second field shares the cells of the first, row by row, in the form "first / second".
    for (size_t i = 0; i < zeilen.size(); ++i) zeilen[i] += " / " + zweites[i];
  }
  setze(c, 17, "");
  for (size_t i = 0; i < zeilen.size(); ++i) setze(c, 18 + static_cast<int>(i), zeilen[i]);
  if (info.KesselLeistung > 0) {
    setze(c, 41, "");
    setze(c, 42, info.KesselHersteller.str());
    setze(c, 43, info.KesselTyp.str());
    setze(c, 44, wert("Pth", 1, info.KesselLeistung));
  }
  if (info.mitGebaeude) {
    setze(c, 24, "");
    setze(c, 25, info.Gebaeude.Nutzung.str());
    setze(c, 26, info.Gebaeude.LueftungProfil.str());
    setze(c, 27, info.Gebaeude.InnereWaermeProfil.str());
    setze(c, 28, info.Gebaeude.SolltemperaturProfil.str());
  }
  FuelleSpeicher(c, info);
}

// Packs the existing stores from row 29 on, four rows each: title, manufacturer, type and volume.
// If only the first and third store exist, the third lands in rows 33 to 36. Three stores end at
// row 40, just before the auxiliary heating at 41.
void TVergleichsTabelle::FuelleSpeicher(int c, const TMainInfo& info) {
  struct TSpeicher {
    bool Vorhanden;
    std::string Bezeichnung;
    bool Heizstab;
    std::string Hersteller, Typ;
    double Volumen;
  };
  const TSpeicher speicher[] = {
      {!info.WWBereitschaftsspeicherohne, Uebersetze(info.WWSpbez.str()), info.WWSpHeizstab != 0,
       info.WWSpHersteller.str(), info.WWSpTyp.str(), info.WWSpVolumen},
      {!info.PufferSpohne, info.PufferSpbez.str(), info.PufferSpHeizstab != 0, info.PufferSpHersteller.str(),
       info.PufferSpTyp.str(), info.PufferSpVolumen},
      {!info.WWSp2ohne, info.WWSp2bez.str(), info.WWSp2Heizstab != 0, info.WWSp2Hersteller.str(), info.WWSp2Typ.str(),
       info.WWSp2Volumen},
  };
  int zeile = 29;
  for (const TSpeicher& s : speicher) {
    if (!s.Vorhanden) continue;
    std::string titel = s.Bezeichnung;
    // The summary has one heating element power, so each store with an element shows the same
    // value.
    if (s.Heizstab) titel += _(" incl. Heizstab ") + "(" + wert("Pth", -1, info.HeizstabLeistung) + ")";
    setze(c, zeile, titel);
    setze(c, zeile + 1, s.Hersteller);
    setze(c, zeile + 2, s.Typ);
    const int anzahl = tankanzahl(s.Typ);
    // A type such as "2x 750" puts "2 x " in front of the volume; the volume itself is not
    // multiplied.
    setze(c, zeile + 3, (anzahl != 0 ? std::to_string(anzahl) + " x " : std::string()) + wert("Liter", -1, s.Volumen));
    zeile += 4;
  }
}

void TVergleichsTabelle::FuelleErgebnisse(int c, const TMainInfo& info) {
  setze(c, 45, "");
  setze(c, 46, energie(info.GKollektor));
  setze(c, 47, wert("specIrr", 2, info.GKollektorspez));
  setze(c, 48, wert("Eel", -1, info.EKollektorkreis * JouleProWh));
  setze(c, 49, wert("specIrr", 2, info.EKollektorkreisspez));
  setze(c, 60, FormatiereZahl(info.Nutzungsgrad * 100.0, 2) + " " + "%");
  setze(c, 61, TBerichtDaten(info).EinsparungBrennstoffText());
  setze(c, 62, wert("Gew", 1, info.CO2Einsparung));
  FuelleEnergien(c, info);
  FuelleDeckungsanteile(c, info);
}

// Fills only the energies that apply to the variant. If TrennungWW_hzg_nichtmgl is set, the solar
// energy is not split between hot water and heating, and rows 52 and 53 keep "-".
void TVergleichsTabelle::FuelleEnergien(int c, const TMainInfo& info) {
  const bool ww = !info.WWohne, hzg = !info.Heizungohne;
  if (ww) setze(c, 50, energie(info.ELieferWW));
  if (hzg) setze(c, 51, energie(info.ELieferHzg));
  if (ww && !info.TrennungWW_hzg_nichtmgl) setze(c, 52, energie(info.ESolarWW));
  if (hzg && !info.TrennungWW_hzg_nichtmgl && !info.DeckungBezogenAufWW) setze(c, 53, energie(info.ESolarHzg));
  if (info.SBTyp > 0) setze(c, 54, energie(info.ESolarSB));
  // Boiler and heating element are shown as one sum, and a sum of zero leaves "-".
  if (info.EKessel + info.EHeizstab > 0) setze(c, 55, energie(info.EKessel + info.EHeizstab));
}

void TVergleichsTabelle::FuelleDeckungsanteile(int c, const TMainInfo& info) {
  const bool ww = !info.WWohne, hzg = !info.Heizungohne, sb = info.mitDeckungSB;
  if (ww && !info.TrennungWW_hzg_nichtmgl) setze(c, 56, deckung(info.DeckungWW));
  if (hzg) setze(c, 57, deckung(info.DeckungHzg));
  if (info.SBTyp > 0 && sb && !info.Nachheizungohne) setze(c, 58, deckung(info.DeckungSB));
  const int dienste = int{ww} + int{hzg} + int{sb};
  // With a single service its own fraction is the total. The sum picks it without asking which
  // service it is, and relies on the other two being zero: 0.6 + 0 + 0 gives 60 %.
  if (dienste > 0)
    setze(c, 59, deckung(dienste == 1 ? info.DeckungWW + info.DeckungHzg + info.DeckungSB : info.DeckungGes));
  // Must stay last, as it replaces the total chosen above for these types, whatever their number
  // of services.
  if (istTyp(info.Anlagentyp.str(), {"A13", "A14", "A15"})) setze(c, 59, deckung(info.DeckungGes));
}

void TVergleichsTabelle::BereinigeZeilen() {
  for (int z = 0; z < Zeilenzahl; ++z) {
    bool leer = true;
    // Column 0 is left out because its captions are never "-". Without any variant the loop does
    // not run and each row ends up hidden.
    for (size_t c = 1; c < m_zellen.size(); ++c) leer = leer && m_zellen[c][static_cast<size_t>(z)] == "-";
    m_versteckt[static_cast<size_t>(z)] = leer;
    if (leer || !IstUeberschrift(z)) continue;
    for (size_t c = 1; c < m_zellen.size(); ++c)
      if (m_zellen[c][static_cast<size_t>(z)] == "-") m_zellen[c][static_cast<size_t>(z)].clear();
  }
}

std::string TVergleichsTabelle::TabellenText(const std::vector<int>& spalten) const {
  std::string text;
  for (int z = 0; z < Zeilenzahl; ++z) {
    if (Versteckt(z)) continue;
    for (size_t i = 0; i < spalten.size(); ++i) {
      if (i > 0) text += '\t';
      // Column numbers outside the grid make Zelle throw, since it reads through at().
      const std::string& zelle = Zelle(spalten[i], z);
      if (!braucheAnfuehrung(zelle)) {
        text += zelle;
        continue;
      }
      text += '"';
      // Inner quotes are doubled so that the reader can tell them from the closing one: a "b" is
      // written as "a ""b""".
      for (char ch : zelle) text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      text += '"';
    }
    text += "\r\n";
  }
  return text;
}

// Walks the line once and remembers whether it is inside quotes; tabs and line ends separate or
// vanish only outside them. It starts with one cell, so an empty line gives one empty cell.
std::vector<std::string> ZerlegeTabellenzeile(const std::string& zeile) {
  std::vector<std::string> zellen(1);
  bool inAnfuehrung = false;
  for (size_t i = 0; i < zeile.size(); ++i) {
    const char ch = zeile[i];
    if (inAnfuehrung) {
      if (ch != '"') zellen.back() += ch;
      else if (i + 1 < zeile.size() && zeile[i + 1] == '"') zellen.back() += zeile[++i];
      else inAnfuehrung = false;
    } else if (ch == '"' && zellen.back().empty()) {
      // A quote opens a quoted cell only at its start; later in an unquoted cell it is kept as a
      // plain character.
      inAnfuehrung = true;
    } else if (ch == '\t') {
      zellen.emplace_back();
    } else if (ch != '\r' && ch != '\n') {
      zellen.back() += ch;
    }
  }
  return zellen;
}
