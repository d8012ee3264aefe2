/*
 * Derives a menu's text ID from its runtime type.
 */
#include "menus/MenuId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace BrannicTools::Menus {

std::string MenuId::Of(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return ShortName(status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name()));
}

std::string MenuId::ShortName(const std::string& fullName) {
    // "Game::Wrapper<A::B>" names the class Wrapper<A::B>: only the part before the arguments is cut.
    const std::size_t arguments = fullName.find('<');
    // In that example the search starts at 13, finds the "::" at 4 and keeps the text from 6.
    const std::size_t cut =
        fullName.rfind("::", arguments == std::string::npos ? std::string::npos : arguments);
    return cut == std::string::npos ? fullName : fullName.substr(cut + 2);
}

}  // namespace BrannicTools::Menus
