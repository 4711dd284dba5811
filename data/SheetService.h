#pragma once
#include <string>
#include <vector>

// The spreadsheet source of the tables: answers the cell values of a range ("Stage3!B2:AE") of a
// document, row by row, with each row's trailing empty cells left off. Throws when it cannot answer.
class SheetService {
public:
    virtual ~SheetService() = default;
    virtual std::vector<std::vector<std::string>> GetValues(const std::string& documentId, const std::string& range) = 0;
};
