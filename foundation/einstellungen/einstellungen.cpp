#include "foundation/einstellungen/einstellungen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

bool existiert(const std::string& datei) {
  std::error_code fehler;
  return std::filesystem::exists(datei, fehler);
}

void kopiereWennFehlend(const std::string& quelle, const std::string& ziel) {
  if (!existiert(ziel)) KopiereDatei(quelle, ziel);
}

void liesDatenbank(const std::string& datei, TDatabaseConfig& konfig) {
  const TIniDatei ini(datei);
  konfig.Datenbankdatei = ini.LiesString("Database", "DatabaseFile", "");
  konfig.Passwort = ini.LiesString("Database", "Password", "");
}

std::string liesFavoriten(const std::string& datei) {
  return IniLiesString(datei, "Database", "FavoriteProductsConfigFile", "queldb_favorites.config");
}

struct TQuelle {
  const char* text;
  const char* bild;
};
constexpr TQuelle kQuellen[] = {
    {N_("Original Quelvo Bibliothek"), "leerIcon.bmp"}, {N_("Anwendereingabe"), "leerIcon.bmp"},
    {N_("Original Quelvo Bibliothek"), "leerIcon.bmp"}, {N_("Mit PruEfbericht"), "geprueftIcon.bmp"},
    {N_("Solar Keymark"), "Solarkeymark.bmp"},          {N_("GepruEft"), "Sondernorm1Icon.bmp"},
};

const TQuelle* quelle(int32_t art) {
  return art >= 1 && art <= static_cast<int32_t>(std::size(kQuellen)) ? &kQuellen[art - 1] : nullptr;
}

}  // namespace

std::array<TProjektberichtgrafikoptionen, 4> LeseGrafikDruckoptionen() {
  const TIniDatei ini(ProgrammIniDatei());
  return {{
      {ini.LiesBool("Drucken", "Deckung", false), "Deckung", ini.LiesString("Drucken", "DeckungTitel", "")},
      {ini.LiesBool("Drucken", "Energien", true), "Energien", _("Anteil der Solarenergie am Energieverbrauch")},
      {ini.LiesBool("Drucken", "Speichertemp", true), "Speichertemp", _("TaEgliche Maximaltemperaturen im Kollektor")},
      {ini.LiesBool("Drucken", "GebaeudeLueftung", true), "GebaeudeLueftung", _("GebaEudeluEftung")},
  }};
}

void LeseKopfzeilen(std::string& zeile1, std::string& zeile2) {
  const TIniDatei ini(ProgrammIniDatei());
  LeseKopfzeilenAusIni(&ini, zeile1, zeile2);
}

void LeseKopfzeilenAusIni(const TIniDatei* ini, std::string& zeile1, std::string& zeile2) {
  if (ini == nullptr) return;
  zeile1 = ini->LiesString("Drucken", "Zeile1", "-");
  zeile2 = ini->LiesString("Drucken", "Zeile2", "-");
}

TAssistentVorgaben LeseAssistentWerte() {
  const std::string& bibliothek = Pfade().Komponentenpfad;
  kopiereWennFehlend(bibliothek + UnterOrdner().KollektorOrdner + "StandardStandard-Flachkollektor.kom",
                     AssistentKollektorDatei());
  kopiereWennFehlend(bibliothek + UnterOrdner().KesselOrdner + "StandardGaskessel  - 30.kom",
                     AssistentKesselDatei());
  const TAssistentVorgaben vorgabe;
  const TIniDatei ini(ProgrammIniDatei());
  TAssistentVorgaben werte;
  werte.Kollektordatei = AssistentKollektorDatei();
  werte.WWTemp = ini.LiesFloat("Assistent", "WWTemp", vorgabe.WWTemp);
  werte.KWFeb = ini.LiesFloat("Assistent", "KWFeb", vorgabe.KWFeb);
  werte.KWAug = ini.LiesFloat("Assistent", "KWAug", vorgabe.KWAug);
  werte.DeckungWW = ini.LiesFloat("Assistent", "DeckungWW", vorgabe.DeckungWW);
  werte.Deckungges = ini.LiesFloat("Assistent", "Deckungges", vorgabe.Deckungges);
  werte.verbr_pro_person = ini.LiesFloat("Assistent", "verbr_pro_person", vorgabe.verbr_pro_person);
  return werte;
}

void SchreibeAssistentWerte(const TAssistentVorgaben& werte) {
  TIniDatei ini(ProgrammIniDatei());
  ini.SchreibeString("Assistent", "Kollektor", werte.Kollektordatei);
  ini.SchreibeFloat("Assistent", "WWTemp", werte.WWTemp);
  ini.SchreibeFloat("Assistent", "KWFeb", werte.KWFeb);
  ini.SchreibeFloat("Assistent", "KWAug", werte.KWAug);
  ini.SchreibeFloat("Assistent", "DeckungWW", werte.DeckungWW);
  ini.SchreibeFloat("Assistent", "Deckungges", werte.Deckungges);
  ini.SchreibeFloat("Assistent", "verbr_pro_person", werte.verbr_pro_person);
}

void LeseDatenbankKonfig(const std::string& iniDatei, TDatabaseConfig& konfig) {
  const std::string programmIni = ProgrammIniDatei();
  const std::string datei = iniDatei.empty() ? programmIni : iniDatei;
  liesDatenbank(datei, konfig);
  if (datei != programmIni && konfig.Datenbankdatei.empty()) liesDatenbank(programmIni, konfig);
}

std::string LeseFavoritenDatei(const std::string& iniDatei) {
  const std::string programmIni = ProgrammIniDatei();
  const std::string datei = iniDatei.empty() ? programmIni : iniDatei;
  const std::string name = liesFavoriten(datei);
  return name.empty() && datei != programmIni ? liesFavoriten(programmIni) : name;
}

std::string ProgrammTitel() { return ProgrammName() + " " + ProgrammVersion(); }

void SchreibeLog(const std::string& text) {
  if (Pfade().MitOberflaeche) {
    ZeigeNachricht(text);
    return;
  }
  const std::string datei = ProgrammBenutzerOrdner() + "/quel.log";
  const int fd = ::open(datei.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    const std::string zeile = text + "\n";
    // A log line that cannot be written is lost; logging never fails the run.
    [[maybe_unused]] const ssize_t geschrieben = ::write(fd, zeile.data(), zeile.size());
    ::close(fd);
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

std::string QuellenText(int32_t art) {
  const TQuelle* q = quelle(art);
  return q == nullptr ? std::string() : _(q->text);
}

std::string QuellenIconDatei(int32_t art) {
  const TQuelle* q = quelle(art);
  return Pfade().BinBilderpfad + (q == nullptr ? "leerIcon.bmp" : q->bild);
}
