#pragma once
// The stock exchange: derived prices and incomes of the ten companies.

namespace delovar {

class Game;
struct Company;

// income, sellprice and buyprice of one company from its value and stake.
void recomputeCompany(Company& company);

// `poroverkabirza`: recomputes all ten companies and rewrites the grid.
void poroverkabirza(Game& game);

}  // namespace delovar
