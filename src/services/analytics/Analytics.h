#pragma once

#include <memory>

namespace BrannicFramework {
class AnalyticsJournal;
}

namespace BrannicSDK {

class ILevel;

// The analytics side of the publisher's SDK as this game uses it: a level handle per level number. Its
// calls go to the local analytics journal.
class Analytics {
  public:
    // Where level calls are recorded; null records nothing.
    static void SetJournal(BrannicFramework::AnalyticsJournal* journal) { _journal = journal; }
    static std::shared_ptr<ILevel> GetLevel(int levelNumber);

  private:
    static inline BrannicFramework::AnalyticsJournal* _journal = nullptr;
};

}  // namespace BrannicSDK
