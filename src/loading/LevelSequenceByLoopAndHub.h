#pragma once

#include <memory>

#include "loading/LevelSequenceByLoop.h"

namespace BrannicTools::LoaderManager {

// A looping level list with a hub content beside it (a level-select world). Nothing in this game asks for
// the hub; the sequence plays like its base.
class LevelSequenceByLoopAndHub : public LevelSequenceByLoop {
  public:
    const std::shared_ptr<ContentData>& GetHub() const { return _hubData; }
    void SetHub(std::shared_ptr<ContentData> hub) { _hubData = std::move(hub); }

    void Read(engine::JsonObjectReader& reader) override;

  private:
    std::shared_ptr<ContentData> _hubData;
};

}  // namespace BrannicTools::LoaderManager
