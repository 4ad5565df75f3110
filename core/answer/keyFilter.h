#pragma once
// The filter on characters typed into the results table: backspace, digits and
// the comma pass, the point becomes a comma, everything else becomes 0 (discarded).

namespace leverlab {

char32_t filterKey(char32_t typed);

} // namespace leverlab
