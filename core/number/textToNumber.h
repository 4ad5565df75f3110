#pragma once
// Text to number as the answer check reads a cell.

#include "core/number/extended.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace leverlab {

// Raised for a text that is no number; the message quotes the whole text.
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(const std::string& utf8Text);
};

// utf8Text: the cell text. separator: the decimal separator of the user's
// regional settings. Where that separator is not the comma, the comma the key
// filter types is accepted as a separator as well (at most one per text).
Extended textToNumber(std::string_view utf8Text, char32_t separator);

} // namespace leverlab
