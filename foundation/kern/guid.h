// guid.h: new identifiers for records that the user creates.
#pragma once

#include <string>

// A random UUID (version 4, variant 1) in its plain form
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hexadecimal digits, y
// one of 8, 9, a, b; from an engine seeded once per thread by std::random_device.
std::string NeueUuid();

// The same in braces with upper-case digits,
// "{XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}".
std::string NeueGuid();
