// The fixture of the dialog-base tests: user folders, fuels database and
// units table in a temporary folder (brennstoffumgebung.h), messages
// recorded and answered from a queue, the English number format; a window
// that records what a dialog hands it; a small component with a parameter
// block and one result record, and dialogs on it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/urkomp.h"
#include "foundation/komponenten/variantenfenster.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/parameterdlggross.h"

// What a variant window is asked by a dialog.
class TTestFenster : public TVariantenfenster {
 public:
  std::string Variantendatei() const override { return "Test.var"; }
  void MeldeKlimadatei(const std::string& name) override { Klimadateien.push_back(name); }
  void BeginneAltformatliste() override {}
  void MeldeAltformat(const std::string&) override {}
  void BeendeAltformatliste() override {}
  void UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) override { Auswahlen.push_back(auswahl); }
  std::vector<TParameterAuswahl> Auswahlen;
  std::vector<std::string> Klimadateien;  // as the weather reported them
};

struct TDlgTestParameter {
  int32_t Kopf = 0;
  double Wert = 0.0;
  double Temperatur = 0.0;
};

class TDlgTestKomp : public TUrKomp {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TUrKomp::init(voll, name, fenster, owner, x, y);
    Parameterblock = &Parameter;
    Kennung.Parametergroesse = sizeof Parameter;
    auto e = std::make_unique<Ergrec>();
    e->Langname = "Leistung";
    e->Kurzname = "P";
    e->Einheit = 1;
    e->Ausgabe = ErgrecAusgeben;
    m_ergrecs.push_back(std::move(e));
    if (!voll) return;
    Kennung.Klassengruppe = "Test";
    Kennung.Klassenname = "TDlgTestKomp";
    Kennung.Auswaehlbar = 1;
    Kennung.Hersteller = "A/B";
    Kennung.Typ = "x.y";
    Parameter = {7, 1.2345, 60.0};
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void SchreibeBericht(pugi::xml_node&) override {}
  // Hangs a component into the next place.
  void Haenge(TAbstractKomp* k) { fuegeUnterkomponenteHinzu(k); }
  TDlgTestParameter Parameter;
};

// The name in Edit1 and two numeric edits on the parameters; with `runden`
// its getdata rounds the value to two decimals.
class TTestDlg : public TParameterDlggross {
 public:
  explicit TTestDlg(bool runden = false) : m_runden(runden) {
    NE_Wert = neues("NE_Wert", "Wert");
    NE_Temperatur = neues("NE_Temperatur", "Temperatur");
    FormCreate();
  }
  TDlgTestKomp& K() const { return static_cast<TDlgTestKomp&>(*Komponente()); }
  void setdata() override {
    Edit1->setText(QString::fromStdString(K().getKennungPtr()->Name.str()));
    setNeditData(*NE_Wert, QUEL_FELDBEZUG(K().Parameter.Wert), 1.0, 0.0, 0.0);
    setNeditData(*NE_Temperatur, QUEL_FELDBEZUG(K().Parameter.Temperatur), 1.0, 0.0, 0.0);
  }
  void getdata() override {
    K().getKennungPtr()->Name = Edit1->text().toStdString();
    getNeditData(*NE_Wert, QUEL_FELDBEZUG(K().Parameter.Wert), 1.0, 0.0, 0.0);
    if (m_runden) K().Parameter.Wert = std::round(K().Parameter.Wert * 100.0) / 100.0;
    getNeditData(*NE_Temperatur, QUEL_FELDBEZUG(K().Parameter.Temperatur), 1.0, 0.0, 0.0);
  }
  TNEdit* NE_Wert = nullptr;
  TNEdit* NE_Temperatur = nullptr;

 private:
  TNEdit* neues(const char* name, const char* beschriftung) {
    auto* edit = new TNEdit;
    edit->setObjectName(name);
    edit->SetALabTxt(new QLabel(beschriftung, edit));
    fuegeParameterHinzu(edit);
    return edit;
  }
  bool m_runden;
};

class DlgUmgebung : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    Pfade().Temppfad = pfad("temp/");  // the program makes its temporary folder at start
    std::filesystem::create_directories(Pfade().Temppfad);
    std::filesystem::create_directories(pfad("bibliothek"));
    komponente.init(true, "Teil", &fenster, nullptr, 0, 0);
    TVerwaltungsrec verwaltung{};
    komponente.getVerwaltungsrec(verwaltung);
    verwaltung.Ordner = pfad("bibliothek/");
    komponente.setVerwaltungsrec(verwaltung);
  }
  void TearDown() override {
    Pfade().Temppfad.clear();
    Pfade().Qualitaetsmodus = false;
    Pfade().Parametervariation = false;
    Pfade().Variationsdatei.clear();
    BrennstoffUmgebung::TearDown();
  }

  // Shows the dialog as the opener of a test would, does what `aktion`
  // does and answers the result code (0 while the dialog is still open).
  template <typename Aktion>
  static int zeige(TParameterDlggross& dialog, Aktion aktion) {
    dialog.show();
    aktion();
    return dialog.isVisible() ? 0 : dialog.result();
  }
  static void tippe(TNEdit& edit, const char* text) { edit.setText(text); }

  TTestFenster fenster;
  TDlgTestKomp komponente;
};
