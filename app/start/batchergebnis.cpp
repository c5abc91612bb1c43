#include "app/start/batchergebnis.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/abstraktkomp.h"

namespace {

constexpr char Trenner = ';';
constexpr const char* Zeilenende = "\r\n";

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// The lines of the file without their line ends; none when it is missing.
std::vector<std::string> leseZeilen(const std::string& datei) {
  std::error_code fehler;
  if (!std::filesystem::exists(datei, fehler)) return {};
  const std::vector<uint8_t> bytes = LeseDateiBytes(datei, MaxBatchErgebnisGroesse);
  return TextZeilen(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The records of one short name: the active ones in order, and the first.
struct TNamensrecords {
  const Ergrec* Erster = nullptr;
  std::vector<const Ergrec*> Aktive;
};

// A record's short name as a reader sees it: translated, its letters
// restored.
std::string gezeigterName(const Ergrec& e) { return UebersetzeZusammengesetzt(e.Kurzname.str()); }

// The records by their short names, letter case ignored: by the key and by
// the name shown, so that a header of either reads.
std::unordered_map<std::string, TNamensrecords> nachKurzname(const TErgrecVerweise& ergebnisse) {
  std::unordered_map<std::string, TNamensrecords> namen;
  const auto merke = [](TNamensrecords& n, const Ergrec* e) {
    if (n.Erster == nullptr) n.Erster = e;
    if (IstAktiv(*e)) n.Aktive.push_back(e);
  };
  for (const Ergrec* e : ergebnisse) {
    const std::string schluessel = Grossbuchstaben(e->Kurzname.str()), gezeigt = Grossbuchstaben(gezeigterName(*e));
    merke(namen[schluessel], e);
    if (gezeigt != schluessel) merke(namen[gezeigt], e);
  }
  return namen;
}

bool ohneInhalt(const std::vector<std::string>& zeilen) {
  return std::all_of(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.empty(); });
}

// A file with lines must start with the header of batch results; anything
// else (a variant named by mistake, a table of other data) is not ours to
// change. A spreadsheet program may have put a byte-order mark before it.
void pruefeKopf(const std::string& datei, const std::vector<std::string>& zeilen) {
  if (ohneInhalt(zeilen)) return;
  std::string_view kopf = zeilen.front();
  if (kopf.starts_with(Bom)) kopf.remove_prefix(Bom.size());
  const std::vector<std::string> felder = ZerlegeString(kopf, Trenner);
  if (felder.size() >= 2 && GleichOhneGross(Trim(felder[0]), "Variante") && GleichOhneGross(Trim(felder[1]), "Datum"))
    return;
  throw QuelException::Fmt(FehlerKeineErgebnisdatei,
                           "Die Datei %s ist keine Ergebnisdatei der Kommandozeile (ihre erste Zeile beginnt nicht "
                           "mit \"Variante;Datum\") und bleibt unveraEndert.",
                           {datei});
}

std::string zahl(double wert) { return ZahlAllgemein(wert, '.', 5); }

bool istVerhaeltnis(const Ergrec& e) { return e.Einheit == 5 || e.Einheit == 17 || e.Einheit == 19; }

std::string jahreswert(const Ergrec& e) {
  if (!istVerhaeltnis(e)) return zahl(e.Jahr);
  if (e.Jahr == 0 && e.Jahr2 == 0) return "0";
  return "=" + zahl(e.Jahr) + "/" + zahl(e.Jahr2);
}

std::string kopfzeile(const TErgrecVerweise& ergebnisse) {
  std::string zeile = "Variante;Datum";
  for (const Ergrec* e : ergebnisse)
    if (IstAktiv(*e)) zeile += Trenner + gezeigterName(*e);
  return zeile;
}

// Two components may publish the same short name (the store's and the
// boiler's fuel consumption): the n-th column of a name takes the n-th active
// record of that name, as the header was made; without one, the first record
// of the name, active or not. A header of many columns costs no more than
// one pass over them.
std::string ergebniszeile(const TErgrecVerweise& ergebnisse, const std::string& kopf,
                          const std::string& variantenname) {
  std::string zeile =
      variantenname + Trenner + DatumZeitText("yyyy-MM-dd hh:nn:ss", Jetzt(), TZahlenformat::Englisch()) + Trenner;
  const std::unordered_map<std::string, TNamensrecords> namen = nachKurzname(ergebnisse);
  std::unordered_map<std::string, size_t> vorher;
  const std::vector<std::string> felder = ZerlegeString(kopf, Trenner);
  for (size_t i = 2; i < felder.size(); ++i) {
    // A name shown in another language's letters still names its key.
    std::string name = Grossbuchstaben(felder[i]);
    if (!namen.contains(name)) name = Grossbuchstaben(InUmschrift(felder[i]));
    const size_t n = vorher[name]++;
    const auto gefunden = namen.find(name);
    const Ergrec* e = nullptr;
    if (gefunden != namen.end())
      e = n < gefunden->second.Aktive.size() ? gefunden->second.Aktive[n] : gefunden->second.Erster;
    zeile += (e != nullptr ? jahreswert(*e) : std::string("ErgRec not found.")) + Trenner;
  }
  zeile.pop_back();
  return zeile;
}

}  // namespace

void PruefeBatchErgebnisdatei(const std::string& ergebnisdatei) {
  struct stat info {};
  if (::stat(ergebnisdatei.c_str(), &info) != 0) return;  // made by the first line
  // The owner of a file marked read-only may still replace it, and an
  // administrator any file; a result file is replaced only when it is
  // writable and not marked read-only.
  if (!S_ISDIR(info.st_mode) && (::access(ergebnisdatei.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0))
    throw std::runtime_error(Format(_("Die Datei %s konnte nicht geschrieben werden: %s"),
                                    {ergebnisdatei, std::generic_category().message(EACCES)}));
  pruefeKopf(ergebnisdatei, leseZeilen(ergebnisdatei));
}

void HaengeBatchErgebnisAn(TAbstractKomp& system, const std::string& ergebnisdatei, const std::string& variantenname) {
  PruefeBatchErgebnisdatei(ergebnisdatei);
  TErgrecVerweise ergebnisse;
  system.sammleErgrecs(&ergebnisse);
  const TDateiSperre sperre(ergebnisdatei);
  // Read under the lock: another run may have added its line while this one
  // waited, or the file may have been changed since the check.
  std::vector<std::string> zeilen = leseZeilen(ergebnisdatei);
  pruefeKopf(ergebnisdatei, zeilen);
  if (ohneInhalt(zeilen)) zeilen.assign(1, kopfzeile(ergebnisse));
  zeilen.push_back(ergebniszeile(ergebnisse, zeilen.front(), variantenname));
  std::string inhalt;
  for (const std::string& z : zeilen) inhalt += z + Zeilenende;
  SchreibeDateiSicher(ergebnisdatei, inhalt);
}
