// update.h: the check for a newer release of one program or a newer product
// database at the maker's update service, with the download and import of
// what the user accepts.
//
// The check is plain C++: its windows and its waiting come through
// TUpdateOberflaeche, its message boxes through MeldungsDialog, so that it
// runs in tests without a window. A download is fetched only as large as
// the service announced it (with a margin) and within a time that follows
// from its size; nothing downloaded is used before its Ed25519 signature,
// named by the service, proved it the maker's under the public key of the
// installation's settings, and nothing is executed: a release is handed to
// the desktop's file handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/update/nubdatabase.h"
#include "app/update/uebertragung.h"

// What the check waits for on a worker thread.
enum class TWarteart { Anfrage, Download, Datenbank };

class TUpdateOberflaeche {
 public:
  virtual ~TUpdateOberflaeche() = default;
  // The offer of a release or database (the update dialog); true for
  // "Jetzt installieren...".
  virtual bool BieteAn(const std::string& titel, const std::string& infoUrl, const std::string& nachricht,
                       const std::string& frage) = 0;
  // Runs `arbeit` on a worker thread and returns when it has ended; the
  // program meanwhile shows what it waits for. A download shows `fortschritt`
  // and may set its cancel flag.
  virtual void Warte(TWarteart art, const std::function<void()>& arbeit, TLadestand* fortschritt) = 0;
  // The list of the products changed since `datum`.
  virtual void ZeigeAenderungen(INubDataBase& updater, double datum) = 0;
  // Hands the file to the desktop's file handler, then ends the program.
  virtual void OeffneUndBeende(const std::string& datei) = 0;
};

class TUpdate {
 public:
  explicit TUpdate(TUpdateOberflaeche& oberflaeche) : m_oberflaeche(oberflaeche) {}

  std::string InfoUrl;
  std::string Nachricht;
  std::string DatenbankUrl;
  std::string ReleaseUrl;
  std::string IniDatei;       // the program INI with [Update]
  std::string Arbeitsordner;  // answer file, "debug.ini" and "Downloads/"; ends in '/'
  std::string Version;
  std::string MitDatenbank;      // "1" for the program itself, "0" otherwise
  double Datenbankdatum = 0.0;   // date-time of the database's latest product change
  std::string Sprachcode;
  bool Still = false;            // no boxes about an up-to-date program or a newer version
  std::function<bool()> BeendenCallback;  // may the program close? (none: no)
  std::string Anzeigename;
  std::string Programmkennung;
  INubDataBase* Updater = nullptr;
  bool ZeigeAenderungen = true;
  std::string ServiceUrl;        // the update service, before translation
  std::string Herstelleradresse; // the maker's web address in messages
  // The answer's elements "releasesize", "databasesize" (bytes) and
  // "releasesignature", "databasesignature" (hex, see signatur.h).
  std::string ReleaseGroesse, DatenbankGroesse, ReleaseSignatur, DatenbankSignatur;
  std::string Signaturschluessel;  // the maker's public key, hex
  bool KeineVerbindung = false;  // set by Pruefe when the service could not be asked

  // 0 when up to date, 1 otherwise (also after any offer).
  int32_t Pruefe();
  void SetzeBeendenCallback(std::function<bool()> callback) { BeendenCallback = std::move(callback); }
  void BieteReleaseAn();
  void UpdateDatabase();

 private:
  // The file of a verified download in "Downloads/", or empty; then, when
  // the user should learn why, the reason in `grund`.
  std::string lade(const std::string& adresse, const std::string& groesse, const std::string& signatur,
                   std::string& grund);
  std::string anfrage() const;

  TUpdateOberflaeche& m_oberflaeche;
  TUebertragungsvorgaben m_vorgaben;
};

// The largest answer of the service read [bytes]; it is a few lines.
inline constexpr int64_t MaxUpdateAntwort = 1024 * 1024;

// The elements of the service's answer, with the sizes and signatures of
// the downloads.
struct TUpdateAntwort {
  bool NeuesRelease = false, NeueDatenbank = false, NeueVersion = false;
  std::string ReleaseUrl, DatenbankUrl, InfoUrl, Nachricht, ReleaseGroesse, DatenbankGroesse, ReleaseSignatur,
      DatenbankSignatur;
};
// Reads the answer file (an XML document, at most MaxUpdateAntwort bytes)
// into `antwort`, sizes and signatures without surrounding blanks; false
// when it cannot be read or a truth value is none.
bool LeseUpdateAntwort(const std::string& datei, TUpdateAntwort& antwort);

// An answer element's text; a missing element gives "".
std::string TextWert(const std::string& wert);
// An answer element's truth value: "true", "1" or "-1" true; "false", "0" or
// empty false, in any letter case. False for anything else, with `gueltig`
// cleared.
bool BoolWert(const std::string& wert, bool& gueltig);

// The day rule of the silent check: false when silent checks are switched off,
// the INI does not exist or today's check has run; otherwise today's day
// number is written and true returned.
bool ErsterStillerStartHeute(const std::string& iniDatei);

// The most bytes a download announced with `groesse` (a decimal byte count)
// may bring: a tenth and 1 MiB more; 0 when the text is no byte count.
int64_t Downloadgrenze(const std::string& groesse);

// A date-time as whole seconds since 1970 (negative before).
int64_t UnixZeit(double datumZeit);

// The file name of a download: the last part of the address's path made a
// valid file name, "download" when nothing is left.
std::string DownloadName(const std::string& adresse);
