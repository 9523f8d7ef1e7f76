#pragma once
// The stock exchange: derived prices and incomes of the ten companies, and
// the share income that `income` carries between season ends.

namespace delovar {

class Game;
struct Company;

// income, sellPrice and buyPrice of one company from its value and stake.
void recomputeCompany(Company& company);

// Recomputes all ten companies and rewrites the grid.
void refreshExchange(Game& game);

// Takes the ten companies' income out of `income`, one company
// after another, each step checked against 32 bits.
void removeShareIncome(Game& game);

// Puts the ten companies' income back into `income`, likewise.
void addShareIncome(Game& game);

}  // namespace delovar
