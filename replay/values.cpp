/*
 * Answers the print and dump commands by naming values of the game and turning them into
 * transcript text. printLine tries journal names first, then value, which looks in turn for a
 * control property after the last dot, a field of the game's state, and a variable of a window
 * listed by windowVariables. Texts come out quoted and numbers bare, so a transcript line shows
 * which kind a value is. A name that nothing resolves, a window that is not open or a program not
 * yet started throws ScriptError.
 */
#include "replay/values.h"

#include <array>
#include <charconv>
#include <optional>

#include "play/play.h"
#include "replay/script.h"

namespace delovar::replay {
namespace {

std::string stateValue(const StateField& field, const GameState& state) {
    const std::string text = fieldText(field, state);
    // Only the kind of the field's storage is looked at: a field held as a string is quoted, and
    // any other is printed as fieldText gives it.
    return std::holds_alternative<std::string*>(field.at(const_cast<GameState&>(state))) ? quote(text) : text;
}

const WindowModel& openWindow(const Game& game, std::string_view window) {
    if (!game.started()) throw ScriptError("the program has not started");
    // An unknown window and a known window that is not open get different errors.
    if (!forms::byName(window)) throw ScriptError("unknown window " + std::string(window));
    const WindowModel* model = game.findWindow(window);
    if (!model) throw ScriptError("window " + std::string(window) + " is not open");
    return *model;
}

std::string property(const Game& game, std::string_view path, std::string_view property) {
    const auto dot = path.find('.');
    // A bare window name with Caption reads that window's own caption; any other bare name is a
    // control of the main window.
    if (dot == std::string_view::npos && property == "Caption" && forms::byName(path))
        return quote(openWindow(game, path).caption);
    const std::string_view window = dot == std::string_view::npos ? kMainWindow : path.substr(0, dot);
    const std::string_view control = dot == std::string_view::npos ? path : path.substr(dot + 1);
    const WindowModel& model = openWindow(game, window);
    const FormControl* described = model.form().find(control);
    if (!described) throw ScriptError("unknown control " + std::string(path));
    const ControlState& state = model[control];
    const auto refuse = [&] { return ScriptError(std::string(control) + " has no property " + std::string(property)); };

    if (property == "Visible") return state.visible ? "True" : "False";
    // Enabled comes from the model's enabled(), not from the control's stored state.
    if (property == "Enabled") return model.enabled(control) ? "True" : "False";
    if (property == "Geometry") {
        // Geometry comes from the form's description, as left, top, width and height separated by
        // spaces.
        const Rect& r = described->place;
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.width) + " " +
               std::to_string(r.height);
    }
    if (property == "Text") {
        if (described->kind != ControlKind::TextBox) throw refuse();
        return quote(state.text);
    }
    if (property == "Value") {  // a check box's tick, or what a picture shows of a draw
        if (described->kind != ControlKind::CheckBox && described->kind != ControlKind::Picture) throw refuse();
        return std::to_string(state.value);
    }
    // Caption
    if (described->kind == ControlKind::TextBox || described->kind == ControlKind::Picture ||
        described->kind == ControlKind::Line)
        throw refuse();
    // Any property reaching here is Caption, since value passes only names from kProperties; text
    // boxes, pictures and lines were refused above.
    return quote(state.text);
}

std::string value(const Game& game, std::string_view name) {
    static constexpr std::array<std::string_view, 6> kProperties = {"Text",    "Value",    "Caption",
                                                                    "Visible", "Geometry", "Enabled"};
    // The last dot is used, so "a.b.Text" splits into path "a.b" and property "Text"; a suffix not
    // in the list falls through to the other lookups.
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        const std::string_view suffix = name.substr(dot + 1);
        for (std::string_view p : kProperties)
            if (suffix == p) return property(game, name.substr(0, dot), suffix);
    }
    if (const StateField* field = findField(name)) {
        if (!game.started()) throw ScriptError("the program has not started");
        return stateValue(*field, game.state());
    }
    // The first dot names the window for window variables: "w.x.y" asks the sources for "x.y" in
    // window w.
    const auto first = name.find('.');
    if (first != std::string_view::npos) {
        const std::string_view window = name.substr(0, first);
        for (const WindowVariables& source : windowVariables()) {
            if (source.window != window) continue;
            // A source that does not know the name returns nullopt and the search goes on to the
            // next one.
            if (auto text = source.read(openWindow(game, window), name.substr(first + 1))) return *text;
        }
    }
    throw ScriptError("unknown value " + std::string(name));
}

// `N` of a name "stem(N)suffix", or nullopt when the name is not of that form.
std::optional<int> index(std::string_view name, std::string_view stem, std::string_view suffix) {
    // At least one character must stand between the parentheses, so "rec()" is refused.
    if (!name.starts_with(stem) || !name.ends_with(suffix) || name.size() <= stem.size() + suffix.size() + 2)
        return std::nullopt;
    const std::string_view inner = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
    // For index("records(3)", "records", "") inner is "(3)" and the result is 3.
    if (inner.front() != '(' || inner.back() != ')') return std::nullopt;
    int n = 0;
    const auto digits = inner.substr(1, inner.size() - 2);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

std::optional<std::string> keptValue(const WindowModel& window, std::string_view name) {
    for (const auto& [kept, number] : windowValues(window))
        if (kept == name) return std::to_string(number);
    return std::nullopt;
}

// `records.count`, `records(K).FIELD`, `history.count`, `history(K).FIELD`.
std::optional<std::string> journalValue(const Journal& journal, std::string_view name) {
    const RecordTable& records = journal.records();
    if (name == "records.count") return std::to_string(records.best.size());
    if (name == "history.count") return std::to_string(journal.history().size());
    const auto open = name.find('(');
    // For "records(2).imya" the list is "records", the field is "imya", and the index is read from
    // "records(2)".
    const auto dot = name.find(").");
    if (open == std::string_view::npos || dot == std::string_view::npos) return std::nullopt;
    const std::string_view list = name.substr(0, open);
    const std::string_view field = name.substr(dot + 2);
    if (list != "records" && list != "history") return std::nullopt;
    const auto k = index(name.substr(0, dot + 1), list, "");
    const std::size_t size = list == "records" ? records.best.size() : journal.history().size();
    // K counts from 1: zero, a negative or a number past the end names no entry, and the error
    // shows the "(K)" part.
    if (!k || *k < 1 || static_cast<std::size_t>(*k) > size)
        throw ScriptError(std::string(list) + " has no entry " + std::string(name.substr(open, dot + 1 - open)));
    const auto at = static_cast<std::size_t>(*k - 1);
    if (list == "history") {
        const HistoryEntry& entry = journal.history()[at];
        if (field == "sezon") return quote(entry.season);
        if (const auto figure = historyFigure(field)) return std::to_string(entry.figures[*figure]);
        throw ScriptError("unknown value " + std::string(name));
    }
    const Record& r = records.best[at];
    if (field == "imya") return quote(r.name);
    if (field == "nachvozrast") return std::to_string(r.firstAge);
    if (field == "vozrast") return std::to_string(r.age);
    if (field == "god") return std::to_string(r.year);
    if (field == "sezon") return quote(r.season);
    if (field == "sostoyanie") return std::to_string(r.netWorth);
    if (field == "polojenie") return std::to_string(r.rank);
    if (field == "ending") return quote(r.ending);
    throw ScriptError("unknown value " + std::string(name));
}

}  // namespace

const std::vector<WindowVariables>& windowVariables() {
    static const std::vector<WindowVariables> sources = {{std::string(kCasinoWindow), keptValue}};
    return sources;
}

std::string printLine(const Game& game, const Journal& journal, std::string_view name) {
    // A name the journal does not know goes on to value, which throws when nothing matches.
    if (auto text = journalValue(journal, name)) return std::string(name) + " = " + *text;
    return std::string(name) + " = " + value(game, name);
}

std::vector<std::string> dumpLines(const Game& game) {
    if (!game.started()) throw ScriptError("the program has not started");
    std::vector<std::string> lines;
    // Saved fields come first, then unsaved, each in the order of its list.
    for (const auto* list : {&savedFields(), &unsavedFields()})
        for (const StateField& field : *list) lines.push_back(field.name + " = " + stateValue(field, game.state()));
    return lines;
}

}  // namespace delovar::replay
