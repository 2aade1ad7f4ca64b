#include "engine/core/Handle.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct Cells {
    // A deque, because growing it at the end leaves the addresses of existing cells valid.
    std::deque<std::uint64_t> All;
    std::vector<std::uint64_t*> Free;
    // Raised before use, so ids begin at 1 and the 0 of a retired cell matches none.
    std::uint64_t LastId = 0;
};

// Static objects may still hold handles while the program ends.
Cells& TheCells() {
    [[clang::no_destroy]] static Cells cells;
    return cells;
}

std::uint64_t* TakeCell() {
    Cells& cells = TheCells();
    if (cells.Free.empty()) return &cells.All.emplace_back();
    std::uint64_t* cell = cells.Free.back();
    cells.Free.pop_back();
    return cell;
}

}  // namespace

Trackable::Trackable() : mUniqueId(++TheCells().LastId), mCell(TakeCell()) {
    *mCell = mUniqueId;
}

Trackable::~Trackable() {
    Retire();
}

void Trackable::Retire() {
    // Keeps the destructor from freeing the cell a second time after an early Retire.
    if (!IsAlive()) return;
    *mCell = 0;
    TheCells().Free.push_back(mCell);
}

}  // namespace Engine
