#include "platform/fontConfiguration.h"

namespace leverlab {

// Where the fonts are not found through fontconfig there is nothing to read
// ahead.
struct FontConfigurationRead::Reading
{
};

FontConfigurationRead::FontConfigurationRead() = default;
FontConfigurationRead::~FontConfigurationRead() = default;

void FontConfigurationRead::finish() {}

} // namespace leverlab
