#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A directory of this process's own under the system's temporary folder (made with mkdtemp: a new name no
// one could have planted anything under, readable by its owner only), removed with everything in it when this
// object goes. For runs that must leave the player's files alone.
class ScratchDirectory {
  public:
    // Nothing (logged) when no directory can be made.
    static std::unique_ptr<ScratchDirectory> Create(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return _path; }

  private:
    explicit ScratchDirectory(std::filesystem::path path) : _path(std::move(path)) {}

    std::filesystem::path _path;
};

}  // namespace engine
