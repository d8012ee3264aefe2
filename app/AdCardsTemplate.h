#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace BrannicTools::Monetization {
struct LocalAdSettings;
}

namespace app {

// The advertising service and its local provider of house ads, as an editor would have laid them out: one
// persistent object holding the provider and its cards (interstitial, rewarded countdown and banner, drawn
// in the game's own art above every screen), and the Advertisement service beside it.
//
//   HouseAds        canvas (sorting 1500) with the LocalAdProvider and the three cards
//   Advertisement   the service, which starts itself
class AdCardsTemplate {
  public:
    static constexpr int kSorting = 1500;

    // Builds both in the active scene and keeps them across scene loads; returns the provider's object.
    static engine::Object* Create(engine::Engine& engine,
                                  const BrannicTools::Monetization::LocalAdSettings& settings);

  private:
    static engine::Object* Interstitial(engine::Object* root);
    static engine::Object* Rewarded(engine::Object* root);
    static engine::Object* Banner(engine::Object* root);
};

}  // namespace app
