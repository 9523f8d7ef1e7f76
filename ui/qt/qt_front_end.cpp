/*
 * Shows the game on the desktop. Each window the game opens becomes a FormWindow kept in windows_
 * by name; its click, hover and close actions call the game and then redraw every open window from
 * its model. The game's boxes first redraw, so the box stands over the current state, then run a
 * modal Qt dialog. A notice borrows the main window's hint line until a timer clears it or the
 * hint's own text changes. Closed windows save their place and size in the view settings, are
 * hidden, and are deleted by the event loop.
 */
#include "ui/qt/qt_front_end.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QVBoxLayout>

#include "casino/casino_window.h"
#include "core/game.h"
#include "ui/forms/names.h"
#include "ui/qt/boxes.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/file_name_box.h"
#include "ui/qt/journal_views.h"
#include "ui/qt/looks.h"
#include "ui/qt/on_screen.h"
#include "ui/qt/twips.h"
#include "ui/qt/view_menu.h"
#include "ui/qt/view_settings.h"
#include "ui/qt/zoom.h"

namespace delovar::qt {
namespace {

// Where the main window opens on the screen, in twips.
constexpr int kMainLeft = 480;
constexpr int kMainTop = 420;
// A notice stays six seconds unless the hint line changes first.
constexpr int kNoticeMilliseconds = 6000;
// The main window's hint line control, which notices take over.
constexpr std::string_view kHintLine = "txthelp";

// The explicit size is needed because a string_view need not be null-terminated.
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtFrontEnd::QtFrontEnd() {
    // The timer is single-shot and is restarted by each notice, so a new notice gets the full time
    // again.
    noticeTimer_.setSingleShot(true);
    // Clearing the notice and redrawing brings back the hint line's own text.
    QObject::connect(&noticeTimer_, &QTimer::timeout, [this] {
        notice_.clear();
        refresh();
    });
}

QtFrontEnd::~QtFrontEnd() {
    // Windows still open are deleted directly. A discarded window's QPointer is null once the
    // event loop has deleted it, and deleting null does nothing.
    for (auto& [name, window] : windows_) delete window;
    for (const auto& window : discarded_) delete window.data();
}

void QtFrontEnd::attach(Game& game) {
    game_ = &game;
    // The timer, a member, takes the connection away with the front end.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &noticeTimer_,
                     [this](QSessionManager&) { game_->endSession(); });
}

FormWindow* QtFrontEnd::window(std::string_view name) const {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

void QtFrontEnd::refresh() {
    // Before attach there is no game to show.
    if (!game_) return;
    for (auto& [name, window] : windows_) {
        // A window the game has no model for keeps its last display, but its journal view is still
        // updated.
        if (const WindowModel* model = game_->findWindow(name)) window->showModel(*model);
        showJournalIn(*window);
    }
    // The notice is shown last because showModel has just rewritten the hint line with the game's
    // text.
    showNotice();
}

void QtFrontEnd::notice(std::string_view text) {
    if (!game_ || !game_->mainOpen()) return;
    notice_ = toQString(text);
    // The hint text in place when the notice came is kept; showNotice drops the notice as soon as
    // that text differs.
    hintUnderNotice_ = game_->main()[kHintLine].text;
    noticeTimer_.start(kNoticeMilliseconds);
    showNotice();
}

// The notice stands over the hint line's own text until its time is up or
// a new hint comes.
void QtFrontEnd::showNotice() {
    if (notice_.isEmpty()) return;
    FormWindow* main = window(kMainWindow);
    // The notice is dropped for good when the main window is gone or its hint has changed.
    if (!main || !game_->mainOpen() || game_->main()[kHintLine].text != hintUnderNotice_) {
        notice_.clear();
        return;
    }
    // qobject_cast gives nullptr if the control is missing or is not a TextBox; then nothing is
    // written.
    if (auto* line = qobject_cast<TextBox*>(main->control(kHintLine))) line->setContents(notice_);
}

FormWindow::Actions QtFrontEnd::actionsFor(const std::string& window) {
    // Each lambda captures the window name by value, so the actions stay valid after the argument
    // is gone.
    FormWindow::Actions actions;
    actions.click = [this, window](const std::string& control) {
        // View menu items are handled here and never reach the game.
        if (viewCommand(control)) return;
        // The motion is told of the click before the game handles it, and is played only after the
        // windows show the result.
        motion_.clicking(window, control);
        game_->click(window, control);
        refresh();
        playCasinoMotion();
    };
    actions.hover = [this, window](const std::string& control) {
        game_->hover(window, control);
        refresh();
    };
    actions.close = [this, window] {
        game_->closeByPlayer(window);
        refresh();
    };
    return actions;
}

void QtFrontEnd::remember(ViewSettings& settings) {
    settings_ = &settings;
    // The stored zoom and animation choice apply at once; both setters write the values back into
    // the settings just remembered.
    zoomTo(settings.zoom());
    setAnimations(settings.animations());
}

bool QtFrontEnd::viewCommand(const std::string& item) {
    // This calls the free function from view_menu.h, which maps an item name to a command; it is
    // not a recursive call of this member.
    switch (qt::viewCommand(item)) {
        case ViewCommand::None:
            return false;
        case ViewCommand::ZoomIn:
            zoomTo(zoomStepIn());
            break;
        case ViewCommand::ZoomOut:
            zoomTo(zoomStepOut());
            break;
        case ViewCommand::ZoomNormal:
            zoomTo(1.0);
            break;
        case ViewCommand::Animation:
            setAnimations(!animations());
            break;
    }
    // Every command except None returns true, so the click goes no further.
    return true;
}

void QtFrontEnd::zoomTo(double factor) {
    setZoom(factor);
    applyZoomToFont();
    for (auto& [name, window] : windows_) window->applyZoom();
    // The value saved is zoom() as read back after setZoom, not the requested factor.
    if (settings_) settings_->setZoom(zoom());
}

void QtFrontEnd::setAnimations(bool on) {
    motion_.setEnabled(on);
    if (settings_) settings_->setAnimations(on);
    // Each open window's Animation menu tick is updated to match.
    for (auto& [name, window] : windows_) showViewState(*window);
}

void QtFrontEnd::showViewState(FormWindow& window) const {
    // Windows whose menu lacks the animation item are skipped.
    if (QAction* animation = window.menuAction(kAnimationItem)) animation->setChecked(animations());
}

void QtFrontEnd::playCasinoMotion() { motion_.play(window(kCasinoWindow)); }

void QtFrontEnd::place(FormWindow& window) const {
    QPoint at;
    // A remembered place wins. Otherwise the main window gets its fixed place, and any other
    // window is centred.
    if (const auto remembered = settings_ ? settings_->place(window.objectName()) : std::nullopt) {
        at = *remembered;
    } else if (window.objectName() == toQString(kMainWindow)) {
        // At 15 twips per pixel, 480 and 420 twips give the pixel position (32, 28).
        at = QPoint(qRound(kMainLeft / 15.0), qRound(kMainTop / 15.0));  // a place on the screen: no zoom
    } else {
        // Other windows open over the middle of the game's main window, or of the screen.
        const FormWindow* main = this->window(kMainWindow);
        QRect over;
        // If there is neither a visible main window nor a primary screen, over stays a null QRect.
        if (main && main->isVisible())
            over = main->frameGeometry();
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        // Centring: with over's centre at (400,300) and a 200x100 window whose rect centre is
        // (99,49), the window goes to (301,251).
        at = over.center() - window.rect().center();
    }
    // Whatever the source, the place is clamped onto the nearest available screen.
    window.move(onScreen(at, window.size(), availableScreens()));
}

void QtFrontEnd::message(std::string_view title, std::string_view text) {
    refresh();  // what the handler has changed so far shows behind the box
    // The casino motion starts before the box blocks.
    playCasinoMotion();
    // exec runs a nested event loop until the player dismisses the box.
    messageBox(toQString(title), toQString(text))->exec();
}

std::optional<std::string> QtFrontEnd::input(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer) {
    refresh();
    const auto box = inputBox(toQString(title), toQString(prompt), toQString(defaultAnswer));
    // A cancelled or closed box gives nullopt, unlike an accepted empty answer.
    if (box->exec() != QDialog::Accepted) return std::nullopt;
    return box->textValue().toStdString();
}

std::optional<std::string> QtFrontEnd::inputFileName(std::string_view title, std::string_view prompt,
                                                     std::string_view defaultAnswer, const FileChoice& choice) {
    refresh();
    FileNameBox box(toQString(title), toQString(prompt), toQString(defaultAnswer), choice);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.answer().toStdString();
}

bool QtFrontEnd::question(std::string_view title, std::string_view text) {
    refresh();
    const auto box = questionBox(toQString(title), toQString(text));
    box->exec();
    // Any way of closing the box other than the Yes button counts as no.
    return box->clickedButton() == box->button(QMessageBox::Yes);
}

void QtFrontEnd::windowOpened(const WindowModel& model) {
    // Opening a window that is already open updates it and raises it instead of making a second
    // one.
    if (FormWindow* open = window(model.name())) {
        open->showModel(model);
        open->raise();
        return;
    }
    auto* window = new FormWindow(model.form(), actionsFor(model.name()));
    // The window is entered in windows_ before it is filled, so window(name) finds it from here
    // on.
    windows_.emplace(model.name(), window);
    window->showModel(model);
    fillJournalWindow(*window);
    showViewState(*window);
    // Modality is set before the window is shown.
    if (game_ && game_->isModal(model.name())) window->setWindowModality(Qt::ApplicationModal);
    // Placing comes after fillJournalWindow, which may resize the window from its remembered size;
    // place uses the current size.
    place(*window);
    // The records that open by themselves stand beside the game-over window.
    if (model.name() == kGameOverWindow)
        if (FormWindow* records = this->window(kRecordsWindow))
            records->move(window->frameGeometry().topRight() + QPoint(8, 0));
    // The window is shown only after its model, view state and place are all set.
    window->show();
    window->raise();
    window->activateWindow();
}

// The journal's windows hold a view of the journal, which fills them.
void QtFrontEnd::fillJournalWindow(FormWindow& window) {
    QWidget* view = nullptr;
    // Only the journal and records windows get a view; every other window returns at once.
    if (window.objectName() == toQString(kJournalWindow)) view = new JournalView;
    if (window.objectName() == toQString(kRecordsWindow)) view = new RecordsView;
    if (!view) return;
    auto* layout = new QVBoxLayout(window.client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    // The window may shrink to half its form's size but no smaller.
    window.setMinimumSize(window.size() / 2);
    // A remembered size is applied only to these journal windows.
    if (const auto size = settings_ ? settings_->size(window.objectName()) : std::nullopt) window.resize(*size);
    showJournalIn(window);
}

void QtFrontEnd::showJournalIn(FormWindow& window) const {
    // Until there is a journal, the views are left as they are.
    if (!journal_) return;
    // The search only looks at direct children of the client, where fillJournalWindow puts the
    // view.
    if (auto* journal = window.client()->findChild<JournalView*>(QString(), Qt::FindDirectChildrenOnly))
        journal->show(*journal_);
    if (auto* records = window.client()->findChild<RecordsView*>(QString(), Qt::FindDirectChildrenOnly))
        records->show(*journal_);
}

void QtFrontEnd::windowClosed(const WindowModel& model) {
    const auto it = windows_.find(model.name());
    // Closing a window that is not open here is ignored.
    if (it == windows_.end()) return;
    FormWindow* window = it->second;
    // The window is erased before discard, so later refreshes no longer touch it.
    windows_.erase(it);
    discard(window);
}

// A window may close from inside its own click: it goes out of sight now and
// is deleted once the event loop is back.
void QtFrontEnd::discard(FormWindow* window) {
    // The place is saved only for a visible window, and the size only for a sizable one.
    if (settings_ && window->isVisible()) settings_->setPlace(window->objectName(), window->pos());
    if (settings_ && window->isVisible() && window->form().style() == FrameStyle::Sizable)
        settings_->setSize(window->objectName(), window->size());
    window->hide();
    // deleteLater is used because the window may be closing from inside its own click handler.
    window->deleteLater();
    discarded_.emplace_back(window);
    // Entries whose window the event loop has already deleted are pruned.
    std::erase_if(discarded_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
}

void QtFrontEnd::programEnded() {
    // discard does not touch windows_, so the loop stays valid; the map is cleared afterwards.
    for (auto& [name, window] : windows_) discard(window);
    windows_.clear();
    // If no quit handler was given, the windows are discarded and nothing more happens.
    if (quit_) quit_();
}

}  // namespace delovar::qt
