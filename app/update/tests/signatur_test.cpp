/*
 * Checks SignaturGueltig with real Ed25519 signatures that TestSchluessel makes over files written
 * into the test's own folder. The first test holds the file still while it varies signature and
 * key, then holds both still while it rewrites the file. The second covers an empty file, a link
 * and a missing file.
 */
#include "app/update/signatur.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/update/tests/testschluessel.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/benutzerumgebung.h"

namespace fs = std::filesystem;

namespace {

using Signatur = BenutzerUmgebung;

TEST_F(Signatur, OnlyTheMakersSignatureOfTheWholeFilePasses) {
  const TestSchluessel hersteller, anderer;
  const std::string inhalt = "#!/bin/sh\necho installiert\n";
  const std::string datei = pfad("setup.sh");
  schreibe(datei, inhalt);
  std::string gekippt = inhalt;
  // Turns the 'n' of "/bin" into 'o', so the other content has the same length and differs in one
  // bit.
  gekippt[5] ^= 1;
  std::string signatur = hersteller.Signiere(inhalt);
  std::string falscheSignatur = signatur;
  // Puts in another valid hex digit, so the text still decodes to 64 bytes and has to fail in the
  // verification itself.
  falscheSignatur[0] = falscheSignatur[0] == '0' ? '1' : '0';
  const struct {
    const char* name;
    std::string signatur, schluessel;
    bool gueltig;
  } faelle[] = {
      {"the maker's signature", signatur, hersteller.Oeffentlich(), true},
      {"in capital hex digits", Grossbuchstaben(signatur), Grossbuchstaben(hersteller.Oeffentlich()), true},
      {"a signature of other content", hersteller.Signiere(gekippt), hersteller.Oeffentlich(), false},
      {"a flipped bit of the signature", falscheSignatur, hersteller.Oeffentlich(), false},
      {"another key's signature", anderer.Signiere(inhalt), hersteller.Oeffentlich(), false},
      {"checked with another key", signatur, anderer.Oeffentlich(), false},
      {"no signature", "", hersteller.Oeffentlich(), false},
      {"no key", signatur, "", false},
      {"a signature cut short", signatur.substr(0, 126), hersteller.Oeffentlich(), false},
      {"a signature with more behind it", signatur + "00", hersteller.Oeffentlich(), false},
      {"no hex digits", std::string(128, 'x'), hersteller.Oeffentlich(), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(SignaturGueltig(datei, f.signatur, f.schluessel), f.gueltig);
  }
  EXPECT_TRUE(IstSignaturschluessel(hersteller.Oeffentlich()));
  // Without its first character the key has 63 hex digits, which no longer make 32 whole bytes.
  EXPECT_FALSE(IstSignaturschluessel(hersteller.Oeffentlich().substr(1)));

  // One byte of the file changed, one more or one less.
  for (const std::string& anders : {gekippt, inhalt + "\n", inhalt.substr(1)}) {
    schreibe(datei, anders);
    EXPECT_FALSE(SignaturGueltig(datei, signatur, hersteller.Oeffentlich()));
  }
}

TEST_F(Signatur, AnEmptyFileAndALinkInTheFilesPlace) {
  const TestSchluessel hersteller;
  const std::string leer = pfad("leer");
  schreibe(leer, "");
  // Ed25519 can sign zero bytes, so an empty file must not be taken for a failed read.
  EXPECT_TRUE(SignaturGueltig(leer, hersteller.Signiere(""), hersteller.Oeffentlich()));

  const std::string echt = pfad("echt"), link = pfad("link");
  schreibe(echt, "inhalt");
  fs::create_symlink(echt, link);
  // The signature fits the content behind the link, so the link itself is the reason for the
  // refusal.
  EXPECT_FALSE(SignaturGueltig(link, hersteller.Signiere("inhalt"), hersteller.Oeffentlich()));
  // Signed as empty content, so a file that cannot be opened must not count as an empty one.
  EXPECT_FALSE(SignaturGueltig(pfad("fehlt"), hersteller.Signiere(""), hersteller.Oeffentlich()));
}

}  // namespace
