// signatur.h: the check of a download's detached Ed25519 signature against
// the maker's public key, over libsodium.
//
// The signature is the plain Ed25519 signature of the whole file; key and
// signature are written as hexadecimal digits (64 and 128 of them), as the
// installation's settings and the update service's answer carry them.
#pragma once

#include <string>

// Whether the signature is that of the file under the key. False as well
// when the key or the signature is no such hex text or the file cannot be
// read; a link in the file's place is not followed.
bool SignaturGueltig(const std::string& datei, const std::string& signaturHex, const std::string& schluesselHex);

// Whether the text is a public key of the form above.
bool IstSignaturschluessel(const std::string& schluesselHex);
