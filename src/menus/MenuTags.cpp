#include "menus/MenuTags.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/io/TextFile.h"

namespace BrannicTools::Menus {

std::string MenuTags::TagFilePath() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    const engine::Resources* resources = engine ? engine->services().get<engine::Resources>() : nullptr;
    const std::string root =
        resources ? resources->root().string() : engine::Resources::sourceAssetsDir().string();
    return root + "/BrannicTools/MenuManager/Tags.txt";
}

MenuTags* MenuTags::CreateFromLoad(const std::vector<std::string>& defaultTags) {
    const auto text = engine::TextFile::read(TagFilePath(), engine::SafeFile::Links::Follow);
    if (!text) return Create(defaultTags);
    _instance = std::make_unique<MenuTags>();
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) _instance->Tags.push_back(line);
    }
    return _instance.get();
}

MenuTags* MenuTags::Create(const std::vector<std::string>& defaultTags) {
    _instance = std::make_unique<MenuTags>();
    _instance->Tags = defaultTags;
    std::string text;
    for (const std::string& tag : defaultTags) text += tag + "\n";
    engine::TextFile::write(TagFilePath(), text);
    return _instance.get();
}

}  // namespace BrannicTools::Menus
