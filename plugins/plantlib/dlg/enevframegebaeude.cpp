/*
 * Lets the user enter the house type and geometry and shows the quantities the model derives from
 * them. An input that is accepted ends in meldeAenderung; the dialog then has uebernehme write the
 * controls into the model and zeige read them back. Only that second step refreshes the derived
 * labels, since the page computes nothing itself.
 */
#include "plugins/plantlib/dlg/enevframegebaeude.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

using enum TWertebereichArt;
// The living area, length and width get the strict check as well; the storey count and storey
// height only have to be positive.
constexpr TWertebereich Streng{positiv, strengePruefung};
constexpr TWertebereich Positiv{positiv};

}  // namespace

TEnEVFrameGebaeude::TEnEVFrameGebaeude(QWidget* eltern) : TEnEVFrame(N_("GebaEudeparameter"), eltern) {
  QGroupBox* typ = NeueGruppe("GB_Gebaeudetyp", N_("GebaEudetyp"));
  auto* paar = new QButtonGroup(this);
  auto* typen = new QHBoxLayout(typ);
  RB_Mehrfamilienhaus = NeuerRadioknopf("RB_Mehrfamilienhaus", N_("Mehrfamilienhaus"), *paar);
  RB_Einfamilienhaus = NeuerRadioknopf("RB_Einfamilienhaus", N_("Einfamilienhaus"), *paar);
  typen->addWidget(RB_Mehrfamilienhaus);
  typen->addWidget(RB_Einfamilienhaus);
  typen->addStretch();
  // clicked is emitted for the user's clicks and not for setChecked, so zeige can set the buttons
  // without reporting a change.
  for (QRadioButton* knopf : {RB_Mehrfamilienhaus, RB_Einfamilienhaus})
    QObject::connect(knopf, &QRadioButton::clicked, this, [this] { meldeAenderung(); });

  QGroupBox* geometrie = NeueGruppe("GB_Geometrie", N_("Geometrie"));
  auto* raster = new QGridLayout(geometrie);
  NE_BeheizteWohnflaeche = NEditZeile(
      *raster, {"NE_BeheizteWohnflaeche", N_("Beheizte WohnflaEche"), TFormelstring::Flaeche, "0", "0", Streng},
      Einheiten());
  NE_AnzahlEtagen = NEditZeile(
      *raster, {"NE_AnzahlEtagen", N_("Anzahl Etagen"), TFormelstring::Pseudoeinheit, "1", "1000", Positiv},
      Einheiten());
  NE_AnzahlEtagen->SetAZahlentyp(TInteger);
  NE_Etagenhoehe = NEditZeile(
      *raster, {"NE_Etagenhoehe", N_("EtagenhoEhe"), TFormelstring::Laenge, "2.0", "4.0", Positiv}, Einheiten());
  NE_GebaeudeLaenge = NEditZeile(
      *raster, {"NE_GebaeudeLaenge", N_("Charakteristische LaEnge"), TFormelstring::Laenge, "0", "0", Streng},
      Einheiten());
  NE_GebaeudeBreite = NEditZeile(
      *raster, {"NE_GebaeudeBreite", N_("Charakteristische Breite"), TFormelstring::Laenge, "0", "0", Streng},
      Einheiten());
  raster->setColumnStretch(3, 1);
  for (TNEdit* edit :
       {NE_BeheizteWohnflaeche, NE_AnzahlEtagen, NE_Etagenhoehe, NE_GebaeudeLaenge, NE_GebaeudeBreite})
    QObject::connect(edit, &TNEdit::editingFinished, this, [this, edit] { verlasse(*edit); });

  QGroupBox* abgeleitete = NeueGruppe("GB_Abgeleitet", N_("Abgeleitete GroEsZen"));
  auto* werte = new QGridLayout(abgeleitete);
  LBL_Nettogrundflaeche = NeueWertzeile(*werte, "LBL_Nettogrundflaeche", N_("NettogrundflaEche"));
  LBL_NettoGebaeudeVolumen = NeueWertzeile(*werte, "LBL_NettoGebaeudeVolumen", N_("Nettovolumen (Luftvolumen)"));
  LBL_BruttoGebaeudeVolumen =
      NeueWertzeile(*werte, "LBL_BruttoGebaeudeVolumen", N_("Bruttovolumen (externes Volumen)"));
  werte->setColumnStretch(2, 1);

  Inhalt().addWidget(typ);
  Inhalt().addWidget(geometrie);
  Inhalt().addWidget(abgeleitete);
  Inhalt().addStretch();
}

void TEnEVFrameGebaeude::verlasse(TNEdit& edit) {
  // editingFinished also arrives when an untouched edit loses the focus; the modified flag stops
  // that before any check or recalculation. After a failed check the flag stays set, so leaving
  // the edit again checks it again.
  if (!Benachrichtigen || !edit.isModified() || !PruefeNEdit(edit, true)) return;
  edit.setModified(false);
  // The value shown last is the one taken over; an edit left invalid keeps the one before.
  edit.SetWert(edit.GetWert());
  meldeAenderung();
}

void TEnEVFrameGebaeude::uebernehme(EnEVModell& modell) {
  EnEVGebaeude& g = modell.Gebaeude();
  // With neither button checked the type becomes 1, the same fallback zeige uses.
  g.Haustyp = RB_Mehrfamilienhaus->isChecked() ? 2 : 1;
  g.BeheizteWohnflaeche = NE_BeheizteWohnflaeche->Kern().Wert;
  // Rounding instead of a bare cast keeps a converted value such as 2.9999999 at 3 storeys, where
  // truncation would give 2.
  g.AnzahlEtagen = static_cast<int32_t>(std::nearbyint(NE_AnzahlEtagen->Kern().Wert));
  g.Etagenhoehe = NE_Etagenhoehe->Kern().Wert;
  g.GebaeudeLaenge = NE_GebaeudeLaenge->Kern().Wert;
  g.GebaeudeBreite = NE_GebaeudeBreite->Kern().Wert;
}

void TEnEVFrameGebaeude::zeige(const EnEVModell& modell) {
  const TStilleSeite still(*this);
  const EnEVGebaeude& g = modell.Gebaeude();
  // Unchecking the checked button of an exclusive group has no effect; the call that passes true
  // does the switch. A stored type other than 2 appears as the single-family house, and the next
  // uebernehme stores it as 1.
  RB_Mehrfamilienhaus->setChecked(g.Haustyp == 2);
  RB_Einfamilienhaus->setChecked(g.Haustyp != 2);
  NE_BeheizteWohnflaeche->SetWert(g.BeheizteWohnflaeche);
  NE_AnzahlEtagen->SetWert(g.AnzahlEtagen);
  NE_Etagenhoehe->SetWert(g.Etagenhoehe);
  NE_GebaeudeLaenge->SetWert(g.GebaeudeLaenge);
  NE_GebaeudeBreite->SetWert(g.GebaeudeBreite);
  LBL_Nettogrundflaeche->setText(QtText(WertMitEinheit("F", -1, g.Nettogrundflaeche())));
  LBL_NettoGebaeudeVolumen->setText(QtText(WertMitEinheit("Liter", -1, g.NettoVolumen())));
  LBL_BruttoGebaeudeVolumen->setText(QtText(WertMitEinheit("Liter", -1, g.BruttoVolumen())));
}
