#pragma once
#include "data/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One row of a table: its cells by column name, each kept in its text form (a string as it is, a
// number's decimal text, a flag as True or False) and converted by the column's kind when read. A
// missing column or a text that does not convert throws.
class TableRow {
public:
    struct Cell {
        std::string column;
        std::string text;
        // The one kind of cell that is not scalar: the texts of the text table.
        std::vector<std::string> texts;
        bool isList = false;
    };

    TableRow() = default;
    explicit TableRow(std::vector<Cell> cells) : cells(std::move(cells)) {}

    // The rows of a table file's text, a JSON array of row objects, up to the first row that is no
    // object of scalar or list cells; that row's fault goes to failure (empty when every row
    // reads, also set when the text is JSON but no array). Throws when the text is not JSON.
    static std::vector<TableRow> ParseTable(std::string_view json, std::string& failure);

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    int64_t Long(std::string_view column) const;
    float Float(std::string_view column) const;
    bool Flag(std::string_view column) const;
    // An integer in thousandths (milliseconds, per mille lengths) as a float: 1500 gives 1.5.
    float Thousandths(std::string_view column) const;
    // A member by exact name; a name that matches no member gives the first member.
    template <typename E>
    E Enum(std::string_view column) const {
        return EnumOrFirst<E>(Text(column));
    }
    // A list cell (a JSON array of texts).
    const std::vector<std::string>& Texts(std::string_view column) const;

    void Add(std::string column, std::string text) { cells.push_back({std::move(column), std::move(text), {}, false}); }
    void AddList(std::string column, std::vector<std::string> texts) {
        cells.push_back({std::move(column), {}, std::move(texts), true});
    }

private:
    const Cell& Find(std::string_view column) const;

    std::vector<Cell> cells;
};
