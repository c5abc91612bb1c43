/*
 * Turns a saved report XML into a PDF and shows it in a modal preview. ZeigeBericht fills the
 * shared driver from the order and calls ZeigeVorschau, which loads the rows, fixes the file name,
 * renders and finally deletes the file. Rows, typeset pages, output mode and preview path live in
 * the driver, so the steps build on each other: LadeXml before Drucke, and Vorschaudatei before
 * Drucke in preview mode. The preview window calls back into the same driver to export. Freeing
 * the driver also restores the translation language.
 */
#include "app/fenster/vorschau/druckobjekt.h"

#include <QApplication>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include <pugixml.hpp>

#include "app/fenster/dateiwahl.h"
#include "app/fenster/desktopdienst.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "app/renderer/berichtlayout.h"
#include "app/renderer/berichtmaler.h"
#include "app/renderer/berichtsatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"

namespace fs = std::filesystem;

namespace {

// Owned through DruckObjekt and GibDruckObjektFrei; the destructor resets it, so the next
// DruckObjekt call creates a fresh driver.
TPrintObject* g_druckobjekt = nullptr;

void meldeFehler(const std::string& grund) {
  MeldungsDialog(_("Der Projektbericht kann nicht gestartet werden. Fehler: ") + grund, mtWarning, mbOKOnly, 0, mbOK);
}

// The error_code overload does not throw on a file system error; such a path counts as not
// existing.
bool existiert(const std::string& pfad) {
  std::error_code fehler;
  return fs::exists(pfad, fehler);
}

}  // namespace

TPrintObject& DruckObjekt() {
  if (!g_druckobjekt) g_druckobjekt = new TPrintObject;
  return *g_druckobjekt;
}

void GibDruckObjektFrei() { delete g_druckobjekt; }

TPrintObject::TPrintObject() = default;

TPrintObject::~TPrintObject() {
  if (m_spracheGesetzt) SetzeUebersetzungssprache(m_ersteSprache);
  // Compared first, because a driver created elsewhere must not clear the pointer to the shared
  // one.
  if (g_druckobjekt == this) g_druckobjekt = nullptr;
}

void TPrintObject::SetSprache(const std::string& sprache) {
  // Only the first call remembers the language to return to. Going from "de" to "en" and then "fr"
  // still restores "de".
  if (!m_spracheGesetzt) {
    m_ersteSprache = Uebersetzungssprache();
    m_spracheGesetzt = true;
  }
  m_sprache = sprache;
  SetzeUebersetzungssprache(sprache);
}

void TPrintObject::SetExportordner(const std::string& ordner) {
  m_exportordner = ordner.empty() ? ordner : MitPfadtrenner(ordner);
  std::error_code fehler;
  // A failure is ignored here because Exportordner checks the folder on each call and falls back
  // when it is not there.
  if (!m_exportordner.empty()) fs::create_directories(m_exportordner, fehler);
}

std::string TPrintObject::Exportordner() const {
  std::error_code fehler;
  if (!m_exportordner.empty() && fs::is_directory(m_exportordner, fehler)) return m_exportordner;
  // The program folder is read-only at run time: the fallback lies in the
  // temporary working folder.
  const std::string ersatz = MitPfadtrenner(Pfade().Temppfad) + "Projektbericht/";
  fs::create_directories(ersatz, fehler);
  return ersatz;
}

// Old rows and pages are dropped before reading, so a failed load does not leave the previous
// report behind.
void TPrintObject::LadeXml() {
  m_zeilen.Clear();
  m_satz.reset();
  pugi::xml_document dokument;
  const std::optional<std::string> text = LeseTextdatei(m_xmlDatei);
  // A default-constructed parse result counts as failed, so a missing file and malformed XML both
  // end in the exception below, which tells them apart by text.
  const pugi::xml_parse_result ergebnis =
      text ? dokument.load_buffer(text->data(), text->size()) : pugi::xml_parse_result();
  if (!ergebnis)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Berichtsdatei %s kann nicht gelesen werden: %s",
                             {m_xmlDatei, !text ? _("die Datei fehlt") : std::string(ergebnis.description())});
  const pugi::xml_node wurzel = dokument.child("Projektbericht");
  if (!wurzel)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Berichtsdatei %s hat keine Wurzel \"Projektbericht\"",
                             {m_xmlDatei});
  TZeilenList zeilen = LiesZeilen(wurzel, TZeilenAuswahl::FelderUndVariablen);
  if (!m_werteUebersetzen) {
    m_zeilen = std::move(zeilen);
    return;
  }
  // Every value through the catalogue; a value without translation (numbers,
  // dates, file names, a lone ":") comes back as written.
  for (int i = 0; i < zeilen.Count(); ++i) {
    // Works on a copy of the row, which is then moved into m_zeilen with its translated values.
    TZeile zeile = zeilen.Zeile(i);
    for (int e = 0; e < zeile.Anzahl(); ++e) zeile.SetzeWert(e, Uebersetze(zeile.Wert(e)));
    m_zeilen.AddZeile(std::move(zeile));
  }
}

std::string TPrintObject::Vorschaudatei() {
  const std::string ordner = Exportordner();
  std::string name = DateinameOhneEndung(m_projektdatei) + ".pdf";
  // Each failed deletion puts one more "a" in front and tries again: "Bericht.pdf" locked gives
  // "aBericht.pdf", then "aaBericht.pdf". After a successful deletion the name is free and the
  // loop ends.
  while (existiert(ordner + name)) {
    std::error_code fehler;
    if (!fs::remove(ordner + name, fehler) || fehler) name.insert(0, "a");
  }
  m_vorschaudatei = ordner + name;
  return m_vorschaudatei;
}

// Trim removes the joining blank when the variant has no name, so the file name does not start
// with a space.
std::string TPrintObject::Exportdatei() const {
  return Exportordner() + GueltigerDateiname(Trim(m_variantenname + " " + DateinameOhneEndung(m_projektdatei))) +
         ".pdf";
}

std::optional<std::string> TPrintObject::Exportziel() const {
  const std::string datei = Exportdatei();
  if (!existiert(datei)) return datei;
  return WaehleSpeicherdatei(
      QApplication::activeWindow(), "SpeichernDialog",
      Format(_("%s ist schon gespeichert. Speichern unter..."), {fs::path(datei).filename().string()}), datei,
      _("PDF-Dateien (*.pdf)"));
}

// Renders first and writes second. In preview mode the target is the path left by Vorschaudatei;
// in "RTF" mode it is chosen here.
bool TPrintObject::Drucke() {
  std::string ziel = m_vorschaudatei;
  if (IstRtf()) {
    const std::optional<std::string> gewaehlt = Exportziel();
    // The user cancelled, so this ends without an error message, though the result is false as
    // after a failure.
    if (!gewaehlt) return false;
    ziel = *gewaehlt;
  }
  try {
    const TBerichtLayout layout = LadeBerichtLayout(m_projektdatei);
    // Replaces the previous pages, so a pointer obtained from Satz() earlier is invalid
    // afterwards. If the layout or the typesetting throws, the old pages stay.
    m_satz = std::make_unique<TBerichtsatz>(layout, m_zeilen);
  } catch (const std::exception& fehler) {
    meldeFehler(fehler.what());
    return false;
  }
  // An empty target means that Vorschaudatei has not run yet.
  if (ziel.empty() || !SchreibePdf(*m_satz, ziel)) {
    meldeFehler(Format(_("Die Datei %s kann nicht geschrieben werden"), {ziel}));
    return false;
  }
  if (IstRtf()) zeigePdf(ziel);
  return true;
}

// The saved PDF in the desktop's viewer; without one the user learns where
// it lies and may open its folder instead.
void TPrintObject::zeigePdf(const std::string& datei) const {
  if (OeffneMitDesktop(datei)) return;
  const std::string text = Format(
      _("Der Bericht wurde gespeichert unter:\r\n%s\r\n\r\nEs lieSZ sich kein Programm starten, das ihn zeigt. Soll "
        "sein Ordner geoEffnet werden?"),
      {datei});
  if (MeldungsDialog(text, mtInformation, mbYesNo, 0, mbYes) == mrYes) OeffneMitDesktop(Exportordner());
}

std::string TPrintObject::ErstelleVorschau() {
  try {
    LadeXml();
  } catch (const std::exception& fehler) {
    meldeFehler(fehler.what());
    return {};
  }
  // The driver may still be in "RTF" mode from an earlier export, which would send Drucke to the
  // export file.
  SetAusgabeart("Preview");
  Vorschaudatei();
  return Drucke() ? m_vorschaudatei : std::string();
}

bool TPrintObject::ZeigeVorschau() {
  const std::string datei = ErstelleVorschau();
  const bool gezeigt = !datei.empty() && existiert(datei);
  if (gezeigt) {
    // The window refers to this driver and copies from the preview file when saving, so the file
    // is deleted only after the modal call has returned.
    TFMPreview vorschau(*this);
    vorschau.SetVorschaudatei(datei);
    vorschau.SetSprache(m_sprache);
    vorschau.SetKnoepfe(m_knoepfe);
    vorschau.SetHilfedatei(m_hilfedatei);
    vorschau.SetHilfekontext(m_hilfekontext);
    ZeigeModal(vorschau);
  }
  // Also covers a file name that was returned but whose file is not there; the removal error is
  // ignored.
  if (!datei.empty()) {
    std::error_code fehler;
    fs::remove(datei, fehler);
  }
  return gezeigt;
}

bool TVorschauBerichtanzeige::ZeigeBericht(const TBerichtauftrag& auftrag) {
  TPrintObject& druck = DruckObjekt();
  druck.SetXmlDatei(auftrag.XmlDatei);
  druck.SetProjektdatei(auftrag.Projektdatei);
  // SetSprache is called even without a language in the order, with the current one, so m_sprache
  // is set for the preview window.
  druck.SetSprache(auftrag.Sprache.empty() ? Uebersetzungssprache() : auftrag.Sprache);
  druck.SetExportordner(auftrag.Exportordner);
  druck.SetVariantenname(auftrag.Variantenname);
  druck.SetHilfeKnopf(auftrag.HilfeKnopf);
  druck.SetHilfedatei(auftrag.Hilfedatei);
  druck.SetHilfekontext(auftrag.Hilfekontext);
  druck.SetWerteUebersetzen(auftrag.WerteUebersetzen);
  const bool gezeigt = druck.ZeigeVorschau();
  // Restores the translation language and discards all settings, so nothing from this order
  // carries over to the next.
  GibDruckObjektFrei();
  return gezeigt;
}
