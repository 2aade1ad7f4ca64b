/*
 * Reads the shipped catalogue from its JSON file and finds entries by item id. Shipped loads the
 * file at its first call and returns the same constant object from then on, so pointers that Find
 * gives into it stay valid while the program runs.
 */
#include "services/Catalogue.h"

#include "engine/data/Content.h"

namespace Services {
namespace {

using Engine::Content;

Catalogue::Entry ReadEntry(const Content& entry) {
    Platform::CatalogItem::BundleInfo bundle;
    for (const std::string& id : entry.Raw()["Items"].Keys()) {
        // Items is created at the first id, so a bundle of currencies alone leaves it unset rather
        // than empty.
        if (!bundle.Items) bundle.Items.emplace();
        // A count becomes that many copies of the id: 2 of A and 1 of B give A, A, B. A negative
        // count is taken as 0, since it would otherwise turn into a huge unsigned one.
        bundle.Items->insert(bundle.Items->end(), std::max(entry["Items"][id].Int(), 0), id);
    }
    for (const std::string& code : entry.Raw()["Currencies"].Keys())
        bundle.Currencies[code] = entry["Currencies"][code].Int();
    return {{entry["Id"].Text(), entry["Name"].Text(), bundle}, entry["Price"].Double()};
}

}  // namespace

const Catalogue& Catalogue::Shipped() {
    static const Catalogue shipped = [] {
        const Content file = Content::Load("content/catalogue.json");
        Catalogue catalogue{file["Version"].Text()};
        for (const Content& entry : file["Bundles"].List()) catalogue.Entries.push_back(ReadEntry(entry));
        return catalogue;
    }();
    return shipped;
}

const Catalogue::Entry* Catalogue::Find(const std::string& itemId) const {
    const auto found = std::ranges::find(Entries, itemId, [](const Entry& entry) { return entry.Item.ItemId; });
    // Points into Entries, so adding or removing entries can invalidate it. If two entries share
    // an id, the first is found.
    return found == Entries.end() ? nullptr : &*found;
}

}  // namespace Services
