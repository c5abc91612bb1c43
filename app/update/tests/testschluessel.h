// testschluessel.h: an Ed25519 key pair made for one test, signing what the
// test serves as a download.
#pragma once

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <string>

struct TestSchluessel {
  TestSchluessel() {
    if (sodium_init() < 0) std::abort();
    crypto_sign_keypair(m_oeffentlich.data(), m_geheim.data());
  }
  // The public key as the installation's settings carry it.
  std::string Oeffentlich() const { return hex(m_oeffentlich.data(), m_oeffentlich.size()); }
  // The detached signature of the content as the service's answer names it.
  std::string Signiere(const std::string& inhalt) const {
    std::array<unsigned char, crypto_sign_BYTES> signatur{};
    crypto_sign_detached(signatur.data(), nullptr, reinterpret_cast<const unsigned char*>(inhalt.data()),
                         inhalt.size(), m_geheim.data());
    return hex(signatur.data(), signatur.size());
  }

 private:
  static std::string hex(const unsigned char* bytes, size_t laenge) {
    std::string text(2 * laenge + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, laenge);
    text.pop_back();
    return text;
  }
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> m_oeffentlich{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> m_geheim{};
};
