#include "app/messdaten/messdatei.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "app/messdaten/textzeilen.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

TMessdatei::TMessdatei(const std::string& datei)
    : m_dateiname(datei), m_inhalt(LeseDateiBytes(datei, MessdateiHoechstgroesse)) {
  JedeTextzeile(text(), [this](size_t anfang, size_t laenge) {
    m_zeilen.push_back({static_cast<uint32_t>(anfang), static_cast<uint32_t>(laenge)});
    return true;
  });
}

std::string_view TMessdatei::Zeile(int32_t zeile) const {
  const TZeile& z = m_zeilen[static_cast<size_t>(zeile)];
  return text().substr(z.Anfang, z.Laenge);
}

std::string_view TMessdatei::Feld(int32_t zeile, int32_t spalte, char trenner) const {
  std::string_view rest = Zeile(zeile);
  if (trenner == 0) return spalte == 0 ? rest : std::string_view();
  for (int32_t i = 0; i < spalte; ++i) {
    const size_t stelle = rest.find(trenner);
    if (stelle == std::string_view::npos) return {};
    rest.remove_prefix(stelle + 1);
  }
  return rest.substr(0, rest.find(trenner));
}

int32_t TMessdatei::Spalten(char trenner) const {
  int32_t hoechstens = 0;
  for (int32_t i = 0; i < Zeilen(); ++i) {
    const std::string_view zeile = Zeile(i);
    const int32_t felder = trenner == 0 ? 1 : static_cast<int32_t>(std::count(zeile.begin(), zeile.end(), trenner)) + 1;
    hoechstens = std::max(hoechstens, felder);
  }
  return hoechstens;
}

char ErmittleTrennzeichen(const std::string& datei, int32_t tiefe) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    MeldungsDialog(Format(_("Datei %s kann nicht geoEffnet werden"), {datei}), mtInformation, mbOKOnly, 0, mbOK);
    return '\t';
  }
  // Only the lines up to the second sample count: the file is read in
  // growing pieces until a line follows the second sample, no further than a
  // measured file may be.
  const auto zeilenBis = [](std::string_view text, int32_t hoechstens) {
    int32_t anzahl = 0;
    JedeTextzeile(text, [&](size_t, size_t) { return ++anzahl < hoechstens; });
    return anzahl;
  };
  std::string anfang;
  for (size_t stueck = size_t{1} << 16; anfang.size() < MessdateiHoechstgroesse; stueck *= 2) {
    const size_t alt = anfang.size();
    anfang.resize(std::min<size_t>(alt + stueck, MessdateiHoechstgroesse));
    ein.read(anfang.data() + alt, static_cast<std::streamsize>(anfang.size() - alt));
    anfang.resize(alt + static_cast<size_t>(ein.gcount()));
    if (!ein || zeilenBis(anfang, tiefe + 3) >= tiefe + 3) break;
  }

  // The last two lines read, up to lines tiefe + 1 and tiefe + 2.
  std::array<std::string_view, 2> proben;
  int32_t gelesen = 0;
  JedeTextzeile(anfang, [&](size_t von, size_t laenge) {
    proben[0] = proben[1];
    proben[1] = std::string_view(anfang).substr(von, laenge);
    return ++gelesen < tiefe + 2;
  });
  if (gelesen == 1) proben[0] = proben[1];

  constexpr char Kandidaten[] = {',', ';', '#', '\t', '|', '@', '*', '-', '+', '&'};
  char trenner = '\t';
  std::ptrdiff_t beste = 0;
  for (char c : Kandidaten) {
    const std::ptrdiff_t erste = std::count(proben[0].begin(), proben[0].end(), c);
    if (erste == std::count(proben[1].begin(), proben[1].end(), c) && erste >= beste) {
      beste = erste;
      trenner = c;
    }
  }
  return trenner;
}
