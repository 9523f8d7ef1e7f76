#include "core/game.h"

#include <stdexcept>
#include <utility>

#include "core/numbers.h"

namespace delovar {
namespace {

// Unwinds the handler whose action ended the game.
struct GameOverSignal {};

constexpr std::size_t npos = static_cast<std::size_t>(-1);

std::string key(std::string_view window, std::string_view control) {
    std::string k(window);
    k += '.';
    k += control;
    return k;
}

}  // namespace

void Rules::onClick(std::string_view window, std::string_view control, Handler handler) {
    clicks[key(window, control)] = std::move(handler);
}

void Rules::onLoad(std::string_view window, Handler handler) { load[std::string(window)] = std::move(handler); }

// The state an action started from, kept until the action is over, so that
// an action whose result does not fit can be undone whole.
struct Game::Snapshot {
    GameState state;
    WindowModel main;
    std::vector<std::pair<std::uint64_t, WindowModel>> windows;  // by opening serial
    std::uint64_t serial;                                        // windows opened after this belong to the action
};

struct Game::OpenWindow {
    std::unique_ptr<WindowModel> model;
    Modality modality;
    Waiting afterClose;
    std::uint64_t serial;
};

std::shared_ptr<Game::Snapshot> Game::snapshot() const {
    auto s = std::make_shared<Snapshot>(Snapshot{state_, *main_, {}, serial_});
    for (const auto& w : windows_) s->windows.emplace_back(w.serial, *w.model);
    return s;
}

Game::Game(FrontEnd& frontEnd, Random& random, Rules rules)
    : frontEnd_(frontEnd), random_(random), rules_(std::move(rules)) {}

Game::~Game() = default;

void Game::startProgram() {
    state_ = GameState{};
    openMainWindow();
}

void Game::openMainWindow() {
    const FormSpec* form = rules_.form(kMainWindow);
    if (!form) throw std::logic_error("no main window form");
    main_ = std::make_unique<WindowModel>(*form);
    if (rules_.gameStart) rules_.gameStart(*this);
    mainOpen_ = true;
    frontEnd_.windowOpened(*main_);
}

void Game::closeMainWindow() {
    if (!mainOpen_) return;
    mainOpen_ = false;
    frontEnd_.windowClosed(*main_);
}

std::size_t Game::position(std::string_view window) const {
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i].model->name() == window) return i;
    return npos;
}

Reach Game::reach(std::string_view window, std::string_view control) const {
    if (ended_) return Reach::ProgramEnded;
    const FormSpec* form = rules_.form(window);
    if (!form) return Reach::UnknownWindow;
    if (!form->find(control)) return Reach::UnknownControl;

    // A window is on top when no modal window was opened after it.
    std::size_t from = 0;
    const WindowModel* model = nullptr;
    if (window == kMainWindow) {
        if (!mainOpen_) return Reach::WindowNotOpen;
        model = main_.get();
    } else {
        const std::size_t pos = position(window);
        if (pos == npos) return Reach::WindowNotOpen;
        model = windows_[pos].model.get();
        from = pos + 1;
    }
    for (std::size_t i = from; i < windows_.size(); ++i)
        if (windows_[i].modality == Modality::Modal) return Reach::NotOnTop;
    if (!(*model)[control].visible) return Reach::Hidden;
    return Reach::Taken;
}

Reach Game::click(std::string_view window, std::string_view control) {
    const Reach r = reach(window, control);
    if (r != Reach::Taken) return r;

    WindowModel& model = window == kMainWindow ? *main_ : *windows_[position(window)].model;
    const ControlSpec& described = *model.form().find(control);
    if (described.kind == ControlKind::MenuItem && !described.clicks.empty()) return click(window, described.clicks);

    auto before = snapshot();
    if (described.kind == ControlKind::CheckBox) {
        ControlState& box = model[control];
        box.value = box.value ? 0 : 1;
    }
    const auto handler = rules_.clicks.find(key(window, control));
    if (handler != rules_.clicks.end()) dispatch(handler->second, before);
    return Reach::Taken;
}

Reach Game::hover(std::string_view window, std::string_view control) {
    const Reach r = reach(window, control);
    if (r != Reach::Taken || window != kMainWindow) return r;
    const std::string& hint = main_->form().find(control)->hint;
    if (!hint.empty()) {
        ControlState& line = (*main_)["txthelp"];
        line.text.clear();
        line.text = hint;
    }
    return r;
}

void Game::closeByPlayer(std::string_view window) {
    if (ended_ || window == kMainWindow || position(window) == npos) return;
    const std::string name(window);
    act([name](Game& g) { g.closeWindow(name); });
}

void Game::act(const Handler& action) { dispatch(action, snapshot()); }

void Game::dispatch(const Handler& handler, const std::shared_ptr<Snapshot>& before) {
    const std::uint64_t startSerial = serial_;
    auto outer = std::exchange(action_, before);
    try {
        handler(*this);
    } catch (const Overflow& overflow) {
        undo(*before, overflow.value());
    } catch (const GameOverSignal&) {
    }
    action_ = std::move(outer);

    // Continuations of the windows this handler closed: they wait for a modal
    // window the handler opened, or run now.
    auto due = std::exchange(pending_, {});
    for (auto& [next, snapshot] : due) {
        if (ended_) return;
        OpenWindow* waiting = nullptr;
        for (auto& w : windows_)
            if (w.serial > startSerial && w.modality == Modality::Modal) waiting = &w;
        if (waiting) {
            waiting->afterClose.emplace_back(std::move(next), std::move(snapshot));
        } else {
            dispatch(next, snapshot);
        }
    }
}

void Game::undo(const Snapshot& before, const std::string& what) {
    state_ = before.state;
    *main_ = before.main;
    for (std::size_t i = windows_.size(); i-- > 0;)
        if (windows_[i].serial > before.serial) closeWindow(windows_[i].model->name());
    for (auto& w : windows_)
        for (const auto& [serial, model] : before.windows)
            if (serial == w.serial) *w.model = model;
    pending_.clear();
    frontEnd_.message("Слишком много", "Значение «" + what + "» вышло бы за допустимые пределы. Действие отменено.");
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
    if (name == kMainWindow) return main_.get();
    const std::size_t pos = position(name);
    return pos == npos ? nullptr : windows_[pos].model.get();
}

const WindowModel* Game::findWindow(std::string_view name) const { return const_cast<Game*>(this)->findWindow(name); }

WindowModel& Game::window(std::string_view name) {
    if (WindowModel* w = findWindow(name)) return *w;
    throw std::logic_error("window " + std::string(name) + " is not open");
}

void Game::message(std::string_view title, std::string_view text) { frontEnd_.message(title, text); }

std::string Game::ask(std::string_view title, std::string_view prompt, std::string_view defaultAnswer) {
    return frontEnd_.input(title, prompt, defaultAnswer);
}

WindowModel& Game::openWindow(std::string_view name, Modality modality, Handler afterClose) {
    if (WindowModel* open = findWindow(name); open && name != kMainWindow) return *open;
    const FormSpec* form = rules_.form(name);
    if (!form) throw std::logic_error("no form for window " + std::string(name));
    Waiting waiting;
    if (afterClose) waiting.emplace_back(std::move(afterClose), action_ ? action_ : snapshot());
    windows_.push_back({std::make_unique<WindowModel>(*form), modality, std::move(waiting), ++serial_});
    WindowModel& model = *windows_.back().model;
    if (const auto load = rules_.load.find(std::string(name)); load != rules_.load.end()) load->second(*this);
    frontEnd_.windowOpened(model);
    return model;
}

void Game::closeWindow(std::string_view name) {
    const std::size_t pos = position(name);
    if (pos == npos) return;
    OpenWindow closing = std::move(windows_[pos]);
    windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(pos));
    frontEnd_.windowClosed(*closing.model);
    for (auto& next : closing.afterClose) pending_.push_back(std::move(next));
}

void Game::gameOver() {
    pending_.clear();
    closeMainWindow();
    openWindow("gameover", Modality::Modal);
    throw GameOverSignal{};
}

void Game::restart() {
    pending_.clear();
    closeMainWindow();
    closeWindow("gameover");
    pending_.clear();
    GameState fresh;
    fresh.name = state_.name;
    fresh.firstAge = state_.firstAge;
    fresh.restarted = true;
    state_ = std::move(fresh);
    openMainWindow();
}

void Game::endProgram() {
    pending_.clear();
    ended_ = true;
    frontEnd_.programEnded();
}

}  // namespace delovar
