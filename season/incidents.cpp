/*
 * Draws one number for each call, stores it in GameState's incident, and acts only when it equals
 * a row's draw in the incident table: it shows that row's message, then either lowers health for a
 * fight or takes cash for a theft. Any other draw does nothing.
 */
#include "season/incidents.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"

namespace delovar {
namespace {

// A fight row has a positive healthLoss and a zero theft, and a theft row the reverse;
// streetIncident tells them apart by healthLoss alone.
struct Incident {
    int draw;
    const char* title;
    const char* text;
    int healthLoss;      // fights
    std::int32_t theft;  // thefts
};

// Tested in this order; only the matching row acts.
constexpr std::array<Incident, 5> kIncidents = {{
    {4, "Драка", "Вас неплохо побили, уровень здоровья уменьштлся", 1, 0},
    {6, "Драка", "Вас круто побили, 80% что вы будете жить", 2, 0},
    {14, "Украли деньги", "Какой-то мальчишка выхватил у вас бумажник и смотался", 0, 3000},
    {13, "Украли деньги", "Какой-то мальчишка выхватил у вас портфель и смотался", 0, 5000},
    {9, "Украли деньги", "Вас ограбили", 0, 7000},
}};

}  // namespace

void streetIncident(Game& game) {
    GameState& s = game.state();
    s.incident = 0;
    s.incident = static_cast<std::int16_t>(drawScaled(game.random(), 30));
    for (const Incident& incident : kIncidents) {
        if (incident.draw != s.incident) continue;
        game.message(incident.title, incident.text);
        if (incident.healthLoss > 0) {
            // Health is compared before this fight's loss is applied, so only a player already at
            // -5 meets this check.
            if (s.health == -5) {
                game.message("Смерть", "Вас подвело здоровье");
                game.gameOver(kEndedBeaten);
            }
            add16(s.health, -incident.healthLoss, "здоровье");
            game.note("Здоровье после драки: " + std::to_string(s.health));
        } else if (s.cash >= 0) {
            // A thief takes what there is; debts stay as they are.
            const std::int32_t taken = std::min(s.cash, incident.theft);
            // With 2000 in cash and a 5000 theft, 2000 is taken and cash becomes 0.
            s.cash -= taken;
            game.note("Украдено: " + std::to_string(taken));
        }
        return;
    }
}

}  // namespace delovar
