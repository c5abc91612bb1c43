/*
 * Produces the pictures of a project report as files in the temporary folder. The print options
 * and the records found in the system are first turned into a list of jobs, each with record names
 * and a chart configuration; each job is then read from the variant's result file and saved by the
 * method that fits its chart kind. Planning also changes the options, so whatever uses them later
 * must run after it. The energy flow picture takes a separate path through a schema template. Both
 * paths delete their old pictures before drawing, so a failed chart leaves no outdated one behind.
 */
#include "app/projekte/berichtsgrafiken.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>

#include "app/projekte/variante.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

namespace {

// The print options' entries.
enum : size_t { Deckung = 0, Energien = 1, Speichertemp = 2, GebaeudeLueftung = 3 };

// The services the system block marks.
struct TDienste {
  bool WW = false, Hzg = false, SB = false, PW = false;
};

TDienste dienste(TAbstractKomp& anlage) {
  auto* ur = SelbstAls<TUrKomp>(&anlage);
  // An object that is no TUrKomp, or a block shorter than the structure, counts as having no
  // services at all; the size check must come before the bytes are read at the structure's
  // offsets.
  const std::span<uint8_t> block = ur != nullptr ? ur->Systemblockbytes() : std::span<uint8_t>();
  if (block.size() < sizeof(TSystemdaten)) return {};
  // The process-heat byte still carries its old name in the block.
  return {block[offsetof(TSystemdaten, DienstWW)] != 0, block[offsetof(TSystemdaten, DienstHzg)] != 0,
          block[offsetof(TSystemdaten, DienstSB)] != 0, block[offsetof(TSystemdaten, DienstPW)] != 0};
}

// The system's result record of that short name, letter case ignored.
const Ergrec* ergrec(TAbstractKomp& anlage, std::string_view kurzname) {
  TErgrecVerweise liste;
  anlage.sammleErgrecs(&liste);
  for (const Ergrec* e : liste)
    if (GleichOhneGross(e->Kurzname.str(), kurzname)) return e;
  return nullptr;
}

// Removes both the SVG and the PNG of the same name. The error code overload keeps a file that
// isn't there from throwing.
void loescheBild(const std::string& schluessel) {
  std::error_code fehler;
  const std::filesystem::path svg = Berichtsgrafikdatei(schluessel);
  std::filesystem::remove(svg, fehler);
  std::filesystem::remove(std::filesystem::path(svg).replace_extension(".png"), fehler);
}

}  // namespace

std::string Berichtsgrafikdatei(const std::string& schluessel) { return Pfade().Temppfad + schluessel + ".svg"; }

// Gives null instead of passing on a failure in reading, so one unreadable chart costs only
// itself; the caller has to test the result.
std::unique_ptr<TDreiDGrafikform> ErzeugeBerichtsgrafik(const TVariante& variante,
                                                        const std::vector<std::string>& kurznamen,
                                                        const TGrafikKonfNeu& konfiguration) {
  try {
    // With a name list the reader neither asks for curves nor keeps a choice.
    std::vector<std::string> auswahl;
    return LiesDreiDGrafik(variante.Ergebnisdatei(), auswahl, &kurznamen, konfiguration);
  } catch (const std::exception& e) {
    DebugMeldung(std::string("ErzeugeBerichtsgrafik: ") + e.what());
    return nullptr;
  }
}

// The options are both input and output: their titles are filled in and the temperature flag may
// be switched either way. The energies must be planned before the temperatures, because they
// decide that flag.
std::vector<TBerichtsgrafikAuftrag> PlaneBerichtsgrafiken(TAbstractKomp& anlage,
                                                          std::array<TProjektberichtgrafikoptionen, 4>& optionen) {
  // The titles must be set before the jobs are built, since each job takes its title from here.
  optionen[Energien].Titel = _("Anteil der Solarenergie am Energieverbrauch");
  optionen[Speichertemp].Titel = _("TaEgliche Maximaltemperaturen im Kollektor");
  optionen[GebaeudeLueftung].Titel = _("Einstrahlung und Solarenergielieferung an das GebaEude");
  const TDienste dienst = dienste(anlage);
  const auto vorhanden = [&](std::string_view name) { return ergrec(anlage, name) != nullptr; };
  std::vector<TBerichtsgrafikAuftrag> auftraege;

  if (optionen[Energien].Drucken) {
    TBerichtsgrafikAuftrag a{optionen[Energien].Schluessel, {}, {optionen[Energien].Titel, 1, 2, {}}};
    if (IstNahwaermeAnlage(anlage.getKennungPtr()->Typ.str())) {
      for (const char* name : {"E-SK", "E-ZusatzHzg", "Gesamtnutzenergie"})
        if (vorhanden(name)) a.Kurznamen.push_back(name);
      a.Konfiguration.Diagrammart = 4;
      // Systems of this type get no temperature chart, even if the user asked for one.
      optionen[Speichertemp].Drucken = false;
    } else {
      // A combined record takes the place of the separate ones, so the solar share isn't shown
      // twice: first "E Solar Kombi", then "E-Solar", and only without both the records per
      // service.
      if (vorhanden("E Solar Kombi")) {
        a.Kurznamen.push_back("E Solar Kombi");
      } else if (vorhanden("E-Solar")) {
        a.Kurznamen.push_back("E-Solar");
      } else {
        if (vorhanden("E Solar WW") && dienst.WW) a.Kurznamen.push_back("E Solar WW");
        // Process heat shares the heating record, so either service is enough to show it.
        if (vorhanden("E Solar Hzg") && (dienst.Hzg || dienst.PW)) a.Kurznamen.push_back("E Solar Hzg");
      }
      if (vorhanden("E-SB Solar") && dienst.SB) a.Kurznamen.push_back("E-SB Solar");
      a.Kurznamen.push_back("E-ZusatzHzg");
      // The temperatures always come with the energies.
      optionen[Speichertemp].Drucken = true;
    }
    auftraege.push_back(std::move(a));
  }
  // The flag may no longer be the user's choice here: the energies block has set it to true or
  // false if it ran.
  if (optionen[Speichertemp].Drucken)
    auftraege.push_back({optionen[Speichertemp].Schluessel, {"T-Koll Max"}, {optionen[Speichertemp].Titel, 2, 0, {}}});
  if (optionen[Deckung].Drucken) {
    // No title of its own: the chart shows the system's designation.
    TBerichtsgrafikAuftrag a{optionen[Deckung].Schluessel, {}, {{}, 0, 1, "[%]"}};
    if (vorhanden("Deckung WW") && dienst.WW) a.Kurznamen.push_back("Deckung WW");
    if (vorhanden("Deckung Hzg") && dienst.Hzg) a.Kurznamen.push_back("Deckung Hzg");
    // The total is worth a curve when both hot water and heating are served, or with process heat
    // alone; with a single one of the first two it is left out.
    if (vorhanden("Deckung Ges.") && ((dienst.WW && dienst.Hzg) || dienst.PW)) a.Kurznamen.push_back("Deckung Ges.");
    // This record needs more than its presence: its two values Jahr and Jahr2 must also differ.
    if (const Ergrec* sb = ergrec(anlage, "Deckung-SB"); sb != nullptr && dienst.SB && sb->Jahr != sb->Jahr2)
      a.Kurznamen.push_back("Deckung-SB");
    auftraege.push_back(std::move(a));
  }
  if (optionen[GebaeudeLueftung].Drucken)
    auftraege.push_back({optionen[GebaeudeLueftung].Schluessel,
                         {"LW Luko", "LW Lftg", "E-Luko", "E-WRG", "E-Lftg"},
                         {optionen[GebaeudeLueftung].Titel, 5, 1, " - "}});
  return auftraege;
}

// Without a system it returns before anything is deleted or written.
void ErzeugeBerichtsgrafiken(const TVariante& variante) {
  TAbstractKomp* anlage = variante.Anlage();
  if (anlage == nullptr) return;
  auto optionen = LeseGrafikDruckoptionen();
  // The pictures of all four options go, not only of those chosen, so a chart that is deselected
  // or fails this time can't appear with its earlier picture.
  for (const auto& option : optionen) loescheBild(option.Schluessel);
  for (const TBerichtsgrafikAuftrag& a : PlaneBerichtsgrafiken(*anlage, optionen)) {
    std::unique_ptr<TDreiDGrafikform> form = ErzeugeBerichtsgrafik(variante, a.Kurznamen, a.Konfiguration);
    if (!form) continue;
    const std::string datei = Berichtsgrafikdatei(a.Schluessel);
    // The planned kinds map to four writers: coverage is 0, temperatures 2 and ventilation 5,
    // while the energies, 1 or 4 depending on the system, share the default.
    switch (a.Konfiguration.Diagrammart) {
      case 0:
        form->SpeichereChart3(datei);
        break;
      case 2:
        form->SpeichereChart2(datei);
        break;
      case 5:
        form->SpeichereChartVentilation(datei);
        break;
      default:
        form->SpeichereChart1(datei);
        break;
    }
  }
  // Runs on the options as planning left them: with the energies chosen, the temperature title may
  // be stored although the user hadn't ticked it. A title is stored even if its chart could not be
  // made.
  for (const auto& option : optionen)
    if (option.Drucken) IniSchreibeString(ProgrammIniDatei(), "Drucken", option.Schluessel + "Titel", option.Titel);
}

std::string Energieflussbilddatei() { return MitPfadtrenner(Pfade().Temppfad) + "Efluss.png"; }

// Returns the schema in either case; without a document there is no picture file, and the caller
// can tell by asking HatDokument. Unlike the charts above, a picture that can't be written is an
// exception here.
std::unique_ptr<TEnergyBalanceSchema> Energieflussbild(TAbstractKomp& anlage, const TMainInfo& info) {
  std::error_code fehler;
  std::filesystem::remove(Energieflussbilddatei(), fehler);
  std::unique_ptr<TEnergyBalanceSchema> schema = TEnergyBalanceSchema::Programmschema();
  schema->LadeAnlagenschablone(anlage, info);
  // The size has to be set before Zeichne is called, which produces the picture that is saved.
  schema->Bildbreite = 1150;
  schema->Bildhoehe = 896;
  if (!schema->HatDokument()) return schema;
  if (!schema->Zeichne().Speichern(Energieflussbilddatei()))
    throw std::runtime_error(Energieflussbilddatei() + " kann nicht geschrieben werden");
  return schema;
}
