#include "tools/bildschirme/bildschirme.h"
#include "foundation/komponenten/selbst.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/werkzeug/beispielanlagen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numbers>

#include "app/bilanz/dlg/bilanzdlg.h"
#include "app/bilanz/dlg/dlgenergiebilanzschema.h"
#include "app/bilanz/dlg/pruefbilanzdlg.h"
#include "app/bilanz/variantenbilanz.h"
#include "app/dialoge/bildschirme.h"
#include "app/dialoge/dlgfragekurzfassung.h"
#include "app/dialoge/fragekurzberichtedlg.h"
#include "app/dialoge/klimakonfig.h"
#include "app/dialoge/optionendlg.h"
#include "app/dialoge/simulationsdlg.h"
#include "app/ergebnisgrafik/auswahl/grafbaumform.h"
#include "app/ergebnisgrafik/auswahl/kurvenauswahlsavedlg.h"
#include "app/ergebnisgrafik/dlg/bildschirme.h"
#include "app/ergebnisgrafik/dlg/titeldlg.h"
#include "app/ergebnisgrafik/dlg/xachsedlg.h"
#include "app/ergebnisgrafik/dlg/yachsedlg.h"
#include "app/ergebnisgrafik/dlg/zeitachsedlg.h"
#include "app/ergebnisgrafik/fenster/bildschirme.h"
#include "app/ergebnisgrafik/fenster/dreidgrafikfenster.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/ergebnisgrafik/grafikaufbau.h"
#include "app/fenster/assistent/dlgquelassi.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/messdaten/bildschirme.h"
#include "app/fenster/projektbaum/prjbaum.h"
#include "app/fenster/projektdialoge/dlgaboutbox.h"
#include "app/fenster/projektdialoge/dlgpfade.h"
#include "app/fenster/projektdialoge/dlgvariantenname.h"
#include "app/fenster/projektdialoge/formsplash.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/projektdialoge/projektdatendlg.h"
#include "app/fenster/projektdialoge/projektstartaktiondlg.h"
#include "app/fenster/update/dlgupdatedialog.h"
#include "app/fenster/update/dlgupdateshowdbchanges.h"
#include "app/fenster/update/dlgwaitforupdatedb.h"
#include "app/update/nubdatabase.h"
#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/berichtsgrafiken.h"
#include "app/start/commandline.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/berichte/energiebilanztexte.h"
#include "app/projekte/projektmanager.h"
#include "app/variation/dlg/variationform.h"
#include "app/vergleich/dlg/variantenvergleichdlg.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/dachplanung/pictavodateien.h"
#include "foundation/dachplanung/pictavoxml.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/brennstoffe/bibliothekform.h"
#include "foundation/ui/brennstoffe/dlgneuerbrennstoff.h"
#include "foundation/ui/brennstoffe/wirtpardlg.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/favoriten.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahrdetail.h"
#include "foundation/ui/qtmeldungen.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/zeitedit.h"
#include "modules/morcommon/dlg/dateilistdlg.h"
#include "modules/morcommon/dlg/dlgeinheiten.h"
#include "plugins/airlib/dlg/dlgsaair1.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/basis/dlg/auslegungshilfedlg.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/basis/dlg/datenimportdlg.h"
#include "plugins/basis/dlg/messlueckendlg.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/basis/dlg/stdkompdlg.h"
#include "plugins/buildinglib/dlg/bildschirme.h"
#include "plugins/buildinglib/dlg/dlgassignment.h"
#include "plugins/buildinglib/dlg/dlgbuilding.h"
#include "plugins/buildinglib/dlg/dlguseprofile.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/collectorlib/dlg/dlgbruttowaermeertraege.h"
#include "plugins/largeplantlib/saorvata2teile.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/collectorlib/dlg/kollektordialogbuilder.h"
#include "plugins/airlib/dlg/dlgluftkollektor.h"
#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"
#include "plugins/airlib/dlg/luftkollektordialogbuilder.h"
#include "plugins/airlib/luftkollektordbkonfig.h"
#include "plugins/airlib/luftkreis.h"
#include "foundation/komponenten/satz.h"
#include "plugins/collectorlib/dlg/kollektorfeld2wtdlg.h"
#include "plugins/collectorlib/dlg/kollektorfelddlg.h"
#include "plugins/collectorlib/dlg/kollektorfeldsb1dlg.h"
#include "plugins/collectorlib/dlg/kollektorkreis06dlg.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"
#include "plugins/collectorlib/dlg/schatten2dlg.h"
#include "plugins/collectorlib/dlg/schattendlg.h"
#include "plugins/solarbasis/hindernis.h"
#include "plugins/solarbasis/horizontecken.h"
#include "plugins/solarbasis/verschattung.h"
#include "plugins/collectorlib/dlg/kollschwerkraftdlg.h"
#include "plugins/collectorlib/dlg/roehrenkollektordlg.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/collectorlib/dlg/waermenetzdlg.h"
#include "plugins/collectorlib/dlg/dachansicht.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"
#include "plugins/collectorlib/kollektordbkonfig.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/stdkollektor.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/largeplantlib/dlg/bildschirme.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/enevsimulationprogressdlg.h"
#include "plugins/plantlib/dlg/dlgsapufferspeicher.h"
#include "plugins/plantlib/dlg/dlgsapufferfws.h"
#include "plugins/plantlib/dlg/dlgsagac2.h"
#include "plugins/plantlib/dlg/dlgsaorvata1.h"
#include "plugins/plantlib/dlg/dlgsapw_3.h"
#include "plugins/plantlib/dlg/dlgsaseravon1.h"
#include "plugins/plantlib/dlg/dlgsapw_1.h"
#include "plugins/plantlib/dlg/dlgsakombi.h"
#include "plugins/plantlib/dlg/dlgsatest.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypb.h"
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypbdft.h"
#include "plugins/plantlib/dlg/dlgsatypa_spanisch.h"
#include "plugins/plantlib/dlg/dlgsatypa_nurhzg.h"
#include "plugins/plantlib/dlg/dlgsatypsiphon.h"
#include "plugins/plantlib/dlg/dlgsatypa_wthzg.h"
#include "plugins/plantlib/dlg/dlgsaelektro.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/plantlib/dlg/heizkurvedlg.h"
#include "plugins/plantlib/dlg/systemregelungdlg.h"
#include "plugins/poollib/dlg/dlgsasb_ohnewt.h"
#include "plugins/poollib/dlg/dlgsasb_kombi.h"
#include "plugins/poollib/dlg/dlgsasb_typa.h"
#include "plugins/poollib/dlg/dlgsasb_typahzg.h"
#include "plugins/poollib/dlg/dlgsasbkombifwstation.h"
#include "plugins/poollib/dlg/schwimmbaddlg.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/presetlib/dlg/bildschirme.h"
#include "plugins/presetlib/dlg/heizkreisdlg.h"
#include "plugins/presetlib/dlg/heizwaermedlg.h"
#include "plugins/presetlib/dlg/heizwaermemonatlichdlg.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"
#include "plugins/presetlib/dlg/prozesswaerme100dlg.h"
#include "plugins/presetlib/dlg/prozesswaermedlg.h"
#include "plugins/presetlib/dlg/trinkwwstationdlg.h"
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"
#include "plugins/presetlib/dlg/wetterdlg.h"
#include "plugins/presetlib/dlg/wwetagedlg.h"
#include "plugins/presetlib/dlg/wwetagegruppedlg.h"
#include "plugins/presetlib/dlg/wwverbraucherdlg.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/presetlib/wwetagegruppe.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/solarbasis/bruttowaermeertrag.h"
#include "plugins/storagelib/dlg/bildschirme.h"
#include "plugins/storagelib/dlg/dlgbrenner_mod.h"
#include "plugins/storagelib/dlg/dlgexternerwt.h"
#include "plugins/storagelib/dlg/kombispeichertankdlg.h"
#include "plugins/storagelib/dlg/stdwwbereiterbivdlg.h"
#include "plugins/storagelib/dlg/wwbereiterdlg.h"
#include "plugins/storagelib/wwbereiter.h"
#include "plugins/storagelib/wwbereitungsaetze.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"
#include "foundation/kern/simzeit.h"
#include "plugins/storagelib/dlg/kombispeicherwtdlg.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/dlg/orvatspeicherdlg.h"
#include "plugins/storagelib/dlg/pufferspeicherdlg.h"
#include "plugins/storagelib/dlg/speicher03dlg.h"
#include "plugins/storagelib/dlg/wwspeicherdlg.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/tests/kombijahr.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace fs = std::filesystem;

namespace {

// The example's variant run over a whole year (the window's run covers a
// day); the year is run without the window, which would show every step.
std::unique_ptr<TVariante> beispieljahr(TMainForm& f) {
  ProjektManager& manager = *f.GibProjektManager();
  auto variante = std::make_unique<TVariante>(*manager.AktuellesProjekt(), &manager);
  if (!variante->LadeVariante(f.AktiveVariante()->Variante().Variantendatei())) throw std::runtime_error("keine Variante");
  variante->SetzeGanzjahreslauf();
  if (!variante->Simuliere()) throw std::runtime_error("das Beispiel rechnet kein Jahr");
  return variante;
}

// A copy of the example's variant whose hot-water store holds twice the
// volume, saved under a name of its own beside the example's variant and
// run over a whole year.
std::unique_ptr<TVariante> kopieMitGroesseremSpeicher(TMainForm& f) {
  ProjektManager& manager = *f.GibProjektManager();
  auto kopie = std::make_unique<TVariante>(*manager.AktuellesProjekt(), &manager);
  if (!kopie->LadeVariante(f.AktiveVariante()->Variante().Variantendatei())) throw std::runtime_error("keine Variante");
  kopie->SetzeVariantendatei("");
  kopie->Anlage()->getKennungPtr()->Name = f.AktiveVariante()->Anlage()->getKennungPtr()->Name.str() + " 2";
  auto* speicher = SelbstAls<TUrKomp>(kopie->Anlage()->findeKomponente("WWspbiv"));
  if (speicher == nullptr || speicher->Parameterbytes().size() < sizeof(TWWSpeicherParameter))
    throw std::runtime_error("das Beispiel hat keinen Warmwasserspeicher");
  auto& parameter = *reinterpret_cast<TWWSpeicherParameter*>(speicher->Parameterbytes().data());
  // A volume given by the specific values follows them.
  if (parameter.VolumenSpezifisch != 0) {
    parameter.Volumenspez_proqm *= 2;
    parameter.Volumenspez_proz *= 2;
  } else {
    parameter.Volumenfest *= 2;
  }
  kopie->PruefeRechenbereit();
  kopie->SetzeGanzjahreslauf();
  if (!kopie->Simuliere()) throw std::runtime_error("die Kopie des Beispiels rechnet nicht");
  return kopie;
}

// The result file of the example's whole year.
std::string beispielergebnis(TMainForm& f) { return beispieljahr(f)->Ergebnisdatei(); }

// The graph model of the example's result columns "T-Koll VL", "T-SP mittel",
// "E-KK" and "E-TWW" over a whole year, fonts for a drawing `breite` pixels
// wide.
const std::vector<std::string> Beispielspalten = {"T-Koll VL", "T-SP mittel", "E-KK", "E-TWW"};

std::unique_ptr<TGrafikModell> beispielgrafik(TMainForm& f, int32_t breite) {
  auto modell = ErgebnisgrafikModell(beispielergebnis(f), Beispielspalten, nullptr, breite);
  if (!modell) throw std::runtime_error("das Ergebnis des Beispiels gibt keine Grafik");
  return modell;
}

// A picture in a label of its size.
void zeigeBild(TBildschirmAufnahme& a, const QImage& bild, const std::string& seite) {
  QLabel label;
  label.setPixmap(QPixmap::fromImage(bild));
  label.resize(bild.size());
  a.Bild(label, seite);
}

const Projekt& offenesProjekt(TMainForm& f) { return *f.GibProjektManager()->AktuellesProjekt(); }

TAbstractKomp& anlage(TMainForm& f) { return *f.AktiveVariante()->Variante().Anlage(); }

// A component of the example's system by its class group.
TAbstractKomp& komponente(TMainForm& f, const char* klassengruppe) {
  TAbstractKomp* k = anlage(f).findeKomponente(klassengruppe);
  if (k == nullptr) throw std::runtime_error(std::string("das Beispiel hat keine Komponente ") + klassengruppe);
  return *k;
}

const TWWVerbraucherParameter& verbraucher(TMainForm& f) {
  auto* k = SelbstAls<TUrKomp>(&komponente(f, "Warmwasserverbraucher"));
  if (k == nullptr || k->Parameterbytes().size() < sizeof(TWWVerbraucherParameter))
    throw std::runtime_error("der Warmwasserverbraucher des Beispiels hat keine Parameter");
  return *reinterpret_cast<const TWWVerbraucherParameter*>(k->Parameterbytes().data());
}

// The example's weather prepared as a system prepares it before a run; the
// components handed it keep its address.
TWetterDaten& beispielwetter(TMainForm& f) {
  TAbstractKomp& wetterkomponente = komponente(f, "Wetter");
  bool bereit = true;
  wetterkomponente.vorausrechne(nullptr, bereit, nullptr);
  static TWetterDaten wetter;
  wetterkomponente.getparams(&wetter);
  return wetter;
}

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

// A new heating demand with its defaults, prepared on the example's weather
// as a heating system prepares it before a run.
TKomponentenPlatz neueHeizwaerme(TMainForm& f) {
  TWetterDaten& wetter = beispielwetter(f);
  bool bereit = true;
  TKomponentenPlatz heizwaerme(ErzeugeKomponente("HeizwaErme", "THeizwaerme"));
  if (!heizwaerme) throw std::runtime_error("kein HeizwaErmebedarf");
  heizwaerme->init(true, "", nullptr, nullptr, 0, 0);
  heizwaerme->setparams(&wetter);
  heizwaerme->vorausrechne(nullptr, bereit, nullptr);
  return heizwaerme;
}

// A new load of the class with its defaults, owned by the example's system
// (which holds the weather), as a system creates it.
TKomponentenPlatz neueLast(TMainForm& f, const char* gruppe, const char* klasse) {
  TKomponentenPlatz last(ErzeugeKomponente(gruppe, klasse));
  if (!last) throw std::runtime_error(std::string("keine Komponente ") + klasse);
  last->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  last->setzedefaultwerte(0, nullptr);
  return last;
}

// A new fresh-water station in the example's system with the shipped
// station and the example's weather.
TKomponentenPlatz neueStation(TMainForm& f) {
  TKomponentenPlatz station = neueLast(f, "trinkwasserstation", "TWWstation");
  TAbstractKomp* wt = station->findeKomponenteNachKennung("externerWT", "", 0, "");
  station->ersetzeAusDatei(wt, Pfade().Komponentenpfad + UnterOrdner().FrischwasserOrdner +
                                   "StandardFrischwasserstation 25.kom", false);
  station->seturkompdata(DatenIdWetter, &beispielwetter(f));
  bool bereit = true;
  station->vorausrechne(nullptr, bereit, nullptr);
  return station;
}

// A new target-temperature loop in the example's system, with a copy of the
// example's collector and as many of them as the example's loop has.
TKomponentenPlatz neuerKreis06(TMainForm& f) {
  TAbstractKomp* k = ErzeugeKomponente("Kollektorkreis06", "TKollektorkreis06");
  if (k == nullptr) throw std::runtime_error("kein Zieltemperatur-Kollektorkreis");
  TKomponentenPlatz kreis(k);
  k->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  auto* beispiel = dynamic_cast<TKollkreis*>(&komponente(f, "kollektorkreise"));
  auto* neu = dynamic_cast<TKollkreis*>(dynamic_cast<TKollektorkreis06&>(*k).Kollektorkreis());
  if (beispiel == nullptr || beispiel->Kollektor() == nullptr || neu == nullptr)
    throw std::runtime_error("das Beispiel hat keinen Kollektorkreis mit Kollektor");
  TKomponentenPlatz kollektor =
      KopiereKomponentenbaum(*beispiel->Kollektor(), KomponentenFabrik(), anlage(f).getFensterHandleRef());
  neu->setzeKollektor(kollektor.release());
  neu->Parameter().Anzahl = beispiel->Parameter().Anzahl;
  return kreis;
}

// A new air-collector circuit with its defaults in the example's system,
// prepared on the example's weather as an air system prepares it.
TKomponentenPlatz neuerLuftkreis(TMainForm& f) {
  TKomponentenPlatz kreis(ErzeugeKomponente("solarair", "QuelarAirCircuit"));
  if (!kreis) throw std::runtime_error("kein Luftkollektorkreis");
  kreis->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  TSatz wetter(&beispielwetter(f));
  bool bereit = true;
  kreis->vorausrechne(&wetter, bereit, nullptr);
  return kreis;
}

// A new solar circuit in the example's system with `kreise` loops, each a
// new target-temperature loop with the example's collectors, and with an
// external heat exchanger when asked.
void richteSolarkreisEin(TMainForm& f, TSolarkreis& sk, int32_t kreise, bool mitWT) {
  for (int32_t index = 5; index >= kreise; --index) sk.KollektorkreisEntfernen(index);
  for (size_t p = 1; p <= static_cast<size_t>(kreise); ++p) {
    TAbstractKomp* alt = sk.Kreis(p);
    sk.ersetzeKomponente(alt, neuerKreis06(f).release());
  }
  if (mitWT) sk.WaermetauscherAnlegen();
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

// A new variant of the type-A system with a solar circuit of two loops with
// the example's collectors and an external heat exchanger.
TKomponentenPlatz neueAnlageTypAOW(TMainForm& f) {
  TKomponentenPlatz ow(ErzeugeKomponente("Solaranlagen", "TSAtypAOW"));
  if (!ow) throw std::runtime_error("keine Anlage vom Typ A mit Solarkreis");
  ow->init(true, "Typ A Solarkreis", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  richteSolarkreisEin(f, dynamic_cast<TSolarkreis&>(*ow->getUnterkomponenten()[2]), 2, true);
  ow->setzekomponenten();
  return ow;
}

// The balance window of a system that has run its year: its table and its
// Sankey tab. A balance that does not close fails the screen.
void bilanzfenster(TBildschirmAufnahme& a, TAbstractKomp& system, TBilanzDlg& dialog) {
  dialog.Tabelle().InitTabelle(system.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(system, dialog.Tabelle());
  if (!pruefung.Meldung.empty()) throw std::runtime_error("die Bilanz meldet: " + pruefung.Meldung);
  dialog.Tabelle().SetzeAnlagenname(system.getKennungPtr()->Name.str());
  a.Bild(dialog);
  dialog.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  a.Bild(dialog, "Sankey");
}

// A variant of the example project of the system types, read from the
// program folder (only read: the projects folder holds the example the
// start opens), loaded as the program loads a variant: `nummer` counts the
// project's variants from 0.
TKomponentenPlatz beispielAnlage(TMainForm& f, int nummer) {
  const std::string ordner = MitPfadtrenner(Pfade().Programmpfad) + "Examples/Beispiel Anlagentypen/";
  const std::string datei =
      IniLiesString(ordner + ProjektIniName, "Variants", "V" + std::to_string(nummer), "");
  TAbstractKomp* geladen = nullptr;
  if (datei.empty() ||
      !LadeAnlagendatei(KomponentenFabrik(), anlage(f).getFensterHandleRef(), ordner + datei, geladen))
    throw std::runtime_error("keine Variante " + std::to_string(nummer) + " im Beispiel der Anlagentypen");
  return TKomponentenPlatz(geladen);
}

// The example's variant of that system class, whatever its place in the
// project.
TKomponentenPlatz beispielAnlage(TMainForm& f, const std::string& klasse) {
  const std::string ordner = MitPfadtrenner(Pfade().Programmpfad) + "Examples/Beispiel Anlagentypen/";
  for (int nummer = 0; !IniLiesString(ordner + ProjektIniName, "Variants", "V" + std::to_string(nummer), "").empty();
       ++nummer) {
    TKomponentenPlatz variante = beispielAnlage(f, nummer);
    if (variante->getKennungPtr()->Klassenname.str() == klasse) return variante;
  }
  throw std::runtime_error("keine Variante der Klasse " + klasse + " im Beispiel der Anlagentypen");
}

// The energy flows of the example's variant of that class through its
// year (6-minute steps) in the template of system type `typ`, and when
// `weitererTyp` is given the same flows in that type's template too (a page
// named after it).
// The scheme of an air system's example in fresh air or recirculation, with
// the building heating with its boiler or not: the system set up again as
// a loaded variant is.
void zeigeLuftschema(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse, bool umluft, bool mitKessel,
                     const std::string& name) {
  TKomponentenPlatz anlage = beispielAnlage(f, klasse);
  dynamic_cast<TUrKomp&>(*anlage).Parameterbytes()[offsetof(TSAAirData, Umluft)] = umluft ? 1 : 0;
  TAbstractKomp* gebaeude = anlage->findeKomponente("BuildingModels");
  if (gebaeude == nullptr) throw std::runtime_error("die Anlage " + klasse + " hat kein GebaEude");
  dynamic_cast<TUrKomp&>(*gebaeude).Parameterbytes()[offsetof(Gebaeudeparameter, HeizungAn)] = mitKessel ? 1 : 0;
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  anlage->initrechne(false, nullptr);
  a.Bild(*BildschirmSchema(*anlage), name);
}

void zeigeJahresschema(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse, const char* typ,
                       const char* weitererTyp = nullptr, const std::function<void(TAbstractKomp&)>& einrichten = {}) {
  TKomponentenPlatz anlage = beispielAnlage(f, klasse);
  if (einrichten) einrichten(*anlage);
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  if (!bereit) throw std::runtime_error("die Anlage " + klasse + " rechnet nicht");
  anlage->initrechne(true, nullptr);
  std::ostringstream zeilen;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &zeilen;
  anlage->simuliere(lauf);
  TMainInfo info{};
  anlage->getmaininfo(info);
  for (const char* t : {typ, weitererTyp}) {
    if (t == nullptr) continue;
    TEnergyBalanceSchema schema(Pfade().BinBilderpfad);
    schema.Schablonenordner = MitPfadtrenner(Pfade().Programmpfad) + "Reports/";
    schema.LadeSchablone(AnlagentypNummer(t));
    if (!schema.HatDokument()) throw std::runtime_error(std::string("kein Energiebilanzschema fuer ") + t);
    pugi::xml_node wurzel = schema.Dokument().document_element();
    anlage->FillEnergieSchema(wurzel, info);
    schema.Bildbreite = wurzel.child("head").attribute("width").as_int(950);
    schema.Bildhoehe = wurzel.child("head").attribute("height").as_int(700);
    zeigeBild(a, dynamic_cast<TQtBild&>(schema.Zeichne()).Bild(), t == typ ? "" : t);
  }
}

// A new test bench of that class in the example's variant window.
TKomponentenPlatz neueTestbank(TMainForm& f, const char* klasse) {
  TKomponentenPlatz bank(ErzeugeKomponente("Solaranlagen", klasse));
  if (!bank) throw std::runtime_error(std::string("kein Pruefstand ") + klasse);
  bank->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  return bank;
}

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

TErzeuger fabrik() {
  return [](const std::string& g, const std::string& k) { return ErzeugeKomponente(g, k); };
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

// Every page of a parameter dialog that its mode shows, each as a picture.
template <typename TBaue>
void jedeSichtbareSeite(TBildschirmAufnahme& aufnahme, TBaue baue) {
  for (int seite : SichtbareSeiten(*baue(0))) {
    auto dialog = baue(seite);
    aufnahme.Bild(*dialog, dialog->PageControl1->tabText(seite).remove('&').toStdString());
  }
}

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

// Every page of a dialog's tab widget, each as a picture of its own.
void jedeSeite(QWidget& dialog, TBildschirmAufnahme& aufnahme, std::initializer_list<const char*> seiten) {
  auto* reiter = dialog.findChild<QTabWidget*>("PageControl1");
  int index = 0;
  for (const char* seite : seiten) {
    reiter->setCurrentIndex(index++);
    aufnahme.Bild(dialog, seite);
  }
}

void hauptfenster(TMainForm& f, TBildschirmAufnahme& aufnahme, bool werkzeugleiste, const char* seite) {
  Pfade().Werkzeugleiste = werkzeugleiste;
  f.AktualisiereBedienelemente();
  f.resize(1180, 760);
  aufnahme.Bild(f, seite);
  Pfade().Werkzeugleiste = true;
  f.AktualisiereBedienelemente();
}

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

// A new group of transfer stations in the example's system, its consumers
// prepared on the example's weather as a system prepares them before a run;
// with `etagen` floors.
TKomponentenPlatz neueEtagengruppe(TMainForm& f, int32_t etagen = 2) {
  auto* k = dynamic_cast<TWW_EtagenWUES*>(ErzeugeKomponente("WaErmeuEbergabestation", "TWWEtageWUES_4"));
  if (k == nullptr) throw std::runtime_error("keine WohnungsuEbergabestationen");
  TKomponentenPlatz gruppe(k);
  gruppe->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  gruppe->setzedefaultwerte(0, nullptr);
  for (int32_t i = k->AnzahlEtagen(); i < etagen; ++i) k->fuegeEtageHinzu();
  gruppe->seturkompdata(DatenIdWetter, &beispielwetter(f));
  bool bereit = true;
  gruppe->vorausrechne(nullptr, bereit, nullptr);
  return gruppe;
}

// The component and every visible part below it drawn where the scheme puts
// them, on white.
QImage baumbild(TAbstractKomp& wurzel) {
  std::vector<TAbstractKomp*> teile;
  const std::function<void(TAbstractKomp&)> sammle = [&](TAbstractKomp& k) {
    auto* u = SelbstAls<TUrKomp>(&k);
    if (u != nullptr && !u->getSichtbar()) return;
    if (k.getBild() != nullptr) teile.push_back(&k);
    for (TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) sammle(*platz);
  };
  sammle(wurzel);
  QRect rahmen;
  for (TAbstractKomp* k : teile) {
    const TKomponentenKennung& kennung = *k->getKennungPtr();
    rahmen |= QRect(kennung.ZeichenX, kennung.ZeichenY, k->getBild()->Breite(), k->getBild()->Hoehe());
  }
  QImage bild(rahmen.size(), QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  for (TAbstractKomp* k : teile) {
    const TKomponentenKennung& kennung = *k->getKennungPtr();
    maler.drawImage(kennung.ZeichenX - rahmen.left(), kennung.ZeichenY - rahmen.top(),
                    dynamic_cast<TQtBild&>(*k->getBild()).Bild());
  }
  return bild;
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

// A copy of the example's system whose hot-water consumer has a circulation.
TKomponentenPlatz mitZirkulation(TMainForm& f) {
  TKomponentenPlatz kopie = KopiereKomponentenbaum(anlage(f), KomponentenFabrik(), anlage(f).getFensterHandleRef());
  auto* k = SelbstAls<TUrKomp>(kopie->findeKomponente("Warmwasserverbraucher"));
  if (k == nullptr || k->Parameterbytes().size() < sizeof(TWWVerbraucherParameter))
    throw std::runtime_error("der Warmwasserverbraucher des Beispiels hat keine Parameter");
  reinterpret_cast<TWWVerbraucherParameter*>(k->Parameterbytes().data())->Zirkulation = 1;
  return kopie;
}

// The scheme of a system as the picture of the whole system, which the host
// may ask for.
std::unique_ptr<QLabel> gesamtbildSchema(TAbstractKomp& anlage) {
  struct TZurueck {
    ~TZurueck() { Pfade().AlternativeSchemabilder = false; }
  } zurueck;
  Pfade().AlternativeSchemabilder = true;
  return BildschirmSchema(anlage);
}

}  // namespace

// A new collector field with two heat exchangers in the example's system,
// its loop a copy of the example's (and so with the example's collector);
// the hot-water exchanger removed as the systems do, the heating exchanger
// kept or removed.
// A new variant of the type-A system with space heating with its defaults,
// in the example's window.
TKomponentenPlatz neueAnlageTypAHzg(TMainForm& f) {
  TKomponentenPlatz hzg(ErzeugeKomponente("Solaranlagen", "Tsatypa_hzg"));
  if (!hzg) throw std::runtime_error("keine Anlage vom Typ A mit Heizung");
  hzg->init(true, "Typ A Heizung", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  return hzg;
}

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

namespace {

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

// The measured-data wizard on the page, over the catalogue the main window
// writes and a 15-minute file made from the example's weather.
std::unique_ptr<QDialog> messdatenassistent(TMainForm& f, TBildschirmAufnahme& a, int seite) {
  const std::string katalog = a.Ablage("QUELimport.ini");
  const std::string messdatei = a.Ablage("Messwerte.csv");
  if (!fs::exists(messdatei)) {
    SchreibeImportvorgaben(katalog);
    const TWetterDaten& wetter = beispielwetter(f);
    if (wetter.Stundenwerte == nullptr || *wetter.Stundenwerte == nullptr)
      throw std::runtime_error("das Wetter des Beispiels hat keine Stundenwerte");
    const TStundenwerte& werte = **wetter.Stundenwerte;
    SchreibeViertelstundendatei(messdatei, &werte[ReiheTemperatur * StundenImJahr], &werte[ReiheGlobal * StundenImJahr]);
  }
  return BildschirmMessdatenassistent(katalog, messdatei, seite);
}

}  // namespace

const std::vector<TBildschirm>& Bildschirme() {
  static const std::vector<TBildschirm> tabelle = {
      {"TMainForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         hauptfenster(f, a, true, "Werkzeugleiste");
         hauptfenster(f, a, false, "Panel");
       }},
      {"TVarForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm* variante = f.AktiveVariante();
         auto* rahmen = static_cast<QMdiSubWindow*>(variante->parentWidget());
         rahmen->showNormal();
         a.Bild(*rahmen);
         // During a run of one day, with the temperatures shown every hour.
         TSimulationsdata& daten = f.GibProjektManager()->AktuellesProjekt()->Simulation;
         const TSimulationsdata vorher = daten;
         daten.Begin = daten.End = 0;
         daten.VorlaufMinuten = 0;
         bool aufgenommen = false;
         variante->BeiVisualisierung = [&](const TSimZeit& zeit) {
           if (aufgenommen || zeit.MinuteDesTages < 12 * 60) return;
           aufgenommen = true;
           a.Bild(*rahmen, "Lauf");
         };
         QTimer::singleShot(0, variante, [variante] {
           variante->findChild<QToolButton*>("SBvisualisierung")->click();
           variante->findChild<QSpinBox*>("UpDown1")->setValue(3);
         });
         variante->rechnbtnClick();
         variante->BeiVisualisierung = nullptr;
         daten = vorher;
         variante->anlagenmenue->popup(rahmen->mapToGlobal(QPoint(40, 40)));
         a.Bild(*variante->anlagenmenue, "Anlagendefinition");
         variante->anlagenmenue->hide();
         auto* anlagenauswahl = variante->findChild<QMenu*>("Messwerte1");
         anlagenauswahl->popup(rahmen->mapToGlobal(QPoint(40, 40)));
         a.Bild(*anlagenauswahl, "Anlagenauswahl");
         anlagenauswahl->hide();
       }},
      {"TDlgVariantenname",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgVariantenname dialog(&f);
         dialog.Initialisiere(0, NeuerVariantenname(offenesProjekt(f).Ordner), true, true);
         a.Bild(dialog);
       }},
      {"TProjektdatenDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         Projekt kopie;
         offenesProjekt(f).KopiereNach(&kopie);
         TProjektdatenDlg dialog(&f, kopie);
         jedeSeite(dialog, a, {"Projekt", "Bauvorhaben", "Planer"});
       }},
      {"TPrjAuswahlDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TPrjAuswahlDlg dialog(&f, f.GibProjektManager()->ProjektVerzeichnisse());
         dialog.Projektauswahl = offenesProjekt(f).Name;
         a.Bild(dialog);
       }},
      {"TProjektStartAktionDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TProjektStartAktionDlg dialog(&f);
         dialog.SetzeLetztesProjekt("\"" + f.GibProjektManager()->StartProjektname() + "\"");
         a.Bild(dialog);
       }},
      {"TFormSplash",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TFormSplash splash;
         BereiteStartbildVor(splash);
         splash.LadeBild(Pfade().Konfigurator.SplashDatei);
         a.Bild(splash);
       }},
      {"TDLGAboutBox",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDLGAboutBox dialog(&f);
         dialog.resize(640, 480);
         jedeSeite(dialog, a, {"Allgemein", "Erweitert"});
       }},
      {"TDlgPfade",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const TPfade& p = Pfade();
         TDlgPfade dialog(&f);
         dialog.Wetterpfad = p.Wetterpfad;
         FileHelper::GetWeatherPath(dialog.Wetterpfad);
         dialog.Komponentenpfad = p.Komponentenpfad;
         dialog.Profilpfad = p.Profilpfad;
         dialog.Projektpfad = p.Projektpfad;
         a.Bild(dialog);
       }},
      {"TSimulationsDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSimulation(offenesProjekt(f).Simulation)); }},
      {"TOptionenDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* seite : OptionenSeiten) {
           auto dialog = BildschirmOptionen(Pfade(), seite, offenesProjekt(f).DefaultKlima);
           a.Bild(*dialog, seite);
         }
       }},
      {"TDateilistDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         const std::string ordner = MitPfadtrenner(Pfade().Komponentenpfad) + UnterOrdner().BivSpeicherOrdner;
         a.Bild(*BildschirmLadedialog(Pfade(), UnterOrdner(), fabrik(), ordner, *speicher.getKennungPtr()), "Laden");
         a.Bild(*BildschirmVorlagendialog(Pfade(), UnterOrdner(), fabrik()), "Vorlagen");
         a.Bild(*BildschirmVariantenauswahl(Pfade(), UnterOrdner(), fabrik(), offenesProjekt(f).Ordner), "Varianten");
       }},
      {"TDlgEinheiten", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmEinheiten(EinheitenDatei())); }},
      {"Tstdkompdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdkompdlg(speicher, seite); });
       }},
      {"TStdanlageDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdanlageDlg(anlage(f), seite); });
       }},
      {"TJahrdetail2",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmJahrdetail(verbraucher(f).Betriebstage)); }},
      {"TTagesUhr",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TTagesUhr::TWochenzeiten zeiten;
         std::memcpy(zeiten, verbraucher(f).ZirkZeiten, sizeof zeiten);
         a.Bild(*BildschirmTagesuhr(zeiten));
       }},
      {"TZeitEdit", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmZeitEdit(15 * 60)); }},
      // The product database.
      {"TDlgComponentSelection",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
         TCollectorDBDialogConfig konfiguration;
         TProduktauswahl auswahl;
         auswahl.Repository = repository.get();
         auswahl.Favoritendatei = Pfade().Favoritendatei;
         auswahl.Konfiguration = &konfiguration;
         a.Bild(*BildschirmKomponentenauswahl(auswahl, "Sonnbrueck Solartechnik"));
       }},
      {"TDlgCompany",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
         a.Bild(*BildschirmFirma(*repository, "Helioform GmbH"));
       }},
      // The dialogs of the weather and load components.
      {"TWWverbraucherDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // With the circulation switched on for the pictures, so that its page shows.
         TAbstractKomp& verbraucher = komponente(f, "Warmwasserverbraucher");
         uint8_t& zirkulation =
             SelbstRef<TUrKomp>(verbraucher).Parameterbytes()[offsetof(TWWVerbraucherParameter, Zirkulation)];
         const uint8_t vorher = zirkulation;
         zirkulation = 1;
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmWWverbraucherDlg(verbraucher, seite); });
         zirkulation = vorher;
       }},
      {"TWetter_DateiladenDlg",
       [](TMainForm&, TBildschirmAufnahme& a) {
         // On a copy of the program's weather folder, so that the picture
         // leaves neither a catalogue there nor a country in the user's settings.
         TDateiLadenParams parameter;
         QuelClimateConfig::InitKlimaConfig(Pfade(), parameter);
         const std::string kopie = MitPfadtrenner(Pfade().Temppfad) + "bildschirm-wetter/";
         std::filesystem::remove_all(kopie);
         std::filesystem::copy(parameter.Ordner, kopie, std::filesystem::copy_options::recursive);
         parameter.Ordner = kopie;
         parameter.Einstellungsdatei = kopie + "klima_auswahl_land.ini";
         a.Bild(*BildschirmWetterDateiladenDlg(parameter));
         std::filesystem::remove_all(kopie);
       }},
      {"TLastgangDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmLastgangDlg(komponente(f, "Lastgang"))); }},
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
      // The scheme's popup on the store after the store was copied.
      {"Komponentenpopup",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm* variante = f.AktiveVariante();
         auto* rahmen = static_cast<QMdiSubWindow*>(variante->parentWidget());
         rahmen->showNormal();
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         variante->BereiteKomponentenpopupVor(&speicher);
         variante->KopierenKompClick();
         variante->BereiteKomponentenpopupVor(&speicher);
         variante->Komponentenpopup->popup(rahmen->mapToGlobal(QPoint(200, 200)));
         a.Bild(*variante->Komponentenpopup);
         variante->Komponentenpopup->hide();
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
      // The air collectors: the circuit's dialog, the collector's, and the
      // product selection and editor on the air-collector database.
      {"TDlgSolarAirCircuit",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerLuftkreis(f);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TDlgSolarAirCircuit>(), *kreis, seite); });
       }},
      {"TDlgSolarAirCollector",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerLuftkreis(f);
         TAbstractKomp* kollektor = static_cast<QuelarAirCircuit&>(*kreis).Kollektor();
         if (kollektor == nullptr) throw std::runtime_error("der Luftkollektorkreis hat keinen Kollektor");
         jedeSichtbareSeite(a, [&](int seite) {
           return GezeigterDialog(std::make_unique<TDlgSolarAirCollector>(), *kollektor, seite);
         });
       }},
      {"TDlgComponentSelection",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "AirCollectorRepository");
         QuelarAirCollectorDBDialogConfig konfiguration;
         TProduktauswahl auswahl;
         auswahl.Repository = repository.get();
         auswahl.Favoritendatei = Pfade().Favoritendatei;
         auswahl.Konfiguration = &konfiguration;
         a.Bild(*BildschirmKomponentenauswahl(auswahl, "Ventara Luftsolar GmbH"), "Luftkollektor");
       }},
      {"TDlgComponent",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "AirCollectorRepository");
         QuelarAirCollectorDBDialogConfig konfiguration;
         QuelarAirCollectorDialogBuilder builder;
         std::shared_ptr<TProdukt> produkt = repository->GetProductByNameAndCompanyName("PA Wallrun 3",
                                                                                        "Prairie Airheat Corp.");
         if (!produkt) throw std::runtime_error("die Produktdatenbank hat keinen Luftkollektor PA Wallrun 3");
         std::unique_ptr<TDlgComponent> editor = builder.CreateDialog(&f);
         editor->ShowProduct(produkt, *repository, konfiguration);
         editor->show();
         for (int seite = 0; seite < editor->PageControlTabSheets->count(); ++seite) {
           editor->PageControlTabSheets->setCurrentIndex(seite);
           a.Bild(*editor, "Luftkollektor " + editor->PageControlTabSheets->tabText(seite).toStdString());
         }
       }},
      // The project tree with the example's store selected (scheme strip and
      // report), then with the system selected.
      {"Tprjbaumform",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& system = anlage(f);
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         f.spprojektbaumClick();
         Tprjbaumform& baum = *f.Projektbaum();
         auto* rahmen = static_cast<QMdiSubWindow*>(baum.parentWidget());
         rahmen->showNormal();
         rahmen->resize(960, 600);
         baum.KnotenVon(&system)->setExpanded(true);
         baum.PrjTreeViewMouseDown(baum.KnotenVon(&speicher));
         a.Bild(*rahmen);
         baum.PrjTreeViewMouseDown(baum.KnotenVon(&system));
         a.Bild(*rahmen, "Anlage");
         rahmen->close();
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
      // The type-A system's dialog and scheme, and the system-control dialogs.
      {"TSATypADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(anlage(f), seite); });
       }},
      {"Anlagenschema",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(anlage(f)));
         a.Bild(*BildschirmSchema(*mitZirkulation(f)), "Zirkulation");
       }},
      {"TEnEVSimulationProgressDlg", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmEnEVFortschritt(120)); }},
      // The energy-saving regulation dialog's pages on the type-A example.
      {"TDlgEnEVDialog",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // The heating page of a new type-A system with space heating, of
         // which no example ships.
         a.Bild(*BildschirmEnEVDialog(*neueAnlageTypAHzg(f), EnEVSeite::Heizung), "Heizung-TypAHzg");
         // Every page of the type-A example after the simulation's year.
         const std::pair<EnEVSeite, const char*> seiten[] = {
             {EnEVSeite::Allgemeines, "Allgemeines"},         {EnEVSeite::Gebaeude, "Gebaeude"},
             {EnEVSeite::Warmwasser, "Warmwasser"},           {EnEVSeite::Heizung, "Heizung"},
             {EnEVSeite::Randbedingungen, "Randbedingungen"}, {EnEVSeite::Normrechnung, "Normrechnung"},
             {EnEVSeite::Solarertrag, "Solarertrag"},         {EnEVSeite::Simulation, "Simulationsergebnisse"}};
         for (const auto& [seite, name] : seiten)
           a.Bild(*BildschirmEnEVDialog(anlage(f), seite, EnEVStandardparameter(), true), name);
         // The heating page of a system with heating support, in both input kinds.
         TKomponentenPlatz hzg = beispielAnlage(f, "Tsatypb_hzg");
         EnEVParameterblock block = EnEVStandardparameter();
         for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Erzeuger[monat] = 100.0 * std::abs(6 - monat);
         a.Bild(*BildschirmEnEVDialog(*hzg, EnEVSeite::Heizung, block), "Heizung-Erzeugerwaermeabgabe");
         block.Eingabeart = 1;
         for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Nutzenergie[monat] = 80.0 * std::abs(6 - monat);
         a.Bild(*BildschirmEnEVDialog(*hzg, EnEVSeite::Heizung, block), "Heizung-Nutzenergie");
         a.Bild(*BildschirmEnEVDialog(*hzg, EnEVSeite::Randbedingungen, block), "Randbedingungen-Heizung");
       }},
      {"TCorvellSystemregelungDLG", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmSystemregelung()); }},
      {"Tdlgbetriebszeiten", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmBetriebszeiten()); }},
      {"THeizkurveDLG", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmHeizkurve()); }},
      // The building's dialog, every page, on a new building with its
      // defaults in the example's system, whose owner would allow heating,
      // cooling and air collectors.
      {"TBuildingDLG",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gebaeude(ErzeugeKomponente("BuildingModels", "TBuilding"));
         if (!gebaeude) throw std::runtime_error("kein GebaEude");
         gebaeude->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         gebaeude->setzedefaultwerte(0, nullptr);
         Gebaeudeparameter& p = dynamic_cast<TBuilding&>(*gebaeude).Parameter();
         p.HeizungMoeglich = p.KuehlungMoeglich = p.Luftkollektoren = 1;
         const char* seiten[] = {"Geometrie", "Bauart", "Nutzung", "Heizen", "Kuehlen"};
         for (int seite = 0; seite < 5; ++seite) a.Bild(*BildschirmBuildingDLG(*gebaeude, seite), seiten[seite]);
       }},
      // The building's year use and its three kinds of use profile.
      {"TDlgAsmnt", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgAsmnt()); }},
      {"TDlgProfil_Solltemperatur",
       [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgProfil(TProfilart::Solltemperatur)); }},
      {"TDlgProfil_Waermequellen",
       [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgProfil(TProfilart::Waermequellen)); }},
      {"TDlgProfil_Lueftung",
       [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgProfil(TProfilart::Lueftung)); }},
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
      {"TWetterDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& wetter = komponente(f, "Wetter");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmWetterDlg(wetter, seite); });
       }},
      // The design assistant on the example's variant: each page as the user
      // reaches it, the results after a sizing and the proposal; it is left
      // without taking anything over.
      {"TDLG_QUELassi",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDLG_QUELassi dialog(&f, f.AktiveVariante()->Variante(), LeseAssistentWerte());
         dialog.show();
         a.Bild(dialog, "Start");
         dialog.Btnvor1Click();
         a.Bild(dialog, "Verbraucherfrage");
         dialog.Btnvor1Click();
         a.Bild(dialog, "Systemauswahl");
         for (const auto& [seite, name] : {std::pair{TDLG_QUELassi::SeiteVerbraucher, "Verbraucher"},
                                           std::pair{TDLG_QUELassi::SeiteKollektorfeld, "Kollektorfeld"},
                                           std::pair{TDLG_QUELassi::SeiteAuslegungsziel, "Auslegungsziel"},
                                           std::pair{TDLG_QUELassi::SeiteSpeicherauswahl, "Speicherauswahl"},
                                           std::pair{TDLG_QUELassi::SeiteErgebnisse, "Ergebnisse"}}) {
           dialog.Impan1Click(seite);
           a.Bild(dialog, name);
         }
         dialog.ZeigeAuslegungsvorschlag();
         a.Bild(dialog, "Auslegungsvorschlag");
         dialog.reject();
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
      // The pool's picture outdoors, in a hall (the hall drawn over it) and
      // during a run with its water at 25 °C.
      // The dynamic building with all three slices: mechanical ventilation
      // with heat recovery, radiators, and cooling ceilings as the owner of a
      // run allows them.
      {"Gebaeudebild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TKomponentenPlatz gebaeude(ErzeugeKomponente("BuildingModels", "TBuilding"));
         if (!gebaeude) throw std::runtime_error("kein GebaEude");
         gebaeude->init(true, "", nullptr, nullptr, 0, 0);
         gebaeude->setzedefaultwerte(0, nullptr);
         Gebaeudeparameter& p = dynamic_cast<TBuilding&>(*gebaeude).Parameter();
         p.MechanischeLueftung = p.Waermerueckgewinnung = 1;
         p.KuehlungMoeglich = 1;
         TPunkt ende;
         gebaeude->initpaint({0, 0}, ende, true);
         a.Bild(*BildschirmKomponentenbild(*gebaeude));
       }},
      {"Schwimmbadbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmKomponentenbild(*neuesSchwimmbad(false)));
         a.Bild(*BildschirmKomponentenbild(*neuesSchwimmbad(true)), "Hallenbad");
         a.Bild(*schwimmbadImLauf(f), "Lauf");
       }},
      {"Waermetauscherbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TAbstractKomp* wt = ErzeugeKomponente("externerWT", "TexternerWT");
         if (wt == nullptr) throw std::runtime_error("kein externer WaErmetauscher");
         wt->init(true, "", nullptr, nullptr, 0, 0);
         a.Bild(*BildschirmKomponentenbild(*wt));
         GibKomponenteFrei(wt);
       }},
      // The heating demand's dialogs on a new heating demand with its
      // defaults on the example's weather.
      {"THeizwaermedlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz heizwaerme = neueHeizwaerme(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmHeizwaermedlg(*heizwaerme, seite); });
       }},
      {"THeizwaermeMonatlichDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz heizwaerme = neueHeizwaerme(f);
         a.Bild(*BildschirmHeizwaermeMonatlichDlg(*heizwaerme));
       }},
      // The heating circuits: the dialog of a new circuit in the example's
      // system, and the picture of both circuits.
      {"THeizkreisdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp* kreis = ErzeugeKomponente("Heizkreis", "THeizkreis");
         if (kreis == nullptr) throw std::runtime_error("kein Heizkreis");
         kreis->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
         kreis->setzedefaultwerte(0, nullptr);
         a.Bild(*BildschirmHeizkreisdlg(*kreis));
         GibKomponenteFrei(kreis);
       }},
      {"Heizkreisbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TAbstractKomp* kreis = ErzeugeKomponente("Heizkreis", "THeizkreis");
         if (kreis == nullptr) throw std::runtime_error("kein Heizkreis");
         kreis->init(true, "", nullptr, nullptr, 0, 0);
         kreis->setzedefaultwerte(0, nullptr);
         auto assistent = std::make_unique<TQUEL_assiData>();
         assistent->Heizungsart = 2;  // radiators and floor heating
         kreis->TSSchnellauslegung(2, assistent.get());
         a.Bild(*BildschirmKomponentenbild(*kreis));
         GibKomponenteFrei(kreis);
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
      {"TFMPreview", [](TMainForm& f, TBildschirmAufnahme& a) { Berichtsbildschirme(f, a); }},
      {"EnEVBericht", [](TMainForm& f, TBildschirmAufnahme& a) { EnEVBerichtbildschirm(f, a); }},
      {"TYAchseDlg", [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmYAchseDlg(*beispielgrafik(f, 800))); }},
      {"Grafikmodell",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         constexpr int Breite = 1200, Hoehe = 800;
         auto modell = beispielgrafik(f, Breite);
         zeigeBild(a, Grafikbild(*modell, Breite, Hoehe), "Jahr");
         modell->Zeitachse->Z.Fensteranfang = 151 * 1440.0;  // 1 June
         modell->ZeigeWoche();
         zeigeBild(a, Grafikbild(*modell, Breite, Hoehe), "Woche");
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
      // A new variant of the type-A system with space heating: its scheme,
      // its dialog and the dialog of its collector field.
      {"Anlagenschema_TypAHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*neueAnlageTypAHzg(f))); }},
      {"TSATypHzgADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = neueAnlageTypAHzg(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypHzgADlg(*hzg, seite); });
       }},
      {"TKollektorfeld2WTDlg_TypAHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = neueAnlageTypAHzg(f);
         auto& feld = dynamic_cast<TKollektorfelder2WT&>(*hzg->getUnterkomponenten()[HzgPlatzKollektorfeld]);
         jedeSichtbareSeite(a, [&](int seite) {
           auto dialog = std::make_unique<TKollektorfeld2WTDlg>();
           dialog->SetzeWTOption(feld.WTOptionHzg());
           return GezeigterDialog(std::move(dialog), feld, seite);
         });
       }},
      {"TGrafBaumForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string datei = beispielergebnis(f);
         std::vector<std::string> auswahl;
         TDatei_inBaum kopf(auswahl);
         kopf.Dateiname = datei;
         TGrafBaumForm form;
         if (!kopf.LeseDateikopf() || !form.LadeStruktur(datei, kopf.Spalten, Beispielspalten))
           throw std::runtime_error("das Ergebnis des Beispiels hat keinen Kopf");
         form.FormShow();
         a.Bild(form);
       }},
      {"TKurvenauswahlSaveDlg",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TKurvenauswahlSaveDlg dialog(_("Kurvenauswahl speichern"),
                                      _("Bitte geben Sie eine Bezeichnung fuEr die Kurvenauswahl ein"),
                                      {"Sommerwoche", "Speichertemperaturen"}, "Sommerwoche", true);
         a.Bild(dialog);
       }},
      {"TZeitAchseDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto modell = beispielgrafik(f, 800);
         modell->Zeitachse->Z.Fensteranfang = 151 * 1440.0;  // 1 June
         modell->ZeigeWoche();
         a.Bild(*BildschirmZeitAchseDlg(*modell));
       }},
      {"TXAchseDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto modell = Nummerngrafik(beispielergebnis(f), "E-KK", 800);
         if (!modell) throw std::runtime_error("das Ergebnis des Beispiels hat kein E-KK");
         a.Bild(*BildschirmXAchseDlg(*modell));
       }},
      // The report's diagrams of the example's year, the fractions switched
      // on for the picture; saved beside the screens as "<key>.png".
      {"Berichtsgrafiken",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> variante = beispieljahr(f);
         const std::string ini = ProgrammIniDatei();
         const std::string deckung = IniLiesString(ini, "Drucken", "Deckung", "0");
         IniSchreibeString(ini, "Drucken", "Deckung", "1");
         ErzeugeBerichtsgrafiken(*variante);
         IniSchreibeString(ini, "Drucken", "Deckung", deckung);
         for (const char* schluessel : {"Energien", "Speichertemp", "Deckung"}) {
           const fs::path bild = fs::path(Berichtsgrafikdatei(schluessel)).replace_extension(".png");
           if (!fs::exists(bild)) throw std::runtime_error(std::string("kein Bericht-Diagramm ") + schluessel);
           fs::copy_file(bild, a.Ablage(std::string(schluessel) + ".png"), fs::copy_options::overwrite_existing);
           QImage grafik(QString::fromStdString(bild.string()));
           zeigeBild(a, grafik, schluessel);
         }
       }},
      // The graph window on the week of 1 June, a frame dragged over a day
      // and a half of it and the zoom it gives, the month of June, then the
      // table view of the month.
      {"TGrafikForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::unique_ptr<TGrafikForm> form = BildschirmGrafikForm(beispielergebnis(f), Beispielspalten);
         if (!form) throw std::runtime_error("das Ergebnis des Beispiels gibt keine Grafik");
         form->resize(1100, 760);
         TGrafikModell& m = form->Modell();
         m.Zeitachse->Z.Fensteranfang = 151 * 1440.0;
         m.ZeigeWoche();
         a.Bild(*form);
         const TPunkt von{m.Metaobjekt->ZeitZuPixelX(152 * 1440.0 + 360), m.PlotY(0.97)};
         const TPunkt bis{m.Metaobjekt->ZeitZuPixelX(153 * 1440.0 + 1080), m.PlotY(0.03)};
         form->MausDruck(von, true);
         form->MausBewegt(bis, true);
         a.Bild(*form, "Zoomrahmen");
         form->MausLos(bis);
         if (m.Zoomstaende.empty()) throw std::runtime_error("der Rahmen zoomt nicht");
         a.Bild(*form, "Zoom");
         ZoomZurueck(m);
         m.ZeigeMonat();
         a.Bild(*form, "Monat");
         form->Tabelle1Click();
         a.Bild(*form, "Tabelle");
       }},
      // The 3-D chart window on the example's year: the monthly bars.
      {"DreiDGrafikform",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::vector<std::string> auswahl;
         std::unique_ptr<TDreiDGrafikform> form =
             LiesDreiDGrafik(beispielergebnis(f), auswahl, &Beispielspalten, Monatsbalken);
         if (!form) throw std::runtime_error("das Ergebnis des Beispiels gibt keine Grafik");
         TDreiDGrafikfenster fenster(nullptr, std::move(form));
         a.Bild(fenster);
       }},
      {"Tbezeichner1",
       [](TMainForm&, TBildschirmAufnahme& a) {
         Tbezeichner1 dialog("Solaranlage mit Warmwasserspeicher");
         dialog.setWindowTitle(QtText(TGrafikModell::Lbtext(14)));
         a.Bild(dialog);
       }},
      // The example's energy balance after a whole year: the table, the
      // Sankey tab and the printed report.
      {"TBilanzDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVariante& variante = f.AktiveVariante()->Variante();
         if (!variante.GanzjahresErgebnisse()) {
           variante.SetzeGanzjahreslauf();
           if (!variante.Simuliere()) throw std::runtime_error("das Beispiel rechnet kein Jahr");
         }
         TBilanzDlg dialog(&f, *f.GibProjektManager()->AktuellesProjekt());
         bilanzfenster(a, anlage(f), dialog);
         Bilanzbericht(f, a, dialog);
       }},
      // The balance of a system whose solar circuit's loops supply the
      // collector heat, after its year in a batch run.
      {"TBilanzDlg_Solarkreis",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string variante =
             MitPfadtrenner(Pfade().Programmpfad) + "Examples/Beispiel Anlagentypen/Typ B mit Solarkreis.var";
         const TKomponentenPlatz system = SimuliereBatchjahr(variante, 6, 60, [](TSimZeit&) { return true; });
         if (!system) throw std::runtime_error("das Beispiel mit Solarkreis rechnet kein Jahr");
         TBilanzDlg dialog(&f, *f.GibProjektManager()->AktuellesProjekt());
         bilanzfenster(a, *system, dialog);
       }},
      // The check table of the example and of a copy with a store of twice
      // the volume.
      {"TDlgBilanz_AltQS",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgBilanz_AltQS dialog(&f);
         ErfasseVorlagenbilanz(anlage(f), dialog.Tabelle());
         const std::unique_ptr<TVariante> kopie = kopieMitGroesseremSpeicher(f);
         ErfasseVorlagenbilanz(*kopie->Anlage(), dialog.Tabelle());
         dialog.resize(900, 620);
         a.Bild(dialog);
       }},
      // A new variant of the type-A system with a solar circuit of two loops
      // and an exchanger: its scheme, its dialog and its circuit's dialog.
      {"Anlagenschema_TypAOW",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*neueAnlageTypAOW(f))); }},
      {"TSATypADlg_TypAOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ow = neueAnlageTypAOW(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*ow, seite); });
       }},
      {"TSolarkreisDlg_TypAOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ow = neueAnlageTypAOW(f);
         TAbstractKomp& kreis = *ow->getUnterkomponenten()[2];
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TSolarkreisDlg>(), kreis, seite); });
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
      // The example after a variation of its number of collectors over a
      // whole year (4, 6 and 8), its chart and table, and the report.
      {"TVariationform",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm& fenster = *f.AktiveVariante();
         const auto umgebung = fenster.Variationsumgebung();
         TVariationform form(&f, *umgebung);
         form.Initialisiere();
         // The configuration names the collector loop as the menu shows it.
         int32_t cbIndex = 0;
         std::string dialog;
         for (const TKomponentenwahl& e : umgebung->Komponentenmenue()) {
           if (form.findChild<QComboBox*>("CBKomponenten")->findText(QtText(ErsetzeAlle(e.Text, "&", ""))) < 0)
             continue;
           ++cbIndex;
           if (e.Komponente != nullptr && e.Komponente->getKennungPtr()->Klassenname.str() == "TKollektorkreis") {
             dialog = ErsetzeAlle(e.Text, "&", "");
             break;
           }
         }
         if (dialog.empty()) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis im Menue");
         const std::string datei = FileHelper::CombinePath(Pfade().Benutzerpfad, "Kollektoranzahl.PIni");
         TVariationsmodell& m = form.Modell();
         m.Tiefe = 0;
         TVariationsParameter& s = m.Slots[0];
         s.Dialog = dialog;
         s.Parameter = s.KurzText = "Anzahl der Kollektoren:";
         s.ParameterName = "nanzahl";
         s.Klassenname = "TKollektorkreis";
         s.DataRel = 152;
         s.Min = 4;
         s.Max = 8;
         s.Anzahl = 3;
         s.UrsprungsWert = "6";
         s.CBIndex = cbIndex;
         m.Slots[1].Anzahl = 1;
         form.SpeichereKonfiguration(datei);
         form.LadeKonfiguration(datei);
         form.BtnStartClick();
         if (m.Ergebnisse.D[2][0] <= m.Ergebnisse.D[0][0]) throw std::runtime_error("die Variation rechnet nicht");
         form.resize(900, 680);
         form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
         a.Bild(form);
         form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
         a.Bild(form, "Tabelle");
         Variationsbericht(f, a, form);
       }},
      // The comparison of the example's year with the copy of a larger
      // store, and its report.
      {"Tvariantenvergleichdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> beispiel = beispieljahr(f);
         const std::unique_ptr<TVariante> kopie = kopieMitGroesseremSpeicher(f);
         std::vector<std::unique_ptr<TMainInfo>> summen;
         TVergleichsliste liste;
         for (TVariante* v : {beispiel.get(), kopie.get()}) {
           summen.push_back(std::make_unique<TMainInfo>());
           v->Anlage()->getmaininfo(*summen.back());
           const std::string bild = MitPfadtrenner(Pfade().Temppfad) + "Bild" + std::to_string(summen.size()) + ".bmp";
           if (!SpeichereSchemabild(*v->Anlage(), bild, 200)) throw std::runtime_error("kein Schemabild " + bild);
           liste.push_back({bild, summen.back().get()});
         }
         Tvariantenvergleichdlg dialog(&f, offenesProjekt(f));
         dialog.setWindowState(Qt::WindowNoState);
         dialog.resize(1000, 900);
         dialog.FuelleTabelle(liste);
         a.Bild(dialog);
         Vergleichsbericht(f, a, dialog);
       }},
      // "Simulation beendet" after the example's run.
      {"TDlgFrageKurzfassung",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgFrageKurzfassung dialog(&f);
         f.AktiveVariante()->BereiteAbschlussdialogVor(dialog);
         a.Bild(dialog);
       }},
      // The choice of the comparison: the example, and a copy without valid
      // results in red.
      {"TFrageKurzberichteDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::string name;
         anlage(f).getDetailBezeichnung(name, 255);
         TFrageKurzberichteDlg dialog(&f);
         dialog.InitialisiereVariantenvergleich(
             {{Varianteneintrag(name, true), nullptr}, {Varianteneintrag(name + " 2", false), nullptr}});
         a.Bild(dialog);
       }},
      // The energy-flow schema of the example's whole year as the presentation
      // report gets it: its largest flow is exactly the template's widest
      // arrow. Then the same energies in the template of the type with a
      // solar circuit, which shows the same flows.
      {"Efluss",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> variante = beispieljahr(f);
         const std::unique_ptr<TMainInfo> info = variante->FuelleMainInfo();
         const std::unique_ptr<TEnergyBalanceSchema> schema = Energieflussbild(*variante->Anlage(), *info);
         if (!schema->HatDokument()) throw std::runtime_error("das Beispiel hat kein Energiebilanzschema");
         const pugi::xml_node kopf = schema->Dokument().document_element().child("head");
         double breiteste = 0.0;
         for (pugi::xml_node pfeil : schema->Objekte().children("arrow"))
           breiteste = std::max(breiteste, TEnergyBalanceSchema::LiesZahl(pfeil, "width"));
         std::array<double, AnzahlBilanzenergien> energien{};
         variante->Anlage()->geturkompdata(DatenIdEnergiebilanz, energien.data());
         const double groesste = *std::max_element(energien.begin(), energien.end());
         if (std::abs(breiteste - TEnergyBalanceSchema::LiesZahl(kopf, "maxarrowwidth")) > 1e-6 || !(groesste > 0.0) ||
             std::abs(TEnergyBalanceSchema::LiesZahl(kopf, "maxenergy") - groesste) > 1e-6 * groesste)
           throw std::runtime_error("der groeszte Fluss des Energiebilanzschemas ist nicht maxarrowwidth breit");
         zeigeBild(a, QImage(QString::fromStdString(Energieflussbilddatei())), "");

         TEnergyBalanceSchema ow(Pfade().BinBilderpfad);
         ow.Schablonenordner = MitPfadtrenner(Pfade().Programmpfad) + "Reports/";
         ow.LadeSchablone(AnlagentypNummer("A1"));
         pugi::xml_node wurzel = ow.Dokument().document_element();
         variante->Anlage()->FillEnergieSchema(wurzel, *info);
         ow.Bildbreite = 1150;
         ow.Bildhoehe = 896;
         const QImage bild = dynamic_cast<TQtBild&>(ow.Zeichne()).Bild();
         zeigeBild(a, bild, "TypAOW");
       }},
      // The energy flows of the buffer-store system's year (the example
      // variant run in 6-minute steps) in the template of the buffer systems
      // with fresh-water station.
      {"Efluss-Pufferspeicher",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPufferspeicher", "A12"); }},
      // The year of the buffer-store system with fresh-water station in the
      // same template.
      {"Efluss-A12",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPufferFWWStation", "A12"); }},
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
      // The process-heat loads, new in the example's system.
      {"TProzesswaermeDLG",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz last = neueLast(f, "ProzesswaErme", "TProzesswaerme");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmProzesswaermeDLG(*last, seite); });
       }},
      {"TProzesswaerme100DLG",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz last = neueLast(f, "ProzesswaErme100", "TProzesswaerme100");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmProzesswaerme100DLG(*last, seite); });
       }},
      // The tank-in-tank combination tank's live display after a simulated day.
      {"KombiTankAnzeige", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*kombiAnzeigeNachEinemTag()); }},
      // The fresh-water station with the shipped station: its dialog, and its
      // picture with the exchanger and with the pipes only.
      {"TTrinkWWstationdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz station = neueStation(f);
         a.Bild(*BildschirmTrinkWWstationdlg(*station));
       }},
      {"WWstationbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz station = neueStation(f);
         a.Bild(*BildschirmKomponentenbild(*station));
         station->seturkompdata(DatenIdNurVerrohrung, nullptr);
         station->setBild(nullptr);  // drawn anew with pipes only
         a.Bild(*BildschirmKomponentenbild(*station), "NurVerrohrung");
       }},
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
      // The energy-balance schema editor: test mode on the example's template
      // filled with the energies of its whole year, then edit mode on the
      // shipped template with the arrow of the solar energy to the store
      // selected.
      {"TDLGEnergieBilanzSchema",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> variante = beispieljahr(f);
         const std::unique_ptr<TMainInfo> info = variante->FuelleMainInfo();
         TDLGEnergieBilanzSchema dialog(&f);
         dialog.Anlage = variante->Anlage();
         dialog.Hauptinfo = info.get();
         dialog.LadeAnlagenSchema();
         if (!dialog.Editor().HatDokument()) throw std::runtime_error("das Beispiel hat kein Energiebilanzschema");
         a.Bild(dialog);
         const std::string vorlage = MitPfadtrenner(Pfade().Programmpfad) + "Reports/EBS_A1.xml";
         const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& d) {
           static_cast<QFileDialog&>(d).selectFile(QtText(vorlage));
           return static_cast<int>(QDialog::Accepted);
         });
         dialog.findChild<QRadioButton*>("RB_Edit")->click();
         SetzeDialogOeffner(vorher);
         const QPointF pfeil(275, 325);
         QMouseEvent druecken(QEvent::MouseButtonPress, pfeil, pfeil, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         dialog.BOX_DrawAreaMouseDown(druecken);
         QMouseEvent loslassen(QEvent::MouseButtonRelease, pfeil, pfeil, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
         dialog.BOX_DrawAreaMouseUp(loslassen);
         if (!TSchemaEditor::IstPfeil(dialog.Editor().Auswahl)) throw std::runtime_error("kein Pfeil ausgewaehlt");
         a.Bild(dialog, "Bearbeiten");
       }},
      // Hot water per floor: the group's dialog with its two floors and a
      // floor's dialog, each new in the example's system on its weather;
      // a floor's picture and the group's with one, two, three and five
      // floors, each with the parts the scheme draws.
      {"T_DLG_WUES_TWW_Etagen",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gruppe = neueEtagengruppe(f);
         a.Bild(*BildschirmDLG_WUES_TWW_Etagen(*gruppe));
       }},
      {"TTrinkWWEtagedlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gruppe = neueEtagengruppe(f);
         a.Bild(*BildschirmTrinkWWEtagedlg(*gruppe->getUnterkomponenten()[0]));
       }},
      {"Etagenbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gruppe = neueEtagengruppe(f, 1);
         TAbstractKomp& etage = *gruppe->getUnterkomponenten()[0];
         TPunkt ende;
         etage.initpaint({0, 0}, ende, true);
         zeigeBild(a, baumbild(etage), "");
       }},
      {"Etagengruppenbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (int32_t etagen : {1, 2, 3, 5}) {
           TKomponentenPlatz gruppe = neueEtagengruppe(f, etagen);
           TPunkt ende;
           gruppe->initpaint({0, 200}, ende, true);
           zeigeBild(a, baumbild(*gruppe), std::to_string(etagen));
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
      // The schemes of the two-store systems of the example of the system
      // types: with a collector field and with a solar circuit of one loop.
      {"Anlagenschema_TypB", [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, 0))); }},
      {"Anlagenschema_TypBOW",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, 1))); }},
      {"TSATypBDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, 0);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypBDlg(*b, seite); });
       }},
      {"TSATypBDlg_TypBOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ow = beispielAnlage(f, 1);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypBDlg(*ow, seite); });
       }},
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
      {"TSchwimmbadDlg", [](TMainForm& f, TBildschirmAufnahme& a) { schwimmbadSeiten(f, a); }},
      {"TWWbereiterbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz heizer = neuerWWbereiter(f, "TWWbereiter");
         TPunkt ende;
         heizer->initpaint({0, 0}, ende, true);
         zeigeBild(a, baumbild(*heizer), "");
       }},
      // The schemes of the directly fired two-store systems of the example.
      // Each also as the picture of the whole system.
      {"Anlagenschema_TypBDFT",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAtypB_DFT")));
         a.Bild(*gesamtbildSchema(*beispielAnlage(f, "TSAtypB_DFT")), "Gesamtbild");
       }},
      {"Anlagenschema_TypBDFTextWT",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAtypB_DFT_extWT")));
         a.Bild(*gesamtbildSchema(*beispielAnlage(f, "TSAtypB_DFT_extWT")), "Gesamtbild");
       }},
      // The dialogs of the two-store systems with a directly fired standby
      // store on the example's variants.
      {"TSAtypB_DFT_Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, "TSAtypB_DFT");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAtypB_DFT_Dlg(*b, seite); });
       }},
      {"TSAtypB_DFT_extWT_Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, "TSAtypB_DFT_extWT");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAtypB_DFT_extWT_Dlg(*b, seite); });
       }},
      // The station system of the example of the system types: its scheme
      // and its dialog.
      {"Anlagenschema_Wohnungsstationen",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSA_spanisch"))); }},
      {"TSATypA_spanischDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz stationen = beispielAnlage(f, "TSA_spanisch");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypA_spanischDlg(*stationen, seite); });
       }},
      // The type-B system with space heating of the same example.
      {"Anlagenschema_TypBHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypb_hzg"))); }},
      {"TSATypBHzgDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = beispielAnlage(f, "Tsatypb_hzg");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypBHzgDlg(*hzg, seite); });
       }},
      // The heating-only system of the same example.
      {"Anlagenschema_NurHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAtypA_Nur_Hzg"))); }},
      {"TSAtypA_nur_HzgDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = beispielAnlage(f, "TSAtypA_Nur_Hzg");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAtypA_nur_HzgDlg(*hzg, seite); });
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
      // The thermosiphon system of the example of the system types.
      {"Anlagenschema_Thermosiphon",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TsaTypSiphon"))); }},
      {"TSaTypSiphonDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz siphon = beispielAnlage(f, "TsaTypSiphon");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSaTypSiphonDlg(*siphon, seite); });
       }},
      // The once-through heater systems of the same example: their schemes
      // and the type-A dialog on each.
      {"Anlagenschema_Durchlauf",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypa_Durchlauf"))); }},
      {"Anlagenschema_DurchlaufOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypa_DurchlaufOW")));
       }},
      {"TSATypADlg_Durchlauf",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz d = beispielAnlage(f, "Tsatypa_Durchlauf");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*d, seite); });
       }},
      {"TSATypADlg_DurchlaufOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz d = beispielAnlage(f, "Tsatypa_DurchlaufOW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*d, seite); });
       }},
      // The type-A system with heating through a heat exchanger of the same
      // example.
      {"Anlagenschema_TypAWTHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypa_WThzg"))); }},
      {"TSATypWTHzgADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = beispielAnlage(f, "Tsatypa_WThzg");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypWTHzgADlg(*hzg, seite); });
       }},
      // The buffer-store system with system controller of the same example,
      // plain and with the controller's picture selected.
      {"Anlagenschema_Pufferspeicher",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferspeicher");
         a.Bild(*BildschirmSchema(*puffer));
         // The controller's picture stands above the store's.
         TAbstractKomp* speicher = puffer->findeKomponenteNachKennung("Speicher", "Tspeicher03", 0, "");
         if (speicher == nullptr) throw std::runtime_error("die Pufferanlage hat keinen Speicher");
         const TKomponentenKennung& k = *speicher->getKennungPtr();
         a.Bild(*BildschirmSchema(*puffer, {k.ZeichenX + 25, k.ZeichenY - 30}), "Regler");
       }},
      // The manufacturer's buffer-store system of its example: its scheme.
      {"Anlagenschema_Seravon1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASeravon1"))); }},
      // The buffer-store systems with fresh-water station of their examples,
      // with the collector field and on a solar circuit.
      {"Anlagenschema_PufferFWWStation",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPufferFWWStation")));
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPufferFWWStationOW")), "Solarkreis");
       }},
      // The dialog of both on the system with the collector field, each page
      // it shows.
      {"TSAPufferFWSDLG_A12",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferFWWStation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPufferFWSDLG(*puffer, seite); });
       }},
      // The catalogue buffer system A1's dialog on its example, each page
      // it shows, and the example's year in its energy-flow template.
      {"TSAOrvatA1Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz a6 = beispielAnlage(f, "TSAOrvatA1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAOrvatA1Dlg(*a6, seite); });
       }},
      {"Efluss-A6", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAOrvatA1", "A6"); }},
      // The large system A2 of the same example in the same dialog, each
      // page it shows, and its year in both its energy-flow templates.
      {"TSAOrvatA1Dlg_C4",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz c4 = beispielAnlage(f, "TSAOrvatA2");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAOrvatA1Dlg(*c4, seite); });
       }},
      {"Efluss-C4",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAOrvatA2", "C4", "C4.1"); }},
      // The large systems B and A3 of the same example in their dialog, each
      // page it shows, and B's year in its energy-flow template, and with the
      // preparer of two stores in the other.
      {"TSAOrvatBDlg_B",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, "TSAOrvatB");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmGrossanlagenDlg<TSAOrvatBDlg>(*b, seite); });
       }},
      {"TSAOrvatBDlg_A3",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz a3 = beispielAnlage(f, "TSAOrvatA3");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmGrossanlagenDlg<TSAOrvatBDlg>(*a3, seite); });
       }},
      {"Efluss-C2", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAOrvatB", "C2"); }},
      {"Efluss-C1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         zeigeJahresschema(f, a, "TSAOrvatB", "C1", nullptr,
                           [](TAbstractKomp& b) { SetzeBereiterEin(b, "TWWbereiterBiv3"); });
       }},
      // The firm system GAC1's dialog on its example, each page it shows.
      {"TSAGAC1Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gac1 = beispielAnlage(f, "TSAGAC1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmGrossanlagenDlg<TSAGAC1Dlg>(*gac1, seite); });
       }},
      // The firm system GAC2's dialog on its example, each page it shows.
      {"TSAGAC2Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gac2 = beispielAnlage(f, "TSAGAC2");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAGAC2Dlg(*gac2, seite); });
       }},
      // Its dialog, each page it shows.
      {"TDLG_SAPufferspeicher",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferspeicher");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmDLG_SAPufferspeicher(*puffer, seite); });
       }},
      // The buffer-store system with three connections of the same example:
      // its scheme with the circulation exchanger and its dialog's pages with
      // the circulation box.
      {"Anlagenschema_C5",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPufferspeicher3anbindungen")));
       }},
      {"TDLG_SAPufferspeicher_C5",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferspeicher3anbindungen");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmDLG_SAPufferspeicher(*puffer, seite); });
       }},
      // The combination-store system of the example: its scheme and its
      // dialog's pages.
      {"Anlagenschema_A5",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsakombi"))); }},
      {"TSAKombiDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "Tsakombi");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      // Its year's energy flows in the template of its type.
      {"Efluss-A5",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "Tsakombi", "A5-Alt"); }},
      // The combi-buffer system of its example: its scheme, its dialog's
      // pages and its year's energy flows.
      {"Anlagenschema_Kombipuffer",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsakombipuffer"))); }},
      {"TSAKombiDlg_Kombipuffer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "Tsakombipuffer");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      {"Efluss-A5.5",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "Tsakombipuffer", "A5.5"); }},
      // The manufacturers' tested combi-store systems of their examples:
      // each scheme in its manufacturer's layout, and the standard combi
      // system's dialog on Kemmer's.
      {"Anlagenschema_Tavrin",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TTAVSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Dressel",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TDRESATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Kemmer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TKemmSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Ostrander",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TOSSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Lindqvist",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TLqvSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Farnhold",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TFARSATYPKOMBIPUFFER")));
       }},
      {"TSAKombiDlg_Kemmer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TKemmSATYPKOMBIPUFFER");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      // The combination-store system with fresh-water station of its
      // example: its scheme and its dialog's pages.
      {"Anlagenschema_A11",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombiFWStation")));
       }},
      {"TSAKombiDlg_A11",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TSAKombiFWStation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      // The combination-store system on a solar circuit of its example, and
      // with a circuit of two loops; its dialog's pages and its year's
      // energy flows.
      {"Anlagenschema_A5-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAkombi_OW")));
         TKomponentenPlatz zwei = beispielAnlage(f, "TSAkombi_OW");
         SelbstRef<TStdSA>(*zwei).kollektorkreishinzufuegen();
         a.Bild(*BildschirmSchema(*zwei), "ZweiKreise");
       }},
      {"TSAKombiDlg_OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TSAkombi_OW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      {"Efluss-A5-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAkombi_OW", "A5"); }},
      // The combi-buffer system on a solar circuit of its example, and with
      // a circuit of two loops; its dialog's pages and its year's energy
      // flows.
      {"Anlagenschema_Kombipuffer-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombipuffer_OW")));
         TKomponentenPlatz zwei = beispielAnlage(f, "TSAKombipuffer_OW");
         SelbstRef<TStdSA>(*zwei).kollektorkreishinzufuegen();
         a.Bild(*BildschirmSchema(*zwei), "ZweiKreise");
       }},
      {"TSAKombiDlg_Kombipuffer-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TSAKombipuffer_OW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      {"Efluss-Kombipuffer-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAKombipuffer_OW", "A5.5"); }},
      // The buffer store with fresh-water station and heating of the same
      // example: its scheme, its dialog's pages and its year's energy flows
      // in the template of its type.
      {"Anlagenschema_A18",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombiPufferFWWstation")));
       }},
      {"TSAPufferFWSDLG_A18",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAKombiPufferFWWstation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPufferFWSDLG(*puffer, seite); });
       }},
      {"Efluss-A18",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAKombiPufferFWWstation", "A18"); }},
      // The buffer store with fresh-water station and boiler-fed heating of
      // the same example: its scheme with the valve, its dialog's pages and
      // its year's energy flows in the template of its type.
      {"Anlagenschema_A17",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombispeicherFWWstation")));
       }},
      {"TSAPufferFWSDLG_A17",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAKombispeicherFWWstation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPufferFWSDLG(*puffer, seite); });
       }},
      {"Efluss-A17",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAKombispeicherFWWstation", "A17"); }},
      // The process-heat system without store of the same example: its
      // scheme, its dialog's pages and its year's energy flows in the
      // template of its type.
      {"Anlagenschema_A15",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_3"))); }},
      {"TSAPW_3DLG_A15",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAPW_3");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPW_3DLG(*anlage, seite); });
       }},
      {"Efluss-A15", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_3", "A15"); }},
      // The manufacturer's buffer-store system of the same example: its
      // dialog's visible pages.
      {"TSolaranlageDlg_Seravon1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSASeravon1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSolaranlageDlg(*anlage, seite); });
       }},
      // The process-heat systems with a buffer store of the same example (the
      // boiler on the store, "A13", and in series on the supply, "A14"):
      // their schemes, their dialog's pages on the first and their years'
      // energy flows in the templates of their types.
      {"Anlagenschema_A13",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_1"))); }},
      {"Anlagenschema_A14",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_2"))); }},
      // The catalogue buffer system A1 of the same example: its scheme.
      {"Anlagenschema_A6",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA1"))); }},
      // The catalogue system A1 of the large-system plug-in (A11), which
      // draws it as plantlib's does.
      {"Anlagenschema_TSAOrvatA11",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA11"))); }},
      // The large system A2 of the same example: its scheme, and with the
      // three-way valve above the boiler.
      {"Anlagenschema_C4",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA2"))); }},
      // The large systems B with each of its three preparers, and A3.
      {"Anlagenschema_C2",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* bereiter : {"TWWbereiterBiv1", "TWWbereiterBiv2", "TWWbereiterBiv3"}) {
           TKomponentenPlatz b = beispielAnlage(f, "TSAOrvatB");
           SetzeBereiterEin(*b, bereiter);
           a.Bild(*BildschirmSchema(*b), bereiter == std::string("TWWbereiterBiv1") ? "" : bereiter);
         }
       }},
      {"Anlagenschema_C2_402",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA3"))); }},
      {"Anlagenschema_C4_Ventil",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz c4 = beispielAnlage(f, "TSAOrvatA2");
         SelbstRef<TUrKomp>(*c4).Parameterbytes()[offsetof(TSAOrvatA2data, Dreiwegeventil)] = 1;
         a.Bild(*BildschirmSchema(*c4));
       }},
      // The firm system GAC1 of the same example: its scheme.
      {"Anlagenschema_GAC1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAGAC1")));
       }},
      // The firm system GAC2 of the same example: its scheme, and with the
      // three-way valve above the boiler.
      {"Anlagenschema_GAC2",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAGAC2"))); }},
      {"Anlagenschema_GAC2_Ventil",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gac2 = beispielAnlage(f, "TSAGAC2");
         dynamic_cast<TUrKomp&>(*gac2).Parameterbytes()[offsetof(TSAOrvatA2data, Dreiwegeventil)] = 1;
         a.Bild(*BildschirmSchema(*gac2));
       }},
      {"TSAPW_1DLG_A13",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAPW_1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPW_1DLG(*anlage, seite); });
       }},
      {"Efluss-A13", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_1", "A13"); }},
      {"Efluss-A14", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_2", "A14"); }},
      // The same on the general tank ("A14.1").
      {"Anlagenschema_A14.1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_2_1"))); }},
      {"TSAPW_1DLG_A14.1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAPW_2_1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPW_1DLG(*anlage, seite); });
       }},
      {"Efluss-A14.1", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_2_1", "A14.1"); }},
      // The data import of the example's system with a measured-data file.
      {"TDatenimportDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string messdatei = a.Ablage("Messdaten.mes");
         for (int seite = 0; seite < BildschirmDatenimportDlg(anlage(f), messdatei, 0)->PageControl1->count(); ++seite) {
           auto dialog = BildschirmDatenimportDlg(anlage(f), messdatei, seite);
           a.Bild(*dialog, dialog->PageControl1->tabText(seite).remove('&').toStdString());
         }
       }},
      {"TMesslueckenDlg", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmMesslueckenDlg()); }},
      {"TAuslegungshilfeDlg",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TAuslegungshilfeDlg dialog;
         a.Bild(dialog);
       }},
      // The heating-rod systems of the example of the system types: their
      // schemes and their dialog on each.
      {"Anlagenschema_Elektro",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsaelektro"))); }},
      {"Anlagenschema_ElektroOW",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TsaelektroOW"))); }},
      {"TSAElektroDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz e = beispielAnlage(f, "Tsaelektro");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAElektroDlg(*e, seite); });
       }},
      {"TSAElektroDlg_OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz e = beispielAnlage(f, "TsaelektroOW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAElektroDlg(*e, seite); });
       }},
      // The comparison of a reference and a PCM building: its scheme and the
      // question its dialog asks, answered Yes.
      {"Anlagenschema_PCM1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSystemPCM"))); }},
      {"TSystemPCM_Frage",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz pcm = beispielAnlage(f, "TSystemPCM");
         TQtMeldungen boxen;
         TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&boxen);
         bool aufgenommen = false;
         QTimer::singleShot(0, &f, [&] {
           QWidget* box = QApplication::activeModalWidget();
           if (box == nullptr) return;
           a.Bild(*box);
           aufgenommen = true;
           if (auto* ja = box->findChild<QPushButton*>("Yes")) ja->click();
         });
         int32_t code = 0;
         pcm->showdialog(code, nullptr);
         SetzeMeldungsAusgabe(vorher);
         if (!aufgenommen) throw std::runtime_error("die Frage der Anlage wurde nicht gezeigt");
       }},
      // The air systems of the example: their schemes in fresh air and in
      // recirculation, with and without the boiler heating the building,
      // their years' energy flows and their dialog, each page it shows.
      {"Anlagenschema_LK",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* klasse : {"TSAAir1", "TSAAirTWW"})
           for (bool umluft : {false, true})
             for (bool kessel : {true, false})
               zeigeLuftschema(f, a, klasse, umluft, kessel,
                               std::string(klasse) + (umluft ? "_Umluft" : "_Frischluft") +
                                   (kessel ? "" : "_ohne_Kessel"));
       }},
      {"Efluss-LK", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAAir1", "LK"); }},
      {"Efluss-LK-TWW", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAAirTWW", "LK-TWW"); }},
      {"TDlgSAAir1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAAir1");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TDlgSAAir1>(), *anlage, seite); });
       }},
      {"TDlgSAAir1_TWW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAAirTWW");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TDlgSAAir1>(), *anlage, seite); });
       }},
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
      // The measured-data wizard on a file made from the example's weather
      // (each hour as four 15-minute values) on each page, its search and
      // replace dialogs and its graph window.
      {"TDlgExtDaten",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (int seite = 0; seite < MessdatenassistentSeiten; ++seite)
           a.Bild(*messdatenassistent(f, a, seite), std::to_string(seite + 1));
       }},
      {"TMyAsgFindDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto assistent = messdatenassistent(f, a, MessdatenassistentBearbeitungsseite);
         a.Bild(BildschirmSuchdialog(*assistent));
       }},
      {"TMyAsgReplaceDialog",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto assistent = messdatenassistent(f, a, MessdatenassistentBearbeitungsseite);
         a.Bild(BildschirmErsetzdialog(*assistent));
       }},
      {"TGrafikForm_Messwerte",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto assistent = messdatenassistent(f, a, MessdatenassistentSeiten - 1);
         QWidget& grafik = BildschirmMessdatengrafik(*assistent);
         grafik.resize(1100, 760);
         a.Bild(grafik);
       }},
      // The library menu opened, outside and in quality mode, with its
      // component libraries, and the dialog its bivalent store entry opens.
      {"Datenbanken",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto* menue = f.findChild<QMenu*>("MItemDatenbanken");
         const bool qualitaet = Pfade().Qualitaetsmodus;
         for (const bool modus : {false, true}) {
           Pfade().Qualitaetsmodus = modus;
           f.WendeBibliothekssichtbarkeitAn();
           menue->popup(f.mapToGlobal(QPoint(200, 30)));
           a.Bild(*menue, modus ? "Quality" : "");
           menue->hide();
         }
         Pfade().Qualitaetsmodus = qualitaet;
         f.WendeBibliothekssichtbarkeitAn();
         auto* komponenten = f.findChild<QMenu*>("MItemKomponenten");
         komponenten->popup(f.mapToGlobal(QPoint(200, 30)));
         a.Bild(*komponenten, "Komponenten");
         komponenten->hide();
       }},
      {"Bibliothek_bivalenterSpeicher",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TKomponentenPlatz speicher(ErzeugeKomponente("WWspbiv", "TWWspbiv"));
         if (!speicher) throw std::runtime_error("keine Klasse TWWspbiv");
         speicher->init(true, _("Warmwasserspeicher"), nullptr, nullptr, 0, 0);
         speicher->getKennungPtr()->Optionen = "FA=";
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdWWSpeicherDlg(*speicher, seite); });
       }},
      // The shipped catalogue, with its standard template as a favourite; the
      // pictures once as the dialog opens and once tall enough to show every
      // template.
      {"TDlgSystemSelection",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string vorher = Pfade().Favoritendatei;
         Pfade().Favoritendatei = a.Ablage("systemfavoriten.config");
         TFavoriten favoriten;
         favoriten.Add(HoleSystemTemplateRepository(Pfade().Datenbank)->GetFirstSystemTemplateByName("A1")->ID);
         favoriten.WriteToFile(Pfade().Favoritendatei);
         for (const bool icons : {false, true}) {
           TDlgSystemSelection dialog(&f);
           dialog.setOptions(std::nullopt, icons, true);
           dialog.Vorbereiten();
           a.Bild(dialog, icons ? "Systemicons" : "");
         }
         TDlgSystemSelection alle(&f);
         alle.setOptions(std::nullopt, true, true);
         alle.Vorbereiten();
         alle.show();
         QScrollBar& rollen = *alle.IconViewTemplates->verticalScrollBar();
         for (int i = 0; i < 40; ++i) {
           QCoreApplication::processEvents();
           if (rollen.maximum() == 0) break;
           alle.resize(alle.width(), alle.height() + rollen.maximum());
         }
         if (rollen.maximum() != 0) throw std::runtime_error("die Schablonen passen nicht in das Fenster");
         a.Bild(alle, "alle");
         Pfade().Favoritendatei = vorher;
       }},
      // The store test benches, each with a test-rig sequence chosen.
      {"TSATestWWSpBivDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz bank = neueTestbank(f, "TSATestWWSPBIV");
         a.Bild(*BildschirmSATestWWSpBivDlg(*bank, a.Ablage("Speicherversuch.dat")));
       }},
      {"TSATestKombiSpDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz bank = neueTestbank(f, "TSATestKombiSp");
         a.Bild(*BildschirmSATestKombiSpDlg(*bank, a.Ablage("Kombiversuch.dat")));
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
      {"TBibliothekForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TBibliothekForm form(&f);
         form.FormShow();
         a.Bild(form);
       }},
      // A shipped fuel, and a new one counted in kWh.
      {"TDlg_neuerBrennstoff",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const TBrennstoffDataModule daten;
         const auto brennstoffe = daten.Brennstoffliste();
         const auto typen = daten.Brennstofftypen();
         const auto einheiten = daten.Einheiten();
         if (brennstoffe->Anzahl() == 0) throw std::runtime_error("die Brennstoffdatenbank ist leer");
         TBrennstoffObj mitgeliefert = *brennstoffe->GetBrennstoff(0);
         TBrennstoffObj strom;
         strom.Bezeichnung = _("Neuer Brennstoff");
         strom.Brennstofftyp = 2;
         strom.EinheitId = 6;
         strom.Hu = strom.Ho = 1.0;
         strom.Kosten = 0.2 / JProKWh;
         const struct {
           TBrennstoffObj* Brennstoff;
           const char* Titel;
           const char* Seite;
         } faelle[] = {{&mitgeliefert, N_("Bearbeite EnergietraEger"), "Mitgeliefert"},
                       {&strom, N_("Neuer EnergietraEger"), "kWh"}};
         for (const auto& fall : faelle) {
           TDlg_neuerBrennstoff dialog(&f, *einheiten, *typen, *fall.Brennstoff);
           dialog.setWindowTitle(QString::fromStdString(_(fall.Titel)));
           dialog.FormShow();
           a.Bild(dialog, fall.Seite);
         }
       }},
      // On a copy of the example's block after its run.
      {"TWirtParDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto* system = SelbstAls<TUrKomp>(&anlage(f));
         if (system == nullptr || system->Systemblockbytes().size() < sizeof(TSystemdaten))
           throw std::runtime_error("das Beispiel hat keinen Systemdatenblock");
         TSystemdaten block = *reinterpret_cast<const TSystemdaten*>(system->Systemblockbytes().data());
         TWirtParDlg dialog(&f, anlage(f), block, offenesProjekt(f));
         dialog.FormShow();
         jedeSeite(dialog, a, {"Parameter", "Investitionen", "Betriebskosten", "Einsparungen", "Fremdfinanzierung"});
       }},
      // Halvorn's systems: the scheme of each example, the type-A dialog with
      // Halvorn's field and consumer, and the hot-water heater's own scheme.
      {"Anlagenschema_Halvorn",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* klasse : {"THVSATYPA", "THVSATYPB", "THVSATYPA_HZG", "THVSATYPA_WTHZG", "THVSATYPB_HZG",
                                    "THVSAKOMBI", "THVSAORVATB", "THVSASBKOMBI", "THVSASBTYPA", "THVSASBTYPA_HZG"})
           a.Bild(*BildschirmSchema(*beispielAnlage(f, klasse)), klasse);
         // With the optional parts: the consumer's circulation (byte 20), the
         // loop between the two stores (21) and the pools' exchanger (21).
         for (const char* klasse : {"THVSATYPA", "THVSATYPB", "THVSASBKOMBI", "THVSASBTYPA", "THVSASBTYPA_HZG"}) {
           TKomponentenPlatz anlage = beispielAnlage(f, klasse);
           std::span<uint8_t> bytes = SelbstRef<TUrKomp>(*anlage).Parameterbytes();
           bytes[20] = bytes[21] = 1;
           a.Bild(*BildschirmSchema(*anlage), std::string(klasse) + "-mitZusatz");
         }
       }},
      {"TSATypADlg_Halvorn",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hv = beispielAnlage(f, "THVSATYPA");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*hv, seite); });
       }},
      {"THVWWbereiterbiv3",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz bereiter(ErzeugeKomponente("WWbereiter", "THVWWBEREITERBIV3"));
         if (!bereiter) throw std::runtime_error("kein THVWWBEREITERBIV3");
         bereiter->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         a.Bild(*BildschirmSchema(*bereiter));
       }},
      // The update check's windows: an offer with a message and an
      // information address, the wait during an import, two changed products.
      {"TDlgUpdateDialog",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgUpdateDialog dialog(&f);
         dialog.setWindowTitle(QtText(Format(_("Neues Release von %s verfuEgbar!"), {Pfade().Konfigurator.ProgrammName})));
         dialog.SetzeInhalt(Pfade().Konfigurator.url_Firma + "/update/neuigkeiten.html",
                            "Version 5.1: schnellere Jahressimulation",
                            _("Es ist ein neues, kostenfreies Release erhaEltlich!<br><br><br> MoEchten Sie das neue "
                              "Release jetzt herunterladen?"));
         a.Bild(dialog);
       }},
      {"TDlgWaitForUpdateDB",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgWaitForUpdateDB dialog(&f);
         a.Bild(dialog);
       }},
      {"TDlgUpdateShowDBChanges",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         struct TZweiProdukte : INubDataBase {
           double LetzteProduktaktualisierung() override { return 0.0; }
           std::vector<std::unique_ptr<TUpdateObj>> GeaenderteProdukte(double) override {
             std::vector<std::unique_ptr<TUpdateObj>> liste;
             liste.push_back(std::make_unique<TUpdateObj>("HF 2.3 Classic Plus", "Helioform GmbH", "Flachkollektor"));
             liste.push_back(std::make_unique<TUpdateObj>("SB Vakuum 24", "Sonnbrueck Solartechnik", "Roehrenkollektor"));
             return liste;
           }
           bool AktualisiereDatenbank(const std::string&, TRohfehler&) override { return true; }
         } produkte;
         TDlgUpdateShowDBChanges dialog(&f);
         dialog.showDBDate(&produkte, 0.0);
         a.Bild(dialog);
       }},
  };
  return tabelle;
}
