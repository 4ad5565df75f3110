#include "platform/standInFamilies.h"

#include <fontconfig/fontconfig.h>

namespace leverlab {

// The pattern is completed as a request for a face is (the rules for a
// pattern, then the defaults), but never matched against the faces.
std::vector<std::string> standInFamilies(const std::string& family)
{
    std::vector<std::string> families;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return families;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            families.emplace_back(reinterpret_cast<const char*>(name));
    }
    FcPatternDestroy(pattern);
    return families;
}

} // namespace leverlab
