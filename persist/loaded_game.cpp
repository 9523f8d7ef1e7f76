/*
 * Turns a saved game's bytes into a GameState, working on a copy of the running state so a fault
 * leaves that state as it was. The values are read, the pairs that must agree are checked, and
 * then what the file does not hold is rebuilt: ownership from the marks, the workers' wages from
 * the season's expenses, and the status. Each step may fail with a FileFault that names the file's
 * line for the player.
 */
#include "persist/loaded_game.h"

#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "core/season_names.h"
#include "core/state_fields.h"
#include "game/status.h"

namespace delovar {
namespace {

// The file's line of a value, for the player's message.
int lineOf(std::string_view name) {
    // Lines count from 1 in the order of savedFields(); a name not among them gives 0.
    const auto& fields = savedFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return static_cast<int>(i + 1);
    return 0;
}

void rebuildOwnership(GameState& s) {
    // Only a mark of 1 means owned or hired; any other mark means not.
    for (Business& b : s.businesses) b.owned = b.mark == 1;
    for (Property& p : s.property) p.owned = p.mark == 1;
    for (Staff& member : s.staff) member.hired = member.mark == 1;
}

}  // namespace

std::optional<FileFault> disagreement(const GameState& s) {
    if (s.seasonName != seasonName(s.seasonNumber))
        return FileFault{lineOf("sezon"), "название сезона не совпадает с его номером в строке " +
                                              std::to_string(lineOf("nomersezona"))};
    if (s.wageCount != s.workers)
        return FileFault{lineOf("kolzarplat"),
                         "число зарплат не совпадает с числом рабочих в строке " + std::to_string(lineOf("rabocii"))};
    return std::nullopt;
}

std::optional<FileFault> rebuildWorkerWages(GameState& s) {
    // What the owned businesses and property and the hired staff do not take of the expenses is
    // the workers' share, raised to 0 when they take more.
    std::int64_t share = s.expenses;
    for (const Business& b : s.businesses)
        if (b.owned) share -= b.upkeep;
    for (const Property& p : s.property)
        if (p.owned) share -= p.upkeep;
    for (const Staff& member : s.staff)
        if (member.hired) share -= member.wage;
    if (share < 0) share = 0;

    const int workers = s.workers;
    // For example, a share of 10 among 3 workers gives each 3 with a remainder of 1. Only worker 3
    // passes i > 3 − 1 and gets 4, so the wages are 3, 3 and 4.
    const std::int64_t each = workers > 0 ? share / workers : 0;
    const std::int64_t remainder = workers > 0 ? share % workers : 0;
    // The largest wage, the one that carries the remainder, must fit in int16.
    if (each + (remainder > 0 ? 1 : 0) > std::numeric_limits<std::int16_t>::max())
        return FileFault{lineOf("rashod"), "расход в сезон больше, чем могут стоить рабочие и имущество"};
    // Slots run from 1 to kMaxWorkers; those above the number of workers are set to 0.
    for (int i = 1; i <= kMaxWorkers; ++i) {
        const bool carriesRemainder = i > workers - remainder;
        s.workerWages[i] = static_cast<std::int16_t>(i <= workers ? each + (carriesRemainder ? 1 : 0) : 0);
    }
    return std::nullopt;
}

std::variant<GameState, FileFault> loadedGame(std::string_view bytes, const GameState& running) {
    GameState loaded = running;
    if (auto fault = readSavedValues(bytes, loaded)) return *fault;
    if (auto fault = disagreement(loaded)) return *fault;
    rebuildOwnership(loaded);
    if (auto fault = rebuildWorkerWages(loaded)) return *fault;
    try {
        recomputeStatus(loaded);
    } catch (const Overflow&) {
        return FileFault{0, "наличные, недвижимость и вклад вместе больше, чем игра может учесть"};
    }
    return loaded;
}

}  // namespace delovar
