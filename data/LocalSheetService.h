#pragma once
#include "data/SheetService.h"

#include <filesystem>

// Answers range requests from sheets exported as CSV files: the sheet "Stage3" of the document
// "Stage" is the file Stage/Stage3.csv under the export folder; its first line is row 1.
class LocalSheetService : public SheetService {
public:
    explicit LocalSheetService(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::vector<std::vector<std::string>> GetValues(const std::string& documentId, const std::string& range) override;

    // The rows of CSV text (quoted cells may hold commas, quotes and line breaks).
    static std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

private:
    std::filesystem::path folder;
};
