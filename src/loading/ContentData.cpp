/*
 * Holds the part of a content data asset common to its kinds: the authored values, how they are
 * read and copied, and the one-way switch to destroyed. Subclasses add the actual loading and hook
 * into destruction through OnDestroy.
 */
#include "loading/ContentData.h"

#include "engine/io/JsonObjectReader.h"
#include "loading/Content.h"

namespace BrannicTools::LoaderManager {

// Run-time state is left at its defaults, so a copy of a loaded or destroyed instance starts
// unloaded and alive. A new authored field must be added to this list, or copies silently lose it.
ContentData::ContentData(const ContentData& other)
    : std::enable_shared_from_this<ContentData>(),
      _name(other._name),
      _useCustomID(other._useCustomID),
      _id(other._id),
      _unloadMode(other._unloadMode),
      _autoActiveWhenLoaded(other._autoActiveWhenLoaded) {}

const char* ContentData::ModeName(LoadingMode mode) {
    switch (mode) {
        case LoadingMode::AlwaysUnloadBefore:
            return "AlwaysUnloadBefore";
        case LoadingMode::IgnoreIfAlreadyLoaded:
            return "IgnoreIfAlreadyLoaded";
        case LoadingMode::AllowMultipleInstance:
            return "AllowMultipleInstance";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

void ContentData::SetContent(BrannicTools::LoaderManager::Content* content) {
    _content = content;
}

void ContentData::Destroy() {
    if (_destroyed) return;
    // Set before the hook, so a Destroy call made from inside OnDestroy returns at once and the
    // hook runs a single time.
    _destroyed = true;
    OnDestroy();
}

void ContentData::Read(engine::JsonObjectReader& reader) {
    // The name is what the loader compares pieces by (unless a custom id is used): it must be authored.
    reader.require("name");
    reader.read("name", _name);
    reader.read("_useCustomID", _useCustomID);
    reader.read("_id", _id);
    reader.read("_unloadMode", _unloadMode, LoadingMode::AlwaysUnloadBefore,
                LoadingMode::AllowMultipleInstance);
    reader.read("_autoActiveWhenLoaded", _autoActiveWhenLoaded);
    // Checked after both fields are read. Pieces are matched by identifier, so two with empty ones
    // would count as the same piece.
    if (_useCustomID && _id.empty()) reader.fail("_id", "a custom identifier must not be empty");
}

}  // namespace BrannicTools::LoaderManager
