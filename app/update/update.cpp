/*
 * Asks the update service whether a newer release, database or version exists and leads the user
 * through what it offers. Pruefe reads the settings, fetches the answer and copies it into the
 * members, from which BieteReleaseAn or UpdateDatabase then work. Both download through lade,
 * which yields a path only after the file's signature has been verified. Long work runs inside
 * m_oberflaeche.Warte, whose results are read after it returns, so Warte must not return before
 * the work has ended. The transfer settings are filled in by Pruefe and have to be there before
 * lade is used.
 */
#include "app/update/update.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/update/signatur.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Sektion = "Update";
constexpr const char* Antwortname = "status3.xml";
constexpr double Unixbeginn = 25569.0;       // 1 January 1970 as a date-time
// The slowest average rate a download may keep: what it needs longer than
// its size at this rate, plus the time-out, it does not get [bytes/s].
constexpr int64_t MindestRate = 16 * 1024;

void entferne(const std::string& datei) {
  std::error_code fehler;
  // The overload with an error code does not throw when the file cannot be removed; a missing file
  // is no error either.
  fs::remove(datei, fehler);
}

void fehlerbox(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

// The message of a failed download, with its reason when there is one.
std::string mitGrund(const std::string& meldung, const std::string& grund) {
  return grund.empty() ? meldung : meldung + "\r\n\r\n" + grund;
}

}  // namespace

bool LeseUpdateAntwort(const std::string& datei, TUpdateAntwort& antwort) {
  std::optional<std::string> inhalt;
  try {
    inhalt = LeseTextdatei(datei, static_cast<size_t>(MaxUpdateAntwort));
  } catch (const QuelException& fehler) {
    // A file that cannot be read, or is refused by the size limit, is only logged; `inhalt` stays
    // empty and the answer counts as unreadable below.
    DebugMeldung(fehler.what());
  }
  pugi::xml_document dokument;
  if (!inhalt || !dokument.load_buffer(inhalt->data(), inhalt->size())) return false;
  const pugi::xml_node wurzel = dokument.document_element();
  if (!wurzel) return false;
  // A missing element yields an empty text in pugixml, so the fields are optional and a missing
  // flag reads as false.
  const auto text = [&](const char* name) { return TextWert(wurzel.child(name).text().get()); };
  bool gueltig = true;
  antwort.NeuesRelease = BoolWert(text("newrelease"), gueltig);
  antwort.NeueDatenbank = BoolWert(text("newdatabase"), gueltig);
  antwort.NeueVersion = BoolWert(text("newversion"), gueltig);
  antwort.ReleaseUrl = text("releaseurl");
  antwort.DatenbankUrl = text("databaseurl");
  antwort.InfoUrl = text("infourl");
  antwort.Nachricht = text("message");
  antwort.ReleaseGroesse = Trim(text("releasesize"));
  antwort.DatenbankGroesse = Trim(text("databasesize"));
  antwort.ReleaseSignatur = Trim(text("releasesignature"));
  antwort.DatenbankSignatur = Trim(text("databasesignature"));
  // One malformed flag makes the whole answer invalid, although the fields are already filled in;
  // the caller must not use them after false.
  return gueltig;
}

std::string TextWert(const std::string& wert) { return wert; }

// `gueltig` is only ever cleared here, so one variable can collect the outcome of several calls
// and has to start as true. " true " and "-1" give true, an empty text gives a valid false, and
// "yes" gives false and clears `gueltig`.
bool BoolWert(const std::string& wert, bool& gueltig) {
  const std::string text = Grossbuchstaben(Trim(wert));
  if (text == "TRUE" || text == "1" || text == "-1") return true;
  if (text == "FALSE" || text == "0" || text.empty()) return false;
  gueltig = false;
  return false;
}

bool ErsterStillerStartHeute(const std::string& iniDatei) {
  if (!IstDatei(iniDatei)) return false;
  if (!IniLiesBool(iniDatei, Sektion, "AutomaticInternetUpdate", true)) return false;
  const auto heute = static_cast<int32_t>(std::floor(Jetzt()));
  const int32_t letzter = IniLiesInteger(iniDatei, Sektion, "LastProgramStart", 0);
  // The call itself uses up the day: the old value is read first, then today's is stored, so a
  // second call on the same day returns false. With 45000 stored, day 45000 gives false and day
  // 45001 gives true. If automatic updates are off, nothing is stored.
  IniSchreibeInteger(iniDatei, Sektion, "LastProgramStart", heute);
  return letzter != heute;
}

// Turns the announced size into the most bytes to accept, with a tenth and 1 MiB to spare:
// "1000000" gives 1000000 + 100000 + 1048576 = 2148576. A result of 0 means the size is unusable,
// which covers empty text, trailing characters as in "12 MB", negative numbers and anything above
// the cap. A valid size never gives 0, since even "0" yields 1048576.
int64_t Downloadgrenze(const std::string& groesse) {
  constexpr int64_t Hoechstens = int64_t{1} << 40;  // beyond any installer or database [bytes]
  int64_t bytes = 0;
  const char* ende = groesse.data() + groesse.size();
  const auto [rest, fehler] = std::from_chars(groesse.data(), ende, bytes);
  if (groesse.empty() || fehler != std::errc() || rest != ende || bytes < 0 || bytes > Hoechstens) return 0;
  return bytes + bytes / 10 + 1024 * 1024;
}

int64_t UnixZeit(double datumZeit) {
  // The small addend lifts a value that floating point left just below a whole second, which floor
  // would otherwise turn into the second before. 25569.5 gives 43200, noon of the first day.
  return static_cast<int64_t>(std::floor((datumZeit - Unixbeginn) * 86400.0 + 0.5e-6));
}

std::string DownloadName(const std::string& adresse) {
  // The query goes first, because it may contain slashes of its own. A path "/a/setup.exe?x=1"
  // ends up as "setup.exe".
  std::string pfad = adresse.substr(0, adresse.find_first_of("?#"));
  const size_t schema = pfad.find("://");
  if (schema != std::string::npos) {
    const size_t pfadbeginn = pfad.find('/', schema + 3);
    // An address without a path leaves nothing here, so that the host does not become the file
    // name; "download" then stands in.
    pfad = pfadbeginn == std::string::npos ? std::string() : pfad.substr(pfadbeginn);
  }
  const std::string name = GueltigerDateiname(pfad.substr(pfad.find_last_of('/') + 1));
  return name.empty() ? "download" : name;
}

std::string TUpdate::anfrage() const {
  std::string adresse = _(ServiceUrl);
  const std::string debugIni = Arbeitsordner + "debug.ini";
  // The address taken from debug.ini gets the same parameters, so like ServiceUrl it has to come
  // without a query.
  if (IstDatei(debugIni)) adresse = IniLiesString(debugIni, "Debug", "StatusURL", adresse);
  return adresse + "?program=" + UrlKodiert(Programmkennung) + "&version=" + UrlKodiert(Version) +
         "&database=" + UrlKodiert(MitDatenbank) + "&dbdate=" + std::to_string(UnixZeit(Datenbankdatum)) +
         "&lang=" + UrlKodiert(Sprachcode);
}

// Returns 0 only when the check ran through and neither a release nor a database was reported. A
// check that is switched off, a failure and an offer of either kind give 1, whether or not the
// user accepted the offer.
int32_t TUpdate::Pruefe() {
  if (!IstDatei(IniDatei)) return 1;
  m_vorgaben.Timeout = IniLiesInteger(IniDatei, Sektion, "UpdateTimeout", 20);
  // The value also becomes Gesamtzeit below, where 0 would mean no limit at all.
  if (m_vorgaben.Timeout <= 0) m_vorgaben.Timeout = 20;
  m_vorgaben.UseProxy = IniLiesBool(IniDatei, Sektion, "UpdateUseProxy", false);
  m_vorgaben.ProxyURL = IniLiesString(IniDatei, Sektion, "UpdateProxyURL", "");
  m_vorgaben.ProxyPort = IniLiesInteger(IniDatei, Sektion, "UpdateProxyPorg", 8080);
  if (Still && !IniLiesBool(IniDatei, Sektion, "AutomaticInternetUpdate", true)) return 1;

  const std::string antwortdatei = Arbeitsordner + Antwortname;
  const std::string adresse = anfrage();
  // The answer is a few lines: all of it has to be there within the time-out.
  TUebertragungsvorgaben vorgaben = m_vorgaben;
  // Set on a copy, because a download computes its own total time from the size of its file.
  vorgaben.Gesamtzeit = vorgaben.Timeout;
  std::string fehler;
  m_oberflaeche.Warte(
      TWarteart::Anfrage, [&] { fehler = LadeDatei(adresse, antwortdatei, vorgaben, MaxUpdateAntwort, nullptr); }, nullptr);
  if (!fehler.empty()) {
    DebugMeldung("Update-Anfrage " + adresse + ": " + fehler);
    KeineVerbindung = true;
    fehlerbox(_("Es konnte keine Verbindung ins Internet aufgebaut werden."));
    return 1;
  }
  TUpdateAntwort antwort;
  const bool gelesen = LeseUpdateAntwort(antwortdatei, antwort);
  // Removed before the result is looked at, so an unreadable answer does not stay behind either.
  entferne(antwortdatei);
  if (!gelesen) {
    fehlerbox(_("Es konnten keine Update-Informationen ermittelt werden."));
    return 1;
  }
  // Only a web page is shown and opened; any other address is dropped.
  InfoUrl = IstWebadresse(antwort.InfoUrl) ? antwort.InfoUrl : std::string();
  Nachricht = antwort.Nachricht;
  ReleaseUrl = antwort.ReleaseUrl;
  DatenbankUrl = antwort.DatenbankUrl;
  ReleaseGroesse = antwort.ReleaseGroesse;
  DatenbankGroesse = antwort.DatenbankGroesse;
  ReleaseSignatur = antwort.ReleaseSignatur;
  DatenbankSignatur = antwort.DatenbankSignatur;

  // A release goes before a database: if both are reported, only the release is offered in this
  // run, even when the user declines it.
  if (antwort.NeuesRelease) {
    BieteReleaseAn();
    return 1;
  }
  if (antwort.NeueDatenbank) {
    UpdateDatabase();
    return 1;
  }
  if (antwort.NeueVersion && !Still)
    MeldungsDialog(Format(_("Es ist eine neue Version von %s verfuEgbar.\r\n\r\nWeitere Informationen finden Sie unter "),
                          {Anzeigename}) +
                       Herstelleradresse,
                   mtInformation, mbOKOnly, 0, mbOK);
  return 0;
}

// Returns the path of the finished file, or an empty string on failure. `grund` is filled only
// where there is a reason to show to the user, namely a missing key, a missing signature or one
// that does not match; in the other cases the caller shows its general message alone.
std::string TUpdate::lade(const std::string& adresse, const std::string& groesse, const std::string& signatur,
                          std::string& grund) {
  // What cannot be checked is not fetched; an address outside the rule is
  // refused before any connection.
  if (!IstSignaturschluessel(Signaturschluessel)) {
    grund = _("Den Einstellungen der Installation fehlt der SchluEssel, mit dem die Signatur der Datei gepruEft wird.");
    return {};
  }
  if (signatur.empty()) {
    grund = _("Die Datei ist nicht signiert.");
    return {};
  }
  const int64_t grenze = Downloadgrenze(groesse);
  // LadeDatei takes 0 as no limit, so an unusable size has to end the download here.
  if (grenze == 0) {
    DebugMeldung("Download " + adresse + ": keine Groesse in der Antwort (" + groesse + ")");
    return {};
  }
  if (!AdresseErlaubt(adresse)) return {};
  const std::string ordner = Arbeitsordner + "Downloads/";
  if (!ErzeugeOrdnerPrivat(ordner)) return {};
  const std::string ziel = ordner + DownloadName(adresse);
  // The file keeps this name until its signature has been checked, so a broken or unverified
  // download never gets the final name.
  const std::string teil = ziel + ".part";
  TUebertragungsvorgaben vorgaben = m_vorgaben;
  // For a limit of 2148576 bytes and a time-out of 20 s this is 20 + 131 = 151 s. The cap in
  // Downloadgrenze keeps the second part near 74 million at most, well within 32 bits.
  vorgaben.Gesamtzeit = static_cast<int32_t>(vorgaben.Timeout + grenze / MindestRate);
  TLadestand fortschritt;
  std::string fehler;
  bool echt = false;
  m_oberflaeche.Warte(
      TWarteart::Download,
      [&] {
        fehler = LadeDatei(adresse, teil, vorgaben, grenze, &fortschritt);
        // Checked inside the work, so the waiting window also covers the time the check takes.
        if (fehler.empty()) echt = SignaturGueltig(teil, signatur, Signaturschluessel);
      },
      &fortschritt);
  // A cancel can arrive after the last byte, for instance during the signature check, when
  // LadeDatei has already reported success. It still counts.
  if (fehler.empty() && fortschritt.Abbrechen) fehler = "abgebrochen";
  if (fehler.empty() && !echt) {
    fehler = "Signatur ungueltig";
    grund = _("Die Signatur der Datei ist unguEltig; die Datei wurde geloEscht.");
  }
  std::error_code dateifehler;
  // An older file of the same name is replaced.
  if (fehler.empty()) fs::rename(teil, ziel, dateifehler);
  if (!fehler.empty() || dateifehler) {
    DebugMeldung("Download " + adresse + ": " + (fehler.empty() ? dateifehler.message() : fehler));
    entferne(teil);
    return {};
  }
  return ziel;
}

void TUpdate::BieteReleaseAn() {
  if (!m_oberflaeche.BieteAn(Format(_("Neues Release von %s verfuEgbar!"), {Anzeigename}), InfoUrl, Nachricht,
                             _("Es ist ein neues, kostenfreies Release erhaEltlich!<br><br><br> MoEchten Sie das neue "
                               "Release jetzt herunterladen?")))
    return;
  std::string grund;
  const std::string datei = lade(ReleaseUrl, ReleaseGroesse, ReleaseSignatur, grund);
  if (datei.empty()) {
    fehlerbox(mitGrund(_("Der Download wurde abgebrochen."), grund));
    return;
  }
  // The user is asked to close the program only once the file is ready. If the callback is not set
  // or answers no, the file stays in the download folder unopened.
  if (BeendenCallback && BeendenCallback()) m_oberflaeche.OeffneUndBeende(datei);
}

void TUpdate::UpdateDatabase() {
  // Tested before the offer, so a missing interface shows up before the user has agreed and waited
  // for a download.
  if (Updater == nullptr)
    throw QuelException(FehlerProduktdatenbank,
                        "Internal Exception (TUpdate.UpdateDatabase()): Database Interface not assigned.");
  if (!m_oberflaeche.BieteAn(Format(_("Neue Datenbank fuEr %s verfuEgbar!"), {Anzeigename}), InfoUrl, Nachricht,
                             _("Es ist eine Datenbank mit einer aktuelleren Version vorhanden.<br><br>MoEchten Sie "
                               "die neue Datenbank jetzt installieren?")))
    return;
  std::string grund;
  const std::string datei = lade(DatenbankUrl, DatenbankGroesse, DatenbankSignatur, grund);
  if (datei.empty()) {
    fehlerbox(mitGrund(_("Die neue Datenbank konnte nicht herunter geladen werden.\n\rDer Vorgang wurde abgebrochen."),
                       grund));
    return;
  }
  // The list shows what the import brings: the products changed after the
  // latest change the database held before it.
  const double vorher = Updater->LetzteProduktaktualisierung();
  TRohfehler fehler;
  bool ok = false;
  m_oberflaeche.Warte(TWarteart::Datenbank, [&] { ok = Updater->AktualisiereDatenbank(datei, fehler); }, nullptr);
  if (!ok) {
    fehlerbox(Format(_("Die Datenbank konnte nicht aktualisiert werden\r\nBitte melden Sie den Fehler: \r\n\r\n  "
                       "%s\r\n\r\nunter "),
                     {fehler.Text()}) +
              Herstelleradresse);
    return;
  }
  // Reached only after a successful import; the member of the same name decides whether the window
  // is shown.
  if (ZeigeAenderungen) m_oberflaeche.ZeigeAenderungen(*Updater, vorher);
}
