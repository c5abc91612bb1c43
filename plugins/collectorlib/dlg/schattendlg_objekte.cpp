// The horizon editor's page "Objektliste" (houses and trees) and the save to
// the shading library.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/collectorlib/dlg/schatten2dlg.h"
#include "plugins/collectorlib/dlg/schattendlg.h"
#include "plugins/solarbasis/verschattung.h"

// Keeps the combo box of houses and trees in step with the object places in the shading
// parameters, and saves the component as a .kom file. m_zuordnung links the two: it gives for each
// row a place counted from 1, so the object is Objekte[platz - 1], and a place of 0 or less means
// no object. The entry fields show just the current object, so uebernimmObjekt() stores them
// before another object is added or the page changes; refused input stops both steps. Changes to
// the objects are followed by a new drawing of the picture.
void TSchattenDlg::neuesObjekt(uint16_t art) {
  if (combibez->currentIndex() >= 0 && !uebernimmObjekt()) return;
  const int platz = NeuesHindernis(parameter(), art);
  if (platz == 0) {
    MeldungsDialog(_("Es kann kein neues Objekt mehr hinzugefuEgt werden!\rDie Maximale Objektanzahl ist ") +
                       std::to_string(MaxHindernisse),
                   mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  const int eintrag = combibez->count();
  // The place is entered before the row becomes current, so that a lookup through Platz() already
  // finds the new object.
  m_zuordnung[static_cast<size_t>(eintrag)] = platz;
  combibez->addItem(QtText(HindernisName(parameter().Objekte[platz - 1])));
  combibez->setCurrentIndex(eintrag);
  setdata();
  zeichneBild();
}

void TSchattenDlg::BtnNeuHausClick() { neuesObjekt(HindernisHaus); }
void TSchattenDlg::BtnNeuBaumClick() { neuesObjekt(HindernisBaum); }

void TSchattenDlg::BtnLoeschen2Click() {
  const int eintrag = combibez->currentIndex();
  const int platz = Platz(eintrag);
  if (platz <= 0) return;
  TVerschattungsparameter& p = parameter();
  p.Objekte[platz - 1].Art = 0;
  // The remaining objects keep their places and just the rows move up: with a map of {1, 2, 3, 4},
  // deleting row 1 gives {1, 3, 4, 4}. The last entry is then a leftover and is set to -1.
  std::copy(m_zuordnung.begin() + eintrag + 1, m_zuordnung.end(), m_zuordnung.begin() + eintrag);
  m_zuordnung.back() = -1;
  combibez->removeItem(eintrag);
  combibez->setCurrentIndex(combibez->count() - 1);
  setdata();
  if (p.AnzahlObjekte > 0) --p.AnzahlObjekte;
  zeichneBild();
}

// Returns false both when no object is selected and when the input is refused. Callers that must
// tell these apart look at the combo box index first.
bool TSchattenDlg::uebernimmObjekt() {
  const int platz = Platz(combibez->currentIndex());
  if (platz <= 0 || !pruefeEingaben()) return false;
  TVerschattungsobjekt& o = parameter().Objekte[platz - 1];
  SetzeHindernisName(o, StdText(combibez->currentText()));
  // The distance field refuses 0 in the check above.
  SetzeHindernis(o, nhoehe1->GetWert(), nbreite1->GetWert(), nentfernung1->GetWert(), nazimut1->GetWert());
  return true;
}

void TSchattenDlg::combibezEnter() { uebernimmObjekt(); }

void TSchattenDlg::combibezClick() { setdata(); }

void TSchattenDlg::ebezExit() {
  const int platz = Platz(combibez->currentIndex());
  if (platz <= 0) return;
  TVerschattungsobjekt& o = parameter().Objekte[platz - 1];
  SetzeHindernisName(o, StdText(ebez->text()));
  // The row takes its text from the stored object and not from the edit, so the list shows the
  // name as it was kept.
  combibez->setItemText(combibez->currentIndex(), QtText(HindernisName(o)));
}

void TSchattenDlg::nhoehe1Exit() {
  if (!uebernimmObjekt()) return;
  setdata();
  zeichneBild();
}

void TSchattenDlg::BtnbaumClick() {
  const int platz = Platz(combibez->currentIndex());
  if (platz <= 0) return;
  TSchatten2Dlg dialog(this);
  dialog.setzeKomponente(Komponente());
  dialog.setzePlatz(platz);
  ZeigeModal(dialog);
}

// Answers false just when an object is selected on the object page and its input is refused; an
// empty list or another page passes unchecked.
bool TSchattenDlg::PageControl1Changing(QWidget* seite) {
  if (seite != TSObjektliste || combibez->currentIndex() < 0) return true;
  if (!uebernimmObjekt()) return false;
  zeichneBild();
  return true;
}

void TSchattenDlg::speicherhalvornClick() {
  if (Komponente() == nullptr) return;
  const std::string bezeichnung = StdText(Edit1->text());
  const std::string name = GueltigerDateiname(bezeichnung) + ".kom";
  std::error_code fehler;
  // With the error code passed in, exists() does not throw; a failed query counts as no such file.
  if (std::filesystem::exists(m_importordner + name, fehler) &&
      MeldungsDialog(Format(_("Soll die Datei \r\r%s\r\ruEberschrieben werden?"), {bezeichnung}) + "\r\r" +
                         _("(Hinweis:\rUm die Datei unter einem anderen Namen abzuspeichern,\rgeben Sie eine neue "
                           "Bezeichnung ein.)") +
                         "->" + _("Parameter"),
                     mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
    return;
  TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  // File name and library status change before the write, because the component itself is handed
  // to the save. If the save throws, these two saved values are put back.
  const std::string alterName = kennung.Dateiname.str();
  const int32_t alterStatus = kennung.Bibliotheksstatus;
  kennung.Dateiname = name;
  kennung.Bibliotheksstatus = BibliotheksstatusAnwender;
  getdata();
  try {
    // A new library has no shading folder yet.
    std::filesystem::create_directories(m_importordner);
    // Written beside the old file and renamed over it: a failed save keeps it.
    SpeichereKomponentendatei(*Komponente(), m_importordner + name);
  } catch (const std::exception& e) {
    kennung.Dateiname = alterName;
    kennung.Bibliotheksstatus = alterStatus;
    MeldungsDialog(e.what(), mtError, mbOKOnly, 0, mbOK);
  }
}
