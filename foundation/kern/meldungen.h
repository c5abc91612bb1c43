// meldungen.h: the one message box of the system, behind an interface.
//
// The windowed program installs an implementation that shows dialogs; a
// batch run writes to the console; tests record what was said. Model code
// never blocks on a dialog in a batch run.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// A set of buttons, one bit per TMsgDlgBtn.
using TMsgDlgButtons = uint32_t;
constexpr TMsgDlgButtons Knoepfe(std::initializer_list<TMsgDlgBtn> knoepfe) {
  TMsgDlgButtons menge = 0;
  for (TMsgDlgBtn k : knoepfe) menge |= 1u << k;
  return menge;
}
constexpr TMsgDlgButtons mbOKOnly = 1u << mbOK;
constexpr TMsgDlgButtons mbYesNo = (1u << mbYes) | (1u << mbNo);
constexpr TMsgDlgButtons mbYesNoCancel = (1u << mbYes) | (1u << mbNo) | (1u << mbCancel);
constexpr TMsgDlgButtons mbOKCancel = (1u << mbOK) | (1u << mbCancel);

// Codes of the button pressed.
enum TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
  mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10,
};
// The code a button returns; mbHelp closes nothing and gives mrNone.
int ErgebnisVonKnopf(TMsgDlgBtn knopf);

struct TMeldung {
  std::string Text;
  TMsgDlgType Art = mtInformation;
  TMsgDlgButtons Knoepfe = mbOKOnly;
  int Hilfekontext = 0;
  TMsgDlgBtn Vorgabe = mbOK;
};

class TMeldungsAusgabe {
public:
  virtual ~TMeldungsAusgabe() = default;
  // Shows the message box and returns the code of the button pressed.
  virtual int Zeige(const TMeldung& meldung) = 0;
  // A plain message box with the text and an OK button.
  virtual void ZeigeNachricht(const std::string& text) = 0;
};

// Writes every message to standard error and answers with the default button;
// never reads standard input. Installed until something else is.
class TKonsolenMeldungen : public TMeldungsAusgabe {
public:
  int Zeige(const TMeldung& meldung) override;
  void ZeigeNachricht(const std::string& text) override;
};

// Keeps what was said; answers from a queue of given codes, then with the
// default button.
class TAufzeichnendeMeldungen : public TMeldungsAusgabe {
public:
  int Zeige(const TMeldung& meldung) override;
  void ZeigeNachricht(const std::string& text) override;

  std::vector<TMeldung> Meldungen;
  std::vector<std::string> Nachrichten;
  std::deque<int> Antworten;
};

// Installs the output (nullptr: back to the console). The caller keeps
// ownership; the previous one is returned.
TMeldungsAusgabe* SetzeMeldungsAusgabe(TMeldungsAusgabe* ausgabe);

int MeldungsDialog(const std::string& text, TMsgDlgType art, TMsgDlgButtons knoepfe, int hilfekontext,
                   TMsgDlgBtn vorgabe);
// A plain message box.
void ZeigeNachricht(const std::string& text);

// Shows the name, ":", a line break and "Noch nicht implementiert!" as information.
void NochNichtImplementiert(const std::string& name);
