// The main window: the status panel, the buy/sell panel, the bank, the
// exchange, the command buttons and the hint line.

#include <array>
#include <string>

#include "core/game_state.h"
#include "ui/forms/forms.h"

namespace delovar::forms {
namespace {

using Controls = std::vector<ControlSpec>;

// Each helper appends one ControlSpec to the list in call order. Order matters: a Rect is {left,
// top, width, height} measured inside the control's frame, or inside the window when the frame
// name is empty, and a frame must be described before any control that names it.
void button(Controls& c, std::string name, std::string caption, Rect r, std::string frame = {}, std::string hint = {},
            bool hidden = false) {
    c.push_back(control(std::move(name), ControlKind::Button, std::move(caption), r, std::move(frame), std::move(hint),
                        hidden));
}

// The last control described gets a tooltip.
void tip(Controls& c, std::string text) { c.back().tip = std::move(text); }

void checkBox(Controls& c, std::string name, Rect r, std::string frame, std::string hint) {
    c.push_back(control(std::move(name), ControlKind::CheckBox, {}, r, std::move(frame), std::move(hint)));
}

void textBox(Controls& c, std::string name, Rect r, std::string frame = {}, std::string hint = {}) {
    c.push_back(control(std::move(name), ControlKind::TextBox, {}, r, std::move(frame), std::move(hint)));
}

void label(Controls& c, std::string name, std::string caption, Rect r, std::string frame) {
    c.push_back(control(std::move(name), ControlKind::Label, std::move(caption), r, std::move(frame)));
}

void frame(Controls& c, std::string name, std::string caption, Rect r) {
    c.push_back(control(std::move(name), ControlKind::Frame, std::move(caption), r));
}

// Side buttons stack down the window's right edge 600 apart, e.g. the third (i = 2) at top 120 +
// 1200 = 1320. The big buttons stack 840 apart under the bank column, the last (i = 3) at top
// 6720.
void commandButtons(Controls& c) {
    struct Row {
        const char* name;
        const char* caption;
        const char* hint;
        // A row given three strings leaves `tip` empty, so "Save" through "Выход" get an empty
        // tooltip and only their hint.
        const char* tip = "";
    };
    // "NEW" has no hint, and "HELP" says little: their tooltips say what they do.
    const std::array<Row, 6> side = {{{"cmdnew", "NEW", "", "Начать новую игру"},
                                      {"vmdhelp2", "Help", "HELP", "Правила игры"},
                                      {"cmdsave", "Save", "Сохранить игру"},
                                      {"cmdload", "Load", "Загрузить игру"},
                                      {"cmdabout", "About", "О программе: её авторе, версии и правах"},
                                      {"cmdexit", "Выход", "Выйти из игры"}}};
    for (std::size_t i = 0; i < side.size(); ++i) {
        button(c, side[i].name, side[i].caption, {10440, 120 + 600 * static_cast<int>(i), 615, 495}, {}, side[i].hint);
        tip(c, side[i].tip);
    }

    const std::array<Row, 4> big = {
        {{"cmdendturn", "Конец сезона", "Завершить текущий сезон (турн)"},
         {"cmdobshestvo", "Положение в обществе", "Ваше текущее положение в обществе"},
         {"cmdnormakredita", "Норма кредита", "Здесь показано сколько денег может дать вам банк"},
         {"cmdkazino", "Казино", "Заведение для богатых"}}};
    // The big buttons get a hint but no tip() call, so they have no tooltip.
    for (std::size_t i = 0; i < big.size(); ++i)
        button(c, big[i].name, big[i].caption, {1800, 4200 + 840 * static_cast<int>(i), 1215, 735}, {}, big[i].hint);
}

// Each row makes a label and its box on one line of the frame. The label runs from 120 up to the
// box's left edge (width r.left - 120). Every box's left plus width comes to 2895, so all boxes
// end flush inside the 3015-wide frame.
void statusPanel(Controls& c) {
    frame(c, "frminfo", "Бизнес", {0, 0, 3015, 4095});
    struct Row {
        int top;
        const char* label;
        const char* caption;
        const char* box;
        int left;
        int width;
        const char* hint;
    };
    // The jumps in `top` (480 to 960, 1200 to 1560, 2040 to 2520, 2760 to 3240) leave blank lines
    // between groups of rows.
    const std::array<Row, 12> rows = {{
        {240, "lblmame", "Ваше имя", "txtname", 960, 1935, "Ваше имя"},
        {480, "lblbirzday", "Возраст", "txtbirzday", 1080, 1815, "Ваш возраст"},
        {960, "lblnalichnie", "Наличные", "txtnalichnie", 1080, 1815, "Ваша наличность ('живые деньги')"},
        {1200, "lblnedvizimost", "Недвижимость", "txtnedvizimost", 1440, 1455, "Стоимость всей вашей недвижимости"},
        {1560, "lblbank", "В банке", "txtbank", 1080, 1815, "Столько денег лежит в банке"},
        {1800, "lblpocenti", "Проценты 5%г", "txtprocenti", 1320, 1575,
         "5 процентов от всей суммы в банке вы получаете в год"},
        {2040, "lblkredit", "Кредит 5%с", "txtkredit", 1320, 1575, "5 процентов от всей ссуды вы выплачиваете в сезон"},
        {2520, "lbldahod", "Доход в сезон", "txtdohod", 1560, 1335, "Доход в сезон"},
        {2760, "lblrashod", "Расход в сезон", "txtrashod", 1560, 1335, "Расход в сезон"},
        {3240, "lblrabocii", "Рабочих", "txtrabocii", 1080, 1815, "Количество рабочих"},
        {3480, "lblall", "Состояние", "txtall", 1080, 1815, "Ваш баланс"},
        {3720, "lblvremia", "Сезон", "txtvremia", 1080, 1815, "Текущее время года и сезон "},
    }};
    for (const Row& r : rows) {
        label(c, r.label, r.caption, {120, r.top, r.left - 120, 240}, "frminfo");
        textBox(c, r.box, {r.left, r.top, r.width, 240}, "frminfo", r.hint);
    }
}

// One row of the buy/sell panel. `key` builds the control names "chk"+key and "cmd"+key.
// `priceWord` builds the price box name "txtcena"+priceWord, e.g. "txtcenabara". An empty sellHint
// is used only by the worker row, which gets a "-" button instead.
struct AssetRow {
    const char* key;
    const char* caption;
    const char* priceWord;
    const char* buyHint;
    const char* sellHint;
};

void buySellPanel(Controls& c) {
    frame(c, "frmkp", "Купля/Продажа", {3120, 0, 7215, 3615});
    const std::array<AssetRow, 9> businesses = {{
        {"bar", "Бар", "bara", "Купить бар", "Продать бар (если есть)"},
        {"zabegalovka", "Забегаловка", "zabegalovki", "Купить забегаловку", "Продать забегаловку (если есть)"},
        {"dom", "Дом", "doma", "Купить дом", "Продать дом (если есть)"},
        {"hotel3", "Отель***", "hotel3", "Купить трехзвёздочный отель", "Продать трёхзвёздочный отель (если есть)"},
        {"hotel4", "Отель****", "hotel4", "Купить четырёхзвёздочный отель",
         "Продать четырёхзвёздочный отель (если есть)"},
        {"hotel5", "Отель*****", "hotel5", "Купить пятизвёздочный отель", "Продать пятизвёздочный отель (если есть)"},
        {"airport", "Аэропорт", "airporta", "Купить аэропорт", "Продать аэропорт (если есть)"},
        {"fabrika", "Фабрика", "fabriki", "Купить фабрику", "Продать фабрику (если есть)"},
        {"zavod", "Завод", "zavoda", "Купить завод", "Продать завод (если есть)"},
    }};
    const std::array<AssetRow, 6> property = {{
        {"motocikl", "Мотоцикл", "motocikl", "Купить мотоцикл", "Продать мотоцикл (если есть)"},
        {"car", "Машина", "car", "Купить машину", "Продать машину (если есть)"},
        {"home", "Квартира", "home", "Купить квартиру", "Продать квартиру (если есть)"},
        {"willa", "Вилла", "willa", "Купить виллу", "Продать виллу (если есть)"},
        {"air", "Самолёт", "air", "Купить самолёт", "Продать самолёт (если есть)"},
        {"castle", "Дворец", "castle", "Купить дворец", "Продать дворец (если есть)"},
    }};
    const std::array<AssetRow, 4> staff = {{
        {"raboci", "Рабочий", "rabochego", "Нанять рабочего", ""},
        {"vrach", "Врач", "vrach", "Нанять врача", "Уволить врача (если есть)"},
        {"advokat", "Адвокат", "advokat", "Нанять адвоката", "Уволить адвоката (если есть)"},
        {"ohrana", "Охрана", "ohrana", "Нанять охрану", "Уволить охрану (если есть)"},
    }};

    // A generic lambda, so arrays of 9, 6 and 4 rows share one layout. Rows are 360 apart from top
    // 360, so the ninth business row (i = 8) sits at 3240 and ends at 3495, inside the 3615-high
    // frame. The 255-wide sell control at boxLeft is overlapped by 15 by the buy button at boxLeft
    // + 240.
    auto column = [&c](const auto& rows, int boxLeft, int priceLeft, int priceWidth) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const AssetRow& r = rows[i];
            const int top = 360 + 360 * static_cast<int>(i);
            const std::string key = r.key;
            if (key == "raboci")
                button(c, "cmdrabocisell", "-", {boxLeft, top, 255, 255}, "frmkp", "Уволить рабочего (если есть)");
            else
                checkBox(c, "chk" + key, {boxLeft, top, 255, 255}, "frmkp", r.sellHint);
            // The castle's button uses no frame, so its left is shifted by the frame's own left of
            // 3120 to land on the same spot in window terms: 2760 + 3120 = 5880.
            const Rect place{boxLeft + 240, top, 1215, 255};
            // The palace's button lies over the frame, belonging to the window.
            if (key == "castle")
                button(c, "cmdcastle", r.caption, {3120 + place.left, place.top, place.width, place.height}, {},
                       r.buyHint);
            else
                button(c, "cmd" + key, r.caption, place, "frmkp", r.buyHint);
            // The price box gets the tooltip, because tip() always marks the control just pushed.
            textBox(c, std::string("txtcena") + r.priceWord, {priceLeft, top, priceWidth, 285}, "frmkp");
            tip(c, std::string(r.caption) + ": цена в этом сезоне");
        }
    };
    column(businesses, 120, 1680, 735);
    column(property, 2520, 4080, 735);
    column(staff, 4920, 6480, 615);

    // These three buttons start hidden (the last argument). They sit below the staff column, whose
    // fourth row ends at 1440 + 255.
    button(c, "cmdup", "Подняться по служебной лестнице", {4080, 2520, 3015, 315}, "frmkp",
           "Подняться по служебной лестнице", true);
    button(c, "cmdhospital", "Экстренная госпитализация 100000$", {4080, 2880, 3015, 315}, "frmkp",
           "Экстренная госпитализация", true);
    button(c, "cmdzdorovie", "Консультация у врача", {4080, 3240, 3015, 315}, "frmkp",
           "Просмотреть текущий уровень здоровья", true);
}

// Loan buttons are "cmd<amount>m" / "cmd<amount>p" and deposit buttons "cmd<amount>vm" /
// "cmd<amount>vp". Amounts such as 1000 appear in both lists, so the extra "v" keeps names
// distinct. For example, "cmd1000m" repays a loan while "cmd1000vm" withdraws a deposit.
void bankPanel(Controls& c) {
    frame(c, "frmbank", "Банк", {0, 4200, 1695, 3495});
    label(c, "lblssuda", "     Взять ссуду", {120, 240, 1455, 240}, "frmbank");
    const std::array<const char*, 6> loans = {"1", "100", "1000", "10000", "100000", "1000000"};
    for (std::size_t i = 0; i < loans.size(); ++i) {
        // Six loan rows 240 apart end with the last at 1680. That leaves room for the deposit
        // label at 1920, and the fifth deposit row (top 3120) ends at 3375, inside the 3495-high
        // frame.
        const int top = 480 + 240 * static_cast<int>(i);
        button(c, std::string("cmd") + loans[i] + "m", "-", {120, top, 255, 255}, "frmbank");
        tip(c, std::string("Вернуть банку ") + loans[i] + " из ссуды");
        button(c, std::string("cmd") + loans[i] + "p", loans[i], {360, top, 1215, 255}, "frmbank");
        tip(c, std::string("Взять ссуду ") + loans[i]);
    }
    label(c, "lblvklad", "Сделать вклад", {120, 1920, 1455, 240}, "frmbank");
    const std::array<const char*, 5> deposits = {"1000", "10000", "100000", "1000000", "10000000"};
    for (std::size_t i = 0; i < deposits.size(); ++i) {
        const int top = 2160 + 240 * static_cast<int>(i);
        button(c, std::string("cmd") + deposits[i] + "vm", "-", {120, top, 255, 255}, "frmbank");
        tip(c, std::string("Снять ") + deposits[i] + " со вклада");
        button(c, std::string("cmd") + deposits[i] + "vp", deposits[i], {360, top, 1215, 255}, "frmbank");
        tip(c, std::string("Положить ") + deposits[i] + " в банк");
    }
}

// Each company row has a sell "-" button, a buy button, and five boxes whose lefts (1920, 3120,
// 5040, 6240, 7200) line up under the header label's columns. Rows are 360 apart from 480.
void exchange(Controls& c) {
    frame(c, "frmbirza", "Биржа", {3120, 3600, 7935, 4095});
    label(c, "Label1",
          "Компания             | доход в сезон  |   состояние компании   |        купля       |       продажа   |  "
          "%акций",
          {360, 240, 7455, 255}, "frmbirza");
    // In company order: the buy button's caption and the word its hints use.
    struct Row {
        const char* caption;
        const char* hintWord;
    };
    const std::array<Row, 10> rows = {{
        {"Microsoft", "Microsoft"},
        {"IBM", "IBM"},
        {"CocaCola", "Мечта"},
        {"RussianOIL", "RussianOIL"},
        {"Microsystem", "Microsystem"},
        {"Creative", "Creative"},
        {"NTT", "NTT"},
        {"Gramada", "Gramada"},
        {"Mitsumi", "Misumi"},
        {"Kodak", "Kodak"},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const int top = 480 + 360 * static_cast<int>(i);
        // Rows are matched to kCompanyKeys and kCompanyBoxStems by position, so those arrays must
        // list the companies in this same order and hold at least ten entries. The key names the
        // buttons; the stem names the boxes.
        const std::string key(kCompanyKeys[i]);
        const std::string stem(kCompanyBoxStems[i]);
        button(c, "cmd" + key + "m", "-", {120, top, 255, 255}, "frmbirza",
               std::string("Продать 1 процент акций компании ") + r.hintWord);
        button(c, "cmd" + key + "p", r.caption, {360, top, 1335, 255}, "frmbirza",
               std::string("Купить 1 процент акций компании ") + r.hintWord);
        const std::string company = std::string(r.caption) + ": ";
        textBox(c, "txtdahod" + stem, {1920, top, 855, 195}, "frmbirza");
        tip(c, company + "ваш доход в сезон с её акций");
        textBox(c, "txtstoimost" + stem, {3120, top, 1575, 195}, "frmbirza");
        tip(c, company + "стоимость компании");
        textBox(c, "txtstoimostakcii" + stem, {5040, top, 855, 195}, "frmbirza");
        tip(c, company + "цена покупки 1% акций");
        textBox(c, "txtprodazaakcii" + stem, {6240, top, 855, 195}, "frmbirza");
        tip(c, company + "цена продажи 1% акций");
        textBox(c, "txtpr" + stem, {7200, top, 615, 195}, "frmbirza");
        tip(c, company + "ваша доля акций, в процентах");
    }
}

void menu(Controls& c, std::string name, std::string caption) {
    c.push_back(control(std::move(name), ControlKind::Menu, std::move(caption), {}));
}

// An item of the menu described last; `clicks` names the button it stands for.
void item(Controls& c, std::string name, std::string caption, std::string keys = {}, std::string clicks = {}) {
    std::string menu;
    for (auto it = c.rbegin(); it != c.rend() && menu.empty(); ++it)
        if (it->kind == ControlKind::Menu) menu = it->name;
    ControlSpec described = control(std::move(name), ControlKind::MenuItem, std::move(caption), {}, menu);
    described.keys = std::move(keys);
    described.clicks = std::move(clicks);
    c.push_back(std::move(described));
}

// The menu bar, menus in order; "&" marks a menu's letter for Alt.
void menus(Controls& c) {
    menu(c, "mnugame", "&Игра");
    item(c, "mnunew", "Новая игра", "Ctrl+N", "cmdnew");
    item(c, "mnusave", "Сохранить игру…", "Ctrl+S", "cmdsave");
    item(c, "mnuload", "Загрузить игру…", "Ctrl+O", "cmdload");
    item(c, "mnuendturn", "Конец сезона", "Ctrl+E", "cmdendturn");
    // startsGroup is set on the item just pushed, so it must follow that item's call.
    c.back().startsGroup = true;
    item(c, "mnuexit", "Выход", "Ctrl+Q", "cmdexit");
    c.back().startsGroup = true;

    menu(c, "mnuview", "&Вид");
    item(c, "mnuzoomin", "Крупнее", "Ctrl++; Ctrl+=");
    item(c, "mnuzoomout", "Мельче", "Ctrl+-");
    item(c, "mnuzoomnormal", "Обычный размер", "Ctrl+0");
    item(c, "mnuanimation", "Анимация");
    // "Анимация" is both checkable and the start of a new group.
    c.back().checkable = c.back().startsGroup = true;

    menu(c, "mnuhelp", "&Справка");
    item(c, "mnurules", "Правила игры", "F1", "vmdhelp2");
    item(c, "mnuabout", "О программе", {}, "cmdabout");
}

// The status panel comes first and the command buttons, which have no frame, come after the
// panels. The help line's tooltip must directly follow its textBox call. Menus come last so that
// item() searching backwards finds the right menu.
Controls mainControls() {
    Controls c;
    // Frames first: a control's frame is described before the control.
    statusPanel(c);
    buySellPanel(c);
    bankPanel(c);
    exchange(c);
    commandButtons(c);
    textBox(c, "txthelp", {0, 7800, 11055, 285});
    tip(c, "Здесь пояснение к тому, над чем стоит мышь");
    menus(c);
    return c;
}

}  // namespace

// Built once on the first call as a function-local static, so every caller, including byName, gets
// the same lasting reference. The 8115 height leaves room under the help line, which ends at 7800
// + 285 = 8085.
const FormSpec& mainWindow() {
    static const FormSpec form("Delovar", "Деловар 2.5", 11085, 8115, FrameStyle::FixedSingle, true, mainControls());
    return form;
}

}  // namespace delovar::forms
