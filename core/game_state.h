#pragma once
// Everything one game consists of. A plain value: copying it before an
// action and putting the copy back undoes the action.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace delovar {

struct Business {
    bool owned = false;
    std::int16_t mark = 0;  // 1 while owned; what the saved game keeps
    std::int32_t price = 0;
    std::int32_t paid = 0;
    std::int32_t upkeep = 0;
    std::int32_t income = 0;

    bool operator==(const Business&) const = default;
};

struct Property {
    bool owned = false;
    std::int16_t mark = 0;
    std::int32_t price = 0;
    std::int32_t paid = 0;
    std::int32_t upkeep = 0;

    bool operator==(const Property&) const = default;
};

struct Staff {
    bool hired = false;
    std::int16_t mark = 0;
    std::int32_t wage = 0;  // booked at the last hire, kept after a dismissal

    bool operator==(const Staff&) const = default;
};

struct Company {
    std::int32_t value = 0;
    std::int32_t buyPrice = 0;
    std::int32_t sellPrice = 0;
    std::int32_t income = 0;
    std::int32_t percent = 0;
    std::int16_t trouble = 0;

    bool operator==(const Company&) const = default;
};

enum BusinessId { Bar, Diner, House, Hotel3, Hotel4, Hotel5, Airport, Factory, Plant };
enum PropertyId { Motorcycle, Car, Flat, Villa, Plane, Palace };
enum StaffId { Doctor, Lawyer, Guards };
enum CompanyId { Microsoft, Ibm, CocaCola, Oil, Microsystem, Creative, Ntt, Gramada, Misumi, Kodak };

inline constexpr std::array<std::string_view, 9> kBusinessKeys = {
    "bar", "zabegalovka", "dom", "hotel3", "hotel4", "hotel5", "airport", "fabrika", "zavod"};
inline constexpr std::array<std::string_view, 6> kPropertyKeys = {"motocikl", "car", "home", "willa", "air", "castle"};
inline constexpr std::array<std::string_view, 3> kStaffKeys = {"vrach", "advokat", "ohrana"};
inline constexpr std::array<std::string_view, 10> kCompanyKeys = {
    "microsoft", "ibm", "mechta", "oil", "microsystem", "creative", "ntt", "gramada", "misumi", "kodak"};

inline constexpr int kMaxWorkers = 50;
inline constexpr std::int16_t kFirstYear = 1999;  // every game starts in its spring

struct GameState {
    // The player. `name`, `firstAge` and `restarted` outlive a restarted game;
    // the game start sets the others again.
    std::string name;
    std::int16_t age = 0;
    std::int16_t firstAge = 0;
    std::int16_t health = 0;
    std::int16_t lifespan = 0;
    bool restarted = false;

    // Calendar.
    std::int16_t year = 0;
    std::int16_t seasonNumber = 0;
    std::string seasonName;

    // Money.
    std::int32_t cash = 0;
    std::int32_t realEstate = 0;
    std::int32_t deposit = 0;
    std::int32_t interest = 0;
    std::int32_t loan = 0;
    std::int32_t loanYears = 0;
    std::int32_t creditLimit = 0;
    std::int32_t income = 0;
    std::int32_t expenses = 0;
    std::int32_t netWorth = 0;

    // Workers: a stack of wages, entry 1 the earliest hired.
    std::int16_t workers = 0;
    std::int16_t wageCount = 0;
    std::array<std::int16_t, 52> workerWages{};
    std::array<Staff, 3> staff{};

    // This season's prices.
    std::int32_t workerPrice = 0;
    std::int32_t doctorPrice = 0;
    std::int32_t lawyerPrice = 0;
    std::int32_t guardsPrice = 0;

    std::array<Business, 9> businesses{};
    std::array<Property, 6> property{};
    std::array<Company, 10> companies{};
    std::int16_t newsDraw = 0;

    // The social ladder.
    std::int16_t rank = 0;
    std::int16_t yearsWaited = 0;
    bool topReached = false;

    // Working values of the season step.
    std::int16_t doctorRoll = 0;
    std::int16_t incident = 0;
    std::int16_t newsLine = 0;

    bool operator==(const GameState&) const = default;
};

}  // namespace delovar
