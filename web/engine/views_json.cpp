/*
 * Turns the game's forms, its open windows and its journal into the JSON texts the page reads, all
 * written through JsonWriter. formsJson describes every form's fixed layout and each control's
 * settings. windowsJson gives the present state of the main window and every other open window,
 * pairing each form control with the window's ControlState by position. journalJson gives the
 * history under its column names, the record table, the place of the game just ended and the
 * journal's revision.
 */
#include "web/engine/views_json.h"

#include <array>

#include "web/engine/json_writer.h"

namespace delovar::web {
namespace {

std::string_view kindName(ControlKind kind) {
    static constexpr std::array<std::string_view, 9> kNames = {"Button",  "CheckBox", "TextBox", "Label",   "Frame",
                                                               "Picture", "Line",     "Menu",    "MenuItem"};
    // The lookup is by the enum's value, so the names must stay in the same order as ControlKind's
    // members.
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view styleName(FrameStyle style) {
    switch (style) {
        case FrameStyle::Sizable:
            return "Sizable";
        case FrameStyle::FixedSingle:
            return "FixedSingle";
        case FrameStyle::FixedDialog:
            break;
    }
    // FixedDialog, like any value the switch does not name, falls out to this default name.
    return "FixedDialog";
}

void writeControl(JsonWriter& json, const FormControl& c) {
    json.beginObject();
    json.key("name").string(c.name).key("kind").string(kindName(c.kind)).key("caption").string(c.caption);
    // Brace initialisation rejects narrowing at compile time, so these fields must convert to
    // std::int64_t without loss.
    json.key("left").number(std::int64_t{c.place.left}).key("top").number(std::int64_t{c.place.top});
    json.key("width").number(std::int64_t{c.place.width}).key("height").number(std::int64_t{c.place.height});
    json.key("frame").string(c.frame).key("hint").string(c.hint).key("hiddenAtStart").boolean(c.hiddenAtStart);
    json.key("multiLine").boolean(c.multiLine).key("faceColour").boolean(c.faceColour);
    json.key("fontPoints").number(c.fontPoints).key("picture").string(c.picture).key("tip").string(c.tip);
    json.key("defaultButton").boolean(c.defaultButton).key("keys").string(c.keys).key("clicks").string(c.clicks);
    json.key("checkable").boolean(c.checkable).key("startsGroup").boolean(c.startsGroup);
    json.endObject();
}

void writeWindow(JsonWriter& json, const Game& game, const WindowModel& window) {
    json.beginObject();
    json.key("name").string(window.name()).key("caption").string(window.caption);
    // The main window is never reported as modal, whatever isModal says for it.
    json.key("modal").boolean(window.name() != kMainWindow && game.isModal(window.name()));
    json.key("controls").beginObject();
    const auto& described = window.form().controls();
    for (std::size_t i = 0; i < described.size(); ++i) {
        // The window's controls are read by the form's index, so they must be as many as the
        // form's and in the same order.
        const ControlState& state = window.controls()[i];
        // Controls are keyed by name, so a repeated name within a form would give a duplicate key.
        json.key(described[i].name).beginObject();
        json.key("text").string(state.text).key("value").number(std::int64_t{state.value});
        json.key("visible").boolean(state.visible).key("enabled").boolean(window.enabled(described[i].name));
        json.endObject();
    }
    json.endObject();
    json.key("values").beginObject();
    // Extra numeric values of the window, keyed by name, beside the controls' own state.
    for (const auto& [name, value] : windowValues(window)) json.key(name).number(value);
    json.endObject();
    json.endObject();
}

}  // namespace

std::string formsJson() {
    JsonWriter json;
    json.beginArray();
    for (const Form* form : forms::all()) {
        json.beginObject();
        json.key("name").string(form->name()).key("caption").string(form->caption());
        json.key("width").number(std::int64_t{form->width()}).key("height").number(std::int64_t{form->height()});
        json.key("style").string(styleName(form->style())).key("closeBox").boolean(form->closeBox());
        json.key("controls").beginArray();
        for (const FormControl& control : form->controls()) writeControl(json, control);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    return json.text();
}

std::string windowsJson(const Game& game) {
    JsonWriter json;
    json.beginObject().key("ended").boolean(game.ended()).key("windows").beginArray();
    // The main window goes first, and only while the game has started and it is open; the others
    // follow in openWindows order.
    if (game.started() && game.mainOpen()) writeWindow(json, game, game.main());
    for (const WindowModel* window : game.openWindows()) writeWindow(json, game, *window);
    json.endArray().endObject();
    return json.text();
}

std::string journalJson(const Journal& journal) {
    JsonWriter json;
    json.beginObject().key("figures").beginArray();
    // The figures' names come once, and each history entry's figures follow as numbers in the same
    // order.
    for (const std::string& figure : historyFigures()) json.string(figure);
    json.endArray().key("history").beginArray();
    for (const HistoryEntry& entry : journal.history()) {
        json.beginObject().key("season").string(entry.season).key("figures").beginArray();
        for (const std::int32_t figure : entry.figures) json.number(std::int64_t{figure});
        json.endArray().key("events").beginArray();
        for (const std::string& event : entry.events) json.string(event);
        json.endArray().endObject();
    }
    json.endArray();

    const RecordTable& records = journal.records();
    json.key("records").beginObject().key("best").beginArray();
    for (const Record& r : records.best) {
        json.beginObject().key("name").string(r.name).key("firstAge").number(std::int64_t{r.firstAge});
        json.key("age").number(std::int64_t{r.age}).key("year").number(std::int64_t{r.year});
        json.key("season").string(r.season).key("netWorth").number(std::int64_t{r.netWorth});
        json.key("rank").number(std::int64_t{r.rank}).key("ending").string(r.ending).endObject();
    }
    json.endArray().key("played").number(records.played).key("won").number(records.won).key("justEnded");
    // A null justEnded means no place is marked for a game that has just ended.
    if (const auto place = journal.justEnded())
        json.number(static_cast<std::int64_t>(*place));
    else
        json.null();
    json.endObject();
    json.key("revision").number(static_cast<std::int64_t>(journal.revision()));
    json.endObject();
    return json.text();
}

}  // namespace delovar::web
