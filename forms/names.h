#pragma once
// The names that the rules and the windows share: each window's name and the
// controls that the rules write or answer. The forms build their controls
// from these same names, so the two cannot drift apart.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace delovar {

// Windows.
inline constexpr std::string_view kMainWindow = "Delovar";
inline constexpr std::string_view kHelpWindow = "help2";
inline constexpr std::string_view kAboutWindow = "about";
inline constexpr std::string_view kGameOverWindow = "gameover";
inline constexpr std::string_view kResultsWindow = "et";
inline constexpr std::string_view kHealthWindow = "zdorov";
inline constexpr std::string_view kEntranceWindow = "payvhod";
inline constexpr std::string_view kCasinoWindow = "kazino";
inline constexpr std::string_view kJournalWindow = "journal";
inline constexpr std::string_view kRecordsWindow = "records";

// The casino's controls whose values the rules draw: the wheel's picture
// holds the number it stopped on, each reel's control the face it shows
// (0 a smile, 1 a straight mouth, 2 a frown).
inline constexpr std::string_view kWheelPicture = "Image9";
inline constexpr std::array<std::string_view, 3> kReelControls = {"picbaraban1", "picbaraban2", "picbaraban3"};

// The main window's menu items that open the journal's windows.
inline constexpr std::string_view kJournalItem = "mnujournal";
inline constexpr std::string_view kRecordsItem = "mnurecords";
inline constexpr std::string_view kUndoItem = "mnuundo";
inline constexpr std::string_view kQuitItem = "mnuquit";

// How a game ended, as the records keep it.
inline constexpr std::string_view kEndedBankrupt = "bankruptcy";
inline constexpr std::string_view kEndedBeaten = "beating";
inline constexpr std::string_view kEndedIll = "health";
inline constexpr std::string_view kEndedOld = "old-age";
inline constexpr std::string_view kEndedAccident = "accident";
inline constexpr std::string_view kEndedWon = "win";
inline constexpr std::string_view kEndedExit = "exit";

// The main window's hint line, which a mouse move over a control fills.
inline constexpr std::string_view kHintLine = "txthelp";

// The status panel.
inline constexpr std::string_view kNameBox = "txtname";
inline constexpr std::string_view kAgeBox = "txtbirzday";
inline constexpr std::string_view kCashBox = "txtnalichnie";
inline constexpr std::string_view kRealEstateBox = "txtnedvizimost";
inline constexpr std::string_view kDepositBox = "txtbank";
inline constexpr std::string_view kInterestBox = "txtprocenti";
inline constexpr std::string_view kLoanBox = "txtkredit";
inline constexpr std::string_view kIncomeBox = "txtdohod";
inline constexpr std::string_view kExpensesBox = "txtrashod";
inline constexpr std::string_view kWorkersBox = "txtrabocii";
inline constexpr std::string_view kNetWorthBox = "txtall";
inline constexpr std::string_view kSeasonBox = "txtvremia";

// The buy/sell panel: prices, in the order of the records they price.
inline constexpr std::string_view kWorkerPriceBox = "txtcenarabochego";
inline constexpr std::array<std::string_view, 3> kStaffPriceBoxes = {"txtcenavrach", "txtcenaadvokat", "txtcenaohrana"};
inline constexpr std::array<std::string_view, 9> kBusinessPriceBoxes = {
    "txtcenabara",   "txtcenazabegalovki", "txtcenadoma",    "txtcenahotel3", "txtcenahotel4",
    "txtcenahotel5", "txtcenaairporta",    "txtcenafabriki", "txtcenazavoda"};
inline constexpr std::array<std::string_view, 6> kPropertyPriceBoxes = {
    "txtcenamotocikl", "txtcenacar", "txtcenahome", "txtcenawilla", "txtcenaair", "txtcenacastle"};

// A business, piece of property or staff member by its key: the button that
// buys or hires, and the box ticked while it is owned or hired.
inline std::string buyButton(std::string_view key) { return "cmd" + std::string(key); }
inline std::string ownedBox(std::string_view key) { return "chk" + std::string(key); }
inline constexpr std::string_view kHireWorker = "cmdraboci";
inline constexpr std::string_view kDismissWorker = "cmdrabocisell";

// The buttons a staff member's work needs, shown only while hired, in the
// order of kStaffKeys; an empty name stands for no button.
inline constexpr std::string_view kHealthButton = "cmdzdorovie";
inline constexpr std::string_view kHospitalButton = "cmdhospital";
inline constexpr std::string_view kPromotionButton = "cmdup";
using StaffButtons = std::array<std::string_view, 2>;
inline constexpr std::array<StaffButtons, 3> kStaffButtons = {StaffButtons{kHealthButton, kHospitalButton},
                                                              StaffButtons{kPromotionButton, {}}, StaffButtons{}};

// The bank: a row for each amount, its button and the "-" beside it.
inline constexpr std::array<std::int32_t, 6> kLoanAmounts = {1, 100, 1000, 10000, 100000, 1000000};
inline constexpr std::array<std::int32_t, 5> kDepositAmounts = {1000, 10000, 100000, 1000000, 10000000};
inline std::string borrowButton(std::int32_t amount) { return "cmd" + std::to_string(amount) + "p"; }
inline std::string repayButton(std::int32_t amount) { return "cmd" + std::to_string(amount) + "m"; }
inline std::string depositButton(std::int32_t amount) { return "cmd" + std::to_string(amount) + "vp"; }
inline std::string withdrawButton(std::int32_t amount) { return "cmd" + std::to_string(amount) + "vm"; }
inline constexpr std::string_view kCreditLimitButton = "cmdnormakredita";

// The exchange: a company's buttons by its key, its row of boxes by its index.
// The grid names its boxes by these stems: CocaCola's row is "mara".
inline constexpr std::array<std::string_view, 10> kCompanyBoxStems = {
    "microsoft", "ibm", "mara", "oil", "microsystem", "creative", "ntt", "gramada", "misumi", "kodak"};
// The companies as their buy buttons name them, in the order of kCompanyKeys.
inline constexpr std::array<std::string_view, 10> kCompanyCaptions = {
    "Microsoft", "IBM", "CocaCola", "RussianOIL", "Microsystem", "Creative", "NTT", "Gramada", "Mitsumi", "Kodak"};
inline std::string buyShareButton(std::string_view key) { return "cmd" + std::string(key) + "p"; }
inline std::string sellShareButton(std::string_view key) { return "cmd" + std::string(key) + "m"; }
enum class GridColumn { Income, Value, BuyPrice, SellPrice, Percent };
inline constexpr std::array<GridColumn, 5> kGridColumns = {GridColumn::Income, GridColumn::Value, GridColumn::BuyPrice,
                                                           GridColumn::SellPrice, GridColumn::Percent};
inline std::string gridBox(GridColumn column, std::size_t company) {
    static constexpr std::array<std::string_view, 5> kPrefixes = {"txtdahod", "txtstoimost", "txtstoimostakcii",
                                                                  "txtprodazaakcii", "txtpr"};
    return std::string(kPrefixes[static_cast<std::size_t>(column)]) + std::string(kCompanyBoxStems[company]);
}

// The casino: the roulette's spin button and the slot machine's handle.
inline constexpr std::string_view kSpinButton = "cmdgo";
inline constexpr std::string_view kPullHandle = "cmdgoloh";

// The season results window's news lines, t(0) to t(6).
inline constexpr int kResultsLines = 7;
inline std::string resultsLine(int line) { return "t(" + std::to_string(line) + ")"; }

}  // namespace delovar
