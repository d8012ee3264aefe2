#pragma once

#include "loading/Content.h"

namespace BrannicTools::LoaderManager {

// The content on the root of an instantiated template. Activating it makes it the loader's active content,
// so whoever asks the loader for "the current level" finds the template instance shown last.
class PrefabContent : public Content {
  public:
    ~PrefabContent() override = 0;

    void SetActive(bool value) override;
};

}  // namespace BrannicTools::LoaderManager
