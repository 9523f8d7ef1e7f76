/*
 * Writes and reads the kept game. The file holds a header line, the journal's history entries with
 * their events, one line per state value, one per main-window control, one per open modeless
 * window, a played line, and a check added by seal and verified by sealedLines. KeptGameMaker
 * keeps the header and every history entry but the last as a shared string with its running FNV-1a
 * hash, so each rest rebuilds only the last entry and the game. readKeptGame accepts the current
 * header and those numbered 1, 2 and 3, and starts the game from the form's defaults. It rejects
 * unknown, repeated or malformed lines and missing values, then checks the values against the
 * game's rules.
 */
#include "persist/kept_game.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/quoted_text.h"
#include "core/state_fields.h"
#include "forms/names.h"
#include "persist/line_words.h"
#include "persist/loaded_game.h"

namespace delovar {
namespace {

const std::string kHeaderStart = "delovar kept game ";
const std::string kHeader = kHeaderStart + std::to_string(kKeptGameVersion);
// Older headers the reader still takes. A file without a played line reads as played true, which
// Reader's constructor sets.
const std::string kHeaderWithoutHistory = kHeaderStart + "1";
const std::string kHeaderWithoutPlayed = kHeaderStart + "2";
const std::string kHeaderWithHistoryLast = kHeaderStart + "3";

// Every value of the state with its name, the saved ones first.
const std::vector<const StateField*>& allFields() {
    // Built once, on first use. Its order, saved values first, is the write order and also the
    // index used by fieldIndex_ and seenFields_.
    static const auto fields = [] {
        std::vector<const StateField*> list;
        for (const auto* part : {&savedFields(), &unsavedFields()})
            for (const StateField& field : *part) list.push_back(&field);
        return list;
    }();
    return fields;
}

// Visited over the pointer variant a StateField yields, so each value is written by its type: text
// quoted, booleans as True or False, numbers in decimal.
struct ValueWriter {
    std::string& out;
    void operator()(const std::string* v) const { out += quotedText(*v); }
    void operator()(const bool* v) const { out += *v ? "True" : "False"; }
    void operator()(const std::int16_t* v) const { out += std::to_string(*v); }
    void operator()(const std::int32_t* v) const { out += std::to_string(*v); }
};

struct ValueReader {
    Words& words;
    // Text takes the rest of the line, so a text value must end its line.
    bool operator()(std::string* v) const {
        auto text = words.quotedToEnd();
        if (text) *v = std::move(*text);
        return text.has_value();
    }
    bool operator()(bool* v) const { return assign(words.boolean(), v); }
    // Each number is read as the field's own type, and the target is left unchanged when reading
    // fails.
    bool operator()(std::int16_t* v) const { return assign(words.number<std::int16_t>(), v); }
    bool operator()(std::int32_t* v) const { return assign(words.number<std::int32_t>(), v); }

    template <typename T>
    static bool assign(std::optional<T> read, T* v) {
        if (read) *v = *read;
        return read.has_value();
    }
};

// Reads the lines between the header and the check into a game.
class Reader {
public:
    // Controls start from the form's captions, with value 0 and the form's starting visibility, so
    // a control the file leaves out keeps those. Unlike state values, controls need not all be
    // present.
    Reader(const Form& main, const FormLookup& forms) : main_(main), forms_(forms) {
        game_.mainControls.reserve(main.controls().size());
        for (const FormControl& described : main.controls())
            game_.mainControls.push_back({described.caption, 0, !described.hiddenAtStart});
        seenControls_.assign(main.controls().size(), false);
        // Maps each field name to its position in allFields, which also indexes seenFields_ and
        // the value visited in state.
        for (std::size_t i = 0; i < allFields().size(); ++i) fieldIndex_.emplace(allFields()[i]->name, i);
        seenFields_.assign(allFields().size(), false);
        game_.played = true;  // unless the file says otherwise (older ones do not)
    }

    // Why the line cannot be read, or nullopt.
    std::optional<std::string> line(std::string_view text) {
        Words words(text);
        const auto kind = words.word();
        if (kind == "state") return state(words);
        if (kind == "control") return control(words);
        if (kind == "window") return window(words);
        if (kind == "history") return historyEntry(words);
        if (kind == "event") return event(words);
        if (kind == "played") return played(words);
        // The first word picks the line's kind; an empty or unknown first word makes the whole
        // file unreadable.
        return "неизвестная строка";
    }

    // Why the game read is not whole, or nullopt.
    std::optional<std::string> missing() const {
        for (std::size_t i = 0; i < seenFields_.size(); ++i)
            if (!seenFields_[i]) return "нет значения " + allFields()[i]->name;
        return std::nullopt;
    }

    GameInProgress& game() { return game_; }
    std::vector<HistoryEntry>& history() { return history_; }

private:
    std::optional<std::string> state(Words& words) {
        const auto name = words.word();
        const auto it = name ? fieldIndex_.find(*name) : fieldIndex_.end();
        if (it == fieldIndex_.end()) return "неизвестное значение";
        // A value given twice is refused instead of letting the later line win. It is marked seen
        // before its value is read.
        if (seenFields_[it->second]) return "значение " + std::string(*name) + " повторяется";
        seenFields_[it->second] = true;
        const bool read = std::visit(ValueReader{words}, allFields()[it->second]->at(game_.state));
        // The value must also be the last thing on the line.
        if (!read || !words.done()) return "значение " + std::string(*name) + " не того вида или вне пределов";
        return std::nullopt;
    }

    std::optional<std::string> control(Words& words) {
        const auto name = words.word();
        // Names are looked up in the main form, so a control the form no longer has makes the file
        // unreadable.
        const int index = name ? main_.indexOf(*name) : -1;
        if (index < 0) return "неизвестный элемент окна";
        const auto i = static_cast<std::size_t>(index);
        if (seenControls_[i]) return "элемент " + std::string(*name) + " повторяется";
        seenControls_[i] = true;
        ControlState& control = game_.mainControls[i];
        const auto value = words.number<int>();
        const auto visible = words.boolean();
        auto text = words.quotedToEnd();
        if (!value || !visible || !text) return "элемент " + std::string(*name) + " записан не так";
        // Value, visibility and text must come in that order, and the text runs to the end of the
        // line.
        control = {std::move(*text), *value, *visible};
        return std::nullopt;
    }

    std::optional<std::string> window(Words& words) {
        const auto name = words.word();
        if (!name || !words.done() || *name == kMainWindow || !forms_(*name)) return "неизвестное окно";
        for (const std::string& open : game_.modelessWindows)
            if (open == *name) return "окно " + open + " повторяется";
        game_.modelessWindows.emplace_back(*name);
        return std::nullopt;
    }

    std::optional<std::string> played(Words& words) {
        const auto played = words.boolean();
        if (!played || !words.done()) return "строка played записана не так";
        game_.played = *played;
        return std::nullopt;
    }

    std::optional<std::string> historyEntry(Words& words) {
        HistoryEntry entry;
        // An entry holds exactly as many numbers as historyFigures lists, followed by the season's
        // quoted text.
        for (std::size_t i = 0; i < historyFigures().size(); ++i) {
            const auto figure = words.number<std::int32_t>();
            if (!figure) return "запись истории неполна";
            entry.figures.push_back(*figure);
        }
        auto season = words.quotedToEnd();
        if (!season) return "запись истории записана не так";
        entry.season = std::move(*season);
        history_.push_back(std::move(entry));
        return std::nullopt;
    }

    std::optional<std::string> event(Words& words) {
        // Events belong to the history line before them, so an event before any history line is
        // refused.
        if (history_.empty()) return "событие без записи истории";
        auto text = words.quotedToEnd();
        if (!text) return "событие записано не так";
        history_.back().events.push_back(std::move(*text));
        return std::nullopt;
    }

    const Form& main_;
    const FormLookup& forms_;
    GameInProgress game_;
    std::vector<HistoryEntry> history_;
    std::unordered_map<std::string_view, std::size_t> fieldIndex_;
    std::vector<bool> seenFields_;
    std::vector<bool> seenControls_;
};

// Why values that are each of their kind and width still make no game the
// rules can play (a hand-edited file sealed anew), or nullopt: every range a
// saved game keeps, the values that must agree, and the run's own values.
std::optional<std::string> outsideTheGame(const GameState& state) {
    // The FileFault line from the range checks counts saved values from 1, so line - 1 is the
    // index into savedFields.
    const auto named = [](const FileFault& fault) {
        return "значение " + savedFields()[static_cast<std::size_t>(fault.line - 1)].name + " — " + fault.what;
    };
    if (auto fault = valueOutOfRange(state)) return named(*fault);
    if (auto fault = disagreement(state)) return named(*fault);
    constexpr std::int16_t kYoungest = 14;  // as for `vozrast`: nobody starts younger
    if (state.firstAge < kYoungest) return "значение nachvozrast — число вне пределов";
    // Wage slots are checked from 1 to kMaxWorkers; slot 0 is not checked.
    for (int i = 1; i <= kMaxWorkers; ++i)
        if (state.workerWages[static_cast<std::size_t>(i)] < 0)
            return "значение zarplatarabochego(" + std::to_string(i) + ") — число вне пределов";
    return std::nullopt;
}

const Form& mainForm(const FormLookup& forms) {
    const Form* main = forms(kMainWindow);
    // A lookup with no main window is a programming error rather than a bad file, so it throws
    // instead of returning a fault.
    if (!main) throw std::logic_error("no main window form");
    return *main;
}

void appendEntry(std::string& text, const HistoryEntry& entry) {
    text += "history";
    for (const std::int32_t figure : entry.figures) {
        text += ' ';
        text += std::to_string(figure);
    }
    text += ' ';
    text += quotedText(entry.season);
    text += '\n';
    for (const std::string& event : entry.events) {
        text += "event ";
        text += quotedText(event);
        text += '\n';
    }
}

// Everything after the history, but the check.
void appendGame(std::string& text, const GameInProgress& game, const FormLookup& forms) {
    const Form& main = mainForm(forms);
    // The accessors only hand out pointers; writing reads through them.
    GameState& state = const_cast<GameState&>(game.state);
    for (const StateField* field : allFields()) {
        text += "state ";
        text += field->name;
        text += ' ';
        std::visit(ValueWriter{text}, field->at(state));
        text += '\n';
    }
    // Controls are written in the main form's order and named from it, so game.mainControls must
    // not have more entries than the form has controls.
    for (std::size_t i = 0; i < game.mainControls.size(); ++i) {
        const ControlState& control = game.mainControls[i];
        text += "control ";
        text += main.controls()[i].name;
        text += ' ';
        text += std::to_string(control.value);
        text += control.visible ? " True " : " False ";
        text += quotedText(control.text);
        text += '\n';
    }
    for (const std::string& window : game.modelessWindows) {
        text += "window ";
        text += window;
        text += '\n';
    }
    text += game.played ? "played True\n" : "played False\n";
}

}  // namespace

std::string keptGameText(const GameInProgress& game, const FormLookup& forms,
                         const std::vector<HistoryEntry>& history) {
    // Uses a fresh maker with historyBegun 0, so the whole history is built at once and joined
    // into one string.
    return KeptGameMaker().text(game, forms, history, 0).joined();
}

KeptGameText KeptGameMaker::text(const GameInProgress& game, const FormLookup& forms,
                                 const std::vector<HistoryEntry>& history, std::uint64_t historyBegun) {
    // The last entry stays out of the closed part, because the current season may still change.
    // With 3 entries, entries 0 and 1 are closed.
    const std::size_t closing = history.empty() ? 0 : history.size() - 1;
    // The cache restarts from the header when there is none yet, when historyBegun differs (a new
    // history), or when the history is now shorter than what is cached.
    if (!closed_ || begun_ != historyBegun || closing < closedEntries_) {
        closed_ = std::make_shared<const std::string>(kHeader + '\n');
        closedEntries_ = 0;
        closedHash_ = fnv1a(*closed_);
        begun_ = historyBegun;
    }
    if (closing > closedEntries_) {
        std::string more;
        for (std::size_t i = closedEntries_; i < closing; ++i) appendEntry(more, history[i]);
        // The hash continues from the cached one, so only new entries are hashed. Going from 3
        // entries to 4, only entry 2 is appended.
        closedHash_ = fnv1a(more, closedHash_);
        // A new string replaces the shared one instead of being appended to in place, so a text
        // already handed to the storage keeps the closed part it was made with.
        closed_ = std::make_shared<const std::string>(*closed_ + more);
        closedEntries_ = closing;
    }
    std::string rest;
    rest.reserve(16 * 1024);
    if (!history.empty()) appendEntry(rest, history.back());
    appendGame(rest, game, forms);
    // seal is given the closed part's running hash, so the closed entries are not hashed again.
    seal(rest, closedHash_);
    return {closed_, std::move(rest)};
}

std::variant<GameInProgress, FileFault> readKeptGame(std::string_view text, const FormLookup& forms,
                                                     std::vector<HistoryEntry>* history) {
    const auto sealed = sealedLines(text);
    if (const auto* fault = std::get_if<FileFault>(&sealed)) return *fault;
    const auto& lines = std::get<std::vector<std::string_view>>(sealed);
    // Headers 1, 2 and 3 are still read. A header with the same start but another version is
    // reported as a file from another version of the game.
    if (lines.front() != kHeader && lines.front() != kHeaderWithHistoryLast && lines.front() != kHeaderWithoutPlayed &&
        lines.front() != kHeaderWithoutHistory) {
        if (lines.front().starts_with(kHeaderStart)) return FileFault{1, "файл другой версии игры"};
        return FileFault{1, "это не отложенная игра"};
    }
    Reader reader(mainForm(forms), forms);
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (auto why = reader.line(lines[i])) return FileFault{static_cast<int>(i + 1), *why};
    if (auto why = reader.missing()) return FileFault{0, *why};
    // Having every value present and well formed is not enough: outsideTheGame then checks ranges
    // and agreement.
    if (auto why = outsideTheGame(reader.game().state)) return FileFault{0, *why};
    // History is handed out only on success, so a failed read leaves the caller's vector
    // untouched.
    if (history) *history = std::move(reader.history());
    return std::move(reader.game());
}

}  // namespace delovar
