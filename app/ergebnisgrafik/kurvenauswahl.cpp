/*
 * Builds the component tree from the structure block of a result file and keeps named column
 * selections in an ini file. LeseStrukturzeilen supplies the lines, and BaueStrukturbaum hands
 * them to the recursive BaueBaum, whose calls share one line counter and one column counter by
 * reference. Selections travel as short names: GewaehlteKurznamen collects them for saving, and
 * MarkiereKurznamen applies loaded ones to a column list, so they do not depend on column
 * positions.
 */
#include "app/ergebnisgrafik/kurvenauswahl.h"

#include <algorithm>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/ergebniszeilen.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr size_t Zeilenlaenge = 255;

// Only the line is converted to capitals, so the name must be passed in capitals.
bool istStrukturgrenze(std::string_view zeile, const char* name) { return Grossbuchstaben(Feld(zeile, 1)) == name; }

bool istErgebniszeile(std::string_view zeile, int tiefe) {
  const std::string_view feld = Feld(zeile, tiefe);
  return !feld.empty() && feld.front() == ':';
}

}  // namespace

// Two TABs before a designation give 3. A result line has the same depth as the component it
// belongs to, which is why BaueBaum tells the two apart by the colon.
int Einruecktiefe(std::string_view zeile) {
  const int felder = AnzahlFelder(zeile, '\t');
  for (int n = 1; n <= felder; ++n)
    if (!Feld(zeile, n).empty()) return n;
  return 0;
}

std::string OhneAnfuehrungszeichen(std::string_view text) {
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    // The text "a"b" loses just its leading quote, because the next quote found is not the last
    // character.
    if (const size_t quote = text.find('"'); quote != std::string_view::npos && quote + 1 == text.size())
      text.remove_suffix(1);
  }
  return std::string(text);
}

bool IstKollektorMaximum(const std::string& kurzname) {
  for (const char* name : {"T-KK RL Max", "T-Koll Max"})
    if (kurzname == name || kurzname == Uebersetze(name)) return true;
  return kurzname.find("T-Koll Max") != std::string::npos;
}

bool LeseStrukturzeilen(const std::string& datei, std::vector<std::string>& zeilen) {
  zeilen.clear();
  TErgebniszeilenleser leser(datei);
  if (!leser.Offen()) return false;
  std::string_view zeile;
  bool imBlock = false;
  while (leser.Naechste(zeile)) {
    if (!imBlock) {
      imBlock = istStrukturgrenze(zeile, "STRUKTUR ANFANG");
      continue;
    }
    if (istStrukturgrenze(zeile, "STRUKTUR ENDE")) return true;
    zeilen.push_back(Utf8Anfang(zeile, Zeilenlaenge));
  }
  // The end line was not found, so the lines gathered so far are dropped and no partial block
  // reaches the caller.
  zeilen.clear();
  return false;
}

bool BaueBaum(TStrukturknoten& eltern, const std::vector<std::string>& zeilen, size_t& zeile, size_t& spalte,
              size_t anzahlSpalten) {
  if (zeile >= zeilen.size()) return true;
  const int tiefe = Einruecktiefe(zeilen[zeile]);
  TStrukturknoten knoten;
  knoten.Text = OhneAnfuehrungszeichen(Feld(zeilen[zeile], tiefe));
  ++zeile;
  bool vollstaendig = true;
  while (zeile < zeilen.size() && istErgebniszeile(zeilen[zeile], tiefe)) {
    // The block names a column beyond the list. The flag ends the loops of all calling levels,
    // while the components built so far stay in the tree.
    if (spalte >= anzahlSpalten) {
      vollstaendig = false;
      break;
    }
    knoten.Spalten.push_back(spalte++);
    ++zeile;
  }
  // Each call consumes at least its own line, so the loop ends. The test for a depth above 0 keeps
  // a line without fields from taking all following lines as its children.
  while (vollstaendig && zeile < zeilen.size() && tiefe > 0 && Einruecktiefe(zeilen[zeile]) > tiefe)
    vollstaendig = BaueBaum(knoten, zeilen, zeile, spalte, anzahlSpalten);
  // Decided after the subtree is read: a hidden component's lines and columns must be counted, or
  // later components would get the wrong columns.
  if (knoten.Text != "--") eltern.Kinder.push_back(std::move(knoten));
  return vollstaendig;
}

bool BaueStrukturbaum(const std::vector<std::string>& zeilen, size_t anzahlSpalten, TStrukturknoten& wurzel) {
  wurzel = {};
  for (size_t i = 0; i < anzahlSpalten; ++i) wurzel.Spalten.push_back(i);
  size_t zeile = 0, spalte = 0;
  // A single call builds the component of the first line with everything deeper below it; it stops
  // at the next line of the same or a smaller depth.
  return BaueBaum(wurzel, zeilen, zeile, spalte, anzahlSpalten);
}

std::vector<std::string> GewaehlteKurznamen(const std::vector<TErgSpalte>& spalten) {
  std::vector<std::string> namen;
  for (const TErgSpalte& s : spalten)
    if (s.Gewaehlt != 0) namen.push_back(s.Kurzname);
  return namen;
}

// Sets marks without clearing any, so columns chosen earlier stay chosen.
void MarkiereKurznamen(std::vector<TErgSpalte>& spalten, const std::vector<std::string>& namen) {
  for (const std::string& name : namen)
    for (TErgSpalte& s : spalten)
      if (GleichOhneGross(s.Kurzname, name)) s.Gewaehlt = 1;
}

std::string AnzeigeeinheitDerSpalte(const TErgSpalte& spalte) {
  std::string einheit;
  if (spalte.Einheit == "Wh/mQUU")
    einheit = EinheitVonGroesse(spalte.Kurzname.find("G-W") != std::string::npos ? "specIrr" : "W_Flaeche");
  else
    einheit = ErgEinheitText(spalte.Einheit);
  return Uebersetze(einheit);
}

int VergleicheListentexte(std::string_view a, std::string_view b) {
  return Grossbuchstaben(a).compare(Grossbuchstaben(b));
}

std::string GrafIniDatei() { return ProgrammBenutzerOrdner() + "/graf.ini"; }

std::vector<std::string> GespeicherteAuswahlen(const TIniDatei& ini) {
  std::vector<std::string> namen = ini.LiesSektionen();
  std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
    return VergleicheListentexte(a, b) < 0;
  });
  return namen;
}

std::vector<std::string> LadeAuswahl(const TIniDatei& ini, const std::string& name) {
  // A negative count is treated as 0.
  const int32_t anzahl = std::max(ini.LiesInteger(name, "count", 0), 0);
  std::vector<std::string> namen;
  for (int32_t k = 0; k < anzahl && ini.SektionVorhanden(name); ++k)
    namen.push_back(ini.LiesString(name, "K" + std::to_string(k), ""));
  return namen;
}

void SpeichereAuswahl(TIniDatei& ini, const std::string& name, const std::vector<std::string>& kurznamen) {
  ini.SammleAenderungen();
  // Removes keys left from a longer selection: if five names were saved and three follow, K3 and
  // K4 would otherwise remain.
  ini.LoescheSektion(name);
  ini.SchreibeInteger(name, "count", static_cast<int32_t>(kurznamen.size()));
  for (size_t k = 0; k < kurznamen.size(); ++k) ini.SchreibeString(name, "K" + std::to_string(k), kurznamen[k]);
  ini.Speichern();
}

bool IstGueltigerAuswahlname(const std::string& name) {
  return !Trim(name).empty() && name.find_first_of("[]\r\n") == std::string::npos;
}

std::string SpeichereAuswahlMitNachfrage(TIniDatei& ini, const std::string& vorschlag,
                                         const std::vector<std::string>& kurznamen, const TNamensfrage& frage) {
  std::string name = vorschlag;
  if (!frage(_("Kurvenauswahl speichern"), _("Bitte geben Sie eine Bezeichnung fuEr die Kurvenauswahl ein"),
             GespeicherteAuswahlen(ini), name, true))
    return {};
  // A name not yet in use needs no consent, and the first pass of the loop saves it.
  bool ueberschreiben = !ini.SektionVorhanden(name);
  for (;;) {
    if (ueberschreiben || !ini.SektionVorhanden(name)) {
      SpeichereAuswahl(ini, name, kurznamen);
      return name;
    }
    const std::string frageText = Format(_("Soll die vorhandene Auswahl %s uEberschrieben werden?"), {name}) + "\n" +
                                  _("Wenn nicht, geben Sie bitte eine andere Bezeichung ein.") + "\n" +
                                  _("Neue Bezeichnung");
    // The present name is offered again, so confirming it unchanged counts as consent to
    // overwrite.
    std::string neu = name;
    if (!frage(_("Kurvenauswahl uEberschreiben"), frageText, GespeicherteAuswahlen(ini), neu, true)) return {};
    // A different name withdraws the consent: the next pass saves it if it is free and otherwise
    // asks about that name.
    ueberschreiben = GleichOhneGross(neu, name);
    name = neu;
  }
}
