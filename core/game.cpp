/*
 * Runs one session of the program between a front end and the rules. The front end's click, hover
 * and closeByPlayer first check through reach whether the target is open, on top and visible.
 * dispatch then runs the rules' handler against a snapshot: an Overflow or any other
 * std::exception undoes to that snapshot, while the game-over and program-end signals only unwind.
 * Closing a window moves its continuations into pending_. dispatch then runs each one at once, or
 * hangs it on a modal window the handler opened. afterAction calls the rules' atRest hook whenever
 * no handler, modal window or continuation is left.
 */
#include "core/game.h"

#include <stdexcept>
#include <utility>

#include "core/numbers.h"

namespace delovar {
namespace {

// Unwinds the handler whose action ended the game.
struct GameOverSignal {};
// Unwinds a handler whose program ended while it waited for a box.
struct ProgramEndedSignal {};

// Returned by position() when no secondary window of that name is open.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

}  // namespace

Game::Game(FrontEnd& frontEnd, Random& random, Rules rules)
    : frontEnd_(frontEnd), random_(random), rules_(std::move(rules)) {}

Game::~Game() {
    // Snapshots still held reach back into the game as they go.
    pending_.clear();
    // These members are cleared in the destructor body, so every snapshot they hold goes while the
    // rest of the game's members still exist. pending_ goes first, then the windows' afterClose
    // lists, then the running action's snapshot.
    windows_.clear();
    action_.reset();
}

void Game::startProgram() {
    // Every program start begins from a default state, before the programStart hook can fill or
    // replace it.
    state_ = GameState{};
    try {
        if (rules_.programStart) rules_.programStart(*this);
        // The main window opens here only if programStart did not already open it.
        if (!mainOpen_) openMainWindow();
    } catch (const ProgramEndedSignal&) {
        // The program ended while programStart waited for a box, so the rest hook is skipped.
        return;
    }
    afterAction();
}

void Game::afterAction() {
    if (!rules_.atRest || !atRest()) return;
    try {
        rules_.atRest(*this);
    } catch (const ProgramEndedSignal&) {
    }
}

bool Game::atRest() const {
    // pending_ must be empty too: a queued continuation is still part of an action.
    if (!mainOpen_ || ended_ || running_ > 0 || !pending_.empty()) return false;
    for (const auto& w : windows_)
        if (w.modality == Modality::Modal) return false;
    return true;
}

void Game::openMainWindow() {
    const Form* form = rules_.form(rules_.mainWindow);
    if (!form) throw std::logic_error("no main window form");
    // A restart within an action keeps the window it replaces, for undoing.
    if (main_ && liveSnapshots_ > 0) replacedMains_.push_back(std::move(main_));
    main_ = std::make_unique<WindowModel>(*form);
    if (rules_.gameStart) rules_.gameStart(*this);
    // mainOpen_ is set only after gameStart has filled the model. windowOpened comes last, so the
    // front end draws the finished window.
    mainOpen_ = true;
    played_ = false;
    ++gameStarts_;
    // A new game has nothing to undo.
    forgetUndoSteps();
    frontEnd_.windowOpened(*main_);
}

void Game::closeMainWindow() {
    // main_ stays after closing, so main() still gives the ended game's window.
    if (!mainOpen_) return;
    mainOpen_ = false;
    frontEnd_.windowClosed(*main_);
}

std::size_t Game::position(std::string_view window) const {
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i].model->name() == window) return i;
    return npos;
}

Reach Game::reachWindow(std::string_view window) const {
    if (ended_) return Reach::ProgramEnded;
    if (!rules_.form(window)) return Reach::UnknownWindow;

    // A window is on top when no modal window was opened after it.
    std::size_t from = 0;
    // The main window lives in main_, not in windows_, so any open modal window covers it. A
    // secondary window at index 2 is covered only by a modal window at index 3 or later.
    if (window == rules_.mainWindow) {
        if (!mainOpen_) return Reach::WindowNotOpen;
    } else {
        const std::size_t pos = position(window);
        if (pos == npos) return Reach::WindowNotOpen;
        from = pos + 1;
    }
    for (std::size_t i = from; i < windows_.size(); ++i)
        if (windows_[i].modality == Modality::Modal) return Reach::NotOnTop;
    return Reach::Taken;
}

Reach Game::reach(std::string_view window, std::string_view control) const {
    const Reach r = reachWindow(window);
    // A control missing from a known form is reported even when the window is closed or covered.
    if (r == Reach::ProgramEnded || r == Reach::UnknownWindow) return r;
    if (!rules_.form(window)->find(control)) return Reach::UnknownControl;
    if (r != Reach::Taken) return r;
    if (!(*findWindow(window))[control].visible) return Reach::Hidden;
    return Reach::Taken;
}

Reach Game::click(std::string_view window, std::string_view control) {
    const Reach r = reach(window, control);
    if (r != Reach::Taken) return r;

    // Taken guarantees the window is open, so position() cannot give npos here.
    WindowModel& model = window == rules_.mainWindow ? *main_ : *windows_[position(window)].model;
    const FormControl& described = *model.form().find(control);
    // A menu item that stands for a button clicks that control of the same window, which goes
    // through reach again.
    if (described.kind == ControlKind::MenuItem && !described.clicks.empty()) return click(window, described.clicks);
    // A disabled control takes the click and does nothing.
    if (!model.enabled(control)) return Reach::Taken;
    // The undo item is the game's own, so it is not recorded as a step and no rule handler sees
    // it.
    if (window == rules_.mainWindow && control == rules_.undoItem) {
        undoLatestStep();
        afterAction();
        return Reach::Taken;
    }

    // The click's start is taken before the check box flips, so clickEnded compares against the
    // game as the player found it.
    const ClickStart start = clickStarts(window);
    auto before = snapshot();
    if (described.kind == ControlKind::CheckBox) {
        ControlState& box = model[control];
        // The flip comes after the snapshot, so undoing the action also puts the box back; the
        // handler reads the new value.
        box.value = box.value ? 0 : 1;
    }
    const auto handler = rules_.clicks.find(Rules::clickKey(window, control));
    if (handler != rules_.clicks.end()) dispatch(handler->second, before);
    clickEnded(start, control);
    afterAction();
    return Reach::Taken;
}

void Game::gameLoaded() {
    played_ = false;
    ++gameStarts_;
    forgetUndoSteps();
}

Reach Game::hover(std::string_view window, std::string_view control) {
    const Reach r = reach(window, control);
    // Only the main window has a hint line; elsewhere the reach alone is returned.
    if (r != Reach::Taken || window != rules_.mainWindow) return r;
    const std::string& hint = main_->form().find(control)->hint;
    if (!hint.empty() && !rules_.hintLine.empty()) {
        ControlState& line = (*main_)[rules_.hintLine];
        line.text.clear();
        line.text = hint;
    }
    return r;
}

Reach Game::closeByPlayer(std::string_view window) {
    const Reach r = reachWindow(window);
    if (r != Reach::Taken) return r;
    if (!rules_.form(window)->closeBox()) return Reach::NoCloseBox;
    // A rules' close box handler comes first. Without one, the main window's close box does
    // nothing but is still Taken.
    if (const auto handler = rules_.closeBoxes.find(std::string(window)); handler != rules_.closeBoxes.end()) {
        act(handler->second);
    } else if (window != rules_.mainWindow) {
        const std::string name(window);
        // The name is copied because the lambda runs inside act. closeWindow queues the window's
        // continuations, and this same dispatch then runs them.
        act([name](Game& g) { g.closeWindow(name); });
    }
    return Reach::Taken;
}

void Game::endSession() {
    if (ended_) return;
    // The rest hook gets its chance to keep the game before the program ends.
    afterAction();
    endProgram();
}

void Game::act(const Handler& action) {
    dispatch(action, snapshot());
    afterAction();
}

void Game::dispatch(const Handler& handler, const std::shared_ptr<Snapshot>& before) {
    // Every window this handler opens gets a serial above this one.
    const std::uint64_t startSerial = serial_;
    // action_ names the running action's snapshot, so continuations registered by nested
    // openWindow calls undo back to the action's start. The outer one is restored afterwards.
    auto outer = std::exchange(action_, before);
    struct Running {
        int& count;
        // The count rises on entry and falls on any exit, exceptions included, so atRest sees
        // nested handlers.
        explicit Running(int& c) : count(++c) {}
        ~Running() { --count; }
    } running(running_);
    try {
        handler(*this);
    } catch (const Overflow& overflow) {
        // The game is put back first; only then does the refused hook see the value that did not
        // fit.
        undo(*before);
        if (rules_.refused) rules_.refused(*this, overflow.value());
    } catch (const GameOverSignal&) {
    } catch (const ProgramEndedSignal&) {
    } catch (const FrontEndStopped&) {
        // This leaves without any undo and without handling pending continuations.
        throw;
    } catch (const std::exception&) {
        // A fault of the game's own code never ends the program: the action
        // is undone as a refused one is.
        undo(*before);
        if (rules_.failed) rules_.failed(*this);
    }
    action_ = std::move(outer);

    // Continuations of the windows this handler closed: they wait for a modal
    // window the handler opened, or run now.
    auto due = std::exchange(pending_, {});
    for (auto& [next, snapshot] : due) {
        // Once the program has ended, the rest are dropped.
        if (ended_) return;
        OpenWindow* waiting = nullptr;
        for (auto& w : windows_)
            if (w.serial > startSerial && w.modality == Modality::Modal) waiting = &w;
        if (waiting) {
            waiting->afterClose.emplace_back(std::move(next), std::move(snapshot));
        } else {
            // Each continuation runs under the snapshot it was queued with, so an overflow undoes
            // back to the action that opened the window.
            dispatch(next, snapshot);
        }
    }
}

std::vector<const WindowModel*> Game::openWindows() const {
    std::vector<const WindowModel*> list;
    for (const auto& w : windows_) list.push_back(w.model.get());
    return list;
}

bool Game::isModal(std::string_view window) const {
    const std::size_t pos = position(window);
    return pos != npos && windows_[pos].modality == Modality::Modal;
}

WindowModel* Game::findWindow(std::string_view name) {
    if (name == rules_.mainWindow) return main_.get();
    const std::size_t pos = position(name);
    return pos == npos ? nullptr : windows_[pos].model.get();
}

// Shares the non-const lookup; nothing is modified.
const WindowModel* Game::findWindow(std::string_view name) const { return const_cast<Game*>(this)->findWindow(name); }

WindowModel& Game::window(std::string_view name) {
    if (WindowModel* w = findWindow(name)) return *w;
    throw std::logic_error("window " + std::string(name) + " is not open");
}

// A box returns after the program has ended under it only when the desktop's
// session ended: the handler goes no further.
void Game::message(std::string_view title, std::string_view text) {
    frontEnd_.message(title, text);
    if (ended_) throw ProgramEndedSignal{};
    // The hook hears of the message only after the player has closed it.
    if (rules_.messageShown) rules_.messageShown(*this, title, text);
}

std::string Game::ask(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) {
    std::optional<std::string> answer = frontEnd_.input(title, prompt, defaultAnswer);
    if (ended_) throw ProgramEndedSignal{};
    // Cancel becomes an empty answer here and does not mark the click declined.
    return answer.value_or(std::string());
}

std::optional<std::string> Game::askOrCancel(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer) {
    std::optional<std::string> answer = frontEnd_.input(title, prompt, defaultAnswer);
    if (ended_) throw ProgramEndedSignal{};
    if (!answer) declined_ = true;
    return answer;
}

std::optional<std::string> Game::askFileName(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer, const FileChoice& choice) {
    std::optional<std::string> answer = frontEnd_.inputFileName(title, prompt, defaultAnswer, choice);
    if (ended_) throw ProgramEndedSignal{};
    if (!answer) declined_ = true;
    return answer;
}

bool Game::question(std::string_view title, std::string_view text) {
    const bool yes = frontEnd_.question(title, text);
    if (ended_) throw ProgramEndedSignal{};
    if (!yes) declined_ = true;
    return yes;
}

void Game::notice(std::string_view text) { frontEnd_.notice(text); }

void Game::setDrawnValue(std::string_view window, std::string_view control, int value) {
    WindowModel& model = this->window(window);
    // The value is in the model before the front end is told, so the front end can draw it at
    // once.
    model[control].value = value;
    frontEnd_.drawn(model, control);
}

void Game::note(std::string_view what) {
    if (rules_.noted) rules_.noted(*this, what);
}

GameInProgress Game::inProgress() const {
    // main_ must exist. Only modeless windows are kept; modal ones are left out.
    GameInProgress kept{state_, main_->controls(), {}, played_};
    for (const auto& w : windows_)
        if (w.modality == Modality::Modeless) kept.modelessWindows.push_back(w.model->name());
    return kept;
}

void Game::resumeGame(const GameInProgress& kept) {
    // Resuming needs the main window not yet created, as at program start.
    if (main_) throw std::logic_error("a game resumes only at program start");
    const Form* form = rules_.form(rules_.mainWindow);
    if (!form) throw std::logic_error("no main window form");
    main_ = std::make_unique<WindowModel>(*form);
    // Controls and state are put back before gameResumed, so the hook changes the restored game.
    main_->setControls(kept.mainControls);
    state_ = kept.state;
    if (rules_.gameResumed) rules_.gameResumed(*this);
    mainOpen_ = true;
    played_ = kept.played;
    ++gameStarts_;
    forgetUndoSteps();
    frontEnd_.windowOpened(*main_);
    // Each window reopens through openWindow, so its load handler runs again.
    for (const std::string& window : kept.modelessWindows) openWindow(window, Modality::Modeless);
}

WindowModel& Game::openWindow(std::string_view name, Modality modality, Handler afterClose) {
    // An open secondary window is returned as it is, and the new afterClose is not registered.
    if (WindowModel* open = findWindow(name); open && name != rules_.mainWindow) return *open;
    const Form* form = rules_.form(name);
    if (!form) throw std::logic_error("no form for window " + std::string(name));
    Waiting waiting;
    // The continuation belongs to the running action's snapshot. Outside any handler, a fresh
    // snapshot is taken.
    if (afterClose) waiting.emplace_back(std::move(afterClose), action_ ? action_ : snapshot());
    windows_.push_back({std::make_unique<WindowModel>(*form), modality, std::move(waiting), ++serial_});
    WindowModel& model = *windows_.back().model;
    // The entry is already in windows_, so the load handler can find the window; the front end
    // hears of it afterwards.
    if (const auto load = rules_.load.find(std::string(name)); load != rules_.load.end()) load->second(*this);
    frontEnd_.windowOpened(model);
    return model;
}

void Game::closeWindow(std::string_view name) {
    const std::size_t pos = position(name);
    if (pos == npos) return;
    // The entry is moved out before erasing, so its continuations survive to be queued after
    // windowClosed.
    OpenWindow closing = std::move(windows_[pos]);
    windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(pos));
    frontEnd_.windowClosed(*closing.model);
    for (auto& next : closing.afterClose) pending_.push_back(std::move(next));
}

void Game::gameOver(std::string_view ending) {
    // Nothing that waited for a window goes on after a game over, and no step before it can be
    // undone.
    pending_.clear();
    forgetUndoSteps();
    ending_ = ending;
    closeMainWindow();
    if (rules_.gameEnded) rules_.gameEnded(*this);
    openWindow(rules_.gameOverWindow, Modality::Modal);
    // dispatch catches this without undoing, so the game-over window and the ending stay.
    throw GameOverSignal{};
}

void Game::restart() {
    pending_.clear();
    closeMainWindow();
    closeWindow(rules_.gameOverWindow);
    // pending_ is cleared again because closing the game-over window may have queued its
    // continuations.
    pending_.clear();
    // nextGame decides what carries over; without it, the state starts from defaults.
    state_ = rules_.nextGame ? rules_.nextGame(state_) : GameState{};
    ending_.clear();
    openMainWindow();
}

void Game::endProgram() {
    pending_.clear();
    // ended_ is set before the front end is told, so a box that returns afterwards raises
    // ProgramEndedSignal.
    ended_ = true;
    frontEnd_.programEnded();
}

}  // namespace delovar
