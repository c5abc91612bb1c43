/*
 * Opens the dialogs of the storage library and draws its components as Qt widgets, which the
 * caller then owns. Most dialogs are simply created and handed to GezeigterDialog with the
 * component; a few first prepare the component's circuits and parameters. The functions that draw
 * a chosen configuration change the component, discard its stored picture and pass it to
 * BildschirmKomponentenbild, which draws only when no picture is present; without the discarding
 * the old drawing would appear. Such changes stay in the component after the call, so a later call
 * on the same object starts from them.
 */
#include "plugins/storagelib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <stdexcept>
#include <vector>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/storagelib/dlg/dlgbrenner_mod.h"
#include "plugins/storagelib/dlg/dlgexternerwt.h"
#include "plugins/storagelib/dlg/kesselrahmen.h"
#include "plugins/storagelib/dlg/kombispeichertankdlg.h"
#include "plugins/storagelib/dlg/kombispeicherwtdlg.h"
#include "plugins/storagelib/dlg/orvatspeicherdlg.h"
#include "plugins/storagelib/dlg/pufferspeicherdlg.h"
#include "plugins/storagelib/dlg/speicher03dlg.h"
#include "plugins/storagelib/dlg/wwbereiterbivdlg.h"
#include "plugins/storagelib/dlg/wwbereiterdlg.h"
#include "plugins/storagelib/dlg/wwbereitunghzgdlg.h"
#include "plugins/storagelib/dlg/wwspeicherdlg.h"
#include "plugins/storagelib/dlg/wwspeicherdlgwerte.h"
#include "plugins/storagelib/kesseldbkonfig.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicher03.h"

std::unique_ptr<TStdWWSpeicherDlg> BildschirmStdWWSpeicherDlg(TAbstractKomp& speicher, int seite) {
  return GezeigterDialog(std::make_unique<TStdWWSpeicherDlg>(), speicher, seite);
}

// Unlike the other picture functions this one does not throw: a component of another type, or one
// without a Qt picture, gives a plain white label. The label is returned without being shown.
std::unique_ptr<QLabel> BildschirmSpeicherbild(TAbstractKomp& komponente) {
  auto label = std::make_unique<QLabel>();
  label->setStyleSheet(QStringLiteral("background: white"));
  auto* speicher = dynamic_cast<TStdWWSpeicher*>(&komponente);
  if (speicher == nullptr) return label;
  // A store with neither window nor system data stands on its own, so its role is derived from its
  // class name and present role. This has to happen before initpaint, so that the drawing finds
  // the role already set.
  if (speicher->getFensterHandleRef() == nullptr && speicher->Anlagendaten() == nullptr) {
    const int32_t art = WWSpeicherBibliotheksart(speicher->getKennungPtr()->Klassenname.str());
    speicher->setzeRolle(Bibliotheksrolle(art, speicher->Rolle()));
  }
  TPunkt ende;
  speicher->initpaint({0, 0}, ende, true);
  // The cast also answers null when there is no picture at all, so one test covers both cases.
  if (auto* bild = dynamic_cast<TQtBild*>(speicher->getBild())) {
    const QImage& b = bild->Bild();
    label->setPixmap(QPixmap::fromImage(b.scaled(b.width() * 2, b.height() * 2)));
    // The picture is doubled and the label made 20 pixels larger: 100 by 80 becomes a label of 220
    // by 180, and centring leaves 10 pixels on each side.
    label->resize(b.width() * 2 + 20, b.height() * 2 + 20);
    label->setAlignment(Qt::AlignCenter);
  }
  return label;
}

std::unique_ptr<TDlgBrenner_mod> BildschirmDlgBrenner_mod(TAbstractKomp& kessel, int seite) {
  return GezeigterDialog(std::make_unique<TDlgBrenner_mod>(), kessel, seite);
}

std::unique_ptr<TexternerWTDlg> BildschirmexternerWTDlg(TAbstractKomp& waermetauscher) {
  return GezeigterDialog(std::make_unique<TexternerWTDlg>(), waermetauscher);
}

// Opens the product editor on a boiler from the repository, looked up by product and company name.
// No match ends in an exception before an editor is created.
std::unique_ptr<TDlgComponent> BildschirmKesselprodukt(TRepository& repository, const std::string& produkt,
                                                       const std::string& firma, int seite) {
  std::shared_ptr<TProdukt> gefunden = repository.GetProductByNameAndCompanyName(produkt, firma);
  if (!gefunden) throw std::runtime_error("kein Kesselprodukt " + produkt);
  // Lives until the program ends, so the editor can still refer to it after this function has
  // returned.
  static const TBoilerDBDialogConfig konfiguration;
  std::unique_ptr<TDlgComponent> editor = TBoilerDialogBuilder().CreateDialog(nullptr);
  editor->ShowProduct(gefunden, repository, konfiguration);
  editor->GetPageControl()->setCurrentIndex(seite);
  editor->show();
  // Delivers the waiting layout requests at once, for all widgets, so the editor is laid out on
  // return without the event loop having to run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return editor;
}

// Shows the component's picture at twice its size. A picture that already exists is used as it is,
// so whoever changes settings has to call setBild(nullptr) first.
std::unique_ptr<QWidget> BildschirmKomponentenbild(TAbstractKomp& komponente) {
  // A component the scheme has not drawn yet draws itself where it lies.
  if (komponente.getBild() == nullptr) {
    const TKomponentenKennung& kennung = *komponente.getKennungPtr();
    TPunkt ecke;
    komponente.initpaint({kennung.ZeichenX, kennung.ZeichenY}, ecke, true);
  }
  // Asked for again because initpaint may just have created it. If there is still none, or it is
  // not a Qt picture, the function throws.
  auto* bild = dynamic_cast<TQtBild*>(komponente.getBild());
  if (bild == nullptr) throw std::runtime_error("die Komponente hat kein Bild");
  auto label = std::make_unique<QLabel>();
  const QImage& b = bild->Bild();
  label->setPixmap(QPixmap::fromImage(b.scaled(b.width() * 2, b.height() * 2)));
  label->setStyleSheet(QStringLiteral("background: white; padding: 8px;"));
  // Must follow the pixmap and the style sheet, since the size it computes includes both the
  // picture and the padding.
  label->adjustSize();
  label->show();
  return label;
}

namespace {

// Gives the same object under its real type, so changes through the reference reach the caller's
// component. Any other component type throws.
TPufferSpeicher& pufferspeicher(TAbstractKomp& komponente) {
  auto* speicher = dynamic_cast<TPufferSpeicher*>(&komponente);
  if (speicher == nullptr) throw std::runtime_error("die Komponente ist kein Pufferspeicher");
  return *speicher;
}

}  // namespace

std::unique_ptr<TPufferspeicherDlg> BildschirmPufferspeicherDlg(TAbstractKomp& speicher, int seite) {
  // Set before the dialog is created and shown, so it opens with this circuit present. The flag
  // stays set afterwards.
  pufferspeicher(speicher).mitNTKreis = true;
  return GezeigterDialog(std::make_unique<TPufferspeicherDlg>(), speicher, seite);
}

// The flag controls two things together: the state of all three valves and the presence of the NT
// circuit. The HT circuit is switched on in both cases.
std::unique_ptr<QWidget> BildschirmPufferbild(TAbstractKomp& komponente, bool mitUmlenkventilen) {
  TPufferSpeicher& speicher = pufferspeicher(komponente);
  TPufferparameter& p = speicher.Parameter();
  const int32_t modus = mitUmlenkventilen ? 3 : 0;
  p.StatusKUV = p.StatusBUV = p.StatusRLUV = modus;
  speicher.mitHTKreis = true;
  speicher.mitNTKreis = mitUmlenkventilen;
  speicher.setBild(nullptr);  // drawn anew for these settings
  return BildschirmKomponentenbild(speicher);
}

std::unique_ptr<TSpeicher03Dlg> BildschirmSpeicher03Dlg(TAbstractKomp& speicher, int seite) {
  return GezeigterDialog(std::make_unique<TSpeicher03Dlg>(), speicher, seite);
}

std::unique_ptr<QWidget> BildschirmSpeicher03bild(TAbstractKomp& komponente, bool umschaltventil) {
  auto* speicher = dynamic_cast<TSpeicher03*>(&komponente);
  if (speicher == nullptr) throw std::runtime_error("die Komponente ist kein TSpeicher03");
  // Without the changeover valve the parameters are left untouched; they are not reset, so values
  // set by an earlier call on the same store would remain.
  if (umschaltventil) {
    TSpeicher03Parameter& p = speicher->Parameter();
    p.Beladung.Art = 7;
    p.Nachheizung.Art = 6;
    p.EntladungWW.Art = 1;
    p.EntladungWW.Bypass = 1;
    p.EntladungHzg.Art = 1;
  }
  speicher->setBild(nullptr);  // drawn anew for these settings
  return BildschirmKomponentenbild(*speicher);
}

std::unique_ptr<TOrvatSpeicherDlg> BildschirmOrvatSpeicherDlg(TAbstractKomp& komponente, bool warmwasser, int seite) {
  auto* speicher = dynamic_cast<TOrvatSpeicherR*>(&komponente);
  if (speicher == nullptr) throw std::runtime_error("die Komponente ist kein Katalogspeicher");
  // The circuit flags in their stored order: collector loops (upper, lower),
  // through-flow, draw-off, charging loops, heatings (monovalent, bivalent,
  // exchanger), drinking water, legionella.
  OrvatKonfiguration satz{};
  // Selects one of two sets of circuits by their position in the order above. The record starts
  // zeroed, so each circuit not listed is off.
  const std::vector<int> kreise = warmwasser ? std::vector<int>{1, 7, 9, 10} : std::vector<int>{0, 2, 4, 6};
  for (int k : kreise) satz.Kreisflags[k] = 1;
  satz.Bildvariante = warmwasser ? 1 : 0;
  // The circuits come first; the edits below then work on the parameters as setparams leaves them,
  // and initrechne and the dialog follow once these are complete.
  speicher->setparams(&satz);
  OrvatParameter& p = speicher->Parameter();
  if (warmwasser) {
    p.MRWW.mitZirk = 1;
    p.MRWW.mitKWBeimischung = 1;
    // No heating from 22:00 to 6:00 on any day.
    for (NachheizungSatz* n : {&p.MRNHganz, &p.MRNHo}) {
      n->ImmerLaden = 0;
      // The timetable has one entry for each hour of the week, at day * 24 + hour: 23:00 on day 2
      // is entry 71. Eight hours on seven days clear 56 entries; the others keep their value.
      for (int tag = 0; tag < 7; ++tag)
        for (int stunde : {22, 23, 0, 1, 2, 3, 4, 5}) n->Ladezeiten.Stunden[static_cast<size_t>(tag * 24 + stunde)] = 0;
    }
  }
  // The system's hot-water set temperature, as the variant's preparation
  // hands it over; the buffer's reheating adopts it too.
  OrvatAuslegung auslegung{};
  // Circulation and legionella protection are requested only for the hot-water layout, the same
  // one that switches on circuit 10 above.
  auslegung.WWSolltemperatur = 60;
  auslegung.mitZirk = warmwasser ? 1 : 0;
  auslegung.mitLeg = warmwasser ? 1 : 0;
  speicher->initrechne(false, &auslegung);
  return GezeigterDialog(std::make_unique<TOrvatSpeicherDlg>(), *speicher, seite);
}

std::unique_ptr<QWidget> BildschirmOrvatbild(TAbstractKomp& komponente, int variante) {
  auto* speicher = dynamic_cast<TOrvatSpeicher*>(&komponente);
  if (speicher == nullptr) throw std::runtime_error("die Komponente ist kein Katalogspeicher");
  // Circuit positions: 0 Kollganz, 1 Kollu, 2 Ent, 4 Belganz, 6 NHganz,
  // 7 NHo, 9 WW, 10 Leg.
  const std::vector<int> kreise[] = {{0, 2, 4, 6}, {1, 7, 9, 10}, {1, 2, 9}};
  OrvatKonfiguration k{};
  // The variant is used directly as an index into the three lists, so it must be 0, 1 or 2.
  // Variant 2, for example, switches on circuits 1, 2 and 9.
  for (int kreis : kreise[variante]) k.Kreisflags[kreis] = 1;
  k.Bildvariante = static_cast<uint8_t>(variante);
  k.mitMitteneintritt = variante == 0;
  speicher->setparams(&k);
  OrvatParameter& p = speicher->Parameter();
  // Assigned for every variant and not just set for variant 1, so that drawing variant 0 after
  // variant 1 on the same store turns both off again.
  p.MRWW.mitZirk = p.MRWW.mitKWBeimischung = variante == 1;
  speicher->setzeLegionellenoption(0);
  speicher->setBild(nullptr);  // drawn anew for these settings
  return BildschirmKomponentenbild(*speicher);
}

std::unique_ptr<QWidget> BildschirmKombibild(TAbstractKomp& komponente, bool pufferfunktion, bool zirkulation) {
  auto* speicher = dynamic_cast<TStdKombiSpeicher*>(&komponente);
  if (speicher == nullptr) throw std::runtime_error("die Komponente ist kein Kombispeicher");
  TKombiParameter& p = speicher->Parameter();
  // One argument drives both flags, so the heating buffer and the burner's diverting valve appear
  // or vanish together.
  p.Hzgpuffer = p.BrennerUmlenkventil = pufferfunktion;
  // The set-up record a system with heating (and circulation) hands over;
  // the store keeps it for its run.
  static TKombiAuslegung auslegung;
  // The record is static and shared by all calls, so a store from an earlier call that still
  // refers to it sees the new values. Only mitZirkulation varies between calls; the rest is fixed.
  auslegung.Kollektorflaeche = 10;
  auslegung.Tagesverbrauch = 0.2;
  auslegung.mitHeizung = 1;
  auslegung.mitZirkulation = zirkulation;
  speicher->initrechne(false, &auslegung);
  speicher->setBild(nullptr);  // drawn anew for these settings
  return BildschirmKomponentenbild(*speicher);
}

std::unique_ptr<TKombiSpeicherTankDlg> BildschirmKombiSpeicherTankDlg(TAbstractKomp& speicher, int seite) {
  return GezeigterDialog(std::make_unique<TKombiSpeicherTankDlg>(), speicher, seite);
}

std::unique_ptr<TKombiSpeicherWTDlg> BildschirmKombiSpeicherWTDlg(TAbstractKomp& speicher, int seite) {
  return GezeigterDialog(std::make_unique<TKombiSpeicherWTDlg>(), speicher, seite);
}

// Picks the dialog by the component's class name. Each branch names the common base as template
// argument, which is also the return type, so a further dialog class must derive from it.
std::unique_ptr<TStdWWBereiterBivDlg> BildschirmWWBereiterBivDlg(TAbstractKomp& ladesystem, int seite) {
  std::string klasse;
  ladesystem.getKlassenname(klasse);
  if (GleichOhneGross(klasse, "TWWbereiterBiv1"))
    return GezeigterDialog<TStdWWBereiterBivDlg>(std::make_unique<TWWBereiterBiv1Dlg>(), ladesystem, seite);
  if (GleichOhneGross(klasse, "TWWbereiterBiv2"))
    return GezeigterDialog<TStdWWBereiterBivDlg>(std::make_unique<TWWBereiterBiv2Dlg>(), ladesystem, seite);
  if (GleichOhneGross(klasse, "TWWbereiterBiv3"))
    return GezeigterDialog<TStdWWBereiterBivDlg>(std::make_unique<TWWBereiterBiv3Dlg>(), ladesystem, seite);
  if (GleichOhneGross(klasse, "TWWbereiterundHzg"))
    return GezeigterDialog<TStdWWBereiterBivDlg>(std::make_unique<TWWBereitungHzgDlg>(), ladesystem, seite);
  // Reached when none of the four names matches; the message carries the class name that was
  // found.
  throw std::runtime_error("kein Ladesystem: " + klasse);
}

std::unique_ptr<TWWBereiterDlg> BildschirmWWBereiterDlg(TAbstractKomp& heizer, int seite) {
  return GezeigterDialog(std::make_unique<TWWBereiterDlg>(), heizer, seite);
}
