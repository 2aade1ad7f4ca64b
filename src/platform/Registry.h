#pragma once

#include <memory>

// The program chooses an implementation of each platform interface at start; everything else asks for it here.
namespace Platform {

template <class Interface>
inline std::unique_ptr<Interface> gInstalled;

template <class Interface, class Implementation>
Implementation& Install(std::unique_ptr<Implementation> implementation) {
    Implementation& installed = *implementation;
    gInstalled<Interface> = std::move(implementation);
    return installed;
}

template <class Interface>
void Uninstall() {
    gInstalled<Interface>.reset();
}

template <class Interface>
bool Has() {
    return gInstalled<Interface> != nullptr;
}

template <class Interface>
Interface& Get() {
    return *gInstalled<Interface>;
}

}  // namespace Platform
