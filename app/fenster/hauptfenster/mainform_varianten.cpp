// The main window's commands on variants: new, open, duplicate, save and
// delete, the opening and showing of variant windows, the presets copied
// between variants and the data import.
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/projektdialoge/dlgvariantenname.h"
#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/komponentenaustausch.h"
#include "foundation/ui/zwischenablage.h"
#include "app/projekte/komponentendatei.h"
#include "app/projekte/projektmanager.h"
#include "app/projekte/systemwechsel.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/sanduhr.h"

namespace fs = std::filesystem;

namespace {

std::string anzeigename(TAbstractKomp& anlage) {
  bool flag = false;
  std::string name;
  anlage.getAnzeigename(flag, name, 255);
  return name.empty() ? anlage.getKennungPtr()->Name.str() : name;
}

}  // namespace

void TMainForm::warneVariantenzahl() {
  MeldungsDialog(_("Es koEnnen nicht mehr als 8 Varianten gleichzeitig geoEffnet sein.\r\nBitte schlieSZen Sie eine "
                   "Variante,\r\num eine neue Variante zu erstellen oder zu oEffnen."),
                 mtWarning, mbOKOnly, 0, mbOK);
}

TVarForm* TMainForm::erzeugeVariantenfenster() {
  ++m_variantenZaehler;
  auto* fenster = new TVarForm(nullptr, *this, *manager().AktuellesProjekt(), &manager());
  QMdiSubWindow* rahmen = m_mdi->addSubWindow(fenster);
  rahmen->setAttribute(Qt::WA_DeleteOnClose);
  return fenster;
}

void TMainForm::ZeigeVariantenfenster(TVarForm& fenster) {
  auto* rahmen = static_cast<QMdiSubWindow*>(fenster.parentWidget());
  if (fenster.Anlage() != nullptr) fenster.ZeigeStatustext(anzeigename(*fenster.Anlage()) + _(" wird initialisiert"));
  // A new window takes the state of the active one.
  TVarForm* aktiv = AktiveVariante();
  if (aktiv != nullptr && aktiv != &fenster && aktiv->parentWidget()->isMaximized())
    rahmen->showMaximized();
  else
    rahmen->show();
  // The variant prepared its system (vorausrechne, initrechne, initpaint)
  // when it took it; the window lays itself out around the drawing.
  fenster.AktualisiereAnlagenansicht();
  if (!rahmen->isMaximized()) {
    // Sized around the drawing and cascaded after the windows before it,
    // never reaching past the frame's area.
    const TPunkt zeichnung = fenster.Variante().Zeichnungsgroesse();
    const QSize flaeche = m_mdi->viewport()->size();
    const int32_t stufe =
        style()->pixelMetric(QStyle::PM_TitleBarHeight) + style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const TFensterplatz platz = Kaskadenplatz(AnzahlVarianten() - 1, std::max(zeichnung.X + 80, 650),
                                              std::max(zeichnung.Y + 180, 350), flaeche.width(), flaeche.height(), stufe);
    rahmen->setGeometry(platz.X, platz.Y, platz.Breite, platz.Hoehe);
  }
  fenster.ZeigeStatustext("");
  m_mdi->setActiveSubWindow(rahmen);
}

TVarForm* TMainForm::offeneVariante(const std::string& datei) {
  for (TVarForm* fenster : Variantenfensterliste())
    if (GleichOhneGross(fenster->Variantendatei(), datei)) return fenster;
  return nullptr;
}

void TMainForm::OeffneVariante(const std::string& datei) { oeffneVariante(datei); }

TVarForm* TMainForm::oeffneVariante(const std::string& datei) {
  if (manager().AktuellesProjekt() == nullptr) return nullptr;
  TSanduhr sanduhr;
  const std::string name = fs::path(datei).filename().string();
  if (TVarForm* offen = offeneVariante(name)) {
    m_mdi->setActiveSubWindow(static_cast<QMdiSubWindow*>(offen->parentWidget()));
    return nullptr;
  }
  TVarForm* fenster = erzeugeVariantenfenster();
  std::string fehler;
  bool geladen = false;
  try {
    geladen = fenster->Variante().LadeVariante(name, &fehler);
  } catch (const std::exception& e) {
    fehler = e.what();
  }
  if (!geladen) {
    MeldungsDialog(Format("%s: %s", {_("Fehler beim Laden"), fehler}), mtWarning, mbOKOnly, 0, mbOK);
    delete fenster->parentWidget();
    return nullptr;
  }
  ZeigeVariantenfenster(*fenster);
  RegenerateProjectTree();
  return fenster;
}

bool TMainForm::ErzeugeVarianteAusDatei(const std::string& datei, const std::string& name) {
  if (manager().AktuellesProjekt() == nullptr) return false;
  TSanduhr sanduhr;
  setUpdatesEnabled(false);
  TVarForm* fenster = erzeugeVariantenfenster();
  fenster->ZeigeStatustext(name + _(" wird initialisiert"));
  bool erzeugt = false;
  try {
    erzeugt = fenster->Variante().ErzeugeVarianteAusDatei(datei, name);
  } catch (const std::exception& e) {
    MeldungsDialog(e.what(), mtError, mbOKOnly, 0, mbOK);
  }
  if (erzeugt) {
    ZeigeVariantenfenster(*fenster);
    RegenerateProjectTree();
  } else {
    delete fenster->parentWidget();
  }
  setUpdatesEnabled(true);
  return erzeugt;
}

void TMainForm::NeueVarianteAusSchablone(bool mitAssistent, const std::string& name) {
  std::string datei;
  if (!m_presenter->SchablonendateiNachName(IstNordamerika() ? "US A1" : "A1", datei)) {
    // Without the default template the variant gets the default system.
    DebugMeldung(Format(_("Die Schablonendatei \"%s\" existiert nicht!\r\nFehler in der Installation!"),
                        {Pfade().Schablonenpfad}));
    datei.clear();
  }
  if (!ErzeugeVarianteAusDatei(datei, name) || !mitAssistent) return;
  if (TVarForm* neu = AktiveVariante()) neu->AuslegungshilfeBtnClick();
}

void TMainForm::MItemNewVarianteClick() {
  if (!NeueVarianteErlaubt()) {
    warneVariantenzahl();
    return;
  }
  const Projekt* projekt = manager().AktuellesProjekt();
  if (projekt == nullptr) return;
  TVarForm* aktiv = AktiveVariante();
  TAbstractKomp* anlage = aktiv != nullptr ? aktiv->Anlage() : nullptr;
  const uint8_t markierung = anlage != nullptr ? anlage->getKennungPtr()->Markierung : 0xFF;
  TDlgVariantenname dialog(this);
  dialog.Initialisiere(2, NeuerVariantenname(projekt->Ordner), markierung == 0 || markierung == 8,
                       anlage != nullptr);
  if (ZeigeModal(dialog) != QDialog::Accepted) return;
  const std::string name = dialog.Name();
  if (name.empty()) {
    MeldungsDialog(_("Bezeichner darf nicht leer sein."), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  switch (dialog.Auswahl()) {
    case 1:
      if (aktiv != nullptr) dupliziere(*aktiv, name);
      break;
    case 2:
      if (const std::string datei = WaehleSchablonendatei(this, false, true); !datei.empty())
        ErzeugeVarianteAusDatei(datei, name);
      break;
    case 3:
      neueVarianteMitWertuebernahme(aktiv, name);
      break;
    case 4:
      NeueVarianteAusSchablone(true, name);
      if (TVarForm* neu = AktiveVariante(); neu != nullptr && neu->Anlage() != nullptr)
        for (const auto& [gruppe, klasse] : {std::pair{"HeizwaErme", "THeizwaerme"},
                                             std::pair{"Warmwasserverbraucher", "TWarmwasserverbraucher"},
                                             std::pair{"Wetter", "TWetter"}})
          VerteileVorgabe(neu->Anlage()->findeKomponenteNachKennung(gruppe, klasse, 0, ""));
      break;
    default:
      NeueVarianteAusSchablone(false, name);
      break;
  }
  AktualisiereBedienelemente();
  RegenerateProjectTree();
}

void TMainForm::neueVarianteMitWertuebernahme(TVarForm* aktiv, const std::string& name) {
  TKomponentenPlatz kopie;
  if (aktiv != nullptr && aktiv->Anlage() != nullptr) {
    try {
      kopie = KopiereKomponentenbaum(*aktiv->Anlage(), KomponentenFabrik(), nullptr);
    } catch (const std::exception& fehler) {
      DebugMeldung("Wertuebernahme: keine Kopie der Anlage: " + std::string(fehler.what()));
    }
  }
  const std::string datei = WaehleSchablonendatei(this, false, true);
  if (datei.empty() || !ErzeugeVarianteAusDatei(datei, name)) return;
  TVarForm* neu = AktiveVariante();
  if (!kopie || neu == nullptr || neu->Anlage() == nullptr ||
      kopie->getKennungPtr()->Typ.str() != neu->Anlage()->getKennungPtr()->Typ.str())
    return;
  try {
    const std::string nicht = NichtUebernommenText(
        UebernehmeKomponenten(*kopie, *neu->Anlage(), Zwischenablagedatei(), Zwischenablage()));
    if (!nicht.empty()) MeldungsDialog(nicht, mtInformation, mbOKOnly, 0, mbOK);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
  }
  SetzeFensterhandleRekursiv(neu->Anlage(), neu->Variante().Fenster());
  neu->Variante().AktualisiereVariantenDatei();
  ZeigeVariantenfenster(*neu);
}

void TMainForm::dupliziere(TVarForm& quelle, const std::string& name) {
  if (quelle.Anlage() == nullptr) return;
  if (!NeueVarianteErlaubt()) {
    warneVariantenzahl();
    return;
  }
  TKomponentenPlatz kopie;
  try {
    kopie = KopiereKomponentenbaum(*quelle.Anlage(), KomponentenFabrik(), nullptr);
  } catch (const std::bad_alloc&) {
    MeldungsDialog(_("Nicht genuEgend Stack-Speicher!"), mtWarning, mbOKOnly, 0, mbOK);
  } catch (const std::exception& fehler) {
    MeldungsDialog(Format("%s: %s", {_("Fehler beim Laden"), std::string(fehler.what())}), mtWarning, mbOKOnly, 0,
                   mbOK);
  }
  if (!kopie) {
    MeldungsDialog(_("Variante konnte nicht dupliziert werden!"), mtWarning, mbOKOnly, 0, mbOK);
    return;
  }
  setUpdatesEnabled(false);
  TVarForm* fenster = erzeugeVariantenfenster();
  kopie->getKennungPtr()->Name = name;
  fenster->Variante().SetzeAnlage(kopie.release());
  fenster->Variante().AktualisiereVariantenDatei();
  ZeigeVariantenfenster(*fenster);
  setUpdatesEnabled(true);
  RegenerateProjectTree();
}

void TMainForm::MItemDupliVarianteClick() {
  TVarForm* aktiv = AktiveVariante();
  if (aktiv == nullptr || aktiv->Anlage() == nullptr) return;
  dupliziere(*aktiv, _("Kopie von ") + aktiv->Anlage()->getKennungPtr()->Name.str());
  AktualisiereBedienelemente();
}

void TMainForm::MItemSaveVarianteClick() {
  Variantespeichern1Click();
  AktualisiereBedienelemente();
}

void TMainForm::Variantespeichern1Click() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->Variante().AktualisiereVariantenDatei();
}

std::vector<std::string> TMainForm::waehleVarianten(const std::string& titel) {
  const TMultiSelectDialog auswahl = m_presenter->Module.MultiSelectDialog;
  const Projekt* projekt = manager().AktuellesProjekt();
  if (auswahl == nullptr || projekt == nullptr) {
    DebugMeldung(titel + ": keine Mehrfachauswahl gebunden");
    return {};
  }
  TKomponentenKennung kennung{};
  kennung.Klassengruppe = StandardAnlagengruppe;
  kennung.Klassenname = m_standardklasse;
  const std::unique_ptr<Ladeinfo> gewaehlt(
      auswahl(MitPfadtrenner(projekt->Ordner).c_str(), &kennung, titel.c_str()));
  std::vector<std::string> dateien;
  if (gewaehlt)
    for (int32_t i = 0; i < gewaehlt->GueltigeAnzahl(); ++i) dateien.push_back(gewaehlt->Zeilen[static_cast<size_t>(i)].str());
  return dateien;
}

void TMainForm::MItemOpenVarianteClick() {
  if (!NeueVarianteErlaubt()) {
    warneVariantenzahl();
    return;
  }
  if (manager().AktuellesProjekt() == nullptr) return;
  for (const std::string& datei : waehleVarianten(_("Variante oEffnen"))) {
    if (datei.empty() || offeneVariante(fs::path(datei).filename().string()) != nullptr) continue;
    if (!NeueVarianteErlaubt()) {
      warneVariantenzahl();
      break;
    }
    OeffneVariante(datei);
  }
  AktualisiereBedienelemente();
}

void TMainForm::MItemDeleteVarianteClick() {
  const Projekt* projekt = manager().AktuellesProjekt();
  if (projekt == nullptr) return;
  const std::vector<std::string> gewaehlt = waehleVarianten(_("Variante loEschen..."));
  bool alle = false;
  for (size_t i = gewaehlt.size(); i-- > 0;) {
    const std::string name = fs::path(gewaehlt[i]).filename().string();
    const std::string datei = FileHelper::CombinePath(projekt->Ordner, name);
    std::error_code fehler;
    if (name.empty() || !fs::is_regular_file(datei, fehler)) continue;
    if (!alle) {
      const TMsgDlgButtons knoepfe = i == 0 ? mbYesNoCancel : Knoepfe({mbYes, mbNo, mbCancel, mbYesToAll});
      const int antwort = MeldungsDialog(Format(_("Soll die Variante %s\r\n wirklich geloEscht werden?"), {name}),
                                         mtWarning, knoepfe, 0, mbNo);
      if (antwort == mrCancel) break;
      if (antwort == mrNo) continue;
      alle = antwort == mrYesToAll;
    }
    if (TVarForm* offen = offeneVariante(name)) offen->SchliesseOhneFrage();
    fs::remove(datei, fehler);
    fs::remove(FileHelper::CombinePath(projekt->Ordner, NameOhneEndung(name) + ".erg"), fehler);
  }
  AktualisiereBedienelemente();
  RegenerateProjectTree();
}

void TMainForm::WirtschaftBtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->Wirtschaftlichkeit1Click();
}

void TMainForm::EnEVBtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->MI_EnEVClick();
}

void TMainForm::AdvGlowBtnPraesentationClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->Kurzfassung1Click();
}

void TMainForm::btn_basicLongClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->Ausfhrlich1Click();
}

void TMainForm::btn_basicAuslegungshilfeClick() {
  TVarForm* aktiv = AktiveVariante();
  if (aktiv != nullptr && aktiv->Anlage() != nullptr) aktiv->Anlage()->zeigeAuslegungshilfe();
}

void TMainForm::btn_basicPictavoClick() {
  MeldungsDialog(_("ist fuEr basic oder pro noch zu implementieren"), mtInformation, mbOKOnly, 0, mbOK);
}

void TMainForm::ClimateBtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->ClimateBtnClick();
}

void TMainForm::DHWBtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->DHWBtnClick();
}

void TMainForm::HeizwaermebedarfBtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->HeizwaermebedarfBtnClick();
}

void TMainForm::MDatenimportClick() {
  TVarForm* aktiv = AktiveVariante();
  if (aktiv == nullptr || aktiv->Anlage() == nullptr) return;
  int32_t code = -299;
  aktiv->Anlage()->showdialog(code, nullptr);
  if (code >= 1000 && code <= 1999) aktiv->Variante().SetzeErgebnisseGueltig(false);
  if (code > 999) {
    aktiv->SetzeGeaendert(true);
    aktiv->Variante().PruefeRechenbereit();
    aktiv->AktualisiereAnlagenansicht();
  }
}

void TMainForm::VerteileVorgabe(TAbstractKomp* vorgabe) {
  if (vorgabe == nullptr || m_vorgabenSchalter->isChecked()) return;
  const std::string datei = Zwischenablagedatei();
  try {
    KopiereKomponente(*vorgabe, datei, Zwischenablage());
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  const TAbstractKomp* eigeneAnlage = WurzelKomponente(vorgabe);
  for (TVarForm* fenster : Variantenfensterliste()) {
    if (fenster->Anlage() != eigeneAnlage) fenster->ErsetzeVorgabe(vorgabe, datei);
    fenster->Variante().SetzeErgebnisseGueltig(false);
  }
}

void TMainForm::LadeKomponentendatei(const std::string& datei, TFensterHandleRef fenster,
                                     TKomponentenPlatz& komponente) {
  ::LadeKomponentendatei(datei, fenster, komponente);
}

void TMainForm::AnlagendialogbtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->AnlagendialogbtnClick();
}

void TMainForm::AnlagenauswahlBtnClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->systemauswahl1Click();
}

void TMainForm::AdvGlowBtnsimulationClick() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->rechnbtnClick();
}
