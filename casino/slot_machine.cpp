/*
 * Runs the slot machine. A pull takes one 5-chip package, draws three reels, shows each reel's
 * face by leaving only its picture visible, and pays a winning combination in 5-chip packages. The
 * pull goes through casinoAction, so the window is refreshed afterwards.
 */
#include "casino/slot_machine.h"

#include <string>

#include "casino/casino_window.h"

namespace delovar::casino {
namespace {

// Payouts are in 5-chip packages: three straight mouths pay 4 × 5 = 20 chips, and the jackpot pays
// 12 × 5 = 60. The jackpot counts only in the order smile, straight, frown; the same faces in
// another order lose.
constexpr std::array<SlotWin, 4> kWins = {{
    {{Face::Smile, Face::Smile, Face::Smile}, "!!!Вы выиграли!!!:-)", 7},
    {{Face::Straight, Face::Straight, Face::Straight}, "Поздравляю, вы выиграли :-|", 4},
    {{Face::Frown, Face::Frown, Face::Frown}, "Выигриш :-(", 1},
    {{Face::Smile, Face::Straight, Face::Frown}, "JACKPOT :-) :-| :-(", 12},
}};

// Each reel's three pictures lie on one another; the visible one is its face.
constexpr std::array<const char*, 3> kFacePictures = {"picul", "picnorm", "picbad"};

std::string facePicture(Face face, std::size_t reel) {
    // For example, a frown on the second reel is picbad2.
    return kFacePictures[static_cast<std::size_t>(face)] + std::to_string(reel + 1);
}

void pull(Game& game, Casino& c) {
    // Breaking into fives starts while one five is still held, not only when none is left.
    if (lot(c, kPullLot).count <= 1) breakIntoFives(c);
    if (lot(c, kPullLot).count == 0) {
        game.message("Нет", "Нет фишек");
        return;
    }
    addPackages(c, kPullLot, -1);
    const Reels reels = spinReels(game.random());
    for (std::size_t reel = 0; reel < reels.size(); ++reel)
        game.setDrawnValue(kCasinoWindow, kReelControls[reel], static_cast<int>(reels[reel]));
    c.drawnNumber = static_cast<std::int16_t>(reels.back());  // the last draw
    const SlotWin* win = slotWin(reels);
    if (win) {
        addPackages(c, kPullLot, win->fives);
        // The new total is checked after the pay and before the faces change or the win is
        // announced.
        totalChips(c);
    }
    WindowModel& w = game.window(kCasinoWindow);
    for (std::size_t reel = 0; reel < reels.size(); ++reel)
        for (Face face : {Face::Smile, Face::Straight, Face::Frown})
            w[facePicture(face, reel)].visible = face == reels[reel];
    if (win) game.message("Выигрыш", win->message);
}

}  // namespace

Reels spinReels(Random& random) {
    Reels reels{};
    // The cast maps the draw onto the enum's order: 0 is a smile, 1 a straight mouth, 2 a frown.
    for (Face& face : reels) face = static_cast<Face>(drawScaled(random, 2));
    return reels;
}

const SlotWin* slotWin(const Reels& reels) {
    // The four combinations differ, so at most one of them matches.
    for (const SlotWin& win : kWins)
        if (win.reels == reels) return &win;
    return nullptr;
}

void installSlotMachine(Rules& rules) {
    rules.onClick(kCasinoWindow, kPullHandle, [](Game& g) { casinoAction(g, pull); });
}

}  // namespace delovar::casino
