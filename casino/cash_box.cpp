// Money travels between the main window and the casino as the decimal text
// of the main window's cash box.

#include <charconv>

#include "casino/casino_window.h"
#include "core/numbers.h"
#include "forms/names.h"

namespace delovar::casino {
namespace {}  // namespace

std::int32_t readCashBox(const Game& game) {
    const std::string& text = game.main()[kCashBox].text;
    std::int64_t cash = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cash);
    if (error == std::errc::result_out_of_range) throw Overflow("наличные");
    return fit32(cash, "наличные");  // a box with no number in it reads as 0
}

void writeCashBox(Game& game, std::int32_t cash) { game.main()[kCashBox].text = decimal(cash); }

}  // namespace delovar::casino
