// The casino window: the chip table at the lower left, the roulette at the
// upper right and the slot machine below it.

#include <array>
#include <string>

#include "forms/forms.h"
#include "forms/names.h"

namespace delovar::forms {
namespace {

using Controls = std::vector<FormControl>;

// Adds a Picture control with no caption, carrying the named drawing; hidden is handed on to
// control unchanged.
void picture(Controls& c, std::string name, Rect place, std::string drawing, bool hidden = false) {
    FormControl described = control(std::move(name), ControlKind::Picture, "", place, {}, {}, hidden);
    described.picture = std::move(drawing);
    c.push_back(std::move(described));
}

// The last control described gets a tooltip.
void tip(Controls& c, std::string text) { c.back().tip = std::move(text); }

void label(Controls& c, std::string name, std::string caption, Rect place) {
    c.push_back(control(std::move(name), ControlKind::Label, std::move(caption), place));
}

// Names the control Line followed by its number; the Rect holds the two endpoints (x1, y1) and
// (x2, y2) rather than a position and size.
void line(Controls& c, int number, int x1, int y1, int x2, int y2) {
    c.push_back(control("Line" + std::to_string(number), ControlKind::Line, "", {x1, y1, x2, y2}));
}

// Builds six purchase rows, 480 apart from top 3240 to 5640. Each row has a chip picture, a price
// label, a buy button and two count boxes. After the rows come the total box and the lines that
// join each row to it. Each tip call comes straight after its control because tip edits the last
// control added.
void chipTable(Controls& c) {
    label(c, "Label1", "Обменять деньги на фишки:", {0, 2880, 2175, 255});
    label(c, "Label8", "Всего:      Сумма:", {2400, 2880, 1695, 255});
    struct Row {
        int size;
        const char* image;
        const char* price;
        int top;
    };
    constexpr std::array<Row, 6> rows = {{{5, "Image7", "20000$", 3240},
                                          {10, "Image5", "35000$", 3720},
                                          {30, "Image3", "100000$", 4200},
                                          {50, "Image2", "150000$", 4680},
                                          {60, "Image4", "190000$", 5160},
                                          {100, "Image6", "300000$", 5640}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const std::string size = std::to_string(r.size);
        picture(c, r.image, {0, r.top, 735, 405}, "chip" + size);
        tip(c, "Пакет из " + size + " фишек");
        // Numbering starts at Label2 because the heading above is Label1; the six price labels are
        // Label2 to Label7.
        label(c, "Label" + std::to_string(i + 2), r.price, {840, r.top, 795, 255});
        c.push_back(control("Command" + std::to_string(i + 1), ControlKind::Button, "Купить", {1680, r.top, 735, 255}));
        tip(c, "Купить пакет из " + size + " фишек за " + r.price);
        c.push_back(control("txt" + size + "call", ControlKind::TextBox, "0", {2520, r.top, 495, 285}));
        tip(c, "Пакетов по " + size + " фишек");
        c.push_back(control("txt" + size + "cs", ControlKind::TextBox, "0", {3240, r.top, 855, 285}));
        tip(c, "Фишек в пакетах по " + size);
    }
    // The rows' sum: a short stroke out of each row, and from it a line to the total.
    c.push_back(control("txtcall", ControlKind::TextBox, "0", {4680, 4440, 855, 285}));
    tip(c, "Всего фишек");
    // For the first row, top 3240 gives middle 3360. Line1 runs from (4200, 3360) to (4320, 3360),
    // and Line7 runs from there to (4680, 4560). That point is the total box's left edge at its
    // middle, 4440 plus 120.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int middle = rows[i].top + 120;
        const int number = static_cast<int>(i) + 1;
        line(c, number, 4200, middle, 4320, middle);
        line(c, number + 6, 4320, middle, 4680, 4560);
    }
}

// Draws the roulette board: a frame from x 4320 to 10080 and y 0 to 2160, a grid of twelve 840 by
// 720 fields, the wheel to the right of the grid and the stake table underneath.
void roulette(Controls& c) {
    line(c, 13, 4320, 0, 10080, 0);
    line(c, 14, 4320, 2160, 10080, 2160);
    line(c, 15, 10080, 0, 10080, 2160);
    // Verticals sit at 4320, 5160, 6000, 6840 and 7680, so their names run 16, 18, 19, 20, 17 from
    // left to right.
    constexpr std::array<int, 5> columns = {16, 18, 19, 20, 17};  // the grid's verticals, left to right
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int x = 4320 + 840 * static_cast<int>(i);
        line(c, columns[i], x, 0, x, 2160);
    }
    line(c, 21, 4320, 720, 7680, 720);
    line(c, 22, 4320, 1440, 7680, 1440);
    // Each field carries its number, small, in its cell's corner.
    for (int field = 0; field < 12; ++field) {
        const std::string number = std::to_string(field + 1);
        // Fields fill four to a row. Field index 6, number 7, lands in column 2 and row 1, at left
        // 6000 and top 720, so its label starts at (6060, 765) and its + button at (6360, 960).
        const int left = 4320 + 840 * (field % 4);
        const int top = 720 * (field / 4);
        label(c, "lblpole" + number, number, {left + 60, top + 45, 285, 195});
        c.back().fontPoints = 6.5;
        c.push_back(control("cmds" + number, ControlKind::Button, "+", {left + 360, top + 240, 255, 255}));
        tip(c, "Поставить 10 фишек на поле " + number);
    }
    // The wheel starts at the grid's right edge, 7680, and is 2400 wide, so it reaches the frame's
    // right side at 10080; the spin button at (8780, 840) sits inside it.
    picture(c, std::string(kWheelPicture), {7680, 0, 2400, 2055}, "wheel");
    tip(c, "Рулетка: отметьте от 1 до 6 полей и нажмите на середину колеса");
    c.push_back(control(std::string(kSpinButton), ControlKind::Button, "", {8780, 840, 255, 255}));
    tip(c, "Крутить рулетку");

    // The stakes and prizes; every label ends where the slot machine begins.
    struct Row {
        const char* name;
        const char* caption;
        int left;
        int top;
    };
    constexpr std::array<Row, 7> rows = {{{"Label10", "Одна ставка - 10 фишек", 4320, 2280},
                                          {"Label15(0)", "6 ставок - 80 фишек", 4200, 2520},
                                          {"Label16", "5 ставок - 75 фишек", 4200, 2760},
                                          {"Label17", "4 ставки - 70 фишек", 4200, 3000},
                                          {"Label15(2)", "3 ставки - 70 фишек", 4560, 3240},
                                          {"Label15(1)", "2 ставки - 80 фишек", 4560, 3480},
                                          {"Label15(3)", "1 ставка - 110 фишек", 4680, 3720}}};
    // Width is 6600 minus the left edge. A label starting at 4320 is therefore 2280 wide, and
    // every label ends at 6600, the slot machine picture's left edge.
    for (const Row& r : rows) label(c, r.name, r.caption, {r.left, r.top, 6600 - r.left, 255});
}

// Lays out the slot machine: its picture, three reels at top 3000, the handle, the price label and
// a four-row pay table below.
void slotMachine(Controls& c) {
    picture(c, "Image10", {6600, 2280, 4215, 1875}, "slotMachine");
    tip(c, "Лохотрон: дёрните ручку справа, 5 фишек за раз");
    constexpr std::array<int, 3> reelLefts = {7080, 8040, 9120};
    struct Face {
        const char* stem;
        const char* drawing;
    };
    constexpr std::array<Face, 3> faces = {
        {{"picul", "faceSmile"}, {"picnorm", "faceStraight"}, {"picbad", "faceFrown"}}};
    // Each reel's control holds the face drawn; it shows nothing itself, its
    // three pictures over it show the face.
    for (std::size_t reel = 0; reel < reelLefts.size(); ++reel) {
        picture(c, std::string(kReelControls[reel]), {reelLefts[reel], 3000, 480, 480}, "", true);
        tip(c, "Барабан " + std::to_string(reel + 1));
    }
    // Faces are the outer loop and reels the inner one. This gives picul1, picul2, picul3, then
    // picnorm1 to 3, then picbad1 to 3, each hidden and stacked on its reel's square.
    for (const Face& f : faces)
        for (std::size_t reel = 0; reel < reelLefts.size(); ++reel)
            picture(c, f.stem + std::to_string(reel + 1), {reelLefts[reel], 3000, 480, 480}, f.drawing, true);
    c.push_back(control(std::string(kPullHandle), ControlKind::Button, "", {10150, 2640, 135, 735}));
    tip(c, "Дёрнуть ручку: 5 фишек");
    label(c, "Label9", "Лохотрон стоимость - 5 фишек", {6600, 4080, 2415, 255});

    // The pay table; its captions are fixed texts of their own.
    struct PayRow {
        int top;
        std::array<std::pair<const char*, const char*>, 3> pictures;
        const char* label;
        const char* caption;
        int labelTop;
        int labelWidth;  // the lower rows stop short of the exchange button
    };
    // Rows run 360 apart from top 4560. Each row has three 360-wide pictures at x 6120, 6480 and
    // 6840, and a caption at x 7320.
    const std::array<PayRow, 4> rows = {{
        {4560,
         {{{"Image18", "faceSmile"}, {"Image16", "faceStraight"}, {"Image21", "faceFrown"}}},
         "Label14",
         "JACKPOT 50 фишек",
         4620,
         2415},
        {4920,
         {{{"Image12", "faceSmile"}, {"Image11", "faceSmile"}, {"Image13", "faceSmile"}}},
         "Label11",
         "35 фишек",
         5010,
         945},
        {5280,
         {{{"Image14", "faceStraight"}, {"Image22", "faceStraight"}, {"Image20", "faceStraight"}}},
         "Label12",
         "20 фишек",
         5355,
         945},
        {5640,
         {{{"Image15", "faceFrown"}, {"Image19", "faceFrown"}, {"Image17", "faceFrown"}}},
         "Label13",
         "55 фишек",
         5685,
         945},
    }};
    for (const PayRow& r : rows) {
        for (std::size_t i = 0; i < r.pictures.size(); ++i)
            picture(c, r.pictures[i].first, {6120 + 360 * static_cast<int>(i), r.top, 360, 360}, r.pictures[i].second);
        // A width of 945 ends a lower caption at 8265, short of the exit button's left edge at
        // 8280. The top row's caption ends at y 4875, above that button's top at 5160, so it can
        // run 2415 wide.
        label(c, r.label, r.caption, {7320, r.labelTop, r.labelWidth, 255});
    }
}

}  // namespace

// Built once on first call and kept for later calls. The controls are added in this order: the
// money label and box, two pictures, the chip table, the roulette, the slot machine, the exit
// button and a full-width text box at the bottom.
const Form& casino() {
    static const Form form = [] {
        Controls c;
        label(c, "lbldeneg", "Денег:  ", {0, 120, 615, 255});
        c.push_back(control("txtnal", ControlKind::TextBox, "", {600, 120, 1575, 285}));
        picture(c, "Image8", {0, 600, 2415, 2175}, "cards");
        picture(c, "Image1", {2400, 480, 1815, 2355}, "dice");
        chipTable(c);
        roulette(c);
        slotMachine(c);
        FormControl exit = control("cmdexit", ControlKind::Button, "Обменять фишки и уйти", {8280, 5160, 2055, 855});
        exit.fontPoints = 13.5;
        c.push_back(exit);
        FormControl bottom = control("Text1", ControlKind::TextBox, "", {0, 6070, 10335, 285});
        bottom.faceColour = true;
        c.push_back(bottom);
        return Form(std::string(kCasinoWindow), "Казино", 10365, 6360, FrameStyle::FixedDialog, false, std::move(c));
    }();
    return form;
}

}  // namespace delovar::forms
