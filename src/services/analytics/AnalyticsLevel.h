#pragma once

#include "services/analytics/ILevel.h"

namespace BrannicFramework {
class AnalyticsJournal;
}

namespace BrannicSDK {

// A level handle whose calls are recorded in the local analytics journal.
class AnalyticsLevel : public ILevel {
  public:
    AnalyticsLevel(int levelNumber, BrannicFramework::AnalyticsJournal* journal)
        : _levelNumber(levelNumber), _journal(journal) {}

    int LevelNumber() const override { return _levelNumber; }
    void ProgressionStart() override;
    void ProgressionComplete() override;
    void ProgressionFailed() override;

  private:
    int _levelNumber;
    BrannicFramework::AnalyticsJournal* _journal;
};

}  // namespace BrannicSDK
