#include "tools/bildschirme/berichtsbildschirme.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/fenster/vorschau/druckobjekt.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "app/projekte/projektmanager.h"
#include "app/renderer/berichtlayout.h"
#include "app/renderer/berichtmaler.h"
#include "app/renderer/berichtsatz.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "tools/bildschirme/bildschirme.h"

namespace fs = std::filesystem;

namespace {

std::string layout(const char* name) { return MitPfadtrenner(Pfade().Programmpfad) + "Reports/" + name; }

// The header and footer variables of a report of the example's project.
void schreibeKopfFussZeile(pugi::xml_node wurzel, const std::string& projekt, const std::string& variante) {
  pugi::xml_node gruppe = wurzel.append_child("Gruppe");
  gruppe.append_child("Bezeichner").text() = "KopfFussZeile";
  pugi::xml_node variablen = gruppe.append_child("Variablen");
  TBerichtSchreiber s;
  s.XMLZeile(variablen, "Projekttitel", _("Projektbericht") + ": " + projekt, "LL_TEXT");
  s.XMLZeile(variablen, "Name1", "-", "LL_TEXT");
  s.XMLZeile(variablen, "Name2", "-", "LL_TEXT");
  s.XMLZeile(variablen, "Projektname", projekt, "LL_TEXT");
  s.XMLZeile(variablen, "Variantenname", variante, "LL_TEXT");
  s.XMLZeile(variablen, "Seite", _("Seite"), "LL_TEXT");
  s.XMLZeile(variablen, "von", _("von"), "LL_TEXT");
  s.XMLZeile(variablen, "Titel", "0", "LL_NUMERIC");
  s.XMLZeile(variablen, "LogoAnzeigen", "F", "LL_BOOLEAN");
  s.XMLZeile(variablen, "Logo", "-", "LL_DRAWING");
}

void schreibeKomponenten(TAbstractKomp& komponente, pugi::xml_node wurzel) {
  TAbstractKomp* kind = nullptr;
  komponente.ersteUnterkomponente(kind);
  if (kind == nullptr) komponente.naechsteUnterkomponente(kind);
  while (kind != nullptr) {
    kind->SchreibeBericht(wurzel);
    schreibeKomponenten(*kind, wurzel);
    komponente.naechsteUnterkomponente(kind);
  }
}

// Saves the document and renders it through the layout into the PDF.
void rendere(const pugi::xml_document& dokument, const std::string& xml, const std::string& vorlage,
             const std::string& pdf) {
  if (!dokument.save_file(xml.c_str())) throw std::runtime_error(xml + " kann nicht geschrieben werden");
  TPrintObject druck;
  druck.SetXmlDatei(xml);
  druck.LadeXml();
  TBerichtsatz satz(LadeBerichtLayout(vorlage), druck.Zeilen());
  if (!SchreibePdf(satz, pdf)) throw std::runtime_error(pdf + " kann nicht geschrieben werden");
}

}  // namespace

void Berichtsbildschirme(TMainForm& f, TBildschirmAufnahme& a) {
  const std::string projekt = f.GibProjektManager()->AktuellesProjekt()->Name;
  TVarForm* fenster = f.AktiveVariante();
  const std::string variante = DateinameOhneEndung(fenster->Variante().Variantendatei());
  const std::string temp = MitPfadtrenner(Pfade().Temppfad);

  // The documentation: the system's and every component's section.
  pugi::xml_document doku;
  pugi::xml_node wurzel = doku.append_child("Projektbericht");
  schreibeKopfFussZeile(wurzel, projekt, variante);
  TAbstractKomp& anlage = *fenster->Variante().Anlage();
  anlage.SchreibeBericht(wurzel);
  schreibeKomponenten(anlage, wurzel);
  rendere(doku, temp + "Dokumentation.xml", layout("Planerunterlagen.lst"), a.Ablage("Planerunterlagen.pdf"));

  // The economy report, from the table the economy report writes.
  pugi::xml_document wirtschaft;
  wurzel = wirtschaft.append_child("Projektbericht");
  schreibeKopfFussZeile(wurzel, projekt, variante);
  pugi::xml_node gruppe = wurzel.append_child("Gruppe");
  gruppe.append_child("Bezeichner").text() = "Tabelle";
  pugi::xml_node felder = gruppe.append_child("Felder");
  TBerichtSchreiber s;
  auto zeile = [&](const std::string& text, const std::string& wert) {
    s.XMLZeile(felder, "Text", text, "LL_TEXT");
    s.XMLZeileErgaenzen("Wert", wert, "LL_TEXT");
  };
  s.XMLZeile(felder, "Titel", _("Wirtschaftlichkeitsberechnung"), "LL_TEXT");
  s.XMLZeile(felder, "Zwischentitel", _("Anlage"), "LL_TEXT");
  s.XMLZeileErgaenzen("Text", _("Ertrag des Systems:") + " ", "LL_TEXT");
  s.XMLZeileErgaenzen("Wert", "2.134,56 kWh", "LL_TEXT");
  zeile(_("BezugsflaEche:"), "5,00 m²");
  zeile(" ", " ");
  s.XMLZeile(felder, "TextF", _("Kapitalwert:"), "LL_TEXT");
  s.XMLZeileErgaenzen("WertF", "-1.234 EUR", "LL_TEXT");
  s.XMLZeile(felder, "TextF", _("Amortisationszeit:"), "LL_TEXT");
  s.XMLZeileErgaenzen("WertF", _("Keine Amortisation"), "LL_TEXT");
  const std::string xml = temp + "Economy.xml";
  rendere(wirtschaft, xml, layout("Economy.lst"), a.Ablage("Economy.pdf"));

  // The preview on the economy report.
  TPrintObject druck;
  druck.SetXmlDatei(xml);
  druck.SetProjektdatei(layout("Economy.lst"));
  druck.SetExportordner(temp + "Projektbericht");
  druck.SetVariantenname(variante);
  const std::string vorschau = druck.ErstelleVorschau();
  if (vorschau.empty()) throw std::runtime_error("keine Vorschau des Wirtschaftlichkeitsberichts");
  TFMPreview fenster_(druck, &f);
  fenster_.SetVorschaudatei(vorschau);
  fenster_.SetKnoepfe(druck.Knoepfe());
  fenster_.setWindowState(Qt::WindowNoState);
  fenster_.resize(1100, 820);
  a.Bild(fenster_);
  fs::remove(vorschau);
}
