/*
 * Carries one fuel from the caller's object into the controls and back, converting between stored
 * and shown units on both ways. FormShow fills the controls and notes what each number edit shows;
 * speichere later takes over only the numbers that differ from it, so display rounding does not
 * creep into the record. zeigeEinheit adapts labels, visibility and price to the chosen unit.
 * Until speichere runs, the fuel's values stay untouched, and the caller learns from the dialog
 * result whether it ran.
 */
#include "foundation/ui/brennstoffe/dlgneuerbrennstoff.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/brennstoffe/gezeigtewerte.h"
#include "foundation/ui/brennstoffe/steuerelemente.h"
#include "foundation/ui/qttext.h"

namespace {

// List positions of the units in which a fuel is counted in J, and how many
// J the price is shown per.
constexpr int PositionJoule = 3;  // "J", price per MJ
// Positions count from 0 and unit IDs from 1, so this is the unit with EinheitId 6. The check
// relies on the order of the unit list.
constexpr int PositionKWh = 5;    // "kWh"
constexpr double JProMJ = 1'000'000.0;
// Both heating values of a fuel counted in J [J per J].
constexpr double HeizwertEnergieeinheit = 1.0;

TAdvNEdit* neuesEdit(QWidget& eltern, const char* name, const char* text, const char* minimum, int dezimalen,
                     TWertebereich bereich) {
  auto* edit = mitName(new TAdvNEdit(&eltern), name);
  edit->SetAACaptionlabeltext(_(text));
  edit->SetAAWerteB(bereich);
  edit->SetAAMinimum(minimum);
  edit->SetAANachKommastellen(dezimalen);
  edit->SetAAEditleft(150);
  edit->SetAAEditwidth(90);
  return edit;
}

}  // namespace

TDlg_neuerBrennstoff::TDlg_neuerBrennstoff(QWidget* eltern, const TBrennstoffEinheitListe& einheiten,
                                           const TBrennstofftypListe& typen, TBrennstoffObj& brennstoff)
    : TNubForm(eltern), m_brennstoff(brennstoff), m_einheiten(einheiten) {
  setObjectName(QStringLiteral("TDlg_neuerBrennstoff"));
  setWindowTitle(QtText(_("Neuer EnergietraEger")));
  auto* spalte = new QVBoxLayout(this);
  auto* reiter = new QTabWidget(this);
  auto* seite = mitName(new QWidget(reiter), "PrimaErenergie");
  reiter->addTab(seite, QtText(_("PrimaErenergie")));
  spalte->addWidget(reiter, 1);

  auto* felder = new QFormLayout(seite);
  etyp = mitName(new QLineEdit(seite), "etyp");
  etyp->setMaxLength(50);
  felder->addRow(QtText(_("Name / Bezeichnung")), etyp);
  CBBSArt = mitName(new QComboBox(seite), "CBBSArt");
  // Filled in list order, so the box index plus 1 is the fuel type; speichere and FormShow depend
  // on that.
  for (int i = 0; i < typen.Anzahl(); ++i) CBBSArt->addItem(QtText(typen.GetTyp(i)->Name));
  felder->addRow(QtText(_("Energieform")), CBBSArt);
  CBBSEinheit = mitName(new QComboBox(seite), "CBBSEinheit");
  for (int i = 0; i < einheiten.Anzahl(); ++i) CBBSEinheit->addItem(QtText(einheiten.GetEinheit(i)->Name));
  felder->addRow(QtText(_("Einheit")), CBBSEinheit);
  constexpr TWertebereich positiv{TWertebereichArt::positiv};
  AdvNHeizwert = neuesEdit(*seite, "AdvNHeizwert", N_("Heizwert Hu"), "0.00001", 2, positiv);
  AdvNBrennwert = neuesEdit(*seite, "AdvNBrennwert", N_("Brennwert Ho"), "0", 2, StandardWertebereich);
  AdvNCO2Emissionen = neuesEdit(*seite, "AdvNCO2Emissionen", N_("CO2  Emissionen"), "0", 4, StandardWertebereich);
  AdvNCO2Emissionen->SetAAEinheitenlabeltext("g/kJ");
  AdvNKosten = neuesEdit(*seite, "AdvNKosten", N_("Preis je Einheit"), "0", 5, StandardWertebereich);
  for (TAdvNEdit* edit : {AdvNHeizwert, AdvNBrennwert, AdvNCO2Emissionen, AdvNKosten}) felder->addRow(edit);

  auto* unten = mitName(new QWidget(this), "BottomPanel");
  auto* knoepfe = new QHBoxLayout(unten);
  auto* speichernUnter = neuerKnopf(*unten, "HTMLButtonSpeichernUnter", N_("Speichern unter.."));
  auto* hilfe = neuerKnopf(*unten, "HTMLButtonHilfe", N_("Hilfe"));
  speichernUnter->hide();
  hilfe->hide();
  auto* uebernehmen = neuerKnopf(*unten, "BitBtn1", N_("In Datenbank uEbernehmen"));
  uebernehmen->setDefault(true);
  auto* abbruch = neuerKnopf(*unten, "BitBtn2", N_("Abbrechen"));
  abbruch->hide();
  auto* ok = neuerKnopf(*unten, "HTMLButtonSpeichern", N_("OK"));
  auto* abbrechen = neuerKnopf(*unten, "HTMLButtonCancel", N_("Abbrechen"));
  knoepfe->addWidget(speichernUnter);
  knoepfe->addWidget(hilfe);
  knoepfe->addWidget(uebernehmen);
  knoepfe->addStretch(1);
  knoepfe->addWidget(abbruch);
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  spalte->addWidget(unten);

  // Connected only now because adding the first unit already changes the box's index. An earlier
  // connection would have called zeigeEinheit before the number edits existed.
  connect(CBBSEinheit, &QComboBox::currentIndexChanged, this, [this] { CBBSEinheitChange(); });
  connect(ok, &QPushButton::clicked, this, [this] { HTMLButtonSpeichernClick(); });
  connect(uebernehmen, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // The abort button ends the dialog with its own code.
  connect(abbruch, &QPushButton::clicked, this, [this] { done(3); });
  resize(460, 330);
  FormCreate();
}

void TDlg_neuerBrennstoff::FormShow() {
  TNubForm::FormShow();
  etyp->setText(QtText(m_brennstoff.Bezeichnung));
  // Type 1 selects index 0. A fuel without a type (0) gives -1, which leaves the box without a
  // selection.
  CBBSArt->setCurrentIndex(m_brennstoff.Brennstofftyp - 1);
  {
    // Blocked so that the unit change does not call zeigeEinheit on its own; it runs once at the
    // end, even when the index stays the same.
    const QSignalBlocker still(CBBSEinheit);
    CBBSEinheit->setCurrentIndex(m_brennstoff.EinheitId - 1);
  }
  // Stored in J per unit, shown in kJ per unit: 36,000,000 becomes 36,000.
  AdvNHeizwert->SetWert(m_brennstoff.Hu / 1000.0);
  AdvNBrennwert->SetWert(m_brennstoff.Ho / 1000.0);
  // The stored value is in kg per J: 0.000000056 is shown as 0.056 g/kJ, because a kilogram has
  // 1000 g and a kJ has 1000 J.
  AdvNCO2Emissionen->SetWert(m_brennstoff.CO2Emission * 1'000'000.0);
  // Must follow SetWert, as it records the value now on display. The price is missing here because
  // zeigeEinheit records it.
  for (TAdvNEdit* edit : {AdvNHeizwert, AdvNBrennwert, AdvNCO2Emissionen}) MerkeGezeigt(*edit);
  zeigeEinheit(CBBSEinheit->currentIndex(), m_brennstoff.Kosten);
}

// Starts from the stored price each time, so switching units back and forth adds up no rounding. A
// price typed before the switch is replaced.
void TDlg_neuerBrennstoff::CBBSEinheitChange() { zeigeEinheit(CBBSEinheit->currentIndex(), m_brennstoff.Kosten); }

void TDlg_neuerBrennstoff::zeigeEinheit(int position, double kosten) {
  // With no unit selected the position is -1 and the labels end after the slash.
  const std::string einheit = position >= 0 && position < m_einheiten.Anzahl() ? m_einheiten.GetEinheit(position)->Name : "";
  AdvNHeizwert->SetAAEinheitenlabeltext("kJ/" + einheit);
  AdvNBrennwert->SetAAEinheitenlabeltext("kJ/" + einheit);
  // Both units count the fuel in J and have a price stored per J; they differ only in the energy
  // for which the price is shown.
  const bool inJoule = position == PositionJoule || position == PositionKWh;
  AdvNHeizwert->setVisible(!inJoule);
  AdvNBrennwert->setVisible(!inJoule);
  if (!inJoule) {
    AdvNKosten->SetAAEinheitenlabeltext("€/" + einheit);
    AdvNKosten->SetWert(kosten);
  } else if (position == PositionJoule) {
    AdvNKosten->SetAAEinheitenlabeltext("€/MJ");
    // A stored price of 0.00000003 per J appears as 0.03 per MJ here, and as 0.108 per kWh in the
    // branch below.
    AdvNKosten->SetWert(kosten * JProMJ);
  } else {
    AdvNKosten->SetAAEinheitenlabeltext("€/kWh");
    AdvNKosten->SetWert(kosten * JProKWh);
  }
  // Recorded again after each unit change, so the new figure counts as untouched until the user
  // edits it.
  MerkeGezeigt(*AdvNKosten);
}

void TDlg_neuerBrennstoff::speichere() {
  m_brennstoff.Bezeichnung = StdText(etyp->text());
  const int position = CBBSEinheit->currentIndex();
  // The reverse of FormShow: index 0 becomes ID 1, and no selection (-1) becomes 0.
  m_brennstoff.EinheitId = position + 1;
  m_brennstoff.Einheitenname = position >= 0 && position < m_einheiten.Anzahl() ? m_einheiten.GetEinheit(position)->Name : "";
  m_brennstoff.Brennstofftyp = CBBSArt->currentIndex() + 1;
  // What the user left as shown keeps its stored value exactly.
  if (!Unberuehrt(*AdvNHeizwert)) m_brennstoff.Hu = AdvNHeizwert->GetWert() * 1000.0;
  // The edit shows two decimals, so 35,123.4 J appears as 35.12 kJ. Writing an untouched edit back
  // could turn the stored value into 35,120.
  if (!Unberuehrt(*AdvNBrennwert)) m_brennstoff.Ho = AdvNBrennwert->GetWert() * 1000.0;
  if (!Unberuehrt(*AdvNCO2Emissionen)) m_brennstoff.CO2Emission = AdvNCO2Emissionen->GetWert() / 1'000'000.0;
  // Tests the unit chosen now, which is also the one zeigeEinheit last used for showing the price,
  // so the division below undoes the right factor.
  const bool inJoule = position == PositionJoule || position == PositionKWh;
  if (!Unberuehrt(*AdvNKosten))
    m_brennstoff.Kosten = AdvNKosten->GetWert() / (!inJoule ? 1.0 : position == PositionJoule ? JProMJ : JProKWh);
  // A fuel counted in J: its price per J, both heating values 1, whichever
  // path saves it, as the database stores such fuels anyway.
  if (inJoule) {
    // Replaces whatever the two hidden edits still hold from another unit.
    m_brennstoff.Hu = HeizwertEnergieeinheit;
    m_brennstoff.Ho = HeizwertEnergieeinheit;
  }
  m_brennstoff.Erstellungsdatum = Jetzt();
}

void TDlg_neuerBrennstoff::HTMLButtonSpeichernClick() {
  if (!m_neu && MeldungsDialog(_("Wollen Sie den bestehenden Datensatz wirklich veraEndern?"), mtConfirmation,
                               mbYesNo, 0, mbYes) != mrYes) {
    // Nothing has been copied from the controls yet, so putting the flag back is the only change
    // made to the object before the dialog is rejected.
    m_brennstoff.isUserDatensatz = m_warEigener;
    reject();
    return;
  }
  BitBtn1Click();
}

void TDlg_neuerBrennstoff::BitBtn1Click() {
  // Nothing is taken while an edit holds a value it refuses (it says why).
  for (TAdvNEdit* edit : {AdvNHeizwert, AdvNBrennwert, AdvNCO2Emissionen, AdvNKosten})
    if (!edit->PruefeEingabe(false)) return;
  // Saving comes before accept, because the caller writes the fuel object to the database as soon
  // as the modal call reports acceptance.
  speichere();
  accept();
}
