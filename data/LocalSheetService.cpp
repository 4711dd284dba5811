/*
 * Answers range requests from CSV exports. GetValues splits the range at '!' and ':', checks both
 * names, parses the two cell references, then parses the whole file and cuts the requested
 * rectangle out of it. Nothing is cached, so each call reads the file again. A malformed range
 * throws invalid_argument, a file that cannot be opened runtime_error.
 */
#include "data/LocalSheetService.h"


#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

struct CellRef {
    int column = 0;  // 0 for A
    int row = 0;     // 1-based; 0 when the reference names no row (an open end)
};

// Column letters are read in base 26 with A as 1, then shifted to start at 0: "AE" is 1 * 26 + 5 =
// 31, so column 30. Without digits the row stays 0; lowercase letters throw.
CellRef ParseRef(std::string_view text) {
    CellRef ref;
    std::size_t i = 0;
    int column = 0;
    while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') column = column * 26 + (text[i++] - 'A' + 1);
    if (column == 0) throw std::invalid_argument("bad cell reference " + std::string(text));
    ref.column = column - 1;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("bad cell reference " + std::string(text));
        ref.row = ref.row * 10 + (text[i] - '0');
    }
    return ref;
}

// The names of a sheet and of an exported file must stay inside the export folder.
bool IsPlainName(std::string_view name) {
    // The dot names pass the character check below, yet as a folder they would mean the export
    // folder or its parent.
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

}  // namespace

std::vector<std::vector<std::string>> LocalSheetService::ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Tells whether the current row has begun, so that text ending in a line break gives no extra
    // row.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a""b" gives a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        any = true;
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CR LF is one line break, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    // A last line without a line break still counts: "a,b" with or without one gives a single row.
    if (any || !cell.empty() || !row.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> LocalSheetService::GetValues(const std::string& documentId, const std::string& range) {
    const auto bang = range.find('!');
    // Without a '!' this search starts at npos and finds nothing; both positions are tested before
    // they are used to cut the text.
    const auto colon = range.find(':', bang);
    if (bang == std::string::npos || colon == std::string::npos) throw std::invalid_argument("bad range " + range);
    const std::string sheet = range.substr(0, bang);
    if (!IsPlainName(documentId) || !IsPlainName(sheet)) throw std::invalid_argument("bad sheet name in " + range);
    // For "Stage3!B2:AE" this is column 1, row 2, and the end is column 30 with an open row.
    const CellRef from = ParseRef(std::string_view(range).substr(bang + 1, colon - bang - 1));
    const CellRef to = ParseRef(std::string_view(range).substr(colon + 1));

    const auto path = folder / documentId / (sheet + ".csv");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("no exported sheet " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    const auto all = ParseCsv(text.str());

    std::vector<std::vector<std::string>> values;
    const int firstRow = from.row == 0 ? 1 : from.row;
    // An open or too large end row stops at the last row of the file; a start beyond it leaves the
    // result empty.
    const int lastRow = to.row == 0 ? static_cast<int>(all.size()) : std::min(to.row, static_cast<int>(all.size()));
    for (int r = firstRow; r <= lastRow; ++r) {
        const auto& source = all[static_cast<std::size_t>(r - 1)];
        std::vector<std::string> cells;
        for (int c = from.column; c <= to.column && c < static_cast<int>(source.size()); ++c) cells.push_back(source[c]);
        // The service leaves off a row's trailing empty cells, and the empty rows at the end.
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        // An empty row between filled ones is kept, so entry i remains row firstRow + i.
        values.push_back(std::move(cells));
    }
    while (!values.empty() && values.back().empty()) values.pop_back();
    return values;
}
