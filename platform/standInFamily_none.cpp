/*
 * Answers every family with an empty name, without ever calling installed().
 */
#include "platform/standInFamily.h"

namespace leverlab {

std::string standInFamily(const std::string&, const std::function<bool(std::string_view)>&)
{
    return {};
}

} // namespace leverlab
