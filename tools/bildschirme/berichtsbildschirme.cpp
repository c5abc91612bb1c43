#include "tools/bildschirme/berichtsbildschirme.h"

#include "app/variation/dlg/variationform.h"

#include <QApplication>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/bilanz/dlg/bilanzdlg.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/fenster/vorschau/druckobjekt.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "app/vergleich/dlg/variantenvergleichdlg.h"
#include "app/projekte/projektmanager.h"
#include "app/renderer/berichtlayout.h"
#include "app/renderer/berichtmaler.h"
#include "app/renderer/berichtsatz.h"
#include "app/renderer/tests/pdftext.h"
#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtdaten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/ui/brennstoffe/wirtpardlg.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/enevanbindung.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevbericht.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "tools/bildschirme/bildschirme.h"

namespace fs = std::filesystem;

namespace {

// The values of the entries of that name in the report's rows.
std::vector<std::string> werte(const TZeilenList& zeilen, const std::string& name) {
  std::vector<std::string> ergebnis;
  for (int i = 0; i < zeilen.Count(); ++i)
    for (int e = 0; e < zeilen.Zeile(i).Anzahl(); ++e)
      if (zeilen.Zeile(i).Name(e) == name) ergebnis.push_back(zeilen.Zeile(i).Wert(e));
  return ergebnis;
}

// The report display of the screens: renders each report into a PDF beside
// the pictures, named after its layout, checks with pdftotext that the texts
// the report names came through, and shows the preview window on the last one.
class TPdfAblage : public TBerichtanzeige {
 public:
  TPdfAblage(TBildschirmAufnahme& aufnahme, QWidget& eltern) : m_aufnahme(aufnahme), m_eltern(eltern) {}

  // Texts that must stand in the next report's PDF, by entry name (values of
  // those entries) or as they are.
  std::vector<std::string> Eintraege, Texte;
  // Texts that must not stand in it.
  std::vector<std::string> Verboten;
  bool MitVorschau = false;
  // The PDF's name without ".pdf"; empty: the layout's.
  std::string Dateiname;
  // What went wrong with the reports shown, for a caller that catches the
  // exceptions itself (a command of a window).
  std::string Fehler;

  bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
    try {
      return zeige(auftrag);
    } catch (const std::exception& e) {
      Fehler = e.what();
      throw;
    }
  }

 private:
  bool zeige(const TBerichtauftrag& auftrag) {
    TPrintObject druck;
    druck.SetXmlDatei(auftrag.XmlDatei);
    druck.SetProjektdatei(auftrag.Projektdatei);
    druck.SetExportordner(auftrag.Exportordner);
    druck.SetVariantenname(auftrag.Variantenname);
    druck.LadeXml();
    const std::string pdf =
        m_aufnahme.Ablage((Dateiname.empty() ? DateinameOhneEndung(auftrag.Projektdatei) : Dateiname) + ".pdf");
    TBerichtsatz satz(LadeBerichtLayout(auftrag.Projektdatei), druck.Zeilen());
    if (!SchreibePdf(satz, pdf)) throw std::runtime_error(pdf + " kann nicht geschrieben werden");
    std::printf("bildschirme: %s\n", pdf.c_str());

    std::vector<std::string> erwartet = Texte;
    for (const std::string& eintrag : Eintraege)
      for (const std::string& w : werte(druck.Zeilen(), eintrag)) erwartet.push_back(w);
    const std::string text = PdfText(pdf);
    for (const std::string& t : erwartet)
      if (text.find(t) == std::string::npos) throw std::runtime_error(pdf + " enthaelt \"" + t + "\" nicht");
    for (const std::string& t : Verboten)
      if (text.find(t) != std::string::npos) throw std::runtime_error(pdf + " enthaelt \"" + t + "\"");

    if (MitVorschau) {
      const std::string vorschau = druck.ErstelleVorschau();
      if (vorschau.empty()) throw std::runtime_error("keine Vorschau von " + auftrag.XmlDatei);
      TFMPreview fenster(druck, &m_eltern);
      fenster.SetVorschaudatei(vorschau);
      fenster.SetKnoepfe(druck.Knoepfe());
      fenster.setWindowState(Qt::WindowNoState);
      fenster.resize(1100, 820);
      m_aufnahme.Bild(fenster);
      fs::remove(vorschau);
    }
    return true;
  }

  TBildschirmAufnahme& m_aufnahme;
  QWidget& m_eltern;
};

}  // namespace

void Berichtsbildschirme(TMainForm& f, TBildschirmAufnahme& a) {
  const Projekt& projekt = *f.GibProjektManager()->AktuellesProjekt();
  TVarForm* fenster = f.AktiveVariante();
  // A whole year's run once more (an entry before may have run a single
  // day, with the temperatures shown every hour), so that its economy
  // transfer fills the block the report shows.
  if (auto* visualisierung = fenster->findChild<QToolButton*>("SBvisualisierung");
      visualisierung && visualisierung->isChecked())
    visualisierung->click();
  fenster->rechnbtnClick();
  TAbstractKomp& anlage = *fenster->Variante().Anlage();

  TPdfAblage ablage(a, f);
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&ablage);
  try {
    // The documentation through the variant window's command: the frame
    // with the title page, every component's section and the results
    // chapter with the run's records and their annual values.
    {
      ablage.Eintraege = {"alles.Titel", "Ergebnisse.Titel", "Ergebnisse.TJahr", "Ergebnisse.Jahr"};
      ablage.Texte = {projekt.Name};
      fs::remove(a.Ablage("Planerunterlagen.pdf"));
      fenster->Ausfhrlich1Click();
      if (!ablage.Fehler.empty()) throw std::runtime_error(ablage.Fehler);
      if (!fs::is_regular_file(a.Ablage("Planerunterlagen.pdf"))) throw std::runtime_error("keine Dokumentation");
    }
    // The presentation report of the run through the variant window's
    // command (valid results: it asks nothing), with the figures it must show.
    {
      const TBerichtDaten daten(*fenster->Variante().FuelleMainInfo());
      ablage.Eintraege = {};
      ablage.Texte = {_("Ergebnisse"), Trim(fenster->Variante().Simulationszeitraumtext()), daten.DeckungWWText(),
                      daten.EKollektorkreisText(), daten.ZusatzenergieText()};
      // With the energy-flow page and the glossary, which the program leaves
      // out unless [Drucken] Energiebilanzschema is set, so that the schema
      // can be looked at.
      ablage.Texte.push_back(_("Energiebilanzschema"));
      ablage.Texte.push_back(_("Glossar"));
      fs::remove(a.Ablage("Kurzbericht.pdf"));
      const std::string ini = ProgrammIniDatei();
      const std::string mitSchema = IniLiesString(ini, "Drucken", "Energiebilanzschema", "0");
      IniSchreibeString(ini, "Drucken", "Energiebilanzschema", "1");
      fenster->Kurzfassung1Click();
      IniSchreibeString(ini, "Drucken", "Energiebilanzschema", mitSchema);
      if (!ablage.Fehler.empty()) throw std::runtime_error(ablage.Fehler);
      if (!fs::is_regular_file(a.Ablage("Kurzbericht.pdf"))) throw std::runtime_error("kein Praesentationsbericht");
    }
    // The economy report on the figures of the example's run, through the
    // economy dialog's report button (on a copy of the block).
    auto* system = SelbstAls<TStdSA>(&anlage);
    if (system == nullptr) throw std::runtime_error("das Beispiel hat keinen Systemdatenblock");
    TSystemdaten block = system->Systemdatenblock();
    TWirtParDlg wirtschaft(&f, anlage, block, projekt);
    wirtschaft.FormShow();
    ablage.Eintraege = {"Tabelle.WertF"};
    ablage.Texte = {"Kapitalwert:", "Amortisationszeit:"};
    ablage.MitVorschau = true;
    fs::remove(a.Ablage("Economy.pdf"));
    wirtschaft.BerichtClick();
    if (!ablage.Fehler.empty()) throw std::runtime_error(ablage.Fehler);
    if (!fs::is_regular_file(a.Ablage("Economy.pdf"))) throw std::runtime_error("kein Wirtschaftlichkeitsbericht");
  } catch (...) {
    SetzeBerichtanzeige(vorher);
    throw;
  }
  SetzeBerichtanzeige(vorher);
}

namespace {

// The report of a window's print command as PDF through the screens' report
// display, which checks the entries and texts given.
void druckeBericht(TMainForm& f, TBildschirmAufnahme& a, const std::vector<std::string>& eintraege,
                   const std::vector<std::string>& texte, const std::function<void()>& drucken, const char* pdf) {
  TPdfAblage ablage(a, f);
  ablage.Eintraege = eintraege;
  ablage.Texte = texte;
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&ablage);
  try {
    drucken();
  } catch (...) {
    SetzeBerichtanzeige(vorher);
    throw;
  }
  SetzeBerichtanzeige(vorher);
  if (!fs::is_regular_file(a.Ablage(pdf))) throw std::runtime_error(std::string("kein Bericht ") + pdf);
}

}  // namespace

void Bilanzbericht(TMainForm& f, TBildschirmAufnahme& a, TBilanzDlg& dialog) {
  druckeBericht(f, a, {"Tabelle.Titel", "Grafik.SankeyTitel"}, {"Nutzungsgrad", "Bilanzfehler"},
                [&] { dialog.drucken1Click(); }, "Bilanz.pdf");
}

void Vergleichsbericht(TMainForm& f, TBildschirmAufnahme& a, Tvariantenvergleichdlg& dialog) {
  druckeBericht(f, a, {"Tabelle.Titel", "Tabelle.Zwischentitel2", "Tabelle.Zwischentitel3"},
                {_("Standort"), _("Volumen")}, [&] { dialog.drucken1Click(); }, "VariantenVergleich.pdf");
}

void Variationsbericht(TMainForm& f, TBildschirmAufnahme& a, TVariationform& form) {
  TPdfAblage ablage(a, f);
  ablage.Eintraege = {"Tabelle.Titel"};
  ablage.Texte = {"Nutzungsgrad"};
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&ablage);
  try {
    form.Druckansicht1Click();
  } catch (...) {
    SetzeBerichtanzeige(vorher);
    throw;
  }
  SetzeBerichtanzeige(vorher);
  if (!ablage.Fehler.empty()) throw std::runtime_error(ablage.Fehler);
  if (!fs::is_regular_file(a.Ablage("Variationsbericht.pdf")))
    throw std::runtime_error("der Variationsbericht entsteht nicht");
}

void EnEVBerichtbildschirm(TMainForm& f, TBildschirmAufnahme& a) {
  const Projekt& projekt = *f.GibProjektManager()->AktuellesProjekt();
  TAbstractKomp& anlage = *f.AktiveVariante()->Variante().Anlage();
  if (!EnEVMoeglich(anlage)) throw std::runtime_error("das Beispiel erlaubt keine EnEV-Berechnung");
  EnEVModell modell(ErfasseEnEVSolaranlage(anlage), EnEVStandardparameter());
  modell.Standard().rechne();
  modell.Planung().rechne();
  modell.Simulation().bereiteVor();
  if (modell.Simulation().Vorbereitungsfehler())
    throw std::runtime_error("EnEV-Simulation: " + modell.Simulation().Fehlertext());
  modell.Simulation().simuliere();
  if (!modell.Simulation().ErgebnisseGueltig()) throw std::runtime_error("die EnEV-Simulation ist ungueltig");

  TPdfAblage ablage(a, f);
  ablage.Eintraege = {"Hauptergebnisse.wert1", "Hauptergebnisse.wert3", "Randbedingungen2.wert2"};
  ablage.Texte = {"Ermittlung des Solarertrags", "Klimadaten"};
  ablage.MitVorschau = true;
  fs::remove(a.Ablage("Enev.pdf"));
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&ablage);
  try {
    EnEVBericht(projekt).zeigeBericht(modell);
  } catch (...) {
    SetzeBerichtanzeige(vorher);
    throw;
  }
  SetzeBerichtanzeige(vorher);
  if (!ablage.Fehler.empty()) throw std::runtime_error(ablage.Fehler);
  if (!fs::is_regular_file(a.Ablage("Enev.pdf"))) throw std::runtime_error("kein EnEV-Bericht");
}

void Praesentationsbericht(TMainForm& f, TBildschirmAufnahme& a, const std::string& schablone,
                           const std::string& name, const std::string& pdf) {
  const std::string datei = MitPfadtrenner(Pfade().Schablonenpfad) + schablone + ".var";
  if (!IstDatei(datei)) throw std::runtime_error("keine Schablone " + datei);
  TVarForm* beispiel = f.AktiveVariante();
  if (!f.ErzeugeVarianteAusDatei(datei, name)) throw std::runtime_error("keine Variante aus " + datei);
  TVarForm* fenster = f.AktiveVariante();
  if (fenster == nullptr || fenster == beispiel) throw std::runtime_error("kein Fenster der Variante " + name);
  const auto schliesse = [&] {
    fenster->parentWidget()->close();
    QApplication::processEvents();
    if (beispiel != nullptr) beispiel->parentWidget()->setFocus();
  };
  TPdfAblage ablage(a, f);
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&ablage);
  try {
    fenster->Variante().SetzeGanzjahreslauf();
    if (!fenster->Variante().Simuliere()) throw std::runtime_error("die Variante " + name + " rechnet nicht");
    const TBerichtDaten daten(*fenster->Variante().FuelleMainInfo());
    ablage.Texte = {_("Ergebnisse"), Trim(fenster->Variante().Simulationszeitraumtext()),
                    daten.EKollektorkreisText()};
    // A test-report number not known is left out, never written bare.
    ablage.Verboten = {"Nr.: und", "Nr.: Nr."};
    ablage.Dateiname = pdf;
    ablage.MitVorschau = true;
    fs::remove(a.Ablage(ablage.Dateiname + ".pdf"));
    fenster->Kurzfassung1Click();
    if (!ablage.Fehler.empty()) throw std::runtime_error(ablage.Fehler);
    if (!fs::is_regular_file(a.Ablage(ablage.Dateiname + ".pdf")))
      throw std::runtime_error("kein Praesentationsbericht von " + name);
  } catch (...) {
    SetzeBerichtanzeige(vorher);
    schliesse();
    throw;
  }
  SetzeBerichtanzeige(vorher);
  schliesse();
}

std::vector<TBildschirm> BerichtBildschirme() {
  return {
      {"TFMPreview", [](TMainForm& f, TBildschirmAufnahme& a) { Berichtsbildschirme(f, a); }},
      {"EnEVBericht", [](TMainForm& f, TBildschirmAufnahme& a) { EnEVBerichtbildschirm(f, a); }},
  };
}
