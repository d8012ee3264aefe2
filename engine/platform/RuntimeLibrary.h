#pragma once

#include <string>

namespace engine {

// A shared library opened while the program runs instead of linked into it, for libraries only some runs
// need or that are best loaded off the main thread: its calls are looked up by name. Once opened it stays
// for the rest of the process unless discard() is called before any of its calls was used (libraries of
// many dependencies are not all built to be unloaded).
class RuntimeLibrary {
  public:
    // Opens the library of that file name; false (why in error) when it cannot be.
    bool open(const char* fileName, std::string& error);
    // Points function at the library's call of that name; false (the first such miss in error) when it has
    // none.
    template <class Function>
    bool bind(const char* name, Function& function, std::string& error) const {
        function = reinterpret_cast<Function>(find(name));
        if (!function && error.empty()) error = std::string(fileName_) + " has no " + name;
        return function != nullptr;
    }
    // Unloads a library none of whose calls was used.
    void discard();

  private:
    void* find(const char* name) const;

    void* handle_ = nullptr;
    const char* fileName_ = "";
};

}  // namespace engine
