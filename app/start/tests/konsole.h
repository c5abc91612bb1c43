// konsole.h: the console of a command-line run caught in memory, with
// standard input read from /dev/null so that an error never waits for Enter.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/einstellungen/pfade.h"

class TKonsolenMitschnitt {
 public:
  TKonsolenMitschnitt() {
    m_datei = open_memstream(&m_puffer, &m_groesse);
    Pfade().Konsolenausgabe = m_datei;
    m_eingabe = std::freopen("/dev/null", "r", stdin);
  }
  ~TKonsolenMitschnitt() {
    Pfade().Konsolenausgabe = nullptr;
    std::fclose(m_datei);
    std::free(m_puffer);
  }
  TKonsolenMitschnitt(const TKonsolenMitschnitt&) = delete;
  TKonsolenMitschnitt& operator=(const TKonsolenMitschnitt&) = delete;

  std::string Text() {
    std::fflush(m_datei);
    return std::string(m_puffer, m_groesse);
  }
  bool EingabeUmgeleitet() const { return m_eingabe != nullptr; }

 private:
  std::FILE* m_datei = nullptr;
  std::FILE* m_eingabe = nullptr;
  char* m_puffer = nullptr;
  size_t m_groesse = 0;
};
