// The application object the renderer's tests need for fonts, made before
// the first test; without a display they draw offscreen.
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

class TGuiUmgebung : public ::testing::Environment {
 public:
  void SetUp() override {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    m_anwendung = std::make_unique<QGuiApplication>(m_argc, m_argv);
  }
  void TearDown() override { m_anwendung.reset(); }

 private:
  int m_argc = 1;
  char m_name[16] = "renderer";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_anwendung;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new TGuiUmgebung);

}  // namespace
