#include "plugins/poollib/dlg/dlgsasb_mitwt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>
#include <span>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/basis/stdsa.h"

namespace {

// The collector field's place in every pool system heated through it.
constexpr size_t PlatzKollektorfeld = 1;
// The boiler's texts column [pixels].
constexpr int Textbreite = 175;

// A type or name longer than the label keeps its last folders behind
// "..."; one without folders to keep would show only "...", so it keeps its
// first characters instead.
std::string kuerzeText(const std::string& text) {
  std::string kurz = KuerzePfad(text, TSASB_mitWTDlg::Textlaenge, true);
  return kurz == "..." ? Utf8ErsteZeichen(text, TSASB_mitWTDlg::Textlaenge) : kurz;
}

}  // namespace

TSASB_mitWTDlg::TSASB_mitWTDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TSASB_mitWTDlg"));
  baueVorgaben();
  baueKomponenten();
  baueEinsparungen();
  BtnSchliessen->hide();
  Btnspeichern->hide();

  connect(SPWetter, &QToolButton::clicked, this, [this] { SPWetterClick(); });
  connect(btnauswaehlen2, &QPushButton::clicked, this, [this] { btnauswaehlen2Click(); });
  connect(BtnParameter2, &QPushButton::clicked, this, [this] { BtnParameter2Click(); });
  connect(BtnKollektorfeld, &QPushButton::clicked, this, [this] { BtnKollektorfeldClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(CBReferenzgewaehlt, &QCheckBox::clicked, this, [this] { CBReferenzgewaehltClick(); });
  connect(m_referenz.ColumnComboBox1, &QComboBox::activated, this, [this] { m_referenz.brennstoffGewaehlt(); });
  FormCreate();
}

TSASB_mitWTDlg::~TSASB_mitWTDlg() = default;

void TSASB_mitWTDlg::baueVorgaben() {
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Vorgaben")));
  const TWettergruppe wetter = NeueWettergruppe();
  GbWetter = wetter.Gruppe;
  SPWetter = wetter.Knopf;
  lwetter = wetter.Typ;
  fuegeParameterHinzu(GbWetter);

  auto* temperatur = new QWidget;
  auto* raster = new QGridLayout(temperatur);
  raster->setContentsMargins(0, 0, 0, 0);
  // The plant room may lie outdoors, in frost too.
  numgebungstemphzg = NEditZeile(*raster,
                                 {"numgebungstemphzg", N_("Umgebungstemperatur Heizzentrale"),
                                  TFormelstring::Temperatur, "0", "0",
                                  TWertebereich{TWertebereichArt::positiv, TWertebereichArt::negativ,
                                                TWertebereichArt::zero}},
                                 Einheiten2);
  raster->setColumnStretch(3, 1);
  fuegeParameterHinzu(temperatur);
}

void TSASB_mitWTDlg::baueKomponenten() {
  TabKomponenten = Benannt(new QWidget, "TabKomponenten");
  auto* spalte = new QVBoxLayout(TabKomponenten);
  gbkollektorfeld = NeueParametergruppe("gbkollektorfeld", N_("Anbindung Kollektorkreis"), "BtnKollektorfeld",
                                    BtnKollektorfeld);
  spalte->addWidget(gbkollektorfeld);
  m_kessel = NeueKomponentengruppe(_("Nachheizung"), "gbLaden2", 2, "btnauswaehlen2", "BtnParameter2", Textbreite);
  m_kessel.Kennwerte->hide();
  gbLaden2 = m_kessel.Gruppe;
  lhersteller2 = m_kessel.Hersteller;
  ltyp2 = m_kessel.Typ;
  lbezeichner2 = m_kessel.Bezeichner;
  btnauswaehlen2 = m_kessel.Auswaehlen;
  BtnParameter2 = m_kessel.Parameter;
  spalte->addWidget(gbLaden2);
  gbSchwimmbad = NeueParametergruppe("gbSchwimmbad", N_("Schwimmbad"), "Button1", Button1);
  spalte->addWidget(gbSchwimmbad);
  gbWaermetauscher =
      NeueParametergruppe("gbWaermetauscher", N_("Externer WaErmeuEbertrager (NH-SB)"), "Button2", Button2);
  spalte->addWidget(gbWaermetauscher);
  spalte->addStretch();
  PageControl1->insertTab(1, TabKomponenten, QtText(_("Komponenten")));
}

void TSASB_mitWTDlg::baueEinsparungen() {
  TabEinsparungen = Benannt(new QWidget, "TabEinsparungen");
  auto* spalte = new QVBoxLayout(TabEinsparungen);
  m_referenz.baue(*spalte, Einheiten2, {N_("Referenzbrennstoff"), "huhoauswahl", true, "0.01", "1"});
  spalte->addStretch();
  CBReferenzgewaehlt = m_referenz.CBReferenzgewaehlt;
  Panel1 = m_referenz.Panel1;
  NReferenznutzungsgrad = m_referenz.NReferenznutzungsgrad;
  ColumnComboBox1 = m_referenz.ColumnComboBox1;
  Labelhinweis = m_referenz.Labelhinweis;
  huhoauswahl = m_referenz.Bezug;
  PageControl1->insertTab(2, TabEinsparungen, QtText(_("Einsparungen")));
}

TStdSA* TSASB_mitWTDlg::anlage() const { return SelbstAls<TStdSA>(m_komponente); }

bool TSASB_mitWTDlg::istMitWT() const {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  return GleichOhneGross(klasse, KlasseMitWT);
}

bool TSASB_mitWTDlg::nachheizung() const {
  TStdSA* a = anlage();
  if (a == nullptr) return false;
  const std::span<uint8_t> parameter = a->Parameterbytes();
  return parameter.size() > NachheizungByte && parameter[NachheizungByte] != 0;
}

bool TSASB_mitWTDlg::zeigtNachheizung() const { return !istMitWT() || nachheizung(); }

bool TSASB_mitWTDlg::referenzFest() const { return !istMitWT() || !nachheizung(); }

TAbstractKomp* TSASB_mitWTDlg::unterkomponente(const char* klassengruppe) const {
  return UnterkomponenteDerGruppe(m_komponente, klassengruppe);
}

TAbstractKomp* TSASB_mitWTDlg::kollektorfeld() const {
  if (m_komponente == nullptr) return nullptr;
  TKomponentenListe& plaetze = m_komponente->getUnterkomponenten();
  return plaetze.size() > PlatzKollektorfeld ? plaetze[PlatzKollektorfeld].get() : nullptr;
}

void TSASB_mitWTDlg::FormShow() {
  const bool mitNachheizung = zeigtNachheizung();
  gbLaden2->setVisible(mitNachheizung);
  gbWaermetauscher->setVisible(mitNachheizung);
  TAbstractKomp* wetter = unterkomponente("Wetter");
  m_wetterkennung = wetter != nullptr ? *wetter->getKennungPtr() : TKomponentenKennung{};
  TParameterDlggross::FormShow();
  lwetter->setText(QtText(m_wetterkennung.Typ.str()));
  PageControl1->setCurrentIndex(0);
  SPWetter->setIcon(getKlimaButton());
}

void TSASB_mitWTDlg::setdata() {
  TStdSA* a = anlage();
  if (a == nullptr) return;
  TSystemdaten& s = a->Systemdatenblock();
  m_referenz.zeige(*this, s);
  // After the copies of the dialog: cancel keeps the block as it was, OK
  // stores the reference that the system needs.
  if (referenzFest()) {
    CBReferenzgewaehlt->setChecked(true);
    CBReferenzgewaehltClick();
  }
  CBReferenzgewaehlt->setEnabled(!referenzFest());
  Edit1->setText(QtText(a->getKennungPtr()->Name.str()));
  const std::span<uint8_t> parameter = a->Parameterbytes();
  if (parameter.size() >= sizeof(double)) {
    double temperatur = 0.0;
    std::memcpy(&temperatur, parameter.data(), sizeof temperatur);
    setNeditData(*numgebungstemphzg, QUEL_FELDBEZUG(temperatur), 1.0, 0.0, 0.0);
  }
  zeigeKessel();
}

void TSASB_mitWTDlg::getdata() {
  TStdSA* a = anlage();
  if (a == nullptr) return;
  m_referenz.uebernimm(*this, a->Systemdatenblock());
  a->getKennungPtr()->Name = Utf8ErsteZeichen(StdText(Edit1->text()), 255);
  const std::span<uint8_t> parameter = a->Parameterbytes();
  if (parameter.size() >= sizeof(double)) {
    double temperatur = 0.0;
    std::memcpy(&temperatur, parameter.data(), sizeof temperatur);
    getNeditData(*numgebungstemphzg, QUEL_FELDBEZUG(temperatur), 1.0, 0.0, 0.0);
    std::memcpy(parameter.data(), &temperatur, sizeof temperatur);
  }
}

void TSASB_mitWTDlg::zeigeKessel() {
  TAbstractKomp* kessel = unterkomponente("Kessel");
  ZeigeKomponententexte(m_kessel, kessel != nullptr ? kessel->getKennungPtr() : nullptr,
                        [](const std::string& text, const QLabel&) { return kuerzeText(text); });
}

void TSASB_mitWTDlg::zeigeDialog(TAbstractKomp* unter) {
  if (unter != nullptr) zeigeKomponentendialog(unter);
}

void TSASB_mitWTDlg::SPWetterClick() {
  TAbstractKomp* wetter = unterkomponente("Wetter");
  if (wetter == nullptr) return;
  zeigeKomponentendialog(wetter);
  if (wetter == nullptr) return;
  m_wetterkennung = *wetter->getKennungPtr();
  lwetter->setText(QtText(m_wetterkennung.Typ.str()));
}

void TSASB_mitWTDlg::btnauswaehlen2Click() {
  TAbstractKomp* kessel = unterkomponente("Kessel");
  if (kessel == nullptr) return;
  const std::string datei = WaehleKomponentendatei(*kessel->getKennungPtr(), UnterOrdner().KesselOrdner);
  if (datei.empty()) return;
  ladeKomponente(datei, kessel);
  zeigeKessel();
}

void TSASB_mitWTDlg::BtnParameter2Click() {
  zeigeDialog(unterkomponente("Kessel"));
  zeigeKessel();
}

void TSASB_mitWTDlg::BtnKollektorfeldClick() { zeigeDialog(kollektorfeld()); }
void TSASB_mitWTDlg::Button1Click() { zeigeDialog(unterkomponente("Schwimmbad")); }
void TSASB_mitWTDlg::Button2Click() { zeigeDialog(unterkomponente("externerWT")); }

void TSASB_mitWTDlg::CBReferenzgewaehltClick() { m_referenz.aktiviere(); }

void ZeigeSASB_mitWTDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeGebundenenDialog<TSASB_mitWTDlg>(anlage, code);
}
