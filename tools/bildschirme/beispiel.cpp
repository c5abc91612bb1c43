// beispiel.cpp: the example set-up the families' pictures share.

#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/variante.h"
#include "tools/bildschirme/beispiel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/projekte/projektmanager.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace fs = std::filesystem;

const Projekt& offenesProjekt(TMainForm& f) { return *f.GibProjektManager()->AktuellesProjekt(); }

TAbstractKomp& anlage(TMainForm& f) { return *f.AktiveVariante()->Variante().Anlage(); }

TAbstractKomp& komponente(TMainForm& f, const char* klassengruppe) {
  TAbstractKomp* k = anlage(f).findeKomponente(klassengruppe);
  if (k == nullptr) throw std::runtime_error(std::string("das Beispiel hat keine Komponente ") + klassengruppe);
  return *k;
}

TWetterDaten& beispielwetter(TMainForm& f) {
  TAbstractKomp& wetterkomponente = komponente(f, "Wetter");
  bool bereit = true;
  wetterkomponente.vorausrechne(nullptr, bereit, nullptr);
  static TWetterDaten wetter;
  wetterkomponente.getparams(&wetter);
  return wetter;
}

std::unique_ptr<TVariante> beispieljahr(TMainForm& f) {
  ProjektManager& manager = *f.GibProjektManager();
  auto variante = std::make_unique<TVariante>(*manager.AktuellesProjekt(), &manager);
  if (!variante->LadeVariante(f.AktiveVariante()->Variante().Variantendatei())) throw std::runtime_error("keine Variante");
  variante->SetzeGanzjahreslauf();
  if (!variante->Simuliere()) throw std::runtime_error("das Beispiel rechnet kein Jahr");
  return variante;
}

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

TKomponentenPlatz beispielAnlage(TMainForm& f, const std::string& klasse) {
  const std::string ordner = MitPfadtrenner(Pfade().Programmpfad) + "Examples/Beispiel Anlagentypen/";
  for (int nummer = 0; !IniLiesString(ordner + ProjektIniName, "Variants", "V" + std::to_string(nummer), "").empty();
       ++nummer) {
    TKomponentenPlatz variante = beispielAnlage(f, nummer);
    if (variante->getKennungPtr()->Klassenname.str() == klasse) return variante;
  }
  throw std::runtime_error("keine Variante der Klasse " + klasse + " im Beispiel der Anlagentypen");
}

TKomponentenPlatz neueLast(TMainForm& f, const char* gruppe, const char* klasse) {
  TKomponentenPlatz last(ErzeugeKomponente(gruppe, klasse));
  if (!last) throw std::runtime_error(std::string("keine Komponente ") + klasse);
  last->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  last->setzedefaultwerte(0, nullptr);
  return last;
}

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

void richteSolarkreisEin(TMainForm& f, TSolarkreis& sk, int32_t kreise, bool mitWT) {
  for (int32_t index = 5; index >= kreise; --index) sk.KollektorkreisEntfernen(index);
  for (size_t p = 1; p <= static_cast<size_t>(kreise); ++p) {
    TAbstractKomp* alt = sk.Kreis(p);
    sk.ersetzeKomponente(alt, neuerKreis06(f).release());
  }
  if (mitWT) sk.WaermetauscherAnlegen();
}

void zeigeJahresschema(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse, const char* typ,
                       const char* weitererTyp, const std::function<void(TAbstractKomp&)>& einrichten) {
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

void zeigeBild(TBildschirmAufnahme& a, const QImage& bild, const std::string& seite) {
  QLabel label;
  label.setPixmap(QPixmap::fromImage(bild));
  label.resize(bild.size());
  a.Bild(label, seite);
}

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

void jedeSeite(QWidget& dialog, TBildschirmAufnahme& aufnahme, std::initializer_list<const char*> seiten) {
  auto* reiter = dialog.findChild<QTabWidget*>("PageControl1");
  int index = 0;
  for (const char* seite : seiten) {
    reiter->setCurrentIndex(index++);
    aufnahme.Bild(dialog, seite);
  }
}
