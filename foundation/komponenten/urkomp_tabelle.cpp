// Component tables: one product per TAB-separated line, written from the
// component files of a library folder and read back by the library tools.
#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

namespace {

std::string verbunden(const std::vector<std::string>& eintraege, const char* nachJedem) {
  std::string zeile;
  for (const std::string& e : eintraege) zeile += e + nachJedem;
  return zeile;
}

}  // namespace

void TUrKomp::schreibeKomponententabelle(const std::string& ordnerDatei, const std::string& tabellenDatei) {
  m_tabellenzeilen.clear();
  m_parameternamen.clear();
  const std::string ordner = MitPfadtrenner(std::filesystem::path(ordnerDatei).parent_path().string());
  bool ersteDatei = true;
  for (const TDateiEintrag& eintrag : ListeDateien(ordner, "kom", true)) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(eintrag.Name, puffer);
    ShortString<255> gruppe, klasse;
    puffer.Lese(gruppe);
    puffer.Lese(klasse);
    puffer.ZurueckAuf(0);
    TKomponentenPlatz komponente(ErzeugeKomponente(gruppe.str(), klasse.str()));
    auto* urkomp = SelbstAls<TUrKomp>(komponente.get());
    if (urkomp == nullptr) continue;
    urkomp->laden(true, this, puffer, m_fenster);
    setzekomponenten();
    if (ersteDatei) {
      m_tabellenzeilen.push_back("//Erste Zeile kommentare der Datei, werden beim Einlesen GelsoEscht aus Verz:  " +
                                 ordner);
      m_tabellenzeilen.push_back("//");
      urkomp->fuelleParameterliste(true);
      m_tabellenzeilen.push_back(verbunden(urkomp->Parameternamen(), ""));  // the names end in a TAB
      ersteDatei = false;
    }
    urkomp->fuelleParameterliste(false);
    m_tabellenzeilen.push_back(verbunden(urkomp->Parameternamen(), "\t"));
  }
  try {
    SchreibeDateiSicher(tabellenDatei, verbunden(m_tabellenzeilen, "\r\n"));
  } catch (const std::exception&) {
    MeldungsDialog(Format(_("Auf die Datei: %s kann nicht zugegriffen werden. Stellen Sie sicher, dass sie nicht "
                            "von einem anderen Programm geoEffnet ist."),
                          {tabellenDatei}),
                   mtInformation, mbOKOnly, 0, mbOK);
  }
}

void TUrKomp::ladeKomponententabelle(const std::string& datei) {
  m_parameternamen.clear();
  m_tabellenzeilen = LeseZeilen(datei);
  if (m_tabellenzeilen.size() > 1) m_tabellenzeilen.erase(m_tabellenzeilen.begin(), m_tabellenzeilen.begin() + 2);
  if (!m_tabellenzeilen.empty()) {
    const std::string& kopf = m_tabellenzeilen.front();
    for (int feld = 1; feld <= AnzahlFelder(kopf, '\t'); ++feld) {
      const std::string name = LiesFeld(kopf, feld, '\t');
      if (!name.empty()) m_parameternamen.push_back(Grossbuchstaben(name));
    }
    m_tabellenzeilen.erase(m_tabellenzeilen.begin());
  }
  gibErgrecsFrei();
}
