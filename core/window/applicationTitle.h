#pragma once
#include <string>
#include <string_view>

namespace leverlab {

// The program file's name without its folder and without everything from its
// first point on, every letter after the first in lower case; the first stays
// as the file name has it ("leverlab" gives "leverlab", "LEVERLAB.EXE" gives
// "Leverlab").
std::string applicationTitle(std::string_view executablePath);

} // namespace leverlab
