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
    std::int32_t buyprice = 0;
    std::int32_t sellprice = 0;
    std::int32_t income = 0;
    std::int32_t percent = 0;
    std::int16_t trouble = 0;

    bool operator==(const Company&) const = default;
};

enum BusinessId { Bar, Zabegalovka, Dom, Hotel3, Hotel4, Hotel5, Airport, Fabrika, Zavod };
enum PropertyId { Motocikl, Car, Home, Willa, Air, Castle };
enum StaffId { Vrach, Advokat, Ohrana };
enum CompanyId { Microsoft, Ibm, Mechta, Oil, Microsystem, Creative, Ntt, Gramada, Misumi, Kodak };

inline constexpr std::array<std::string_view, 9> kBusinessKeys = {
    "bar", "zabegalovka", "dom", "hotel3", "hotel4", "hotel5", "airport", "fabrika", "zavod"};
inline constexpr std::array<std::string_view, 6> kPropertyKeys = {
    "motocikl", "car", "home", "willa", "air", "castle"};
inline constexpr std::array<std::string_view, 3> kStaffKeys = {"vrach", "advokat", "ohrana"};
inline constexpr std::array<std::string_view, 10> kCompanyKeys = {
    "microsoft", "ibm", "mechta", "oil", "microsystem", "creative", "ntt", "gramada", "misumi", "kodak"};
// The exchange grid names its boxes by these stems: CocaCola's row is "mara".
inline constexpr std::array<std::string_view, 10> kCompanyBoxStems = {
    "microsoft", "ibm", "mara", "oil", "microsystem", "creative", "ntt", "gramada", "misumi", "kodak"};

inline constexpr int kMaxWorkers = 50;

struct GameState {
    // The player. `imya`, `nachvozrast` and `novaya` outlive a restarted game;
    // the game start sets the others again.
    std::string imya;
    std::int16_t vozrast = 0;
    std::int16_t nachvozrast = 0;
    std::int16_t zdorovie = 0;
    std::int16_t dolgojitie = 0;
    bool novaya = false;

    // Calendar.
    std::int16_t god = 0;
    std::int16_t nomersezona = 0;
    std::string sezon;

    // Money.
    std::int32_t nalichnie = 0;
    std::int32_t nedvizimost = 0;
    std::int32_t bank = 0;
    std::int32_t procenti = 0;
    std::int32_t kredit = 0;
    std::int32_t srokkredita = 0;
    std::int32_t normakredita = 0;
    std::int32_t dohod = 0;
    std::int32_t rashod = 0;
    std::int32_t sostoyanie = 0;

    // Workers: a stack of wages, entry 1 the earliest hired.
    std::int16_t rabocii = 0;
    std::int16_t kolzarplat = 0;
    std::array<std::int16_t, 52> zarplatarabochego{};
    std::array<Staff, 3> staff{};

    // This season's prices.
    std::int32_t cenarabochego = 0;
    std::int32_t cenavrach = 0;
    std::int32_t cenaadvokat = 0;
    std::int32_t cenaohrana = 0;

    std::array<Business, 9> businesses{};
    std::array<Property, 6> property{};
    std::array<Company, 10> companies{};
    std::int16_t pogoda = 0;

    // The social ladder.
    std::int16_t polojenie = 0;
    std::int16_t pereriv = 0;
    bool vershina = false;

    // Working values of the season step.
    std::int16_t brosok = 0;
    std::int16_t sluchai = 0;
    std::int16_t stroka = 0;

    bool operator==(const GameState&) const = default;
};


}  // namespace delovar
