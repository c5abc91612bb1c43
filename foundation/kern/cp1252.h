// cp1252.h: conversion between UTF-8 and Windows-1252, the character set of
// every text stored in the program's binary records and files.
#pragma once

#include <string>
#include <string_view>

// Each byte becomes its character; the five bytes that Windows-1252 leaves
// undefined map to the control characters of the same number, so every byte
// sequence survives a round trip.
std::string Cp1252ZuUtf8(std::string_view bytes);

// Characters outside Windows-1252 and invalid UTF-8 become '?'.
std::string Utf8ZuCp1252(std::string_view utf8);
