// A stand-in of the desktop's opener of documents: answers as told and
// keeps what it was asked; installed while it lives.
#pragma once

#include <string>
#include <vector>

#include "plugins/basis/dokumentoeffner.h"

class TAttrappeDesktop : public TDokumentoeffner {
 public:
  TAttrappeDesktop() : m_vorher(SetzeDokumentoeffner(this)) {}
  ~TAttrappeDesktop() override { SetzeDokumentoeffner(m_vorher); }
  TAttrappeDesktop(const TAttrappeDesktop&) = delete;
  TAttrappeDesktop& operator=(const TAttrappeDesktop&) = delete;

  bool Oeffne(const std::string& datei) override {
    Gefragt.push_back(datei);
    return Antwort;
  }

  bool Antwort = true;
  std::vector<std::string> Gefragt;

 private:
  TDokumentoeffner* m_vorher;
};
