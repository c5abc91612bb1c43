// anlagenjahr.h: a system as the program runs it, made through the module
// manager from the built plug-ins on the shipped weather, with its year in
// 6-minute steps with hourly rows and its hourly quick run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/modulbindung.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"

class AnlagenJahr : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    Pfade().Dllpfad = std::string(QUEL_PROGRAMM_DIR) + "/dlls/";
    Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
    ASSERT_TRUE(BindeModulDlls(m_bindung));
    m_bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, m_bindung.Modmanager, m_bindung.Morcommon, nullptr);
    m_gebunden = true;
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);  // before the libraries holding its code close
    if (m_gebunden) m_bindung.freedllverwaltung();
    GibModulDllsFrei(m_bindung);
    Pfade().Dllpfad.clear();
    Pfade().Wetterpfad.clear();
    BrennstoffUmgebung::TearDown();
  }

  // A new system in place of the one before.
  TAbstractKomp& neueAnlage(const char* klasse = "Tsatypa", const char* name = "Typ A") {
    GibKomponenteFrei(m_anlage);
    m_bindung.getobj("Solaranlagen", klasse, &m_anlage);
    if (m_anlage == nullptr) throw std::runtime_error(std::string(klasse) + " nicht erzeugt");
    m_anlage->init(true, name, nullptr, nullptr, 0, 0);
    return *m_anlage;
  }
  TAbstractKomp& platz(size_t i) { return *m_anlage->getUnterkomponenten()[i]; }
  // A run without a message or an error of the system's tree.
  void keineMeldungen() {
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    TFehlerliste fehler;
    m_anlage->sammleFehler(&fehler);
    for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  }
  // A component of another class (made as `gruppe`, `klasse`) put into
  // place `i` of the system is refused with the place named; the place
  // keeps what it held.
  void erwarteFremdeKlasseAbgelehnt(TAbstractKomp& anlage, size_t i, const char* gruppe = "WWspbiv",
                                    const char* klasse = "TWWspbiv") {
    TAbstractKomp* fremd = nullptr;
    m_bindung.getobj(gruppe, klasse, &fremd);
    ASSERT_NE(fremd, nullptr);
    fremd->init(true, "Fremd", nullptr, nullptr, 0, 0);
    TAbstractKomp* alt = anlage.getUnterkomponenten()[i].get();
    try {
      anlage.ersetzeKomponente(alt, fremd);
      ADD_FAILURE() << "no exception";
      fremd = nullptr;
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerUnterkomponenteNichtLadbar);
      EXPECT_NE(std::string(e.what()).find("Platz " + std::to_string(i + 1)), std::string::npos) << e.what();
    }
    GibKomponenteFrei(fremd);
    EXPECT_EQ(anlage.getUnterkomponenten()[i].get(), alt);
  }
  double jahr(TAbstractKomp& k, const char* kurzname) {
    const Ergrec* e = k.findeErgrecKurz(kurzname);
    if (e == nullptr) ADD_FAILURE() << "kein Ergebnis " << kurzname;
    return e ? e->Jahr : 0.0;
  }
  double quotient(TAbstractKomp& k, const char* kurzname) {
    const Ergrec* e = k.findeErgrecKurz(kurzname);
    return e && e->Jahr2 > 0 ? e->Jahr / e->Jahr2 : 0.0;
  }
  // A fraction's ratio lies in [0, 1] in every month that has a reference;
  // the months' ratios, January first, for the test's output.
  std::string erwarteAnteilInJedemMonat(TAbstractKomp& k, const char* kurzname) {
    const Ergrec* e = k.findeErgrecKurz(kurzname);
    if (e == nullptr) {
      ADD_FAILURE() << "kein Ergebnis " << kurzname;
      return {};
    }
    std::string monate;
    for (size_t m = 0; m < 12; ++m) {
      const double bezug = e->Monat2[m];
      if (!(bezug > 0.0)) continue;
      const double anteil = e->Monat[m] / bezug;
      EXPECT_GE(anteil, 0.0) << kurzname << " in month " << m + 1;
      EXPECT_LE(anteil, 1.0) << kurzname << " in month " << m + 1;
      monate += (monate.empty() ? "" : " ") + std::to_string(anteil);
    }
    return monate;
  }

  // A year in 6-minute steps with hourly rows; the result file's text.
  std::string minutenjahr() {
    bool bereit = true;
    m_anlage->vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    m_anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Schritt = 6;
    lauf.Ausgabeintervall = 60;
    m_anlage->simuliere(lauf);
    return strom.str();
  }
  // The hourly quick run as the variant drives it, without output.
  // `jeStunde` is called after each hour.
  Kurzbilanz stundenjahr(const std::function<void()>& jeStunde = {}) {
    bool bereit = true;
    m_anlage->vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    m_anlage->initrechne(true, nullptr);
    TSimZeit zeit;
    SetzeMinute(0, zeit);
    zeit.Schritt = 60;
    Kurzbilanz summe{};
    for (int32_t stunde = 0; stunde < 8760; ++stunde) {
      m_anlage->kurzrechne(zeit, &summe);
      if (jeStunde) jeStunde();
      NaechsterSchritt(zeit);
    }
    return summe;
  }
  // The largest arrow of a filled energy-flow schema is its maxarrowwidth wide.
  static void erwarteVollenPfeil(pugi::xml_node wurzel) {
    double breiteste = 0.0;
    for (pugi::xml_node pfeil : wurzel.child("objects").children("arrow"))
      breiteste = std::max(breiteste, pfeil.attribute("width").as_double());
    EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
  }
  // Every step value of the tree, in tree order.
  static void sammleWerte(TAbstractKomp& k, std::vector<double>& werte) {
    for (const auto& e : k.getErgrecListe()) {
      werte.push_back(e->Wert);
      werte.push_back(e->Wert2);
    }
    for (const TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) sammleWerte(*platz, werte);
  }
  // The step values of a 1-minute pass at noon of a sunny day (the 181st)
  // after a morning in 6-minute steps, every pass computing the whole
  // system, with the step-state store at work as in the year loop. With
  // `wiederholt` a 6-minute pass over the same minute comes first and is
  // discarded, as the year loop discards a pass that asked for fine steps.
  std::vector<double> mittag(TStdSA& anlage, bool wiederholt) {
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    anlage.initrechne(true, nullptr);
    anlage.sperreFeinschritt(true);
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(anlage);
    TSimZeit zeit;
    SetzeMinute(180 * 1440 + 6 * 60, zeit);
    zeit.Schritt = 6;
    while (zeit.MinuteDesTages < 12 * 60) {
      zustand.Vorbereiten(zeit.Zaehler);
      anlage.rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
    std::vector<double> erste;
    if (wiederholt) {
      zustand.Vorbereiten(zeit.Zaehler);
      anlage.rechne(zeit, nullptr);
      sammleWerte(anlage, erste);
    }
    zustand.Vorbereiten(zeit.Zaehler);
    zeit.Schritt = 1;
    anlage.rechne(zeit, nullptr);
    std::vector<double> werte;
    sammleWerte(anlage, werte);
    if (wiederholt) {
      EXPECT_NE(werte, erste) << "the 6-minute pass differs from the 1-minute one";
    }
    return werte;
  }

  // The collector values of the energy balance (exchange id 7) of a system
  // whose solar circuit holds two loops, after its year: each the sum of
  // the loops' values under their detail names; the balance comes back.
  TEnergiebilanz erwarteKreissummen(TStdSA& anlage) {
    TEnergiebilanz w{};
    anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
    const auto summe = [&](const char* kurzname, bool kollektor) {
      double s = 0.0;
      for (TAbstractKomp* k : {anlage.getkollektorkreis1_obj(), anlage.getkollektorkreis2_obj()}) {
        std::string schluessel;
        k->getDetailschluessel(schluessel);
        TAbstractKomp& quelle = kollektor ? *k->getUnterkomponenten().front() : *k;
        s += jahr(quelle, KomponentenBezeichnung(kurzname, schluessel, k->getDetailindex()).c_str());
      }
      return s;
    };
    EXPECT_DOUBLE_EQ(w[6], summe("E-KK", false));
    EXPECT_DOUBLE_EQ(w[0], summe("G Bezug, Versch.", true));
    EXPECT_DOUBLE_EQ(w[1], summe("WV-Koll opt", true));
    EXPECT_DOUBLE_EQ(w[2], summe("WV-Koll therm", true));
    EXPECT_DOUBLE_EQ(w[4], summe("WV-Koll Rohrinnen", true));
    EXPECT_DOUBLE_EQ(w[5], summe("WV-Koll RohrauSZen", true));
    EXPECT_DOUBLE_EQ(w[3], w[6] + w[5] + w[4]);
    EXPECT_GT(w[6], 0.0);
    return w;
  }

  // Two runs of one system give the same result file; else the header and
  // the rows where they part are shown.
  static void erwarteGleichenLauf(const std::string& erste, const std::string& zweite) {
    EXPECT_TRUE(zweite == erste) << "the second run differs";
    if (zweite == erste) return;
    size_t i = 0;
    while (i < erste.size() && i < zweite.size() && erste[i] == zweite[i]) ++i;
    const size_t a = erste.rfind('\n', i);
    ADD_FAILURE() << erste.substr(0, erste.find('\n')) << "\n" << erste.substr(a, 400) << "\n----\n" << zweite.substr(a, 400);
  }
  // Rows of a result file: the lines after the three header lines.
  static size_t zeilen(const std::string& datei) {
    std::vector<std::string> z;
    std::istringstream text(datei);
    for (std::string zeile; std::getline(text, zeile);) z.push_back(zeile);
    for (size_t i = 0; i < z.size(); ++i)
      if (z[i].rfind("Datum\tUhrzeit", 0) == 0) return z.size() - i - 3;
    return 0;
  }

  TAbstractKomp* m_anlage = nullptr;
  TModulBindung m_bindung;

 private:
  bool m_gebunden = false;
};
