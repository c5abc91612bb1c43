/*
 * Fetches one web address into a file with libcurl and follows redirects itself. LadeDatei runs
 * the loop: a round checks the address with AdresseErlaubt, opens the file empty and hands a
 * single request to einmal, which reports an error, a further address, or neither when the fetch
 * is done. While the request runs, callbacks write the body through TZiel and exchange progress
 * and cancellation through TLadestand. Both functions report success as an empty string.
 */
#include "app/update/uebertragung.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>

#include "foundation/kern/stringfunktionen.h"

namespace {

constexpr int MaxWeiterleitungen = 5;

// The time-out of the settings, 20 s when they name none [s].
long zeitlimit(const TUebertragungsvorgaben& vorgaben) { return vorgaben.Timeout > 0 ? vorgaben.Timeout : 20; }

void initialisiereCurl() {
  static std::once_flag einmal;
  // Fetches may start on several threads; call_once lets one of them set libcurl up while the
  // others wait until it is ready.
  std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TCurlUrl {
  CURLU* url = curl_url();
  ~TCurlUrl() { curl_url_cleanup(url); }
  std::string teil(CURLUPart art) const {
    char* text = nullptr;
    if (curl_url_get(url, art, &text, 0) != CURLUE_OK) return {};
    std::string ergebnis(text);
    curl_free(text);
    return ergebnis;
  }
};

// "HTTP" or "HTTPS" for a whole address of the web, its host in capitals in
// `host`; empty for anything else.
std::string webschema(const std::string& adresse, std::string& host) {
  initialisiereCurl();
  TCurlUrl url;
  // Without flags libcurl refuses an address that has no scheme, so a relative one ends here.
  // Schemes it can parse but that are not wanted, such as ftp, fall at the comparison below.
  if (url.url == nullptr || curl_url_set(url.url, CURLUPART_URL, adresse.c_str(), 0) != CURLUE_OK) return {};
  const std::string schema = Grossbuchstaben(url.teil(CURLUPART_SCHEME));
  if (schema != "HTTP" && schema != "HTTPS") return {};
  host = Grossbuchstaben(url.teil(CURLUPART_HOST));
  return schema;
}

// The open target file and what the fetch has written into it.
struct TZiel {
  int fd = -1;
  int64_t geschrieben = 0;
  int64_t hoechstens = 0;
  bool zuGross = false;
  TLadestand* fortschritt = nullptr;
};

size_t schreibe(char* daten, size_t groesse, size_t anzahl, void* nutzer) {
  auto& ziel = *static_cast<TZiel*>(nutzer);
  const size_t laenge = groesse * anzahl;
  // The limit is tested before writing, so the file never grows past it: with hoechstens 100 and
  // 90 bytes written, a piece of 20 would make 110 and is dropped whole. Returning less than
  // `laenge` makes libcurl break off the transfer.
  if (ziel.hoechstens > 0 && ziel.geschrieben + static_cast<int64_t>(laenge) > ziel.hoechstens) {
    ziel.zuGross = true;
    return 0;
  }
  size_t fertig = 0;
  while (fertig < laenge) {
    const ssize_t n = ::write(ziel.fd, daten + fertig, laenge - fertig);
    if (n <= 0) return 0;
    fertig += static_cast<size_t>(n);
  }
  ziel.geschrieben += static_cast<int64_t>(laenge);
  return laenge;
}

int fortschritt(void* nutzer, curl_off_t gesamt, curl_off_t geladen, curl_off_t, curl_off_t) {
  TLadestand* f = static_cast<TZiel*>(nutzer)->fortschritt;
  if (f == nullptr) return 0;
  f->Gesamt = gesamt;
  f->Geladen = geladen;
  // Any value but 0 makes libcurl end the transfer as failed, which is how a cancel set on another
  // thread takes effect.
  return f->Abbrechen ? 1 : 0;
}

// One request without following a redirect, within `restMs` when that is
// not 0; the redirect's address, when there is one, in `weiter`.
std::string einmal(const std::string& adresse, TZiel& ziel, const TUebertragungsvorgaben& vorgaben, long restMs,
                   std::string& weiter) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return "libcurl kann nicht initialisiert werden";
  CURL* c = curl.get();
  const long zeit = zeitlimit(vorgaben);
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects stay off here so that LadeDatei can check the new address before anything is sent to
  // it.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // A status of 400 or above becomes an error, so an error page does not pass for the wanted file.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, zeit);
  // Less than 1 byte per second for `zeit` seconds counts as stalled. This bounds the silence, not
  // the length of a fetch that keeps moving.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, zeit);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, restMs);
  if (ziel.hoechstens > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ziel.hoechstens));
  if (vorgaben.UseProxy) {
    curl_easy_setopt(c, CURLOPT_PROXY, vorgaben.ProxyURL.c_str());
    curl_easy_setopt(c, CURLOPT_PROXYPORT, static_cast<long>(vorgaben.ProxyPort));
    // The empty list overrides no_proxy from the environment, so the proxy of the settings serves
    // every host.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "");
  } else {
    curl_easy_setopt(c, CURLOPT_PROXY, "");  // also none from the environment
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, schreibe);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &ziel);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, fortschritt);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &ziel);
  std::array<char, CURL_ERROR_SIZE> fehlertext{};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext.data());
  const CURLcode rc = curl_easy_perform(c);
  // This comes first because a piece refused by schreibe reaches us only as a general write error,
  // which would hide the real reason.
  if (ziel.zuGross || rc == CURLE_FILESIZE_EXCEEDED) return "Die Antwort ist zu gross";
  if (rc != CURLE_OK) return fehlertext[0] != '\0' ? fehlertext.data() : curl_easy_strerror(rc);
  long code = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
  if (code >= 300 && code < 400) {
    char* ziel_adresse = nullptr;
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &ziel_adresse);
    if (ziel_adresse == nullptr) return "Weiterleitung ohne Ziel";
    weiter = ziel_adresse;
  }
  return {};
}

}  // namespace

std::string UrlKodiert(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string ergebnis;
  for (const char zeichen : text) {
    // A plain char may be negative, and the shift below would then index outside Hex. Byte 0xC3
    // gives 12 and 3, hence "%C3".
    const auto c = static_cast<unsigned char>(zeichen);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      ergebnis += zeichen;
    } else {
      ergebnis += '%';
      ergebnis += Hex[c >> 4];
      ergebnis += Hex[c & 15];
    }
  }
  return ergebnis;
}

bool IstWebadresse(const std::string& adresse) {
  std::string host;
  return !webschema(adresse, host).empty();
}

bool AdresseErlaubt(const std::string& adresse) {
  std::string host;
  const std::string schema = webschema(adresse, host);
  if (schema == "HTTPS") return true;
  return schema == "HTTP" && (host == "127.0.0.1" || host == "[::1]" || host == "LOCALHOST");
}

std::string LadeDatei(const std::string& adresse, const std::string& datei, const TUebertragungsvorgaben& vorgaben,
                      int64_t hoechstens, TLadestand* fortschritt) {
  initialisiereCurl();
  using Uhr = std::chrono::steady_clock;
  const Uhr::time_point ende = Uhr::now() + std::chrono::seconds(vorgaben.Gesamtzeit);
  bool angelegt = false;
  const auto gescheitert = [&](const std::string& grund) {
    if (angelegt) ::unlink(datei.c_str());
    return grund;
  };
  std::string aktuell = adresse;
  // Round 0 is the address itself, so up to six requests go out; a sixth redirect ends the loop as
  // failed.
  for (int versuch = 0; versuch <= MaxWeiterleitungen; ++versuch) {
    if (!AdresseErlaubt(aktuell)) return gescheitert("Die Adresse ist nicht erlaubt: " + aktuell);
    long restMs = 0;
    if (vorgaben.Gesamtzeit > 0) {
      restMs = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count());
      // A remainder of 0 must not reach einmal, where it would mean no limit.
      if (restMs <= 0) return gescheitert("Zeitlimit ueberschritten");
    }
    TZiel ziel;
    ziel.hoechstens = hoechstens;
    ziel.fortschritt = fortschritt;
    // Truncating in each round throws away the body a redirect brought along. The mode given here
    // applies only to a new file and is narrowed by the umask, so fchmod sets it again for one
    // that already existed.
    ziel.fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (ziel.fd < 0) return gescheitert("Die Datei " + datei + " kann nicht angelegt werden");
    angelegt = true;
    ::fchmod(ziel.fd, 0600);
    std::string weiter;
    const std::string fehler = einmal(aktuell, ziel, vorgaben, restMs, weiter);
    // Closing can report a write error that came late, so its result counts too.
    const bool geschlossen = ::close(ziel.fd) == 0;
    if (!fehler.empty()) return gescheitert(fehler);
    if (!geschlossen) return gescheitert("Die Datei " + datei + " kann nicht geschrieben werden");
    if (weiter.empty()) return {};
    aktuell = weiter;
  }
  return gescheitert("Zu viele Weiterleitungen");
}
