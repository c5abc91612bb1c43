#include "plugins/basis/dlg/dlgbausteine.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <filesystem>
#include <stdexcept>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"

QGroupBox* NeueGruppe(const char* name, const char* titel) {
  return Benannt(new QGroupBox(QtText(Uebersetze(titel))), name);
}

QLabel* NeuesLabel(const char* msgid) { return new QLabel(QtText(Uebersetze(msgid))); }

QRadioButton* NeuerRadioknopf(const char* name, const char* text, QButtonGroup& paar) {
  auto* knopf = Benannt(new QRadioButton(QtText(Uebersetze(text))), name);
  paar.addButton(knopf);
  return knopf;
}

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
  raster.addWidget(text, r, 0);
  raster.addWidget(edit, r, 1);
  raster.addWidget(einheit, r, 2);
  return edit;
}

bool GueltigerWert(const TNEdit& edit, double& wert) {
  try {
    wert = edit.GetWert();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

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

std::string WaehleKomponentendatei(const TKomponentenKennung& kennung, const std::string& unterordner) {
  TLadeauftrag auftrag;
  auftrag.Ordner = MitPfadtrenner(Pfade().Komponentenpfad) + unterordner;
  auftrag.AktuelleDatei = kennung.Dateiname.str();
  auftrag.Interaktiv = true;
  auftrag.Kennung = kennung;
  std::string datei = kennung.Dateiname.str();
  if (Ladedialog() != nullptr) datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return {};
  return datei;
}
