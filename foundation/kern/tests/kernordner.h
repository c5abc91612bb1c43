// kernordner.h: a test fixture with a folder of its own for the files a test
// of the kernel writes, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

class KernOrdnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner = std::filesystem::temp_directory_path() /
             (std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }

  std::string pfad(const std::string& name) const { return (ordner / name).string(); }

  static void schreibe(const std::string& datei, const std::string& text) {
    std::ofstream(datei, std::ios::binary) << text;
  }
  static std::string lies(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
  // The names in the folder.
  std::set<std::string> eintraege() const {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
  }

  std::filesystem::path ordner;
};
