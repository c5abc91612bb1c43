// The application object of the widget tests, made before the first test and
// not when the test program only lists its tests. Without a display the tests
// draw offscreen.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace {

class TQtUmgebung : public ::testing::Environment {
 public:
  void SetUp() override {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    m_anwendung = std::make_unique<QApplication>(m_argc, m_argv);
  }
  void TearDown() override { m_anwendung.reset(); }

 private:
  int m_argc = 1;
  char m_name[16] = "foundationui";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QApplication> m_anwendung;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new TQtUmgebung);

}  // namespace
