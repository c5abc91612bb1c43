// updatetestumgebung.h: the update check in a test folder, asking the test
// server, with windows that record what they were asked and accept or
// decline as told.
#pragma once

#include <exception>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/update/update.h"
#include "app/update/updatepruefungen.h"
#include "app/update/tests/testschluessel.h"
#include "app/update/tests/testserver.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/tests/benutzerumgebung.h"

// Answers an offer with Annehmen and keeps what it was handed, so a test sets the answer first,
// runs the check and then reads the vectors. A file to be opened is only noted: nothing starts and
// the test program goes on.
struct AufzeichnendeOberflaeche : TUpdateOberflaeche {
  bool BieteAn(const std::string& titel, const std::string& infoUrl, const std::string&, const std::string&) override {
    Angebote.push_back(titel);
    InfoUrls.push_back(infoUrl);
    return Annehmen;
  }
  // On a thread of its own, as in the program.
  void Warte(TWarteart art, const std::function<void()>& arbeit, TLadestand*) override {
    Wartearten.push_back(art);
    // An exception that leaves a thread's function ends the whole program, so it is carried over
    // here and thrown again on the caller's thread after the join. Warte thus returns only once
    // the work is done, and results the work wrote by reference can then be read.
    std::exception_ptr fehler;
    std::thread([&] {
      try {
        arbeit();
      } catch (...) {
        fehler = std::current_exception();
      }
    }).join();
    if (fehler) std::rethrow_exception(fehler);
  }
  void ZeigeAenderungen(INubDataBase& updater, double datum) override {
    for (const auto& produkt : updater.GeaenderteProdukte(datum)) Geaendert.push_back(produkt->Produktname);
  }
  void OeffneUndBeende(const std::string& datei) override { Geoeffnet = datei; }

  bool Annehmen = false;
  std::vector<std::string> Angebote;
  std::vector<std::string> InfoUrls;
  std::vector<TWarteart> Wartearten;
  std::vector<std::string> Geaendert;
  std::string Geoeffnet;
};

class UpdateUmgebung : public BenutzerUmgebung {
 protected:
  // The server and the key are members, so they exist before this runs and can supply the address
  // and the public key. The database settings are saved before the file name is changed, because
  // TearDown puts them back.
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    TPfade& p = Pfade();
    p.Sprache = "deu";
    p.Konfigurator.ExeProgrammName = "quelpro";
    p.Konfigurator.url_Firma = "https://www.quelvo.example";
    p.Konfigurator.UpdateURL = server.Adresse("/update.php");
    p.Konfigurator.UpdateSchluessel = schluessel.Oeffentlich();
    m_vorherDatenbank = p.Datenbank;
    p.Datenbank.Datenbankdatei = pfad("keine.sdf");
    ini = ProgrammIniDatei();
    IniSchreibeInteger(ini, "Update", "UpdateTimeout", 5);
  }
  void TearDown() override {
    Pfade().Datenbank = m_vorherDatenbank;
    Pfade().Konfigurator.UpdateSchluessel.clear();
    BenutzerUmgebung::TearDown();
  }

  // The service's answer with these elements.
  static std::string antwort(const std::map<std::string, std::string>& elemente) {
    // The values go in unescaped, so one with an ampersand or an angle bracket has to come already
    // escaped.
    std::string text = "<?xml version=\"1.0\"?><update>";
    for (const auto& [name, wert] : elemente) text += "<" + name + ">" + wert + "</" + name + ">";
    return text + "</update>";
  }
  void antworte(const std::map<std::string, std::string>& elemente) {
    server.Setze("/update.php", {200, antwort(elemente)});
  }
  TUpdateKontext kontext(bool beenden = false) {
    // The close question is answered with `beenden` and counted, so a test can tell a refused
    // close from one that was never asked.
    return {oberflaeche, [this, beenden] {
              ++schliessfragen;
              return beenden;
            },
            "2.1"};
  }
  std::vector<std::string> meldungstexte() const {
    std::vector<std::string> texte;
    for (const TMeldung& m : meldungen.Meldungen) texte.push_back(m.Text);
    return texte;
  }

  TestServer server;
  TestSchluessel schluessel;  // the maker's, as the installation's settings name it
  AufzeichnendeOberflaeche oberflaeche;
  std::string ini;
  int schliessfragen = 0;

 private:
  TDatabaseConfig m_vorherDatenbank;
};
