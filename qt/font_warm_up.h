#pragma once
// The font configuration is read the first time any text is laid out, and
// reading it is a large part of the game's start. Begun at the top of
// main(), it is read on a second thread while Qt itself starts up.

#include <thread>

namespace delovar::qt {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { finish(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the reading to end. Called before the first text is laid
    // out, so that Qt does not start a second reading of its own.
    void finish();

private:
    std::thread reader_;
};

}  // namespace delovar::qt
