/*
 * Builds the texts, row stamps and result records that components hand to the output. The stamps
 * take their layout from the file number format; ZeitstempelText makes both parts afresh, while
 * TZeitstempel keeps them from row to row. A new result record has its kind checked before it
 * joins the list, and the kind also serves as the index into the table of result units. Apart from
 * the texts held in TZeitstempel, nothing is remembered between calls.
 */
#include "plugins/basis/pluginfunktionen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/sprachen/sprachen.h"

namespace {

// The summer period in minutes of the year: 16 April 0:01 to 15 October 23:59.
constexpr int32_t SommerAnfang = 151201;
// The start is 105 full days of 1440 minutes plus 1, the end 288 days less 1 minute, counted in a
// year of 365 days.
constexpr int32_t SommerEnde = 414719;

// What a result kind 0..35 is to PruefeErgebnisart.
enum class TErgebnisartKlasse { Einfach, Gemittelt, Unbekannt };
constexpr TErgebnisartKlasse E = TErgebnisartKlasse::Einfach;
constexpr TErgebnisartKlasse G = TErgebnisartKlasse::Gemittelt;
constexpr TErgebnisartKlasse U = TErgebnisartKlasse::Unbekannt;
// The position in the table is the number of the kind, so inserting or removing an entry would
// reclassify all kinds after it.
constexpr std::array<TErgebnisartKlasse, 36> Ergebnisarten = {
    E, G, G, G, U, E, E, E, E, G,  //  0 ..  9
    E, U, E, E, E, G, E, E, U, E,  // 10 .. 19
    U, U, U, E, U, U, U, U, U, U,  // 20 .. 29
    U, U, U, U, G, E,              // 30 .. 35
};

// A text as a result record's name field holds it: at most 255 characters.
std::string alsNamensfeld(std::string_view text) { return ShortString<255>(text).str(); }

}  // namespace

std::string VerbindeListe(const std::vector<std::string>& liste, char trenner) {
  std::string text;
  for (const std::string& eintrag : liste) {
    text += eintrag;
    text += trenner;
  }
  return text;
}

void getWochentagKurz(int32_t tag, std::string& text) {
  static const char* const namen[7] = {N_("Mo"), N_("Di"), N_("Mi"), N_("Do"), N_("Fr"), N_("Sa"), N_("So")};
  // The remainder of a negative number is negative or zero in C++, so without this exit the index
  // could lie before the table.
  if (tag < 0) return;
  text = Uebersetze(namen[tag % 7]);
}

bool IstAnlagentypKennung(std::string_view text) {
  return std::any_of(Anlagentypen.begin(), Anlagentypen.end(),
                     [text](const TAnlagentyp& typ) { return typ.Id == text; });
}

bool IstSommerzeitraum(const TSimZeit& zeit) {
  return zeit.MinuteDesJahres >= SommerAnfang && zeit.MinuteDesJahres <= SommerEnde;
}

std::string ZeilenZeitText(const TSimZeit& zeit, int32_t intervall, int32_t k) {
  // Rows count from 1: with an interval of 60 and Schritt 10, row 1 lies 10 minutes after the
  // record's instant and row 2 lies 70 minutes after it.
  return ZeitstempelText(zeit, intervall * k - intervall + zeit.Schritt);
}

namespace {

double stempelDatum(const TSimZeit& zeit, int32_t minuten) {
  // Date values count in days, so the minutes are added as a fraction of a day; the cast keeps the
  // division from dropping that fraction.
  return ZeitZuDatum(zeit) + static_cast<double>(minuten) / MinutenProTag;
}

}  // namespace

std::string ZeitstempelText(const TSimZeit& zeit, int32_t minuten) {
  const double t = stempelDatum(zeit, minuten);
  const TZahlenformat& format = Dateizahlenformat();
  return DatumZeitText(format.KurzesDatumsformat, t, format) + '\t' + DatumZeitText(format.LangesZeitformat, t, format);
}

void TZeitstempel::HaengeAn(std::string& zeile, const TSimZeit& zeit, int32_t minuten) {
  const int32_t stempel = zeit.Zaehler + minuten;
  // Rounds down for negative stamps too, where plain division would round towards zero. With 1440
  // minutes a day, -1 and -1440 both give day -1, and -1441 gives day -2. This keeps the minute
  // index below within 0 to 1439.
  const int32_t tag = stempel >= 0 ? stempel / MinutenProTag : (stempel + 1) / MinutenProTag - 1;
  const TZahlenformat& format = Dateizahlenformat();
  // The initial m_tag is the lowest int32_t, which no day number reaches, so the first call makes
  // the date.
  if (tag != m_tag) {
    m_datum = DatumZeitText(format.KurzesDatumsformat, stempelDatum(zeit, minuten), format);
    m_tag = tag;
  }
  if (m_uhrzeit.empty()) m_uhrzeit.resize(MinutenProTag);
  // The slot is chosen by zeit.Zaehler but filled from ZeitZuDatum, so both must agree on where a
  // day begins. Once filled, it serves the same minute of later days.
  std::string& uhrzeit = m_uhrzeit[static_cast<size_t>(stempel - tag * MinutenProTag)];
  if (uhrzeit.empty()) uhrzeit = DatumZeitText(format.LangesZeitformat, stempelDatum(zeit, minuten), format);
  zeile += m_datum;
  zeile += '\t';
  zeile += uhrzeit;
}

std::string ErgebnisartEinheit(std::string_view groesse, int32_t art) {
  if (!groesse.empty()) return EinheitVonGroesse(groesse);
  if (art < 0 || art >= static_cast<int32_t>(Ergebniseinheiten.size())) return {};
  const TErgebniseinheit& einheit = Ergebniseinheiten[static_cast<size_t>(art)];
  // The kind GasmengeCode also shows the table's own symbol and bypasses the user's units table.
  if (static_cast<size_t>(art) == GasmengeCode || GleichOhneGross(einheit.Groesse, "Pseudo") ||
      GleichOhneGross(einheit.Groesse, "PrCent"))
    return std::string(einheit.Symbol);
  return EinheitVonGroesse(einheit.Groesse);
}

int32_t LeseZeichensatz() {
  return IniLiesInteger(Pfade().Programmpfad + "langCodepage.ini", Uebersetzungssprache(), "my_Charset", 1);
}

void leereFehlersatz(TErrorRec& fehler) { fehler = TErrorRec{}; }

bool ZahlAusTextstueck(std::string_view text, int32_t von, int32_t anzahl, double& zahl) {
  // The signs are checked before the casts, since a negative value would turn into a huge size_t.
  // For von = 4 and anzahl = 3 the piece starts at offset 3, and the text needs at least 6
  // characters.
  if (text.empty() || von <= 0 || anzahl <= 0) return false;
  const size_t anfang = static_cast<size_t>(von) - 1;
  const size_t laenge = static_cast<size_t>(anzahl);
  if (text.size() < anfang + laenge) return false;
  if (LiesZahlGanz(Trim(text.substr(anfang, laenge)), '.', zahl)) return true;
  zahl = 0.0;
  return false;
}

void getEinsparungNamen(std::string_view brennstoff, std::string& langname, std::string& kurzname) {
  const std::string name(brennstoff);
  langname = alsNamensfeld(BaueZusammengesetzt({N_("Einsparung "), " ", name}));
  kurzname = alsNamensfeld(BaueZusammengesetzt({N_("Einsp. "), " ", name}));
}

std::string getDetailbezeichnung(const std::string& name, int32_t index) {
  return TKomponentenDetailBez(name, index, "x").BezeichnungUebersetzt();
}

bool PruefeErgebnisart(int32_t art) {
  if (art >= 0 && art < static_cast<int32_t>(Ergebnisarten.size())) {
    const TErgebnisartKlasse klasse = Ergebnisarten[static_cast<size_t>(art)];
    // A kind marked Unbekannt falls through to the throw, so kind 4 and kind 36 end in the same
    // exception.
    if (klasse != TErgebnisartKlasse::Unbekannt) return klasse == TErgebnisartKlasse::Gemittelt;
  }
  throw std::runtime_error(_("Unbekannter Ergebnistyp: ") + std::to_string(art));
}

int32_t fuegeErgebnisHinzu(TErgrecListe& liste, int32_t art, uint8_t ausgabe, std::string_view langname,
                           std::string_view kurzname, uint8_t bilanzkategorie) {
  PruefeErgebnisart(art);  // its exception for kinds no result may have; the unit code decides the averaging
  auto ergebnis = std::make_unique<Ergrec>();  // value-initialised: empty texts, all values and sums 0
  ergebnis->Langname = langname;
  ergebnis->Kurzname = kurzname;
  ergebnis->Einheit = static_cast<uint8_t>(art);
  ergebnis->Bilanzkategorie = bilanzkategorie;
  ergebnis->Ausgabe = ausgabe;
  liste.push_back(std::move(ergebnis));
  return static_cast<int32_t>(liste.size()) - 1;
}

void BenenneEinsparung(Ergrec& e, TBrennstoffRecord& brennstoff) {
  std::string langname, kurzname;
  getEinsparungNamen(brennstoff.Name.str(), langname, kurzname);
  e.Langname = langname;
  e.Kurzname = kurzname;
  const uint8_t art = brennstoff.Einheitencode;
  e.Einheit = art;
  // The code is unsigned, so only the upper bound needs a check; a code beyond the table leaves
  // the unit text empty.
  e.Text = art < Ergebniseinheiten.size() ? std::string(Ergebniseinheiten[art].Symbol) : std::string();
  brennstoff.EinsparungKurz = kurzname;
  brennstoff.EinsparungLang = langname;
}
