// The system data of the system base: block defaults, template modes, the
// upgrade of old formats, the load-dialog lines, the base part of the annual
// summary, the scheme canvas and the reader of stored annual results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/tests/basisumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/basis/tests/testbild.h"

namespace {

// A system type with a parameter record of its own, for the upgrade of old
// formats.
class TAnlageMitParametern : public TTestAnlage {
public:
  // Runs the base init first, then hooks the record in by address and size. Unlike the class names
  // set by TTestAnlage, this happens on a partial init too, so the pointer always refers to this
  // object's own array.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestAnlage::init(voll, name, fenster, owner, x, y);
    Parameterblock = Parameter;
    Kennung.Parametergroesse = sizeof Parameter;
  }
  // These 16 bytes are the split point of the upgrade tests: the first 16 stored bytes belong
  // here, what follows belongs to the system data.
  uint8_t Parameter[16] = {};
};

// Lets a unique_ptr give a system back through GibKomponenteFrei instead of a plain delete.
struct TAnlageFrei {
  void operator()(TTestAnlage* a) const {
    TAbstractKomp* k = a;
    GibKomponenteFrei(k);
  }
};
using TAnlage = std::unique_ptr<TTestAnlage, TAnlageFrei>;

// The system comes fully initialised under the name "Testanlage", which the dialog and summary
// tests expect to read back.
TAnlage neueAnlage() { return TAnlage(NeueTestAnlage()); }

// The identity of a stored system of an older format.
TKomponentenKennung alteKennung(int32_t version, int32_t parametergroesse, int32_t blockgroesse) {
  // Fields not set below stay zero. A block size of 0 describes a format that has no separate
  // system block and keeps those data behind the parameter record.
  TKomponentenKennung k{};
  k.Klassengruppe = "Solaranlagen";
  k.Klassenname = "TTestAnlage";
  k.Satzart = KomponentenSatzart;
  k.Version = version;
  k.Parametergroesse = parametergroesse;
  k.Systemblockgroesse = blockgroesse;
  return k;
}

// Loads a system from a buffer the caller has just filled, hence the rewind. The object is not
// initialised beforehand, so laden has to set up the parameter record itself. The result has the
// ordinary deleter: callers release it and pass it to GibKomponenteFrei.
std::unique_ptr<TAnlageMitParametern> ladeAlt(TKomponentenpuffer& puffer) {
  auto anlage = std::make_unique<TAnlageMitParametern>();
  ++Pfade().Urkompindex;
  puffer.ZurueckAuf(0);
  anlage->laden(true, nullptr, puffer, nullptr);
  return anlage;
}

class SystemdatenTest : public BasisUmgebung {};

}  // namespace

// Checks the values of a fresh system, then changes some fields and resets in mode 1 to see which
// ones fall back and which survive.
TEST_F(SystemdatenTest, NewSystemHasTheDefaultsAndResetKeepsFileAndSite) {
  TAnlage anlage = neueAnlage();
  TSystemdaten& b = anlage->Systemdatenblock();
  // The stored size of the block is part of the file format; the store and upgrade tests below
  // count on the same 8944 bytes.
  EXPECT_EQ(anlage->getKennungPtr()->Systemblockgroesse, 8944);
  EXPECT_EQ(b.Referenzflag, 0);
  EXPECT_DOUBLE_EQ(b.Referenznutzungsgrad, 0.78);
  EXPECT_DOUBLE_EQ(b.WirkungsgradReferenz, 0.75);
  EXPECT_DOUBLE_EQ(b.TUmgebungEinsparung, 15.0);
  EXPECT_DOUBLE_EQ(b.TSpeicherEinsparung, 45.0);
  EXPECT_EQ(b.BezugHu, 1);
  EXPECT_TRUE(b.Optionen.leer());
  EXPECT_EQ(b.DienstWW + b.DienstHzg + b.DienstSB, 0);
  const TDatenimportRec& d = b.Datenimport;
  EXPECT_EQ(d.Aktiv + d.MitGlobalstrahlung + d.MitHeizung + d.VerbrauchAnpassen, 0);
  EXPECT_EQ(d.ZirkNachDeltaT, 1);
  // Runs parallel to the list of fields below: a new default needs an entry at the same position
  // in both, and the index printed on failure points to the pair.
  const double erwartet[] = {50.0, -5.0, 23.0, 60.0, 8.0, 12.0, -10.0, 12.0, 20.0, 3.0, 40.0};
  const double gelesen[] = {d.Breitengrad,          d.Laengengrad,         d.Zeitzone,
                            d.WWSolltemperatur,     d.KaltwasserFebruar,   d.KaltwasserAugust,
                            d.Normaussentemperatur, d.Heizgrenztemperatur, d.Raumtemperatur,
                            d.ZirkDeltaT,           d.ZirkVolumenstrom};
  for (size_t i = 0; i < std::size(erwartet); ++i) EXPECT_DOUBLE_EQ(gelesen[i], erwartet[i]) << i;
  EXPECT_DOUBLE_EQ(d.WWVerbrauchTag, 160.0);
  EXPECT_DOUBLE_EQ(b.Prozesswaermeimport.Vorlauftemperatur, 70.0);
  EXPECT_DOUBLE_EQ(b.Prozesswaermeimport.MinVorlauftemperatur, 60.0);
  EXPECT_DOUBLE_EQ(b.Prozesswaermeimport.Ruecklauftemperatur, 40.0);

  // Latitude is the control value that must return to 50, while the file, the site and the
  // validity flag of the results must outlive the reset.
  b.Datenimport.Datei.setze("C:/Messung/jahr.mes");
  b.Datenimport.Standort = "Messort";
  b.Datenimport.Breitengrad = 10.0;
  b.Lauf.ErgebnisseGueltig = 1;
  anlage->setzedefaultwerte(1, nullptr);
  EXPECT_DOUBLE_EQ(b.Datenimport.Breitengrad, 50.0);
  EXPECT_EQ(b.Datenimport.Datei.str(), "C:/Messung/jahr.mes");
  EXPECT_EQ(b.Datenimport.Standort.str(), "Messort");
  EXPECT_EQ(b.Lauf.ErgebnisseGueltig, 1);
}

TEST_F(SystemdatenTest, ImportPathIsCutToItsFieldAndReadSafely) {
  TImportPfad pfad;
  // The field holds 500 characters, so the last 100 are dropped without an error.
  pfad.setze(std::string(600, 'p'));
  EXPECT_EQ(pfad.str(), std::string(500, 'p'));
  // Leaves no zero byte in the field, so str() has to stop at the field length instead of
  // searching for a terminator.
  std::memset(pfad.Zeichen, 'q', sizeof pfad.Zeichen);  // as a damaged file may hold it
  EXPECT_EQ(pfad.str(), std::string(500, 'q'));
}

TEST_F(SystemdatenTest, TemplateModeFourSetsManufacturerAndCutsTheOptionText) {
  TAnlage anlage = neueAnlage();
  TKomponentenKennung& kennung = *anlage->getKennungPtr();
  // Options already present must stay behind the new FA entry, not be replaced by it.
  kennung.Optionen = "WW=1;Hzg=0";
  // Leaves room for ten of the 100 characters: seven go to "Kol=K1;" and three to "Kes", so the
  // text ends in the middle of the second entry.
  const std::string alt(90, 'o');
  anlage->Systemdatenblock().Optionen = alt;
  Vorgabesatz v{};
  v.Hersteller = "Firma";
  v.Systemfirmenspez = 1;
  v.Kollfirmenspez = 1;
  v.KKDatei = "K1";
  v.kesselfirmenspez = 1;
  v.Kesseldatei = "K2";
  v.Speicherfirmenspez = 1;
  v.speicherhersteller = "S";
  anlage->setzedefaultwerte(4, &v);
  EXPECT_EQ(kennung.Hersteller.str(), "Firma");
  EXPECT_EQ(kennung.Optionen.str(), "FA=Firma;WW=1;Hzg=0");
  // 90 + "Kol=K1;" = 97; + "Kes=K2;" is cut at 100; "Sp=S;" no longer fits.
  EXPECT_EQ(anlage->Systemdatenblock().Optionen.str(), (alt + "Kol=K1;Kes=K2;").substr(0, 100));

  // Only a flag of 1 counts: an empty table cell gives -1.
  TAnlage zweite = neueAnlage();
  // The boiler flag stays 1 and the file names stay filled, so the single Kes entry shows that the
  // flag decides and not the text. Without the system flag no FA entry is written either.
  v.Systemfirmenspez = v.Kollfirmenspez = v.Speicherfirmenspez = -1;
  zweite->setzedefaultwerte(4, &v);
  EXPECT_EQ(zweite->Systemdatenblock().Optionen.str(), "Kes=K2;");
  EXPECT_TRUE(zweite->getKennungPtr()->Optionen.leer());
}

// Mode 5 expects a pointer to a type id instead of a template record. An unknown id leaves the
// previous type in place and is quoted in a message.
TEST_F(SystemdatenTest, TemplateModeFiveTakesOnlyKnownTypeIds) {
  TAnlage anlage = neueAnlage();
  ShortString<255> kennung("B3");
  anlage->setzedefaultwerte(5, &kennung);
  EXPECT_EQ(anlage->getKennungPtr()->Typ.str(), "B3");
  kennung = "B99";
  anlage->setzedefaultwerte(5, &kennung);
  EXPECT_EQ(anlage->getKennungPtr()->Typ.str(), "B3");
  EXPECT_TRUE(gesagt("> B99 <"));
}

TEST_F(SystemdatenTest, LoadDialogShowsTypeNameManufacturerAndServices) {
  struct Fall {
    const char* name;
    const char* hersteller;
    uint8_t herkunft;
    const char* zeile;  // the manufacturer line, nullptr for none
  };
  // The origin decides before the name: 5 gives the tested text for either manufacturer.
  // "Standard" is shown with its leading blank for origin 0 only, and with origin 3 the line is
  // left out altogether.
  const Fall faelle[] = {
      {"standard system", "Standard", 0, " Standard"},
      {"tested manufacturer system", "Standard", 5, "gepruEfte Firmensysteme"},
      {"manufacturer system", "Firma", 3, "Firma"},
      {"tested system of a manufacturer", "Firma", 5, "gepruEfte Firmensysteme"},
      {"standard of another origin", "Standard", 3, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAnlage anlage = neueAnlage();
    TKomponentenKennung& k = *anlage->getKennungPtr();
    k.Typ = "A1";
    k.Hersteller = f.hersteller;
    k.ReserveFlag = f.herkunft;
    // Only heating is switched on, so of the three service lines WW, Hzg and SB just the middle
    // one carries an X.
    anlage->Systemdatenblock().DienstHzg = 1;
    Ladeinfo info;
    EXPECT_TRUE(anlage->getladeinfoZeile(info));
    std::vector<std::string> zeilen;
    // Only the first GueltigeAnzahl entries are read, so a surplus or missing line shows up as a
    // difference in length.
    for (int32_t i = 0; i < info.GueltigeAnzahl(); ++i) zeilen.push_back(info.Zeilen[static_cast<size_t>(i)].str());
    std::vector<std::string> erwartet = {"A1", "Testanlage"};
    // A missing manufacturer line leaves no gap: the lines after it move up, giving seven lines
    // instead of eight.
    if (f.zeile) erwartet.push_back(f.zeile);
    for (const char* z : {"", "X", "", "TTestAnlage", ""}) erwartet.push_back(z);
    EXPECT_EQ(zeilen, erwartet);
  }
}

TEST_F(SystemdatenTest, LoadDialogHeadingsAreSevenColumns) {
  TAnlage anlage = neueAnlage();
  TKomponentenpuffer puffer;
  // The columns are written although the call returns false, so the return value must not be read
  // as "nothing delivered".
  EXPECT_FALSE(anlage->getladeinfoKopf(puffer));
  // The buffer counts bytes, not records. Stopping here on a wrong size keeps the loop below from
  // reading past the end.
  ASSERT_EQ(puffer.Anzahl(), 7 * sizeof(Ladespalte));
  puffer.ZurueckAuf(0);
  // The order is that of the columns in the buffer; the three services are yes/no columns.
  const std::pair<const char*, uint8_t> erwartet[] = {
      {"", LadespalteBild},           {"Typ", LadespalteText},  {"Bezeichnung", LadespalteText},
      {"Hersteller", LadespalteText}, {"WW", LadespalteJaNein}, {"Hzg", LadespalteJaNein},
      {"SB", LadespalteJaNein}};
  for (const auto& [name, art] : erwartet) {
    Ladespalte spalte;
    puffer.Lese(spalte);
    EXPECT_EQ(spalte.Name.str(), name);
    EXPECT_TRUE(spalte.Einheit.leer());
    EXPECT_EQ(spalte.Art, art);
  }
}

TEST_F(SystemdatenTest, AnnualSummarySharesTheSavingsAsTheReferenceWouldNeed) {
  // Demand 300 of a reference heat generator of efficiency 0.75; the store
  // loss is 0.16·√(0.75·1000·v)·(45 - 15)·tgesamt/60 for a draw of v m³/d.
  const auto verlust = [](double v, int32_t minuten) { return 0.16 * std::sqrt(750.0 * v) * 30.0 * minuten / 60.0; };
  struct Fall {
    const char* name;
    const char* typ;
    double wirkungsgrad, kessel, heizstab, lieferWW, volumen;
    int32_t tgesamt;
    double erwartet;
  };
  // First case: 300 / 0.75 = 400 needed by the reference, 100 / 0.75 = 133.3 for the auxiliary
  // energy, saving 0.667; the delivery of 250 plays no part. In the second, 0.3 + 0.2 is below 1,
  // so 300 - 250 = 50 takes its place, saving 0.833. In the third the store loss of about 58.8
  // raises the demand to 358.8, saving 0.721.
  const Fall faelle[] = {
      {"auxiliary energy of boiler and heater", "A1", 0.75, 80.0, 20.0, 250.0, 0.0, 0, (400.0 - 100.0 / 0.75) / 400.0},
      {"below 1: demand minus delivery instead", "A1", 0.75, 0.3, 0.2, 250.0, 0.0, 0, (400.0 - 50.0 / 0.75) / 400.0},
      {"with the store loss", "A1", 0.75, 100.0, 0.0, 0.0, 0.2, 60,
       ((300.0 + verlust(0.2, 60)) / 0.75 - 100.0 / 0.75) / ((300.0 + verlust(0.2, 60)) / 0.75)},
      {"a B type saves nothing here", "B1", 0.75, 100.0, 0.0, 0.0, 0.0, 0, 0.0},
      {"no reference efficiency", "A1", 0.0, 100.0, 0.0, 0.0, 0.0, 0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAnlage anlage = neueAnlage();
    anlage->getKennungPtr()->Typ = f.typ;
    anlage->Systemdatenblock().WirkungsgradReferenz = f.wirkungsgrad;
    TMainInfo s{};
    s.EBedarfWW = 300.0;
    s.EKessel = f.kessel;
    s.EHeizstab = f.heizstab;
    s.ELieferWW = f.lieferWW;
    s.WWVerbraucher[0].Tagesvolumen = f.volumen;
    s.tgesamt = f.tgesamt;
    // A preset that no case expects, so the cases with result 0 prove that the field is written
    // and not just left alone.
    s.anteiligeEnergieEinsparung = 99.0;
    anlage->getmaininfo(s);
    EXPECT_NEAR(s.anteiligeEnergieEinsparung, f.erwartet, 1e-12);
    EXPECT_EQ(s.Anlagentyp.str(), f.typ);
    EXPECT_EQ(s.Variantenname.str(), "Testanlage");
  }

  TAnlage anlage = neueAnlage();
  // With a demand of zero there is nothing to divide by; the saving must come out as exactly 0
  // instead of no number.
  TMainInfo ohneBedarf{};
  ohneBedarf.anteiligeEnergieEinsparung = 99.0;
  anlage->getmaininfo(ohneBedarf);
  EXPECT_EQ(ohneBedarf.anteiligeEnergieEinsparung, 0.0);
}

TEST_F(SystemdatenTest, AnnualSummaryClearsFlagsAndRelatesStoreVolumeToArea) {
  TAnlage anlage = neueAnlage();
  TSystemdaten& b = anlage->Systemdatenblock();
  b.Referenzbrennstoff.Name = "Erdgas";
  TMainInfo s{};
  // All flags start as true, since a zeroed record could not show that they are cleared.
  s.hatZwei_Kolls_OW = s.mitKaelte = s.mitGebaeude = s.mitLuftkollektoren = true;
  // A marker that no real ratio can equal; the gross area is still 0 here, so it has to survive
  // the call.
  s.SpeicherVolZuKollflaeche = -1.0;
  anlage->getmaininfo(s);
  EXPECT_FALSE(s.hatZwei_Kolls_OW || s.mitKaelte || s.mitGebaeude || s.mitLuftkollektoren);
  EXPECT_EQ(s.SpeicherVolZuKollflaeche, -1.0);    // no gross area: not written
  EXPECT_TRUE(s.Referenzbrennstoff.Name.leer());  // no comparison with a reference

  // Switches the comparison on. The same summary record is used again, and its fuel name was just
  // seen to be empty, so "Erdgas" can only come from the second call.
  b.Referenzflag = 1;
  s.Bruttoflaeche = 10.0;
  s.WWSpAnzahl = 1;
  s.WWSpVolumen = 0.3;
  s.WWSp2Anzahl = 1;
  s.WWSp2Volumen = 0.2;
  // Volumes are given per store and multiplied by the count: two buffers of 0.5 add 1.0 to the
  // sum.
  s.PufferSpAnzahl = 2;
  s.PufferSpVolumen = 0.5;
  anlage->getmaininfo(s);
  EXPECT_DOUBLE_EQ(s.SpeicherVolZuKollflaeche, 150.0);  // (0.3 + 0.2 + 1.0) m³ = 1500 l on 10 m²
  EXPECT_EQ(s.Referenzbrennstoff.Name.str(), "Erdgas");
}

// Ratio kinds give Jahr / Jahr2, the others give Jahr alone. The reader positions the buffer
// itself: nothing rewinds it after writing or between the calls.
TEST_F(SystemdatenTest, StoredResultsAreReadByShortName) {
  TKomponentenpuffer puffer;
  const auto schreibe = [&](const char* kurz, uint8_t art, double jahr, double jahr2) {
    Ergrec e{};
    e.Kurzname = kurz;
    e.Einheit = art;
    e.Jahr = jahr;
    e.Jahr2 = jahr2;
    puffer.Schreibe(e);
  };
  // Superseded by the last record of the same name, so a reader that stopped at the first match
  // would return 5 instead of 7.
  schreibe("E-WW", 2, 5.0, 0.0);
  schreibe("Deckung", 5, 6.0, 3.0);
  schreibe("Deckung", 5, 8.0, 0.0);  // ratio without a second series: skipped
  schreibe("Nutzung", 17, 1.0, 4.0);
  schreibe("E-WW", 1, 7.0, 1.0);  // the last match counts
  struct Fall {
    const char* kurzname;
    double erwartet;
  };
  // Deckung is 6 / 3 and Nutzung 1 / 4. The name is compared with its case, so "e-ww" finds
  // nothing, and a name not found gives 0 without an exception.
  for (const Fall& f :
       {Fall{"E-WW", 7.0}, Fall{"Deckung", 2.0}, Fall{"Nutzung", 0.25}, Fall{"e-ww", 0.0}, Fall{"fehlt", 0.0}}) {
    SCOPED_TRACE(f.kurzname);
    EXPECT_DOUBLE_EQ(TStdSA::leseErgebnis(puffer, 5, f.kurzname), f.erwartet);
  }
  EXPECT_DOUBLE_EQ(TStdSA::leseErgebnis(puffer, 2, "Deckung"), 2.0);
  // The count must not exceed the records present: six are asked for and five were written.
  EXPECT_THROW(TStdSA::leseErgebnis(puffer, 6, "E-WW"), QuelException);
}

TEST_F(SystemdatenTest, BlockIsStoredWithTheSystemAndLoadedUnchanged) {
  TAnlage anlage = neueAnlage();
  TSystemdaten& b = anlage->Systemdatenblock();
  b.Optionen = "Kol=K1;";
  b.Datenimport.Datei.setze("jahr.mes");
  b.Gebaeudeimport.HeizungVorlauf = 55.0;
  b.Referenzbrennstoff.Brennwert = 11.0;
  b.Lauf.Startminute = 1440;
  b.OhneEnEV2 = 1;
  TKomponentenpuffer puffer;
  anlage->speichern(puffer);
  // This system has no parameter record, so the block follows the identity directly.
  ASSERT_EQ(puffer.Anzahl(), sizeof(TKomponentenKennung) + 8944);
  // Compares raw bytes, so every field of the block is covered, including those not set above.
  EXPECT_EQ(std::memcmp(puffer.Daten() + sizeof(TKomponentenKennung), &b, sizeof b), 0);

  auto geladen = std::make_unique<TTestAnlage>();
  // Counted up before a top-level system is created or loaded, as NeueTestAnlage does.
  ++Pfade().Urkompindex;
  puffer.ZurueckAuf(0);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Systemdatenblock(), &b, sizeof b), 0);
  EXPECT_EQ(geladen->getKennungPtr()->Systemblockgroesse, 8944);
  TAbstractKomp* k = geladen.release();
  GibKomponenteFrei(k);

  TLaufsatz lauf{};
  anlage->getparams(&lauf);
  EXPECT_EQ(lauf.Startminute, 1440);
  lauf.ErgebnisseGueltig = 1;
  anlage->setparams(&lauf);
  // Null must be ignored in both directions; the flag set just before has to remain 1.
  anlage->setparams(nullptr);
  anlage->getparams(nullptr);
  EXPECT_EQ(b.Lauf.ErgebnisseGueltig, 1);
}

TEST_F(SystemdatenTest, FormatUpTo1002SplitsTheOldParameterData) {
  struct Fall {
    const char* name;
    size_t systemdaten;  // bytes behind the 16 of the parameter record
  };
  // The short case fills only the start of the block, the long one exceeds its 8944 bytes by 56.
  for (const Fall& f : {Fall{"old system data of 2000 bytes", 2000}, Fall{"more than the block holds", 9000}}) {
    SCOPED_TRACE(f.name);
    // Both cases look for the same message, so one left from the first would let the second pass
    // wrongly.
    meldungen.Nachrichten.clear();
    TKomponentenpuffer puffer;
    // Parameter size covers record and system data together, and the block size of 0 marks them as
    // not yet separated.
    puffer.Schreibe(alteKennung(1002, static_cast<int32_t>(16 + f.systemdaten), 0));
    std::vector<uint8_t> alt(16 + f.systemdaten, 0x22);
    std::fill_n(alt.begin(), 16, uint8_t{0x11});
    // Offsets count from the start of the system data, hence the 16 added for the parameter record
    // in front.
    alt[16 + 1320] = 0;  // no reference fuel to compare with
    alt[16 + 1321] = 7;  // the fuel index of the old format
    puffer.Schreibe(alt.data(), alt.size());

    auto anlage = ladeAlt(puffer);
    // The old data must be consumed to the end, even the 56 bytes that find no place in the block.
    EXPECT_EQ(puffer.Position(), puffer.Anzahl());
    EXPECT_EQ(anlage->Parameter[0], 0x11);
    EXPECT_EQ(anlage->Parameter[15], 0x11);
    const TSystemdaten& b = anlage->Systemdatenblock();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&b);
    EXPECT_EQ(bytes[0], 0x22);
    EXPECT_EQ(bytes[1999], 0x22);
    EXPECT_EQ(b.Brennstoffindex1011, 7);
    EXPECT_EQ(b.Datenimport.Aktiv, f.systemdaten > 2000 ? 0x22 : 0);  // beyond the old data: the defaults
    EXPECT_EQ(anlage->getKennungPtr()->Systemblockgroesse, 8944);
    // No fuel can be fetched in this test, so the message is what proves that index 7 reached the
    // lookup.
    EXPECT_TRUE(gesagt("Brennstoff 7 nicht geholt"));
    TAbstractKomp* k = anlage.release();
    GibKomponenteFrei(k);
  }
}

TEST_F(SystemdatenTest, OldFuelIndexIsTakenFromTheLoadedBlock) {
  // A format of 1011 stores the block after parameter data of another size;
  // the fuel is fetched by the index the loaded block holds.
  TKomponentenpuffer puffer;
  // Eight stored parameter bytes meet a record of 16, so the sizes differ although the block
  // itself is complete.
  puffer.Schreibe(alteKennung(1011, 8, 8944));
  const uint8_t parameter[8] = {};
  puffer.Schreibe(parameter, sizeof parameter);
  TSystemdaten block{};
  block.Brennstoffindex1011 = 9;
  puffer.Schreibe(block);

  auto anlage = ladeAlt(puffer);
  EXPECT_TRUE(gesagt("Brennstoff 9 nicht geholt"));
  // Index 0 would mean that the lookup ran before the block had been read.
  EXPECT_FALSE(gesagt("Brennstoff 0 nicht geholt"));
  TAbstractKomp* k = anlage.release();
  GibKomponenteFrei(k);
}

TEST_F(SystemdatenTest, FormatUpTo1002WithABlockIsNotConvertedButStillLoads) {
  TKomponentenpuffer puffer;
  // Contradictory on purpose: a version this old with a block of its own, and 24 parameter bytes
  // where the record has 16.
  puffer.Schreibe(alteKennung(1002, 24, 8944));
  const std::vector<uint8_t> alt(24, 0x33);
  puffer.Schreibe(alt.data(), alt.size());
  TSystemdaten block{};
  block.Optionen = "Sp=;";
  puffer.Schreibe(block);

  auto anlage = ladeAlt(puffer);
  EXPECT_TRUE(gesagt("Version vor 4.02, aber ohne TVarianteData!?"));
  // The stored 0x33 bytes are not taken over. They are still skipped by their stored size of 24,
  // otherwise the options checked next would be read from the wrong place.
  EXPECT_EQ(anlage->Parameter[0], 0);
  EXPECT_EQ(anlage->Systemdatenblock().Optionen.str(), "Sp=;");
  EXPECT_FALSE(gesagt("nicht geholt"));
  EXPECT_EQ(puffer.Position(), puffer.Anzahl());
  TAbstractKomp* k = anlage.release();
  GibKomponenteFrei(k);
}

TEST_F(SystemdatenTest, SchemeCanvasIsTheExtentPlusTwentyInWhite) {
  // Declared before the systems, so it is destroyed after them.
  TTestBackend backend;
  TAnlage anlage = neueAnlage();
  anlage->setPosition(400, 280);
  TPunkt untenRechts;
  // The corner is the origin plus the canvas size: 10 + 420 = 430 and 20 + 300 = 320.
  anlage->initpaint({10, 20}, untenRechts, false);
  auto* bild = dynamic_cast<TTestBild*>(anlage->getBild());
  ASSERT_NE(bild, nullptr);
  EXPECT_EQ(bild->Breite(), 420);
  EXPECT_EQ(bild->Hoehe(), 300);
  ASSERT_EQ(bild->Flaeche.Fuellungen.size(), 1u);
  EXPECT_EQ(bild->Flaeche.Fuellungen[0].Farbe, 0xFFFFFFu);
  // The right edge is inclusive, so a width of 420 ends at 419.
  EXPECT_EQ(bild->Flaeche.Fuellungen[0].Rechteck.Right, 419);
  EXPECT_EQ(untenRechts.X, 430);
  EXPECT_EQ(untenRechts.Y, 320);

  // Without a drawing backend there is no canvas: the corner is the origin.
  SetzeZeichenBackend(nullptr);
  // A fresh system, as the first one already has its canvas. The corner still holds 430 and 320,
  // so the values below show that it is written in this case too.
  TAnlage ohne = neueAnlage();
  ohne->initpaint({10, 20}, untenRechts, false);
  EXPECT_EQ(untenRechts.X, 10);
  EXPECT_EQ(untenRechts.Y, 20);
}

TEST_F(SystemdatenTest, DataImportDialogAndTypeFamilies) {
  TAnlage anlage = neueAnlage();
  anlage->getKennungPtr()->Typ = "A15";
  // A15 gets a message and 0, while A1 below gives 2 under otherwise equal conditions.
  EXPECT_EQ(anlage->zeigeDatenimportDialog(), 0);
  EXPECT_TRUE(gesagt("Datenimport Anlagentyp"));
  anlage->getKennungPtr()->Typ = "A1";
  EXPECT_EQ(anlage->zeigeDatenimportDialog(), 2);

  for (const char* typ : {"B1", "B5.5", "B18"}) {
    anlage->getKennungPtr()->Typ = typ;
    EXPECT_TRUE(anlage->istBAnlagentyp()) << typ;
  }
  // The letter alone does not make a B type: B2 is outside the family, and the lower-case b1 and
  // an empty type are refused as well.
  for (const char* typ : {"A1", "B2", "b1", ""}) {
    anlage->getKennungPtr()->Typ = typ;
    EXPECT_FALSE(anlage->istBAnlagentyp()) << typ;
  }
}
