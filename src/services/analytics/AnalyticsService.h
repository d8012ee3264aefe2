#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/analytics/AnalyticsFields.h"
#include "services/analytics/AnalyticsJournal.h"

namespace BrannicSDK {
class ILevel;
}

namespace BrannicFramework {

// Reports play to the outside: level starts, successes and failures through the publisher's SDK, custom
// events through the game-analytics service, and a frame-rate summary every ten seconds of play. Both
// services record into the local analytics journal (analytics.jsonl in the data directory), which the
// command line can switch off. All state is static and lives for the process; a new run starts it again.
class AnalyticsService {
  public:
    static constexpr int MAX_REGISTERED_VALUES = 500;
    static constexpr float SEND_EVENT_PERIOD = 10.0f;
    static constexpr const char* PROGRESSION_TAG = "customProgression";
    static constexpr const char* FPS_EVENT_NAME = "fps_performance";

    // Marks analytics as started for this run and opens the journal in the data directory (unless
    // recording is off). Forgets what an earlier run in this process left.
    static void StartAnalytics();
    static bool IsAnalyticsStarted() { return _isAnalyticsStarted; }
    // Whether events are written to the journal file (--no-analytics turns it off). Read by StartAnalytics.
    static void SetRecordingEnabled(bool enabled) { _recordingEnabled = enabled; }
    static AnalyticsJournal& Journal() { return _journal; }

    static void SendLevelStartEvent();
    static void SendLevelSuccessEvent();
    static void SendLevelFailEvent();

    static void StartTimer();
    static void StopTimer();
    // Seconds from the start to the stop of the level timer (stopping it now if it runs).
    static float GetLevelDuration();
    static float GetCurrentLevelTime();

    static void StartRegisterFps();
    static void StopRegisterFps();
    // One frame-rate sample; ignored once MAX_REGISTERED_VALUES are stored.
    static void GetFps(int fps);
    static void SendFpsEvent();
    static engine::Routine FpsEventLoop();
    static bool IsRegisteringFps() { return _isRegisteringFps; }
    static const std::vector<int>& RegisteredFps() { return _registeredFps; }
    static int MinFps() { return _minFps; }
    static int MaxFps() { return _maxFps; }

    // Sends a custom event (its value is always sent as 0) and logs it.
    static void SendCustomEvent(const std::string& name, const AnalyticsFields& data, float value = 0.f);
    // "DICT EVENT : <tag>" and one "(key, value)" line per field; logged, and returned for tests.
    static std::string DebugEventDict(const std::string& tag, const AnalyticsFields& dictEvent);

    // The text a level event is summarised by ("customProgression:start:0007:0007").
    static std::string ProgressionText(const std::string& call, bool withDuration);
    // The current level number in four digits ("0007").
    static const std::string& LevelAsString() { return _levelAsString; }

  private:
    static float Now();
    static void ResetRun();

    static inline bool _isAnalyticsStarted = false;
    static inline bool _recordingEnabled = true;
    static inline AnalyticsJournal _journal;
    static inline std::shared_ptr<BrannicSDK::ILevel> _currentAnalyticsLevel;
    static inline float _startTime = 0.f;
    static inline float _stopTime = 0.f;
    static inline std::vector<int> _registeredFps;
    static inline int _minFps = 300;
    static inline int _maxFps = 0;
    static inline int _averageFps = 0;
    static inline bool _isRegisteringFps = false;
    static inline engine::ScopedConnection _fpsListener;
    static inline engine::RoutineHandle _fpsLoop;
    static inline int _cumulatedLevel = 0;
    static inline std::string _levelAsString = "0000";
    static inline std::string _cumulatedLevelAsString = "0000";
    static constexpr bool _logEventOnConsole = false;
};

}  // namespace BrannicFramework
