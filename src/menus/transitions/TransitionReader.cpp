/*
 * Turns a transition's JSON text into a filled object of the matching kind. Load fetches and
 * parses the text, Read picks the kind from the "type" field, and one small function per kind
 * copies the fields. Errors gather in the JSON reader and are checked once, after reading, so the
 * per-kind functions report nothing themselves. A new kind needs its own read function and a
 * branch in Read.
 */
#include "menus/transitions/TransitionReader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonReader.h"
#include "menus/AssetFields.h"
#include "menus/transitions/Animator.h"
#include "menus/transitions/Fade.h"
#include "menus/transitions/Move.h"
#include "menus/transitions/MoveAndFade.h"
#include "menus/transitions/Pop.h"
#include "menus/transitions/Scale.h"
#include "menus/transitions/Wait.h"

namespace BrannicTools::Menus::Transitions {

namespace {

std::shared_ptr<const Transition> readFade(engine::JsonObjectReader& r) {
    // Filled through a mutable pointer, then returned as pointer to const: callers share the asset
    // and can't change it through what they get.
    auto t = std::make_shared<Fade>();
    r.read("_duration", t->_duration);
    r.read("_fromAlpha", t->_fromAlpha);
    r.read("_toAlpha", t->_toAlpha);
    AssetFields::Read(r, "_curve", t->_curve);
    return t;
}

// The keys match the member names. Plain values go through the reader itself, curves and positions
// through AssetFields.
std::shared_ptr<const Transition> readMove(engine::JsonObjectReader& r) {
    auto t = std::make_shared<Move>();
    r.read("_duration", t->_duration);
    AssetFields::Read(r, "_curve", t->_curve);
    AssetFields::Read(r, "_from", t->_from);
    AssetFields::Read(r, "_to", t->_to);
    return t;
}

std::shared_ptr<const Transition> readScale(engine::JsonObjectReader& r) {
    auto t = std::make_shared<Scale>();
    r.read("_duration", t->_duration);
    AssetFields::Read(r, "_curve", t->_curve);
    AssetFields::Read(r, "_from", t->_from);
    AssetFields::Read(r, "_to", t->_to);
    return t;
}

// The fields sit one level down, so they are read through the nested reader p, not r. Fade and
// scale each have their own delay, duration and curve, which lets the two parts overlap or follow
// one another.
std::shared_ptr<const Transition> readPop(engine::JsonObjectReader& r) {
    auto t = std::make_shared<Pop>();
    r.readObject("_popProperties", [&](engine::JsonObjectReader& p) {
        Pop::PopProperties& v = t->_popProperties;
        p.read("FromAlpha", v.FromAlpha);
        p.read("ToAlpha", v.ToAlpha);
        p.read("FadeDelay", v.FadeDelay);
        p.read("FadeDuration", v.FadeDuration);
        AssetFields::Read(p, "FadeCurve", v.FadeCurve);
        p.read("ScaleDelay", v.ScaleDelay);
        p.read("ScaleDuration", v.ScaleDuration);
        AssetFields::Read(p, "ScaleCurve", v.ScaleCurve);
        AssetFields::Read(p, "FromScale", v.FromScale);
        AssetFields::Read(p, "ToScale", v.ToScale);
    });
    return t;
}

// Built like readPop, with a position pair in place of the scale pair.
std::shared_ptr<const Transition> readMoveAndFade(engine::JsonObjectReader& r) {
    auto t = std::make_shared<MoveAndFade>();
    r.readObject("_moveFadeProperties", [&](engine::JsonObjectReader& p) {
        MoveAndFade::MoveFadeProperties& v = t->_moveFadeProperties;
        p.read("FromAlpha", v.FromAlpha);
        p.read("ToAlpha", v.ToAlpha);
        p.read("FadeDelay", v.FadeDelay);
        p.read("FadeDuration", v.FadeDuration);
        AssetFields::Read(p, "FadeCurve", v.FadeCurve);
        p.read("MoveDelay", v.MoveDelay);
        p.read("MoveDuration", v.MoveDuration);
        AssetFields::Read(p, "MoveCurve", v.MoveCurve);
        AssetFields::Read(p, "FromPosition", v.FromPosition);
        AssetFields::Read(p, "ToPosition", v.ToPosition);
    });
    return t;
}

std::shared_ptr<const Transition> readWait(engine::JsonObjectReader& r) {
    auto t = std::make_shared<Wait>();
    // This key has no leading underscore, unlike the "_duration" of Fade, Move and Scale; the same
    // goes for the Animator keys.
    r.read("duration", t->duration);
    return t;
}

std::shared_ptr<const Transition> readAnimator(engine::JsonObjectReader& r) {
    auto t = std::make_shared<Animator>();
    r.read("duration", t->duration);
    r.read("parameterType", t->parameterType, Animator::ParameterTypes::Float,
           Animator::ParameterTypes::Trigger);
    r.read("parameterName", t->parameterName);
    // All three values are read whatever parameterType says; the choice between them is not made
    // here.
    r.read("parameterValueFloat", t->parameterValueFloat);
    r.read("parameterValueInt", t->parameterValueInt);
    r.read("parameterValueBool", t->parameterValueBool);
    return t;
}

}  // namespace

// The names are compared exactly, so "fade" in lower case matches no branch and ends in the error
// below.
std::shared_ptr<const Transition> TransitionReader::Read(engine::JsonObjectReader& reader) {
    std::string type;
    if (!reader.require("type") || !reader.read("type", type)) return nullptr;
    if (type == "Fade") return readFade(reader);
    if (type == "Move") return readMove(reader);
    if (type == "Scale") return readScale(reader);
    if (type == "Pop") return readPop(reader);
    if (type == "MoveAndFade") return readMoveAndFade(reader);
    if (type == "Wait") return readWait(reader);
    if (type == "Animator") return readAnimator(reader);
    // Recorded in the reader rather than logged here; Load finds it through json.ok() and logs it.
    reader.fail("type", "unknown transition kind " + type);
    return nullptr;
}

std::shared_ptr<const Transition> TransitionReader::Load(std::string_view name) {
    const auto text = AssetFields::ReadAsset("transitions", name, "transition");
    if (!text) return nullptr;
    // Names the source of the text: the name "Intro" gives "data/transitions/Intro.json". The text
    // itself was already fetched above.
    engine::JsonReader json("data/transitions/" + std::string(name) + ".json");
    std::shared_ptr<const Transition> transition;
    // The root is only touched after a successful parse; a failed one goes straight to the check
    // below.
    if (json.parse(*text)) {
        auto root = json.root();
        transition = Read(root);
    }
    // Checked after Read as well as after the parse, because Read adds errors of its own. An error
    // here discards the transition even if Read returned one.
    if (!json.ok()) {
        engine::Log::error(json.errorText());
        return nullptr;
    }
    return transition;
}

}  // namespace BrannicTools::Menus::Transitions
