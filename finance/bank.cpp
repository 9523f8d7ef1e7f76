#include "finance/bank.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "forms/names.h"
#include "game/status.h"

namespace delovar {
namespace {

using BankOperation = void (*)(Game&, std::int32_t amount);

// Cash short: the deposit is refused without a word.
void deposit(Game& game, std::int32_t amount) {
    GameState& s = game.state();
    if (s.cash < amount) return;
    add32(s.deposit, amount, "в банке");
    add32(s.cash, -std::int64_t{amount}, "наличные");
    refreshStatus(game);
}

// More than the deposit holds: refused without a word.
void withdraw(Game& game, std::int32_t amount) {
    GameState& s = game.state();
    if (s.deposit < amount) return;
    add32(s.deposit, -std::int64_t{amount}, "в банке");
    add32(s.cash, amount, "наличные");
    refreshStatus(game);
}

void borrow(Game& game, std::int32_t amount) {
    GameState& s = game.state();
    if (std::int64_t{s.loan} + amount > s.creditLimit) {
        game.message("Недадим", "Больше мы тебе ничего не дадим вот твоя норма: " + decimal(s.creditLimit));
        return;
    }
    add32(s.loan, amount, "кредит");
    add32(s.cash, amount, "наличные");
    refreshStatus(game);
}

// The loan is checked before the cash: a button larger than the loan stays
// silent even when the cash is short.
void repay(Game& game, std::int32_t amount) {
    GameState& s = game.state();
    if (s.loan < amount) return;
    if (s.cash < amount) {
        game.message("Нет денег", "Нет денег");
        return;
    }
    add32(s.loan, -std::int64_t{amount}, "кредит");
    add32(s.cash, -std::int64_t{amount}, "наличные");
    refreshStatus(game);
}

void showCreditLimit(Game& game) { game.message("Норма кредита", "Ваша норма: " + decimal(game.state().creditLimit)); }

// A section of the frame: per row, the amount's button and its "-" partner.
struct Section {
    std::string (*plusButton)(std::int32_t amount);
    std::string (*minusButton)(std::int32_t amount);
    BankOperation plus;
    BankOperation minus;
    std::span<const std::int32_t> amounts;
};

constexpr std::array<Section, 2> kSections = {{
    {&borrowButton, &repayButton, &borrow, &repay, kLoanAmounts},
    {&depositButton, &withdrawButton, &deposit, &withdraw, kDepositAmounts},
}};

}  // namespace

void installBankRules(Rules& rules) {
    for (const Section& section : kSections) {
        for (const std::int32_t amount : section.amounts) {
            rules.onClick(kMainWindow, section.plusButton(amount),
                          [op = section.plus, amount](Game& g) { op(g, amount); });
            rules.onClick(kMainWindow, section.minusButton(amount),
                          [op = section.minus, amount](Game& g) { op(g, amount); });
        }
    }
    rules.onClick(kMainWindow, kCreditLimitButton, &showCreditLimit);
}

}  // namespace delovar
