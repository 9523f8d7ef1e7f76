#pragma once
// The ports of the game answered by the page: its boxes, the motion of what
// chance drew, and the news of windows coming and going.

#include "play/play.h"

namespace delovar::web {

class BrowserFrontEnd : public FrontEnd {
public:
    void message(std::string_view title, std::string_view text) override;
    std::optional<std::string> input(std::string_view title, std::string_view prompt,
                                     std::string_view defaultAnswer) override;
    std::optional<std::string> inputFileName(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer, const FileChoice& choice) override;
    bool question(std::string_view title, std::string_view text) override;
    void notice(std::string_view text) override;
    void drawn(const WindowModel& window, std::string_view control) override;
    void windowOpened(const WindowModel& window) override;
    void windowClosed(const WindowModel& window) override;
    void programEnded() override;

    // A box is open, or a motion is playing: the page waits for the player.
    bool waiting() const { return waiting_ > 0; }

private:
    int waiting_ = 0;
};

}  // namespace delovar::web
