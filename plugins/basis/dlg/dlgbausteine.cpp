/*
 * Builds recurring parts of the parameter dialogs as Qt widgets and later puts values and states
 * into them. The builders create and name the controls, then hand them back as a return value,
 * through reference parameters or in a small struct of pointers. Those pointers are borrowed: once
 * a control sits in a widget's layout, its Qt parent deletes it. The remaining functions work on
 * finished controls or on a component, so a group has to be built before its texts are shown. No
 * state is kept here between calls.
 */
#include "plugins/basis/dlg/dlgbausteine.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr int KnopfbildGroesse = 48;  // [pixels], as every picture button of the system dialogs

}  // namespace

// The title arrives as a msgid and is translated here, so callers mark it with N_;
// NeueKomponentengruppe differs in taking a finished title.
QGroupBox* NeueGruppe(const char* name, const char* titel) {
  return Benannt(new QGroupBox(QtText(Uebersetze(titel))), name);
}

QGroupBox* NeueParametergruppe(const char* name, const char* titel, const char* knopfname, QPushButton*& knopf) {
  QGroupBox* gruppe = NeueGruppe(name, titel);
  auto* zeile = new QHBoxLayout(gruppe);
  knopf = Benannt(new QPushButton(QtText(_("Parameter"))), knopfname);
  zeile->addWidget(knopf);
  zeile->addStretch();
  return gruppe;
}

QLabel* NeuesLabel(const char* msgid) { return new QLabel(QtText(Uebersetze(msgid))); }

// The button group does not own the button and gives it no place on the form; the caller still has
// to add it to a layout.
QRadioButton* NeuerRadioknopf(const char* name, const char* text, QButtonGroup& paar) {
  auto* knopf = Benannt(new QRadioButton(QtText(Uebersetze(text))), name);
  paar.addButton(knopf);
  return knopf;
}

// The grid must already be installed on a widget, because the three controls take their parent
// from it. The edit is given the address of the units table, so the table has to outlive the edit.
TNEdit* NEditZeile(QGridLayout& raster, const TNEditZeile& zeile, const TEinheiten& einheiten) {
  QWidget* eltern = raster.parentWidget();
  auto* text = new QLabel(QtText(Uebersetze(zeile.Beschriftung)), eltern);
  auto* edit = new TNEdit(eltern);
  auto* einheit = new QLabel(eltern);
  edit->setObjectName(QString::fromLatin1(zeile.Name));
  edit->setMaxLength(TNEdit::MaxLaenge);
  edit->SetAEinheiten(&einheiten);
  edit->SetAFormelZeichen(zeile.Groesse);
  edit->SetAMinimum(zeile.Minimum);
  edit->SetAMaximum(zeile.Maximum);
  edit->SetAWerteB(zeile.Bereich);
  edit->SetALabTxt(text);
  edit->SetALabEnht(einheit);
  edit->setFixedWidth(90);
  // A number without unit: the table names none ("???"), so no label shows.
  if (zeile.Groesse == TFormelstring::Pseudoeinheit) einheit->hide();
  // An empty grid counts one row already.
  const int r = raster.count() == 0 ? 0 : raster.rowCount();
  // The row number is fixed before the first add, which keeps the three controls on one line: the
  // first call on an empty grid uses row 0, the next finds a row count of 1 and uses row 1.
  raster.addWidget(text, r, 0);
  raster.addWidget(edit, r, 1);
  raster.addWidget(einheit, r, 2);
  return edit;
}

// The values are matched by position, so their order must follow the members of TNEditZeile. Texts
// are passed on as pointers, not copied.
TNEditZeile FeldZeile(const TNFeld& feld) {
  return {feld.Name, feld.Beschriftung, feld.Groesse, feld.Minimum, feld.Maximum, feld.Bereich};
}

// When GetWert throws, the assignment never happens and the caller's variable keeps its former
// value.
bool GueltigerWert(const TNEdit& edit, double& wert) {
  try {
    wert = edit.GetWert();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// An edit without a caption or unit label is accepted; the missing one is skipped.
void ZeigeNEdit(TNEdit& edit, bool sichtbar) {
  edit.setVisible(sichtbar);
  if (QLabel* l = edit.ALabTxt()) l->setVisible(sichtbar);
  if (QLabel* l = edit.ALabEnht()) l->setVisible(sichtbar);
}

void AktiviereNEdit(TNEdit& edit, bool aktiv) {
  edit.setEnabled(aktiv);
  if (QLabel* l = edit.ALabTxt()) l->setEnabled(aktiv);
  if (QLabel* l = edit.ALabEnht()) l->setEnabled(aktiv);
}

QGroupBox* NeueJahresuhrGruppe(const char* name, const char* titel, TJahresuhrGruppe& s) {
  QGroupBox* gruppe = NeueGruppe(name, titel);
  auto* spalte = new QVBoxLayout(gruppe);
  s.Uhr = Benannt(new TJahresUhr(gruppe), "JahresUhr1");
  s.Uhr->setToolTip(QtText(_("Jahreszeitschaltuhr: Klicken Sie um Schaltpunkte zu setzen!")));
  s.Lupe = Benannt(new QPushButton(gruppe), "SBLupe");
  s.Lupe->setIcon(gruppe->style()->standardIcon(QStyle::SP_FileDialogContentsView));
  s.Lupe->setToolTip(QtText(_("Detaillierte Eingabe der Betriebszeiten")));
  s.Uhr->Set_MitLupe(true);
  s.Uhr->Set_SBLupe(s.Lupe);
  QObject::connect(s.Lupe, &QPushButton::clicked, s.Uhr, &TJahresUhr::zeigeJahrdetail);
  // The clock keeps the width of its 365 days.
  auto* uhrreihe = new QHBoxLayout;
  uhrreihe->addWidget(s.Uhr);
  uhrreihe->addWidget(s.Lupe, 0, Qt::AlignTop);
  uhrreihe->addStretch(1);
  spalte->addLayout(uhrreihe);
  auto* tagereihe = new QHBoxLayout;
  tagereihe->addWidget(NeuesLabel(N_("Betriebstage:")));
  s.Betriebstage = Benannt(new QLabel(gruppe), "LBetriebstage");
  tagereihe->addWidget(s.Betriebstage, 1);
  spalte->addLayout(tagereihe);
  s.Uhr->Set_LBetrieb(s.Betriebstage);
  return gruppe;
}

// The component's own file name is the starting value and is replaced by the dialog's answer only
// if a load dialog is registered.
std::string WaehleKomponentendatei(const TKomponentenKennung& kennung, const std::string& unterordner,
                                   const std::string& filter) {
  TLadeauftrag auftrag;
  auftrag.Ordner = MitPfadtrenner(Pfade().Komponentenpfad) + unterordner;
  auftrag.AktuelleDatei = kennung.Dateiname.str();
  auftrag.Interaktiv = true;
  auftrag.Kennung = kennung;
  auftrag.Optionsfilter = filter;
  std::string datei = kennung.Dateiname.str();
  if (Ladedialog() != nullptr) datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  // The error_code overload reports a failed file query as false instead of throwing; a folder is
  // turned down as well.
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return {};
  return datei;
}

// Nothing is connected here and the text starts empty: the caller links the spin box's changes to
// ZeigeWochentag and calls it once for the first day.
QHBoxLayout* NeueWochentagswahl(QLineEdit*& text, QSpinBox*& auswahl) {
  text = Benannt(new QLineEdit, "Edit2");
  text->setReadOnly(true);
  text->setMaximumWidth(60);
  auswahl = Benannt(new QSpinBox, "UpDown1");
  auswahl->setRange(0, 6);
  auswahl->setWrapping(true);
  auswahl->setMaximumWidth(20);
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(text);
  zeile->addWidget(auswahl);
  zeile->addStretch(1);
  return zeile;
}

void ZeigeWochentag(TTagesUhr& uhr, QLineEdit& text, int tag) {
  std::string name;
  getWochentagKurz(tag, name);
  text.setText(QtText(name));
  uhr.SetWochentag(tag);
  uhr.update();
}

// Looks at the direct sub-components only, not at theirs, and passes over empty slots. The result
// still belongs to its slot.
TAbstractKomp* UnterkomponenteDerGruppe(TAbstractKomp* komponente, const std::string& klassengruppe) {
  if (komponente == nullptr) return nullptr;
  for (const TKomponentenPlatz& platz : komponente->getUnterkomponenten()) {
    if (!platz) continue;
    std::string gruppe;
    platz->getKlassengruppe(gruppe);
    if (GleichOhneGross(gruppe, klassengruppe)) return platz.get();
  }
  return nullptr;
}

TWettergruppe NeueWettergruppe() {
  TWettergruppe g;
  g.Gruppe = NeueGruppe("GbWetter", N_("Klimadatei"));
  auto* zeile = new QHBoxLayout(g.Gruppe);
  g.Knopf = Benannt(new QToolButton, "SPWetter");
  g.Knopf->setToolTip(QtText(_("Klimadatei")));
  g.Knopf->setIconSize(QSize(KnopfbildGroesse, KnopfbildGroesse));
  // At least 48 + 8 = 56 pixels each way, so the button is larger than its picture.
  g.Knopf->setMinimumSize(KnopfbildGroesse + 8, KnopfbildGroesse + 8);
  g.Typ = Benannt(new QLabel, "lwetter");
  g.Typ->setWordWrap(true);
  zeile->addWidget(g.Knopf);
  zeile->addWidget(g.Typ, 1);
  return g;
}

TKomponentengruppe NeueKomponentengruppe(const std::string& titel, const char* name, int nummer,
                                         const char* auswaehlen, const char* parameter, int textbreite) {
  TKomponentengruppe g;
  g.Gruppe = Benannt(new QGroupBox(QtText(titel)), name);
  auto* raster = new QGridLayout(g.Gruppe);
  const std::string n = std::to_string(nummer);
  int zeile = 0;
  // Each tuple carries the addresses of two members of g, so the loop fills the struct itself
  // while placing one caption and one value per row. The names built from temporary strings are
  // fine because Benannt copies them. Afterwards the row counter is 3, where the note goes.
  for (auto [text, beschriftung, wert, stamm] :
       {std::tuple{N_("Hersteller:"), &g.HerstellerText, &g.Hersteller, std::string("lhersteller")},
        std::tuple{N_("Typ:"), &g.TypText, &g.Typ, std::string("ltyp")},
        std::tuple{N_("Bezeichnung:"), &g.BezeichnerText, &g.Bezeichner, std::string("lbezeichner")}}) {
    *beschriftung = Benannt(NeuesLabel(text), (stamm + "_" + n).c_str());
    *wert = Benannt(new QLabel, (stamm + n).c_str());
    raster->addWidget(*beschriftung, zeile, 0);
    raster->addWidget(*wert, zeile, 1);
    ++zeile;
  }
  g.Kennwerte = Benannt(new QLabel(QtText(_("Kennwerte gemaEsZ Bibliothek"))), ("lkennwerte" + n).c_str());
  raster->addWidget(g.Kennwerte, zeile, 0, 1, 2);
  g.Auswaehlen = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), auswaehlen);
  g.Parameter = Benannt(new QPushButton(QtText(_("Parameter"))), parameter);
  raster->addWidget(g.Auswaehlen, 0, 2);
  raster->addWidget(g.Parameter, 1, 2);
  raster->setColumnMinimumWidth(1, textbreite);
  // Column 3 stays empty and takes the spare width, which keeps the buttons next to the texts.
  raster->setColumnStretch(3, 1);
  return g;
}

// Translation comes before shortening, since the translated text is the one that has to fit. The
// manufacturer is shown unshortened. The shortening function must be set, as calling an empty
// std::function throws.
void ZeigeKomponententexte(const TKomponentengruppe& g, const TKomponentenKennung* kennung,
                           const TTextkuerzung& kuerze) {
  const TKomponentenKennung k = kennung != nullptr ? *kennung : TKomponentenKennung{};
  g.Hersteller->setText(QtText(Uebersetze(k.Hersteller.str())));
  g.Typ->setText(QtText(kuerze(Uebersetze(k.Typ.str()), *g.Typ)));
  g.Bezeichner->setText(QtText(kuerze(Uebersetze(k.Name.str()), *g.Bezeichner)));
}
