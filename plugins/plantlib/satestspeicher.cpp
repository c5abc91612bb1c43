// What the two store test benches share: the identity, the result records,
// the scheme, the dialog, the old formats and the quality figure.
#include "plugins/plantlib/satestspeicher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <vector>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr int32_t DialogDatenimport = -299;
// Stored blocks before this format kept the system data inside the
// parameter data.
constexpr int32_t VersionMitSystemblockverweis = 1002;
constexpr TPunkt SpeicherPosition{100, 100};

// Result kinds and balance codes of the records.
constexpr int32_t ArtTemperatur = 0, ArtLeistung = 1, ArtVolumenstrom = 6;
// The table below gives these codes only to the measured powers: Zugefuehrt to the connections
// that supply the store, Entnommen to those that draw from it. Simulated powers and all other
// results carry 0. The split must agree with the choice of sign in schreibeAnschluss.
constexpr uint8_t Zugefuehrt = 200, Entnommen = 202;

// A row's position in the table is also its index in m_ergrecs, so rows must stay in the order of
// the header's Erg constants: the heating circuit is connection 3 and owns rows 1 + 3 * 6 = 19 to
// 24. Inserting or moving a row shifts every later result away from its constant.
struct TErgebnisZeile {
  int32_t Art;
  const char* Langname;
  const char* LangnameBivalent;  // nullptr: the same
  const char* Kurzname;
  uint8_t Bilanz;
};
// The bivalent bench has the first ErgAnzahlBivalent of these.
constexpr std::array<TErgebnisZeile, 49> Ergebnisse = {{
    {ArtTemperatur, N_("Tumg"), nullptr, "Tumg", 0},
    {ArtTemperatur, N_("T Kollektor Warm"), nullptr, "TK in", 0},
    {ArtTemperatur, N_("T Kollektor Kalt"), nullptr, "TK out", 0},
    {ArtTemperatur, N_("T Kollektor Kalt (M)"), nullptr, "TK out (M)", 0},
    {ArtVolumenstrom, N_("Volumenstrom Kollektor-WT"), nullptr, "vpKoll", 0},
    {ArtLeistung, N_("Lstg Kollektor-WT"), nullptr, "PKoll", 0},
    {ArtLeistung, N_("Lstg Kollektor-WT (M)"), nullptr, "PKoll (M)", Zugefuehrt},
    {ArtTemperatur, N_("T Nachheizung warm"), nullptr, "TNH in", 0},
    {ArtTemperatur, N_("T Nachheizung kalt"), nullptr, "TNH out", 0},
    {ArtTemperatur, N_("T Nachheizung kalt (M)"), nullptr, "TNH out (M)", 0},
    {ArtVolumenstrom, N_("Volumenstrom Nachheizung"), N_("Volumenstrom Nachheizung-WT"), "vpNH", 0},
    {ArtLeistung, N_("Lstg Nachheizung"), N_("Lstg Nachheizung WT"), "PNH", 0},
    {ArtLeistung, N_("Lstg Nachheizung (M)"), N_("Lstg Nachheizung WT (M)"), "PNH (M)", Zugefuehrt},
    {ArtTemperatur, N_("T Trinkwasser Kalt"), nullptr, "TTW in", 0},
    {ArtTemperatur, N_("T Trinkwasser Warm"), nullptr, "TTW out", 0},
    {ArtTemperatur, N_("T Trinkwasser Warm (M)"), nullptr, "TTW out (M)", 0},
    {ArtVolumenstrom, N_("Volumenstrom Trinkwasser"), nullptr, "vpTW", 0},
    {ArtLeistung, N_("Lstg Trinkwasser"), nullptr, "PTW", 0},
    {ArtLeistung, N_("Lstg Trinkwasser (M)"), nullptr, "PTW (M)", Entnommen},
    {ArtTemperatur, N_("T Heizkreis Kalt"), nullptr, "THK in", 0},
    {ArtTemperatur, N_("T Heizkreis Warm"), nullptr, "THK out", 0},
    {ArtTemperatur, N_("T Heizkreis Warm (M)"), nullptr, "THK out (M)", 0},
    {ArtVolumenstrom, N_("Volumenstrom Heizkreis"), nullptr, "vpHK", 0},
    {ArtLeistung, N_("Lstg Heizkreis"), nullptr, "PHK", 0},
    {ArtLeistung, N_("Lstg Heizkreis (M)"), nullptr, "PHK (M)", Entnommen},
    {ArtTemperatur, N_("T Beladung Warm"), nullptr, "TBel in", 0},
    {ArtTemperatur, N_("T Beladung Kalt"), nullptr, "TBel out", 0},
    {ArtTemperatur, N_("T Beladung Kalt (M)"), nullptr, "TBel out (M)", 0},
    {ArtVolumenstrom, N_("Volumenstrom Beladung"), nullptr, "vpBel", 0},
    {ArtLeistung, N_("Lstg Beladung"), nullptr, "PBel", 0},
    {ArtLeistung, N_("Lstg Beladung (M)"), nullptr, "PBel (M)", Zugefuehrt},
    {ArtTemperatur, N_("T Entladung Kalt"), nullptr, "TEnt in", 0},
    {ArtTemperatur, N_("T Entladung Warm"), nullptr, "TEnt out", 0},
    {ArtTemperatur, N_("T Entladung Warm (M)"), nullptr, "TEnt out (M)", 0},
    {ArtVolumenstrom, N_("Volumenstrom Entladung"), nullptr, "vpEnt", 0},
    {ArtLeistung, N_("Lstg Entladung"), nullptr, "PEnt", 0},
    {ArtLeistung, N_("Lstg Entladung (M)"), nullptr, "PEnt (M)", Entnommen},
    {ArtLeistung, N_("Fehler"), nullptr, "PFehler", 0},
    {ArtTemperatur, N_("T FuEhler 1 (M)"), nullptr, "TF1 (M)", 0},
    {ArtTemperatur, N_("T FuEhler 1"), nullptr, "TF1", 0},
    {ArtTemperatur, N_("T FuEhler 2 (M)"), nullptr, "TF2 (M)", 0},
    {ArtTemperatur, N_("T FuEhler 2"), nullptr, "TF2", 0},
    {ArtTemperatur, N_("T FuEhler 3 (M)"), nullptr, "TF3 (M)", 0},
    {ArtTemperatur, N_("T FuEhler 3"), nullptr, "TF3", 0},
    {ArtTemperatur, N_("T FuEhler 4 (M)"), nullptr, "TF4 (M)", 0},
    {ArtTemperatur, N_("T FuEhler 4"), nullptr, "TF4", 0},
    {ArtTemperatur, N_("T Tank 1"), nullptr, "TT1", 0},
    {ArtTemperatur, N_("T Tank 2"), nullptr, "TT2", 0},
    {ArtTemperatur, N_("T Tank 3"), nullptr, "TT3", 0},
}};

}  // namespace

// The common creation of both benches, run from their own init. The block behind `parameter` must
// live as long as the component, since only its address is kept.
void TSATestSpeicher::initSpeicherbank(bool voll, const std::string& name, TFensterHandleRef fenster,
                                       TAbstractKomp* owner, int32_t x, int32_t y, void* parameter, int32_t groesse,
                                       const TBank& bank) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  m_speicher = nullptr;
  Parameterblock = parameter;
  Kennung.Parametergroesse = groesse;
  RegistriereSchrittzustand(&m_fehler, sizeof m_fehler);
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  // Registers the leading rows of the table, so place i of the list becomes record i. A bench
  // asking for ErgAnzahlBivalent = 19 gets rows 0 to 18, which end with the drinking water; the
  // minimum keeps a larger wish inside the table.
  for (size_t i = 0; i < std::min(bank.Ergebnisse, Ergebnisse.size()); ++i) {
    const TErgebnisZeile& z = Ergebnisse[i];
    ergebnis(z.Art, ErgrecImmerAusgeben, bank.Bivalent && z.LangnameBivalent ? z.LangnameBivalent : z.Langname,
             z.Kurzname, z.Bilanz);
  }
  Kennung.Typ = "Test";
  Kennung.Hersteller = bank.Hersteller;
  setAnzeigename(Uebersetze(bank.Hersteller));
  // The short form ends here with m_speicher still null, and rechne does nothing until
  // setzekomponenten has bound a store.
  if (!voll) return;
  Kennung.Klassengruppe = "Solaranlagen";
  Kennung.Klassenname = bank.Klassenname;
  Kennung.Klassenindex = bank.Klassenindex;
  Kennung.Name = name;
  // The place has to exist before setzekomponenten can pick it up. front() requires the bench to
  // offer at least one place rule.
  erzeugeNaechstenPlatz(Uebersetze(Platzregeln().front().Name), bank.Speicherplatz.X, bank.Speicherplatz.Y);
  setzekomponenten();
}

// The pointer only borrows the store, which m_unterkomponenten owns. It has to be bound again
// whenever that list is rebuilt, or it would point to a destroyed component.
void TSATestSpeicher::setzekomponenten() {
  m_speicher = m_unterkomponenten.empty() ? nullptr : m_unterkomponenten.front().get();
}

// The incoming step record is ignored; the bench hands its own Schrittwerte to the base. The base
// step comes first, and when it throws, minutenschritt is skipped for this step.
void TSATestSpeicher::rechne(const TSimZeit& zeit, void*) {
  if (m_speicher == nullptr) return;
  try {
    Schrittwerte.Schrittminuten = zeit.Schritt;
    TStdSA::rechne(zeit, &Schrittwerte);
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run.
    meldeRechenfehler(0, zeit);
  }
}

// The error_code overload reports a failed lookup as false instead of throwing. An empty name, a
// missing file and a directory all answer false.
bool TSATestSpeicher::DateiVorhanden(const std::string& datei) {
  std::error_code fehler;
  return !datei.empty() && std::filesystem::is_regular_file(datei, fehler);
}

void TSATestSpeicher::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                            TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

// The origin is remembered even without a store, because showdialog draws from it again. The
// store's own lower right corner goes into `ende` and is dropped, so untenRechts is the base
// scheme's alone.
void TSATestSpeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdSA::initpaint(ursprung, untenRechts, flag);
  m_zeichenposition = ursprung;
  if (m_speicher == nullptr) return;
  TPunkt ende;
  m_speicher->initpaint(SpeicherPosition, ende, true);
}

void TSATestSpeicher::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  // The figure is taken before the dialog opens, so it describes the sums as the last run left
  // them, not parameters about to be edited.
  Bilanzpruefsatz satz{};
  bilanzpruefen(&satz);
  meldeQualitaet(satz);
  OeffneKomponentendialog(Dialogname(), *this, code, daten);
  // The remainder strips any multiple of DialogParameterGeaendert from the answer, so OK is
  // recognised with or without that mark added. `code` itself keeps the full value for the caller.
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt untenRechts;
  initpaint(m_zeichenposition, untenRechts, true);
}

// Old formats stored the first byte of the parameter block and the system
// data behind it. The base reads the stored bytes into parameter block and
// system data in that order; they are then put where they belong. What the
// file did not hold keeps the defaults, and the parameters those formats did
// not store stay empty.
void TSATestSpeicher::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  // Only the conversion step 0 of an old block needs the rearrangement; everything else goes to
  // the base unchanged.
  if (wert != 0 || Kennung.Version >= VersionMitSystemblockverweis) {
    TStdSA::konvertieren(wert, gespeicherteGroesse, puffer);
    return;
  }
  // The defaults must be set and the system data copied before the base reads, because its reading
  // overwrites those same bytes.
  setzedefaultwerte(0, nullptr);
  const std::span<uint8_t> parameter = Parameterbytes(), system = Systemblockbytes();
  const std::vector<uint8_t> vorgabe(system.begin(), system.end());
  TStdSA::konvertieren(wert, gespeicherteGroesse, puffer);
  if (parameter.empty() || system.empty()) return;
  // Joins both blocks into one run of bytes as they lay in the file, so that a stored system block
  // reaching across the border between them can be copied in one piece.
  std::vector<uint8_t> gelesen(parameter.begin(), parameter.end());
  gelesen.insert(gelesen.end(), system.begin(), system.end());
  const size_t gespeichert = static_cast<size_t>(std::max(gespeicherteGroesse, 0));
  // The count is bounded by the room in the system data, the bytes at hand and the bytes stored,
  // the last two less the reserved byte. With 101 stored bytes and blocks large enough, 100 are
  // copied. The test for 0 keeps the unsigned subtraction from wrapping round; gelesen cannot be
  // empty here.
  const size_t systembytes = std::min({system.size(), gelesen.size() - 1, gespeichert > 0 ? gespeichert - 1 : 0});
  std::fill(parameter.begin(), parameter.end(), uint8_t{0});
  if (gespeichert > 0) parameter[0] = gelesen[0];
  // Defaults go in first and the stored bytes over them, so a short file leaves the tail of the
  // system data at its defaults.
  std::copy(vorgabe.begin(), vorgabe.end(), system.begin());
  std::copy_n(gelesen.begin() + 1, systembytes, system.begin());
}

// `daten` must point to a Bilanzpruefsatz; null is ignored. A sum of 4,000,000 W² over 100 minutes
// gives a mean of 40,000 W², a root of 200 W and so a figure of 2.0.
void TSATestSpeicher::bilanzpruefen(void* daten) {
  if (daten == nullptr) return;
  auto& satz = *static_cast<Bilanzpruefsatz*>(daten);
  SchreibeBilanzpruefnamen(*this, satz);
  satz.Einstrahlung = 1.0;
  // Without a counted minute there is no mean to take.
  satz.Kollektorkreiswaerme =
      m_fehler.Summe > 0.0 && m_fehler.Minuten > 0.0 ? std::sqrt(m_fehler.Summe / m_fehler.Minuten) / 100.0 : -0.01;
  satz.Kesselwaerme = 1e10;
}

double TSATestSpeicher::schreibeAnschluss(TAnschluss anschluss, double ein, double aus, double ausGemessen,
                                          double strom, double cp) {
  // Skips the ambient temperature and the blocks of the earlier connections: drinking water is
  // connection 2 and starts at 1 + 2 * 6 = 13. All six records must have been registered, so a
  // bench with 19 results can write only the first three connections.
  const size_t erster = 1 + static_cast<size_t>(anschluss) * ErgJeAnschluss;
  const auto e = [&](size_t k) -> double& { return m_ergrecs[erster + k]->Wert; };
  // Only a flow of exactly 0 counts as none; the powers then become 0 through the product, and so
  // does the answer.
  const bool fliesst = strom != 0.0;
  e(0) = fliesst ? ein : 0.0;
  e(1) = fliesst ? aus : 0.0;
  e(2) = fliesst ? ausGemessen : 0.0;
  e(3) = strom;
  // A connection that draws heat from the store has its warm side at the outlet.
  const bool entnehmend = anschluss == AnTrinkwasser || anschluss == AnHeizkreis || anschluss == AnEntladung;
  // The sign makes the power positive in the connection's usual direction. Drinking water entering
  // at 10 °C, leaving at 45 °C simulated and 46 °C measured, with a flow of 0.1 and cp 4120, gives
  // 14,420 W and 14,832 W; the answer is 412² = 169,744 W².
  const double vorzeichen = entnehmend ? -1.0 : 1.0;
  const double simuliert = vorzeichen * (ein - aus) * strom * cp;  // [W]
  const double gemessen = vorzeichen * (ein - ausGemessen) * strom * cp;
  e(4) = simuliert;
  e(5) = gemessen;
  return (simuliert - gemessen) * (simuliert - gemessen);
}

// The deviation is added even without flow, while the minutes are not. The quality figure is thus
// a mean over minutes with flow only.
void TSATestSpeicher::zaehleFehler(double e, bool mitStrom, int32_t minuten) {
  m_fehler.Summe += e;
  if (mitStrom) m_fehler.Minuten += minuten;
}
