// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the stores, the boiler, the external heat exchanger and the hot-water
// charging systems.

#include <QLabel>
#include <QPixmap>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/storagelib/dlg/bildschirme.h"
#include "plugins/storagelib/dlg/dlgbrenner_mod.h"
#include "plugins/storagelib/dlg/dlgexternerwt.h"
#include "plugins/storagelib/dlg/kombispeichertankdlg.h"
#include "plugins/storagelib/dlg/kombispeicherwtdlg.h"
#include "plugins/storagelib/dlg/orvatspeicherdlg.h"
#include "plugins/storagelib/dlg/pufferspeicherdlg.h"
#include "plugins/storagelib/dlg/speicher03dlg.h"
#include "plugins/storagelib/dlg/stdwwbereiterbivdlg.h"
#include "plugins/storagelib/dlg/wwbereiterdlg.h"
#include "plugins/storagelib/dlg/wwspeicherdlg.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/tests/kombijahr.h"
#include "plugins/storagelib/wwbereiter.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"
#include "plugins/storagelib/wwbereitungsaetze.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// The tank-in-tank combination tank's live display after a day of May with
// the stand-in store of its year test (sun, draws, circulation, boiler):
// the outer layers and the inner tank's zones, twice enlarged.
class TAnzeigeKombi : public TOffenerKombiSpTank {
 public:
  using TOffenerKombiSpTank::m_bereich;
};

std::unique_ptr<QLabel> kombiAnzeigeNachEinemTag() {
  TKombibetrieb betrieb;
  TAnzeigeKombi tank;
  SimuliereMaitag(betrieb, tank);
  TQtBild bild(100, 200);
  bild.Zeichenflaeche().SetzePinsel({RGBFarbe(255, 255, 255), false});
  bild.Zeichenflaeche().Rechteck({0, 0, 100, 200});
  tank.m_bereich = {0, 0, 100, 200};
  tank.paintsimul(&bild.Zeichenflaeche());
  auto label = std::make_unique<QLabel>();
  label->setPixmap(QPixmap::fromImage(bild.Bild().scaled(200, 400)));
  label->setStyleSheet(QStringLiteral("background: white; padding: 8px;"));
  label->adjustSize();
  label->show();
  return label;
}

// A combination tank set up as the year tanks of the tests (10 m², 0.2 m³ a
// day, heating and circulation), and its dialog on every page its mode shows;
// then the model page, which shows in quality mode only.
template <typename TBaue>
void kombispeicherSeiten(TMainForm& f, TBildschirmAufnahme& aufnahme, TStdKombiSpeicher& speicher, TBaue baue) {
  speicher.init(true, "Kombispeicher", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  speicher.setzedefaultwerte(0, nullptr);
  TKombiAuslegung auslegung;
  RichteJahresauslegungEin(auslegung);
  speicher.initrechne(false, &auslegung);
  jedeSichtbareSeite(aufnahme, [&](int seite) { return baue(speicher, seite); });
  // Quality mode for this picture only, also when it fails.
  struct TZurueck {
    bool vorher = Pfade().Qualitaetsmodus;
    ~TZurueck() { Pfade().Qualitaetsmodus = vorher; }
  } zurueck;
  Pfade().Qualitaetsmodus = true;
  auto dialog = baue(speicher, 0);
  dialog->PageControl1->setCurrentWidget(dialog->TabsheetDBU);
  aufnahme.Bild(*dialog, "DBU");
}

// A new charging system of the class in the example's system, with the
// shipped external exchanger and the shipped catalogue hot-water tank in
// each tank's place.
TKomponentenPlatz neuerWWbereiter(TMainForm& f, const char* klasse, const char* gruppe = "WWbereiter") {
  TKomponentenPlatz bereiter = neueLast(f, gruppe, klasse);
  TAbstractKomp* wt = bereiter->findeKomponenteNachKennung("externerWT", "", 0, "");
  bereiter->ersetzeAusDatei(wt, Pfade().Komponentenpfad + UnterOrdner().WaermetauscherOrdner +
                                    "StandardExterner Waermetauscher.kom", false);
  std::vector<TAbstractKomp*> tanks;
  for (TKomponentenPlatz& platz : SelbstRef<TUrKomp>(*bereiter).getUnterkomponenten())
    if (platz && platz->getKennungPtr()->Klassenname.str() == "Twwspeicherorvat") tanks.push_back(platz.get());
  for (TAbstractKomp* tank : tanks)
    bereiter->ersetzeAusDatei(tank, Pfade().Komponentenpfad + UnterOrdner().WWSpeicherOrdner +
                                        "StandardWarmwasserspeicher 300 l.kom", false);
  bereiter->setzekomponenten();
  return bereiter;
}

// A run's start as an owning system makes it: 0.2 m³ a day from 10 °C to
// 60 °C; the record the run keeps.
const TWWBereitungStart& starteEinmal(TAbstractKomp& ladesystem) {
  static TWWBereitungStart start;
  start.Tagesvolumen = 0.2;
  start.TWarmSoll = 60;
  start.TKalt = 10;
  ladesystem.initrechne(true, &start);
  return start;
}

// Such a charging system with the legionella protection on, run once; its
// dialog on every page.
void ladesystemSeiten(TMainForm& f, TBildschirmAufnahme& aufnahme, const char* klasse) {
  TKomponentenPlatz ladesystem = neuerWWbereiter(f, klasse);
  std::span<uint8_t> block = SelbstRef<TUrKomp>(*ladesystem).Parameterbytes();
  if (block.size() != sizeof(TWWbereiterBivdata)) throw std::runtime_error(std::string("kein Ladesystem: ") + klasse);
  reinterpret_cast<TWWbereiterBivdata*>(block.data())->Legionellenschaltung = 1;
  starteEinmal(*ladesystem);
  jedeSichtbareSeite(aufnahme, [&](int seite) { return BildschirmWWBereiterBivDlg(*ladesystem, seite); });
}

// The hot-water heater with the legionella protection on, run for a day on
// the cold water of the example's weather under a test owner; its dialog on
// every page.
void heizerSeiten(TMainForm& f, TBildschirmAufnahme& aufnahme) {
  TKomponentenPlatz heizer = neuerWWbereiter(f, "TWWbereiter");
  auto& b = dynamic_cast<TWWbereiter&>(*heizer);
  b.Parameter().Legionellenschaltung = 1;
  const TWWBereitungStart& start = starteEinmal(b);
  TWWBereitungSchritt schritt;
  schritt.TUmgebung = 20;
  schritt.TWarmSoll = start.TWarmSoll;
  schritt.TKalt = beispielwetter(f).KaltwasserFebruar;
  schritt.TPufferAus = 70;
  TSimZeit zeit;
  for (int32_t minute = 0; minute < MinutenProTag; minute += 6) {
    SetzeMinute(minute, zeit);
    zeit.Schritt = 6;
    schritt.MZapf = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.02 : 0.0;
    b.rechne(zeit, &schritt);
  }
  jedeSichtbareSeite(aufnahme, [&](int seite) { return BildschirmWWBereiterDlg(b, seite); });
}

// The charging system with space heating, its legionella protection on,
// run for a January day as an owning system drives it: the heating demand
// of each hour from a heat demand on the example's weather, the buffer at
// 65 °C, draws in the morning and the evening.
TKomponentenPlatz gelaufenesLadesystemHzg(TMainForm& f) {
  TKomponentenPlatz ladesystem = neuerWWbereiter(f, "TWWbereiterundHzg", "WWbereiterundHzg");
  std::span<uint8_t> block = SelbstRef<TUrKomp>(*ladesystem).Parameterbytes();
  if (block.size() != sizeof(TWWbereiterBivdata)) throw std::runtime_error("kein Ladesystem mit Heizung");
  reinterpret_cast<TWWbereiterBivdata*>(block.data())->Legionellenschaltung = 1;
  TKomponentenPlatz heizwaerme = neueHeizwaerme(f);
  Heizdaten heizung{};
  heizwaerme->initrechne(true, &heizung);
  static TWWBereitungHzgStart start;  // the run keeps it
  start.Tagesvolumen = 0.2;
  start.TWarmSoll = 60;
  start.TKalt = 10;
  start.VMaxStunde = 0.05;
  start.HzLast = heizung.Normwaermestrombedarf;
  start.HzWert = heizung.Raumtemperatur;
  start.DTAus = 3;
  start.DTEin = 5;
  start.DTHzAus = 2;
  start.DTHzEin = 5;
  ladesystem->initrechne(true, &start);
  TWWBereitungHzgSchritt schritt;
  schritt.TUmgebung = 20;
  schritt.TWarmSoll = 60;
  schritt.TKalt = 10;
  schritt.TPufferAus = schritt.TPufferEin = schritt.TPufferAusschalt = 65;
  schritt.TPufferHzEin = schritt.TPufferHzAus = 45;
  Heizbedarfsschritt bedarf;
  constexpr int32_t Tag = 14;  // 15 January
  for (int32_t minute = 0; minute < MinutenProTag; ++minute) {
    TSimZeit zeit;
    zeit.Schritt = 1;
    SetzeMinute(Tag * MinutenProTag + minute, zeit);
    if (minute % 60 == 0) heizwaerme->rechne(zeit, &bedarf);
    schritt.QHzBedarf = bedarf.Bedarf;
    schritt.HzWert2 = bedarf.Lastanteil;
    schritt.MZapf = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.05 : 0.0;
    ladesystem->rechne(zeit, &schritt);
  }
  return ladesystem;
}

}  // namespace

std::vector<TBildschirm> StoragelibBildschirme() {
  return {
      // The hot-water store's dialog and the stores' scheme pictures.
      {"TStdWWSpeicherDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdWWSpeicherDlg(speicher, seite); });
       }},
      {"Speicherbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSpeicherbild(komponente(f, "WWspbiv")), "bivalent");
         const std::tuple<const char*, const char*, const char*> klassen[] = {
             {"WWspmon", "TWWspmon", "monovalent"}, {"hzgPufferspeicher", "ThzgPuffersp", "Heizungspuffer"}};
         for (const auto& [gruppe, klasse, seite] : klassen) {
           TKomponentenPlatz speicher(ErzeugeKomponente(gruppe, klasse));
           if (!speicher) throw std::runtime_error(std::string("keine Klasse ") + klasse);
           speicher->init(true, seite, nullptr, nullptr, 0, 0);
           a.Bild(*BildschirmSpeicherbild(*speicher), seite);
         }
       }},
      // The boiler and the external heat exchanger.
      {"TDlgBrenner_mod",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmDlgBrenner_mod(komponente(f, "Kessel"), seite); });
       }},
      {"TDlgComponent",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "BoilerRepository");
         for (int seite = 0; seite < 3; ++seite) {
           auto editor = BildschirmKesselprodukt(*repository, "NL Gas Brenn 24", "Nordlicht Waermetechnik AG", seite);
           a.Bild(*editor, editor->GetPageControl()->tabText(seite).remove('&').toStdString());
         }
       }},
      {"TexternerWTDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // A new exchanger in the example's system, as its dialog shows it there.
         TAbstractKomp* wt = ErzeugeKomponente("externerWT", "TexternerWT");
         if (wt == nullptr) throw std::runtime_error("kein externer WaErmetauscher");
         wt->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
         a.Bild(*BildschirmexternerWTDlg(*wt));
         GibKomponenteFrei(wt);
       }},
      {"Kesselbild",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmKomponentenbild(komponente(f, "Kessel"))); }},
      {"Waermetauscherbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TAbstractKomp* wt = ErzeugeKomponente("externerWT", "TexternerWT");
         if (wt == nullptr) throw std::runtime_error("kein externer WaErmetauscher");
         wt->init(true, "", nullptr, nullptr, 0, 0);
         a.Bild(*BildschirmKomponentenbild(*wt));
         GibKomponenteFrei(wt);
       }},
      // The buffer tank (the example holds none): a new one with its defaults.
      {"TPufferspeicherDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz speicher(ErzeugeKomponente("Seravonpufferspeicher", "TPufferspeicher"));
         if (!speicher) throw std::runtime_error("kein Pufferspeicher");
         speicher->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         speicher->setzedefaultwerte(0, nullptr);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmPufferspeicherDlg(*speicher, seite); });
       }},
      {"Pufferbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         for (const auto& [mit, name] : {std::pair{true, "mit Umlenkventilen"}, std::pair{false, "ohne Umlenkventile"}}) {
           TKomponentenPlatz speicher(ErzeugeKomponente("Seravonpufferspeicher", "TPufferspeicher"));
           if (!speicher) throw std::runtime_error("kein Pufferspeicher");
           speicher->init(true, "", nullptr, nullptr, 0, 0);
           speicher->setzedefaultwerte(0, nullptr);
           a.Bild(*BildschirmPufferbild(*speicher, mit), name);
         }
       }},
      // The general tank (the example holds none): a new one with its
      // defaults, and its picture as it is and with ten connections.
      {"TSpeicher03Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz speicher(ErzeugeKomponente("Speicher", "Tspeicher03"));
         if (!speicher) throw std::runtime_error("kein TSpeicher03");
         speicher->init(true, "Pufferspeicher", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSpeicher03Dlg(*speicher, seite); });
       }},
      {"Speicher03bild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         for (const auto& [mit, name] : {std::pair{false, "neu"}, std::pair{true, "Umschaltventil"}}) {
           TKomponentenPlatz speicher(ErzeugeKomponente("Speicher", "Tspeicher03"));
           if (!speicher) throw std::runtime_error("kein TSpeicher03");
           speicher->init(true, "Pufferspeicher", nullptr, nullptr, 0, 0);
           a.Bild(*BildschirmSpeicher03bild(*speicher, mit), name);
         }
       }},
      // The catalogue tanks (the example holds none): new ones with the
      // circuits of the year runs' buffer and hot-water tank.
      {"TOrvatSpeicherDlg_Puffer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TOrvatSpeicherR speicher;
         speicher.init(true, "Pufferspeicher", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         speicher.setzedefaultwerte(0, nullptr);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmOrvatSpeicherDlg(speicher, false, seite); });
       }},
      {"TOrvatSpeicherDlg_WW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TOrvatSpeicherR speicher;
         speicher.init(true, "Warmwasserspeicher", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         speicher.setzedefaultwerte(0, nullptr);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmOrvatSpeicherDlg(speicher, true, seite); });
       }},
      // The catalogue tanks' pictures: buffer, hot-water and preheating tank.
      {"Orvatbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         const std::pair<const char*, const char*> klassen[] = {
             {"Pufferspeicher", "Tpufferspeicherorvat"}, {"WWsporvat", "Twwspeicherorvat"}, {"WWsporvat", "Twwspeicherorvat"}};
         const char* namen[] = {"Puffer", "Warmwasser", "Vorwaermung"};
         for (int variante = 0; variante < 3; ++variante) {
           TKomponentenPlatz speicher(ErzeugeKomponente(klassen[variante].first, klassen[variante].second));
           if (!speicher) throw std::runtime_error("kein Katalogspeicher");
           speicher->init(true, namen[variante], nullptr, nullptr, 0, 0);
           speicher->setzedefaultwerte(0, nullptr);
           a.Bild(*BildschirmOrvatbild(*speicher, variante), namen[variante]);
         }
       }},
      // The tank-in-tank combination tank's live display after a simulated day.
      {"KombiTankAnzeige", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*kombiAnzeigeNachEinemTag()); }},
      // The tank-in-tank store's picture: heating with buffer function, and
      // with return raising.
      {"Kombispeicherbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         for (const auto& [puffer, name] : {std::pair{true, "Pufferfunktion"}, std::pair{false, "Ruecklaufanhebung"}}) {
           TKomponentenPlatz speicher(ErzeugeKomponente("Kombispeicher", "TKombiSpTank"));
           if (!speicher) throw std::runtime_error("kein TKombiSpTank");
           speicher->init(true, "Kombispeicher", nullptr, nullptr, 0, 0);
           speicher->setzedefaultwerte(0, nullptr);
           a.Bild(*BildschirmKombibild(*speicher, puffer), name);
         }
       }},
      // The combination tanks (the example holds none): the tank-in-tank
      // store and the exchanger tank.
      {"TKombiSpeicherTankDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKombiSpTank speicher;
         kombispeicherSeiten(f, a, speicher, BildschirmKombiSpeicherTankDlg);
       }},
      {"TKombiSpeicherWTDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKombiSpWT speicher;
         kombispeicherSeiten(f, a, speicher, BildschirmKombiSpeicherWTDlg);
       }},
      // The exchanger tank's picture with return raising, with and without
      // circulation.
      {"KombiSpWTbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         for (const auto& [zirkulation, name] : {std::pair{true, "MitZirkulation"}, std::pair{false, "OhneZirkulation"}}) {
           TKomponentenPlatz speicher(ErzeugeKomponente("Kombispeicher", "TKombiSpWT"));
           if (!speicher) throw std::runtime_error("kein TKombiSpWT");
           speicher->init(true, "Kombispeicher", nullptr, nullptr, 0, 0);
           speicher->setzedefaultwerte(0, nullptr);
           a.Bild(*BildschirmKombibild(*speicher, false, zirkulation), name);
         }
       }},
      // The hot-water charging systems' pictures: one tank, fresh-water
      // preheating and two tanks, each new in the example's system with the
      // shipped external exchanger.
      {"WWbereiterbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* klasse : {"TWWbereiterBiv1", "TWWbereiterBiv2", "TWWbereiterBiv3"}) {
           TKomponentenPlatz bereiter = neuerWWbereiter(f, klasse);
           TPunkt ende;
           bereiter->initpaint({0, 0}, ende, true);
           zeigeBild(a, baumbild(*bereiter), klasse);
         }
       }},
      // The hot-water charging systems (the example holds none).
      {"TWWBereiterBiv1Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { ladesystemSeiten(f, a, "TWWbereiterBiv1"); }},
      {"TWWBereiterBiv2Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { ladesystemSeiten(f, a, "TWWbereiterBiv2"); }},
      {"TWWBereiterBiv3Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { ladesystemSeiten(f, a, "TWWbereiterBiv3"); }},
      // The charging system with space heating after a day's run, its dialog
      // on every page and its picture.
      {"TWWBereitungHzgDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ladesystem = gelaufenesLadesystemHzg(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmWWBereiterBivDlg(*ladesystem, seite); });
       }},
      {"WWbereiterundHzgbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ladesystem = gelaufenesLadesystemHzg(f);
         TPunkt ende;
         ladesystem->initpaint({0, 0}, ende, true);
         zeigeBild(a, baumbild(*ladesystem), "TWWbereiterundHzg");
       }},
      // The hot-water heater (the example holds none) and its picture.
      {"TWWBereiterDlg", [](TMainForm& f, TBildschirmAufnahme& a) { heizerSeiten(f, a); }},
      {"TWWbereiterbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz heizer = neuerWWbereiter(f, "TWWbereiter");
         TPunkt ende;
         heizer->initpaint({0, 0}, ende, true);
         zeigeBild(a, baumbild(*heizer), "");
       }},
      // The dialog the library menu's bivalent store entry opens.
      {"Bibliothek_bivalenterSpeicher",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TKomponentenPlatz speicher(ErzeugeKomponente("WWspbiv", "TWWspbiv"));
         if (!speicher) throw std::runtime_error("keine Klasse TWWspbiv");
         speicher->init(true, _("Warmwasserspeicher"), nullptr, nullptr, 0, 0);
         speicher->getKennungPtr()->Optionen = "FA=";
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdWWSpeicherDlg(*speicher, seite); });
       }},
  };
}
