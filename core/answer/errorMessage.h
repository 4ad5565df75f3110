#pragma once
// The text of the error box: the message, followed by a full stop when its last
// character sorts after ".".

#include <string>

namespace leverlab {

std::string errorBoxText(std::string message);

} // namespace leverlab
