#include "platform/standInFamily.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace leverlab {

namespace {

struct PatternDeleter
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Whether a face of the family covers the language exactly, as the ranking
// compares them; the faces of that one family are listed, not ranked.
bool coversLanguage(const FcChar8* family, const FcChar8* language)
{
    const Pattern named(FcPatternCreate());
    FcObjectSet* objects = FcObjectSetBuild(FC_LANG, nullptr);
    if (!named || !objects) {
        if (objects)
            FcObjectSetDestroy(objects);
        return false;
    }
    FcPatternAddString(named.get(), FC_FAMILY, family);
    FcFontSet* faces = FcFontList(nullptr, named.get(), objects);
    FcObjectSetDestroy(objects);
    if (!faces)
        return false;
    bool covers = false;
    for (int i = 0; i < faces->nfont && !covers; ++i) {
        FcLangSet* languages = nullptr;
        covers = FcPatternGetLangSet(faces->fonts[i], FC_LANG, 0, &languages) == FcResultMatch &&
                 FcLangSetHasLang(languages, language) == FcLangEqual;
    }
    FcFontSetDestroy(faces);
    return covers;
}

} // namespace

// The pattern is the one the ranking is asked with (the family, upright),
// completed by the rules and the defaults, which add the user's languages
// first of all; its families come out in the rules' order, each bound strongly
// or weakly. A face that covers the first language exactly is one the
// language cannot outrank.
std::string standInFamily(const std::string& family,
                          const std::function<bool(std::string_view)>& installed)
{
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());

    const FcChar8* firstNamed = nullptr;
    FcValue value;
    FcValueBinding binding;
    for (int i = 0;
         FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch;
         ++i) {
        if (value.type != FcTypeString)
            continue;
        const std::string_view name(reinterpret_cast<const char*>(value.u.s));
        if (!installed(name))
            continue;
        if (binding == FcValueBindingStrong)
            return std::string(name);
        if (!firstNamed)
            firstNamed = value.u.s;
    }
    FcChar8* language = nullptr;
    if (firstNamed && FcPatternGetString(pattern.get(), FC_LANG, 0, &language) == FcResultMatch &&
        coversLanguage(firstNamed, language))
        return reinterpret_cast<const char*>(firstNamed);
    return {};
}

} // namespace leverlab
