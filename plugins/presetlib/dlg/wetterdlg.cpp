/*
 * Builds the climate dialog and moves values between its widgets and the component's parameter
 * block. setdata fills the widgets from the block; getdata takes back the design temperature and
 * the site name, while the wind speeds and the radio choice enter the block as soon as they are
 * made. A new weather file comes from the external program or from the picker, and both ways end
 * in UebernimmWetterdatei, which loads it and calls setdata again. m_fuelltGrid keeps cell changes
 * made by the code out of the validation, and m_klimadexLaeuft keeps the dialog open while the
 * external program runs. The component must be bound before the dialog is filled.
 */
#include "plugins/presetlib/dlg/wetterdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/dateiladenparams.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/klimawahl.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/wetterdateizugriff.h"
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"
#include "plugins/presetlib/dlg/monatsgrid.h"
#include "plugins/presetlib/dlg/wetterdlgwerte.h"
#include "plugins/presetlib/wetter.h"

namespace {

constexpr double KeineStundenwerte = 1000.0;  // the lowest temperature of a component without hourly data

// With a null parent the label has no owner until its layout is set on a widget, as happens with
// the site row.
QLabel* beschriftung(const std::string& text, QWidget* eltern) { return new QLabel(QtText(MitDoppelpunkt(text)), eltern); }

// Takes the decimal separator from the number format in force at the call.
std::string zahl(double wert, int dezimalen) { return ZahlFest(wert, dezimalen, Zahlenformat().Dezimaltrenner); }

}  // namespace

TWetterDlg::TWetterDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TWetterDlg"));
  setWindowTitle(QtText(_("Klima")));
  // The parameter-set name is carried, not edited here.
  Edit1->hide();
  Label2->hide();

  auto* ortzeile = new QHBoxLayout;
  ortzeile->addWidget(beschriftung(_("Standort"), nullptr));
  EStandort = new QLineEdit;
  EStandort->setObjectName(QStringLiteral("EStandort"));
  EStandort->setMaxLength(255);
  ortzeile->addWidget(EStandort, 1);
  auto* ortfeld = new QWidget;
  // Setting the layout makes ortfeld the parent of the label and the edit created without one, so
  // they are deleted with it.
  ortfeld->setLayout(ortzeile);
  ortzeile->setContentsMargins(0, 0, 0, 0);
  fuegeParameterHinzu(ortfeld);

  gbLaden = new QGroupBox(QtText(_("Klimadaten")));
  gbLaden->setObjectName(QStringLiteral("gbLaden"));
  auto* laden = new QGridLayout(gbLaden);
  laden->addWidget(beschriftung(_("Bezeichner"), gbLaden), 0, 0);
  lbezeichner = new QLabel(gbLaden);
  lbezeichner->setObjectName(QStringLiteral("lbezeichner"));
  laden->addWidget(lbezeichner, 0, 1);
  auto* knoepfe = new QHBoxLayout;
  BT_StarteKlimadex = new QPushButton(QStringLiteral("Klimadex"), gbLaden);
  BT_StarteKlimadex->setObjectName(QStringLiteral("BT_StarteKlimadex"));
  btnauswaehlen = new QPushButton(QtText(_("AuswaEhlen")), gbLaden);
  btnauswaehlen->setObjectName(QStringLiteral("btnauswaehlen"));
  knoepfe->addWidget(BT_StarteKlimadex);
  knoepfe->addWidget(btnauswaehlen);
  laden->addLayout(knoepfe, 0, 2);
  laden->setColumnStretch(1, 1);
  connect(BT_StarteKlimadex, &QPushButton::clicked, this, &TWetterDlg::BT_StarteKlimadexClick);
  connect(btnauswaehlen, &QPushButton::clicked, this, &TWetterDlg::BtnAuswaehlenClick);
  // Appends one caption and value row to the group. The text arrives only marked with N_ and is
  // translated here.
  const auto wert = [&](const char* name, const char* text) {
    auto* label = new QLabel(gbLaden);
    label->setObjectName(QString::fromLatin1(name));
    // rowCount is read before the row is added, so each call gets the next free row: the name and
    // the buttons fill row 0, LBreitengrad gets row 1 and Ltiefsttemp row 6.
    const int zeile = laden->rowCount();
    laden->addWidget(beschriftung(Uebersetze(text), gbLaden), zeile, 0);
    laden->addWidget(label, zeile, 1, 1, 2);
    return label;
  };
  LBreitengrad = wert("LBreitengrad", N_("Breitengrad"));
  lLaengengrad = wert("lLaengengrad", N_("LaEngengrad"));
  LSummeGlobal = wert("LSummeGlobal", N_("Jahressumme Globalstrahlung"));
  LAnteilDiffus = wert("LAnteilDiffus", N_("Anteil Diffusstrahlung"));
  LMitteltemp = wert("LMitteltemp", N_("Mittlere AusZentemperatur"));
  Ltiefsttemp = wert("Ltiefsttemp", N_("Tiefste AusZentemperatur"));
  fuegeParameterHinzu(gbLaden);

  auto* auslegung = new QGroupBox(QtText(_("Norm- AusZentemperatur")));
  auslegung->setObjectName(QStringLiteral("RG_natempauswahl"));
  auto* auslegungsspalte = new QVBoxLayout(auslegung);
  RB_NAausDatei = new QRadioButton(QtText(_("Aus Klimadatensatz ermitteln")), auslegung);
  RB_NAausDatei->setObjectName(QStringLiteral("RB_NAausDatei"));
  RB_NAeingabe = new QRadioButton(QtText(_("Einen Wert eingeben")), auslegung);
  RB_NAeingabe->setObjectName(QStringLiteral("RB_NAeingabe"));
  for (QRadioButton* rb : {RB_NAausDatei, RB_NAeingabe}) {
    auslegungsspalte->addWidget(rb);
    // clicked reports the user's clicks but not setChecked. The handler ends in setdata, which
    // sets both buttons, so toggled would call it again from inside itself.
    connect(rb, &QRadioButton::clicked, this, &TWetterDlg::RG_natempauswahlClick);
  }
  auto* eingabezeile = new QHBoxLayout;
  AdvNnorm_aussentemp = new TAdvNEdit(auslegung);
  AdvNnorm_aussentemp->setObjectName(QStringLiteral("AdvNnorm_aussentemp"));
  AdvNnorm_aussentemp->SetAACaptionlabeltext(_("Norm- AusZentemperatur"));
  AdvNnorm_aussentemp->SetAAEinheiten(&Einheiten2);
  AdvNnorm_aussentemp->SetAAFormelZeichen(TFormelstring::Temperatur);
  AdvNnorm_aussentemp->SetAAMinimum("-70");
  AdvNnorm_aussentemp->SetAAMaximum("20");
  // The limits -70 and 20 lie on both sides of zero, so all three kinds of value are admitted.
  AdvNnorm_aussentemp->SetAAWerteB(
      {TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero});
  AdvNnorm_aussentemp->SetAANachKommastellen(2);
  AdvNnorm_aussentemp->SetAAEditleft(180);
  connect(AdvNnorm_aussentemp, &TAdvNEdit::OnChange, this, &TWetterDlg::AdvNnorm_aussentempClick);
  eingabezeile->addWidget(AdvNnorm_aussentemp, 1);
  Button1 = new QPushButton(QtText(_("In Klimadatensatz speichern")), auslegung);
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TWetterDlg::Button1Click);
  eingabezeile->addWidget(Button1);
  auslegungsspalte->addLayout(eingabezeile);
  fuegeParameterHinzu(auslegung);

  // Page "Winddaten".
  TSWinddaten = new QWidget;
  TSWinddaten->setObjectName(QStringLiteral("TSWinddaten"));
  auto* windzeile = new QHBoxLayout(TSWinddaten);
  Eingabegrid = NeuesMonatsgrid(TSWinddaten, 200, 40);
  // The grid's key events pass through eventFilter first, which turns a paste into one value per
  // month.
  Eingabegrid->installEventFilter(this);
  // itemChanged also fires for changes made by the code, so whatever writes cells has to set
  // m_fuelltGrid meanwhile.
  connect(Eingabegrid, &QTableWidget::itemChanged, this, &TWetterDlg::EingabegridCellValidate);
  windzeile->addWidget(Eingabegrid, 0, Qt::AlignTop);
  auto* hinweisspalte = new QVBoxLayout;
  LAktuelleAnlage = new QLabel(TSWinddaten);
  LAktuelleAnlage->setObjectName(QStringLiteral("LAktuelleAnlage"));
  LAktuelleAnlage->setTextFormat(Qt::RichText);
  LAktuelleAnlage->setWordWrap(true);
  LAktuelleAnlage->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  LHinweis = new QLabel(TSWinddaten);
  LHinweis->setObjectName(QStringLiteral("LHinweis"));
  LHinweis->setTextFormat(Qt::RichText);
  LHinweis->setWordWrap(true);
  LHinweis->setText(QtText(_("<BR>Hinweis:<BR>Winddaten werden nur fuEr die Simulation von SchwimmbaEdern benoEtigt")));
  hinweisspalte->addWidget(LAktuelleAnlage);
  hinweisspalte->addWidget(LHinweis);
  hinweisspalte->addStretch(1);
  windzeile->addLayout(hinweisspalte, 1);
  // The wind page becomes the second tab. setdata finds it again through indexOf and does not rely
  // on this position.
  PageControl1->insertTab(1, TSWinddaten, QtText(_("Winddaten")));

  // Library commands are not offered for the weather.
  for (QPushButton* k : {Btnspeichern, BtnLaden, Btnprint, BtnSchliessen}) k->hide();

  // Runs last, when the widgets and connections above exist.
  FormCreate();
}

// A reference into the component's own block: an assignment through it takes effect at once,
// without waiting for OK.
TWetterParameter& TWetterDlg::parameter() const { return ParameterAls<TWetterParameter>(); }

// Null when the component does not offer this interface, so callers check the result before using
// it.
TWetterdateiZugriff* TWetterDlg::zugriff() const { return dynamic_cast<TWetterdateiZugriff*>(Komponente()); }

// Asks the component anew on every call. After a load the values have to be fetched again, because
// an earlier copy still describes the previous file. Needs a bound component.
TWetterDaten TWetterDlg::wetterdaten() const {
  TWetterDaten daten;
  Komponente()->getparams(&daten);
  return daten;
}

void TWetterDlg::FormShow() {
  m_dateiGewechselt = false;
  // Without a component there are no weather data to ask for, so only the base part runs.
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  TParameterDlggross::FormShow();
  const TDatenimportRec* messdaten = wetterdaten().Messdaten;
  // The hint needs an active import that also supplies at least one of the four quantities; an
  // active import without any of them shows nothing.
  if (messdaten != nullptr && messdaten->Aktiv != 0 &&
      (messdaten->MitGlobalstrahlung != 0 || messdaten->MitAussentemperatur != 0 || messdaten->MitFeuchte != 0 ||
       messdaten->MitWind != 0)) {
    StatusBar1->show();
    StatusBar1->showMessage(QtText(_("Datenimport aktiviert")));
  }
}

// Fills the widgets from the block and the loaded file. It is also the refresh after a new file or
// a changed radio choice, so input not yet stored in the block is overwritten. It writes to the
// block in one case only: when the site name is blank.
void TWetterDlg::setdata() {
  TWetterParameter& p = parameter();
  m_schwimmbad = false;
  // The pool flag comes from the options text of the owning system. A component without an owner
  // counts as having no pool, and the flag only selects the hint on the wind page.
  if (TAbstractKomp* anlage = Komponente()->getmyowner())
    m_schwimmbad = anlage->getKennungPtr()->Optionen.str().find("SB=1") != std::string::npos;
  const TWetterDaten daten = wetterdaten();
  // Monthly wind speeds are offered only when the loaded file has no wind data of its own.
  PageControl1->setTabVisible(PageControl1->indexOf(TSWinddaten), daten.MitWind == 0);
  lbezeichner->setText(QtText(Komponente()->getKennungPtr()->Hersteller.str()));
  LBreitengrad->setText(QtText(Breitengradtext(p.Breitengrad)));
  lLaengengrad->setText(QtText(Laengengradtext(p.Laengengrad)));
  // The diffuse share is a percentage of the global sum: 550 of 1000 gives 55. A global sum of 0
  // shows "---" instead of dividing by zero.
  const double global = p.JahressummeGlobal, diffus = p.JahressummeDiffus;
  LSummeGlobal->setText(QtText(WertMitEinheit("specIrr", -1, global)));
  LAnteilDiffus->setText(
      QtText(global != 0 ? ZahlMitTausendern(1, 1, diffus / global * 100.0) + " " + _("PrCent") : std::string("---")));
  LMitteltemp->setText(QtText(WertMitEinheit("T", -1, p.MittlereTemperatur)));
  // The data set's own lowest temperature: the design temperature chosen
  // below has a field of its own.
  const double tiefste = zugriff() != nullptr ? zugriff()->MinimaleTemperatur() : KeineStundenwerte;
  // The exact comparison works because the marker is a fixed value that is handed through and not
  // calculated.
  Ltiefsttemp->setText(tiefste == KeineStundenwerte ? QStringLiteral("NaN")
                                                    : QtText(WertMitEinheit("T", -1, tiefste)));

  double normaussentemperatur = p.Normaussentemperatur;
  setAdvNeditData(*AdvNnorm_aussentemp, QUEL_FELDBEZUG(normaussentemperatur), 1, 0, 0);
  const bool ausDatei = p.NormTempAusMinimum != 0;
  RB_NAausDatei->setChecked(ausDatei);
  RB_NAeingabe->setChecked(!ausDatei);
  AdvNnorm_aussentemp->setVisible(!ausDatei);
  // Storing makes sense only for a typed temperature, and only a file type that can take one
  // offers the button.
  Button1->setVisible(!ausDatei && AuslegungstemperaturSpeicherbar(p.Wetterdatei.str()));
  // Without the climate-data program the picker is the way to another file.
  btnauswaehlen->setVisible(!KlimadexInstalliert());

  // A blank site name is replaced by the project's, else by the data set's name. The latter is
  // read from lbezeichner, which therefore has to be filled above. The result goes into the block
  // and not just into the edit.
  if (Trim(p.Standort.str()).empty()) {
    std::string standort = ProjektStandort(Pfade().Projektordner);
    if (standort.empty()) standort = StdText(lbezeichner->text());
    p.Standort = standort;
  }
  EStandort->setText(QtText(p.Standort.str()));
  if (daten.MitWind == 0) zeigeWind();
}

// The radio choice is not read here, since RG_natempauswahlClick has already put it into the
// block.
void TWetterDlg::getdata() {
  TWetterParameter& p = parameter();
  double normaussentemperatur = p.Normaussentemperatur;
  getAdvNeditData(*AdvNnorm_aussentemp, QUEL_FELDBEZUG(normaussentemperatur), 1, 0, 0);
  p.Normaussentemperatur = normaussentemperatur;
  p.Standort = StdText(EStandort->text());
  // The wind speeds went into the block as they were accepted.
}

// Grid rows are 0 for the captions, 1 to 12 for the months and 13 for the year, so month m sits in
// row m and in WindMonat[m - 1]. Only the months' speeds are editable.
void TWetterDlg::zeigeWind() {
  m_fuelltGrid = true;
  const auto setze = [this](int zeile, int spalte, const std::string& text, bool editierbar) {
    SetzeMonatszelle(*Eingabegrid, zeile, spalte, text, editierbar);
  };
  setze(0, 0, _("Monat"), false);
  setze(0, 1, _("Monatsmittelwert skalare Windgeschwindigkeit"), false);
  const TWetterParameter& p = parameter();
  for (int m = 1; m <= Monate; ++m) {
    std::string monat;
    MonatsKuerzel(m, monat);
    setze(m, 0, monat, false);
    setze(m, 1, ZahlText(p.WindMonat[m - 1]), true);
  }
  setze(Monate + 1, 0, _("Jahr"), false);
  // zeigeJahresmittel writes into this cell and expects its item to exist, so the cell is set up
  // first.
  setze(Monate + 1, 1, "", false);
  zeigeJahresmittel();
  LAktuelleAnlage->setText(QtText(m_schwimmbad ? _("Der aktuelle Anlagentyp benoEtigt Winddaten.")
                                               : _("Der aktuelle Anlagentyp benoEtigt keine Winddaten.<br>Sie muEssen "
                                                   "keine Angaben zum Wind machen")));
  m_fuelltGrid = false;
}

// The plain mean of the twelve months, not weighted by their length: six months at 3 and six at 5
// give 48 / 12 = 4, shown with two decimals.
void TWetterDlg::zeigeJahresmittel() {
  const TWetterParameter& p = parameter();
  double summe = 0;
  for (int m = 0; m < Monate; ++m) summe += p.WindMonat[m];
  // The flag is put back to its former value and not simply cleared, because zeigeWind calls this
  // while it is still filling.
  const bool vorher = m_fuelltGrid;
  m_fuelltGrid = true;
  Eingabegrid->item(Monate + 1, 1)->setText(QtText(zahl(summe / Monate, 2)));
  m_fuelltGrid = vorher;
}

void TWetterDlg::EingabegridCellValidate(QTableWidgetItem* zelle) {
  // Lets only the speed cells of the twelve months through; captions, the year row and changes
  // made by the code are ignored.
  if (m_fuelltGrid || zelle == nullptr || zelle->column() != 1 || zelle->row() < 1 || zelle->row() > Monate) return;
  TWetterParameter& p = parameter();
  const int monat = zelle->row() - 1;
  double wert = 0;
  const std::string meldung = PruefeWindgeschwindigkeit(StdText(zelle->text()), wert);
  // Resetting the text below fires itemChanged again; the flag stops that second call.
  m_fuelltGrid = true;
  if (meldung.empty()) {
    p.WindMonat[monat] = wert;
  } else {
    // The block still holds the last accepted speed, so the cell returns to it.
    zelle->setText(QtText(ZahlText(p.WindMonat[monat])));
  }
  m_fuelltGrid = false;
  // The message comes only after the flag is cleared, because the modal box runs its own event
  // loop and the grid must not stay marked as filling meanwhile. The yearly mean is left alone, as
  // the block did not change.
  if (!meldung.empty()) {
    MeldungsDialog(meldung, mtError, mbOKOnly, 0, mbOK);
    Eingabegrid->setCurrentItem(zelle);
    return;
  }
  zeigeJahresmittel();
}

void TWetterDlg::fuegeWindEin() {
  // Without a current cell currentRow is -1, and the caption row is 0; both start at January in
  // row 1.
  int zeile = std::max(Eingabegrid->currentRow(), 1);
  const QStringList zeilen = QApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("\r?\n")));
  for (const QString& text : zeilen) {
    // Surplus lines are dropped: three values pasted from November fill rows 11 and 12, and the
    // third is ignored.
    if (zeile > Monate) break;
    // A blank line uses up no month, so the line break at the end of a copied column does no harm.
    if (text.trimmed().isEmpty()) continue;
    // The first field of a line, checked as if typed.
    Eingabegrid->item(zeile, 1)->setText(text.section(QLatin1Char('\t'), 0, 0).trimmed());
    // Moves on after a refused value too; that month keeps its old speed and the next line goes to
    // the next month.
    ++zeile;
  }
}

bool TWetterDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == Eingabegrid && ereignis->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Paste)) {
    fuegeWindEin();
    // Returning true consumes the key, so the table does not handle it as well.
    return true;
  }
  return TParameterDlggross::eventFilter(objekt, ereignis);
}

void TWetterDlg::RG_natempauswahlClick() {
  TWetterParameter& p = parameter();
  // setdata at the end rewrites the edit from the block, so a site name typed but not yet stored
  // would be lost without this line.
  p.Standort = StdText(EStandort->text());
  // Only a valid entry is taken over; otherwise the block keeps its temperature and setdata shows
  // that one again.
  if (AdvNnorm_aussentemp->PruefeEingabe(false)) {
    double normaussentemperatur = p.Normaussentemperatur;
    getAdvNeditData(*AdvNnorm_aussentemp, QUEL_FELDBEZUG(normaussentemperatur), 1, 0, 0);
    p.Normaussentemperatur = normaussentemperatur;
  }
  // Has to be stored before setdata, which derives the radio buttons and the visibility of the
  // input field from it.
  p.NormTempAusMinimum = RB_NAausDatei->isChecked() ? 1 : 0;
  setdata();
}

void TWetterDlg::AdvNnorm_aussentempClick() {
  // isVisible is false until the dialog itself is on screen, so changes to the field during the
  // first filling do not bring up the button.
  if (Button1->isHidden() && AdvNnorm_aussentemp->isVisible() &&
      AuslegungstemperaturSpeicherbar(parameter().Wetterdatei.str()))
    Button1->show();
}

// Writes to the file first and to the block afterwards, so a failed write leaves the block's
// temperature as it was.
void TWetterDlg::Button1Click() {
  TWetterdateiZugriff* datei = zugriff();
  if (datei == nullptr || !AdvNnorm_aussentemp->PruefeEingabe(true)) return;
  const double temperatur = AdvNnorm_aussentemp->GetWert();
  try {
    datei->SpeichereAuslegungstemperatur(temperatur);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  parameter().Normaussentemperatur = temperatur;
}

// Takes over a file in this order: remember the old path and name, load, settle the site name,
// take the design temperature from whichever file is now loaded, and refresh the widgets.
void TWetterDlg::UebernimmWetterdatei(const std::string& datei) {
  TWetterParameter& p = parameter();
  const std::string vorher = p.Wetterdatei.str();
  // Tells whether the site name is just the old data set's name. This is asked before loading, as
  // the new data set brings its own name into the record.
  const bool alterName =
      StdText(EStandort->text()) == StandortAusDatensatz(Komponente()->getKennungPtr()->Hersteller.str());
  // Trailing slashes are removed, so "a/b.wbv//" becomes "a/b.wbv"; a lone "/" stays.
  std::string neu = datei;
  while (neu.size() > 1 && neu.back() == '/') neu.pop_back();
  p.Wetterdatei = neu;
  p.Hersteller = "Morvek";
  // Set before the load, since even a failed attempt has touched the component and cancelling must
  // load the old file again.
  m_dateiGewechselt = true;
  if (ladeWetter()) {
    // Fetched after the load, so this describes the new file.
    if (wetterdaten().MitWind == 0)
      MeldungsDialog(_("Der ausgewaEhlte Wetterdatensatz enthaElt keine Winddaten.\r\nWenn Sie ein System mit "
                       "Schwimmbad rechnen wollen,\r\nmuEssen Sie auf der Lasche Winddaten Monatswerte\r\nfuEr die "
                       "Windgeschwindigkeit angeben"),
                     mtInformation, mbOKOnly, 0, mbOK);
    // A site name that only repeated the old data set's is replaced without asking. One the user
    // has chosen is kept on Yes, and on any other answer the new data set's name takes its place.
    const bool behalten =
        !alterName && MeldungsDialog(_("Soll der alte Standortname bestehen bleiben?"), mtConfirmation, mbYesNo, 0,
                                     mbYes) == mrYes;
    p.Standort = behalten ? StdText(EStandort->text())
                          : StandortAusDatensatz(Komponente()->getKennungPtr()->Hersteller.str());
  } else {
    // The old path must be back in the block before the second ladeWetter, which loads the file
    // named there.
    p.Wetterdatei = vorher;
    ladeWetter();
  }
  m_parameterGeaendert = true;
  m_kennungGeaendert = true;
  // A file with its own design temperature switches to the typed value and shows it; one without
  // switches to the minimum of the data.
  if (TWetterdateiZugriff* z = zugriff()) {
    p.Normaussentemperatur = z->AuslegungstemperaturDerDatei();
    p.NormTempAusMinimum = z->DateiHatAuslegungstemperatur() ? 0 : 1;
  }
  setdata();
}

void TWetterDlg::BT_StarteKlimadexClick() {
  if (m_klimadexLaeuft) return;
  if (!KlimadexInstalliert()) {
    MeldungsDialog(ErsetzeAlle(_("Es wurden keine Klimadaten installiert!<BR>Bitte installieren Sie das Programm neu."),
                               "<BR>", "\r\n"),
                   mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // The dialog waits for the program's end without blocking the event loop;
  // disabled, it takes no input meanwhile.
  m_klimadexLaeuft = true;
  setEnabled(false);
  // The callback can arrive after the dialog is gone. QPointer is then null and the call is
  // skipped, where a plain this would dangle.
  QPointer<TWetterDlg> dialog(this);
  if (!StarteKlimadex([dialog](const std::string& datei) {
        if (dialog) dialog->klimadexBeendet(datei);
      })) {
    // After a failed start no callback will unlock the dialog, so it happens here; otherwise done
    // would keep refusing to close it.
    m_klimadexLaeuft = false;
    setEnabled(true);
  }
}

// Unlocks the dialog before anything else, so that the questions of UebernimmWetterdatei meet a
// usable window. An empty name means that no file was chosen, and the current one stays.
void TWetterDlg::klimadexBeendet(const std::string& datei) {
  m_klimadexLaeuft = false;
  setEnabled(true);
  raise();
  activateWindow();
  if (!datei.empty()) UebernimmWetterdatei(datei);
}

void TWetterDlg::BtnAuswaehlenClick() {
  TDateiLadenParams laden;
  if (!InitKlimaConfig(laden)) {
    DebugMeldung("TWetterDlg: die Klimawahl ist nicht gebunden");
    return;
  }
  laden.Vorauswahl = parameter().Wetterdatei.str();
  std::string datei;
  // Exports go to the documents folder, and imports into "_UserFiles" below the weather folder. A
  // picker closed without a choice changes nothing.
  if (!TWetter_DateiladenDlg::Waehle(laden, datei, DokumenteOrdner(), MitPfadtrenner(laden.Ordner) + "_UserFiles"))
    return;
  std::error_code fehler;
  // The overload with error_code does not throw: a missing path, a folder or an unreadable
  // location all lead to the message below.
  if (std::filesystem::is_regular_file(datei, fehler))
    UebernimmWetterdatei(datei);
  else
    MeldungsDialog(_("Klimadaten nicht gefunden") + "\r\n" + datei, mtError, mbOKOnly, 0, mbOK);
}

void TWetterDlg::BtnAbbruchClick() {
  if (m_klimadexLaeuft) return;
  // The base restores the block first, and with it the old path; only then can ladeWetter bring
  // back the old file's data.
  TParameterDlggross::BtnAbbruchClick();
  if (!m_dateiGewechselt) return;
  // Cleared before loading, so a further cancel does not load the file once more.
  m_dateiGewechselt = false;
  ladeWetter();
}

// vorausrechne does the loading and reports success through geladen. It is reset in the handler
// because it may already have been set when the exception came.
bool TWetterDlg::ladeWetter() {
  bool geladen = false;
  try {
    Komponente()->vorausrechne(nullptr, geladen, nullptr);
  } catch (const std::exception& fehler) {
    // A damaged file's reader raises; the file then counts as not loaded.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    geladen = false;
  }
  return geladen;
}

void TWetterDlg::done(int ergebnis) {
  // OK, Cancel, Escape and the window's close button all end up in done, so this one check keeps
  // the dialog open.
  if (m_klimadexLaeuft) return;
  TParameterDlggross::done(ergebnis);
  // Reported after every close, whatever the result, provided the component offers the interface.
  if (TWetterdateiZugriff* z = zugriff()) z->MeldeWetterdatei();
}

void ZeigeWetterDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  // The dialog lives only for this call, and it is bound before ZeigeModal because its filling
  // reads the component. The dialog's result goes back through code.
  TWetterDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
