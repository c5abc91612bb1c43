#include "app/projekte/variante.h"

#include <filesystem>

#include "app/projekte/ergkuerzel.h"
#include "app/projekte/systemwechsel.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* VariantenEndung = ".var";
constexpr const char* ErgebnisEndung = ".erg";
// Room for the running number and the extension in a file name of at most
// 255 bytes.
constexpr size_t MaxNamensbasis = 240;

}  // namespace

TVariante::TVariante(Projekt& projekt, ProjektManager* manager, TVariantenAnzeige* anzeige)
    : m_projekt(projekt), m_manager(manager), m_anzeige(anzeige != nullptr ? anzeige : &m_ohneAnzeige) {}

TVariante::~TVariante() = default;

void TVariante::SetzeAnlage(TAbstractKomp* anlage) {
  uebernimmAnlage(anlage);
  PruefeRechenbereit();
}

void TVariante::uebernimmAnlage(TAbstractKomp* anlage) {
  m_anlage.reset(anlage);
  SetzeFensterhandleRekursiv(m_anlage.get(), Fenster());
}

bool TVariante::LadeVariante(const std::string& dateiname, std::string* fehlertext) {
  const auto scheitert = [&](const std::string& grund) {
    if (fehlertext != nullptr)
      *fehlertext = grund;
    else
      DebugMeldung(grund);
    return false;
  };
  // The name comes from the project files: a folder part would let them
  // load, and later save and move, files outside the project.
  if (dateiname.empty() || dateiname == "." || dateiname == ".." || dateiname.find('/') != std::string::npos)
    return scheitert("Variante \"" + dateiname + "\" nicht geladen: kein Dateiname im Projektordner");
  const std::string pfad = FileHelper::CombinePath(Projektordner(), dateiname);
  std::error_code fehler;
  const uintmax_t groesse = fs::file_size(pfad, fehler);
  if (!fehler && groesse > TKomponentenpuffer::Datenbereich)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Variantendatei %s ist groESZer als %d Bytes",
                             {pfad, TKomponentenpuffer::Datenbereich});
  TKomponentenPlatz anlage;
  BeginneAltformatliste();
  try {
    anlage = LadeAnlage(KomponentenFabrik(), Fenster(), pfad);
  } catch (const QuelException& e) {
    m_altformatliste.reset();
    return scheitert(e.what());
  } catch (...) {
    m_altformatliste.reset();
    throw;
  }
  BeendeAltformatliste();
  m_variantendatei = dateiname;
  SetzeAnlage(anlage.release());
  if (Laufsatz().ErgebnisseGueltig != 0 && !ErgebnisdateiVorhanden()) SetzeErgebnisseGueltig(false);
  return true;
}

void TVariante::PruefeRechenbereit() {
  if (!m_anlage) return;
  m_rechenbereit = true;
  m_anlage->vorausrechne(nullptr, m_rechenbereit, nullptr);
  m_anlage->initrechne(false, nullptr);
  m_zeichnungsgroesse = TPunkt{};
  m_anlage->initpaint(TPunkt{10, 0}, m_zeichnungsgroesse, true);
}

const std::string& TVariante::Projektordner() const { return m_projekt.Ordner; }

std::string TVariante::Variantenpfad() const { return FileHelper::CombinePath(Projektordner(), m_variantendatei); }

std::string TVariante::Ergebnisdatei() const {
  return FileHelper::CombinePath(Projektordner(), NameOhneEndung(m_variantendatei) + ErgebnisEndung);
}

std::string TVariante::Kuerzeldatei() const {
  return FileHelper::CombinePath(Projektordner(), NameOhneEndung(m_variantendatei) + ".xml");
}

std::string TVariante::freierVariantenname(const std::string& basis) const {
  // Free for the variant and for its result file, so that a moved result
  // file never meets an older one.
  std::error_code fehler;
  const auto belegt = [&](const std::string& name) {
    return fs::exists(FileHelper::CombinePath(Projektordner(), name + VariantenEndung), fehler) ||
           fs::exists(FileHelper::CombinePath(Projektordner(), name + ErgebnisEndung), fehler);
  };
  std::string kandidat = basis;
  for (int nummer = 1; belegt(kandidat); ++nummer) kandidat = basis + std::to_string(nummer);
  return kandidat + VariantenEndung;
}

void TVariante::AktualisiereVariantenDatei() {
  if (!m_anlage) return;
  std::string basis = GueltigerDateiname(m_anlage->getKennungPtr()->Name.str());
  // An empty name stands for "Variante "; testing for that base keeps a file
  // named after it from moving to and fro with every save.
  if (basis.empty()) basis = _("Variante ");
  basis = Utf8Anfang(basis, MaxNamensbasis);
  if (m_variantendatei.find(basis) == std::string::npos) {
    const std::string neu = freierVariantenname(basis);
    std::error_code fehler;
    if (m_variantendatei.empty() || !fs::is_regular_file(Variantenpfad(), fehler)) m_variantendatei = neu;
    if (!GleichOhneGross(m_variantendatei, neu)) {
      const std::string alteErgebnisse = Ergebnisdatei();
      fs::rename(Variantenpfad(), FileHelper::CombinePath(Projektordner(), neu));
      m_variantendatei = neu;
      if (fs::exists(alteErgebnisse, fehler)) {
        const std::string neueErgebnisse = Ergebnisdatei();
        if (fs::exists(neueErgebnisse, fehler))
          fehler = std::make_error_code(std::errc::file_exists);
        else
          fs::rename(alteErgebnisse, neueErgebnisse, fehler);
        if (fehler) {
          // The results no longer lie beside the variant.
          DebugMeldung("Ergebnisdatei " + alteErgebnisse + " nicht verschoben: " + fehler.message());
          SetzeErgebnisseGueltig(false);
        }
      }
    }
  }
  if (fs::path(m_variantendatei).has_extension()) SpeichereVariante(Variantenpfad());
}

void TVariante::SpeichereVariante(const std::string& pfad) {
  if (!m_anlage) return;
  SpeichereKomponentendatei(*m_anlage, pfad);
  m_geaendert = false;
}

TLaufsatz TVariante::Laufsatz() const {
  TLaufsatz lauf{};
  if (m_anlage) m_anlage->getparams(&lauf);
  return lauf;
}

void TVariante::SetzeGanzjahreslauf() {
  constexpr int32_t letzteMinute = 525594;
  TLaufsatz lauf = Laufsatz();
  lauf.Startminute = 0;
  lauf.Endminute = letzteMinute;
  setzeLaufsatz(lauf);
  m_projekt.Simulation.Begin = 0;
  m_projekt.Simulation.End = letzteMinute;
}

void TVariante::setzeLaufsatz(const TLaufsatz& lauf) {
  if (!m_anlage) return;
  TLaufsatz kopie = lauf;
  m_anlage->setparams(&kopie);
}

bool TVariante::ErgebnisdateiVorhanden() const {
  std::error_code fehler;
  return !m_variantendatei.empty() && fs::is_regular_file(Ergebnisdatei(), fehler);
}

bool TVariante::ErgebnisseGueltig() const {
  return m_anlage && Laufsatz().ErgebnisseGueltig != 0 && ErgebnisdateiVorhanden();
}

void TVariante::SetzeErgebnisseGueltig(bool gueltig) {
  if (!m_anlage) return;
  TLaufsatz lauf = Laufsatz();
  lauf.ErgebnisseGueltig = gueltig ? 1 : 0;
  setzeLaufsatz(lauf);
}

bool TVariante::GanzjahresErgebnisse() const {
  const TLaufsatz lauf = Laufsatz();
  return (lauf.Endminute - lauf.Startminute) / 1440 > 363 && ErgebnisseGueltig();
}

std::string TVariante::Simulationszeitraumtext() const {
  const TLaufsatz lauf = Laufsatz();
  TSimZeit start, ende;
  SetzeMinute(lauf.Startminute, start);
  SetzeMinute(lauf.Endminute, ende);
  if (start.TagDesJahres == 1 && ende.TagDesJahres == 365) return " " + _("der Jahressimulation");
  return Format(_(" (Simulation vom %s.%s. bis %s.%s.)"), {std::to_string(start.Tag), std::to_string(start.Monat),
                                                           std::to_string(ende.Tag), std::to_string(ende.Monat)});
}

void TVariante::BeginneAltformatliste() { m_altformatliste.emplace(); }

void TVariante::MeldeAltformat(const std::string& name) {
  if (!m_altformatliste) return;
  for (const std::string& vorhanden : *m_altformatliste)
    if (vorhanden == name) return;
  m_altformatliste->push_back(name);
}

void TVariante::BeendeAltformatliste() {
  if (m_altformatliste && !m_altformatliste->empty()) {
    std::string namen;
    for (const std::string& name : *m_altformatliste) namen += (namen.empty() ? "" : "\r\n") + name;
    MeldungsDialog(Format(_("Die Daten der Komponenten \r\n%s\r\nliegen in einem alten Format vor und konnten nicht "
                            "vollstaEndig \r\ngeladen werden.\r\nBitte uEberpruEfen Sie die EintraEge!"),
                          {namen}),
                   mtInformation, mbOKOnly, 0, mbOK);
  }
  m_altformatliste.reset();
}

void TVariante::SchreibeErgKuerzel() {
  if (m_anlage) ::SchreibeErgKuerzel(*m_anlage, Kuerzeldatei());
}
