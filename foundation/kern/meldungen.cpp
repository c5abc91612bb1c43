#include "foundation/kern/meldungen.h"
#include "foundation/kern/threadmeldungen.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/warteanzeige.h"

namespace {

TKonsolenMeldungen& konsole() {
  static TKonsolenMeldungen ausgabe;
  return ausgabe;
}

std::atomic<TMeldungsAusgabe*>& aktuelleAusgabe() {
  static std::atomic<TMeldungsAusgabe*> ausgabe{&konsole()};
  return ausgabe;
}

// The thread that loads the library is the program's main thread.
const std::thread::id hauptThread = std::this_thread::get_id();

thread_local TMeldungsAusgabe* threadAusgabe = nullptr;

std::mutex& konsolenSperre() {
  static std::mutex sperre;
  return sperre;
}

// Runs `zeige` on the output this thread may use.
template <typename F>
auto mitAusgabe(F&& zeige) {
  if (threadAusgabe != nullptr) return zeige(*threadAusgabe);
  if (std::this_thread::get_id() == hauptThread) {
    const TWartenBeiseite beiseite;
    return zeige(*aktuelleAusgabe().load());
  }
  std::lock_guard<std::mutex> sperre(konsolenSperre());
  return zeige(static_cast<TMeldungsAusgabe&>(konsole()));
}

const char* artText(TMsgDlgType art) {
  switch (art) {
    case mtWarning: return "Warnung";
    case mtError: return "Fehler";
    case mtInformation: return "Information";
    case mtConfirmation: return "Frage";
    case mtCustom: break;
  }
  return "Meldung";
}

}  // namespace

int ErgebnisVonKnopf(TMsgDlgBtn knopf) {
  switch (knopf) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: break;
  }
  return mrNone;
}

// Messages may carry texts of files (names of components, comments).
int TKonsolenMeldungen::Zeige(const TMeldung& meldung) {
  std::fprintf(stderr, "[%s] %s\n", Uebersetze(artText(meldung.Art)).c_str(), OhneSteuerzeichen(meldung.Text).c_str());
  return ErgebnisVonKnopf(meldung.Vorgabe);
}

void TKonsolenMeldungen::ZeigeNachricht(const std::string& text) {
  std::fprintf(stderr, "%s\n", OhneSteuerzeichen(text).c_str());
}

int TAufzeichnendeMeldungen::Zeige(const TMeldung& meldung) {
  Meldungen.push_back(meldung);
  if (Antworten.empty()) return ErgebnisVonKnopf(meldung.Vorgabe);
  const int antwort = Antworten.front();
  Antworten.pop_front();
  return antwort;
}

void TAufzeichnendeMeldungen::ZeigeNachricht(const std::string& text) { Nachrichten.push_back(text); }

TMeldungsAusgabe* SetzeMeldungsAusgabe(TMeldungsAusgabe* ausgabe) {
  return aktuelleAusgabe().exchange(ausgabe ? ausgabe : &konsole());
}

TMeldungsAusgabe* SetzeThreadMeldungsAusgabe(TMeldungsAusgabe* ausgabe) {
  TMeldungsAusgabe* vorher = threadAusgabe;
  threadAusgabe = ausgabe;
  return vorher;
}

int MeldungsDialog(const std::string& text, TMsgDlgType art, TMsgDlgButtons knoepfe, int hilfekontext,
                   TMsgDlgBtn vorgabe) {
  const TMeldung meldung{text, art, knoepfe, hilfekontext, vorgabe};
  return mitAusgabe([&](TMeldungsAusgabe& ausgabe) { return ausgabe.Zeige(meldung); });
}

void ZeigeNachricht(const std::string& text) {
  mitAusgabe([&](TMeldungsAusgabe& ausgabe) { ausgabe.ZeigeNachricht(text); });
}

void NochNichtImplementiert(const std::string& name) {
  MeldungsDialog(name + ":\r" + _("Noch nicht implementiert!"), mtInformation, mbOKOnly, 0, mbOK);
}
