#pragma once

#include <string>
#include <vector>

namespace VarnikMapEditor {

// An example of authored data that other data points at.
struct TestSO {
    std::string TestString;
    std::vector<std::string> TestTypes;
};

}  // namespace VarnikMapEditor
