/*
 * Passes each progression call to the journal as a level record named start, complete or fail, and
 * does nothing when the journal pointer is null.
 */
#include "services/analytics/AnalyticsLevel.h"

#include "services/analytics/AnalyticsJournal.h"

namespace BrannicSDK {

void AnalyticsLevel::ProgressionStart() {
    if (_journal) _journal->RecordLevel("start", _levelNumber);
}

void AnalyticsLevel::ProgressionComplete() {
    if (_journal) _journal->RecordLevel("complete", _levelNumber);
}

void AnalyticsLevel::ProgressionFailed() {
    if (_journal) _journal->RecordLevel("fail", _levelNumber);
}

}  // namespace BrannicSDK
