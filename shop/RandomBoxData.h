#pragma once
#include <string>
#include <vector>

// A random box and the catalogs it draws from.
class RandomBoxData {
public:
    std::string uid;
    std::string name;
    std::string explain;
    std::string randomCatalogString;
    std::string keyId;
    std::vector<std::string> randomCatalog;

    void SetRandomCatalogArray();
    void SetData(const RandomBoxData& other) { *this = other; }
};
