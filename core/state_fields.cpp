/*
 * Builds the two lists of named accessors into GameState once, on first use, with a name index
 * over both. Each StateField pairs an outward name with a function that returns a typed pointer
 * into a given state, so reading and writing a value go through the same entry. The saved list's
 * order is the saved file's order: inserting or moving an entry shifts every later value of a
 * saved game. findField and fieldText sit on top of the lists for lookup by name and for printing.
 */
#include "core/state_fields.h"

#include <unordered_map>

namespace delovar {
namespace {

using Fields = std::vector<StateField>;

// T must be one of FieldPtr's four pointee types, or the returned pointer does not convert and the
// call fails to compile.
template <typename T>
void add(Fields& fields, std::string name, T GameState::*member) {
    fields.push_back({std::move(name), [member](GameState& s) -> FieldPtr { return &(s.*member); }});
}

// One field of every record of a table, e.g. "bar.price" ... "zavod.price".
template <typename Keys, typename Table, typename Record, typename T>
void addColumn(Fields& fields, const Keys& keys, Table GameState::*table, T Record::*field, std::string_view suffix) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        fields.push_back({std::string(keys[i]) + "." + std::string(suffix),
                          [table, field, i](GameState& s) -> FieldPtr { return &((s.*table)[i].*field); }});
    }
}

void addWage(Fields& fields, int index) {
    // The index is part of the name, e.g. index 3 gives "zarplatarabochego(3)", and it indexes
    // workerWages directly.
    fields.push_back({"zarplatarabochego(" + std::to_string(index) + ")",
                      [index](GameState& s) -> FieldPtr { return &s.workerWages[index]; }});
}

void addStaffWage(Fields& fields, const char* name, StaffId who) {
    fields.push_back({name, [who](GameState& s) -> FieldPtr { return &s.staff[who].wage; }});
}

// Values come in file order, not grouped by table: the staff marks and company troubles stand
// between the single values.
Fields makeSaved() {
    Fields f;
    add(f, "imya", &GameState::name);
    add(f, "vozrast", &GameState::age);
    add(f, "nalichnie", &GameState::cash);
    add(f, "nedvizimost", &GameState::realEstate);
    add(f, "bank", &GameState::deposit);
    add(f, "procenti", &GameState::interest);
    add(f, "kredit", &GameState::loan);
    add(f, "srokkredita", &GameState::loanYears);
    add(f, "rabocii", &GameState::workers);
    add(f, "dohod", &GameState::income);
    add(f, "sostoyanie", &GameState::netWorth);
    add(f, "god", &GameState::year);
    add(f, "nomersezona", &GameState::seasonNumber);
    add(f, "sezon", &GameState::seasonName);
    add(f, "rashod", &GameState::expenses);
    add(f, "kolzarplat", &GameState::wageCount);
    add(f, "cenarabochego", &GameState::workerPrice);
    add(f, "cenavrach", &GameState::doctorPrice);
    add(f, "cenaadvokat", &GameState::lawyerPrice);
    add(f, "cenaohrana", &GameState::guardsPrice);
    add(f, "normakredita", &GameState::creditLimit);
    addColumn(f, kStaffKeys, &GameState::staff, &Staff::mark, "mark");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::trouble, "trouble");
    add(f, "pogoda", &GameState::newsDraw);
    add(f, "dolgojitie", &GameState::lifespan);
    add(f, "zdorovie", &GameState::health);
    add(f, "brosok", &GameState::doctorRoll);
    add(f, "polojenie", &GameState::rank);
    add(f, "pereriv", &GameState::yearsWaited);
    add(f, "sluchai", &GameState::incident);
    add(f, "vershina", &GameState::topReached);
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::mark, "mark");
    // Only wage 51 is saved; wages 1 to kMaxWorkers go to the unsaved list.
    addWage(f, 51);
    addStaffWage(f, "zarplatavrach", Doctor);
    addStaffWage(f, "zarplataadvokat", Lawyer);
    addStaffWage(f, "zarplataohrana", Guards);
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::price, "price");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::upkeep, "upkeep");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::income, "income");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::paid, "paid");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::mark, "mark");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::upkeep, "upkeep");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::paid, "paid");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::price, "price");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::value, "value");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::buyPrice, "buyprice");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::sellPrice, "sellprice");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::income, "income");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::percent, "percent");
    return f;
}

Fields makeUnsaved() {
    Fields f;
    add(f, "nachvozrast", &GameState::firstAge);
    add(f, "novaya", &GameState::restarted);
    addColumn(f, kStaffKeys, &GameState::staff, &Staff::hired, "hired");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::owned, "owned");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::owned, "owned");
    // Starts at 1, so no wage entry is made for index 0.
    for (int i = 1; i <= kMaxWorkers; ++i) addWage(f, i);
    add(f, "stroka", &GameState::newsLine);
    return f;
}

}  // namespace

const std::vector<StateField>& savedFields() {
    // A function-local static is built once and lives until the program ends, so the StateField
    // addresses that findField keeps stay valid.
    static const Fields fields = makeSaved();
    return fields;
}

const std::vector<StateField>& unsavedFields() {
    static const Fields fields = makeUnsaved();
    return fields;
}

const StateField* findField(std::string_view name) {
    // Built on the first lookup. Its string_view keys point into the names of the static lists,
    // which are never changed afterwards.
    static const auto index = [] {
        std::unordered_map<std::string_view, const StateField*> map;
        for (const auto* list : {&savedFields(), &unsavedFields()})
            for (const auto& field : *list) map.emplace(field.name, &field);
        return map;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

std::string fieldText(const StateField& field, const GameState& state) {
    // The accessor only hands out a pointer; reading through it changes nothing.
    const FieldPtr ptr = field.at(const_cast<GameState&>(state));
    struct Visitor {
        std::string operator()(std::string* s) const { return *s; }
        std::string operator()(std::int16_t* v) const { return std::to_string(*v); }
        std::string operator()(std::int32_t* v) const { return std::to_string(*v); }
        // Booleans print as True/False rather than 1/0.
        std::string operator()(bool* b) const { return *b ? "True" : "False"; }
    };
    // The pointer's alternative picks the overload; numbers go through std::to_string, so a
    // negative value keeps its "-".
    return std::visit(Visitor{}, ptr);
}

}  // namespace delovar
