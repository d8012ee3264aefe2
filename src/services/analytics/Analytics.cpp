/*
 * Makes a new level handle on each call, passing it the shared journal pointer.
 */
#include "services/analytics/Analytics.h"

#include "services/analytics/AnalyticsLevel.h"

namespace BrannicSDK {

std::shared_ptr<ILevel> Analytics::GetLevel(int levelNumber) {
    return std::make_shared<AnalyticsLevel>(levelNumber, _journal);
}

}  // namespace BrannicSDK
