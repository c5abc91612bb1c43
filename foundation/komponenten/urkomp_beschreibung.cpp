// What a component tells about itself: the header and structure lines of the
// result file, its designation, its entries of a translation file, its line
// of the load dialogs, and the configuration documents it follows.
#include <filesystem>
#include <pugixml.hpp>

#include "foundation/einheiten/ergebniseinheiten.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/urkomp.h"

namespace {

// The designation of a component; an empty name gives an empty designation.
TKomponentenDetailBez bezeichnung(const TKomponentenKennung& kennung, const std::string& schluessel, int32_t index) {
  TKomponentenDetailBez bez(" ", 0, "");
  bez.Setze(kennung.Name.str(), schluessel, index);
  return bez;
}

// A unit code beyond the table gives an empty text. The column keeps its tab in the header, so the
// following units stay under their names.
std::string symbolDerEinheit(uint8_t einheit) {
  return einheit < Ergebniseinheiten.size() ? std::string(Ergebniseinheiten[einheit].Symbol) : std::string();
}

}  // namespace

// Builds one header line for the whole subtree: feld picks the text of a result, and teil is the
// same header method called on each sub-component. Starting from "Zeit", two active results A and
// B give "Zeit", tab, A, tab, B.
void TUrKomp::kopfzeile(TKopfzeile teil, const std::string& bisher, std::string& text,
                        std::string (*feld)(const Ergrec&)) {
  // A component without results in the run adds nothing, and its sub-components are not asked
  // either.
  if (!m_ergebnisseImLauf) {
    text = bisher;
    return;
  }
  std::string ergebnis = bisher;
  for (const auto& e : m_ergrecs)
    if (IstAktiv(*e)) ergebnis += '\t' + feld(*e);
  for (TKomponentenPlatz& platz : m_unterkomponenten) {
    if (!platz) continue;
    // The sub-component reads the line so far by reference while writing its own, so it needs a
    // separate target.
    std::string weiter;
    ((*platz).*teil)(ergebnis, weiter);
    ergebnis = std::move(weiter);
  }
  text = std::move(ergebnis);
}

// The long names, short names and units share one walk, which keeps their columns in the same
// order.
void TUrKomp::getKopfzeileLangnamen(const std::string& bisher, std::string& text) {
  kopfzeile(&TAbstractKomp::getKopfzeileLangnamen, bisher, text, [](const Ergrec& e) { return e.Langname.str(); });
}

void TUrKomp::getKopfzeileKurznamen(const std::string& bisher, std::string& text) {
  kopfzeile(&TAbstractKomp::getKopfzeileKurznamen, bisher, text, [](const Ergrec& e) { return e.Kurzname.str(); });
}

void TUrKomp::getKopfzeileEinheiten(const std::string& bisher, std::string& text) {
  kopfzeile(&TAbstractKomp::getKopfzeileEinheiten, bisher, text,
            [](const Ergrec& e) { return symbolDerEinheit(e.Einheit); });
}

// Each line from getStrukturZeilen brings its own line break, so the end mark follows directly;
// the block itself ends without one.
void TUrKomp::getStrukturBlock(std::string& text) {
  std::string zeilen;
  getStrukturZeilen("", "", zeilen);
  text = "Struktur Anfang\r\n" + zeilen + "Struktur Ende";
}

void TUrKomp::getStrukturZeilen(const std::string& bisher, const std::string& einzug, std::string& text) {
  // The same condition as in kopfzeile, so the structure lists exactly the components whose
  // results have columns.
  if (!m_ergebnisseImLauf) {
    text = bisher;
    return;
  }
  std::string ergebnis = bisher;
  // Without a designation a "--" line still stands for the component, so the indented lines below
  // it keep their parent.
  if (m_verwaltung.MitBezeichnung != 0 || Pfade().Qualitaetsmodus)
    ergebnis += einzug + "\"" + KomponentenBezeichnung(Kennung.Name.str(), m_detailschluessel, m_detailindex) +
                "\"\r\n";
  else
    ergebnis += einzug + "--\r\n";
  // Results stand at the indent of their component, marked by a colon; sub-components follow one
  // tab deeper.
  for (const auto& e : m_ergrecs)
    if (IstAktiv(*e)) ergebnis += einzug + ":" + e->Kurzname.str() + "\r\n";
  for (TKomponentenPlatz& platz : m_unterkomponenten) {
    if (!platz) continue;
    std::string weiter;
    platz->getStrukturZeilen(ergebnis, einzug + "\t", weiter);
    ergebnis = std::move(weiter);
  }
  text = std::move(ergebnis);
}

void TUrKomp::getDetailBezeichnung(std::string& text, int32_t maxLaenge) {
  text = bezeichnung(Kennung, m_detailschluessel, m_detailindex).BezeichnungUebersetzt();
  // A negative maximum length leaves the text whole.
  if (maxLaenge >= 0) text = Utf8ErsteZeichen(text, static_cast<size_t>(maxLaenge));
}

// Writes an entry only for a component with a detail. The sub-components receive the same node, so
// all entries lie side by side instead of nested.
void TUrKomp::schreibeUebersetzung(pugi::xml_node& dokument) {
  const TKomponentenDetailBez bez = bezeichnung(Kennung, m_detailschluessel, m_detailindex);
  if (bez.HatDetail()) {
    pugi::xml_node eintrag = dokument.append_child("Eintrag");
    eintrag.append_attribute("ORIGINAL") = bez.Zusatz().c_str();
    eintrag.append_attribute("TRANSLATION") = bez.ZusatzUebersetzt().c_str();
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.schreibeUebersetzung(dokument); });
}

void TUrKomp::wendeKonfigurationAn(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  std::string klassenname, schluessel, typwort;
  int32_t index = 0;
  getKennungVon(this, klassenname, index, schluessel);
  getTypwort(typwort);
  // Each Betreten needs its Verlassen at the end, also when the element does not exist. In between
  // the sub-components are handled, so their elements are looked up while this one is entered.
  leser->Betreten(typwort, klassenname, index, schluessel);
  if (leser->ElementVorhanden()) {
    uebernimmDaten(leser);
    for (size_t i = 0; i < m_unterkomponenten.size(); ++i) {
      // A copy of the pointer, which ersetzeKomponenteNachKlasse redirects to the new component
      // after a replacement.
      TAbstractKomp* unter = m_unterkomponenten[i].get();
      if (unter == nullptr) continue;
      std::string unterKlasse, unterSchluessel;
      int32_t unterIndex = 0;
      // The replacement is looked up under the identity the sub-component has before it is
      // exchanged.
      getKennungVon(unter, unterKlasse, unterIndex, unterSchluessel);
      if (leser->HatErsatz(unterKlasse, unterSchluessel, unterIndex))
        ersetzeKomponenteNachKlasse(unter, leser->LiesErsatz(unterKlasse, unterSchluessel, unterIndex));
      // Applies to the component now in the place, so a replacement receives its own configuration
      // too.
      if (unter) unter->wendeKonfigurationAn(leser);
    }
  }
  leser->Verlassen();
}

bool TUrKomp::getladeinfoZeile(Ladeinfo& info) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  if (!fs::is_directory(Pfade().SystemIconPfad, fehler)) return false;
  // Unless the picture name is fixed, it is derived from the type: "A.B" becomes "A_B".
  if (Kennung.BildnameFest == 0) m_bilddatei = ErsetzeAlle(Kennung.Typ.str(), ".", "_");
  std::unique_ptr<TBild> bild = NeuesBild(190, 80);
  if (!bild) return false;  // no drawing here: a batch run shows no load dialog
  const std::string quelle = Pfade().SystemIconPfad + m_bilddatei + ".bmp";
  if (fs::exists(quelle, fehler)) {
    if (!bild->Laden(quelle))
      MeldungsDialog(Format(_("Nicht ladbares Bitmap in vorhandener Datei %s"), {quelle}), mtInformation, mbOKOnly, 0,
                     mbOK);
  } else {
    // If the picture is missing, the expected file name is drawn instead, so the dialog shows
    // which one was sought.
    TZeichenflaeche& flaeche = bild->Zeichenflaeche();
    flaeche.SetzeSchrift("", 12, true);
    flaeche.Text(20, 20, m_bilddatei + ".bmp");
    flaeche.Text(20, 60, _("nicht gefunden!"));
  }
  const std::string ziel = Pfade().Temppfad + m_bilddatei + ".bmp";
  // The line refers to the copy in the temporary folder and is added only if that copy could be
  // written.
  if (bild->Speichern(ziel)) AddLadeinfoZeile(info, ziel);
  return false;
}
