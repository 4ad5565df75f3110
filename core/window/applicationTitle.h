#pragma once
#include <string>
#include <string_view>

namespace leverlab {

// The program file's name without its folder and without everything from its
// first point on, every letter after the first in lower case ("Leverlab"). The
// first letter is a capital, so that the usual lower-case program file name of
// Linux ("leverlab") gives the same title as the Windows one ("Leverlab.exe").
std::string applicationTitle(std::string_view executablePath);

} // namespace leverlab
