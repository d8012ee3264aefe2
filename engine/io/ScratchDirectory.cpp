/*
 * Makes a new folder under the system's temporary directory and deletes it with its contents when
 * the object is destroyed. Create() answers a failure with a logged null pointer.
 */
#include "engine/io/ScratchDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/io/IoLog.h"

namespace engine {
namespace fs = std::filesystem;

std::unique_ptr<ScratchDirectory> ScratchDirectory::Create(const std::string& prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        IoLog::error("[Storage] no temporary folder for a scratch directory: %s", ec.message().c_str());
        return nullptr;
    }
    const std::string pattern = (base / (prefix + "XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer with
    // its own terminating NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        IoLog::error("[Storage] cannot make a scratch directory in %s: %s", base.c_str(),
                     std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<ScratchDirectory>(new ScratchDirectory(fs::path(name.data())));
}

ScratchDirectory::~ScratchDirectory() {
    // remove_all takes links away, never what they point at.
    std::error_code ec;
    // The error_code overload reports a failed removal through ec, as an exception leaving a
    // destructor would end the program.
    fs::remove_all(_path, ec);
    if (ec)
        IoLog::error("[Storage] cannot remove the scratch directory %s: %s", _path.c_str(),
                     ec.message().c_str());
}

}  // namespace engine
