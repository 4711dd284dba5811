#include "data/TableRow.h"

#include "data/Cell.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

const nlohmann::json& TableRow::Raw(std::string_view column) const {
    if (!row.is_object()) throw std::invalid_argument("a row is not an object");
    const auto it = row.find(column);
    if (it == row.end()) throw std::invalid_argument("missing column " + std::string(column));
    return *it;
}

std::string TableRow::TextOf(const nlohmann::json& cell) {
    switch (cell.type()) {
        case nlohmann::json::value_t::string: return cell.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean: return cell.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::number_integer: return std::to_string(cell.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned: return std::to_string(cell.get<uint64_t>());
        case nlohmann::json::value_t::number_float: return cell.dump();
        case nlohmann::json::value_t::null: return {};
        default: throw std::invalid_argument("a cell is not a scalar");
    }
}

std::string TableRow::Text(std::string_view column) const { return TextOf(Raw(column)); }

int TableRow::Int(std::string_view column) const { return Cell::ParseInt(Text(column)); }

int64_t TableRow::Long(std::string_view column) const { return Cell::ParseLong(Text(column)); }

float TableRow::Float(std::string_view column) const { return Cell::ParseFloat(Text(column)); }

bool TableRow::Flag(std::string_view column) const { return Cell::ParseFlag(Text(column)); }

float TableRow::Thousandths(std::string_view column) const {
    return static_cast<float>(Int(column)) / 1000.0f;
}
