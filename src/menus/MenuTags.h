#pragma once
#include <memory>
#include <string>
#include <vector>

namespace BrannicTools::Menus {

// The project's menu tag names, kept by the editor tooling in a text file (one tag per line). When an
// instance exists its tags are the ones the manager uses. The game never writes the file: it sits in the
// assets, which are read-only at run time.
class MenuTags {
  public:
    std::vector<std::string> Tags;

    static MenuTags* Instance() { return _instance.get(); }
    // "<assets>/BrannicTools/MenuManager/Tags.txt"; forward slashes are fine on every platform this runs on.
    static std::string TagFilePath();
    // Forgets the instance (the file stays).
    static void Clear() { _instance.reset(); }

  private:
    static inline std::unique_ptr<MenuTags> _instance;
};

}  // namespace BrannicTools::Menus
