#pragma once
// The stock exchange: derived prices and incomes of the ten companies, and
// the share income that `dohod` carries between season ends.

namespace delovar {

class Game;
struct Company;

// income, sellprice and buyprice of one company from its value and stake.
void recomputeCompany(Company& company);

// `poroverkabirza`: recomputes all ten companies and rewrites the grid.
void refreshExchange(Game& game);

// `minusdohod`: takes the ten companies' income out of `dohod`, one company
// after another, each step checked against 32 bits.
void removeShareIncome(Game& game);

// `plusdohod`: puts the ten companies' income back into `dohod`, likewise.
void addShareIncome(Game& game);

}  // namespace delovar
