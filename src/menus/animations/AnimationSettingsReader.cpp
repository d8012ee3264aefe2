/*
 * Builds animation settings from JSON in three layers. Load fetches and parses a named asset, Read
 * fills the common timing fields, and ReadModule looks at each module's "type" and hands the
 * object to one of the file-local functions, which fill a fresh module and return it as read-only.
 * The file-local functions ignore the results of their reads: problems gather in the reader, and
 * Load checks for them once at the end. Code that calls Read or ReadModule directly therefore has
 * to check the reader itself.
 */
#include "menus/animations/AnimationSettingsReader.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonReader.h"
#include "menus/AssetFields.h"
#include "menus/animations/AnimationBounceModule.h"
#include "menus/animations/AnimationColorModule.h"
#include "menus/animations/AnimationFadeModule.h"
#include "menus/animations/AnimationScaleModule.h"
#include "menus/animations/AnimationSettings.h"
#include "menus/animations/AnimationSpinModule.h"
#include "menus/animations/AnimationSwerveModule.h"
#include "menus/animations/AnimationTextAppearModule.h"
#include "menus/animations/AnimationTranslateModule.h"

namespace BrannicTools::Menus::Animations {

namespace {

using Reader = engine::JsonObjectReader;

// The module is filled through a pointer to a mutable object and becomes const on return, so all
// writing has to happen here. Flags go straight through the reader, while the scales go through
// AssetFields.
std::shared_ptr<const AnimationModule> readScale(Reader& r) {
    auto m = std::make_shared<AnimationScaleModule>();
    r.read("_useInitialScaleAsFrom", m->_useInitialScaleAsFrom);
    AssetFields::Read(r, "_fromScale", m->_fromScale);
    r.read("_useInitialScaleAsTo", m->_useInitialScaleAsTo);
    AssetFields::Read(r, "_toScale", m->_toScale);
    return m;
}

std::shared_ptr<const AnimationModule> readBounce(Reader& r) {
    auto m = std::make_shared<AnimationBounceModule>();
    r.read("amount", m->amount);
    r.read("direction", m->direction, AnimationBounceModule::Direction::Uniform,
           AnimationBounceModule::Direction::SquashVertical);
    return m;
}

// Fills the caller's gradient in place through nested callbacks that capture it by reference. Keys
// keep the order they have in the file, since Gradient sorts them when it is evaluated.
void readGradient(Reader& r, Gradient& gradient) {
    r.readObject("_gradient", [&](Reader& g) {
        g.readObjects("colorKeys", gradient.colorKeys, [](Reader& k, Gradient::ColorKey& key) {
            k.read("time", key.time);
            AssetFields::Read(k, "color", key.color);
        });
        g.readObjects("alphaKeys", gradient.alphaKeys, [](Reader& k, Gradient::AlphaKey& key) {
            k.read("time", key.time);
            k.read("alpha", key.alpha);
        });
    });
}

std::shared_ptr<const AnimationModule> readColor(Reader& r) {
    auto m = std::make_shared<AnimationColorModule>();
    r.read("_mode", m->_mode, AnimationColorModule::ColorMode::Linear,
           AnimationColorModule::ColorMode::Gradient);
    // The gradient is optional, so a module that blends between two plain colours can leave it
    // out; the module then keeps the gradient it was constructed with.
    if (r.has("_gradient")) readGradient(r, m->_gradient);
    r.read("_useInitialColorAsFrom", m->_useInitialColorAsFrom);
    AssetFields::Read(r, "_from", m->_from);
    r.read("_useInitialColorAsTo", m->_useInitialColorAsTo);
    AssetFields::Read(r, "_to", m->_to);
    return m;
}

std::shared_ptr<const AnimationModule> readFade(Reader& r) {
    auto m = std::make_shared<AnimationFadeModule>();
    r.read("_type", m->_type, AnimationFadeModule::FadeTarget::CanvasGroup,
           AnimationFadeModule::FadeTarget::Graphic);
    r.read("_useInitialAlphaAsFrom", m->_useInitialAlphaAsFrom);
    r.read("_from", m->_from);
    r.read("_useInitialAlphaAsTo", m->_useInitialAlphaAsTo);
    r.read("_to", m->_to);
    return m;
}

std::shared_ptr<const AnimationModule> readSpin(Reader& r) {
    auto m = std::make_shared<AnimationSpinModule>();
    r.read("_useInitialSpinAsFrom", m->_useInitialSpinAsFrom);
    r.read("_from", m->_from);
    r.read("_useInitialSpinAsTo", m->_useInitialSpinAsTo);
    r.read("_to", m->_to);
    // X is 0 and Custom is 3, the first and last values of RotationAxis. An axis added after
    // Custom needs the upper argument changed here too.
    r.read("_axis", m->_axis, AnimationSpinModule::RotationAxis::X,
           AnimationSpinModule::RotationAxis::Custom);
    AssetFields::Read(r, "_customAxis", m->_customAxis);
    return m;
}

std::shared_ptr<const AnimationModule> readSwerve(Reader& r) {
    auto m = std::make_shared<AnimationSwerveModule>();
    r.read("_horizontalAmplitude", m->_horizontalAmplitude);
    r.read("_verticalAmplitude", m->_verticalAmplitude);
    r.read("_initialPhase", m->_initialPhase);
    r.read("_fromInitialPosition", m->_fromInitialPosition);
    return m;
}

std::shared_ptr<const AnimationModule> readTextAppear(Reader& r) {
    auto m = std::make_shared<AnimationTextAppearModule>();
    r.read("_reversed", m->_reversed);
    return m;
}

std::shared_ptr<const AnimationModule> readTranslate(Reader& r) {
    auto m = std::make_shared<AnimationTranslateModule>();
    r.read("_direction", m->_direction, AnimationTranslateModule::Direction::Top,
           AnimationTranslateModule::Direction::Left);
    // The in/out choice uses the enumeration of AnimationSettings, whereas _direction just above
    // uses the module's own, numbered from Top at 0 to Left at 3.
    r.read("_type", m->_type, AnimationSettings::AnimationDirection::In,
           AnimationSettings::AnimationDirection::Out);
    r.read("_absolute", m->_absolute);
    r.read("_offset", m->_offset);
    return m;
}

}  // namespace

// The comparisons are exact and case-sensitive, so "scale" is not taken for "Scale" and ends in
// the error below. A new module type needs both a file-local function and a line here.
std::shared_ptr<const AnimationModule> AnimationSettingsReader::ReadModule(engine::JsonObjectReader& r) {
    std::string type;
    // Stops before the comparisons when the key is absent or cannot be read as a string, so the
    // "unknown animation module" error is kept for a type that was really given.
    if (!r.require("type") || !r.read("type", type)) return nullptr;
    if (type == "Scale") return readScale(r);
    if (type == "Bounce") return readBounce(r);
    if (type == "Color") return readColor(r);
    if (type == "Fade") return readFade(r);
    if (type == "Spin") return readSpin(r);
    if (type == "Swerve") return readSwerve(r);
    if (type == "TextAppear") return readTextAppear(r);
    if (type == "Translate") return readTranslate(r);
    r.fail("type", "unknown animation module " + type);
    return nullptr;
}

// The result is never null, even when fields failed to read; success has to be judged from the
// reader.
std::shared_ptr<AnimationSettings> AnimationSettingsReader::Read(engine::JsonObjectReader& r) {
    auto settings = std::make_shared<AnimationSettings>();
    r.read("_duration", settings->_duration);
    r.read("_delay", settings->_delay);
    AssetFields::Read(r, "_curve", settings->_curve);
    r.read("_playBackType", settings->_playBackType, AnimationSettings::AnimationPlayBackType::PlayOnce,
           AnimationSettings::AnimationPlayBackType::PingPong);
    r.read("_delayBeforeFirstIteration", settings->_delayBeforeFirstIteration);
    r.read("_unscaledDeltaTime", settings->_unscaledDeltaTime);
    // Modules are collected in a local list and moved into the settings only when readObjects
    // reports success; otherwise _modules stays as constructed.
    std::vector<std::shared_ptr<const AnimationModule>> modules;
    if (r.readObjects("_modules", modules,
                      [](Reader& element, std::shared_ptr<const AnimationModule>& module) {
                          module = ReadModule(element);
                      }))
        settings->_modules = std::move(modules);
    return settings;
}

std::shared_ptr<AnimationSettings> AnimationSettingsReader::Load(std::string_view name) {
    const auto text = AssetFields::ReadAsset("animations", name, "animation");
    // No message is logged at this point; errorText below covers only what the JSON reader finds.
    if (!text) return nullptr;
    // For the name "popup" this gives data/animations/popup.json. The string_view is turned into a
    // string first because the concatenation needs one.
    engine::JsonReader json("data/animations/" + std::string(name) + ".json");
    std::shared_ptr<AnimationSettings> settings;
    if (json.parse(*text)) {
        auto root = json.root();
        settings = Read(root);
    }
    // Tested after both steps, because text that parses can still hold bad fields or an unknown
    // module. Settings that are only partly filled are then dropped rather than returned.
    if (!json.ok()) {
        engine::Log::error(json.errorText());
        return nullptr;
    }
    return settings;
}

}  // namespace BrannicTools::Menus::Animations
