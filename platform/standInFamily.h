#pragma once
// The family that stands in for a missing font family, as the system would
// rank its installed faces for it, told where the system's font rules alone
// tell it: without ranking every installed face.

#include <functional>
#include <string>
#include <string_view>

namespace leverlab {

// The first family the ranking puts in the family's place among those for
// which installed() holds: on Linux, by fontconfig's substitution rules for a
// pattern naming the family, the first installed family they bind strongly
// (the family's metric-compatible ones: Arial's Arimo, Liberation Sans, ...),
// since those outrank every other face; else the first installed family they
// name in its place when it covers the user's language, which alone the
// ranking puts before the rules' order. Empty where the rules tell neither, or
// the system has no such rules (Windows, the browser): then only the ranking
// can tell.
std::string standInFamily(const std::string& family,
                          const std::function<bool(std::string_view)>& installed);

} // namespace leverlab
