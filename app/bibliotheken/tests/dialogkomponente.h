// dialogkomponente.h: a test component whose dialog records how it was shown
// and answers codes the test queued, and the factory that makes it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testkomponenten.h"

class TDialogKomp : public TTestKomp {
 public:
  // What each dialog saw: the parameter-set name, the option text and the
  // code it was given.
  struct TAufruf {
    std::string Name;
    std::string Optionen;
    int32_t Code;
  };
  static inline std::vector<TAufruf> Aufrufe;
  static inline std::deque<int32_t> Antworten;  // then the code stays as given
  static inline std::deque<std::string> Berichte;  // the texts the dialogs hand back, in turn

  void showdialog(int32_t& code, void* daten) override {
    Aufrufe.push_back({Kennung.Name.str(), Kennung.Optionen.str(), code});
    if (!Antworten.empty()) {
      code = Antworten.front();
      Antworten.pop_front();
    }
    if (daten != nullptr && !Berichte.empty()) {
      *static_cast<std::string*>(daten) = Berichte.front();
      Berichte.pop_front();
    }
  }
  const char* Klasse() const override { return "TDialogKomp"; }
};

// The code of a dialog closed with OK.
inline constexpr int32_t DialogcodeOK = 1;

inline TAbstractKomp* DialogFabrik(const std::string& gruppe, const std::string& klasse) {
  if (!GleichOhneGross(klasse, "TDialogKomp")) return TestFabrik(gruppe, klasse);
  ++Pfade().Urkompindex;
  return new TDialogKomp;
}

inline TDialogKomp* NeueDialogKomp(const std::string& name, TAbstractKomp* owner = nullptr) {
  auto* k = static_cast<TDialogKomp*>(DialogFabrik("Test", "TDialogKomp"));
  k->init(true, name, nullptr, owner, 0, 0);
  k->getKennungPtr()->Name = name;
  return k;
}

// A component file of the class with the parameter-set name.
inline void SpeichereDialogKomp(const std::string& datei, const std::string& name) {
  TKomponentenPlatz k(NeueDialogKomp(name));
  SpeichereKomponentendatei(*k, datei);
}
