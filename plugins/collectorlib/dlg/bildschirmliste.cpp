// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the collectors, the collector loop and fields, the solar circuit and its
// pipe network, the roof planning and the shading.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/dachplanung/pictavodateien.h"
#include "foundation/dachplanung/pictavoxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/dlg/dachansicht.h"
#include "plugins/collectorlib/dlg/dlgbruttowaermeertraege.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"
#include "plugins/collectorlib/dlg/kollektordialogbuilder.h"
#include "plugins/collectorlib/dlg/kollektorfeld2wtdlg.h"
#include "plugins/collectorlib/dlg/kollektorfelddlg.h"
#include "plugins/collectorlib/dlg/kollektorfeldsb1dlg.h"
#include "plugins/collectorlib/dlg/kollektorkreis06dlg.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"
#include "plugins/collectorlib/dlg/kollschwerkraftdlg.h"
#include "plugins/collectorlib/dlg/roehrenkollektordlg.h"
#include "plugins/collectorlib/dlg/schatten2dlg.h"
#include "plugins/collectorlib/dlg/schattendlg.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/collectorlib/dlg/waermenetzdlg.h"
#include "plugins/collectorlib/kollektordbkonfig.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/stdkollektor.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/solarbasis/hindernis.h"
#include "plugins/solarbasis/horizontecken.h"
#include "plugins/solarbasis/verschattung.h"
#include "plugins/storagelib/dlg/bildschirme.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// The example's loop on the example's weather, as the system hands it on
// before a run, so that its irradiance and yields can be computed.
TKollkreis& kreisMitWetter(TMainForm& f) {
  TWetterDaten& wetter = beispielwetter(f);
  auto* kreis = dynamic_cast<TKollkreis*>(&komponente(f, "kollektorkreise"));
  if (kreis == nullptr) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis");
  TKollkreisEinstellung einstellung;
  einstellung.Standort = &wetter;
  kreis->setparams(&einstellung);
  return *kreis;
}

TKomponentenPlatz neuerSolarkreis(TMainForm& f, int32_t kreise, bool mitWT) {
  TAbstractKomp* k = ErzeugeKomponente("Solarkreis", "TSolarkreis");
  if (k == nullptr) throw std::runtime_error("kein Solarkreis");
  TKomponentenPlatz platz(k);
  k->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  richteSolarkreisEin(f, dynamic_cast<TSolarkreis&>(*k), kreise, mitWT);
  return platz;
}

// A stand-in for the solar local-heating system, under which a solar circuit
// keeps its pipe network.
class TNahwaermeAnlage : public TStdKompNonUI {
 public:
  TNahwaermeAnlage() { Kennung.Klassenname = KlasseNetzbetrieb; }
};

// The circuit's part of a scheme: its loops draw themselves beyond the
// circuit's own narrow picture, so the picture takes the extent they give.
std::unique_ptr<QLabel> solarkreisSchema(TAbstractKomp& kreis) {
  constexpr int Rand = 20;
  TPunkt ende;
  kreis.initpaint({Rand, Rand}, ende, true);
  int32_t breite = 0, hoehe = 0;
  kreis.getBildgroesse(breite, hoehe);
  QImage bild(std::max(ende.X + 160, Rand + breite) + Rand, std::max(ende.Y, Rand + hoehe) + Rand,
              QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    TQtZeichenflaeche flaeche(bild);
    kreis.resize({0, 0}, 1.0);
    kreis.paint(&flaeche);
  }
  auto label = std::make_unique<QLabel>();
  label->setObjectName(QStringLiteral("Solarkreisschema"));
  label->setPixmap(QPixmap::fromImage(bild));
  label->resize(bild.size());
  label->show();
  return label;
}

// A copy of the example's shading with a horizon of four corners, a house
// and a tree.
TKomponentenPlatz beispielschatten(TMainForm& f) {
  auto* kreis = dynamic_cast<TKollkreis*>(&komponente(f, "kollektorkreise"));
  if (kreis == nullptr || kreis->Verschattung() == nullptr)
    throw std::runtime_error("das Beispiel hat keine Verschattung");
  TKomponentenPlatz kopie =
      KopiereKomponentenbaum(*kreis->Verschattung(), KomponentenFabrik(), anlage(f).getFensterHandleRef());
  TVerschattungsparameter& p = dynamic_cast<TVerschattung&>(*kopie).Parameter();
  TEcken ecken(THorizontwerte(p.Horizont));
  ecken.Punkte() = {{0, -180}, {12, -90}, {8, 100}, {0, 180}};
  ecken.HorizontAusEcken();
  NeuesHindernis(p, HindernisHaus);
  const int baum = NeuesHindernis(p, HindernisBaum);
  SetzeHindernis(p.Objekte[baum - 1], 12, 8, 15, 45);
  return kopie;
}

// A new collector field with two heat exchangers in the example's system,
// its loop a copy of the example's (and so with the example's collector);
// the hot-water exchanger removed as the systems do, the heating exchanger
// kept or removed.
TKomponentenPlatz neuesFeld2WT(TMainForm& f, bool mitWTHzg) {
  TKomponentenPlatz feld(ErzeugeKomponente("kollektorfelder2WT", "TKollektorfelder2WT"));
  if (!feld) throw std::runtime_error("kein Kollektorfeld mit zwei WaErmetauschern");
  TAbstractKomp& system = anlage(f);
  feld->init(true, "", system.getFensterHandleRef(), &system, 0, 0);
  feld->setzedefaultwerte(0, nullptr);
  auto& f2 = dynamic_cast<TKollektorfelder2WT&>(*feld);
  TKollektorfeld2WTKonfig konfig;
  konfig.WTOptionWW = WTOptionOhne;
  konfig.WTOptionHzg = mitWTHzg ? WTOptionUnveraendert : WTOptionOhne;
  f2.setparams(&konfig);
  TAbstractKomp* kreis = f2.Kollektorkreis();
  TKomponentenPlatz kopie =
      KopiereKomponentenbaum(komponente(f, "kollektorkreise"), KomponentenFabrik(), system.getFensterHandleRef());
  f2.ersetzeKomponente(kreis, kopie.release());
  return feld;
}

// A new field for several consumers in the example's system, configured as a
// pool system with a hot-water store, a heating buffer and the pool (through
// its exchanger), on a copy of the example's loop; prepared for a run, whose
// collector area `flaeche` receives (it must outlive the field's use).
TKomponentenPlatz neuesFeldSB(TMainForm& f, double& flaeche) {
  TKomponentenPlatz feld(ErzeugeKomponente("kollektorfelderSB1", "TKollektorfelderSB1"));
  if (!feld) throw std::runtime_error("kein Kollektorfeld fuer mehrere Verbraucher");
  TAbstractKomp& system = anlage(f);
  feld->init(true, "", system.getFensterHandleRef(), &system, 0, 0);
  feld->setzedefaultwerte(0, nullptr);
  auto& sb = dynamic_cast<TKollektorfelderSB1&>(*feld);
  std::array<TAnbindungsKonfig, AnzahlAnbindungen> anbindungen{};
  const char* namen[] = {"WW-Speicher", "Heizungspufferspeicher", "Schwimmbad"};
  for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
    anbindungen[i].Vorhanden = i < 3 ? 1 : 0;
    anbindungen[i].WTOption = i == 2 ? WTOptionMit : WTOptionOhne;
    if (i < 3) anbindungen[i].Name = namen[i];
  }
  TKollektorfeldSBKonfig konfig;
  konfig.Anbindungen = &anbindungen;
  sb.setparams(&konfig);
  TAbstractKomp* kreis = sb.Kollektorkreis();
  TKomponentenPlatz kopie =
      KopiereKomponentenbaum(komponente(f, "kollektorkreise"), KomponentenFabrik(), system.getFensterHandleRef());
  sb.ersetzeKomponente(kreis, kopie.release());
  sb.initrechne(true, &flaeche);
  return feld;
}

// A new gravity loop in the example's system on a copy of the example's
// loop, prepared for a run, whose collector area `flaeche` receives.
TKomponentenPlatz neuerSchwerkraftkreis(TMainForm& f, double& flaeche) {
  TKomponentenPlatz feld(ErzeugeKomponente("kollektorfelder1", "TKollSchwerkraft"));
  if (!feld) throw std::runtime_error("kein Schwerkraftkreis");
  TAbstractKomp& system = anlage(f);
  feld->init(true, "", system.getFensterHandleRef(), &system, 0, 0);
  feld->setzedefaultwerte(0, nullptr);
  TAbstractKomp* kreis = dynamic_cast<TKollSchwerkraft&>(*feld).Kollektorkreis();
  TKomponentenPlatz kopie =
      KopiereKomponentenbaum(komponente(f, "kollektorkreise"), KomponentenFabrik(), system.getFensterHandleRef());
  feld->ersetzeKomponente(kreis, kopie.release());
  feld->initrechne(true, &flaeche);
  return feld;
}

}  // namespace

std::vector<TBildschirm> CollectorlibBildschirme() {
  return {
      // The collector dialogs.
      {"TDlgBruttowaermeertraege",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // The temperature differences and the figures the loop dialog hands on.
         TKollkreis& kreis = kreisMitWetter(f);
         auto* kollektor = dynamic_cast<TStdKollektor*>(kreis.Kollektor());
         if (kollektor == nullptr) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis mit Kollektor");
         const TKollkreisParameter& p = kreis.Parameter();
         const auto ertrag = kreis.berechneBruttoWaermeertraege(
             kollektor->Kopf(), kollektor->getKennungPtr()->Typ.str(), {10, 20, 30, 40, 50, 60, 80, 100, 120, 150},
             double{p.Aufstellwinkel} * 180 / std::numbers::pi, double{p.Azimut} * 180 / std::numbers::pi,
             double{p.Anzahl});
         TDlgBruttowaermeertraege dialog(&f);
         dialog.Zeige(*ertrag);
         a.Bild(dialog);
       }},
      // The collector dialogs on the example's collector and on a new tube
      // collector of the same variant, every page the mode shows.
      {"TFlachkollektordlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto* kreis = dynamic_cast<TKollkreis*>(&komponente(f, "kollektorkreise"));
         TAbstractKomp* kollektor = kreis ? kreis->Kollektor() : nullptr;
         if (kollektor == nullptr) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis mit Kollektor");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TFlachkollektordlg>(), *kollektor, seite); });
       }},
      {"TRoehrenKollektordlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto* kreis = dynamic_cast<TKollkreis*>(&komponente(f, "kollektorkreise"));
         TRoehrenKollektor roehre;
         roehre.init(true, _("RoEhrenkollektor"), kreis ? kreis->getFensterHandleRef() : nullptr, nullptr, 0, 0);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TRoehrenKollektordlg>(), roehre, seite); });
       }},
      {"TDlgComponent",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // The product editor on a seed flat-plate and a seed tube collector.
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
         TCollectorDBDialogConfig konfiguration;
         TCollectorDialogBuilder builder;
         for (const char* id : {"3b7e0c52-5e1a-4c0f-9a61-000000000001", "3b7e0c52-5e1a-4c0f-9a61-000000000006"}) {
           std::shared_ptr<TProdukt> produkt = repository->GetProductByID(id);
           if (!produkt) throw std::runtime_error(std::string("die Produktdatenbank hat kein Produkt ") + id);
           builder.SetProductType(produkt->ProductType);
           std::unique_ptr<TDlgComponent> editor = builder.CreateDialog(&f);
           editor->ShowProduct(produkt, *repository, konfiguration);
           editor->show();
           for (int seite = 0; seite < editor->PageControlTabSheets->count(); ++seite) {
             editor->PageControlTabSheets->setCurrentIndex(seite);
             a.Bild(*editor, produkt->ProductType + " " + editor->PageControlTabSheets->tabText(seite).toStdString());
           }
         }
       }},
      // The dialogs of the collector loop and the collector field.
      {"TKollkreisdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKollkreis& kreis = kreisMitWetter(f);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TKollkreisdlg>(), kreis, seite); });
       }},
      {"TKollektorfeldDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto& feld = dynamic_cast<TKollektorfelder1&>(komponente(f, "kollektorfelder1"));
         jedeSichtbareSeite(a, [&](int seite) {
           auto dialog = std::make_unique<TKollektorfeldDlg>();
           dialog->SetzeWTOption(feld.WTOption());
           return GezeigterDialog(std::move(dialog), feld, seite);
         });
       }},
      // The collector field with two heat exchangers, new in the example's
      // system: its dialog and its scheme picture (direct charges, and the
      // heating side through its exchanger).
      {"TKollektorfeld2WTDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz feld = neuesFeld2WT(f, true);
         auto& f2 = dynamic_cast<TKollektorfelder2WT&>(*feld);
         jedeSichtbareSeite(a, [&](int seite) {
           auto dialog = std::make_unique<TKollektorfeld2WTDlg>();
           dialog->SetzeWTOption(f2.WTOptionHzg());
           return GezeigterDialog(std::move(dialog), f2, seite);
         });
       }},
      {"Kollektorfeld2WTbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmKomponentenbild(*neuesFeld2WT(f, false)), "direkt");
         a.Bild(*BildschirmKomponentenbild(*neuesFeld2WT(f, true)), "Heizungs-WT");
       }},
      // The target-temperature loop's dialog and its picture on its own.
      {"TKollektorkreis06Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerKreis06(f);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TKollektorkreis06Dlg>(), *kreis, seite); });
       }},
      {"Kollektorkreis06bild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerKreis06(f);
         a.Bild(*BildschirmSchema(*kreis));
       }},
      // A new solar circuit with two loops and its exchanger: its dialog and
      // its part of the scheme, and three loops as one picture.
      {"TSolarkreisDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerSolarkreis(f, 2, true);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TSolarkreisDlg>(), *kreis, seite); });
       }},
      {"Solarkreisbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*solarkreisSchema(*neuerSolarkreis(f, 2, true)), "zwei Kreise");
         a.Bild(*solarkreisSchema(*neuerSolarkreis(f, 3, false)), "drei Kreise");
       }},
      // The collector field for several consumers, new in the example's
      // system with three consumers: every page of its dialog and its picture.
      {"TKollektorfeldSB1Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         double flaeche = 0;
         TKomponentenPlatz feld = neuesFeldSB(f, flaeche);
         auto& sb = dynamic_cast<TKollektorfelderSB1&>(*feld);
         jedeSichtbareSeite(a, [&](int seite) {
           auto dialog = std::make_unique<TKollektorfeldSB1Dlg>();
           dialog->SetzeWTOption(sb.WTOption(0));
           return GezeigterDialog(std::move(dialog), sb, seite);
         });
       }},
      {"KollektorfeldSB1bild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         double flaeche = 0;
         a.Bild(*BildschirmKomponentenbild(*neuesFeldSB(f, flaeche)));
       }},
      // The pipe network of a solar circuit with the template's sections:
      // its dialog on every page, the return line's with the lines made
      // different; and a solar circuit under a local-heating system, whose
      // dialog shows the network in its frame.
      {"Twaermenetzdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerSolarkreis(f, 1, false);
         TKomponentenPlatz netz(ErzeugeKomponente("waermenetz", "Twaermenetz"));
         if (!netz) throw std::runtime_error("kein WaErmenetz");
         netz->init(true, "Solarnetz", anlage(f).getFensterHandleRef(), kreis.get(), 0, 0);
         Vorgabesatz vorlage{};
         netz->setzedefaultwerte(4, &vorlage);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<Twaermenetzdlg>(), *netz, seite); });
         auto dialog = GezeigterDialog(std::make_unique<Twaermenetzdlg>(), *netz);
         dialog->HTMLCheckBoxRLgleichVL->click();
         dialog->PageControl1->setCurrentWidget(dialog->TSSolarnetzRL);
         a.Bild(*dialog, "RL");
       }},
      {"TSolarkreisDlg Netzbetrieb",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TNahwaermeAnlage nahwaerme;
         TKomponentenPlatz kreis(ErzeugeKomponente("Solarkreis", "TSolarkreis"));
         if (!kreis) throw std::runtime_error("kein Solarkreis");
         kreis->init(true, "", anlage(f).getFensterHandleRef(), &nahwaerme, 0, 0);
         auto& sk = dynamic_cast<TSolarkreis&>(*kreis);
         richteSolarkreisEin(f, sk, 2, false);
         Vorgabesatz vorlage{};
         if (sk.Netz() != nullptr) sk.Netz()->setzedefaultwerte(4, &vorlage);
         a.Bild(*GezeigterDialog(std::make_unique<TSolarkreisDlg>(), *kreis));
       }},
      // The gravity loop, new in the example's system on a copy of its loop
      // and after a run: its dialog and its scheme picture.
      {"TKollSchwerkraftDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         double flaeche = 0;
         TKomponentenPlatz feld = neuerSchwerkraftkreis(f, flaeche);
         jedeSichtbareSeite(a, [&](int seite) {
           return GezeigterDialog(std::make_unique<TKollSchwerkraftDlg>(), *feld, seite);
         });
       }},
      {"KollSchwerkraftbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         double flaeche = 0;
         a.Bild(*BildschirmKomponentenbild(*neuerSchwerkraftkreis(f, flaeche)));
       }},
      // The default roof filled with the example's collector.
      {"TDachAnsicht",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKollkreis& kreis = kreisMitWetter(f);
         TAbstractKomp* kollektor = kreis.Kollektor();
         if (kollektor == nullptr) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis mit Kollektor");
         TKollektorabmessungen masse;
         kollektor->getparams(&masse);
         TDachAnsicht ansicht;
         ansicht.resize(800, 480);
         ansicht.SetzeModultypen({{1, 1, kollektor->getKennungPtr()->Typ.str(), masse.Breite, masse.Laenge}});
         a.Bild(ansicht);
       }},
      // The minimum row distance of the example's loop, as its dialog fills it.
      {"TDlgMindestAbstand",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKollkreis& kreis = kreisMitWetter(f);
         const auto kreisdialog = GezeigterDialog(std::make_unique<TKollkreisdlg>(), kreis);
         TDlgMindestAbstand dialog(&f);
         dialog.aFrame->SetzeMindestabstand(&kreisdialog->Mindestabstand());
         dialog.aFrame->HTMLabel1->hide();
         dialog.Vorbereiten();
         a.Bild(dialog);
       }},
      // The collector loop's roof-planning group on a roof area planned in a
      // project folder of its own: a level of eight modules and a drawn roof
      // as Pictavo's picture.
      {"TKollkreisdlgPictavo",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKollkreis& kreis = kreisMitWetter(f);
         const std::string projekt = MitPfadtrenner(a.Ablage("pictavo-projekt"));
         std::filesystem::create_directories(projekt);
         QImage dach(480, 320, QImage::Format_RGB32);
         dach.fill(QColor(150, 190, 230));
         QPainter maler(&dach);
         maler.setBrush(QColor(170, 60, 40));
         maler.drawPolygon(QPolygon({QPoint(40, 290), QPoint(120, 60), QPoint(360, 60), QPoint(440, 290)}));
         maler.setBrush(QColor(20, 40, 90));
         for (int reihe = 0; reihe < 2; ++reihe)
           for (int spalte = 0; spalte < 4; ++spalte) maler.drawRect(150 + spalte * 46, 110 + reihe * 70, 40, 62);
         maler.end();
         dach.save(QtText(PictavoDateipfad(projekt, TPictavoDatei::BildNach, 1)), "JPG");
         TXMLPROJECT ergebnis;
         ergebnis.Add().SetNeigung("35\u00b0");
         TXMLPolygonType flaeche = ergebnis.Ebene(0).Add();
         flaeche.SetModulID("1");
         flaeche.SetModulMenge(8);
         ergebnis.Speichere(PictavoDateipfad(projekt, TPictavoDatei::Ergebnis, 1));
         IniSchreibeString(PictavoDateipfad(projekt, TPictavoDatei::Auftrag, 1), "Param", "Action", "Change");
         struct TZurueck {
           std::string projektordner = Pfade().Projektordner;
           ~TZurueck() {
             Pfade().Projektordner = projektordner;
             Pfade().PictavoSichtbar = false;
           }
         } zurueck;
         Pfade().Projektordner = projekt;
         Pfade().PictavoSichtbar = true;
         auto dialog = GezeigterDialog(std::make_unique<TKollkreisdlg>(), kreis, 1);
         a.Bild(*dialog, "Aufstellung");
         dialog.reset();
         std::filesystem::remove_all(projekt);
       }},
      // The horizon editor on a copy of the example's shading with a horizon
      // of four corners, a house and a tree, and the tree's monthly shading.
      {"TSchattenDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz schatten = beispielschatten(f);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TSchattenDlg>(), *schatten, seite); });
       }},
      {"TSchatten2Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz schatten = beispielschatten(f);
         TSchatten2Dlg dialog;
         dialog.setzeKomponente(schatten.get());
         dialog.setzePlatz(2);
         a.Bild(dialog);
       }},
  };
}
