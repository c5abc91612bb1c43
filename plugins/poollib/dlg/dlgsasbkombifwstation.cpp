/*
 * Serves three system classes with one dialog by looking up the bound system's class name at each
 * showing. FormShow stores the matching table entry in m_typ; poolanlage, poolblock and speicher
 * yield nothing without it, which turns the handlers that use them into no-ops. Settings travel
 * from the parameter block to the widgets in setdata and back in getdata. The store's texts come
 * from a copy of its identity, which holeSpeicherdaten must renew before zeigeSpeicherdaten draws
 * them.
 */
#include "plugins/poollib/dlg/dlgsasbkombifwstation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/kern/feldbezug.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/dlg/kreisdlgbausteine.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/plantlib/dlg/bildknopf.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/speicherwahl.h"
#include "plugins/poollib/dlg/poolgruppen.h"
#include "plugins/poollib/fwstationpool.h"

namespace {

// The store's type and name are cut to this many characters.
constexpr size_t Textlaenge = 30;

// The classes the dialog serves, as their class tables write them (compared
// without regard to case).
const TFWStationAnlagentyp Anlagentypen[] = {
    {"TSASBKombiPuffer", "Kombispeicher", &TUnterOrdner::KombispeicherOrdner},
    {"TSASBKombiPufferFWWStation", "Speicher", &TUnterOrdner::PufferspeicherOrdner},
    {"TSASBKombispeicherFWWStation", "Speicher", &TUnterOrdner::PufferspeicherOrdner},
};

// A check box shows only on or off: a stored byte it shows unchanged stays.
void uebernimmSchalter(uint8_t& byte, const QCheckBox& box) {
  // A stored 5 shows as ticked and stays 5 while the box is left ticked; unticked it becomes 0,
  // and a ticked box over a 0 writes 1.
  if ((byte != 0) != box.isChecked()) byte = box.isChecked() ? 1 : 0;
}

}  // namespace

TSASBKombiFWStationDlg::TSASBKombiFWStationDlg(QWidget* eltern) : TStdanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSASBKombiFWStationDlg"));
  setWindowTitle(QStringLiteral("SASBKombiFWStationDlg"));

  gbHeizung = NeueGruppe("gbHeizung", N_("HeizwaErmebedarf"));
  auto* heizung = new QHBoxLayout(gbHeizung);
  SPHeizung = NeuerBildknopf("SPHeizung", N_("HeizwaErmebedarf"));
  heizung->addWidget(SPHeizung);
  heizung->addStretch();
  fuegeParameterHinzu(gbHeizung);

  baueKomponenten();
  baueRegelung();
  GestalteKomponenten();
  // gbLaden1 exists only once baueKomponenten has run. It gets a bold copy of the font that
  // gbLaden2 has at this point, so later changes to that font do not reach it.
  QFont fett = gbLaden2->font();
  fett.setBold(true);
  gbLaden1->setFont(fett);

  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
  connect(BtnParameter1, &QPushButton::clicked, this, [this] { BtnParameter1Click(); });
  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // buttonClicked comes from the user's clicks and not from setChecked, so setdata can set the
  // radio buttons without starting a conversion of the flow.
  connect(rgfestspez2, &QButtonGroup::buttonClicked, this, [this] { rgfestspez2Click(); });
}

void TSASBKombiFWStationDlg::baueKomponenten() {
  m_speichergruppe =
      NeueKomponentengruppe(_("Kombispeicher"), "gbLaden1", 1, "btnauswaehlen1", "BtnParameter1", Labelbreite);
  const TKomponentengruppe& g = m_speichergruppe;
  gbLaden1 = g.Gruppe;
  lhersteller_1 = g.HerstellerText;
  lhersteller1 = g.Hersteller;
  ltyp_1 = g.TypText;
  ltyp1 = g.Typ;
  lbezeichner_1 = g.BezeichnerText;
  lbezeichner1 = g.Bezeichner;
  lkennwerte1 = g.Kennwerte;
  btnauswaehlen1 = g.Auswaehlen;
  BtnParameter1 = g.Parameter;
  lkennwerte1->hide();
  // Below the boiler, above the space that stays free: the store, then
  // the pool and its exchangers.
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  // The free space is the layout's last item, so count() - 1 inserts just before it: with two
  // groups and the space, the store gets index 2 and the space moves to 3. The count is read again
  // for GroupBox2 because the layout has grown by then.
  spalte->insertWidget(spalte->count() - 1, gbLaden1);
  const TPoolgruppen pool = BauePoolgruppen(*TabKomponenten, "gbschwimmbad", "Button1", "Button2");
  gbschwimmbad = pool.Schwimmbad;
  Button1 = pool.SchwimmbadKnopf;
  GroupBox1 = pool.Waermetauscher;
  Button2 = pool.WaermetauscherKnopf;
  GroupBox2 = NeueParametergruppe("GroupBox2", N_("Solarkreis WaErmetauscher (SB)"), "Button3", Button3);
  spalte->insertWidget(spalte->count() - 1, GroupBox2);
}

void TSASBKombiFWStationDlg::baueRegelung() {
  TabSheet3 = Benannt(new QWidget, "TabSheet3");
  auto* spalte = new QVBoxLayout(TabSheet3);
  CBWWVorrang = Benannt(new QCheckBox(QtText(_("Warmwasser- Vorrangschaltung"))), "CBWWVorrang");
  CCbSolarerVorrangfuerPufferspeicher =
      Benannt(new QCheckBox(QtText(_("Solarkreis belaEdt vorrangig den Pufferspeicher"))),
              "CCbSolarerVorrangfuerPufferspeicher");
  spalte->addWidget(CBWWVorrang);
  spalte->addWidget(CCbSolarerVorrangfuerPufferspeicher);

  GroupBox3 = NeueGruppe("GroupBox3", N_("SekundaErkreis SchwimmbadwaErmetauscher"));
  rgfestspez2 = Benannt(new QButtonGroup(this), "rgfestspez2");
  nsvolumenstrom =
      VolumenstromZeile(*GroupBox3, {"nsvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt}, "rgfestspez2_fest",
                        "rgfestspez2_Kollektor", *rgfestspez2, rgfestspez2_fest, rgfestspez2_Kollektor, Einheiten2);
  lsvolumenstrom = Benannt(nsvolumenstrom->ALabTxt(), "lsvolumenstrom");
  lesvolumenstrom = Benannt(nsvolumenstrom->ALabEnht(), "lesvolumenstrom");
  rgfestspez2_Kollektor->setChecked(true);

  // The pump's range and set temperature lie below what the group shows
  // and keep nothing.
  auto* unsichtbar = new QWidget(GroupBox3);
  auto* raster = new QGridLayout(unsichtbar);
  nsminvol =
      NEditZeile(*raster, {"nsminvol", N_("Minimaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"}, Einheiten2);
  nsmaxvol =
      NEditZeile(*raster, {"nsmaxvol", N_("Maximaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"}, Einheiten2);
  ZeigeNEdit(*nsminvol, false);
  // A button group of its own, so that choosing here never unticks the fixed or per-area choice of
  // rgfestspez2.
  auto* sollpaar = new QButtonGroup(this);
  ntssolabs = NEditZeile(*raster, {"ntssolabs", N_("Solltemperatur: "), TFormelstring::Temperatur}, Einheiten2);
  ltssol = Benannt(ntssolabs->ALabTxt(), "ltssol");
  rbtssolabs = NeuerRadioknopf("rbtssolabs", N_("fest"), *sollpaar);
  raster->addWidget(rbtssolabs, raster->rowCount() - 1, 3);
  rbtssolplus = NeuerRadioknopf("rbtssolplus", N_("Speichertemperatur + "), *sollpaar);
  ntssolplus = new TNEdit(unsichtbar);
  ntssolplus->setObjectName(QStringLiteral("ntssolplus"));
  ntssolplus->SetAEinheiten(&Einheiten2);
  ntssolplus->SetAFormelZeichen(TFormelstring::DeltaT);
  // Read once, because the first addWidget already raises rowCount and a second call would put the
  // edit field one row lower.
  const int zeile = raster->rowCount();
  raster->addWidget(rbtssolplus, zeile, 0);
  raster->addWidget(ntssolplus, zeile, 1);
  static_cast<QGridLayout*>(GroupBox3->layout())->addWidget(unsichtbar, 1, 0, 1, 5);
  unsichtbar->hide();
  spalte->addWidget(GroupBox3);
  spalte->addStretch();
  PageControl1->addTab(TabSheet3, QtText(_("Regelung")));
}

void TSASBKombiFWStationDlg::bestimmeAnlagentyp() {
  // Cleared first, so that a dialog shown again for another class does not keep the earlier
  // system's entry. Without a component the name stays empty and matches no entry. The pointer
  // leads into the static table and needs no release.
  m_typ = nullptr;
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  for (const TFWStationAnlagentyp& typ : Anlagentypen)
    if (GleichOhneGross(klasse, typ.Klassenname)) m_typ = &typ;
}

TFWStationPool* TSASBKombiFWStationDlg::poolanlage() const {
  return m_typ != nullptr ? dynamic_cast<TFWStationPool*>(m_komponente) : nullptr;
}

std::span<uint8_t> TSASBKombiFWStationDlg::poolblock() const {
  TStdSA* anlage = m_typ != nullptr ? Anlage() : nullptr;
  const std::span<uint8_t> block = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  // The fixed offsets hold only for a block of exactly this size; any other size counts as not
  // served, and callers test for empty before they index. The flow, for example, is a double at 48
  // and fills bytes 48 to 55, right before the per-area byte 56. Writing through the span changes
  // the bytes that Parameterbytes hands out.
  return block.size() == PoolblockGroesse ? block : std::span<uint8_t>{};
}

TAbstractKomp* TSASBKombiFWStationDlg::speicher() const {
  return m_typ != nullptr && m_komponente != nullptr ? m_komponente->findeKomponente(m_typ->Speichergruppe) : nullptr;
}

// Each value falls back when its source is missing: an empty identity, area 0 and no auxiliary
// heating. Nothing of a previously shown system remains.
void TSASBKombiFWStationDlg::holeSpeicherdaten() {
  TAbstractKomp* s = speicher();
  m_speicherkennung = s != nullptr ? *s->getKennungPtr() : TKomponentenKennung{};
  const TFWStationPool* pool = poolanlage();
  m_flaeche = pool != nullptr ? pool->getinstallierteflaeche() : 0.0;
  m_mitNachheizung = pool != nullptr && pool->getMitsbNH();
}

void TSASBKombiFWStationDlg::zeigeSpeicherdaten() {
  ZeigeKomponententexte(m_speichergruppe, &m_speicherkennung,
                        [](const std::string& text, const QLabel&) { return Utf8ErsteZeichen(text, Textlaenge); });
  lkennwerte1->hide();
}

void TSASBKombiFWStationDlg::FormShow() {
  // Must come before the base's showing: as long as m_typ is unset, setdata finds no block and
  // returns before filling the pool fields.
  bestimmeAnlagentyp();
  TStdanlageDlg::FormShow();
  holeSpeicherdaten();
  SPHeizung->setIcon(getHeizwaermeButton());
  zeigeSpeicherdaten();
  GroupBox1->setVisible(m_mitNachheizung);
}

void TSASBKombiFWStationDlg::setdata() {
  TStdanlageDlg::setdata();
  const std::span<uint8_t> block = poolblock();
  if (block.empty()) return;
  CBWWVorrang->setChecked(block[PoolblockWWVorrang] != 0);
  CCbSolarerVorrangfuerPufferspeicher->setChecked(block[PoolblockSpeichervorrang] != 0);
  // This byte decides what the stored number means, the whole flow or the flow per collector area,
  // so button and formula sign both follow it before the number is shown.
  const bool proFlaeche = block[PoolblockSBProFlaeche] != 0;
  (proFlaeche ? rgfestspez2_Kollektor : rgfestspez2_fest)->setChecked(true);
  nsvolumenstrom->SetAFormelZeichen(proFlaeche ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  setNeditData(*nsvolumenstrom, TFeldbezug<double>(block.data() + PoolblockSBVolumenstrom), 1, 0, 0);
  UebersetzeEinheitenlabels(*this);
}

void TSASBKombiFWStationDlg::getdata() {
  TStdanlageDlg::getdata();
  const std::span<uint8_t> block = poolblock();
  if (block.empty()) return;
  uebernimmSchalter(block[PoolblockWWVorrang], *CBWWVorrang);
  uebernimmSchalter(block[PoolblockSpeichervorrang], *CCbSolarerVorrangfuerPufferspeicher);
  // Unlike the check boxes, this byte is rewritten each time as 0 or 1, so a stored 5 becomes 1.
  block[PoolblockSBProFlaeche] = rgfestspez2_Kollektor->isChecked() ? 1 : 0;
  getNeditData(*nsvolumenstrom, TFeldbezug<double>(block.data() + PoolblockSBVolumenstrom), 1, 0, 0);
}

// The block still holds the old choice when the click arrives, which is how a real change is
// recognised. With byte 0 and the per-area button clicked, getdata first stores the typed flow and
// sets the byte to 1; then the stored flow is converted and setdata shows it with the new sign.
// Converting before getdata would lose the result, as getdata would write the typed number over
// it.
void TSASBKombiFWStationDlg::rgfestspez2Click() {
  const std::span<uint8_t> block = poolblock();
  if (block.empty()) return;
  const bool proFlaeche = rgfestspez2_Kollektor->isChecked();
  if (proFlaeche == (block[PoolblockSBProFlaeche] != 0)) return;
  getdata();
  if (m_flaeche > 0.0) {
    const TFeldbezug<double> fluss(block.data() + PoolblockSBVolumenstrom);
    fluss.schreibe(WandleSekundaerstrom(fluss.lies(), proFlaeche, m_flaeche));
  } else {
    // The byte has already changed here but the number has not: a 50 entered as whole flow now
    // counts as 50 per area until the planner corrects it.
    StatusBar1->show();
    StatusBar1->showMessage(QtText(
        _("Die installierte KollektorflaEche ist erst nach einer Simulation bekannt: der Volumenstrom wurde nicht "
          "umgerechnet.")));
  }
  setdata();
}

void TSASBKombiFWStationDlg::BtnParameter1Click() {
  TAbstractKomp* s = speicher();
  if (s == nullptr) return;
  zeigeKomponentendialog(s);
  // The store's dialog may have changed its identity, so the copy is taken again before the texts
  // are drawn.
  holeSpeicherdaten();
  zeigeSpeicherdaten();
}

void TSASBKombiFWStationDlg::btnauswaehlen1Click() {
  TAbstractKomp* s = speicher();
  if (s == nullptr) return;
  m_speicherkennung = *s->getKennungPtr();
  // A store was found, so m_typ is set and can be dereferenced. Its member pointer picks the
  // folder: the combi-store folder for TSASBKombiPuffer, the buffer-store folder for the other two
  // classes. Only a real replacement needs the system to bind its components again. Afterwards the
  // store is looked up afresh instead of going on with s.
  if (ErsetzeSpeicherAusBibliothek(*this, s, UnterOrdner().*m_typ->Speicherordner, SpeicherOptionsfilter(*s)))
    m_komponente->setzekomponenten();
  holeSpeicherdaten();
  zeigeSpeicherdaten();
}

void TSASBKombiFWStationDlg::Button1Click() { zeigeUnterkomponente("Schwimmbad"); }

// The system itself tells its two exchangers apart, so this handler and Button3Click ask its
// accessors instead of searching by class group; a missing exchanger opens nothing.
void TSASBKombiFWStationDlg::Button2Click() {
  if (TFWStationPool* pool = poolanlage())
    if (TAbstractKomp* wt = pool->KesselWaermetauscher()) zeigeKomponentendialog(wt);
}

void TSASBKombiFWStationDlg::Button3Click() {
  if (TFWStationPool* pool = poolanlage())
    if (TAbstractKomp* wt = pool->SolarWaermetauscher()) zeigeKomponentendialog(wt);
}

void TSASBKombiFWStationDlg::SPHeizungClick() { zeigeUnterkomponente("HeizwaErme"); }

void TSASBKombiFWStationDlg::SPWWVerbrauchClick() {
  // Entries still in the fields are stored before the consumer is shown.
  getdata();
  zeigeKomponenteImBaum("Warmwasserverbraucher");
}

void ZeigeSASBKombiFWStationDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSASBKombiFWStationDlg>(anlage, code);
}
