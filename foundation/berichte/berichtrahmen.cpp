/*
 * Builds the XML document of a report and hands its file to the display. Opening a group makes its
 * container current, and SchreibeZeile writes into whichever container is current, so the order of
 * calls decides where a row lands. ErzeugeRahmen appends the title page and then the group
 * KopfFussZeile, which stays current afterwards; content therefore has to open a group of its own
 * first. The display job carries the file's name and not the document, so Speichere must come
 * before ZeigeBericht. ZeigeBerichtOhneTitelseite runs this whole sequence around a callback.
 */
#include "foundation/berichte/berichtrahmen.h"

#include <exception>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_DRAWING";
constexpr const char* TypSchalter = "LL_BOOLEAN";

const char* janein(bool wert) { return wert ? "T" : "F"; }

// A translated label with its colon, a blank and the value.
std::string beschriftet(const char* label, const std::string& wert) { return MitDoppelpunkt(_(label)) + " " + wert; }

// The texts joined by single blanks, empty ones left out.
std::string mitLeerzeichen(std::initializer_list<const std::string*> teile) {
  std::string text;
  for (const std::string* teil : teile) {
    if (teil->empty()) continue;
    // Testing the result instead of the position keeps a leading blank out when the first texts
    // are empty: "", "89073", "Ulm" gives "89073 Ulm".
    if (!text.empty()) text += ' ';
    text += *teil;
  }
  return text;
}

// The picture of roof area 1 from the photo-planning program, when the
// reports include it and that roof area of the project was planned; empty
// otherwise. A roof result that cannot be read leaves the picture out, with a
// line in the debug log, and the report is made all the same.
std::string pictavoBild(const TIniDatei& ini, const Projekt& projekt) {
  if (!ini.LiesBool("Drucken", "Pictavoactiv", false)) return {};
  TPictavoReader leser(1, false, Pfade().Gemeinsampfad, projekt.Ordner);
  if (!leser.HatDaten()) return {};
  // Only the reading is guarded here. A std::exception from the reader's constructor or from
  // HatDaten goes on to ErzeugeRahmen, which then returns false.
  try {
    leser.LeseDachflaeche();
  } catch (const std::exception& e) {
    DebugMeldung(std::string("Bericht ohne Dachbild: ") + e.what());
    return {};
  }
  return leser.Bilddatei();
}

}  // namespace

TXMLReport::TXMLReport(const Projekt& projekt)
    : m_projekt(projekt), m_dokument(std::make_shared<pugi::xml_document>()) {
  // The declaration is appended first because XML allows nothing before it. It names no encoding,
  // which XML reads as UTF-8, matching what Speichere writes.
  m_dokument->append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
  m_wurzel = m_dokument->append_child("Projektbericht");
}

void TXMLReport::neueGruppe(std::string_view name, const char* behaelter) {
  m_gruppe = m_wurzel.append_child("Gruppe");
  m_gruppe.append_child("Bezeichner").text().set(std::string(name).c_str());
  m_zeilenknoten = m_gruppe.append_child(behaelter);
}

void TXMLReport::NeueFeldergruppe(std::string_view name) { neueGruppe(name, "Felder"); }

void TXMLReport::NeueVariablengruppe(std::string_view name) { neueGruppe(name, "Variablen"); }

// Until a group has been opened the container is a null node, and XMLZeile then throws
// std::logic_error.
void TXMLReport::SchreibeZeile(std::string_view name, std::string_view wert, std::string_view typ) {
  m_schreiber.XMLZeile(m_zeilenknoten, name, wert, typ);
}

bool TXMLReport::ErzeugeRahmen() {
  try {
    if (!m_ohneTitelseite) {
      // Built by hand because neueGruppe names its element "Gruppe"; the rows still reach Felder
      // through m_zeilenknoten.
      m_gruppe = m_wurzel.append_child("Titelseite");
      m_gruppe.append_child("Bezeichner").text().set("Titelseite");
      m_zeilenknoten = m_gruppe.append_child("Felder");
      schreibeTitelseite();
    }
    NeueVariablengruppe("KopfFussZeile");
    schreibeKopfFussZeile();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TXMLReport::schreibeTitelseite() {
  const bool ohnePlaner = PlanerLeer(m_projekt);
  const bool ohneBauvorhaben = BauvorhabenLeer(m_projekt);
  const std::vector<std::string>& kommentar = m_projekt.Kommentar;
  if (ohnePlaner && ohneBauvorhaben && kommentar.empty()) {
    // The layout's title page needs rows of each kind to lay out even an
    // empty page.
    for (const char* name : {"Zwischentitel", "Zwischentitel2", "text", "leer"}) SchreibeZeile(name, "", TypText);
    return;
  }
  if (!ohnePlaner) schreibeKontakt(N_("Planer"), m_projekt.Planer);
  if (!ohneBauvorhaben) schreibeKontakt(N_("Bauvorhaben"), m_projekt.Bauvorhaben);
  if (kommentar.empty()) return;
  SchreibeZeile("Zwischentitel", _("Kommentar"), TypText);
  SchreibeZeile("Zwischentitel2", kommentar.front(), TypText);
  SchreibeZeile("Zwischentitel2", "", TypText);
  // The first line already stands as a Zwischentitel2 row, so the loop starts at 1: a comment of
  // "A", "B", "C" gives "A" there and "B" and "C" as text rows.
  for (size_t i = 1; i < kommentar.size(); ++i) SchreibeZeile("text", kommentar[i], TypText);
  SchreibeZeile("text", "", TypText);
  SchreibeZeile("leer", ".", TypText);
  SchreibeZeile("leer", "", TypText);
}

// Empty fields still give their rows: a missing second name leaves an empty Zwischentitel2, a
// missing phone number its bare label. Only the contact person's block is dropped as a whole. The
// heading is translated in here, so callers mark it with N_ instead of passing it through _.
void TXMLReport::schreibeKontakt(std::string_view ueberschrift, const Kontaktdetails& kontakt) {
  const auto& t = kontakt.Texte;
  const auto zeile = [this](const char* name, const std::string& wert) { SchreibeZeile(name, wert, TypText); };
  const auto absatz = [&] {
    zeile("text", "");
    zeile("leer", ".");
    zeile("leer", "");
  };
  zeile("Zwischentitel", Uebersetze(ueberschrift));
  zeile("Zwischentitel2", t[kfName1]);
  zeile("Zwischentitel2", t[kfName2]);
  zeile("Zwischentitel2", "");
  zeile("text", t[kfStrasse]);
  zeile("text", mitLeerzeichen({&t[kfLand], &t[kfPLZ], &t[kfOrt]}));
  // The person's name decides: a form of address without a name is not printed.
  if (!t[kfAnsprechpartner].empty()) {
    absatz();
    zeile("text", MitDoppelpunkt(_("Ansprechpartner")));
    zeile("text", t[kfAnrede] + " " + t[kfAnsprechpartner]);
  }
  absatz();
  zeile("text", beschriftet(N_("Telefon"), t[kfTelefon]));
  zeile("text", beschriftet(N_("Telefax"), t[kfTelefax]));
  zeile("text", beschriftet(N_("E-Mail"), t[kfEmail]));
  zeile("text", "");
}

void TXMLReport::schreibeKopfFussZeile() {
  const TPfade& pfade = Pfade();
  std::string zeile1, zeile2;
  LeseKopfzeilen(zeile1, zeile2);
  const TIniDatei ini(ProgrammIniDatei());
  const std::string firmenlogo = ini.LiesString("Drucken", "Firmenlogo", "");
  const bool logoZeigen = ini.LiesBool("Drucken", "FirmenlogoAnzeigen", true);
  // Two tests feed two pairs of variables: the setting alone governs Bild1, the setting and an
  // existing file together govern Logo. With the setting on and the file missing, Bild1Anzeigen is
  // "T" and Bild1 holds the configured name, while LogoAnzeigen is "F" and Logo is "-".
  const bool logoVorhanden = logoZeigen && IstDatei(firmenlogo);
  // A contact without a picture names none, rather than the pictures folder.
  const std::string& bild = m_projekt.Bauvorhaben.Texte[kfBild];
  // The name is joined without a separator, so Bilderpfad has to end in one.
  const std::string bauvorhabenBild =
      BauvorhabenLeer(m_projekt) || bild.empty() ? std::string() : pfade.Bilderpfad + bild;

  SchreibeZeile("Hintergrundbild", pfade.BinBilderpfad + "hintergrundbild.jpg", TypBild);
  SchreibeZeile("Projekttitel", MitDoppelpunkt(_("Projektbericht")) + " " + m_projekt.Name, TypText);
  SchreibeZeile("QuelVersion", ProgrammTitel() + " " + ReleaseText(), TypText);
  SchreibeZeile("Name1", zeile1, TypText);
  SchreibeZeile("Name2", zeile2, TypText);
  SchreibeZeile("Projektname", m_projekt.Name, TypText);
  SchreibeZeile("Variantenname", m_variantenname, TypText);
  SchreibeZeile("Seite", _("Seite"), TypText);
  SchreibeZeile("von", _("von"), TypText);
  SchreibeZeile("Titel", m_titel ? "1" : "0", "LL_NUMERIC");
  SchreibeZeile("Bild1Anzeigen", janein(logoZeigen), TypSchalter);
  SchreibeZeile("Bild1", logoZeigen ? firmenlogo : std::string(), TypBild);
  SchreibeZeile("Bild2", bauvorhabenBild, TypBild);
  SchreibeZeile("Bild3", "", TypBild);
  // Switched off, without data or unreadable, the roof picture comes back as an empty name, so
  // Bild4Anzeigen can follow from the name alone.
  const std::string dachBild = pictavoBild(ini, m_projekt);
  SchreibeZeile("Bild4Anzeigen", janein(!dachBild.empty()), TypSchalter);
  SchreibeZeile("Bild4", dachBild, TypBild);
  SchreibeZeile("LogoAnzeigen", janein(logoVorhanden), TypSchalter);
  SchreibeZeile("Logo", logoVorhanden ? firmenlogo : std::string("-"), TypBild);
}

// Needs SetXmlDatei first: with an empty name no file can be opened and the result is false. An
// existing file is overwritten.
bool TXMLReport::Speichere() const {
  return m_dokument->save_file(m_xmlDatei.c_str(), "\t", pugi::format_default, pugi::encoding_utf8);
}

bool TXMLReport::ZeigeBericht(bool xmlLoeschen) { return ZeigeBerichtAn(Berichtauftrag(), xmlLoeschen); }

TBerichtauftrag TXMLReport::Berichtauftrag() const {
  const TPfade& pfade = Pfade();
  TBerichtauftrag auftrag;
  auftrag.XmlDatei = m_xmlDatei;
  auftrag.Projektdatei = m_projektdatei;
  auftrag.Sprache = pfade.Sprache;
  auftrag.Exportordner = FileHelper::CombinePath(m_projekt.Ordner, "Projektbericht");
  auftrag.Variantenname = m_variantenname;
  auftrag.HilfeKnopf = true;
  auftrag.Hilfedatei = pfade.Vorschauhilfedatei;
  auftrag.Hilfekontext = 1;
  return auftrag;
}

// Three failures lead to the same message: ErzeugeRahmen returns false, the content throws a
// std::exception, or Speichere returns false. The content is not called when the frame has failed.
bool ZeigeBerichtOhneTitelseite(const Projekt& projekt, const std::string& layout, const std::string& xmlDatei,
                                const std::string& variantenname,
                                const std::function<void(TXMLReport&)>& schreibeInhalt) {
  TXMLReport bericht(projekt);
  bericht.SetProjektdatei(MitPfadtrenner(Pfade().Programmpfad) + "Reports/" + layout);
  bericht.SetXmlDatei(MitPfadtrenner(Pfade().Temppfad) + xmlDatei);
  bericht.SetVariantenname(variantenname);
  bericht.SetOhneTitelseite(true);
  bool geschrieben = false;
  try {
    if (bericht.ErzeugeRahmen()) {
      schreibeInhalt(bericht);
      geschrieben = bericht.Speichere();
    }
  } catch (const std::exception&) {
    geschrieben = false;
  }
  if (!geschrieben) {
    ZeigeNachricht(_("Der Projektbericht kann nicht gestartet werden."));
    return false;
  }
  // The data file serves this preview only, so it is handed over for deletion. A result of true
  // says that the file was written; the display's own result is not passed on.
  bericht.ZeigeBericht(true);
  return true;
}
