#pragma once
// The system's font configuration read on a thread of its own while the
// program starts: reading it (every rule file of the system and the user) is
// the largest single step before the first text can be measured, and nothing
// else the start does before that needs it.

#include <memory>

namespace leverlab {

class FontConfigurationRead
{
public:
    // Starts the reading. Made after the last fork without exec of the start,
    // since a child of a process with a second thread may only exec.
    FontConfigurationRead();
    FontConfigurationRead(const FontConfigurationRead&) = delete;
    FontConfigurationRead& operator=(const FontConfigurationRead&) = delete;
    ~FontConfigurationRead();

    // Waits until the configuration is read; before the first font is asked
    // for, so that the font database does not read it a second time beside it.
    void finish();

private:
    struct Reading;
    std::unique_ptr<Reading> m_reading;
};

} // namespace leverlab
