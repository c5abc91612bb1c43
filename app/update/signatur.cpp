#include "app/update/signatur.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <mutex>

namespace {

// Decodes exactly `N` bytes of hex digits, nothing before or after them.
template <size_t N>
bool ausHex(const std::string& text, std::array<unsigned char, N>& bytes) {
  size_t laenge = 0;
  const char* ende = nullptr;
  return text.size() == 2 * N &&
         sodium_hex2bin(bytes.data(), N, text.c_str(), text.size(), nullptr, &laenge, &ende) == 0 && laenge == N &&
         ende == text.c_str() + text.size();
}

bool sodiumBereit() {
  static std::once_flag einmal;
  static bool bereit = false;
  std::call_once(einmal, [] { bereit = sodium_init() >= 0; });
  return bereit;
}

}  // namespace

bool IstSignaturschluessel(const std::string& schluesselHex) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> schluessel{};
  return ausHex(schluesselHex, schluessel);
}

bool SignaturGueltig(const std::string& datei, const std::string& signaturHex, const std::string& schluesselHex) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> schluessel{};
  std::array<unsigned char, crypto_sign_BYTES> signatur{};
  if (!sodiumBereit() || !ausHex(schluesselHex, schluessel) || !ausHex(signaturHex, signatur)) return false;
  const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool gueltig = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const auto groesse = static_cast<size_t>(info.st_size);
    // The whole file in view without a copy: Ed25519 checks it in one piece.
    void* inhalt = groesse > 0 ? ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
    if (groesse == 0 || inhalt != MAP_FAILED) {
      gueltig = crypto_sign_verify_detached(signatur.data(), static_cast<const unsigned char*>(inhalt), groesse,
                                            schluessel.data()) == 0;
      if (groesse > 0) ::munmap(inhalt, groesse);
    }
  }
  ::close(fd);
  return gueltig;
}
