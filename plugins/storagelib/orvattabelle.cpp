// The catalogue tanks in the product tables: the import of a table into the
// library folder of the class and the export columns of the buffer tank.
// Both go through one list of the circuit records' fields, so a field the
// export writes is a field the import reads back.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/produkttabelle.h"

namespace {

// A field of a circuit record under its table name. Names match without
// regard to case ("Tab"/"TAb", "DTrefein"/"DTRefein", "HMitte"/"Hmitte").
enum TFeldart : uint8_t {
  FeldZahl,    // a double
  FeldFlag,    // a byte, "1" or "0"
  FeldOhneWert,  // a column of the table with no field behind it
};
struct TSatzfeld {
  const char* Name;
  size_t Versatz;  // in the parameter block
  TFeldart Art;
};

#define ZAHL(satz, feld) {#satz #feld, offsetof(OrvatParameter, satz.feld), FeldZahl}
#define FLAG(satz, feld) {#satz #feld, offsetof(OrvatParameter, satz.feld), FeldFlag}
#define KOLLEKTOR(satz)                                                                                    \
  ZAHL(satz, Hunten), ZAHL(satz, VUnten), ZAHL(satz, Hoben), ZAHL(satz, Voben), ZAHL(satz, HFEinAus),      \
      ZAHL(satz, HFAb), {#satz "Tab", offsetof(OrvatParameter, satz.TAb), FeldZahl},                       \
      {#satz "VWWAus", 0, FeldOhneWert}
#define BELADUNG(satz)                                                                                     \
  ZAHL(satz, Hunten), ZAHL(satz, VUnten), ZAHL(satz, Hoben), ZAHL(satz, Voben), ZAHL(satz, HFRef),         \
      ZAHL(satz, HFRefaus), {#satz "DTrefein", offsetof(OrvatParameter, satz.DTRefein), FeldZahl},         \
      {#satz "Dtrefaus", offsetof(OrvatParameter, satz.DTRefaus), FeldZahl}
#define NACHHEIZUNG(satz)                                                                                  \
  ZAHL(satz, Hunten), ZAHL(satz, VUnten), ZAHL(satz, Hoben), ZAHL(satz, Voben), ZAHL(satz, HFEin),         \
      ZAHL(satz, HFAus), ZAHL(satz, TSollwert), ZAHL(satz, DTEin), ZAHL(satz, DTAus), FLAG(satz, absSollwert), \
      FLAG(satz, ImmerLaden)

// The circuit records' columns, in the table's order.
constexpr TSatzfeld Satzfelder[] = {
    KOLLEKTOR(MRKollganz),
    KOLLEKTOR(MRKollu),
    BELADUNG(MRBelganz),
    BELADUNG(MRBelu),
    ZAHL(MREnt, Hunten),
    ZAHL(MREnt, VUnten),
    {"MREntHMitte", offsetof(OrvatParameter, MREnt.Hmitte), FeldZahl},
    ZAHL(MREnt, VMitte),
    ZAHL(MREnt, Hoben),
    ZAHL(MREnt, Voben),
    ZAHL(MREntR, Hunten),
    ZAHL(MREntR, VUnten),
    ZAHL(MREntR, Hoben),
    ZAHL(MREntR, Voben),
    ZAHL(MREntR, HFEin),
    ZAHL(MREntR, HFAus),
    ZAHL(MREntR, DTEin),
    ZAHL(MREntR, DTAus),
    NACHHEIZUNG(MRNHganz),
    NACHHEIZUNG(MRNHo),
    ZAHL(MRWW, Hunten),
    ZAHL(MRWW, VUnten),
    ZAHL(MRWW, Hoben),
    ZAHL(MRWW, Voben),
    ZAHL(MRWW, Hzirk),
    ZAHL(MRWW, Vzirk),
    ZAHL(MRWW, TWWMax),
    FLAG(MRWW, mitZirk),
    FLAG(MRWW, mitKWBeimischung),
    FLAG(MRWW, absTMax),
    NACHHEIZUNG(MLeg),
};
#undef ZAHL
#undef FLAG
#undef KOLLEKTOR
#undef BELADUNG
#undef NACHHEIZUNG

// The columns before the records.
constexpr const char* Kopfspalten[] = {
    "Kommentar",     "Bezeichnung",      "Hersteller",      "Typ",     "Mindestkennung",
    "Bibliothek",    "Artikelnummer",    "Volumenfest",     "VolumenSpezVerbr", "VolumenSpezKoll",
    "HdurchD",       "daemmdicke",       "daemmlambda",     "volumenspezifisch", "anzahlspeicher",
};
static_assert(std::size(Kopfspalten) + std::size(Satzfelder) == 104);

double liesDouble(const OrvatParameter& p, size_t versatz) {
  double wert;
  std::memcpy(&wert, reinterpret_cast<const uint8_t*>(&p) + versatz, sizeof wert);  // the block is packed
  return wert;
}

std::string flagtext(uint8_t flag) { return flag ? "1" : "0"; }

class TOrvatImport : public TProduktimport {
 public:
  explicit TOrvatImport(TOrvatSpeicherR& speicher)
      : m_speicher(speicher), m_optionen(speicher.getKennungPtr()->Optionen.str()) {}

  std::span<uint8_t> parameterbytes() override {
    return {reinterpret_cast<uint8_t*>(&m_speicher.Parameter()), sizeof(OrvatParameter)};
  }

  // The folder of the class group; a class of another group writes no file.
  std::string zielordner() override { return Zielordner(m_speicher.getKennungPtr()->Klassengruppe.str()); }

  void liesZeile(TSuchEintragData& z) override {
    TKomponentenKennung& kennung = *m_speicher.getKennungPtr();
    if (Zielordner(kennung.Klassengruppe.str()).empty()) throw EFehlerhafteProduktzeile("Klassengruppe");
    LiesProduktkennung(z, kennung);
    kennung.Optionen = Utf8ErsteZeichen(MitKennung(m_optionen, z.GetAsString("Mindestkennung")), 255);

    m_speicher.setzedefaultwerte(0, nullptr);
    OrvatParameter& p = m_speicher.Parameter();
    auto* block = reinterpret_cast<uint8_t*>(&p);
    for (const TSatzfeld& f : Satzfelder) {
      if (f.Art == FeldZahl) {
        const double wert = z.GetAsFloat(f.Name);
        std::memcpy(block + f.Versatz, &wert, sizeof wert);
      } else if (f.Art == FeldFlag) {
        block[f.Versatz] = z.GetAsString(f.Name) == "1" ? 1 : 0;
      }
    }
    p.anzahlspeicher = z.GetAsInteger("anzahlspeicher");
    // The tables give no schedules: every hour is allowed.
    for (Zeitprogramm* zp : {&p.MRNHganz.Ladezeiten, &p.MRNHo.Ladezeiten, &p.MLeg.Ladezeiten}) {
      zp->Aktiv = 1;
      zp->Stunden.fill(1);
    }
    p.Volumenfest = z.GetAsFloat("Volumenfest") / 1000;  // litres
    p.VolumenSpezVerbr = z.GetAsFloat("VolumenSpezVerbr");
    p.VolumenSpezKoll = z.GetAsFloat("VolumenSpezKoll");
    p.HdurchD = z.GetAsFloat("HdurchD");
    p.daemmdicke = z.GetAsFloat("daemmdicke") / 1000;  // mm
    p.daemmlambda = z.GetAsFloat("daemmlambda");
    p.volumenspezifisch = z.GetAsString("volumenspezifisch") == "1" ? 1 : 0;
    m_speicher.setzeLegionellenoption(1);
    kennung.Bibliotheksstatus = kennung.Hersteller.str() == "Standard" ? 3 : 1;
  }

  // The feature string followed by ";" and the table's feature words that
  // it does not hold yet, so that an exported tank (whose column holds its
  // whole feature string) comes back with the string it had.
  static std::string MitKennung(const std::string& optionen, const std::string& mindestkennung) {
    const std::vector<std::string> vorhanden = ZerlegeString(optionen, ';');
    std::string neu;
    for (const std::string& wort : ZerlegeString(mindestkennung, ';'))
      if (!wort.empty() && std::find(vorhanden.begin(), vorhanden.end(), wort) == vorhanden.end())
        neu += (neu.empty() ? "" : ";") + wort;
    return neu.empty() ? optionen : optionen + ";" + neu;
  }

  static std::string Zielordner(const std::string& gruppe) {
    if (GleichOhneGross(gruppe, "Pufferspeicher")) return Pfade().Komponentenpfad + UnterOrdner().PufferspeicherOrdner;
    if (GleichOhneGross(gruppe, "WWsporvat")) return Pfade().Komponentenpfad + UnterOrdner().WWSpeicherOrdner;
    return "";
  }

 private:
  TOrvatSpeicherR& m_speicher;
  std::string m_optionen;  // the feature string before the first row
};

}  // namespace

void TOrvatSpeicherR::ladeKomponententabelle(const std::string& datei) {
  TOrvatImport import(*this);
  LadeProdukttabelle(*this, Kennung, datei, import);
}

void TOrvatSpeicherR::fuelleParameterliste(bool namen) {
  TStandardspeicher2::fuelleParameterliste(namen);
  // Only the buffer tank has a table of its own.
  if (!GleichOhneGross(Kennung.Klassenname.str(), "TPufferspeicherOrvat")) return;
  const std::string ende = namen ? "\t" : "=";
  for (const char* name : Kopfspalten) m_parameternamen.push_back(name + ende);
  for (const TSatzfeld& f : Satzfelder) m_parameternamen.push_back(f.Name + ende);
  if (namen) return;

  // Each value replaces its name's line; a column without value keeps it.
  const auto setze = [&](const std::string& name, const std::string& wert) {
    const std::string eintrag = Grossbuchstaben(name + "=");
    const auto pos = std::find_if(m_parameternamen.begin(), m_parameternamen.end(),
                                  [&](const std::string& z) { return Grossbuchstaben(z) == eintrag; });
    if (pos != m_parameternamen.end()) *pos = wert;
  };
  const OrvatParameter& p = m_parameter;
  const std::string hersteller = Kennung.Hersteller.str();
  setze("Kommentar", "Pufferspeicher");
  setze("Bezeichnung", Kennung.Name.str());
  setze("Hersteller", Grossbuchstaben(hersteller).find("QUELVO") != std::string::npos ? "QUEL" : hersteller);
  setze("Typ", Kennung.Typ.str());
  setze("Mindestkennung", Kennung.Optionen.str());
  setze("Bibliothek", std::to_string(Kennung.Bibliotheksstatus));
  setze("Artikelnummer", Kennung.Code.str());
  setze("Volumenfest", ZahlTextPunkt(p.Volumenfest * 1000));
  setze("VolumenSpezVerbr", ZahlTextPunkt(p.VolumenSpezVerbr));
  setze("VolumenSpezKoll", ZahlTextPunkt(p.VolumenSpezKoll));
  setze("HdurchD", ZahlTextPunkt(p.HdurchD));
  setze("daemmdicke", ZahlTextPunkt(p.daemmdicke * 1000));
  setze("daemmlambda", ZahlTextPunkt(p.daemmlambda));
  setze("volumenspezifisch", flagtext(p.volumenspezifisch));
  setze("anzahlspeicher", std::to_string(p.anzahlspeicher));
  for (const TSatzfeld& f : Satzfelder) {
    if (f.Art == FeldZahl) setze(f.Name, ZahlTextPunkt(liesDouble(p, f.Versatz)));
    if (f.Art == FeldFlag) setze(f.Name, flagtext(reinterpret_cast<const uint8_t*>(&p)[f.Versatz]));
  }
}
