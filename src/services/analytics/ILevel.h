#pragma once

namespace BrannicSDK {

// The publisher SDK's handle on one level's progression: the same object reports the start and the end of
// one play of that level.
class ILevel {
  public:
    virtual ~ILevel() = default;
    virtual int LevelNumber() const = 0;
    virtual void ProgressionStart() = 0;
    virtual void ProgressionComplete() = 0;
    virtual void ProgressionFailed() = 0;
};

}  // namespace BrannicSDK
