// A test folder that holds the shipped default units table as the user's
// "einheiten.txt", so that values show in the program's default units
// (degrees "GGG", per cent "PrCent", "l/h", "K", "kJ/(kg*K)").
#pragma once

#include <filesystem>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/testordner.h"

class TestMitEinheiten : public TestMitOrdner {
protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_einheitenpfad = Pfade().Einheitenpfad;
    m_benutzerpfad = Pfade().Benutzerpfad;
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("einheiten.txt"));
    Pfade().Einheitenpfad = ordner.string() + "/";
    Pfade().Benutzerpfad = ordner.string() + "/";
  }
  void TearDown() override {
    Pfade().Einheitenpfad = m_einheitenpfad;
    Pfade().Benutzerpfad = m_benutzerpfad;
    TestMitOrdner::TearDown();
  }

private:
  std::string m_einheitenpfad, m_benutzerpfad;
};
