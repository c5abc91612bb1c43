// herstellercode.h: the scheme code a manufacturer's system shows in the
// load dialog in place of the standard one.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// A fixed code, the code the system had, or the code it had when it had one.
enum class TCodeRegel { Fest, Bisher, BisherWennGesetzt };
struct THerstellercode {
  std::string_view Hersteller;
  TCodeRegel Regel;
  std::string_view Code;
};

// `typ` becomes the code of the first table row whose manufacturer matches
// `hersteller` without regard to case; without a match it stays.
void WendeHerstellercodeAn(std::span<const THerstellercode> tabelle, const std::string& hersteller,
                           const std::string& bisher, std::string& typ);

// The manufacturers whose systems keep the code they had (the last of them
// only when it had one), applied after every other rule of a type.
inline constexpr std::array<THerstellercode, 3> BisherigeHerstellercodes = {{
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
}};
