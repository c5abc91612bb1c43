/*
 * Holds a table of relative weights that other components fetch, and fills it with a default for a
 * multi-family house. init registers the table as the parameter block, setzedefaultwerte writes it
 * in mode 0, and getparams copies it into a record of the caller. The remaining methods describe
 * the profile to the library list, the report, the dialog and the file management. The offsets
 * LastgangWochentage, LastgangMonate and LastgangFaktor divide the one array into its parts, so
 * writers and readers must use the same layout.
 */
#include "plugins/presetlib/lastgang.h"

#include <algorithm>

#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/presetlib/berichtbildsichern.h"

namespace {

// Agrees with the row of TLastgang in the class table of presetlib.cpp.
constexpr int32_t Klassenindex = 22;

// The draw of a multi-family house in percent of its peak hour: rows Monday
// to Friday, Saturday, Sunday.
constexpr double Werktag[24] = {10.04, 10.04, 10.04, 20.08, 20.08, 39.96, 60.04, 100,   100,   79.92, 50,    39.96,
                                60.04, 79.92, 50,    30.12, 30.12, 50,    60.04, 60.04, 50,    39.96, 20.08, 20.08};
constexpr double Samstag[24] = {11.16, 11.16, 11.16, 11.16, 11.16, 11.16, 22.32, 44.42, 66.74, 66.74, 55.58, 33.49,
                                55.58, 66.74, 66.74, 55.58, 55.58, 100,   77.9,  44.42, 44.42, 22.32, 22.32, 22.32};
constexpr double Sonntag[24] = {0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.98, 1.47, 2.93, 2.93, 3.9,
                                3.9,  3.42, 2.44, 1.95, 2.44, 2.93, 2.93, 1.95, 1.95, 0.98, 0.98, 0.98};
// More in winter than in summer.
constexpr double Monate[12] = {100, 100, 90.91, 90.91, 81.82, 81.82, 72.73, 81.82, 81.82, 90.91, 90.91, 100};

}  // namespace

void TLastgang::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdKompNonUI::init(voll, name, fenster, owner, x, y);
  // Block and size are set even when voll is false, since both describe the member m_profil and
  // must change together with its type.
  Parameterblock = &m_profil;
  Kennung.Parametergroesse = sizeof m_profil;
  m_anzeigeflag = false;
  // Without voll the identity fields are left as the base class set them.
  if (!voll) return;
  Kennung.Klassengruppe = "Lastgang";
  Kennung.Klassenname = "TLastgang";
  Kennung.Klassenindex = Klassenindex;
  Kennung.Name = "Mehrfamilienhaus";
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
  Kennung.Auswaehlbar = 1;
}

void TLastgang::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKompNonUI::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  std::array<double, LastgangWerte>& w = m_profil.Werte;
  // Days 0 to 4 share the weekday row, day 5 is Saturday and day 6 Sunday. Saturday's hour 17
  // lands at 5 * 24 + 17 = 137 and gets 100.
  for (int32_t tagesart = 0; tagesart < 7; ++tagesart) {
    const double* zeile = tagesart < 5 ? Werktag : tagesart == 5 ? Samstag : Sonntag;
    std::copy(zeile, zeile + 24, w.begin() + tagesart * 24);
  }
  // Equal weights up to, but not including, LastgangMonate, so by default no weekday outweighs
  // another.
  std::fill(w.begin() + LastgangWochentage, w.begin() + LastgangMonate, 100.0);
  std::copy(std::begin(Monate), std::end(Monate), w.begin() + LastgangMonate);
  w[LastgangFaktor] = 1.0;
}

void TLastgang::getparams(TSatz daten) {
  // The caller gets a copy; if empfangeSatz yields null, nothing is written.
  if (auto* profil = empfangeSatz<TLastgangProfil>(daten)) *profil = m_profil;
}

bool TLastgang::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  return true;
}

// Adds exactly one cell, matching the single column from getladeinfoKopf; a further column needs a
// change in both.
bool TLastgang::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Name.str());
  return true;
}

// Leaves bereit as the caller set it.
void TLastgang::vorausrechne(void*, bool&, void*) {}

void TLastgang::SchreibeBericht(pugi::xml_node& bericht) {
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber schreiber;
  schreiber.XMLZeile(felder, "Titel", _("Lastgangprofil"), "LL_TEXT");
  schreiber.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  schreiber.XMLZeileErgaenzen("leer1", "=", "LL_TEXT");
  schreiber.XMLTextWertErgaenzen(MitDoppelpunkt(_("Profil")), Uebersetze(Kennung.Name.str()));
}

void TLastgang::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TLastgangDlg", *this, code, daten);
}

// flag is set after the base call, so the result is true whatever the base class decided.
void TLastgang::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKompNonUI::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

// The base class fills the record first; the folder is then replaced, so the order matters.
void TLastgang::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdKompNonUI::getVerwaltungsrec(rec);
  rec.Ordner = Lastgangordner();
}
