#pragma once
// The text of the error box: the message, followed by a full stop when its last
// character sorts after ".". The conversion error quotes the cell text so that
// the box fits the screen and reads the same whatever the text holds.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace leverlab {

std::string errorBoxText(std::string message);

// How wide a UTF-8 text is shown, and the widest the quoted cell text may be,
// in the same unit.
struct ShownWidth
{
    std::function<int(std::string_view utf8)> of;
    int most = 0;
};

// The cell text as the error box quotes it. An ordinary text is quoted as it
// is. Otherwise:
// - a control character shows as a visible sign: a line or paragraph break as
//   "¶", a tab as "→", any other (a NUL among them) as U+FFFD, so the text is
//   one line and ends nowhere early;
// - a text wider than width.most keeps its start and its end with "…" between;
// - a text that can change the order of what stands around it (a right-to-left
//   letter or digit, a directional mark, embedding or isolate) is isolated
//   between FSI and PDI, balanced so that nothing it holds reaches outside.
std::string shownCellText(std::string_view utf8Text, const ShownWidth& width);

// The conversion error's message, "%1" standing for the quoted cell text: the
// program's own words, which a language of the lab may give in its own.
inline constexpr char kConvertErrorTemplate[] = "'%1' is not a valid floating point value";

// The words of the error box in the program's language (UTF-8): the
// conversion error's message with "%1", and the message of any other error
// (none: its own).
struct ErrorWords
{
    std::string_view convertTemplate = kConvertErrorTemplate;
    std::function<std::string(const char* message)> other;
};

// The error box's text for an error that left an event handler; where the
// cell text is isolated, the message opens with a left-to-right mark.
std::string errorBoxText(const std::exception& error, const ShownWidth& width,
                         const ErrorWords& words = {});

} // namespace leverlab
