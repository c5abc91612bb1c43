/*
 * Decides which templates the assistant offers, turns the answers into demand and heat load, and
 * picks store kinds, volumes and collector numbers. The functions are free and keep no state
 * between calls; some write into the TQUEL_assiData record handed to them. Feature strings drive
 * both the page filter and the store roles, while the target step selects the entry of the design
 * tables that gives volume and area. Startanzahl turns that area into the start of
 * SucheKollektoranzahl, which reaches the simulation only through its callbacks.
 */
#include "app/assistent/assistentlogik.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

bool SchabloneZulaessig(const TKomponentenKennung& kennung) {
  if (kennung.Klassengruppe.bytes() != "Solaranlagen") return false;
  const uint8_t nummer = AnlagentypNummer(kennung.Typ.bytes());
  if (std::find(AssistentAnlagentypen.begin(), AssistentAnlagentypen.end(), nummer) == AssistentAnlagentypen.end())
    return false;
  return kennung.Hersteller.bytes() == "Standard" && kennung.Name.bytes() != AusgeschlosseneSchablone;
}

std::vector<TSchablone> LeseSchablonen(const std::string& ordner) {
  std::vector<TSchablone> katalog;
  std::error_code fehler;
  // A folder that cannot be opened sets the error at once, so the catalogue comes back empty
  // without an exception. A failed step to the next entry ends the loop, whereas a failed file
  // test skips just that entry, since increment overwrites the error.
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    if (it->path().extension() != ".var" || !it->is_regular_file(fehler)) continue;
    std::ifstream datei(it->path(), std::ios::binary);
    TSchablone schablone;
    // The identity is read straight over the struct from the start of the file, so the memory
    // layout of TKomponentenKennung has to match the file format.
    if (!datei.read(reinterpret_cast<char*>(&schablone.Kennung), sizeof schablone.Kennung)) continue;
    if (!SchabloneZulaessig(schablone.Kennung)) continue;
    schablone.Pfad = it->path().string();
    katalog.push_back(std::move(schablone));
  }
  return katalog;
}

std::string Verbraucherfilter(bool heizung, bool schwimmbad) {
  // The closing ';' is needed: PasstKategorie appends its conditions directly, and without it
  // "SB=0" and "Puffer=0" would run together into one part.
  return std::string("WW=1;") + (heizung ? "Hzg=1;" : "Hzg=0;") + (schwimmbad ? "SB=1;" : "SB=0;");
}

bool EnthaeltAlle(std::string_view filter, std::string_view merkmale) {
  // A part counts as present wherever its text occurs, so "Puffer=1" would also match a feature
  // whose name merely ends in Puffer.
  for (const std::string& teil : ZerlegeString(filter, ';'))
    if (merkmale.find(teil) == std::string_view::npos) return false;
  return true;
}

bool PasstKategorie(const std::string& filter, TKategorie kategorie, std::string_view merkmale) {
  // Indexed by TKategorie, so the order of the texts has to follow the enum.
  static constexpr const char* Zusatz[AnzahlKategorien] = {"Puffer=0;KombiSp=0", "KombiSp=1", "Puffer=1"};
  return EnthaeltAlle(filter + Zusatz[kategorie], merkmale);
}

bool IstStandardtyp(std::string_view klassenname) {
  return GleichOhneGross(klassenname, "TSATYPA") || GleichOhneGross(klassenname, "TSAtypAOW");
}

double LiterProPersonBei(const TWarmwasserVorgabe& vorgabe, double kaltFebruar, double kaltAugust,
                         double wwTemperatur) {
  const double kalt = std::fabs((kaltFebruar + kaltAugust) / 2.0);
  if (wwTemperatur <= kalt) return 0.0;
  // The heat drawn stays the same, so the litres scale with the ratio of the two temperature
  // rises. With 40 l at 50 °C and a mean cold water of 10 °C, a set temperature of 60 °C gives 40
  // * 40 / 50 = 32 l.
  return vorgabe.LiterProPerson * (vorgabe.Bezugstemperatur - kalt) / (wwTemperatur - kalt);
}

double PersonenAusBedarf(double bedarf, double literProPerson) {
  return literProPerson > 0.0 ? bedarf * 1000.0 / literProPerson : 0.0;
}

double BedarfAusPersonen(double personen, double literProPerson) { return personen * literProPerson / 1000.0; }

void SetzeWarmwasser(TQUEL_assiData& daten, const TWarmwasserVorgabe& vorgabe, bool bedarfBekannt, double wert) {
  const double liter = LiterProPersonBei(vorgabe, daten.KaltwasserFebruar, daten.KaltwasserAugust, daten.WWTemperatur);
  daten.BedarfBekannt = bedarfBekannt ? 1 : 0;
  if (bedarfBekannt) {
    daten.WWBedarfTag = wert * 1000.0;
    // As the toggle converts, so that one demand gives one number of persons.
    daten.Personen = PersonenAusBedarf(wert, liter);
  } else {
    daten.Personen = std::max(wert, 1.0);
    daten.WWBedarfTag = daten.Personen * liter;
  }
}

double SpezifischeHeizlast(int gebaeudetyp, int daemmstandard) {
  static constexpr double Tabelle[3][4] = {{150, 90, 60, 45}, {140, 80, 55, 40}, {90, 70, 50, 35}};
  if (gebaeudetyp < 0 || gebaeudetyp > 2 || daemmstandard < 0 || daemmstandard > 3) return 0.0;
  return Tabelle[gebaeudetyp][daemmstandard];
}

double SchaetzeHeizlast(int gebaeudetyp, int daemmstandard, double flaeche, double normaussentemperatur) {
  // The table value applies in full at -14 °C, where the factor is 26 / 26. Type 0 with standard 2
  // and 120 m² gives 7200 W there and about 3323 W at 0 °C.
  return SpezifischeHeizlast(gebaeudetyp, daemmstandard) * flaeche * (12.0 - normaussentemperatur) / 26.0;
}

TDeckungsbereich Deckungsbereich(const uint8_t (&erreichbar)[AuslegungStufen], TDeckungsbereich start) {
  int erste = 0, letzte = 0;
  for (int stufe = 1; stufe <= AuslegungStufen; ++stufe) {
    // Gaps do not split the range: with only steps 3 and 5 reachable it runs from 30 to 50.
    if (erreichbar[stufe - 1] == 0) continue;
    if (erste == 0) erste = stufe;
    letzte = stufe;
  }
  if (erste == 0) return start;
  return {erste * 10, letzte * 10};
}

int Deckungswert(double ziel, TDeckungsbereich bereich) {
  const int wert = static_cast<int>(std::nearbyint(ziel * 100.0));
  if (wert < bereich.Von || wert > bereich.Bis) return (bereich.Von + bereich.Bis) / 2;
  return wert;
}

// Halves go to the even step in the default rounding mode: 25 % gives step 2, 35 % gives step 4.
int Zielstufe(double prozent) { return static_cast<int>(std::nearbyint(prozent / 10.0)); }

const TSpeicherart* Speicherart(int art) {
  // The position is the kind's code less one, so the rows must keep their order. Kinds 2 and 3
  // share folder, group and filter, and their classes differ only in the case of one letter. A
  // filter that is not empty ends in ';' because the store search appends a further condition.
  static const TSpeicherart Arten[AnzahlSpeicherarten] = {
      {N_("Bivalenter Warmwasserspeicher"), &TUnterOrdner::BivSpeicherOrdner, "TWWspbiv", "WWspbiv", "Lanze=0;"},
      {N_("Monovalenter Solarspeicher"), &TUnterOrdner::MonoSpeicherOrdner, "TWWSPmon", "WWspmon", "Lanze=0;"},
      {N_("Monovalenter Warmwasserspeicher"), &TUnterOrdner::MonoSpeicherOrdner, "TWWSpmon", "WWspmon", "Lanze=0;"},
      {"", &TUnterOrdner::HeizungspufferOrdner, "ThzgPuffersp", "hzgPufferspeicher", ""},
      {N_("Pufferspeicher"), &TUnterOrdner::PufferspeicherOrdner, "Tpufferspeicherorvat", "Pufferspeicher", ""},
      {N_("Warmwasser-Bereitschaftsspeicher"), &TUnterOrdner::WWSpeicherOrdner, "Twwspeicherorvat", "WWsporvat", ""},
      {"", &TUnterOrdner::KombispeicherOrdner, "TKombiSpWT", "Kombispeicher", "WT;puff=0;"},
      {"", &TUnterOrdner::KombispeicherOrdner, "TKombiSpTank", "Kombispeicher", "Tank;"},
  };
  return art >= 1 && art <= AnzahlSpeicherarten ? &Arten[art - 1] : nullptr;
}

bool BestimmeSpeicherrollen(std::string_view merkmale, TSpeicherrollen& rollen) {
  const auto hat = [merkmale](std::string_view teil) { return merkmale.find(teil) != std::string_view::npos; };
  struct TRegel {
    bool Passt;
    TSpeicherrollen Rollen;
  };
  // The order decides: Puffer=1 wins over the later rules and leaves no kind to vary, and a
  // combined store is settled before the heating rules. "Hzg=1;WWSpAlt=0;Puffer=0;KombiSp=0" falls
  // through to the fifth rule, which varies kind 4 and keeps kind 1 fixed.
  const TRegel regeln[] = {
      {hat("Puffer=1"), {0, {5, 6, 0}}},
      {hat("KombiSp=1") && hat("Tank=1"), {8, {}}},
      {hat("KombiSp=1") && !hat("Tank=1"), {7, {}}},
      {hat("Hzg=1") && hat("WWSpAlt=1"), {4, {2, 3, 0}}},
      {hat("Hzg=1") && hat("WWSpAlt=0") && hat("Puffer=0") && hat("KombiSp=0"), {4, {1, 0, 0}}},
      {hat("Hzg=0") && hat("WWSpAlt=1"), {2, {3, 0, 0}}},
      {hat("Hzg=0") && hat("WWSpAlt=0") && hat("Puffer=0"), {1, {}}},
  };
  for (const TRegel& regel : regeln) {
    if (!regel.Passt) continue;
    rollen = regel.Rollen;
    return true;
  }
  return false;
}

double Zielvolumen(const TQUEL_assiData& daten, int art, int stufe) {
  if (art == 3 || art == 6) return daten.WWBedarfTag / 2.0;
  if (stufe < 1 || stufe > AuslegungStufen) return 0.0;
  switch (art) {
    case 1:
    case 2:
      return daten.Speicher1[stufe - 1];
    case 4:
    case 5:
    case 7:
    case 8:
      return daten.Speicher2[stufe - 1];
    default:
      return 0.0;
  }
}

void SetzeSpeicherauslegung(TQUEL_assiData& daten, int stufe) {
  const auto kubikmeter = [&](int art) { return Zielvolumen(daten, art, stufe) / 1000.0; };
  daten.VolumenBivSpeicher = kubikmeter(1);
  daten.VolumenVorwaermspeicher = kubikmeter(2);
  daten.VolumenBereitschaftsspeicher = kubikmeter(3);
  daten.VolumenHeizpuffer = kubikmeter(4);
  daten.SpeicherAuslegen = daten.SpeichervolumenErmitteln;
}

// The pointers lead into the caller's record and hold only as long as it lives. Kinds 7 and 8 can
// be varied but have no fixed fields, hence the null pair.
TFesterSpeicher FesterSpeicher(TQUEL_assiData& daten, int art) {
  switch (art) {
    case 1:
      return {&daten.BivSpeicherdatei, &daten.BivSpeichername};
    case 2:
      return {&daten.MonoSolarSpeicherdatei, &daten.MonoSolarSpeichername};
    case 3:
      return {&daten.MonoWWSpeicherdatei, &daten.MonoWWSpeichername};
    case 4:
      return {&daten.Heizpufferdatei, &daten.Heizpuffername};
    case 5:
      return {&daten.Pufferdatei, &daten.Puffername};
    case 6:
      return {&daten.Bereitschaftsspeicherdatei, &daten.Bereitschaftsspeichername};
    default:
      return {nullptr, nullptr};
  }
}

void Auslegungskennzahlen(Kurzbilanz& b, bool mitHeizung) {
  const auto anteil = [](double zaehler, double nenner) { return nenner == 0.0 ? 0.0 : zaehler / nenner; };
  b[KurzSystemnutzungsgrad] = b[0] == 0.0 ? 1.0 : b[1] / b[0];
  b[KurzDeckungWW] = anteil(b[2], b[2] + b[5]);
  if (mitHeizung) b[KurzDeckungGesamt] = anteil(b[1], b[1] + b[4]);
}

double Auslegungsflaeche(const TQUEL_assiData& daten, int stufe) {
  if (stufe == 0) return daten.WWBedarfTag / 100.0 * 4.0;
  if (stufe < 1 || stufe > AuslegungStufen) return 0.0;
  return daten.Flaeche[stufe - 1];
}

int Startanzahl(const TQUEL_assiData& daten, int stufe, double referenzflaeche) {
  double flaeche = Auslegungsflaeche(daten, stufe);
  if (!(flaeche > 0.0)) flaeche = 6.0;
  const double a = referenzflaeche > 0.0 ? referenzflaeche : 1.0;
  // Adding one half turns the rounding into rounding up, except at exact powers of two, where ties
  // go to the even exponent. For 9.6 m² over 2 m² the ratio is 4.8, its log2 2.26, the exponent 3
  // and the start 8. A power of two lets the search halve its step evenly down to 1.
  const double exponent = std::nearbyint(std::log2(flaeche / a) + 0.5);
  return static_cast<int>(std::lround(std::exp2(exponent)));
}

int KollektoranzahlAusFlaeche(const TQUEL_assiData& daten, int stufe, double referenzflaeche) {
  if (referenzflaeche == 0.0) return 0;
  return static_cast<int>(std::nearbyint(Auslegungsflaeche(daten, stufe) / referenzflaeche));
}

int SucheKollektoranzahl(int startanzahl, double ziel, const TJahreslauf& jahreslauf, const TLaufpunkt& punkt,
                         const std::function<void()>& zwischendurch) {
  const auto lauf = [&](int anzahl, bool ergebnis) {
    const double deckung = jahreslauf(anzahl);
    if (punkt) punkt(anzahl, deckung, ergebnis);
    return deckung;
  };
  // A start of 0 or 1 leaves no step to halve, so 2 is the single candidate.
  int n = startanzahl <= 1 ? 2 : startanzahl;
  int schritt = startanzahl / 2;
  double beste = -1000.0;
  int besteAnzahl = 1;
  double erreicht = lauf(startanzahl, false);
  do {
    // From a start of 8 that reaches too little, 12 is tried with step 4, then 10 or 14 with step
    // 2, then a direct neighbour with step 1. The candidates stay within 1 to 15.
    n += erreicht > ziel ? -schritt : schritt;
    schritt /= 2;
    erreicht = lauf(n, false);
    if (std::fabs(erreicht - ziel) < std::fabs(beste - ziel)) {
      beste = erreicht;
      besteAnzahl = n;
    }
    if (zwischendurch) zwischendurch();
  } while (schritt > 0);
  lauf(besteAnzahl, true);
  return besteAnzahl;
}
