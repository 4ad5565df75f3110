#include "core/answer/errorMessage.h"

namespace leverlab {

std::string errorBoxText(std::string message)
{
    // Compared as a byte, so the last byte of a multi-byte character (always
    // 0x80 or more) sorts after the point as well.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message.push_back('.');
    return message;
}

} // namespace leverlab
