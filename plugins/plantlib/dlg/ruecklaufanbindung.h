// ruecklaufanbindung.h: the page "Verschaltung" of the buffer systems'
// dialogs: where the high- and low-temperature heating returns and the
// hot-water return enter the buffer. The systems keep the three connection
// codes as words at bytes 8, 10 and 12 of their parameter block and compute
// with fixed ones: the page stays hidden, and another choice is said to be
// missing and undone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class QComboBox;
class QTabWidget;
class QWidget;

// Where the buffer systems keep the connection codes.
inline constexpr size_t OffsetHTAnbindung = 8;
inline constexpr size_t OffsetNTAnbindung = 10;
inline constexpr size_t OffsetWWAnbindung = 12;
// The codes the systems compute with: 0 "Mitte", 1 "geschichtet", 2 "unten".
inline constexpr int FesteHTAnbindung = 1;
inline constexpr int FesteNTAnbindung = 2;
inline constexpr int FesteWWAnbindung = 1;

struct TRuecklaufanbindung {
  QWidget* Seite = nullptr;  // TS_Verschaltung
  QComboBox* HT = nullptr;   // cbhtanbindung
  QComboBox* NT = nullptr;   // cbntanbindung
  QComboBox* WW = nullptr;   // cbwwanbindung
};

// The page with the group "RuEcklaufanbindung an den Pufferspeicher",
// added behind the dialog's pages.
TRuecklaufanbindung BaueRuecklaufanbindung(QTabWidget& seiten);
// The codes stored in the block into the boxes (a block too short for one
// shows "Mitte").
void ZeigeRuecklaufanbindung(const TRuecklaufanbindung& anbindung, std::span<const uint8_t> block);
// A choice other than the fixed one shows "AEnderung der hydraulischen
// Verschaltung" as not implemented and sets the fixed one again.
void BleibeBeiAnbindung(QComboBox& box, int fest);
// The page disabled and its tab hidden.
void VerbergeSeite(QTabWidget& seiten, QWidget& seite);
