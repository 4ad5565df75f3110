/*
 * Answers every family with an empty list, without even the family itself.
 */
#include "platform/standInFamilies.h"

namespace leverlab {

std::vector<std::string> standInFamilies(const std::string&)
{
    return {};
}

} // namespace leverlab
