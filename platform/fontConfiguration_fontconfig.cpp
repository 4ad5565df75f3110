#include "platform/fontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace leverlab {

struct FontConfigurationRead::Reading
{
    // FcInit keeps the configuration as the library's current one, the one
    // the font database then finds made; a failed read is left for the font
    // database to try and report as it would without this.
    std::thread thread{[] { FcInit(); }};
};

FontConfigurationRead::FontConfigurationRead() : m_reading(std::make_unique<Reading>()) {}

FontConfigurationRead::~FontConfigurationRead()
{
    finish();
}

void FontConfigurationRead::finish()
{
    if (m_reading && m_reading->thread.joinable())
        m_reading->thread.join();
}

} // namespace leverlab
