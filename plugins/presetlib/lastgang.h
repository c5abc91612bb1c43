// lastgang.h: a load profile, the relative weights by which a load spreads
// a daily or annual quantity over the hours of the week and the months of
// the year (lastgangprofil.h).
//
// A profile has no behaviour of its own in a run: its owner (the hot-water
// consumer, the process heat) copies the weights before the run. Profiles
// are kept as component files in the library's load-profile folder.
#pragma once

#include "plugins/basis/lastgangprofil.h"
#include "plugins/basis/stdkomp.h"

class TLastgang : public TStdKompNonUI {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 only: the default profile (a multi-family house).
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: a TLastgangProfil that receives the weights.
  void getparams(TSatz daten) override;
  // One column of the library list: the designation.
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  // The profile editor "TLastgangDlg" of the dialog library.
  void showdialog(int32_t& code, void* daten) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;

  TLastgangProfil& Profil() { return m_profil; }

private:
  TLastgangProfil m_profil;
};
