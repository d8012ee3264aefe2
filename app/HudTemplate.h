#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// The in-level HUD's template (ProgressionMenu): the mission on a pill at the top, the enemy bar with its
// badge and the riding spark, the shards counter beside it, the blobs-left counter and the low-blob warning
// at the bottom left, the goal banner over the playfield, and the pool of shard bursts.
class HudTemplate {
  public:
    static constexpr const char* NAME = "ProgressionMenu";
    static constexpr const char* SHARD_BURST = "HudShardBurst";
    // Over the playfield, under the result screens.
    static constexpr int kSortingOrder = 10;

    static void Register(engine::Engine& engine);
    static engine::Object* Build(engine::Object* parent);
};

}  // namespace app
