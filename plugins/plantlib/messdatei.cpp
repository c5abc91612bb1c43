// The test-rig measurement file: the column layouts of the store makes as
// one table, the reading of a line by it and the loading of a sequence.
#include "plugins/plantlib/messdatei.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// The fields of a record in their order.
constexpr std::array<double TMesssatz::*, 24> Felder = {
    &TMesssatz::Zeit,      &TMesssatz::TUmgebung, &TMesssatz::TKollEin,  &TMesssatz::TKollAus, &TMesssatz::vKoll,
    &TMesssatz::THkEin,    &TMesssatz::THkAus,    &TMesssatz::vHk,       &TMesssatz::TTwEin,   &TMesssatz::TTwAus,
    &TMesssatz::vTw,       &TMesssatz::TBelEin,   &TMesssatz::TBelAus,   &TMesssatz::vBel,     &TMesssatz::TEntEin,
    &TMesssatz::TEntAus,   &TMesssatz::vEnt,      &TMesssatz::TNhEin,    &TMesssatz::TNhAus,   &TMesssatz::vNh,
    &TMesssatz::TFuehler1, &TMesssatz::TFuehler2, &TMesssatz::TFuehler3, &TMesssatz::TFuehler4};
// clang-format off
enum TFeld : uint8_t {
  Zeit, TUmgebung, TKollEin, TKollAus, vKoll, THkEin, THkAus, vHk, TTwEin, TTwAus, vTw, TBelEin, TBelAus, vBel,
  TEntEin, TEntAus, vEnt, TNhEin, TNhAus, vNh, TFuehler1, TFuehler2, TFuehler3, TFuehler4, AnzahlFelder
};
// clang-format on
static_assert(AnzahlFelder == Felder.size());

// Where a field of a line comes from: columns from `Spalte` (1-based),
// `Breite` characters wide; a copy of another field of the same record,
// made after the line is read; 0; or nothing (the field stays as it was).
struct TFeldlage {
  enum TArt : uint8_t { Lesen, Kopie, Null, Keine } Art = Keine;
  int16_t Spalte = 0;
  int16_t Breite = 0;
  TFeld Quelle = Zeit;
};
constexpr TFeldlage L(int16_t spalte, int16_t breite) { return {TFeldlage::Lesen, spalte, breite, Zeit}; }
constexpr TFeldlage K(TFeld quelle) { return {TFeldlage::Kopie, 0, 0, quelle}; }
constexpr TFeldlage N{TFeldlage::Null, 0, 0, Zeit};
constexpr TFeldlage X{};

constexpr int32_t AnzahlTypen = TMessdatei::AnzahlTypen;
// The rig's column layouts, one column per store make (type 0 to 6), one
// row per field of a sequence line.
constexpr std::array<std::array<TFeldlage, AnzahlTypen>, vNh + 1> Spaltenlagen = {{
    /* Zeit      */ {L(1, 7), L(1, 7), L(1, 7), L(1, 7), L(1, 7), L(1, 7), L(1, 7)},
    /* TUmgebung */ {L(8, 7), L(8, 7), L(8, 7), L(8, 7), L(8, 7), L(8, 7), L(8, 7)},
    /* TKollEin  */ {L(15, 7), L(64, 7), L(22, 7), L(15, 7), L(29, 7), L(15, 7), L(15, 7)},
    /* TKollAus  */ {L(22, 7), L(57, 7), L(15, 7), L(22, 7), L(36, 7), L(22, 7), L(22, 7)},
    /* vKoll     */ {L(129, 11), L(122, 11), L(129, 11), L(104, 11), L(129, 11), L(96, 11), L(82, 11)},
    /* THkEin    */ {L(71, 7), L(43, 7), L(57, 7), L(57, 7), L(57, 7), L(43, 7), L(43, 7)},
    /* THkAus    */ {L(78, 7), L(50, 7), L(64, 7), K(TNhAus), L(64, 7), L(50, 7), L(50, 7)},
    /* vHk       */ {L(118, 11), L(111, 11), L(107, 11), L(93, 11), L(118, 11), L(129, 11), L(93, 11)},
    /* TTwEin    */ {L(29, 7), L(29, 7), L(29, 7), L(29, 7), L(71, 7), L(29, 7), L(29, 7)},
    /* TTwAus    */ {L(36, 7), L(36, 7), L(36, 7), L(36, 7), L(78, 7), L(36, 7), L(36, 7)},
    /* vTw       */ {L(140, 11), L(100, 11), L(140, 11), L(115, 11), L(140, 11), L(107, 11), L(71, 11)},
    /* TBelEin   */ {L(50, 7), L(71, 7), L(50, 7), K(TNhEin), L(15, 7), L(78, 7), K(TNhEin)},
    /* TBelAus   */ {L(43, 7), L(57, 7), L(43, 7), L(64, 7), L(22, 7), L(71, 7), K(THkEin)},
    /* vBel      */ {L(85, 11), L(78, 11), L(85, 11), L(71, 11), L(85, 11), L(118, 11), L(115, 11)},
    /* TEntEin   */ {K(TBelAus), L(57, 7), K(TBelAus), X, K(TBelAus), X, X},
    /* TEntAus   */ {K(TBelEin), L(71, 7), K(TBelEin), X, K(TBelEin), X, X},
    /* vEnt      */ {L(107, 11), L(89, 11), L(96, 11), N, L(107, 11), N, N},
    /* TNhEin    */ {L(57, 7), L(15, 7), L(71, 7), L(43, 7), L(43, 7), L(64, 7), L(57, 7)},
    /* TNhAus    */ {L(64, 7), L(22, 7), L(78, 7), L(50, 7), L(50, 7), L(57, 7), L(64, 7)},
    /* vNh       */ {L(96, 11), L(133, 11), L(118, 11), L(82, 11), L(96, 11), L(85, 11), L(104, 11)},
}};
// Shorter lines of a type lack fields; 0: no minimum.
constexpr std::array<size_t, AnzahlTypen> Mindestlaengen = {150, 0, 150, 125, 150, 139, 125};
// Only this type's lines start from a cleared record.
constexpr int32_t TypMitLeeremSatz = 1;

// The sensor file has one layout; the fourth sensor only where the make
// has one.
constexpr std::array<TFeldlage, 4> Fuehlerlagen = {L(8, 7), L(15, 7), L(22, 7), L(29, 7)};
constexpr std::array<bool, AnzahlTypen> MitViertemFuehler = {false, true, false, true, true, true, false};

// The first two samples of a sequence, 1.5 minutes apart [h].
constexpr double ZeitErsterSatz = 0.0;
constexpr double ZeitZweiterSatz = 0.025;
constexpr double Zeittoleranz = 1e-6;  // [h]
// A sequence is replayed by the minute of the year: what lies beyond one
// year is never used and is not read.
constexpr size_t MaxZeilen = 2 * 525600 / 3;

constexpr double UmgebungOhneMessung = 20.0;  // [°C]

// The read fields of a type in column order, once.
struct TLesereihenfolge {
  std::array<std::array<TFeld, vNh + 1>, AnzahlTypen> Felder{};
  std::array<size_t, AnzahlTypen> Anzahl{};
};
TLesereihenfolge ordneNachSpalte() {
  TLesereihenfolge r;
  for (size_t typ = 0; typ < AnzahlTypen; ++typ) {
    size_t n = 0;
    for (uint8_t f = 0; f <= vNh; ++f)
      if (Spaltenlagen[f][typ].Art == TFeldlage::Lesen) r.Felder[typ][n++] = static_cast<TFeld>(f);
    std::stable_sort(r.Felder[typ].begin(), r.Felder[typ].begin() + static_cast<std::ptrdiff_t>(n),
                     [typ](TFeld a, TFeld b) { return Spaltenlagen[a][typ].Spalte < Spaltenlagen[b][typ].Spalte; });
    r.Anzahl[typ] = n;
  }
  return r;
}
const TLesereihenfolge& Lesereihenfolge() {
  static const TLesereihenfolge r = ordneNachSpalte();
  return r;
}

bool lies(const std::string& zeile, const TFeldlage& lage, double& wert) {
  return ZahlAusTextstueck(zeile, lage.Spalte, lage.Breite, wert);
}

void meldeFehler(const char* text) { MeldungsDialog(Uebersetze(text), mtError, mbOKOnly, 0, mbOK); }

double zeitVon(const std::string& zeile) {
  double t = 0.0;
  return lies(zeile, Spaltenlagen[Zeit][0], t) ? t : std::nan("");
}

bool passt(double t, double soll) { return std::fabs(t - soll) <= Zeittoleranz; }

}  // namespace

void mittle(const TMesssatz& a, const TMesssatz& b, TMesssatz& m) {
  for (double TMesssatz::*f : Felder) m.*f = (a.*f + b.*f) / 2.0;
}

void TMessdatei::leere() {
  Saetze.clear();
  Anzahl = 0;
}

void TMessdatei::gibSatz(int32_t index, TMesssatz& satz) const {
  if (index >= 0 && index < Anzahl && static_cast<size_t>(index) < Saetze.size()) {
    satz = Saetze[static_cast<size_t>(index)];
    return;
  }
  satz = TMesssatz{};
  satz.TUmgebung = UmgebungOhneMessung;
}

void TMessdatei::leseZeile(const std::vector<std::string>& zeilen, size_t zeile, TMesssatz& satz) const {
  const std::string& text = zeilen.at(zeile);
  const size_t typ = static_cast<size_t>(Typ);
  if (nurFuehler) {
    for (size_t i = 0; i < Fuehlerlagen.size(); ++i) {
      double& wert = satz.*Felder[TFuehler1 + i];
      if (i == 3 && !MitViertemFuehler[typ]) {
        wert = 0.0;
        continue;
      }
      if (!lies(text, Fuehlerlagen[i], wert)) meldeFehler(N_("Fehler beim fuEhlerdatenauslesen!"));
    }
    return;
  }
  if (Typ == TypMitLeeremSatz) satz = TMesssatz{};
  if (Mindestlaengen[typ] > 0 && text.size() < Mindestlaengen[typ]) meldeFehler(N_("Zu wenig Zeichen"));
  const TLesereihenfolge& reihe = Lesereihenfolge();
  for (size_t i = 0; i < reihe.Anzahl[typ]; ++i) {
    const TFeld f = reihe.Felder[typ][i];
    if (!lies(text, Spaltenlagen[f][typ], satz.*Felder[f])) meldeFehler(N_("Fehler beim datenauslesen!"));
  }
  for (uint8_t f = 0; f <= vNh; ++f) {
    const TFeldlage& lage = Spaltenlagen[f][typ];
    if (lage.Art == TFeldlage::Kopie) satz.*Felder[f] = satz.*Felder[lage.Quelle];
    if (lage.Art == TFeldlage::Null) satz.*Felder[f] = 0.0;
  }
}

void TMessdatei::lade(const std::string& datei, int32_t typ, bool fuehler) {
  if (typ < 0 || typ >= AnzahlTypen)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Unbekannter Messdateityp %d: %s", {typ, datei});
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {datei});
  std::vector<std::string> zeilen = LeseZeilen(datei);
  Typ = typ;
  nurFuehler = fuehler;
  leere();

  // Both first samples must be there and 1.5 minutes apart from the start.
  if (zeilen.size() < 2 || !passt(zeitVon(zeilen[0]), ZeitErsterSatz) || !passt(zeitVon(zeilen[1]), ZeitZweiterSatz)) {
    MeldungsDialog(datei + Uebersetze(N_(": nicht in 1,5 Minuten AufloEsung")), mtWarning, mbOKOnly, 0, mbOK);
    return;
  }
  const size_t paare = std::min(zeilen.size(), MaxZeilen) / 2;
  Saetze.resize(3 * paare);
  // A field that fails to read keeps the value of the line two lines before.
  TMesssatz a{}, b{};
  for (size_t k = 0; k < paare; ++k) {
    leseZeile(zeilen, 2 * k, a);
    leseZeile(zeilen, 2 * k + 1, b);
    Saetze[3 * k] = a;
    mittle(a, b, Saetze[3 * k + 1]);
    Saetze[3 * k + 2] = b;
  }
  Anzahl = static_cast<int32_t>(Saetze.size());
}
