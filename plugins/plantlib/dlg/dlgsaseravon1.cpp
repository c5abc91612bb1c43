/*
 * Shows a system with fixed hydraulics on top of the type-A dialog. The constructor adds the
 * groups and pages to the base's; on showing, the connection and priority pages are hidden again,
 * though their widgets still receive the stored values. Tank, heater and heat demand are reached
 * by their place numbers in the system, and the buttons hand them to their own dialogs or to the
 * library choice.
 */
#include "plugins/plantlib/dlg/dlgsaseravon1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstddef>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dokumentoeffner.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/saseravon1.h"

// The dialog works on the block by byte offsets, not through the struct; these checks stop the
// build when a field moves away from its offset.
static_assert(offsetof(TSASeravon1data, HTAnbindung) == OffsetHTAnbindung);
static_assert(offsetof(TSASeravon1data, NTAnbindung) == OffsetNTAnbindung);
static_assert(offsetof(TSASeravon1data, WWAnbindung) == OffsetWWAnbindung);
static_assert(offsetof(TSASeravon1data, WWVorrang) == TSolaranlageDlg::OffsetWWVorrang);

TSolaranlageDlg::TSolaranlageDlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSolaranlageDlg"));
  setWindowTitle(QStringLiteral("SolaranlageDlg"));
  Speichertitel = _("Pufferspeicher");
  lkennwerte1->hide();

  const THeizwaermegruppe heizung = baueHeizwaermegruppe("gbHeizung");
  gbHeizung = heizung.Gruppe;
  SPHeizung = heizung.Knopf;
  BtnPlanungshinweise = Benannt(new QPushButton(QtText(_("Planungshinweise"))), "BtnPlanungshinweise");
  auto* hinweise = new QWidget;
  auto* hinweiszeile = new QHBoxLayout(hinweise);
  hinweiszeile->setContentsMargins(0, 0, 0, 0);
  hinweiszeile->addWidget(BtnPlanungshinweise);
  hinweiszeile->addStretch();
  fuegeParameterHinzu(hinweise);

  GroupBox3 = NeueGruppe("GroupBox3", N_("Warmwasserbereitung"));
  auto* bereitung = new QHBoxLayout(GroupBox3);
  Btnwwbereitung = Benannt(new QPushButton(QtText(_("Parameter"))), "Btnwwbereitung");
  bereitung->addWidget(Btnwwbereitung);
  bereitung->addStretch();
  // The cast relies on the base giving this page a QVBoxLayout. Inserting at count() - 1 keeps the
  // page's last item last: with three items the group gets index 2 and the former third item
  // follows it.
  auto* komponenten = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  komponenten->insertWidget(komponenten->count() - 1, GroupBox3);

  // m_anbindung keeps the page and its three boxes together for setdata; the public members point
  // to the same widgets.
  m_anbindung = BaueRuecklaufanbindung(*PageControl1);
  TS_Verschaltung = m_anbindung.Seite;
  cbhtanbindung = m_anbindung.HT;
  cbntanbindung = m_anbindung.NT;
  cbwwanbindung = m_anbindung.WW;
  TS_Regelung = baueRegelungsseite("TS_Regelung");
  gestalteSpeichergruppen();

  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
  connect(BtnPlanungshinweise, &QPushButton::clicked, this, [this] { BtnPlanungshinweiseClick(); });
  connect(Btnwwbereitung, &QPushButton::clicked, this, [this] { BtnwwbereitungClick(); });
  // Only what the planner chooses counts; setdata's items raise nothing.
  connect(cbhtanbindung, &QComboBox::activated, this, [this] { cbhtanbindungChange(); });
  // The signal matters for the handlers too: `activated` is not raised when code changes the
  // entry, so setting the fixed connection again does not call the handler a second time.
  connect(cbntanbindung, &QComboBox::activated, this, [this] { cbntanbindungChange(); });
  connect(cbwwanbindung, &QComboBox::activated, this, [this] { cbwwanbindungChange(); });
}

// These two overrides point the type-A base at this system: the place its tank group edits and the
// byte its priority box shows.
size_t TSolaranlageDlg::Speicherplatz() const { return SeravonPlatzSpeicher; }
size_t TSolaranlageDlg::Vorrangbyte() const { return OffsetWWVorrang; }

std::string TSolaranlageDlg::kuerze(const std::string& text, const QLabel&) const {
  return KuerzePfad(text, Textlaenge, true);
}

void TSolaranlageDlg::zeigeSpeicher() {
  // The base fills the whole group first; hiding comes after it, so the label stays out of sight
  // whatever that call does to it.
  TSATypADlg::zeigeSpeicher();
  lkennwerte1->hide();
}

void TSolaranlageDlg::FormShow() {
  TSATypADlg::FormShow();
  // The pages are hidden after the base's showing, so that nothing it does to the pages can bring
  // them back.
  VerbergeSeite(*PageControl1, *TS_Verschaltung);
  VerbergeSeite(*PageControl1, *TS_Regelung);
  SPHeizung->setIcon(getHeizwaermeButton());
}

void TSolaranlageDlg::setdata() {
  TSATypADlg::setdata();
  TStdSA* anlage = Anlage();
  // Without a system an empty span is passed, so there is no block to read from.
  ZeigeRuecklaufanbindung(m_anbindung, anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{});
}

void TSolaranlageDlg::SPHeizungClick() { zeigeHeizwaerme(SeravonPlatzHeizwaerme); }

void TSolaranlageDlg::btnauswaehlen1Click() {
  // The empty last argument stands where a library filter would go. The texts are renewed after a
  // cancelled choice as well.
  waehleSpeicherAus(speicher(), UnterOrdner().PufferspeicherOrdner, "");
  zeigeSpeicher();
}

void TSolaranlageDlg::BtnwwbereitungClick() {
  // An empty heater place opens nothing.
  if (TAbstractKomp* bereiter = platz(SeravonPlatzWWBereiter)) zeigeKomponentendialog(bereiter);
}

void TSolaranlageDlg::cbhtanbindungChange() { BleibeBeiAnbindung(*cbhtanbindung, FesteHTAnbindung); }
void TSolaranlageDlg::cbntanbindungChange() { BleibeBeiAnbindung(*cbntanbindung, FesteNTAnbindung); }
void TSolaranlageDlg::cbwwanbindungChange() { BleibeBeiAnbindung(*cbwwanbindung, FesteWWAnbindung); }

void TSolaranlageDlg::BtnPlanungshinweiseClick() {
  // The whole path is kept because the message below names it, which tells the user where the
  // document was looked for.
  const std::string datei = MitPfadtrenner(Pfade().Programmpfad) + Planungshinweise;
  if (!oeffneDatei(datei))
    MeldungsDialog(Format(_("Datei %s kann nicht geoEffnet werden"), {datei}), mtError, mbOKOnly, 0, mbOK);
}

void ZeigeSolaranlageDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSolaranlageDlg>(anlage, code);
}
