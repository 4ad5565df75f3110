#pragma once
// Text to number as the answer check reads a cell.

#include "core/number/extended.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace leverlab {

// The conversion error's message for a text, quoted as given.
std::string convertErrorMessage(std::string_view utf8Quoted);

// Raised for a text that is no number; the message quotes the whole text. The
// text itself is kept as well, whatever it holds (what() ends at a NUL).
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(const std::string& utf8Text);
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// utf8Text: the cell text. separator: the decimal separator of the user's
// regional settings. Where that separator is not the comma, the comma the key
// filter types is accepted as a separator as well (at most one per text).
Extended textToNumber(std::string_view utf8Text, char32_t separator);

} // namespace leverlab
