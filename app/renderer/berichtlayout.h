// berichtlayout.h: the layout files of the reports (".lst" in the program's
// Reports folder) read into memory.
//
// A layout is XML of this shape (lengths in millimetres, font sizes in
// points, cell widths in per cent of the text width):
//
//   <Layout>
//     <Seite format="A4" ausrichtung="hoch" links="20" rechts="15" oben="12" unten="12"/>
//     <Schrift familie="DejaVu Sans" groesse="9"/>
//     <Stil name="titel" groesse="14" fett="1" kursiv="0" farbe="#000000"/>
//     <Kopf> lines </Kopf>                    on every page, above the text area
//     <Fuss> lines </Fuss>                    on every page, below it
//     <Titelseite wenn="KopfFussZeile.Titel=1" kopfUndFuss="0"> rules </Titelseite>
//     <Abschnitt gruppe="Tabelle" neueSeite="1" ueberschrift="msgid"> rules </Abschnitt>
//     <Regeln> rules every section tries after its own </Regeln>
//   </Layout>
//
// A rule <Regel namen="text wert" halten="1"> applies to a row that carries
// every entry it names (by the name after the group: "text" for
// "alles.text"); the first rule that applies wins, and a row no rule takes
// is printed by the fallback, its values in equal columns. A rule holds lines;
// a line <Zeile mit="Zwischentitel" wenn="..." abstand="1"> is printed when
// the row has the entries of "mit" and the condition holds. Its cells:
//   <Zelle breite="40" eintrag="text" ausrichtung="links|mitte|rechts" stil="fett"/>
//   <Zelle breite="60" text="msgid with {Variable}"/>
//   <Bild breite="30" hoehe="40" eintrag="Bild"/> or text="{KopfFussZeile.Logo}"
//   <Abstand hoehe="3"/>  (an empty line of that height)
//   <Linie/>              (a rule across the text width)
// "halten" keeps the row on the page of the row after it (headings). A rule
// with name="x" lends its lines to a later <Regel namen="..." wie="x"/>. A
// row whose rule prints none of its lines goes to the fallback as well; a
// rule without lines hides its rows on purpose.
// Conditions: "Name" (true for "T", "1", "true"), "Name=Wert", "Name!=Wert",
// "!Name", joined by "&"; a name is a variable, a Boolean entry of any table
// row or an entry of the row itself, by its full name. Texts are msgids,
// translated when the report is rendered; {Seite} and {Seiten} are the page
// and the page count.
#pragma once

#include <string>
#include <vector>

enum class TAusrichtung { Links, Mitte, Rechts };

struct TTextstil {
  std::string Name;
  std::string Familie;
  double Groesse = 9;  // [pt]
  bool Fett = false;
  bool Kursiv = false;
  std::string Farbe = "#000000";
};

enum class TZellenart { Text, Bild, Abstand, Linie };

struct TZelle {
  TZellenart Art = TZellenart::Text;
  double Breite = 0;    // [% of the text width]; 0: the rest of the line
  std::string Eintrag;  // the row's entry shown, by its short name
  std::string Text;     // a layout text (msgid) with {Name} placeholders
  TAusrichtung Ausrichtung = TAusrichtung::Links;
  int Stil = 0;      // index into TBerichtLayout::Stile
  double Hoehe = 0;  // pictures: the largest height; spacers: the height [mm]
};

struct TLayoutzeile {
  std::vector<std::string> Mit;  // entries the row must carry for the line to print
  std::string Wenn;              // condition, empty: always
  double Abstand = 0;            // space above the line [mm]
  std::vector<TZelle> Zellen;
};

struct TRegel {
  std::vector<std::string> Namen;
  bool Halten = false;
  std::vector<TLayoutzeile> Zeilen;
};

struct TAbschnitt {
  std::string Gruppe;
  bool NeueSeite = false;
  std::string Ueberschrift;  // msgid, empty: none
  std::vector<TRegel> Regeln;
};

struct TTitelseite {
  bool Vorhanden = false;
  std::string Wenn;
  bool KopfUndFuss = true;
  std::vector<TRegel> Regeln;
};

struct TBerichtLayout {
  double Breite = 210, Hoehe = 297;  // [mm], after the orientation
  double Links = 20, Rechts = 15, Oben = 12, Unten = 12;
  std::vector<TTextstil> Stile;  // [0] is the layout's base font
  std::vector<TLayoutzeile> Kopf, Fuss;
  TTitelseite Titelseite;
  std::vector<TAbschnitt> Abschnitte;
  std::vector<TRegel> Regeln;  // shared by every section, after its own
};

// Reads a layout file. A missing file, XML that is not well-formed, a root
// other than "Layout", an unknown page format or style, or a number that is
// no number raises QuelException FehlerDatenBeschaedigt naming the file and
// the reason.
TBerichtLayout LadeBerichtLayout(const std::string& datei);
// The same from XML text; `name` names it in errors.
TBerichtLayout LiesBerichtLayout(const std::string& xml, const std::string& name);
