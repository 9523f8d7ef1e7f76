// Undoing: the snapshot an action is undone to when its result does not fit,
// and the steps the player's undo item takes back.

#include "core/game.h"

#include <algorithm>
#include <utility>

namespace delovar {

// The state an action started from, kept until the action is over, so that
// an action whose result does not fit can be undone whole. The main window
// is not copied: its journal keeps what the action overwrote.
struct Game::Snapshot {
    explicit Snapshot(Game& game) : game(game), state(game.state_), main(game.main_.get()), serial(game.serial_) {
        mainMark = main->mark();
        mainCaption = main->caption;
        for (const auto& w : game.windows_) windows.emplace_back(w.serial, *w.model);
        ++game.liveSnapshots_;
    }
    ~Snapshot() {
        if (--game.liveSnapshots_ == 0) game.forgetMarks();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    Game& game;
    GameState state;
    WindowModel* main;  // the main window of the time, kept while a restart replaces it
    std::size_t mainMark;
    std::string mainCaption;
    std::vector<std::pair<std::uint64_t, WindowModel>> windows;  // by opening serial
    std::uint64_t serial;                                        // windows opened after this belong to the action
};

std::shared_ptr<Game::Snapshot> Game::snapshot() { return std::make_shared<Snapshot>(*this); }

void Game::forgetMarks() {
    if (main_) main_->forgetMarks();
    replacedMains_.clear();
}

Game::ClickStart Game::clickStarts(std::string_view window) const {
    ClickStart start{window == rules_.mainWindow, state_, {}, random_.draws, gameStarts_};
    if (start.onMain) start.mainControls = main_->controls();
    return start;
}

void Game::clickEnded(const ClickStart& start, std::string_view control) {
    const bool declined = std::exchange(declined_, false);
    // A game started or loaded by this click begins here; a game over forgot
    // the steps already.
    if (start.gameStarts != gameStarts_ || !mainOpen_) return;
    GameState now = state_;
    now.restarted = start.state.restarted;
    now.newsLine = start.state.newsLine;
    if (now != start.state) played_ = true;

    if (random_.draws != start.draws) {
        forgetUndoSteps();
    } else if (start.onMain && std::find(rules_.undoBarriers.begin(), rules_.undoBarriers.end(), control) !=
                                   rules_.undoBarriers.end()) {
        if (!declined) forgetUndoSteps();
    } else if (start.onMain) {
        // The hint line follows the mouse: it is no part of a step.
        std::vector<ControlState> controls = main_->controls();
        if (const int hint = main_->form().indexOf(rules_.hintLine); hint >= 0)
            controls[static_cast<std::size_t>(hint)] = start.mainControls[static_cast<std::size_t>(hint)];
        if (state_ != start.state || controls != start.mainControls) {
            undoSteps_.push_back({start.state, start.mainControls});
            if (undoSteps_.size() > kUndoSteps) undoSteps_.pop_front();
        }
    }
    showUndoItem();
}

void Game::undoLatestStep() {
    if (undoSteps_.empty()) return;
    UndoStep step = std::move(undoSteps_.back());
    undoSteps_.pop_back();
    // The hint line keeps what it shows.
    if (const int hint = main_->form().indexOf(rules_.hintLine); hint >= 0)
        step.mainControls[static_cast<std::size_t>(hint)] = main_->controls()[static_cast<std::size_t>(hint)];
    state_ = std::move(step.state);
    main_->setControls(std::move(step.mainControls));
    showUndoItem();
}

void Game::forgetUndoSteps() {
    undoSteps_.clear();
    showUndoItem();
}

void Game::showUndoItem() {
    if (main_ && !rules_.undoItem.empty()) main_->setEnabled(rules_.undoItem, !undoSteps_.empty());
}

void Game::undo(const Snapshot& before) {
    state_ = before.state;
    if (main_.get() != before.main) {
        for (auto& replaced : replacedMains_)
            if (replaced.get() == before.main) main_ = std::move(replaced);
    }
    main_->rollBack(before.mainMark);
    main_->caption = before.mainCaption;
    for (std::size_t i = windows_.size(); i-- > 0;)
        if (windows_[i].serial > before.serial) closeWindow(windows_[i].model->name());
    for (auto& w : windows_)
        for (const auto& [serial, model] : before.windows)
            if (serial == w.serial) *w.model = model;
    pending_.clear();
}

}  // namespace delovar
