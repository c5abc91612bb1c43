// The room group: its place in the component model, its result records, its
// network's listing and the end of a run.
#include "plugins/buildinglib/raumverbund.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "foundation/berichte/berichtbild.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumverbundergebnisse.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 3;  // row of the building plug-in's class table

}  // namespace

TRaumverbund::TRaumverbund() = default;
TRaumverbund::~TRaumverbund() = default;

void TRaumverbund::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                        int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_name;
  Kennung.Parametergroesse = sizeof m_name;
  Kennung.Name = "Raumverbund";
  beendeLauf();
  m_parameter = nullptr;
  m_einstrahlung = nullptr;
  m_profile = nullptr;
  m_pcm = nullptr;
  m_hatNachtlueftung = m_nachtlueftung = false;
  m_kuehlung = TKuehlvorgaben{};
  const TGebaeudeModulzustand& modul = GebaeudeModulzustand();
  m_detailergebnisse = modul.AnzahlDetailergebnisse >= 0;
  erzeugeErgebnisse(m_detailergebnisse, modul.Bilanzgruppen);
  TStdKomp::initrechne(true, nullptr);
  setzekomponenten();
  if (!voll) return;
  Kennung.Klassengruppe = "Raumverbundmodelle";
  Kennung.Klassenname = "TRaumverbund";
  Kennung.Klassenindex = Klassenindex;
  Kennung.Typ = " ";
  Kennung.Hersteller = " ";
  Kennung.Dateiname = "";
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
}

void TRaumverbund::erzeugeErgebnisse(bool detailliert, bool bilanz) {
  m_ergRaeume = m_ergGruppe = m_ergFlaechen = -1;
  if (detailliert) {
    m_ergRaeume = static_cast<int32_t>(m_ergrecs.size());
    for (int32_t k = ErgebnisraeumeAnzahl - 1; k >= 0; --k) {
      const std::string nummer = std::to_string(k);
      for (const TErgebnisName& e : Raumergebnisse)
        fuegeErgebnisHinzu(m_ergrecs, e.Art, 1, Uebersetze(e.Langname) + nummer, e.Kurzname + nummer, 0);
    }
  }
  if (detailliert || bilanz) {
    m_ergGruppe = static_cast<int32_t>(m_ergrecs.size());
    for (const TErgebnisName& e : Gruppenergebnisse)
      fuegeErgebnisHinzu(m_ergrecs, e.Art, 1, Uebersetze(e.Langname), e.Kurzname, bilanz ? e.Bilanzkategorie : 0);
  }
  if (detailliert) {
    m_ergFlaechen = static_cast<int32_t>(m_ergrecs.size());
    for (const TErgebnisName& e : Flaechenergebnisse)
      fuegeErgebnisHinzu(m_ergrecs, e.Art, 1, Uebersetze(e.Langname), e.Kurzname, 0);
  }
}

void TRaumverbund::setparams(TSatz daten) {
  if (const auto* name = empfangeSatz<ShortString<255>>(daten)) m_name = *name;
  setzekomponenten();
}

void TRaumverbund::getparams(TSatz) {}

void TRaumverbund::done() {
  beendeLauf();
  TStdKomp::done();
}

void TRaumverbund::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
}

void TRaumverbund::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                         TFensterHandleRef fenster) {
  --GebaeudeModulzustand().AnzahlDetailergebnisse;
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void TRaumverbund::nachrechne(int32_t wert) {
  beendeLauf();
  TStdKomp::nachrechne(wert);
}

void TRaumverbund::beendeLauf() {
  m_bedingungen.reset();
  m_raeume.reset();
  m_simulation = nullptr;
  m_fabrik = nullptr;
  m_netz.reset();
}

void TRaumverbund::showdialog(int32_t& code, void*) {
  DebugMeldung(" Hier kann der Dialog fuEr den raumverbund implementiert werden");
  code = mrCancel;
}

void TRaumverbund::SchreibeBericht(pugi::xml_node&) {}

void TRaumverbund::setzekomponenten() {
  TStdKomp::setzekomponenten();
  setDetailschluessel(m_name.str());
  ErgrecNamenMitDetail(*this);
}

// The stored name made safe for a file name (no separators, no dots), with
// the group's identity, in the temporary working folder.
std::string TRaumverbund::Listendatei() const {
  return BerichtBilddatei(this, "RVB" + GueltigerDateiname(m_name.str()), ".txt");
}

void TRaumverbund::schreibeNetzwerk() {
  if (m_simulation == nullptr) return;
  // Without a working folder the name would land in whatever folder the
  // program runs in.
  if (GebaeudeModulzustand().Arbeitsordner().empty()) {
    DebugMeldung(_("Die Netzliste wird nicht geschrieben: kein Arbeitsordner"));
    return;
  }
  std::vector<std::string> zeilen;
  m_simulation->WriteState(zeilen);
  const std::string datei = Listendatei();
  try {
    SchreibeDateiSicher(datei, [&zeilen](const std::function<void(std::string_view)>& schreibe) {
      for (const std::string& zeile : zeilen) {
        schreibe(zeile);
        schreibe("\r\n");
      }
    });
  } catch (const std::exception& fehler) {
    DebugMeldung(Format(_("Die Netzliste %s konnte nicht geschrieben werden: %s"), {datei, fehler.what()}));
  }
}

void TRaumverbund::meldeFehler(const TSimZeit& zeit, const std::string& text) {
  if (!m_fehlerGemeldet) DebugMeldung(text);
  meldeErstenRechenfehler(m_fehlerGemeldet, text, zeit);
}
