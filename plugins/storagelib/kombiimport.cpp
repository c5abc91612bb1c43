// The product import of the combination tanks: the rows of a tank's "Art"
// into files of the library's combination tanks, read through the common
// columns and the tank's own.
#include "plugins/storagelib/kombiimport.h"

#include <cstring>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"

namespace {

using S = TKombiSpalte;
using P = TKombiParameter;

// Litres, millimetres, percent and cubic metres per hour in the table.
constexpr double Liter = 1000, Millimeter = 1000, Prozent = 100, ProStunde = 3600;

// Each entry ties a column heading to a byte offset in the common block. Name must match the
// table's spelling, which can differ from the field's: "dicke" fills Dicke and "TKab" fills Tkab.
// The loader divides by the last value, so 750 under "Volumenfest" becomes 0.75 and 90 under "HWW"
// becomes 0.9. A Zahl entry must point at a double, because eight bytes are written there; a
// Merker entry must point at a single byte.
constexpr TKombiSpalte Gemeinsam[] = {
    {"Volumenfest", offsetof(P, Volumenfest), S::Zahl, Liter},
    {"HdurchD", offsetof(P, HdurchD), S::Zahl, 1},
    {"lambda", offsetof(P, lambda), S::Zahl, 1},
    {"dicke", offsetof(P, Dicke), S::Zahl, Millimeter},
    {"HZRL", offsetof(P, HZRL), S::Zahl, Prozent},
    {"HHzgIn", offsetof(P, HHzgIn), S::Zahl, Prozent},
    {"HHzgOut", offsetof(P, HHzgOut), S::Zahl, Prozent},
    {"HWTuRL", offsetof(P, HWTuRL), S::Zahl, Prozent},
    {"HWTuVL", offsetof(P, HWTuVL), S::Zahl, Prozent},
    {"HKW", offsetof(P, HKW), S::Zahl, Prozent},
    {"HWW", offsetof(P, HWW), S::Zahl, Prozent},
    {"HBVL", offsetof(P, HBVL), S::Zahl, Prozent},
    {"HBRL", offsetof(P, HBRL), S::Zahl, Prozent},
    {"VZRL", offsetof(P, VZRL), S::Zahl, 1},
    {"VHzgIn", offsetof(P, VHzgIn), S::Zahl, 1},
    {"VHzgOut", offsetof(P, VHzgOut), S::Zahl, 1},
    {"VWTuRL", offsetof(P, VWTuRL), S::Zahl, 1},
    {"VWTuVL", offsetof(P, VWTuVL), S::Zahl, 1},
    {"VWW", offsetof(P, VWW), S::Zahl, 1},
    {"VKW", offsetof(P, VKW), S::Zahl, 1},
    {"VBVL", offsetof(P, VBVL), S::Zahl, 1},
    {"VBRL", offsetof(P, VBRL), S::Zahl, 1},
    {"kafestKF", offsetof(P, kafestKF), S::Zahl, 1},
    {"WTWWkaKoeffMP", offsetof(P, WTWWkaKoeffMP), S::Zahl, Prozent},
    {"WTWWkaKoeffT", offsetof(P, WTWWkaKoeffT), S::Zahl, Prozent},
    {"WTkollkaKoeffT", offsetof(P, WTkollkaKoeffT), S::Zahl, Prozent},
    {"WTKollkaKoeffMP", offsetof(P, WTKollkaKoeffMP), S::Zahl, Prozent},
    {"DTSoll", offsetof(P, DTSoll), S::Zahl, 1},
    {"DTBein", offsetof(P, DTBein), S::Zahl, 1},
    {"DTBaus", offsetof(P, DTBaus), S::Zahl, 1},
    {"DTUVein", offsetof(P, DTUVein), S::Zahl, 1},
    {"DTUVaus", offsetof(P, DTUVaus), S::Zahl, 1},
    {"DTHzgBein", offsetof(P, DTHzgBein), S::Zahl, 1},
    {"DTHzgBaus", offsetof(P, DTHzgBaus), S::Zahl, 1},
    {"DTKesselZuWWSoll", offsetof(P, DTKesselZuWWSoll), S::Zahl, 1},
    {"TKab", offsetof(P, Tkab), S::Zahl, 1},
    {"HFBein", offsetof(P, HFBein), S::Zahl, Prozent},
    {"HFBaus", offsetof(P, HFBaus), S::Zahl, Prozent},
    {"HFKeinaus", offsetof(P, HFKeinaus), S::Zahl, Prozent},
    {"HFKab", offsetof(P, HFKab), S::Zahl, Prozent},
    {"HFUVHzg", offsetof(P, HFUVHzg), S::Zahl, Prozent},
    {"HFHzgBein", offsetof(P, HFHzgBein), S::Zahl, Prozent},
    {"HFHzgBaus", offsetof(P, HFHzgBaus), S::Zahl, Prozent},
    {"vpturbWT", offsetof(P, vpturbWT), S::Zahl, ProStunde},
    {"Volwt", offsetof(P, Volwt), S::Zahl, Liter},
    {"Hzgpuffer", offsetof(P, Hzgpuffer), S::Merker, 1},
    {"Modell_4_2", offsetof(P, Modell_4_2), S::Merker, 1},
    {"MitLanze", offsetof(P, MitLanze), S::Merker, 1},
    {"WTWWExtern", offsetof(P, WTWWExtern), S::Merker, 1},
    {"BrennerUmlenkventil", offsetof(P, BrennerUmlenkventil), S::Merker, 1},
    {"TauLanze", offsetof(P, TauLanze), S::Zahl, Prozent},
    {"HLanzeMin", offsetof(P, HLanzeMin), S::Zahl, Prozent},
    {"fSchichtLeitung", offsetof(P, fSchichtLeitung), S::Zahl, Prozent},
    {"TauWWWT", offsetof(P, TauWWWT), S::Zahl, Prozent},
    {"hBeloben", offsetof(P, hBeloben), S::Zahl, Prozent},
    {"hBelUnten", offsetof(P, hBelUnten), S::Zahl, Prozent},
    {"hEntOben", offsetof(P, hEntOben), S::Zahl, Prozent},
    {"hEntUnten", offsetof(P, hEntUnten), S::Zahl, Prozent},
    {"HBVLM", offsetof(P, HBVLM), S::Zahl, Prozent},
    {"DickeOben", offsetof(P, DickeOben), S::Zahl, 1},
    {"VBVLM", offsetof(P, VBVLM), S::Zahl, 1},
};

}  // namespace

// The span refers to a constant table of static lifetime, so a caller may keep it without copying.
std::span<const TKombiSpalte> KombiGemeinsameSpalten() { return Gemeinsam; }

// The block is only referenced, so the tank must outlive the import. All offsets count from the
// start of the block. An own column can therefore name a field of the common part with offsetof(P,
// ...) as well as one of the tank's own fields, as long as the common part comes first.
TKombiImport::TKombiImport(TStdKombiSpeicher& speicher, std::span<uint8_t> block, std::string art,
                           TArtvergleich vergleich, std::string optionswort, std::vector<TKombiSpalte> eigene)
    : m_speicher(speicher),
      m_block(block),
      m_art(std::move(art)),
      m_optionswort(std::move(optionswort)),
      m_vergleich(vergleich),
      m_spalten(Gemeinsam, Gemeinsam + std::size(Gemeinsam)) {
  // Own columns follow the common ones. If both lists fill the same field, the own column is read
  // later and wins.
  m_spalten.insert(m_spalten.end(), eigene.begin(), eigene.end());
}

// Returning true makes a row count as not to be read. The base's test comes first, then the "Art"
// decides: under OhneGross "TANK" matches "Tank", while under Genau any difference in case rejects
// the row.
bool TKombiImport::istKommentarzeile(TSuchEintragData& zeile) {
  if (TProduktimport::istKommentarzeile(zeile)) return true;
  const std::string art = zeile.GetAsString("Art");
  return m_vergleich == TArtvergleich::Genau ? art != m_art : !GleichOhneGross(art, m_art);
}

// Reads one row straight into the tank's identity and parameter block. The order matters:
// identity, columns, fixed settings, then the tank's own additions, each later step relying on or
// overriding the earlier ones. A field that none of these steps touches keeps the value it had
// before the row.
void TKombiImport::liesZeile(TSuchEintragData& z) {
  TKomponentenKennung& kennung = *m_speicher.getKennungPtr();
  LiesProduktkennung(z, kennung);
  // A buffer tank with option word "Tank" and minimum key "X" gets "Tank;;puff=1;;X"; without a
  // key the text ends after "puff=1;". The test for "1" is the same as for the Hzgpuffer flag
  // column, so text and flag agree.
  std::string optionen = m_optionswort + ";" + (z.GetAsString("Hzgpuffer") == "1" ? ";puff=1;" : ";puff=0;");
  const std::string mindestkennung = z.GetAsString("Mindestkennung");
  if (!mindestkennung.empty()) optionen += ";" + mindestkennung;
  kennung.Optionen = optionen;
  LiesExtrabild(z, kennung);
  // namenszusatz decides by this value, so it gives the row's answer only after the row has been
  // read.
  kennung.Bibliotheksstatus = z.GetAsInteger("Bibliothek");

  TKombiParameter& p = m_speicher.Parameter();
  p.Gruppe = z.GetAsString("Gruppe");
  // The columns are written through the raw block, while the settings below read them back through
  // p. Both must therefore refer to the same memory.
  for (const TKombiSpalte& s : m_spalten) {
    uint8_t* feld = m_block.data() + s.Offset;
    if (s.Art == TKombiSpalte::Merker) {
      *feld = z.GetAsString(s.Name) == "1" ? 1 : 0;
    } else {
      // The result is copied bytewise, so the field's address needs no particular alignment. A
      // column in percent with the text 45 is stored as 0.45.
      const double wert = z.GetAsFloat(s.Name) / s.Teiler;
      std::memcpy(feld, &wert, sizeof wert);
    }
  }
  // What every imported tank starts with: sized by its fixed volume,
  // without circulation until a system gives it one, the collector
  // exchanger at 1 W/K per litre when the table gives no kA, and backup
  // charging at every hour with the set temperature over the hot water's.
  p.Volumenspez_proqm = 0.04;
  // These specific figures have no effect on sizing while VolumenSpezifisch is 0, since the set-up
  // then takes the fixed volumes.
  p.Volumenspez_proz = 0.5;
  p.VolumenSpezifisch = 0;
  p.Zirkulation = 0;
  // This must follow the column loop, because it tests the kA just read. A kafestKF of 0 turns on
  // the specific value of 1.0; a kafestKF of 150 turns it off and leaves kaspezKF for ergaenze to
  // settle.
  p.kAspezifisch = p.kafestKF == 0;
  if (p.kAspezifisch) p.kaspezKF = 1.0;
  p.SolltemperaturFest = 0;
  p.LadezeitUnbegrenzt = 1;
  // The hook comes last so that it sees the columns and the fixed settings, and can replace
  // either.
  ergaenze(z, p);
}

std::string TKombiImport::zielordner() {
  TVerwaltungsrec rec{};
  m_speicher.getVerwaltungsrec(rec);
  return rec.Ordner.str();
}

// The reason passed in does not enter the text; the column name and the raw row are what locate
// the faulty entry.
std::string TKombiImport::fehlermeldung(const TSuchEintragData& zeile, const std::string&) {
  return m_speicher.getKennungPtr()->Typ.str() + " -> " + zeile.Feldname + "\n" + zeile.Datenzeile;
}

// Any library code other than 4 gives an empty addition, so the name stays as it is.
std::string TKombiImport::namenszusatz() {
  constexpr int32_t BibliothekPaket = 4;  // products of a package get the package's detail
  if (m_speicher.getKennungPtr()->Bibliotheksstatus != BibliothekPaket) return {};
  return TKomponentenDetailBez("Speicher", 0, "P").ZusatzUebersetzt();
}

namespace {

using T = TKombiTankParameter;

// The tank-in-tank store's rows: its inner tank and how it is charged.
class TKombiTankImport : public TKombiImport {
 public:
  // The span covers the whole of the tank's own structure, not just the common part, so that
  // offsets taken from T stay inside it.
  explicit TKombiTankImport(TKombiSpTank& tank)
      : TKombiImport(tank, {reinterpret_cast<uint8_t*>(&tank.TankParameter()), sizeof(T)}, "Tank",
                     TArtvergleich::OhneGross, "Tank",
                     {
                         {"HKoZ12", offsetof(T, HKoZ12), S::Zahl, Prozent},
                         {"HKoZ23", offsetof(T, HKoZ23), S::Zahl, Prozent},
                         {"Voltankfest", offsetof(T, Voltankfest), S::Zahl, Liter},
                         {"ProzVolZ3", offsetof(T, ProzvolZ3), S::Zahl, Prozent},
                         {"ProzVolZ1", offsetof(T, ProzvolZ1), S::Zahl, Prozent},
                         {"ProzVolZ2", offsetof(T, ProzvolZ2), S::Zahl, Prozent},
                         {"dickeTank", offsetof(T, dickeTank), S::Zahl, 1},
                         {"KollWTimTank", offsetof(P, KollWTimTank), S::Merker, 1},
                     }),
        m_tank(tank) {}

  std::string schlussmeldung(const std::string&) override { return "Dateien abgespeichert in: " + zielordner(); }

 protected:
  void ergaenze(TSuchEintragData& z, TKombiParameter& p) override {
    // The backup exchanger inside the inner tank exists only in the refined
    // model.
    const std::string wtnh = z.GetAsString("WTNHkAFest");
    // Modell_4_2 was set by the column loop, so a kA in the table is dropped when that flag is 0.
    // An empty text also gives 0.0 without being parsed. The set-up treats 0 as no exchanger in
    // the inner tank.
    p.WTNHkAFest = p.Modell_4_2 && !wtnh.empty() ? z.GetAsFloat("WTNHkAFest") : 0.0;
    if (!p.kAspezifisch) p.kaspezKF = 0.0;
    p.Ladestunden.fill(1);
    m_tank.TankParameter().Voltankspez = 0.3;
  }

 private:
  // The same object as m_speicher, held by its own type to reach TankParameter.
  TKombiSpTank& m_tank;
};

}  // namespace

// The rows are read into this tank's own identity and block; the import object holds references to
// it and lives only for this call.
void TKombiSpTank::ladeKomponententabelle(const std::string& datei) {
  TKombiTankImport import(*this);
  LadeProdukttabelle(*this, Kennung, datei, import);
}

namespace {

using W = TKombiWTParameter;

// The exchanger tank's rows: the zones of its hot-water exchanger and that
// exchanger's kA.
class TKombiWTImport : public TKombiImport {
 public:
  // There is no column for the middle zone's share ProzKokAZ2; ergaenze derives it from the other
  // two.
  explicit TKombiWTImport(TKombiSpWT& tank)
      : TKombiImport(tank, {reinterpret_cast<uint8_t*>(&tank.WTParameter()), sizeof(W)}, "internerWT",
                     TArtvergleich::Genau, "WT",
                     {
                         {"HKoZ12", offsetof(W, HKoZ12), S::Zahl, Prozent},
                         {"HKoZ23", offsetof(W, HKoZ23), S::Zahl, Prozent},
                         {"ProzKokAZ1", offsetof(W, ProzKokAZ1), S::Zahl, Prozent},
                         {"ProzKokAZ3", offsetof(W, ProzKokAZ3), S::Zahl, Prozent},
                         {"Kokafest", offsetof(P, KoKAfest), S::Zahl, 1},
                         {"WTKollImTank", offsetof(P, KollWTimTank), S::Merker, 1},
                     }),
        m_tank(tank) {}

 protected:
  void ergaenze(TSuchEintragData&, TKombiParameter& p) override {
    // Backup charging in the late morning and from the afternoon on.
    p.Ladestunden.fill(0);
    // All hours were cleared first, so these ten are the only ones left on, whatever an earlier
    // row had set.
    for (int h : {10, 11, 16, 17, 18, 19, 20, 21, 22, 23}) p.Ladestunden[static_cast<size_t>(h)] = 1;
    TKombiWTParameter& w = m_tank.WTParameter();
    // The three shares always add up to one: 30 and 25 in the table are stored as 0.3 and 0.25 and
    // leave 0.45. The middle zone gets a positive share only if the other two stay below one
    // together.
    w.ProzKokAZ2 = 1 - w.ProzKokAZ1 - w.ProzKokAZ3;
    // Without a fixed kA the hot-water exchanger has 1.8 W/K per litre of tank.
    p.KokAspezifisch = p.KoKAfest == 0;
    // A fixed kA leaves Kokaspez untouched, since KokAspezifisch is then 0.
    if (p.KokAspezifisch) p.Kokaspez = 1.8;
  }

 private:
  TKombiSpWT& m_tank;
};

}  // namespace

// Same path as the tank-in-tank store, with this tank's block as the place the rows are read into.
void TKombiSpWT::ladeKomponententabelle(const std::string& datei) {
  TKombiWTImport import(*this);
  LadeProdukttabelle(*this, Kennung, datei, import);
}
