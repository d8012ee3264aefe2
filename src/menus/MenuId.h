#pragma once
#include <string>
#include <typeinfo>

namespace BrannicTools::Menus {

// Menus are registered and looked up by their class name without its namespace ("HomeScreen" for
// Game::UI::HomeScreen), so a template, a screen class and a registered menu agree on one text.
class MenuId {
  public:
    static std::string Of(const std::type_info& type);
    template <typename T>
    static std::string Of() {
        return Of(typeid(T));
    }
    // The text after the last "::" of a full type name (template arguments are left out of the search).
    static std::string ShortName(const std::string& fullName);
};

}  // namespace BrannicTools::Menus
