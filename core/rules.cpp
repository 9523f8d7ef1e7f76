/*
 * Fills the rule tables. A second registration under the same key replaces the first, except in
 * aroundClick, which chains onto it.
 */
#include "core/rules.h"

#include <stdexcept>
#include <utility>

namespace delovar {

std::string Rules::clickKey(std::string_view window, std::string_view control) {
    std::string key(window);
    key += '.';
    key += control;
    return key;
}

void Rules::onClick(std::string_view window, std::string_view control, Handler handler) {
    clicks[clickKey(window, control)] = std::move(handler);
}

// Wrapping twice nests the calls: the newest wrapper runs outermost and gets the earlier wrapped
// handler as its inner.
void Rules::aroundClick(std::string_view window, std::string_view control,
                        std::function<void(Game&, const Handler& inner)> wrapper) {
    const auto installed = clicks.find(clickKey(window, control));
    if (installed == clicks.end())
        throw std::logic_error("no handler to wrap for " + std::string(window) + "." + std::string(control));
    // The old handler is moved into the closure and lives on only there.
    installed->second = [inner = std::move(installed->second), wrapper = std::move(wrapper)](Game& g) {
        wrapper(g, inner);
    };
}

void Rules::onLoad(std::string_view window, Handler handler) { load[std::string(window)] = std::move(handler); }

void Rules::onCloseBox(std::string_view window, Handler handler) {
    closeBoxes[std::string(window)] = std::move(handler);
}

}  // namespace delovar
