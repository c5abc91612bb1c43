// guid.h: new identifiers for records that the user creates.
#pragma once

#include <string>

// A random GUID (version 4, variant 1) in the form
// "{XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}" with upper-case hexadecimal
// digits, Y one of 8, 9, A, B. Drawn from std::random_device.
std::string NeueGuid();
