/*
 * Turns a table's JSON text into rows through parser events and reads the cells back by column
 * name, converting on access. The builder's depth decides what each event means: the same array
 * start opens the table, opens a list cell or is a fault. A structural fault ends the parse but
 * keeps the rows finished before it, while malformed JSON throws. Readers go through Find and then
 * Text or Texts, so a missing column or the wrong kind of cell throws before any conversion.
 */
#include "data/TableRow.h"

#include "data/Cell.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// Builds the rows straight from the parser's events: a table is a flat array of flat objects, so
// a tree of JSON values would only be built to be thrown away.
class RowBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<TableRow> rows;
    std::string failure;

    // A null becomes an empty text, so the column still exists and Find does not throw for it.
    bool null() override { return Scalar({}); }
    bool boolean(bool value) override { return Scalar(value ? "True" : "False"); }
    bool number_integer(number_integer_t value) override { return Scalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
    // Keeps the number as written in the source: 0.10 stays "0.10" and is rounded only when read
    // as a float.
    bool number_float(number_float_t, const string_t& text) override { return Scalar(text); }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t&) override { return Fail("a cell is not a scalar"); }

    bool start_object(std::size_t) override {
        if (depth != 1) return Fail(depth == 0 ? "not a JSON array" : "a cell is not a scalar");
        depth = 2;
        cells.clear();
        return true;
    }
    bool key(string_t& name) override {
        // Held until the value's event arrives, which moves it into the new cell.
        column = std::move(name);
        return true;
    }
    bool end_object() override {
        depth = 1;
        rows.emplace_back(std::move(cells));
        // A moved-from vector has no guaranteed content, so it is set back to empty.
        cells = {};
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth == 0) {
            depth = 1;
            return true;
        }
        if (depth != 2) return Fail(depth == 1 ? "a row is not an object" : "a cell is not a scalar");
        depth = 3;
        cells.push_back({std::move(column), {}, {}, true});
        return true;
    }
    bool end_array() override {
        // A list cell closes back into its row; the other array that can close is the table
        // itself.
        depth = depth == 3 ? 2 : 0;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        throw std::invalid_argument("not JSON at " + std::to_string(position) + ": " + e.what());
    }

private:
    // Within a row a scalar makes a cell, within a list it joins the cell opened last:
    // {"a":[1,true]} gives one cell a with the texts "1" and "True".
    bool Scalar(std::string text) {
        switch (depth) {
            case 2: cells.push_back({std::move(column), std::move(text), {}, false}); return true;
            case 3: cells.back().texts.push_back(std::move(text)); return true;
            case 1: return Fail("a row is not an object");
            default: return Fail("not a JSON array");
        }
    }
    // Stops the parse: the rows before this one stay.
    bool Fail(const char* what) {
        // Returning false ends sax_parse before end_object, so the cells of the unfinished row
        // never reach rows.
        failure = what;
        return false;
    }

    int depth = 0;  // 1 inside the table, 2 inside a row, 3 inside a list cell
    std::string column;
    std::vector<TableRow::Cell> cells;
};

}  // namespace

std::vector<TableRow> TableRow::ParseTable(std::string_view json, std::string& failure) {
    RowBuilder builder;
    // The result can be ignored, as the builder holds the reason: [{"a":1},5] leaves one row and
    // the failure "a row is not an object".
    nlohmann::json::sax_parse(json.begin(), json.end(), &builder);
    // A parse stopped at a bad row has not seen the rest: text that is no JSON keeps no row.
    if (!builder.failure.empty() && !nlohmann::json::accept(json.begin(), json.end()))
        throw std::invalid_argument("not JSON");
    failure = std::move(builder.failure);
    // A member of a local is not moved on return by itself; without the move the rows would be
    // copied.
    return std::move(builder.rows);
}

const TableRow::Cell& TableRow::Find(std::string_view column) const {
    // With a column name given twice the first cell wins. The reference returned points into the
    // row, so adding cells later can invalidate it.
    for (const auto& cell : cells) {
        if (cell.column == column) return cell;
    }
    throw std::invalid_argument("missing column " + std::string(column));
}

const std::string& TableRow::Text(std::string_view column) const {
    const Cell& cell = Find(column);
    if (cell.isList) throw std::invalid_argument(std::string(column) + " is a list, not a text");
    return cell.text;
}

const std::vector<std::string>& TableRow::Texts(std::string_view column) const {
    const Cell& cell = Find(column);
    if (!cell.isList) throw std::invalid_argument(std::string(column) + " is not a list of texts");
    return cell.texts;
}

// The leading :: is needed: inside TableRow, plain Cell means the nested struct and not the parser
// of texts.
int TableRow::Int(std::string_view column) const { return ::Cell::ParseInt(Text(column)); }

int64_t TableRow::Long(std::string_view column) const { return ::Cell::ParseLong(Text(column)); }

float TableRow::Float(std::string_view column) const { return ::Cell::ParseFloat(Text(column)); }

bool TableRow::Flag(std::string_view column) const { return ::Cell::ParseFlag(Text(column)); }

float TableRow::Thousandths(std::string_view column) const {
    // The cast comes before the division: 1250 gives 1.25, where dividing integers would give 1.
    return static_cast<float>(Int(column)) / 1000.0f;
}
