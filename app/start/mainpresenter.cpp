#include "app/start/mainpresenter.h"

#include <exception>
#include <filesystem>

#include "app/start/benutzerbibliothek.h"
#include "app/start/commandline.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/evopfade.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/sprachen/localesprache.h"
#include "foundation/sprachen/sprachen.h"

namespace fs = std::filesystem;

namespace {

void fehlerbox(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

bool existiert(const std::string& pfad) {
  std::error_code fehler;
  return fs::exists(pfad, fehler);
}

// True when the product database is part of this program; otherwise its
// steps are left out and the debug log says why.
bool produktdatenbankVorhanden() {
  std::string meldung;
  if (FassadeVorhanden(meldung)) return true;
  DebugMeldung("Start: keine Produktdatenbank vorhanden (" + meldung + ")");
  return false;
}

bool istNeuer(const std::string& datei, const std::string& als) {
  std::error_code f1, f2;
  const auto zeit = fs::last_write_time(datei, f1), vergleich = fs::last_write_time(als, f2);
  return !f1 && !f2 && zeit > vergleich;
}

}  // namespace

MainPresenter::~MainPresenter() { GibModuleFrei(); }

void MainPresenter::InitApplication(const TCommandLine* kommandozeile) {
  TPfade& pfade = Pfade();
  pfade.Urkompindex = 0;
  pfade.ImHauptprogramm = true;
  pfade.SetzeAnzeigeFlags();
  pfade.Konfigurator.Init(ProgrammDatei());
  // What a person reads follows the installation's localisation where it
  // names one; files for machines keep the user's format.
  if (const auto format = ZahlenformatDerLokalisierung(pfade.Konfigurator.DefaultLokalisierung)) {
    SetzeZahlenformat(*format);
    ErmittleDatumsReihenfolge();
  }
  m_programmIniNeu = !existiert(ProgrammIniDatei());
  pfade.PictavoSichtbar = IniLiesBool(ProgrammIniDatei(), "Pictavo", "Sichtbar", false);
  pfade.AlternativeSchemabilder = IniLiesBool(ProgrammIniDatei(), "Schema", "AlternativeBilder", false);
  ProjektVerwaltung = std::make_unique<ProjektManager>(pfade.Projektpfad);
  pfade.Icondatei = fs::path(pfade.Konfigurator.IconDatei).filename().string();
  SetzePfade(pfade);
  pfade.Localepfad = LocaleOrdner(pfade.Programmpfad);
  SetzeTextDomains(pfade.Localepfad);
  waehleSprache(kommandozeile != nullptr && kommandozeile->Konsolenmodus);
  SetzeEinheitensystem(WaehleEinheitensystem());

  const bool produktdatenbank = produktdatenbankVorhanden();
  if (produktdatenbank) richteAnwendungsdatenbankEin();
  pfade.ProduktdatenbankOk = false;
  if (produktdatenbank) pruefeProduktdatenbank(kommandozeile);
  if (produktdatenbank) kopiereFavoriten();

  UnterOrdner() = TUnterOrdner{};
  RichteBenutzerbibliothekEin(pfade, UnterOrdner());
  for (const std::string* ordner : {&pfade.Temppfad, &pfade.Schablonenpfad, &pfade.Dllpfad, &pfade.BinBilderpfad,
                                    &pfade.Binpfad, &pfade.Einheitenpfad})
    if (!PruefeVerzeichnis(*ordner)) break;

  try {
    KopiereBrennstoffdatenbank();
  } catch (const std::exception& fehler) {
    fehlerbox(fehler.what());
  }
  if (!PruefeBrennstoffdatenbank()) {
    fehlerbox(_("Die Brennstoffdatenbank kann nicht geoEffnet werden!\r\nProgramm wird beendet!"));
    m_beenden = true;
  }
  pfade.InterpoliereStrahlung = true;
  InitTemperaturFarben();
  bindeModule();
}

void MainPresenter::SetzePfade(TPfade& pfade) {
  pfade.Programmpfad = MitPfadtrenner(fs::path(ProgrammDatei()).parent_path().string());
  pfade.Benutzerpfad = MitPfadtrenner(ProgrammBenutzerOrdner());
  pfade.Binpfad = pfade.Programmpfad + "bin/";
  const std::string bilder = pfade.Binpfad + "Images/";
  pfade.ExtraBitmapPfad = bilder + "extrabitmaps/";
  pfade.StandardBitmapPfad = bilder + "standardbitmaps/";
  pfade.SystemIconPfad = bilder + "systemicons/";
  pfade.ButtonBitmapPfad = bilder + "Buttonbitmap/";
  pfade.BinBilderpfad = bilder;
  pfade.LaenderIconPfad = bilder + "countryicons/";
  pfade.FirmenIconPfad = bilder + "companyicons/";
  pfade.FirmenLogoPfad = bilder + "companyLogos/";
  pfade.DatenbankIconPfad = bilder + "databaseicons/";
  pfade.Gemeinsampfad = GemeinsamerOrdner();
  pfade.PictavoPfad = DokumenteOrdner() + "/Pictavo/Shared Files/";
  ErzeugeOrdnerPrivat(pfade.PictavoPfad);
  pfade.Dllpfad = pfade.Programmpfad + "dlls/";
  pfade.Variationsdatei = pfade.Dllpfad + "quelExpert/ParamVarDatei.sol";
  PruefeVerzeichnis(pfade.Binpfad);
  PruefeVerzeichnis(pfade.Dllpfad);
  pfade.Temppfad = ErzeugeTemppfad();
  pfade.Schablonenpfad = pfade.Programmpfad + "Database/Templates/";
  pfade.Rtfpfad = pfade.Programmpfad + "rtf/";
  pfade.Importpfad = pfade.Benutzerpfad + "Import/";
  pfade.Bilderpfad = pfade.Programmpfad + "Images/";
  SetzeEvoPfade(pfade.Programmpfad);
}

void MainPresenter::GibModuleFrei() {
  if (Module.freedllverwaltung != nullptr) Module.freedllverwaltung();
  GibModulDllsFrei(Module);
}

void MainPresenter::waehleSprache(bool ohneFenster) {
  TPfade& pfade = Pfade();
  const std::string ini = ProgrammIniDatei();
  std::string sprache;
  if (ohneFenster) {
    sprache = IniLiesString(ini, "Languages", "Lang", "");
    if (sprache.empty()) sprache = SpracheAusLocale(ProgrammDomain);
  } else {
    sprache = LeseOderWaehleSprache(ini, "Languages", "Lang", ProgrammDomain, pfade.Binpfad + "isocodes3.mo",
                                    pfade.Bilderpfad);
    if (sprache.empty()) sprache = "en_us";
  }
  pfade.Sprache = sprache;
  SetzeUebersetzungssprache(sprache);
}

void MainPresenter::richteAnwendungsdatenbankEin() {
  TPfade& pfade = Pfade();
  try {
    TDatabaseConfig konfiguration;
    LeseDatenbankKonfig({}, konfiguration);
    const std::string quelle = ProgrammOrdner() + "Database/quel.sdf";
    const std::string ziel = konfiguration.Datenbankdatei.empty() ? GemeinsamerProgrammOrdner() + "Database/quel.sdf"
                                                                  : konfiguration.Datenbankdatei;
    FileHelper::CopyFileCreateDir(quelle, ziel);
    if (IstDebugModus() && istNeuer(quelle, ziel) &&
        MeldungsDialog("DebugMode: Soll die Anwendungsdatenbank durch die neuere Datenbank im Output-Verzeichnis "
                       "ersetzt werden?",
                       mtConfirmation, mbYesNo, 0, mbYes) == mrYes)
      FileHelper::CopyIfNewer(quelle, ziel);
    pfade.Datenbank.Datenbankdatei = ziel;
    pfade.Datenbank.Passwort = konfiguration.Passwort;
  } catch (const std::exception& fehler) {
    pfade.Datenbank = TDatabaseConfig{};
    fehlerbox(fehler.what());
  }
}

void MainPresenter::pruefeProduktdatenbank(const TCommandLine* kommandozeile) {
  if (kommandozeile == nullptr || !kommandozeile->DatenbankPruefen) return;
  std::string meldung;
  Pfade().ProduktdatenbankOk = PruefeDatenbank(Pfade().Datenbank, meldung);
  if (!Pfade().ProduktdatenbankOk) fehlerbox(meldung);
}

void MainPresenter::kopiereFavoriten() {
  TPfade& pfade = Pfade();
  try {
    const std::string name = LeseFavoritenDatei();
    const std::string quelle = ProgrammOrdner() + "Database/Configuration/" +
                               (IstDebugModus() ? std::string("queldb_favorites_default.config") : name);
    const std::string ziel = pfade.Benutzerpfad + "Database/" + name;
    FileHelper::CopyFileCreateDir(quelle, ziel);
    pfade.Favoritendatei = ziel;
  } catch (const std::exception& fehler) {
    pfade.Favoritendatei.clear();
    DebugMeldung(fehler.what());
  }
}

void MainPresenter::bindeModule() {
  if (!BindeModulDlls(Module)) {
    fehlerbox(_("Komponente nicht gefunden!\r\nProgramm wird beendet!"));
    m_beenden = true;
  }
  if (Module.initdllverwaltung != nullptr)
    Module.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, Module.Modmanager, Module.Morcommon, nullptr);
  if (Module.initmorcommondll != nullptr)
    Module.initmorcommondll(&Pfade(), &UnterOrdner(), nullptr, Module.Modmanager);
}

bool DateienVorhanden(const std::string& pfade) {
  if (pfade.find('"') == std::string::npos) return existiert(pfade);
  bool einer = false;
  for (const std::string& teil : ZerlegeString(pfade, '"')) {
    if (Trim(teil).empty()) continue;
    if (!existiert(teil)) return false;
    einer = true;
  }
  return einer;
}

bool MainPresenter::SchablonendateiNachName(const std::string& name, std::string& pfad) const {
  pfad.clear();
  try {
    const auto schablone = HoleSystemTemplateRepository(Pfade().Datenbank)->GetFirstSystemTemplateByName(name);
    if (schablone == nullptr) return false;
    pfad = Pfade().Schablonenpfad + schablone->TemplateFilename;
    return SchablonendateiVorhanden(Pfade().Schablonenpfad, schablone->TemplateFilename);
  } catch (const std::exception& fehler) {
    DebugMeldung("SchablonendateiNachName: " + std::string(fehler.what()));
    return false;
  }
}
