/*
 * Answers size queries from one value stored at construction, which no request changes.
 */
#include "platform/displayMode.h"

namespace leverlab {

namespace {

// Inherits offers() from the base, so even the current size counts as not offered.
class FixedDisplayMode final : public DisplayMode
{
public:
    explicit FixedDisplayMode(ScreenSize size) : size_(size) {}

    ScreenSize primarySize() override { return size_; }
    void request(const DisplayModeRecord&) override {}

private:
    ScreenSize size_;
};

} // namespace

std::unique_ptr<DisplayMode> makeFixedDisplayMode(ScreenSize size)
{
    return std::make_unique<FixedDisplayMode>(size);
}

} // namespace leverlab
