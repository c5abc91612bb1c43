// uebertragung.h: fetching one address into a file for the update check,
// over libcurl.
//
// Only http and https are spoken, and plain http only with a loopback host
// (127.0.0.1, ::1, "localhost"); every other address, also one a redirect
// leads to (at most five), must be https. Without a proxy of the settings no
// proxy is used at all, none from the environment either. A fetch may run on
// a worker thread; its progress and its cancel flag are shared through
// TLadestand.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

struct TUebertragungsvorgaben {
  int32_t Timeout = 20;  // connect time-out and longest time without data [s]
  int32_t Gesamtzeit = 0;  // the whole fetch, redirects included, within this time [s]; 0: no limit
  bool UseProxy = false;
  std::string ProxyURL;
  int32_t ProxyPort = 8080;
};

struct TLadestand {
  std::atomic<bool> Abbrechen{false};  // set by the window: the fetch ends as failed
  std::atomic<int64_t> Geladen{0};     // bytes received so far
  std::atomic<int64_t> Gesamt{0};      // bytes announced; 0 while unknown
};

// The text percent-encoded but for the unreserved characters (letters,
// digits, "-", ".", "_", "~"), so it stands as one value of a query.
std::string UrlKodiert(std::string_view text);

// Whether the address may be fetched under the rule above.
bool AdresseErlaubt(const std::string& adresse);
// Whether the address is a whole http or https address, whatever its host.
bool IstWebadresse(const std::string& adresse);

// Fetches the address into the file, created anew with mode 0600 (a link in
// its place is not followed). `hoechstens` bytes at most (0: no limit): an
// answer that announces more is refused at once, one that brings more is
// broken off. Empty on success, else the reason; the file is then removed.
std::string LadeDatei(const std::string& adresse, const std::string& datei, const TUebertragungsvorgaben& vorgaben,
                      int64_t hoechstens, TLadestand* fortschritt);
