#pragma once
#include "data/EnumNames.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// One row of a table file: a JSON object whose member names are the column names. Every cell is
// read through its text form (a string as it is, a number's decimal text, a flag as True/False)
// and converted by the column's kind; a missing column or a text that does not convert throws.
class TableRow {
public:
    explicit TableRow(const nlohmann::json& row) : row(row) {}

    std::string Text(std::string_view column) const;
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

    // The cell itself, for the one column that is not scalar (the texts of the text table).
    const nlohmann::json& Raw(std::string_view column) const;

    // The text form of any scalar cell.
    static std::string TextOf(const nlohmann::json& cell);

private:
    const nlohmann::json& row;
};
