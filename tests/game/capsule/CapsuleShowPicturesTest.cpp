// Pictures of the capsule show at each of its moments, on a phone of the reference shape and on a tall one,
// written beside the test executable for review (capsule_<stage>_<width>x<height>.png): the spin-in, the
// capsule cracked twice, the burst, each reveal with its XP bar (the first a new family with its badge), and
// the summary with its continue button.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraManager.h"
#include "engine/render/ImageFile.h"
#include "game/capsule/CapsuleManager.h"
#include "menus/MenuManager.h"
#include "tests/engine/io/TempDir.h"
#include "tests/screens/HeadlessGame.h"

namespace Game {
namespace {

using F = BlobFamily;

struct Shape {
    int width, height;
};

class CapsuleShowPicturesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(CapsuleShowPicturesTest, EveryMomentOfTheShow) {
    const Shape shape = GetParam();
    engine::test::TempDir dir;
    // A level played from the home screen, so that no tutorial is in the way.
    UI::test::HeadlessGame game(dir.path() / "data", shape.width, shape.height, 3);
    ASSERT_TRUE(game.ok());
    int frame = 240;
    game.RunTo(frame);
    CapsuleManager* manager = CapsuleManager::Instance();
    ASSERT_TRUE(manager);
    // As the victory screen leaves it: every other screen hidden, the capsule prepared and opened.
    BrannicTools::Menus::MenuManager::Instance()->HideAllMenusImmediately();
    auto* cameras = BrannicTools::CameraManager::CameraManager::Instance();
    ASSERT_TRUE(cameras);
    cameras->Transition(cameras->GetManagedCamera("VCam_gameplay"), 0.f);
    manager->Init({F::Ice, F::Fire, F::Water});
    manager->OpenCapsule();

    const std::string suffix =
        "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png";
    auto after = [&](float seconds) {
        frame += static_cast<int>(seconds * 60.f + 0.5f);
        game.RunTo(frame);
    };
    auto shoot = [&](const std::string& stage) {
        const std::string path = "capsule_" + stage + suffix;
        ASSERT_TRUE(game.Screenshot(path)) << path;
        const auto summary = engine::ImageFile::inspect(path);
        ASSERT_TRUE(summary) << path;
        EXPECT_EQ(summary->width, shape.width);
        EXPECT_EQ(summary->height, shape.height);
        EXPECT_GT(summary->distinctColours, 200) << path;
    };

    after(1.4f);
    shoot("1_spin_in");
    after(1.8f);
    ASSERT_TRUE(manager->OpeningStarted());
    shoot("2_tap_message");
    manager->Tap();
    after(0.4f);
    manager->Tap();
    after(0.4f);
    shoot("3_cracked_twice");
    manager->Tap();
    // Just past the burst: the capsule gone in its sparks, the new family's vortex coming.
    after(0.95f);
    ASSERT_TRUE(manager->CapsuleExploded());
    shoot("4_burst");
    after(1.5f);
    shoot("5_reveal_1");
    manager->Tap();
    after(1.4f);
    shoot("6_reveal_2");
    manager->Tap();
    after(1.2f);
    shoot("7_reveal_3");
    after(3.f);
    shoot("8_summary");
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& shape) {
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
}

INSTANTIATE_TEST_SUITE_P(Phones, CapsuleShowPicturesTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2340}), ShapeName);

}  // namespace
}  // namespace Game
