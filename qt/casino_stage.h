#pragma once
// What moves over the casino window: the roulette wheel turning until the
// ball lies in the drawn number's pocket, and the three reels rolling until
// they stop, one by one, on the drawn faces. It lies over the whole window;
// while something moves it takes every click and key, and any of them skips
// to the end. The wheel stays as it stopped until the next spin.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

namespace delovar::qt {

class FormWindow;

class CasinoStage : public QWidget {
    Q_OBJECT

public:
    // The faces of the reels: 0 a smile, 1 a straight mouth, 2 a frown.
    using Faces = std::array<int, 3>;
    static constexpr int kMilliseconds = 1000;

    // The stage of a casino window, made on first use.
    static CasinoStage& of(FormWindow& casino);

    void spinWheel(int number);
    void rollReels(const Faces& faces);
    bool moving() const { return timer_.isActive(); }
    // How far the motion has gone, 0 to 1; setting it shows that moment (1 ends it).
    double progress() const { return progress_; }
    void setProgress(double progress);
    void skip() { setProgress(1); }

    // The number whose pocket the ball ends in, from the spin on; and the
    // faces the reels roll to, while they roll.
    std::optional<int> wheelNumber() const { return wheel_; }
    const std::optional<Faces>& reels() const { return reels_; }

signals:
    void stopped();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CasinoStage(FormWindow& casino);
    void start();
    QRect place(const char* control) const;
    void paintWheel(QPainter& painter) const;
    void paintReels(QPainter& painter) const;

    FormWindow& casino_;
    QTimer timer_;
    QElapsedTimer clock_;
    double progress_ = 1;
    std::optional<int> wheel_;
    std::optional<Faces> reels_;     // while they roll
    QPointer<QWidget> focusBefore_;  // where the focus goes back to
};

}  // namespace delovar::qt
