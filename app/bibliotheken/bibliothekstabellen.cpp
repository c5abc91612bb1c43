/*
 * Keeps the menu entries, default files and generation commands as constant tables and answers
 * lookups on them. The generation tables nest: a command points to its folder steps and a step to
 * its table questions, through spans over arrays that live as long as the program. To find a
 * starting file, Startdatei first asks Standardbibliothek for the class to use and its default,
 * then reads the INI key of that class. Tabellenklasse works apart from the tables and takes a
 * class from a file name alone.
 */
#include "app/bibliotheken/bibliothekstabellen.h"

#include <algorithm>
#include <cctype>

#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr TBibliothekswurzel K = TBibliothekswurzel::Komponenten;
using U = TUnterOrdner;

// Where the product database flag is set, the sub-folder and the display name are null, so the
// flag must be looked at before either is used. The two buffer variants share folder and display
// name with their base entries.
const TBibliothekseintrag eintraege[] = {
    {"MItemProfile", N_("Verbrauchsprofile"), "Lastgang", "TLastgang",
     {TBibliothekswurzel::Profile, &U::VerbrauchOrdner}, N_("Zeitprofil"), false, false},
    {"MItemKollektoren", N_("&Kollektoren"), "kollektoren", "TFlachKollektor", {K, nullptr}, nullptr, true, false},
    {"MItemLuftkollektoren", N_("Luftkollektoren"), "solarair", "TSolarAirCollector", {K, nullptr}, nullptr, true,
     false},
    {"MItemWaermepumpen", N_("WaErmepumpen"), "WP", "TWP", {K, nullptr}, nullptr, true, true},
    {"MItemKessel", N_("Ke&ssel"), "Kessel", "Tbrenner_mod", {K, nullptr}, nullptr, true, false},
    {"MItemWaermetauscher", N_("&Ext. WaErmeuEbertrager"), "externerWT", "TexternerWT", {K, &U::WaermetauscherOrdner},
     N_("externer WaErmetauscher"), false, false},
    {"MItemMonovalSpeicher", N_("&monovalenter WW-Speicher mit internem WT"), "WWspmon", "TWWspmon",
     {K, &U::MonoSpeicherOrdner}, N_("Warmwasserspeicher"), false, false},
    {"MItemBivalenterSpeicher", N_("&bivalenter WW-Speicher mit internem WT"), "WWspbiv", "TWWspbiv",
     {K, &U::BivSpeicherOrdner}, N_("Warmwasserspeicher"), false, false},
    {"MItemHzgPufferspeicherMitInternemWT", N_("&Heizungspufferspeicher mit internem WT"), "hzgPufferspeicher",
     "THzgpuffersp", {K, &U::HeizungspufferOrdner}, N_("Heizungspufferspeicher"), false, false},
    {"MItemKombispeicherTankInTank", N_("Kombispeicher (&Tank in Tank)"), "Kombispeicher", "TKombiSpTank",
     {K, &U::KombispeicherOrdner}, N_("Kombispeicher Tank im Tank"), false, false},
    {"KombispeicherTankinTankPuffer1", N_("Kombispeicher (Tank in Tank) (Puffer)"), "Kombispeicher", "TKombiSpTankPU",
     {K, &U::KombispeicherOrdner}, N_("Kombispeicher Tank im Tank"), false, false},
    {"MItemKombispeicherInternerWT", N_("Kombispeicher (&Interner WT)"), "Kombispeicher", "TKombiSpWT",
     {K, &U::KombispeicherOrdner}, N_("Kombispeicher interner WT"), false, false},
    {"KombispeicherinternerWTB1", N_("Kombispeicher (interner WT) (Puffer)"), "Kombispeicher", "TKombiSpWTPU",
     {K, &U::KombispeicherOrdner}, N_("Kombispeicher interner WT"), false, false},
    {"MItemPufferspeicher", N_("&Pufferspeicher ohne internem WT"), "Pufferspeicher", "Tpufferspeicherorvat",
     {K, &U::PufferspeicherOrdner}, N_("Pufferspeicher"), false, false},
    {"MItemWarmwasserspeicher", N_("&Warmwasserspeicher ohne internem WT"), "WWsporvat", "Twwspeicherorvat",
     {K, &U::WWSpeicherOrdner}, N_("Solar beheizter VorwaErmspeicher"), false, false},
};

struct TStandard {
  // Compared without regard to case, so "TKombiSpTankPu" here also serves the menu's
  // "TKombiSpTankPU". When Verwendet is null this spelling is handed back and becomes the INI key.
  const char* Klassenname;
  const char* Verwendet;  // nullptr: the same class
  // A leading blank belongs to the file name, because Startdatei joins it to the folder unchanged.
  const char* Datei;
};
// The hot-water stores' names differ only in the blank after the hyphen.
const TStandard standarddateien[] = {
    {"TWWspmon", nullptr, " Quelvo BibliothekWW-Speicher -200.kom"},
    {"TWWspbiv", nullptr, " Quelvo BibliothekWW-Speicher - 200.kom"},
    {"THzgpuffersp", nullptr, " Quelvo BibliothekPufferspeicher -1000.kom"},
    {"TKombiSpTank", nullptr, " Quelvo BibliothekKombispeicher - 5002.kom"},
    {"TKombiSpWT", nullptr, " Quelvo BibliothekKombispeicher - 500.kom"},
    {"TKombiSpTankPu", "TKombiSpTank", " Quelvo BibliothekKombispeicher - 5003.kom"},
    {"TKombiSpWTPU", "TKombiSpWT", " Quelvo BibliothekKombispeicher - 5001.kom"},
    {"Tpufferspeicherorvat", nullptr, " Quelvo BibliothekPufferspeicher - 1000.kom"},
    {"Twwspeicherorvat", nullptr, " Quelvo BibliothekWW-Speicher - 200.kom"},
    {"TexternerWT", nullptr, "defaultwaermetauscher.kom"},
    {"TLastgang", nullptr, "Mehrfamilienhaus.kom"},
};

constexpr TFrageform E = TFrageform::Einfach;
// The class part is written out because it cannot always be derived from the shown name:
// "ABSORBERMATTE.txt" has no "_", so Tabellenklasse gives nothing for it.
const TTabellenfrage kollektoren[] = {{"ABSORBERMATTE.txt", "ABSORBERMATTE", E},
                                      {"kollektoren_flachkollektor.txt", "Flachkollektor", E},
                                      {"kollektoren_roehrenkollektor.txt", "Roehrenkollektor", E}};
const TTabellenfrage kessel[] = {{"Kessel_Brenner_mod.txt", "Brenner_mod", E}};
const TTabellenfrage kombispeicher[] = {{"KombiSpWT.txt", "KombiSpWT", TFrageform::MitOrdnerLang},
                                        {"KombiSpTank.txt", "KombiSpTank", TFrageform::MitOrdner}};
const TTabellenfrage seravon[] = {{"Pufferspeicher.txt", "Pufferspeicher", E}};
const TTabellenfrage externerWT[] = {{"ExternerWT_externerWT.txt", "externerWT", E}};
const TTabellenfrage frischwasser[] = {{"ExternerWT_FrischwasserST.txt", "FRISCHWASSERST", E}};
const TTabellenfrage speicher03[] = {{"speicher_speicher03.txt", "speicher03", E}};

// The empty last value means there is no separate order for a run without questions. The step only
// views the question array, so that array must outlive it.
const TErzeugungsschritt kollektorschritte[] = {{{K, &U::KollektorOrdner}, true, kollektoren, {}}};
const TErzeugungsschritt kesselschritte[] = {{{K, &U::KesselOrdner}, true, kessel, {}}};
const TErzeugungsschritt kombischritte[] = {{{K, &U::KombispeicherOrdner}, false, kombispeicher, {}}};
const TErzeugungsschritt seravonschritte[] = {{{K, &U::PufferspeicherOrdner}, false, seravon, {}}};
// Two steps, because the two tables belong to different folders and each folder has its own delete
// question.
const TErzeugungsschritt wtschritte[] = {{{K, &U::WaermetauscherOrdner}, true, externerWT, {}},
                                         {{K, &U::FrischwasserOrdner}, true, frischwasser, {}}};
const TErzeugungsschritt speicher03schritte[] = {{{K, nullptr}, false, speicher03, {}}};

const TErzeugungsbefehl befehle[] = {
    {"MItemLadeKollektorenAusDatei", N_("Kollektoren aus Datei laden"), kollektorschritte},
    {"MItemLadeAusDatei", N_("Kessel aus Datei laden"), kesselschritte},
    {"MItemLadeKombispeicherAusDatei", N_("Kombispeicher aus Datei laden"), kombischritte},
    {"MItemLadeSeravonSpeicherAusDatei", N_("Seravonspeicher aus Datei laden"), seravonschritte},
    {"MItemLadeExtWaermetauscherAusDatei", N_("Externer WT aus Datei laden"), wtschritte},
    {"MItemErstelleSpeicher03", N_("Speicher03 erstellen"), speicher03schritte},
};

const TTabellenfrage biv[] = {{"WWSpBiv_WWspBiv.txt", "WWspbiv", E}};
const TTabellenfrage mon[] = {{"WWSpmon_WWspmon.txt", "WWspmon", E}};
const TTabellenfrage kombi[] = {{"kombispeicher_kombispWT.txt", "KombiSpWT", E},
                                {"Kombispeicher_kombispTank.txt", "KombiSpTank", E}};
const TTabellenfrage hzg[] = {{"HzgPufferspeicher_HzgPufferSp.txt", "hzgPuffersp", E}};
const TTabellenfrage puffer[] = {{"pufferspeicher_pufferspeicherorvat.txt", "Pufferspeicherorvat", E},
                                 {"SeravonPufferspeicher_pufferspeicher.tx", "Pufferspeicher", TFrageform::MitOrdner},
                                 {"speicher_speicher03.txt", "speicher03", E}};
// Must name the same class parts as the table list above. Here speicher03 moves from last to
// first; the other two keep their order.
const char* const pufferOhneFrage[] = {"speicher03", "Pufferspeicherorvat", "Pufferspeicher"};
const TTabellenfrage orvat[] = {{"WWspOrvat_WWspeicherorvat.txt", "WWspeicherorvat", E}};

const TErzeugungsschritt speicherschritte[] = {
    {{K, &U::BivSpeicherOrdner}, true, biv, {}},        {{K, &U::MonoSpeicherOrdner}, true, mon, {}},
    {{K, &U::KombispeicherOrdner}, true, kombi, {}},    {{K, &U::HeizungspufferOrdner}, true, hzg, {}},
    {{K, &U::PufferspeicherOrdner}, true, puffer, pufferOhneFrage},
    {{K, &U::WWSpeicherOrdner}, true, orvat, {}},
};

std::string klein(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string Ordnerpfad(const TBibliotheksordner& ordner) {
  const TPfade& p = Pfade();
  const std::string& wurzel = ordner.Wurzel == TBibliothekswurzel::Profile ? p.Profilpfad : p.Komponentenpfad;
  // The member pointer picks one string of the sub-folder record, and .* binds tighter than +, so
  // it is resolved before the joining. No delimiter is added; each part must bring its own.
  return ordner.Unterordner != nullptr ? wurzel + UnterOrdner().*ordner.Unterordner : wurzel;
}

std::span<const TBibliothekseintrag> Bibliothekseintraege() { return eintraege; }

// Takes the first matching row. "tkombispwtpu" matches "TKombiSpWTPU" and yields the class
// "TKombiSpWT" with that row's own file, numbered 5001, not the base class's file, numbered 500.
TStandardbibliothek Standardbibliothek(const std::string& klassenname) {
  for (const TStandard& s : standarddateien)
    if (GleichOhneGross(s.Klassenname, klassenname)) return {s.Verwendet != nullptr ? s.Verwendet : s.Klassenname, s.Datei};
  return {klassenname, {}};
}

// With neither a key nor a default file the result is the bare folder, so a caller must expect a
// path that names no file.
std::string Startdatei(const std::string& inidatei, const std::string& ordner, std::string& klassenname) {
  const TStandardbibliothek standard = Standardbibliothek(klassenname);
  // Replaced before the INI is read, so that a buffer variant looks up the key of its base class.
  klassenname = standard.Klassenname;
  return ordner + IniLiesString(inidatei, "Bibliotheken", klassenname, standard.Datei);
}

// In "WWSpBiv_WWspBiv.txt" the "_" is at 7 and the ending starts at 15, which gives the group
// "WWSpBiv", the part "wwspbiv" and the class "Twwspbiv".
std::optional<TTabellenklasse> Tabellenklasse(const std::string& dateiname) {
  // The first "_" divides the name and further ones stay in the part: "a_b_c.txt" has the group
  // "a" and the part "b_c".
  const size_t trenner = dateiname.find('_');
  if (trenner == std::string::npos || trenner == 0) return std::nullopt;
  // The length is tested first: for a shorter name size() - 4 would wrap round to a huge number
  // and substr would throw.
  if (dateiname.size() < 4 || !GleichOhneGross(dateiname.substr(dateiname.size() - 4), ".txt")) return std::nullopt;
  const size_t ende = dateiname.size() - 4;
  // For "a_.txt" the ending starts at 2 and the "_" is at 1, so 2 <= 2 and there is no part.
  if (ende <= trenner + 1) return std::nullopt;
  TTabellenklasse klasse;
  klasse.Klassengruppe = dateiname.substr(0, trenner);
  klasse.Klassenteil = klein(dateiname.substr(trenner + 1, ende - trenner - 1));
  // The comparison relies on the part being in lower case already. Only the class name is
  // replaced; the part stays "frischwasserst", so these tables can still be told from those of the
  // heat exchangers.
  klasse.Klassenname = "T" + (klasse.Klassenteil == "frischwasserst" ? std::string("externerwt") : klasse.Klassenteil);
  return klasse;
}

std::string Tabellenordner() { return Pfade().Programmpfad + "Schablonen_Bibliotheken_Tabellen/"; }

std::span<const TErzeugungsbefehl> Erzeugungsbefehle() { return befehle; }

std::span<const TErzeugungsschritt> Speicherschritte() { return speicherschritte; }
