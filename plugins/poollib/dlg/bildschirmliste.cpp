// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the pool and the pool systems.

#include <QLabel>
#include <QPixmap>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/poollib/dlg/dlgsasb_kombi.h"
#include "plugins/poollib/dlg/dlgsasb_ohnewt.h"
#include "plugins/poollib/dlg/dlgsasb_typa.h"
#include "plugins/poollib/dlg/dlgsasb_typahzg.h"
#include "plugins/poollib/dlg/dlgsasbkombifwstation.h"
#include "plugins/poollib/dlg/schwimmbaddlg.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/storagelib/dlg/bildschirme.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"
#include "plugins/storagelib/wwbereitungsaetze.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// Every page of the dialog `Dlg` of a hot-water system with a pool on its
// example, the components page also with the pool's auxiliary heating
// switched the other way.
template <class Dlg>
void zeigePoolanlagendialog(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse) {
  TKomponentenPlatz anlage = beispielAnlage(f, klasse);
  const auto baue = [&](int seite) { return GezeigterDialog(std::make_unique<Dlg>(), *anlage, seite); };
  jedeSichtbareSeite(a, baue);
  uint8_t& nachheizung = SelbstRef<TStdSA>(*anlage).Parameterbytes()[Dlg::NachheizungByte];
  nachheizung = nachheizung != 0 ? 0 : 1;
  auto dialog = baue(0);
  dialog->PageControl1->setCurrentWidget(dialog->TabKomponenten);
  a.Bild(*dialog, nachheizung != 0 ? "Komponenten-mit-Nachheizung" : "Komponenten-ohne-Nachheizung");
}

// Every page of the dialog of the pool systems on a solar circuit on the
// example of the system class `klasse`, the components page also with the
// pool's auxiliary heating switched the other way (the system takes it
// from the pool when it binds its components).
void zeigeFWStationPooldialog(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse) {
  TKomponentenPlatz anlage = beispielAnlage(f, klasse);
  const auto baue = [&](int seite) {
    return GezeigterDialog(std::make_unique<TSASBKombiFWStationDlg>(), *anlage, seite);
  };
  jedeSichtbareSeite(a, baue);
  TAbstractKomp* pool = anlage->findeKomponente("Schwimmbad");
  if (pool == nullptr) throw std::runtime_error("das Beispiel hat kein Schwimmbad");
  uint8_t& nachheizung = SelbstRef<TUrKomp>(*pool).Parameterbytes()[offsetof(SchwimmbadParameter, mitNachheizung)];
  nachheizung = nachheizung != 0 ? 0 : 1;
  anlage->setzekomponenten();
  auto dialog = baue(0);
  dialog->PageControl1->setCurrentWidget(dialog->TabKomponenten);
  a.Bild(*dialog, nachheizung != 0 ? "Komponenten-mit-Nachheizung" : "Komponenten-ohne-Nachheizung");
}

// A new pool of the module manager with its defaults, outdoors or in a
// hall, its picture drawn.
TKomponentenPlatz neuesSchwimmbad(bool halle) {
  TKomponentenPlatz becken(ErzeugeKomponente("Schwimmbad", "Tschwimmbad"));
  auto* k = SelbstAls<TUrKomp>(becken.get());
  if (k == nullptr) throw std::runtime_error("kein Schwimmbad");
  k->init(true, "", nullptr, nullptr, 0, 0);
  k->setzedefaultwerte(0, nullptr);
  if (k->Parameterbytes().size() != sizeof(SchwimmbadParameter)) throw std::runtime_error("Schwimmbad ohne Parameter");
  reinterpret_cast<SchwimmbadParameter*>(k->Parameterbytes().data())->freibad = halle ? 0 : 1;
  TPunkt ecke;
  k->initpaint({0, 0}, ecke, true);
  return becken;
}

// The outdoor pool as a run shows it, one step in July with its water at
// 25 °C afterwards, twice enlarged.
std::unique_ptr<QLabel> schwimmbadImLauf(TMainForm& f) {
  TKomponentenPlatz becken = neuesSchwimmbad(false);
  becken->seturkompdata(DatenIdWetter, &beispielwetter(f));
  SchwimmbadStartwerte start;
  becken->initrechne(true, &start);
  SchwimmbadKopplung kopplung;
  kopplung.tBecken = kopplung.tBeckenAus = start.tStart;
  TSimZeit zeit;
  zeit.Schritt = 6;
  SetzeMinute(199 * MinutenProTag + 12 * 60, zeit);
  becken->rechne(zeit, &kopplung);
  kopplung.tBecken = 25.0;
  becken->resize({0, 0}, 1.0);
  TQtBild bild(becken->getBild()->Breite(), becken->getBild()->Hoehe());
  becken->paintsimul(&bild.Zeichenflaeche());
  auto label = std::make_unique<QLabel>();
  label->setPixmap(QPixmap::fromImage(bild.Bild().scaled(bild.Breite() * 2, bild.Hoehe() * 2)));
  label->setStyleSheet(QStringLiteral("background: white; padding: 8px;"));
  label->adjustSize();
  label->show();
  return label;
}

// A new pool on the example's weather, outdoors with a foil cover on a
// schedule by weekday and solar heat counted up to a temperature, and in a
// hall; its dialog on every page it shows.
void schwimmbadSeiten(TMainForm& f, TBildschirmAufnahme& aufnahme) {
  for (const bool freibad : {true, false}) {
    TKomponentenPlatz becken = neueLast(f, "Schwimmbad", "Tschwimmbad");
    std::span<uint8_t> block = SelbstRef<TUrKomp>(*becken).Parameterbytes();
    if (block.size() != sizeof(SchwimmbadParameter)) throw std::runtime_error("kein Schwimmbad");
    auto& p = *reinterpret_cast<SchwimmbadParameter*>(block.data());
    p.freibad = freibad ? 1 : 0;
    p.abdeckungsart = freibad ? 5 : 0;
    p.alleTageGleich = freibad ? 0 : 1;
    p.solarAnrechnung = freibad ? 1 : 2;
    becken->seturkompdata(DatenIdWetter, &beispielwetter(f));
    const auto baue = [&](int seite) { return GezeigterDialog(std::make_unique<TSchwimmbadDlg>(), *becken, seite); };
    for (int seite : SichtbareSeiten(*baue(0))) {
      auto dialog = baue(seite);
      aufnahme.Bild(*dialog, std::string(freibad ? "Freibad-" : "Hallenbad-") +
                                 dialog->PageControl1->tabText(seite).remove('&').toStdString());
    }
  }
}

}  // namespace

std::vector<TBildschirm> PoollibBildschirme() {
  return {
      // The pool's picture outdoors, in a hall (the hall drawn over it) and
      // during a run with its water at 25 °C.
      {"Schwimmbadbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmKomponentenbild(*neuesSchwimmbad(false)));
         a.Bild(*BildschirmKomponentenbild(*neuesSchwimmbad(true)), "Hallenbad");
         a.Bild(*schwimmbadImLauf(f), "Lauf");
       }},
      {"TSchwimmbadDlg", [](TMainForm& f, TBildschirmAufnahme& a) { schwimmbadSeiten(f, a); }},
      // The pool system of the example with the pool water through the
      // collectors: its scheme, its year's energy flows and its dialog.
      {"Anlagenschema_B6",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsasb_ohneWT"))); }},
      {"Efluss-B6", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "Tsasb_ohneWT", "B6"); }},
      {"TSAsb_ohneWTDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b6 = beispielAnlage(f, "Tsasb_ohneWT");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TSAsb_ohneWTDlg>(), *b6, seite); });
       }},
      // The pool system of the example with heat exchanger and auxiliary
      // heating: its scheme and its year's energy flows.
      {"Anlagenschema_B6_2",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsasb_mitWT"))); }},
      {"Efluss-B6.2", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "Tsasb_mitWT", "B6.2"); }},
      {"TSASB_mitWTDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b62 = beispielAnlage(f, "Tsasb_mitWT");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TSASB_mitWTDlg>(), *b62, seite); });
       }},
      // The hot-water and pool system of the example: its scheme, its
      // year's energy flows and its dialog, the components page also with
      // the pool's auxiliary heating switched the other way.
      {"Anlagenschema_B1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASB_typA"))); }},
      {"Efluss-B1", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSASB_typA", "B1"); }},
      {"TSASB_TypADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigePoolanlagendialog<TSASB_TypADlg>(f, a, "TSASB_typA"); }},
      // The hot-water, heating and pool system of the example: its scheme,
      // its year's energy flows and its dialog, the components page also
      // with the pool's auxiliary heating switched the other way.
      {"Anlagenschema_B3",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASB_typAhzg"))); }},
      {"Efluss-B3", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSASB_typAhzg", "B3"); }},
      {"TSASB_TypAHzgDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigePoolanlagendialog<TSASB_TypAHzgDlg>(f, a, "TSASB_typAhzg"); }},
      // The combination-store system with a pool of the example: its
      // scheme, its year's energy flows and its dialog, likewise.
      {"Anlagenschema_B5",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASB_Kombi"))); }},
      {"Efluss-B5", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSASB_Kombi", "B5"); }},
      {"TSASB_KombiDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigePoolanlagendialog<TSASB_KombiDlg>(f, a, "TSASB_Kombi"); }},
      // The combi-buffer system with a pool of the example: its scheme, its
      // year's energy flows and the dialog it shares with the pool systems
      // with a fresh-water station.
      {"Anlagenschema_B5.5",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASBKombiPuffer"))); }},
      {"Efluss-B5.5", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSASBKombiPuffer", "B5.5"); }},
      {"TSASBKombiFWStationDlg-B5.5",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeFWStationPooldialog(f, a, "TSASBKombiPuffer"); }},
      // The buffer-store system with fresh-water station and a pool of the
      // example: its scheme, its year's energy flows and the shared dialog.
      {"Anlagenschema_B18",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASBKombiPufferFWWstation")));
       }},
      {"Efluss-B18",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSASBKombiPufferFWWstation", "B18"); }},
      {"TSASBKombiFWStationDlg-B18",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeFWStationPooldialog(f, a, "TSASBKombiPufferFWWstation"); }},
      // The combi-store system with fresh-water station and a pool of the
      // example: its scheme, its year's energy flows and the shared dialog.
      {"Anlagenschema_B17",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASBKombispeicherFWWstation")));
       }},
      {"Efluss-B17",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSASBKombispeicherFWWstation", "B17"); }},
      {"TSASBKombiFWStationDlg-B17",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeFWStationPooldialog(f, a, "TSASBKombispeicherFWWstation"); }},
  };
}
