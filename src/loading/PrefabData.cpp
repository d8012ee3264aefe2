/*
 * Instantiates an object template, ties the content on its root to this data, and destroys the
 * instance again on unload. Everything happens inside the Load call, in the order instance,
 * content, finish callback, activation. A step that fails returns early, and the finish callback
 * is then not called.
 */
#include "loading/PrefabData.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/JsonObjectReader.h"
#include "loading/LoaderManager.h"
#include "loading/PrefabContent.h"

namespace BrannicTools::LoaderManager {

// The live instance is left out, so a copy starts without an object and its Unload cannot destroy
// the original's.
PrefabData::PrefabData(const PrefabData& other) : ContentData(other), _prefabRef(other._prefabRef) {}

std::shared_ptr<ContentData> PrefabData::Clone() const {
    return std::make_shared<PrefabData>(*this);
}

void PrefabData::Load(ProgressCallback /*onProgress*/, FinishCallback onFinish, bool autoActive) {
    const std::shared_ptr<ContentData> self = weak_from_this().lock();
    assert(self && "a template data instance is loaded only while shared (the loader's copy)");
    engine::Engine* engine = engine::Engine::currentOrNull();
    // Still needed where asserts are compiled out.
    if (!self || !engine) return;
    LoaderManager* manager = LoaderManager::Instance();
    engine::Object* parent = manager ? manager->PrefabsParent() : nullptr;
    engine::Object* instance = engine->templates().instantiate(_prefabRef, parent);
    if (!instance) return;  // the template registry has said why
    PrefabContent* content = instance->getComponent<PrefabContent>();
    if (!content) {
        engine::Log::error("[LoaderManager] Template " + _prefabRef + " has no content on its root");
        // Destroyed here because _instance is not set yet, so Unload could not reach it.
        instance->destroy();
        return;
    }
    _instance = instance;
    Content::StripCopySuffix(*instance);
    content->SetContentData(self);
    SetContent(content);
    // The finish callback sees the content before it is activated: it may set it up first.
    if (onFinish) onFinish(self);
    // Asks for the content again, since the callback has run in between and may have changed it.
    if (autoActive && Content()) Content()->SetActive(true);
}

void PrefabData::Unload(UnloadCallback onFinishUnload) {
    if (engine::Object* instance = _instance.get()) {
        instance->setActive(false);
        instance->destroy();
    }
    _instance.reset();
    if (onFinishUnload) onFinishUnload(Id());
}

void PrefabData::Read(engine::JsonObjectReader& reader) {
    ContentData::Read(reader);
    reader.require("_prefabRef");
    if (reader.read("_prefabRef", _prefabRef) && _prefabRef.empty())
        reader.fail("_prefabRef", "the template name must not be empty");
}

}  // namespace BrannicTools::LoaderManager
