// The values are typical planning values for the kinds of building (see
// README.md beside this file): set temperatures of heated rooms in use and
// set back out of use, internal gains of people, lighting and equipment per
// m² of floor, and the air changes a use needs while it is used.
#include "tools/bibliothek/gebaeudeprofile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "plugins/buildinglib/nutzungsprofilsatz.h"
#include "plugins/buildinglib/profilauswertung.h"

namespace {

using TStunden = std::array<double, ProfilStunden>;

// `wert` in the hours von..bis − 1, `sonst` in the others.
constexpr TStunden zeitraum(double sonst, double wert, int von, int bis) {
  TStunden stunden{};
  for (int h = 0; h < ProfilStunden; ++h) stunden[static_cast<size_t>(h)] = h >= von && h < bis ? wert : sonst;
  return stunden;
}
constexpr TStunden immer(double wert) { return zeitraum(wert, wert, 0, 0); }

// One week type: Monday to Friday, Saturday, Sunday.
struct TWoche {
  TStunden Werktag, Samstag, Sonntag;
};
constexpr TWoche jedenTag(const TStunden& tag) { return {tag, tag, tag}; }

// A profile of one kind: its weeks A, B and C, and the use whose calendar it
// carries in its file (the building copies its own calendar in on loading).
struct TProfilvorgabe {
  const char* Name;
  TProfilart Art;
  TWoche A, B, C;
  int32_t Kalender;  // the use, index of Jahresnutzungsnamen
};

// Dwelling: the evening and the weekend at home.
constexpr TStunden WohnenWaermeWerktag = {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 4, 4, 2, 2, 2, 2,
                                          2.5, 2, 2, 2, 2, 5, 6, 6, 6, 5, 3, 2};
constexpr TStunden WohnenWaermeWochenende = {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 3, 4, 4, 3.5, 3.5,
                                             4.5, 3.5, 3.5, 3.5, 3.5, 5, 6, 6, 6, 5, 3, 2};
constexpr TWoche WohnenTemperatur = jedenTag(zeitraum(17, 20, 6, 22));
constexpr TWoche WohnenWaerme = {WohnenWaermeWerktag, WohnenWaermeWochenende, WohnenWaermeWochenende};
constexpr TWoche WohnenLueftung = jedenTag(zeitraum(0.4, 0.6, 6, 22));
// The household away: set back, the fridge and standby.
constexpr TWoche AbwesendTemperatur = jedenTag(immer(16));
constexpr TWoche AbwesendWaerme = jedenTag(immer(0.5));
constexpr TWoche AbwesendLueftung = jedenTag(immer(0.3));

// Holiday home: every day of a stay like a weekend at home.
constexpr TWoche UrlaubTemperatur = jedenTag(zeitraum(18, 21, 7, 23));
constexpr TWoche UrlaubWaerme = jedenTag(WohnenWaermeWochenende);

// Offices: 7:00 to 18:00 on working days; closed days as a weekend.
constexpr TWoche BueroTemperatur = {zeitraum(16, 21, 7, 18), immer(16), immer(16)};
constexpr TStunden BueroWaermeTag = {1, 1, 1, 1, 1, 1, 1, 6, 12, 12, 12, 12, 12, 12, 12, 12, 12, 6, 1, 1, 1, 1, 1, 1};
constexpr TWoche BueroWaerme = {BueroWaermeTag, immer(1), immer(1)};
constexpr TWoche BueroLueftung = {zeitraum(0.2, 1.0, 7, 18), immer(0.2), immer(0.2)};

// The same every hour: a hospital, or a building that is always in use.
constexpr TWoche KonstantTemperatur = jedenTag(immer(21));
constexpr TWoche KonstantWaerme = jedenTag(immer(5));
constexpr TWoche KonstantLueftung = jedenTag(immer(0.5));

// Shops: open 8:00 to 20:00 from Monday to Saturday.
constexpr TStunden HandelWaermeTag = {1, 1, 1, 1, 1, 1, 1, 1, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 1, 1, 1, 1};
constexpr TWoche HandelTemperatur = {zeitraum(15, 20, 8, 20), zeitraum(15, 20, 8, 20), immer(15)};
constexpr TWoche HandelWaerme = {HandelWaermeTag, HandelWaermeTag, immer(1)};
constexpr TWoche HandelLueftung = {zeitraum(0.2, 1.5, 8, 20), zeitraum(0.2, 1.5, 8, 20), immer(0.2)};
constexpr TWoche HandelGeschlossenTemperatur = jedenTag(immer(15));
constexpr TWoche HandelGeschlossenWaerme = jedenTag(immer(1));
constexpr TWoche HandelGeschlossenLueftung = jedenTag(immer(0.2));

// Institutions: week A a school week (lessons 7:00 to 16:00), week B a
// church's week (the Sunday service 8:00 to 12:00, the church kept cool),
// week C the school's holidays.
constexpr TStunden SchuleWaermeTag = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 5, 10, 10, 10, 10,
                                      10, 10, 10, 5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
constexpr TWoche SchuleTemperatur = {zeitraum(14, 20, 7, 16), immer(14), immer(14)};
constexpr TWoche SchuleWaerme = {SchuleWaermeTag, immer(0.5), immer(0.5)};
constexpr TWoche SchuleLueftung = {zeitraum(0.2, 2.0, 7, 16), immer(0.2), immer(0.2)};
constexpr TWoche KircheTemperatur = {immer(10), immer(10), zeitraum(10, 18, 8, 12)};
constexpr TWoche KircheWaerme = {immer(0.2), immer(0.2), zeitraum(0.2, 8, 9, 12)};
constexpr TWoche KircheLueftung = {immer(0.1), immer(0.1), zeitraum(0.1, 1.0, 8, 12)};
constexpr TWoche SchulferienTemperatur = jedenTag(immer(14));
constexpr TWoche SchulferienWaerme = jedenTag(immer(0.5));
constexpr TWoche SchulferienLueftung = jedenTag(immer(0.2));

// Production: two shifts from 6:00 to 22:00 on working days.
constexpr TWoche ProduktionTemperatur = {zeitraum(12, 17, 6, 22), immer(12), immer(12)};
constexpr TWoche ProduktionWaerme = {zeitraum(2, 20, 6, 22), immer(2), immer(2)};
constexpr TWoche ProduktionLueftung = {zeitraum(0.3, 1.5, 6, 22), immer(0.3), immer(0.3)};
constexpr TWoche RuheTemperatur = jedenTag(immer(12));
constexpr TWoche RuheWaerme = jedenTag(immer(2));
constexpr TWoche RuheLueftung = jedenTag(immer(0.3));

constexpr TProfilart T = TProfilart::Solltemperatur, Q = TProfilart::Waermequellen, L = TProfilart::Lueftung;

const TProfilvorgabe Profile[] = {
    {"QUEL_House", T, WohnenTemperatur, AbwesendTemperatur, WohnenTemperatur, 0},
    {"QUEL_House", Q, WohnenWaerme, AbwesendWaerme, WohnenWaerme, 0},
    {"QUEL_House", L, WohnenLueftung, AbwesendLueftung, WohnenLueftung, 0},
    {"QUEL_Holiday", T, UrlaubTemperatur, AbwesendTemperatur, UrlaubTemperatur, 1},
    {"QUEL_Holiday", Q, UrlaubWaerme, AbwesendWaerme, UrlaubWaerme, 1},
    {"QUEL_Holiday", L, WohnenLueftung, AbwesendLueftung, WohnenLueftung, 1},
    {"QUEL_Work", T, BueroTemperatur, jedenTag(immer(16)), BueroTemperatur, 2},
    {"QUEL_Work", Q, BueroWaerme, jedenTag(immer(1)), BueroWaerme, 2},
    {"QUEL_Work", L, BueroLueftung, jedenTag(immer(0.2)), BueroLueftung, 2},
    {"QUEL_Const", T, KonstantTemperatur, KonstantTemperatur, KonstantTemperatur, 7},
    {"QUEL_Const", Q, KonstantWaerme, KonstantWaerme, KonstantWaerme, 7},
    {"QUEL_Const", L, KonstantLueftung, KonstantLueftung, KonstantLueftung, 7},
    {"QUEL_Comm", T, HandelTemperatur, HandelGeschlossenTemperatur, HandelTemperatur, 4},
    {"QUEL_Comm", Q, HandelWaerme, HandelGeschlossenWaerme, HandelWaerme, 4},
    {"QUEL_Comm", L, HandelLueftung, HandelGeschlossenLueftung, HandelLueftung, 4},
    {"QUEL_Inst", T, SchuleTemperatur, KircheTemperatur, SchulferienTemperatur, 6},
    {"QUEL_Inst", Q, SchuleWaerme, KircheWaerme, SchulferienWaerme, 6},
    {"QUEL_Inst", L, SchuleLueftung, KircheLueftung, SchulferienLueftung, 6},
    {"QUEL_Prod", T, ProduktionTemperatur, RuheTemperatur, ProduktionTemperatur, 8},
    {"QUEL_Prod", Q, ProduktionWaerme, RuheWaerme, ProduktionWaerme, 8},
    {"QUEL_Prod", L, ProduktionLueftung, RuheLueftung, ProduktionLueftung, 8},
};

// Days erster..letzter (1..365) of one week type.
struct TZeitraum {
  int32_t Erster, Letzter;
  uint8_t Woche;
};

// The clock's public holidays (1993: Easter on 11 April) as single days.
std::vector<TZeitraum> Feiertage(uint8_t woche) {
  std::vector<TZeitraum> tage;
  // New Year, Good Friday, Easter Monday, 1 May, Ascension, Whit Monday,
  // 3 October, Christmas Day, Boxing Day.
  for (const int32_t tag : {1, 99, 102, 121, 140, 151, 276, 359, 360}) tage.push_back({tag, tag, woche});
  return tage;
}

// A use's calendar: every day of `grund`, then the periods in their order.
struct TJahresvorgabe {
  uint8_t Grund;
  std::vector<TZeitraum> Zeitraeume;
};

std::vector<TZeitraum> verbunden(std::vector<TZeitraum> a, const std::vector<TZeitraum>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// School holidays of a German state of a typical year: Christmas, a winter
// week, Easter, Whitsun, summer and autumn.
const std::vector<TZeitraum> Schulferien = {{1, 6, 3},     {43, 49, 3},   {95, 108, 3}, {152, 156, 3},
                                            {196, 238, 3}, {298, 305, 3}, {355, 365, 3}};

// Index: the use (as Jahresnutzungsnamen).
std::vector<TJahresvorgabe> Jahresnutzungen() {
  return {
      {1, {}},
      // Stays at Easter, in summer, in the autumn holidays and over Christmas
      // and New Year; out of them the house is not used.
      {0, {{1, 6, 1}, {95, 108, 1}, {182, 243, 1}, {298, 305, 1}, {355, 365, 1}}},
      // Closed on public holidays and between Christmas and New Year.
      {1, verbunden(Feiertage(2), {{358, 365, 2}})},
      {1, {}},
      {1, Feiertage(2)},
      {2, {}},
      {1, verbunden(Feiertage(3), Schulferien)},
      {1, {}},
      {1, verbunden(Feiertage(2), {{358, 365, 2}})},
  };
}

TJahreskalender kalender(const TJahresvorgabe& v) {
  TJahreskalender k;
  k.fill(v.Grund);
  for (const TZeitraum& z : v.Zeitraeume)
    for (int32_t tag = z.Erster; tag <= z.Letzter; ++tag) k[static_cast<size_t>(tag - 1)] = z.Woche;
  return k;
}

TNutzungsprofil profil(const TProfilvorgabe& v, const TJahreskalender& k) {
  TNutzungsprofil p;
  std::memset(&p, 0, sizeof p);  // write-protected
  p.Art = static_cast<uint8_t>(v.Art);
  setzeProfilname(p, v.Name);
  std::memcpy(p.Kalender, k.data(), k.size());
  const TProfilartDaten& art = Profilarten[static_cast<size_t>(v.Art)];
  const TWoche* wochen[] = {&v.A, &v.A, &v.B, &v.C};  // type 0 is never edited: as week A
  for (int32_t typ = 0; typ < ProfilWochentypen; ++typ)
    for (int32_t tag = 0; tag < ProfilWochentage; ++tag) {
      const TWoche& w = *wochen[typ];
      const TStunden& stunden = tag < 5 ? w.Werktag : tag == 5 ? w.Samstag : w.Sonntag;
      for (int32_t h = 0; h < ProfilStunden; ++h) {
        const double wert = stunden[static_cast<size_t>(h)];
        if (wert < art.Minimum || wert > art.Maximum)
          throw std::runtime_error(std::string(v.Name) + "." + art.Endung + ": " + std::to_string(wert) +
                                   " liegt ausserhalb des Bereichs");
        setzeStundenwert(p, typ, tag, h, wert);
      }
    }
  return p;
}

}  // namespace

void ErzeugeGebaeudeprofile(const std::filesystem::path& ordner) {
  std::filesystem::create_directories(ordner);
  const std::string pfad = ordner.string() + "/";
  const std::vector<TJahresvorgabe> nutzungen = Jahresnutzungen();
  for (size_t nutzung = 0; nutzung < nutzungen.size(); ++nutzung) {
    const std::string datei = Jahresnutzungsdatei(Jahresnutzungsnamen.at(nutzung), pfad);
    SchreibeJahresnutzung(datei, kalender(nutzungen[nutzung]));
    std::printf("bibliothek: %s\n", datei.c_str());
  }
  for (const TProfilvorgabe& v : Profile) {
    const std::string datei = Profildatei(v.Name, v.Art, pfad);
    SchreibeProfildatei(datei, profil(v, kalender(nutzungen.at(static_cast<size_t>(v.Kalender)))));
    std::printf("bibliothek: %s\n", datei.c_str());
  }
}
