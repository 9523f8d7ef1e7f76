#include "core/state_fields.h"

#include <unordered_map>

namespace delovar {
namespace {

using Fields = std::vector<StateField>;

template <typename T>
void add(Fields& fields, std::string name, T GameState::*member) {
    fields.push_back({std::move(name), [member](GameState& s) -> FieldPtr { return &(s.*member); }});
}

// One field of every record of a table, e.g. "bar.price" ... "zavod.price".
template <typename Keys, typename Table, typename Record, typename T>
void addColumn(Fields& fields, const Keys& keys, Table GameState::*table, T Record::*field,
               std::string_view suffix) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        fields.push_back({std::string(keys[i]) + "." + std::string(suffix),
                          [table, field, i](GameState& s) -> FieldPtr { return &((s.*table)[i].*field); }});
    }
}

void addWage(Fields& fields, int index) {
    fields.push_back({"zarplatarabochego(" + std::to_string(index) + ")",
                      [index](GameState& s) -> FieldPtr { return &s.zarplatarabochego[index]; }});
}

void addStaffWage(Fields& fields, const char* name, StaffId who) {
    fields.push_back({name, [who](GameState& s) -> FieldPtr { return &s.staff[who].wage; }});
}

Fields makeSaved() {
    Fields f;
    add(f, "imya", &GameState::imya);
    add(f, "vozrast", &GameState::vozrast);
    add(f, "nalichnie", &GameState::nalichnie);
    add(f, "nedvizimost", &GameState::nedvizimost);
    add(f, "bank", &GameState::bank);
    add(f, "procenti", &GameState::procenti);
    add(f, "kredit", &GameState::kredit);
    add(f, "srokkredita", &GameState::srokkredita);
    add(f, "rabocii", &GameState::rabocii);
    add(f, "dohod", &GameState::dohod);
    add(f, "sostoyanie", &GameState::sostoyanie);
    add(f, "god", &GameState::god);
    add(f, "nomersezona", &GameState::nomersezona);
    add(f, "sezon", &GameState::sezon);
    add(f, "rashod", &GameState::rashod);
    add(f, "kolzarplat", &GameState::kolzarplat);
    add(f, "cenarabochego", &GameState::cenarabochego);
    add(f, "cenavrach", &GameState::cenavrach);
    add(f, "cenaadvokat", &GameState::cenaadvokat);
    add(f, "cenaohrana", &GameState::cenaohrana);
    add(f, "normakredita", &GameState::normakredita);
    addColumn(f, kStaffKeys, &GameState::staff, &Staff::mark, "mark");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::trouble, "trouble");
    add(f, "pogoda", &GameState::pogoda);
    add(f, "dolgojitie", &GameState::dolgojitie);
    add(f, "zdorovie", &GameState::zdorovie);
    add(f, "brosok", &GameState::brosok);
    add(f, "polojenie", &GameState::polojenie);
    add(f, "pereriv", &GameState::pereriv);
    add(f, "sluchai", &GameState::sluchai);
    add(f, "vershina", &GameState::vershina);
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::mark, "mark");
    addWage(f, 51);
    addStaffWage(f, "zarplatavrach", Vrach);
    addStaffWage(f, "zarplataadvokat", Advokat);
    addStaffWage(f, "zarplataohrana", Ohrana);
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::price, "price");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::upkeep, "upkeep");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::income, "income");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::paid, "paid");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::mark, "mark");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::upkeep, "upkeep");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::paid, "paid");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::price, "price");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::value, "value");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::buyprice, "buyprice");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::sellprice, "sellprice");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::income, "income");
    addColumn(f, kCompanyKeys, &GameState::companies, &Company::percent, "percent");
    return f;
}

Fields makeUnsaved() {
    Fields f;
    add(f, "nachvozrast", &GameState::nachvozrast);
    add(f, "novaya", &GameState::novaya);
    addColumn(f, kStaffKeys, &GameState::staff, &Staff::hired, "hired");
    addColumn(f, kBusinessKeys, &GameState::businesses, &Business::owned, "owned");
    addColumn(f, kPropertyKeys, &GameState::property, &Property::owned, "owned");
    for (int i = 1; i <= kMaxWorkers; ++i) addWage(f, i);
    add(f, "stroka", &GameState::stroka);
    return f;
}

}  // namespace

const std::vector<StateField>& savedFields() {
    static const Fields fields = makeSaved();
    return fields;
}

const std::vector<StateField>& unsavedFields() {
    static const Fields fields = makeUnsaved();
    return fields;
}

const StateField* findField(std::string_view name) {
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
        std::string operator()(bool* b) const { return *b ? "True" : "False"; }
    };
    return std::visit(Visitor{}, ptr);
}

}  // namespace delovar
