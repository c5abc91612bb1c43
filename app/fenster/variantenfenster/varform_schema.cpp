// The variant window's scheme: layout, painting, the temperature scale,
// the mouse, the component menus and the protocol of the component dialogs.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/projekte/komponentenaustausch.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/zwischenablage.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/komponenten/komponentenbild.h"
#include "foundation/ui/qtsvgzeichnung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// The components whose change goes to the other variants of the project.
constexpr std::pair<const char*, const char*> Vorgabekomponenten[] = {
    {"HeizwaErme", "THeizwaerme"}, {"Warmwasserverbraucher", "TWarmwasserverbraucher"}, {"Wetter", "TWetter"}};

std::string firmentext(TAbstractKomp& anlage) { return anlage.getKennungPtr()->Hersteller.str(); }

// The maker's logo of the system type from the logo folder; nullptr when
// there is none.
std::unique_ptr<TBild> ladeLogo(const TAnlagentypInfo& info) {
  if (info.Logodatei.empty()) return nullptr;
  const std::string datei = Pfade().FirmenLogoPfad + info.Logodatei;
  std::error_code fehler;
  // The error code variant doesn't throw, so an unreachable folder simply counts as no logo.
  if (!std::filesystem::is_regular_file(datei, fehler)) return nullptr;
  std::unique_ptr<TBild> logo = NeuesBild(1, 1);
  // A file that can't be loaded is treated like a missing one, so callers need only test for null.
  if (!logo || !logo->Laden(datei)) return nullptr;
  return logo;
}

}  // namespace

// Finds a component by group and class and returns it only if its administration record has
// Flag[2] set. Null therefore has three causes: no system, no such component, or the flag unset.
// The toolbar uses it to enable its buttons, the button handlers to find their component.
TAbstractKomp* TVarForm::gelisteteKomponente(const char* klassengruppe, const char* klassenname) const {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return nullptr;
  TAbstractKomp* k = anlage->findeKomponenteNachKennung(klassengruppe, klassenname, 0, "");
  if (k == nullptr) return nullptr;
  // Zeroed first, so a flag the component doesn't fill counts as unset.
  TVerwaltungsrec rec{};
  k->getVerwaltungsrec(rec);
  return rec.Flag[2] != 0 ? k : nullptr;
}

// Brings title, menus, commands, status box and layout in line with the present system. It has to
// run after components were exchanged, because the menus and m_index are rebuilt only here.
void TVarForm::AktualisiereAnlagenansicht() {
  AktualisiereTitel();
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  const TKomponentenmenue menue = ErstelleKomponentenmenue(anlage);
  // Index and menu entries come from the same result and must be replaced together: the actions
  // below carry only positions, which kompPar_2_Click looks up in this index.
  m_index = menue.Index;
  const bool vorgabenInVariante = m_hauptfenster.GibVorgabenSchalter()->isChecked();
  anlagenmenue->menuAction()->setVisible(true);
  // Clearing also deletes the menu's own old actions with their connections, so repeated refreshes
  // don't pile up entries.
  anlagenmenue->clear();
  Vorgabenmenue->menuAction()->setVisible(vorgabenInVariante);
  Vorgabenmenue->clear();
  for (const TKomponenteneintrag& eintrag : menue.Eintraege) {
    const int32_t position = eintrag.Position;
    QAction* k = anlagenmenue->addAction(QtText(UebersetzeZusammengesetzt(eintrag.Bezeichnung)));
    QAction* v = Vorgabenmenue->addAction(QtText(_(eintrag.Bezeichnung)));
    // Each entry gets an action in both menus, and visibility then picks one: a preset shows only
    // in Vorgabenmenue, another entry only in anlagenmenue, a hidden one in neither.
    for (QAction* a : {k, v}) {
      a->setData(position);
      // Captures the position by value and not the component, so the click finds whatever the
      // index holds at that time.
      connect(a, &QAction::triggered, this, [this, position] { kompPar_2_Click(position); });
    }
    k->setVisible(!eintrag.Vorgabe && !eintrag.Versteckt);
    v->setVisible(eintrag.Vorgabe && !eintrag.Versteckt);
  }

  const bool nahwaerme = IstNahwaermeAnlage(anlage->getKennungPtr()->Typ.str());
  for (const char* name : {"Assistent1", "GrafikausProjektbaum1", "Ausfhrlich1", "MI_EnEV"})
    findChild<QAction*>(name)->setVisible(true);
  findChild<QAction*>("Stundensimulation1")->setVisible(false);
  findChild<QAction*>("Schnellsimulation1")->setVisible(false);
  // Variation and energy balance are not offered for the types that IstNahwaermeAnlage accepts.
  findChild<QAction*>("MenuVariationsrechnung")->setVisible(!nahwaerme);
  findChild<QAction*>("ParamVariationBtn")->setVisible(!nahwaerme);
  findChild<QAction*>("Energiebilanz1")->setVisible(!nahwaerme);
  m_hauptfenster.AktualisiereBedienelemente();
  ZeigeAnlagenstatus();

  for (const char* name : {"AssistentBtn", "WirtschaftBtn", "DiagrammeBtn", "EnergiebilanzBtn"})
    findChild<QAction*>(name)->setVisible(true);
  // A preset button needs both the switch for presets in the variant and a listed component of
  // that class.
  findChild<QAction*>("ClimateBtn")->setEnabled(vorgabenInVariante && gelisteteKomponente("Wetter", "TWetter"));
  findChild<QAction*>("DHWBtn")->setEnabled(
      vorgabenInVariante && gelisteteKomponente("Warmwasserverbraucher", "TWarmwasserverbraucher"));
  findChild<QAction*>("HeizwaermebedarfBtn")
      ->setEnabled(vorgabenInVariante && gelisteteKomponente("HeizwaErme", "THeizwaerme"));
  ToolBar2->setMinimumWidth(500);
  FormResize();
}

// Recomputes zoom and position of the scheme from the window size. It may be called before the
// drawing area exists or without a system, and then does nothing.
void TVarForm::FormResize() {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr || m_schema == nullptr) return;
  int32_t bildBreite = 0, bildHoehe = 0;
  anlage->getBildgroesse(bildBreite, bildHoehe);
  // The layout gets the size of the system's own picture and, beside it, the size of the drawing
  // for systems that have none.
  const TPunkt ohneBild = m_variante.Zeichnungsgroesse();
  const TSchemaLayout l = BerechneSchemaLayout(width(), height(), bildBreite, bildHoehe, ohneBild.X, ohneBild.Y);
  // Kept in the member because PaintBox1Paint needs the same zoom and origin later.
  m_zoom = l.Zoom;
  m_ursprung = {0, 0};
  m_schema->setGeometry(l.Links, l.Oben, l.Breite, l.Hoehe);
  // The white area fills the scroll box and scrolls only a larger scheme.
  m_flaeche->setMinimumSize(l.Links + l.Breite, l.Oben + l.Hoehe);
  // The components get the new zoom before the repaint is requested.
  anlage->resize(m_ursprung, m_zoom);
  m_schema->update();
}

void TVarForm::ZeichneAnlageNeu() {
  if (TAbstractKomp* anlage = Anlage()) {
    TPunkt untenRechts;
    // The corner returned in `untenRechts` is not needed here; the size comes from FormResize,
    // which also triggers the repaint.
    anlage->initpaint(m_zeichenursprung, untenRechts, true);
  }
  FormResize();
}

void TVarForm::PaintBox1Paint(TZeichenflaeche& flaeche, int32_t breite, int32_t hoehe) {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  flaeche.SetzePinsel({FarbeWeiss, false});
  // Set again for each painting, so that the scheme appears with the window's zoom whatever was
  // drawn with the components before; Anlagenbild, for one, draws them at scale 1.0.
  anlage->resize(m_ursprung, m_zoom);
  // Reaches one pixel past every edge, so the outline falls outside the visible area and only the
  // white fill shows.
  flaeche.Rechteck({-1, -1, breite + 1, hoehe + 1});
  anlage->paint(&flaeche);

  const TAnlagentypInfo info = HoleFirmenAnlagenInfo(anlage->getKennungPtr()->Typ.str(), m_vorlagenname);
  if (std::unique_ptr<TBild> logo = ladeLogo(info)) {
    const bool rechts = LogoObenRechts(firmentext(*anlage), info.Logodatei);
    // A right-hand logo ends at the edge: with a width of 800, a logo of 120 and origin 0 it
    // starts at 680 and sits 2 pixels down. On the left it starts at the origin itself.
    const int32_t x = rechts ? breite - logo->Breite() - m_ursprung.X : m_ursprung.X;
    const int32_t y = rechts ? m_ursprung.Y + 2 : m_ursprung.Y;
    flaeche.KopiereBild({x, y, x + logo->Breite(), y + logo->Hoehe()}, *logo);
  }
  // Four fifths of the zoomed standard size: a standard size of 10 at zoom 1.5 gives 12. It also
  // serves as line spacing, so the description then starts 36 pixels above the bottom.
  const int32_t groesse = static_cast<int32_t>(std::nearbyint(StandardSchriftgroesse * m_zoom * 0.8));
  flaeche.SetzeSchrift(std::string(StandardSchrift), groesse, false);
  flaeche.SetzeSchriftfarbe(FarbeSchwarz);
  flaeche.SetzePinsel({FarbeWeiss, true});
  // Measured only after the font is set, as the width depends on it. A text of 195 in a width of
  // 800 starts at (800 - 195 - 5) * 0.5 = 300.
  const int32_t textbreite = flaeche.TextBreite(info.Beschreibung);
  flaeche.Text(static_cast<int32_t>(std::nearbyint((breite - textbreite - 5) * 0.5)), hoehe - 3 * groesse,
               info.Beschreibung);
  if (info.Zusatzzeilen) {
    // Both lines start at the same x, set by the longer one, which ends 50 pixels before the right
    // edge. With 800 and a longest line of 150 that is 600.
    const int32_t x =
        breite - std::max(flaeche.TextBreite(info.Reglerzeile), flaeche.TextBreite(info.Speicherzeile)) - 50;
    flaeche.Text(x, info.ZusatzzeilenOben, info.Reglerzeile);
    flaeche.Text(x, info.ZusatzzeilenOben + 3 * groesse, info.Speicherzeile);
  }
}

void TVarForm::PBTempScalaPaint(QPainter& maler) {
  TQtZeichenflaeche flaeche(maler);
  const int32_t breite = m_tempSkala->width(), hoehe = m_tempSkala->height();
  flaeche.FuelleRechteck({0, 0, breite - 1, hoehe - 1}, FarbeWeiss);
  // The height of a sample label reserves the row for the texts; the colour strip takes the rest
  // above it.
  const int32_t zeile = flaeche.TextHoehe("100\u00b0C");
  const int32_t farbhoehe = hoehe - zeile;
  // One stripe two pixels wide per degree: -20 starts at x 0 and 100 at x 240. The table index is
  // the temperature plus 20, so the colour table must cover 0 to 120.
  for (int32_t t = -20; t <= 100; ++t)
    flaeche.FuelleRechteck({2 * t + 40, 0, 2 * t + 41, farbhoehe - 1}, Temperaturfarbtabelle[static_cast<size_t>(t + 20)]);
  const std::array<std::string, 5> marken = TemperaturSkalentexte();
  // The marks stand at x 40 to 200, which is 0 to 80 degrees in steps of 20. For i = 3, x is 120
  // and the colour index 60, the same 40 degrees as the stripe above it.
  for (int32_t i = 1; i <= 5; ++i) {
    const int32_t x = 40 * i;
    flaeche.SetzeStift({RGBFarbe(0xFF, 0xFF, 0), 1});
    flaeche.Linie(x, farbhoehe, x, farbhoehe + 3);
    const std::string& text = marken[static_cast<size_t>(i - 1)];
    flaeche.SetzeSchriftfarbe(Temperaturfarbtabelle[static_cast<size_t>(20 * i)]);
    flaeche.SetzePinsel({FarbeWeiss, true});
    // Half the text width to the left centres the label under its mark.
    flaeche.Text(x - flaeche.TextBreite(text) / 2, farbhoehe, text);
  }
}

void TVarForm::PaintBox1MouseDown(TPunkt punkt) {
  // Kept because PaintBox1Click takes no point and reads it from here.
  m_mauspunkt = punkt;
  PaintBox1Click();
}

void TVarForm::PaintBox1Click() {
  TAbstractKomp* anlage = Anlage();
  // A hit changes m_ausgewaehlt, and only then is the scheme repainted. No test for a running
  // simulation is made, since a click merely selects.
  if (anlage != nullptr && anlage->isSelected(m_mauspunkt, m_ausgewaehlt)) m_schema->update();
}

void TVarForm::PaintBox1DblClick(TPunkt punkt) {
  TAbstractKomp* anlage = Anlage();
  if (SimulationLaeuft() || anlage == nullptr) return;
  // Cleared first, so that a component selected earlier can't be opened if the hit test sets none.
  m_ausgewaehlt = nullptr;
  if (!anlage->isSelected(punkt, m_ausgewaehlt)) return;
  m_schema->update();
  if (m_ausgewaehlt == nullptr) return;
  ZeigeKomponentenDialog(m_ausgewaehlt);
  m_schema->update();
}

void TVarForm::PaintBox1MouseMove(TPunkt punkt) {
  TAbstractKomp* anlage = Anlage();
  if (SimulationLaeuft() || anlage == nullptr) return;
  // A local variable takes the hit, so moving the mouse leaves the selection alone. Beside every
  // component the text stays empty, which clears the status line.
  TAbstractKomp* getroffen = nullptr;
  std::string text;
  if (anlage->isSelected(punkt, getroffen) && getroffen != nullptr) getroffen->getDetailBezeichnung(text, 255);
  ZeigeStatustext(text);
}

void TVarForm::KomponentenpopupPopup(TPunkt punkt) {
  // The popup works on the component under the mouse and not on an earlier selection. A miss
  // leaves null, and the popup is prepared for that too.
  m_ausgewaehlt = nullptr;
  if (TAbstractKomp* anlage = Anlage()) anlage->isSelected(punkt, m_ausgewaehlt);
  BereiteKomponentenpopupVor(m_ausgewaehlt);
}

void TVarForm::BereiteKomponentenpopupVor(TAbstractKomp* komponente) {
  // The popup's commands act on m_ausgewaehlt, so it must name the component for which the entries
  // are set below.
  m_ausgewaehlt = komponente;
  // Tested before the popup state is worked out, because pasting depends on whether the clipboard
  // content fits this component.
  const bool passt = EinfuegenMoeglich(komponente, Zwischenablagedatei(), Zwischenablage().Text());
  const TKomponentenpopupZustand z = Komponentenpopupzustand(komponente, SimulationLaeuft(), passt);
  findChild<QAction*>("KopierenKomp")->setEnabled(z.Kopieren);
  findChild<QAction*>("EinfuegenKomp")->setEnabled(z.Einfuegen);
  findChild<QAction*>("AuswaehlenKomp")->setVisible(z.Auswaehlen);
  findChild<QAction*>("EigenschaftenKomp")->setEnabled(z.Eigenschaften);
}

void TVarForm::kompPar_2_Click(int32_t position) {
  // The position is checked before it is used as an index. An empty place in the index does no
  // harm, as the dialog call returns on null.
  if (SimulationLaeuft() || position < 0 || position >= KomponentenindexGroesse) return;
  ZeigeKomponentenDialog(m_index[static_cast<size_t>(position)]);
}

void TVarForm::AnlagendialogbtnClick() { ZeigeKomponentenDialog(Anlage()); }

void TVarForm::oolbarumschalten1Click() {
  ToolBar2->setVisible(!ToolBar2->isVisible());
  m_seitenpanel->setVisible(!m_seitenpanel->isVisible());
}

// Shows a component's dialog and acts on the code it leaves: 1000 to 1999 means changed values,
// 4000 and more asks for a replacement, and the last three digits may ask for a neighbour's dialog
// with 50 or 51. Returns -1 when no dialog was shown, otherwise the code after a possible
// replacement.
int32_t TVarForm::ZeigeKomponentenDialog(TAbstractKomp* komponente, bool ausProjektbaum) {
  TAbstractKomp* anlage = Anlage();
  if (SimulationLaeuft() || komponente == nullptr || anlage == nullptr) return -1;
  // The start value tells the dialog where it was called from; a running variation takes
  // precedence over the project tree.
  int32_t code = m_variationLaeuft ? -99 : ausProjektbaum ? -199 : -10;
  // A copy, since the dialog may rename the component or a replacement may take its place.
  const std::string nameVorher = komponente->getKennungPtr()->Name.str();
  komponente->showdialog(code, nullptr);
  if (code >= 4000) {
    m_variante.BeginneAltformatliste();
    // Can change both arguments: `komponente` then names the new component, and a replacement that
    // didn't happen lowers the code. The flags below must therefore be worked out afterwards.
    ErsetzeNachDialog(komponente, code);
    m_variante.BeendeAltformatliste();
  }
  const bool ersetzt = code >= 4000;
  const bool geaendert = code >= 1000 && code < 2000;
  // A replaced component makes the results as stale as changed parameters.
  if (geaendert || ersetzt) m_variante.SetzeErgebnisseGueltig(false);
  // Catches a rename in the dialog as well as a replacement with another name, as both appear in
  // the variant file and the project tree.
  if (komponente->getKennungPtr()->Name.str() != nameVorher) {
    m_variante.AktualisiereVariantenDatei();
    m_hauptfenster.RegenerateProjectTree();
  }
  // Wider than the two flags: a code such as 2500 marks the variant as changed but leaves the
  // results valid.
  if (code >= 1000) SetzeGeaendert(true);
  if (geaendert || ersetzt) {
    ZeigeWarten(true);
    m_variante.PruefeRechenbereit();
    // Only if the component is the system's own heat demand, hot water consumer or weather does it
    // go to the other variants. After a replacement the comparison uses the new pointer.
    for (const auto& [gruppe, klasse] : Vorgabekomponenten)
      if (anlage->findeKomponenteNachKennung(gruppe, klasse, 0, "") == komponente)
        m_hauptfenster.VerteileVorgabe(komponente);
    m_hauptfenster.RegenerateProjectTree();
    ZeigeWarten(false);
  }
  // 1050 gives 50 and 1000 gives 0. The negative start values stay negative, so a dialog that
  // leaves them untouched asks for no step.
  const int32_t schritt = code % 1000;
  if (schritt != 50 && schritt != 51) {
    AktualisiereAnlagenansicht();
    m_schema->update();
    return code;
  }
  const int32_t s = PositionImIndex(m_index, komponente);
  // The index dates from before the dialog, so after a replacement it can't be used to find a
  // neighbour. A component that isn't in it has no neighbour either.
  if (s < 0 || ersetzt) return code;
  const int32_t p = NachbarImIndex(m_index, s, schritt == 51);
  // Each step nests another call with the same origin flag. The caller gets the code of its own
  // dialog, and the refresh of the view is left to the call whose dialog asks for no further step.
  ZeigeKomponentenDialog(m_index[static_cast<size_t>(p)], ausProjektbaum);
  return code;
}

// Takes over a preset from outside the variant. `vorgabe` only supplies the group and class to
// look for; the new component is read from `datei` and replaces this system's own one. Without a
// match or an owner nothing changes.
void TVarForm::ErsetzeVorgabe(TAbstractKomp* vorgabe, const std::string& datei) {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr || vorgabe == nullptr) return;
  const TKomponentenKennung& kennung = *vorgabe->getKennungPtr();
  TAbstractKomp* eigene =
      anlage->findeKomponenteNachKennung(kennung.Klassengruppe.str(), kennung.Klassenname.str(), 0, "");
  if (eigene == nullptr || eigene->getmyowner() == nullptr) return;
  eigene->getmyowner()->ersetzeAusDateiMitMeldung(eigene, datei, true);

  // The system sorts its components anew before the readiness check and the menus go through them.
  anlage->setzekomponenten();
  m_variante.PruefeRechenbereit();
  AktualisiereAnlagenansicht();
  SetzeGeaendert(true);
}

// Gives the size of the report picture. An own picture of 400 by 300 with components reaching to
// 450 and 280 results in 450 + 20 = 470 by 300 + 20 + 30 = 350.
TPunkt Anlagenbildgroesse(TAbstractKomp& anlage, TPunkt zeichnung) {
  int32_t breite = 0, hoehe = 0;
  anlage.getBildgroesse(breite, hoehe);
  // One missing dimension is enough to take both from the drawing, so width and height come from
  // the same source.
  if (breite <= 0 || hoehe <= 0) {
    // A system without a picture of its own: the size of its drawing.
    breite = zeichnung.X;
    hoehe = zeichnung.Y;
  }
  // Components may reach past the system's own picture (a tall store).
  int32_t eigeneBreite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(anlage, eigeneBreite);
  // The scheme is drawn 10 pixels down and its picture starts 10 pixels
  // right of its origin: a margin of 10 pixels round the picture holds it,
  // and below it the room for the two name lines of the lowest parts.
  constexpr int32_t Namenszeilen = 30;
  return {std::max(breite, rahmen.Right) + 20, std::max(hoehe, rahmen.Bottom) + 20 + Namenszeilen};
}

void ZeichneAnlagenbild(TAbstractKomp& anlage, TZeichenflaeche& flaeche, TPunkt groesse, bool mitNamen) {
  flaeche.SetzeSchrift(std::string(StandardSchrift), StandardSchriftgroesse, false);
  // The offset of 10 downwards and the scale of 1.0 match the margins that Anlagenbildgroesse
  // adds; changing one without the other would cut off the picture.
  anlage.zeichne(&flaeche, {0, 10}, mitNamen, groesse, 1.0);
}

// Writes the system picture as an SVG file for the reports. The flag only decides about the names
// in the drawing; the logo depends on the maker and the system type.
void TVarForm::Anlagenbild(bool mitLogo) {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  const TPunkt groesse = Anlagenbildgroesse(*anlage, m_variante.Zeichnungsgroesse());
  // Takes off the margin of 20 again, so a right-hand logo ends at the picture's edge: from 470
  // back to 450, and a logo of 120 starts at 330.
  const int32_t breite = groesse.X - 20;
  const std::string datei = Anlagenbilddatei();
  std::error_code fehler;
  // Removed first, so that a failed write can't leave an older picture for the report. A missing
  // file is no error here.
  std::filesystem::remove(datei, fehler);
  TQtSvgZeichnung bild(groesse.X, groesse.Y);
  TZeichenflaeche& flaeche = bild.Zeichenflaeche();
  ZeichneAnlagenbild(*anlage, flaeche, groesse, mitLogo);
  const TAnlagentypInfo info = HoleFirmenAnlagenInfo(anlage->getKennungPtr()->Typ.str(), m_vorlagenname);
  const std::string firma = firmentext(*anlage);
  // The logo must exist and the maker must be one whose logo belongs in reports.
  if (std::unique_ptr<TBild> logo = ladeLogo(info); logo && LogoImBericht(firma)) {
    const int32_t x = LogoObenRechts(firma, info.Logodatei) ? breite - logo->Breite() : 0;
    flaeche.KopiereBild({x, 0, x + logo->Breite(), logo->Hoehe()}, *logo);
  }
  if (!bild.Speichern(datei))
    MeldungsDialog(Format(_("Die Datei %s konnte nicht geschrieben werden"), {datei}), mtError, mbOKOnly, 0, mbOK);
}
