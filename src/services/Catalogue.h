#pragma once

#include "platform/Backend.h"

namespace Services {

// What is for sale: the backend knows the contents, the app store the prices.
struct Catalogue {
    struct Entry {
        Platform::CatalogItem Item;
        double Price = 0;
    };

    // From content/catalogue.json.
    static const Catalogue& Shipped();
    const Entry* Find(const std::string& itemId) const;

    std::string Version;
    std::vector<Entry> Entries;
};

}  // namespace Services
