#include "foundation/kern/warteanzeige.h"

#include <thread>

namespace {

TWarteanzeige* anzeige = nullptr;
// Waits begun and not yet ended; the window shows while it is above zero.
int offen = 0;

// The thread that loads the library is the program's main thread.
const std::thread::id hauptThread = std::this_thread::get_id();

bool imHauptThread() { return std::this_thread::get_id() == hauptThread; }

}  // namespace

TWarteanzeige* SetzeWarteanzeige(TWarteanzeige* neu) {
  TWarteanzeige* vorher = anzeige;
  anzeige = neu;
  return vorher;
}

TWarten::TWarten(TBeginn beginn) {
  if (beginn == Sofort) Beginne();
}

TWarten::~TWarten() {
  if (!m_begonnen) return;
  if (--offen == 0 && anzeige != nullptr) anzeige->Verberge();
}

void TWarten::Beginne() {
  if (m_begonnen || !imHauptThread()) return;
  m_begonnen = true;
  if (offen++ == 0 && anzeige != nullptr) anzeige->Zeige();
}

TWartenBeiseite::TWartenBeiseite() {
  if (offen == 0 || anzeige == nullptr || !imHauptThread()) return;
  anzeige->Verberge();
  m_verborgen = true;
}

TWartenBeiseite::~TWartenBeiseite() {
  if (m_verborgen && anzeige != nullptr) anzeige->Zeige();
}
