#pragma once
// The families that the system's font rules put in a family's place, in the
// order the rules prefer them, told by the rules alone: no installed face is
// looked at or ranked.

#include <string>
#include <vector>

namespace leverlab {

// The family itself first, then its stand-ins: on Linux fontconfig's
// substitution rules for a pattern naming the family, its metric-compatible
// families before the generic family's list (Arial: Arimo, Liberation Sans,
// ..., then sans-serif's). Empty where the system has no such rules (Windows,
// the browser); names may repeat, and may not be installed.
std::vector<std::string> standInFamilies(const std::string& family);

} // namespace leverlab
