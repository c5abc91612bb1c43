#include "foundation/kern/guid.h"

#include <cctype>
#include <random>

std::string NeueUuid() {
  static thread_local std::mt19937_64 zufall{std::random_device{}()};
  std::uniform_int_distribution<int> ziffer(0, 15);
  static constexpr char hex[] = "0123456789abcdef";
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : id) {
    if (c == 'x') c = hex[ziffer(zufall)];
    else if (c == 'y') c = hex[8 + ziffer(zufall) % 4];  // the variant bits 10xx
  }
  return id;
}

std::string NeueGuid() {
  std::string id = NeueUuid();
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "{" + id + "}";
}
