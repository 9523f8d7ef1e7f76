#include "qt/qt_front_end.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "play/play.h"
#include "qt/box_placement.h"
#include "qt/boxes.h"
#include "qt/control_widgets.h"
#include "qt/file_name_box.h"
#include "qt/journal_views.h"
#include "qt/looks.h"
#include "qt/on_screen.h"
#include "qt/twips.h"
#include "qt/view_menu.h"
#include "qt/view_settings.h"
#include "qt/zoom.h"
#include "qt/zoom_fit.h"

namespace delovar::qt {
namespace {

// Where the main window opens on the screen, in twips.
constexpr int kMainLeft = 480;
constexpr int kMainTop = 420;
constexpr int kNoticeMilliseconds = 6000;

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtFrontEnd::QtFrontEnd() {
    noticeTimer_.setSingleShot(true);
    QObject::connect(&noticeTimer_, &QTimer::timeout, [this] {
        notice_.clear();
        refresh();
    });
}

QtFrontEnd::~QtFrontEnd() {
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
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

void QtFrontEnd::refresh() {
    if (!game_) return;
    for (auto& [name, window] : windows_) {
        if (const WindowModel* model = game_->findWindow(name)) window->showModel(*model);
        showJournalIn(*window);
        showViewState(*window);
    }
    showNotice();
}

void QtFrontEnd::notice(std::string_view text) {
    if (!game_ || !game_->mainOpen()) return;
    notice_ = toQString(text);
    hintUnderNotice_ = game_->main()[kHintLine].text;
    noticeTimer_.start(kNoticeMilliseconds);
    showNotice();
}

// The notice stands over the hint line's own text until its time is up or
// a new hint comes.
void QtFrontEnd::showNotice() {
    if (notice_.isEmpty()) return;
    FormWindow* main = window(kMainWindow);
    if (!main || !game_->mainOpen() || game_->main()[kHintLine].text != hintUnderNotice_) {
        notice_.clear();
        return;
    }
    if (auto* line = qobject_cast<TextBox*>(main->control(kHintLine))) line->setContents(notice_);
}

FormWindow::Actions QtFrontEnd::actionsFor(const std::string& window) {
    FormWindow::Actions actions;
    actions.click = [this, window](const std::string& control) {
        if (viewCommand(control)) return;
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
    zoomTo(settings.zoom());
    setAnimations(settings.animations());
}

bool QtFrontEnd::viewCommand(const std::string& item) {
    switch (qt::viewCommand(item)) {
        case ViewCommand::None:
            return false;
        case ViewCommand::ZoomIn:
            if (zoomFits(zoomStepIn())) zoomTo(zoomStepIn());
            break;
        case ViewCommand::ZoomOut:
            zoomTo(zoomStepOut());
            break;
        case ViewCommand::ZoomNormal:
            if (zoomFits(1.0)) zoomTo(1.0);
            break;
        case ViewCommand::Animation:
            setAnimations(!animations());
            break;
    }
    return true;
}

void QtFrontEnd::zoomTo(double factor) {
    applyZoom(factor);
    if (settings_) settings_->setZoom(zoom());
}

void QtFrontEnd::applyZoom(double factor) {
    setZoom(factor);
    applyZoomToFont();
    for (auto& [name, window] : windows_) {
        window->applyZoom();
        showViewState(*window);
    }
}

bool QtFrontEnd::zoomFits(double step) const {
    const QList<QRect> screens = availableScreens();
    // Before the desktop has framed a window, its title bar is reckoned in.
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    for (const auto& [name, window] : windows_) {
        // A window the player sizes takes what room the screen has at any zoom.
        if (window->form().style() == FrameStyle::Sizable) continue;
        const QRect frame = window->frameGeometry();
        const QSize border = window->isVisible() ? frame.size() - window->size() : QSize(0, titleBar);
        const QRect screen = screenOf(frame, screens);
        if (!screen.isEmpty() && !qt::zoomFits(step, {window->size(), zoom(), border}, screen.size())) return false;
    }
    return true;
}

// A zoom too large for this screen, remembered from a larger one, is lowered
// for this run only: the remembered choice stays for the larger screen.
void QtFrontEnd::lowerZoomToFit() {
    if (zoomFits(zoom())) return;
    auto step = std::find(kZoomSteps.rbegin(), kZoomSteps.rend(), zoom());
    while (step + 1 != kZoomSteps.rend() && !zoomFits(*step)) ++step;
    applyZoom(*step);
}

void QtFrontEnd::setAnimations(bool on) {
    motion_.setEnabled(on);
    if (settings_) settings_->setAnimations(on);
    for (auto& [name, window] : windows_) showViewState(*window);
}

// Zoom steps that would not fit are greyed, as are the steps past either end.
void QtFrontEnd::showViewState(FormWindow& window) const {
    if (QAction* animation = window.menuAction(kAnimationItem)) animation->setChecked(animations());
    if (QAction* in = window.menuAction(kZoomInItem)) in->setEnabled(zoomStepIn() != zoom() && zoomFits(zoomStepIn()));
    if (QAction* out = window.menuAction(kZoomOutItem)) out->setEnabled(zoomStepOut() != zoom());
    if (QAction* normal = window.menuAction(kZoomNormalItem)) normal->setEnabled(zoomFits(1.0));
}

void QtFrontEnd::drawn(const WindowModel& window, std::string_view control) { motion_.drawn(window, control); }

void QtFrontEnd::playCasinoMotion() { motion_.play(window(kCasinoWindow)); }

void QtFrontEnd::place(FormWindow& window) const {
    QPoint at;
    if (const auto remembered = settings_ ? settings_->place(window.objectName()) : std::nullopt) {
        at = *remembered;
    } else if (window.objectName() == toQString(kMainWindow)) {
        at = QPoint(qRound(kMainLeft / 15.0), qRound(kMainTop / 15.0));  // a place on the screen: no zoom
    } else {
        // Other windows open over the middle of the game's main window, or of the screen.
        const FormWindow* main = this->window(kMainWindow);
        QRect over;
        if (main && main->isVisible())
            over = main->frameGeometry();
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        at = over.center() - window.rect().center();
    }
    window.move(onScreen(at, window.size(), availableScreens()));
}

// The records that open by themselves stand beside the game-over window:
// right of it, or left where the screen has no room, and wholly on screen.
void QtFrontEnd::placeBeside(FormWindow& records, const FormWindow& gameOver) {
    constexpr int kGap = 8;
    const QRect beside = gameOver.frameGeometry();
    const QSize size = records.frameGeometry().size();
    const QList<QRect> screens = availableScreens();
    const QRect screen = screenOf(beside, screens);
    QPoint at = beside.topRight() + QPoint(kGap + 1, 0);
    if (!screen.isEmpty() && at.x() + size.width() > screen.right() + 1)
        at = beside.topLeft() - QPoint(kGap + size.width(), 0);
    records.move(onScreen(at, size, screens));
}

// A box belongs to the window the player was in: the active one, else the main window.
const QWidget* QtFrontEnd::boxOwner() const {
    if (const QWidget* active = QApplication::activeWindow()) return active;
    return window(kMainWindow);
}

void QtFrontEnd::message(std::string_view title, std::string_view text) {
    refresh();  // what the handler has changed so far shows behind the box
    playCasinoMotion();
    messageBox(toQString(title), toQString(text), boxOwner())->exec();
}

std::optional<std::string> QtFrontEnd::input(std::string_view title, std::string_view prompt,
                                             std::string_view defaultAnswer) {
    refresh();
    const auto box = inputBox(toQString(title), toQString(prompt), toQString(defaultAnswer), boxOwner());
    if (box->exec() != QDialog::Accepted) return std::nullopt;
    return box->textValue().toStdString();
}

std::optional<std::string> QtFrontEnd::inputFileName(std::string_view title, std::string_view prompt,
                                                     std::string_view defaultAnswer, const FileChoice& choice) {
    refresh();
    FileNameBox box(toQString(title), toQString(prompt), toQString(defaultAnswer), choice);
    placeOverOwner(box, boxOwner());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.answer().toStdString();
}

bool QtFrontEnd::question(std::string_view title, std::string_view text) {
    refresh();
    const auto box = questionBox(toQString(title), toQString(text), boxOwner());
    box->exec();
    return box->clickedButton() == box->button(QMessageBox::Yes);
}

void QtFrontEnd::windowOpened(const WindowModel& model) {
    if (FormWindow* open = window(model.name())) {
        open->showModel(model);
        open->raise();
        return;
    }
    auto* window = new FormWindow(model.form(), actionsFor(model.name()));
    windows_.emplace(model.name(), window);
    window->showModel(model);
    fillJournalWindow(*window);
    showViewState(*window);
    if (game_ && game_->isModal(model.name())) window->setWindowModality(Qt::ApplicationModal);
    place(*window);
    lowerZoomToFit();
    if (model.form().style() == FrameStyle::Sizable) {
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const QRect screen = screenOf(window->frameGeometry(), availableScreens());
        if (!screen.isEmpty()) window->resize(window->size().boundedTo(screen.size() - QSize(0, titleBar)));
    }
    place(*window);
    if (model.name() == kGameOverWindow)
        if (FormWindow* records = this->window(kRecordsWindow)) placeBeside(*records, *window);
    window->show();
    // Shown, the window has its frame: the frame too stands on the screen.
    window->move(onScreen(window->pos(), window->frameGeometry().size(), availableScreens()));
    window->raise();
    window->activateWindow();
}

// The journal's windows hold a view of the journal, which fills them.
void QtFrontEnd::fillJournalWindow(FormWindow& window) {
    QWidget* view = nullptr;
    if (window.objectName() == toQString(kJournalWindow)) view = new JournalView;
    if (window.objectName() == toQString(kRecordsWindow)) view = new RecordsView;
    if (!view) return;
    auto* layout = new QVBoxLayout(window.client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    showJournalIn(window);
    window.fitLeastSize();
    if (const auto size = settings_ ? settings_->size(window.objectName()) : std::nullopt) window.resize(*size);
}

void QtFrontEnd::showJournalIn(FormWindow& window) const {
    if (!journal_) return;
    if (auto* journal = window.client()->findChild<JournalView*>(QString(), Qt::FindDirectChildrenOnly))
        journal->show(*journal_);
    if (auto* records = window.client()->findChild<RecordsView*>(QString(), Qt::FindDirectChildrenOnly))
        records->show(*journal_);
}

void QtFrontEnd::windowClosed(const WindowModel& model) {
    const auto it = windows_.find(model.name());
    if (it == windows_.end()) return;
    FormWindow* window = it->second;
    windows_.erase(it);
    discard(window);
}

// A window may close from inside its own click: it goes out of sight now and
// is deleted once the event loop is back.
void QtFrontEnd::discard(FormWindow* window) {
    if (settings_ && window->isVisible()) settings_->setPlace(window->objectName(), window->pos());
    if (settings_ && window->isVisible() && window->form().style() == FrameStyle::Sizable)
        settings_->setSize(window->objectName(), window->size());
    window->hide();
    window->deleteLater();
    discarded_.emplace_back(window);
    std::erase_if(discarded_, [](const QPointer<FormWindow>& w) { return w.isNull(); });
}

void QtFrontEnd::programEnded() {
    for (auto& [name, window] : windows_) discard(window);
    windows_.clear();
    if (quit_) quit_();
}

}  // namespace delovar::qt
