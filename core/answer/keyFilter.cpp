/*
 * Maps one typed character to the character to enter, so 1.5 arrives as 1,5.
 */
#include "core/answer/keyFilter.h"

namespace leverlab {

char32_t filterKey(char32_t typed)
{
    if (typed == U'\b' || (typed >= U'0' && typed <= U'9') || typed == U',')
        return typed;
    if (typed == U'.')
        return U',';
    return 0;
}

} // namespace leverlab
