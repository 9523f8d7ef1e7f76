// The main window: the status panel, the buy/sell panel, the bank, the
// exchange, the command buttons and the hint line.

#include <array>
#include <string>

#include "core/game_state.h"
#include "forms/forms.h"
#include "forms/names.h"

namespace delovar::forms {
namespace {

using Controls = std::vector<FormControl>;

// Appends a button; an empty frame puts it on the window itself rather than inside a frame, and
// hidden makes it start invisible, as the three staff-work buttons do.
void button(Controls& c, std::string name, std::string caption, Rect r, std::string frame = {}, std::string hint = {},
            bool hidden = false) {
    c.push_back(control(std::move(name), ControlKind::Button, std::move(caption), r, std::move(frame), std::move(hint),
                        hidden));
}

// The last control described gets a tooltip.
void tip(Controls& c, std::string text) { c.back().tip = std::move(text); }

// Check boxes carry no caption: the buy button beside each one holds the text, so only the hint
// explains the box.
void checkBox(Controls& c, std::string name, Rect r, std::string frame, std::string hint) {
    c.push_back(control(std::move(name), ControlKind::CheckBox, {}, r, std::move(frame), std::move(hint)));
}

// Frame and hint default to empty, as for the hint line, which sits on the window itself.
void textBox(Controls& c, std::string name, Rect r, std::string frame = {}, std::string hint = {}) {
    c.push_back(control(std::move(name), ControlKind::TextBox, {}, r, std::move(frame), std::move(hint)));
}

// Labels take no hint; the status panel gives its hint to the box each label stands beside.
void label(Controls& c, std::string name, std::string caption, Rect r, std::string frame) {
    c.push_back(control(std::move(name), ControlKind::Label, std::move(caption), r, std::move(frame)));
}

// Frames are pushed before the controls that name them as their frame.
void frame(Controls& c, std::string name, std::string caption, Rect r) {
    c.push_back(control(std::move(name), ControlKind::Frame, std::move(caption), r));
}

// The six side buttons stack at left 10440, 600 apart, so the sixth, Выход, sits at 120 + 600·5 =
// 3120. The four large buttons stand at left 1800, just right of the bank frame (width 1695), 840
// apart from 4200.
void commandButtons(Controls& c) {
    struct Row {
        std::string_view name;
        const char* caption;
        const char* hint;
        // Defaults to empty, so a row written with three fields sets an empty tooltip.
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
        button(c, std::string(side[i].name), side[i].caption, {10440, 120 + 600 * static_cast<int>(i), 615, 495}, {},
               side[i].hint);
        // tip must follow its button at once, since it writes to whichever control was pushed
        // last.
        tip(c, side[i].tip);
    }

    const std::array<Row, 4> big = {
        {{"cmdendturn", "Конец сезона", "Завершить текущий сезон (турн)"},
         {"cmdobshestvo", "Положение в обществе", "Ваше текущее положение в обществе"},
         {kCreditLimitButton, "Норма кредита", "Здесь показано сколько денег может дать вам банк"},
         {"cmdkazino", "Казино", "Заведение для богатых"}}};
    // No tip is set for these, so their hint alone describes them.
    for (std::size_t i = 0; i < big.size(); ++i)
        button(c, std::string(big[i].name), big[i].caption, {1800, 4200 + 840 * static_cast<int>(i), 1215, 735}, {},
               big[i].hint);
}

// Each row pairs a label with a box. The label runs from 120 to the box's left edge, so its width
// is left − 120, e.g. 960 − 120 = 840 for the name. Every box ends at left + width = 2895, inside
// the frame's width of 3015.
void statusPanel(Controls& c) {
    frame(c, "frminfo", "Бизнес", {0, 0, 3015, 4095});
    struct Row {
        int top;
        const char* label;
        const char* caption;
        std::string_view box;
        int left;
        int width;
        const char* hint;
    };
    const std::array<Row, 12> rows = {{
        {240, "lblmame", "Ваше имя", kNameBox, 960, 1935, "Ваше имя"},
        {480, "lblbirzday", "Возраст", kAgeBox, 1080, 1815, "Ваш возраст"},
        {960, "lblnalichnie", "Наличные", kCashBox, 1080, 1815, "Ваша наличность ('живые деньги')"},
        {1200, "lblnedvizimost", "Недвижимость", kRealEstateBox, 1440, 1455, "Стоимость всей вашей недвижимости"},
        {1560, "lblbank", "В банке", kDepositBox, 1080, 1815, "Столько денег лежит в банке"},
        {1800, "lblpocenti", "Проценты 5%г", kInterestBox, 1320, 1575,
         "5 процентов от всей суммы в банке вы получаете в год"},
        {2040, "lblkredit", "Кредит 5%с", kLoanBox, 1320, 1575, "5 процентов от всей ссуды вы выплачиваете в сезон"},
        {2520, "lbldahod", "Доход в сезон", kIncomeBox, 1560, 1335, "Доход в сезон"},
        {2760, "lblrashod", "Расход в сезон", kExpensesBox, 1560, 1335, "Расход в сезон"},
        {3240, "lblrabocii", "Рабочих", kWorkersBox, 1080, 1815, "Количество рабочих"},
        {3480, "lblall", "Состояние", kNetWorthBox, 1080, 1815, "Ваш баланс"},
        {3720, "lblvremia", "Сезон", kSeasonBox, 1080, 1815, "Текущее время года и сезон "},
    }};
    for (const Row& r : rows) {
        label(c, r.label, r.caption, {120, r.top, r.left - 120, 240}, "frminfo");
        textBox(c, std::string(r.box), {r.left, r.top, r.width, 240}, "frminfo", r.hint);
    }
}

// A row of the buy/sell panel; its names come from the row's key.
struct AssetRow {
    // caption is the buy button's text. sellHint goes to the owned box and is not used for the
    // workers' row, which gets a dismiss button instead.
    const char* caption;
    const char* buyHint;
    const char* sellHint;
};

// Three columns share one layout, with rows 360 apart from top 360, so the ninth business, Завод,
// sits at 360 + 360·8 = 3240. Each row has a box or "-" at boxLeft, the buy button 240 to its
// right and a price box at priceLeft.
void buySellPanel(Controls& c) {
    frame(c, "frmkp", "Купля/Продажа", {3120, 0, 7215, 3615});
    const std::array<AssetRow, 9> businesses = {{
        {"Бар", "Купить бар", "Продать бар (если есть)"},
        {"Забегаловка", "Купить забегаловку", "Продать забегаловку (если есть)"},
        {"Дом", "Купить дом", "Продать дом (если есть)"},
        {"Отель***", "Купить трехзвёздочный отель", "Продать трёхзвёздочный отель (если есть)"},
        {"Отель****", "Купить четырёхзвёздочный отель", "Продать четырёхзвёздочный отель (если есть)"},
        {"Отель*****", "Купить пятизвёздочный отель", "Продать пятизвёздочный отель (если есть)"},
        {"Аэропорт", "Купить аэропорт", "Продать аэропорт (если есть)"},
        {"Фабрика", "Купить фабрику", "Продать фабрику (если есть)"},
        {"Завод", "Купить завод", "Продать завод (если есть)"},
    }};
    const std::array<AssetRow, 6> property = {{
        {"Мотоцикл", "Купить мотоцикл", "Продать мотоцикл (если есть)"},
        {"Машина", "Купить машину", "Продать машину (если есть)"},
        {"Квартира", "Купить квартиру", "Продать квартиру (если есть)"},
        {"Вилла", "Купить виллу", "Продать виллу (если есть)"},
        {"Самолёт", "Купить самолёт", "Продать самолёт (если есть)"},
        {"Дворец", "Купить дворец", "Продать дворец (если есть)"},
    }};
    const std::array<AssetRow, 4> staff = {{
        {"Рабочий", "Нанять рабочего", ""},
        {"Врач", "Нанять врача", "Уволить врача (если есть)"},
        {"Адвокат", "Нанять адвоката", "Уволить адвоката (если есть)"},
        {"Охрана", "Нанять охрану", "Уволить охрану (если есть)"},
    }};

    // The workers' row heads the staff column; it has a button to dismiss
    // instead of a box.
    const std::array<std::string_view, 4> staffKeys = {"raboci", kStaffKeys[Doctor], kStaffKeys[Lawyer],
                                                       kStaffKeys[Guards]};
    // Index-aligned with staff and staffKeys: row i reads its key and its price box at the same i.
    const std::array<std::string_view, 4> staffPrices = {kWorkerPriceBox, kStaffPriceBoxes[Doctor],
                                                         kStaffPriceBoxes[Lawyer], kStaffPriceBoxes[Guards]};

    // keys and prices are indexed by the row's position, so each must list its entries in the
    // order of rows.
    auto column = [&c](const auto& rows, const auto& keys, const auto& prices, int boxLeft, int priceLeft,
                       int priceWidth) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const AssetRow& r = rows[i];
            const int top = 360 + 360 * static_cast<int>(i);
            const std::string_view key = keys[i];
            // The workers' key "raboci" becomes "cmdraboci", the hire button's name; this is how
            // that one row is picked out for the "-" dismiss button.
            if (buyButton(key) == kHireWorker)
                button(c, std::string(kDismissWorker), "-", {boxLeft, top, 255, 255}, "frmkp",
                       "Уволить рабочего (если есть)");
            else
                checkBox(c, ownedBox(key), {boxLeft, top, 255, 255}, "frmkp", r.sellHint);
            // place is measured inside frmkp. The palace adds 3120, the frame's left edge, so with
            // boxLeft 2520 its button lands at window left 3120 + 2760 = 5880.
            const Rect place{boxLeft + 240, top, 1215, 255};
            // The palace's button lies over the frame, belonging to the window.
            if (key == kPropertyKeys[Palace])
                button(c, buyButton(key), r.caption, {3120 + place.left, place.top, place.width, place.height}, {},
                       r.buyHint);
            else
                button(c, buyButton(key), r.caption, place, "frmkp", r.buyHint);
            // The tooltip that follows lands on this price box, not on the buy button pushed
            // before it.
            textBox(c, std::string(prices[i]), {priceLeft, top, priceWidth, 285}, "frmkp");
            tip(c, std::string(r.caption) + ": цена в этом сезоне");
        }
    };
    // The box columns sit at 120, 2520 and 4920, 2400 apart; each price box starts 1560 to the
    // right of its column's box.
    column(businesses, kBusinessKeys, kBusinessPriceBoxes, 120, 1680, 735);
    column(property, kPropertyKeys, kPropertyPriceBoxes, 2520, 4080, 735);
    column(staff, staffKeys, staffPrices, 4920, 6480, 615);

    // The three staff-work buttons start hidden. They stack 360 apart from 2520, below the staff
    // column's four rows, whose last ends at 1440 + 255.
    button(c, std::string(kPromotionButton), "Подняться по служебной лестнице", {4080, 2520, 3015, 315}, "frmkp",
           "Подняться по служебной лестнице", true);
    button(c, std::string(kHospitalButton), "Экстренная госпитализация 100000$", {4080, 2880, 3015, 315}, "frmkp",
           "Экстренная госпитализация", true);
    button(c, std::string(kHealthButton), "Консультация у врача", {4080, 3240, 3015, 315}, "frmkp",
           "Просмотреть текущий уровень здоровья", true);
}

// Loan rows run 240 apart from 480, the sixth at 1680. The deposit label follows at 1920 and its
// five rows run from 2160 to 3120, inside the frame's height of 3495.
void bankPanel(Controls& c) {
    frame(c, "frmbank", "Банк", {0, 4200, 1695, 3495});
    label(c, "lblssuda", "     Взять ссуду", {120, 240, 1455, 240}, "frmbank");
    for (std::size_t i = 0; i < kLoanAmounts.size(); ++i) {
        const int top = 480 + 240 * static_cast<int>(i);
        const std::string amount = std::to_string(kLoanAmounts[i]);
        // The "p"/"m" and "vp"/"vm" endings keep apart the loan and deposit buttons of a shared
        // amount: 1000 gives cmd1000p and cmd1000m for the loan, and cmd1000vp and cmd1000vm for
        // the deposit.
        button(c, repayButton(kLoanAmounts[i]), "-", {120, top, 255, 255}, "frmbank");
        tip(c, "Вернуть банку " + amount + " из ссуды");
        button(c, borrowButton(kLoanAmounts[i]), amount, {360, top, 1215, 255}, "frmbank");
        tip(c, "Взять ссуду " + amount);
    }
    label(c, "lblvklad", "Сделать вклад", {120, 1920, 1455, 240}, "frmbank");
    for (std::size_t i = 0; i < kDepositAmounts.size(); ++i) {
        const int top = 2160 + 240 * static_cast<int>(i);
        const std::string amount = std::to_string(kDepositAmounts[i]);
        button(c, withdrawButton(kDepositAmounts[i]), "-", {120, top, 255, 255}, "frmbank");
        tip(c, "Снять " + amount + " со вклада");
        button(c, depositButton(kDepositAmounts[i]), amount, {360, top, 1215, 255}, "frmbank");
        tip(c, "Положить " + amount + " в банк");
    }
}

// Each company takes one row, 360 apart from 480, so the tenth sits at 3720. A row holds a "-"
// sell button, a buy button with the company's caption and five grid boxes.
void exchange(Controls& c) {
    frame(c, "frmbirza", "Биржа", {3120, 3600, 7935, 4095});
    label(c, "Label1",
          "Компания             | доход в сезон  |   состояние компании   |        купля       |       продажа   |  "
          "%акций",
          {360, 240, 7455, 255}, "frmbirza");
    // In company order: the word the hints use, where it is not the caption.
    std::array<std::string_view, 10> hintWords = kCompanyCaptions;
    // hintWords is a copy, so these two overrides change only the hints, and kCompanyCaptions
    // stays as it is.
    hintWords[CocaCola] = "Мечта";
    hintWords[Misumi] = "Misumi";
    for (std::size_t i = 0; i < kCompanyCaptions.size(); ++i) {
        const int top = 480 + 360 * static_cast<int>(i);
        // Buttons are named from the company key, while grid boxes are named by row index through
        // gridBox and the box stems.
        const std::string key(kCompanyKeys[i]);
        const std::string caption(kCompanyCaptions[i]);
        const std::string hintWord(hintWords[i]);
        button(c, sellShareButton(key), "-", {120, top, 255, 255}, "frmbirza",
               "Продать 1 процент акций компании " + hintWord);
        button(c, buyShareButton(key), caption, {360, top, 1335, 255}, "frmbirza",
               "Купить 1 процент акций компании " + hintWord);
        // In the order of kGridColumns.
        const std::array<Rect, kGridColumns.size()> places = {{{1920, top, 855, 195},
                                                               {3120, top, 1575, 195},
                                                               {5040, top, 855, 195},
                                                               {6240, top, 855, 195},
                                                               {7200, top, 615, 195}}};
        const std::array<const char*, kGridColumns.size()> tips = {"ваш доход в сезон с её акций", "стоимость компании",
                                                                   "цена покупки 1% акций", "цена продажи 1% акций",
                                                                   "ваша доля акций, в процентах"};
        for (std::size_t column = 0; column < places.size(); ++column) {
            // gridBox joins the column's prefix to the company's stem: Income for company 0 gives
            // txtdahodmicrosoft.
            textBox(c, gridBox(kGridColumns[column], i), places[column], "frmbirza");
            tip(c, caption + ": " + tips[column]);
        }
    }
}

// A menu has no place on the window, so its rect is left empty.
void menu(Controls& c, std::string name, std::string caption) {
    c.push_back(control(std::move(name), ControlKind::Menu, std::move(caption), {}));
}

// An item of the menu described last; `clicks` names the button it stands for.
void item(Controls& c, std::string name, std::string caption, std::string keys = {}, std::string clicks = {}) {
    // Scans back from the end for the nearest Menu control and records it as the item's frame. An
    // item must therefore be added after its menu and before the next menu. With no menu yet, the
    // frame stays empty.
    std::string menu;
    for (auto it = c.rbegin(); it != c.rend() && menu.empty(); ++it)
        if (it->kind == ControlKind::Menu) menu = it->name;
    FormControl described = control(std::move(name), ControlKind::MenuItem, std::move(caption), {}, menu);
    // keys lists the shortcuts, with "; " between alternatives, as the zoom-in item shows.
    described.keys = std::move(keys);
    described.clicks = std::move(clicks);
    c.push_back(std::move(described));
}

// The menu bar, menus in order; "&" marks a menu's letter for Alt.
void menus(Controls& c) {
    menu(c, "mnugame", "&Игра");
    // clicks must match a button name from commandButtons, as "vmdhelp2" does for the rules item.
    item(c, "mnunew", "Новая игра", "Ctrl+N", "cmdnew");
    item(c, "mnusave", "Сохранить игру…", "Ctrl+S", "cmdsave");
    item(c, "mnuload", "Загрузить игру…", "Ctrl+O", "cmdload");
    item(c, std::string(kUndoItem), "Отменить", "Ctrl+Z");
    // startsGroup is set through c.back(), which is the item just added because item always pushes
    // to the end.
    c.back().startsGroup = true;
    item(c, "mnuendturn", "Конец сезона", "Ctrl+E", "cmdendturn");
    c.back().startsGroup = true;
    // "Выход" ends the game; "Выйти" leaves it kept, as the close box does.
    item(c, "mnuexit", "Выход", {}, "cmdexit");
    c.back().startsGroup = true;
    item(c, std::string(kQuitItem), "Выйти", "Ctrl+Q");

    menu(c, "mnujournalmenu", "&Журнал");
    item(c, std::string(kJournalItem), "Журнал…", "Ctrl+J");
    item(c, std::string(kRecordsItem), "Рекорды…", "Ctrl+R");

    menu(c, "mnuview", "&Вид");
    item(c, "mnuzoomin", "Крупнее", "Ctrl++; Ctrl+=");
    item(c, "mnuzoomout", "Мельче", "Ctrl+-");
    item(c, "mnuzoomnormal", "Обычный размер", "Ctrl+0");
    item(c, "mnuanimation", "Анимация");
    // Animation is the only checkable item, and it begins its own group in the view menu.
    c.back().checkable = c.back().startsGroup = true;

    menu(c, "mnuhelp", "&Справка");
    item(c, "mnurules", "Правила игры", "F1", "vmdhelp2");
    item(c, "mnuabout", "О программе", {}, "cmdabout");
}

Controls mainControls() {
    Controls c;
    // Frames first: a control's frame is described before the control.
    statusPanel(c);
    buySellPanel(c);
    bankPanel(c);
    exchange(c);
    commandButtons(c);
    // The hint line spans nearly the whole window width, 11055 of 11085, at top 7800 below every
    // panel.
    textBox(c, std::string(kHintLine), {0, 7800, 11055, 285});
    tip(c, "Здесь пояснение к тому, над чем стоит мышь");
    // Menus come last, so the backward search of each item finds the menu just added.
    menus(c);
    return c;
}

}  // namespace

// Built on the first call and kept; every later call returns the same Form.
const Form& mainWindow() {
    static const Form form(std::string(kMainWindow), "Деловар 2.5", 11085, 8115, FrameStyle::FixedSingle, true,
                           mainControls());
    return form;
}

}  // namespace delovar::forms
