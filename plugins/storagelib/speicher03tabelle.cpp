// The general multi-port tank in the product tables: the import of a table
// into the library's buffer-tank folder and the columns of the export.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/storagelib/produkttabelle.h"
#include "plugins/storagelib/speicher03.h"

namespace {

// The keys read as numbers into the double at their offset in the block;
// heights are fractions of the tank height, as in the block.
struct TSchluessel {
  // The column's key in the product table, handed to GetAsFloat as it stands; the spelling has to
  // match the table.
  const char* Name;
  // Byte offset from the start of TSpeicher03Parameter, also for fields of nested records.
  size_t Versatz;
};
// offsetof accepts the nested path, so an entry names its field directly. The field must be a
// double: liesZeile copies eight bytes to the offset, and a smaller field would have its
// neighbours overwritten.
#define FELD(name, feld) {name, offsetof(TSpeicher03Parameter, feld)}
// A further number column needs just an entry here. Integers, modes and flags do not belong in
// this list; liesZeile reads them one by one.
constexpr TSchluessel Zahlenschluessel[] = {
    FELD("Hoehe", Speicherdaten.Hoehe),
    FELD("Durchmesser", Speicherdaten.Durchmesser),
    FELD("daemmung", Speicherdaten.Daemmdicke),
    FELD("daemmlambda", Speicherdaten.Daemmlambda),
    FELD("Volumen", Speicherdaten.Volumen),
    FELD("HdurchD", HdurchD),
    FELD("HuntenBel", Beladung.Hunten),
    FELD("VUntenBel", Beladung.Vunten),
    FELD("HobenBel", Beladung.Hoben),
    FELD("VobenBel", Beladung.Voben),
    FELD("HFEinBel", Beladung.HFEin),
    FELD("HFAusBel", Beladung.HFAus),
    FELD("HFSchwellwertBel", Beladung.HFSchwellwert),
    FELD("DTEinBel", Beladung.DTEin),
    FELD("DTAusBel", Beladung.DTAus),
    FELD("Hoben2Bel", Beladung.Hoben2),
    FELD("HFumschaltventilBel", Beladung.HFumschaltventil),
    FELD("hfeinausBel", Beladung.hfeinaus),
    FELD("hfabBel", Beladung.hfab),
    FELD("TAbBel", Beladung.TAb),
    FELD("HLanzeBel", Beladung.HLanze),
    FELD("HFbypassEntWW", EntladungWW.HFbypass),
    FELD("hentlRLEntWW", EntladungWW.hentlRL),
    FELD("hentlVLEntWW", EntladungWW.hentlVL),
    FELD("hentlRlmitteEntWW", EntladungWW.hentlRlmitte),
    FELD("hfuehlerentladungeinEntWW", EntladungWW.hfuehlerentladungein),
    FELD("hfuehlerentladungausEntWW", EntladungWW.hfuehlerentladungaus),
    FELD("DeltaTeinEntWW", EntladungWW.DeltaTein),
    FELD("DeltaTausEntWW", EntladungWW.DeltaTaus),
    FELD("hfuehler_UVEntWW", EntladungWW.hfuehler_UV),
    FELD("HFbypassHzg", EntladungHzg.HFbypass),
    FELD("hentlVLHzg", EntladungHzg.hentlVL),
    FELD("hentlRLmitteHzg", EntladungHzg.hentlRlmitte),
    FELD("hentlRLHzg", EntladungHzg.hentlRL),
    FELD("hfuehlerentladungeinHzg", EntladungHzg.hfuehlerentladungein),
    FELD("hfuehlerentladungausHzg", EntladungHzg.hfuehlerentladungaus),
    FELD("DeltaTeinHzg", EntladungHzg.DeltaTein),
    FELD("DeltaTausHzg", EntladungHzg.DeltaTaus),
    FELD("hfuehler_UVHzg", EntladungHzg.hfuehler_UV),
    FELD("hNHVorlauf", Nachheizung.hNHVorlauf),
    FELD("hNHRuecklauf", Nachheizung.hNHRuecklauf),
    FELD("vNHVorlauf", Nachheizung.vNHVorlauf),
    FELD("vNHRuecklauf", Nachheizung.vNHRuecklauf),
    FELD("hfuehlerNhein", Nachheizung.hfuehlerNhein),
    FELD("hfuehlerNhaus", Nachheizung.hfuehlerNhaus),
    FELD("hfuehlerNheinunten", Nachheizung.hfuehlerNheinunten),
    FELD("hfuehlerNhausunten", Nachheizung.hfuehlerNhausunten),
    FELD("DTEinNH", Nachheizung.DTEinNH),
    FELD("DTAusNH", Nachheizung.DTAusNH),
    FELD("DTEin2NH", Nachheizung.DTEin2NH),
    FELD("DTAus2NH", Nachheizung.DTAus2NH),
    FELD("TSollwertNH", Nachheizung.SollwertNH),
};
#undef FELD

// The export columns, in their order; " hentlVL" with its blank and
// "SpeicherentladungWW" twice are the table's own.
constexpr const char* Exportspalten[] = {
    "Kommentar", "Bezeichnung", "Hersteller", "Typ", "Mindestkennung", "Bibliothek", "Artikelnummer", "Beltyp",
    "EntWWtyp", "EntHzgtyp", "Volumen", "Hoehe", "Durchmesser", "HdurchD", "Daemmung", "daemmlambda",
    "Aufstellhoehe", "Kippmass", "Daemmungoben", "Daemmungunten", "Daemmkwert", "zulmaxtemperatur", "zulmaxdruck",
    "Betriebsdruck", "Geometrie", "TWWgeeignet", "anzahlspeicher", "speichermerkmale", "ArtderBereitung", "Hunten",
    "Vunten", "Hoben", "Voben", "HFEin", "HFAus", "HFSchwellwert", "DTEin", "DTAus", "Hoben2", "Voben2",
    "Hfumschaltventil", "umschaltbedingungUV", "hfeinaus", "hfab", "Tab", "Hlanze", "SpeicherentladungWW", "bypass",
    "hfbypass", "hentlRL", " hentlVL", "hentlRlmitte", "hfuehlerentladungein", "hfuehlerentladungaus", "DeltaTein",
    "DeltaTaus", "hfuehler_UV", "VentlRL", "ventlVL", "ventlRLmitte", "SpeicherentladungWW", "hzgbypass",
    "hzghentlVL", "hzghfbypass", "hzghentlRL", "hzghentlRlmitte", "hzghfuehlerentladungein",
    "hzghfuehlerentladungaus", "hzgDeltaTein", "hzgDeltaTaus", "hzghfuehler_UV", "hzgVentlRL", "hzgventlVL",
    "hzgventlRLmitte",
};
// Catches a column lost or added by accident, which would shift the columns after it in the
// export.
static_assert(std::size(Exportspalten) == 74);

// A type key: the feature byte and the loop record's mode alike.
uint8_t liesArt(TSuchEintragData& z, const char* name) {
  const int32_t art = z.GetAsInteger(name);
  // Without this check the cast would wrap: 256 would become 0 and turn the service off unnoticed.
  // Whether the mode can be simulated is not asked here; pruefeArten decides that when a run is
  // set up.
  if (art < 0 || art > 255) throw EFehlerhafteProduktzeile(name);
  return static_cast<uint8_t>(art);
}

// Supplies the table loader with what is specific to this tank: the bytes of the block, the target
// folder and the reading of a row. It works on the tank's own block and identity, so each row
// overwrites the one before.
class TSpeicher03Import : public TProduktimport {
 public:
  // Copies the feature string at construction, because liesZeile later writes to the same field of
  // the identity record.
  TSpeicher03Import(TSpeicher03& speicher, std::string ordner)
      : m_speicher(speicher), m_ordner(std::move(ordner)), m_optionen(speicher.getKennungPtr()->Optionen.str()) {}

  std::span<uint8_t> parameterbytes() override {
    // A view of the live block, not a copy: it shows whatever the last liesZeile left there and is
    // valid as long as the tank exists.
    return {reinterpret_cast<uint8_t*>(&m_speicher.Parameter()), sizeof(TSpeicher03Parameter)};
  }
  std::string zielordner() override { return m_ordner; }

  void liesZeile(TSuchEintragData& z) override {
    TKomponentenKennung& kennung = *m_speicher.getKennungPtr();
    LiesProduktkennung(z, kennung);
    // Defaults come before the columns are read; in the reverse order they would replace the row's
    // values. Fields without a column keep what is set here.
    m_speicher.setzedefaultwerte(0, nullptr);
    TSpeicher03Parameter& p = m_speicher.Parameter();
    auto* block = reinterpret_cast<uint8_t*>(&p);
    for (const TSchluessel& s : Zahlenschluessel) {
      const double wert = z.GetAsFloat(s.Name);
      std::memcpy(block + s.Versatz, &wert, sizeof wert);  // the block is packed
    }
    TSpeicherdaten& sd = p.Speicherdaten;
    // Stored as the table gives it; initrechne raises a count below 1 to 1 for the calculation.
    sd.AnzahlSpeicher = z.GetAsInteger("anzahlspeicher");
    sd.MerkmalTWW = 0;
    // Each mode is stored twice, in the feature byte that describes the product and in the loop
    // record that the calculation reads. Assigning both from one read keeps them alike.
    sd.MerkmalBeladung = p.Beladung.Art = liesArt(z, "Beltyp");
    sd.MerkmalNachheizung = p.Nachheizung.Art = liesArt(z, "NHtyp");
    sd.MerkmalEntladungWW = p.EntladungWW.Art = liesArt(z, "EntWWtyp");
    sd.MerkmalEntladungHzg = p.EntladungHzg.Art = liesArt(z, "EntHzgtyp");
    sd.MerkmalEntladungSB = sd.MerkmalZirkulation = sd.MerkmalDesinfektion = 0;
    p.Beladung.Reserve121 = 0;
    // Imported tanks start without a bypass; the coupling record can still switch it on at the
    // start of a run.
    p.EntladungWW.Bypass = p.EntladungHzg.Bypass = 0;
    // The set point comes from the system.
    p.Nachheizung.EigenerSollwert = 0;
    // Only the exact text "1" switches the option on; an empty cell or any other text leaves it
    // off.
    p.Nachheizung.OptWWNH = z.GetAsString("optWWNH") == "1" ? 1 : 0;

    // Starts from the string saved before the first row, not from kennung.Optionen, which already
    // holds the features of the previous row; otherwise they would pile up from row to row.
    std::string optionen = m_optionen;
    if (const std::string mindestkennung = z.GetAsString("Mindestkennung"); !mindestkennung.empty())
      optionen += ";" + mindestkennung + ";";
    optionen += Merkmalkennung(p);
    // Written after the features have been joined and limited to 255, so the identity record gets
    // the finished string in one assignment.
    kennung.Optionen = Utf8ErsteZeichen(optionen, 255);
    LiesExtrabild(z, kennung);
    kennung.Bibliotheksstatus = z.GetAsInteger("Bibliothek");
  }

  // The features the program's choice of tanks asks for: a charging
  // exchanger, a heater connection, a heating buffer.
  static std::string Merkmalkennung(const TSpeicher03Parameter& p) {
    const uint8_t beladung = p.Beladung.Art;
    // Each feature is written out with 0 or 1 instead of being left out. Charging mode 9 with no
    // heater and heating mode 4 gives "WTU=1;nh=0;puff=0;".
    return std::string(beladung == 1 || beladung == 9 ? "WTU=1;" : "WTU=0;") +
           (p.Nachheizung.Art != 0 ? "nh=1;" : "nh=0;") + (p.EntladungHzg.Art == 4 ? "puff=0;" : "puff=1;");
  }

 private:
  // Not owned: the tank must outlive the import object, which holds for ladeKomponententabelle,
  // where it lives for one call.
  TSpeicher03& m_speicher;
  std::string m_ordner;
  std::string m_optionen;  // the feature string before the first row
};

}  // namespace

void TSpeicher03::getVerwaltungsrec(TVerwaltungsrec& rec) {
  // The base class fills the record first; the folder set afterwards replaces its choice.
  TStandardspeicher2::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().PufferspeicherOrdner;
}

void TSpeicher03::ladeKomponententabelle(const std::string& datei) {
  TVerwaltungsrec rec{};
  getVerwaltungsrec(rec);
  // Asks for the record just to learn the folder, so that imported products land in the same place
  // that getVerwaltungsrec names.
  TSpeicher03Import import(*this, rec.Ordner.str());
  LadeProdukttabelle(*this, Kennung, datei, import);
}

void TSpeicher03::fuelleParameterliste(bool namen) {
  TStandardspeicher2::fuelleParameterliste(namen);
  // The comparison ignores case. A tank with another class name gets the base class's list alone,
  // without these columns.
  if (!GleichOhneGross(Kennung.Klassenname.str(), "TSPEICHER03")) return;
  // The one list serves two uses: with namen the entries are column titles ending in a tab,
  // otherwise "name=" entries whose value can be filled in.
  for (const char* name : Exportspalten) m_parameternamen.push_back(name + std::string(namen ? "\t" : "="));
  if (namen) return;
  // The first entry of the name is replaced by the value.
  const auto setze = [&](const char* name, const std::string& wert) {
    // Searches for the whole entry "name=", which exists only in the second form; hence the return
    // above when titles are asked for. The key goes too: "Kommentar=" becomes "Pufferspeicher". A
    // name that is not in the list is passed over.
    const auto pos = std::find(m_parameternamen.begin(), m_parameternamen.end(), std::string(name) + "=");
    if (pos != m_parameternamen.end()) *pos = wert;
  };
  setze("Kommentar", "Pufferspeicher");
  setze("Bezeichnung", Kennung.Name.str());
  setze("Hersteller", Kennung.Hersteller.str());
}
