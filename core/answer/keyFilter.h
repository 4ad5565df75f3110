#pragma once
// The filter on characters typed into the results table, for the decimal
// separator of the language the lab speaks. With the comma (Russian): backspace,
// digits and the comma pass, the point becomes a comma. With the point: the
// point passes and so does the comma, which the check reads as well.
// Everything else becomes 0 (discarded).

namespace leverlab {

char32_t filterKey(char32_t typed, char32_t separator = U',');

// The separator the answer check reads a cell with: the point where the
// language writes the point (the comma is read besides it), otherwise the one
// of the user's regional settings, as in Russian.
char32_t checkSeparator(char32_t languageSeparator, char32_t regionalSeparator);

} // namespace leverlab
