/*
 * Keeps the level handle, level timer and frame-rate samples of one run in static state and turns
 * calls into journal records. StartAnalytics clears that state and hands the journal to the SDK;
 * as it drops the level handle too, it has to run before a level start, not between a start and
 * its end. The start fetches the handle through which the later success or failure is reported.
 * Frame-rate samples come in through a listener while a coroutine summarises them, and
 * StopRegisterFps ends both.
 */
#include "services/analytics/AnalyticsService.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "core/CoroutineService.h"
#include "core/FPS.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"
#include "framework/AnalyticsSettings.h"
#include "framework/FrameworkSettings.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/ILevel.h"

namespace BrannicFramework {
namespace {

// The width is a minimum, not a limit: 7 gives "0007", while 12345 keeps its five digits.
std::string FourDigits(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", number);
    return buffer;
}

int SavedLevelIndex() {
    using BrannicTools::Core::Save::PlayerSave;
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    return save ? save->LevelToLoad : 0;
}

}  // namespace

void AnalyticsService::ResetRun() {
    // Runs before the fields are cleared, so the earlier run's listener cannot add samples to the
    // new one.
    StopRegisterFps();
    _currentAnalyticsLevel.reset();
    _startTime = 0.f;
    _stopTime = 0.f;
    _registeredFps.clear();
    _minFps = 300;
    _maxFps = 0;
    _averageFps = 0;
    _cumulatedLevel = 0;
    _levelAsString = "0000";
    _cumulatedLevelAsString = "0000";
}

void AnalyticsService::StartAnalytics() {
    ResetRun();
    _isAnalyticsStarted = true;
    engine::Engine* engine = engine::Engine::currentOrNull();
    const engine::Storage* storage = engine ? engine->services().get<engine::Storage>() : nullptr;
    if (_recordingEnabled && storage) {
        _journal.Open(storage->resolve(AnalyticsJournal::FILE_NAME));
    } else {
        _journal.Close();
    }
    // The journal is a static member, so the pointer stays valid between runs; it is set whether
    // the journal was opened or closed.
    BrannicSDK::Analytics::SetJournal(&_journal);
    _journal.RecordSessionStart(engine ? engine->version() : std::string());
}

float AnalyticsService::Now() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? static_cast<float>(engine->time().time()) : 0.f;
}

void AnalyticsService::SendLevelStartEvent() {
    StartTimer();
    // The saved index counts from zero: index 6, or no save at all, gives level 7 or level 1.
    _cumulatedLevel = SavedLevelIndex() + 1;
    _levelAsString = FourDigits(_cumulatedLevel);
    _cumulatedLevelAsString = _levelAsString;
    _currentAnalyticsLevel = BrannicSDK::Analytics::GetLevel(_cumulatedLevel);
    _currentAnalyticsLevel->ProgressionStart();
    if constexpr (_logEventOnConsole) engine::Log::info(ProgressionText("start", false));
}

void AnalyticsService::SendLevelSuccessEvent() {
    StopTimer();
    // The saved level has already advanced: the handle kept from the start names the level played.
    if (!_currentAnalyticsLevel) return;
    _currentAnalyticsLevel->ProgressionComplete();
    if constexpr (_logEventOnConsole) engine::Log::info(ProgressionText("success", true));
}

void AnalyticsService::SendLevelFailEvent() {
    StopTimer();
    if (!_currentAnalyticsLevel) return;
    _currentAnalyticsLevel->ProgressionFailed();
    if constexpr (_logEventOnConsole) engine::Log::info(ProgressionText("fail", true));
}

// The duration is added in hundredths of a second, so 12.34 s ends the text with ":1234". Asking
// for it also stops a timer that is still running, through GetLevelDuration.
std::string AnalyticsService::ProgressionText(const std::string& call, bool withDuration) {
    std::string text =
        std::string(PROGRESSION_TAG) + ":" + call + ":" + _levelAsString + ":" + _cumulatedLevelAsString;
    if (withDuration)
        text += ":" + std::to_string(static_cast<long long>(std::lround(GetLevelDuration() * 100.f)));
    return text;
}

void AnalyticsService::StartTimer() {
    // Zero marks the timer as running; GetLevelDuration relies on it.
    _stopTime = 0.f;
    _startTime = Now();
}

void AnalyticsService::StopTimer() {
    _stopTime = Now();
}

float AnalyticsService::GetLevelDuration() {
    // The stop time is stored, so repeated calls agree: started at 10 and first asked at 25, it
    // returns 15 from then on.
    if (_stopTime == 0.f) _stopTime = Now();
    return _stopTime - _startTime;
}

float AnalyticsService::GetCurrentLevelTime() {
    return Now() - _startTime;
}

void AnalyticsService::StartRegisterFps() {
    const AnalyticsSettings* settings = FrameworkSettings::AnalyticsSettings();
    if (!settings || !settings->SendFpsEvents()) return;
    // Ends the previous registration first, otherwise its listener and loop would run beside the
    // new ones and samples would count twice.
    if (_isRegisteringFps) StopRegisterFps();
    _minFps = 300;
    _maxFps = 0;
    _registeredFps.clear();
    _isRegisteringFps = true;
    BrannicTools::Core::FPS::GetFPS();
    _fpsListener = BrannicTools::Core::FPS::Updated.connect(GetFps);
    _fpsLoop = BrannicTools::Core::CoroutineService::Start(FpsEventLoop());
}

// Does nothing when not registering, so repeated calls are harmless. The samples, minimum and
// maximum stay readable until the next start or reset.
void AnalyticsService::StopRegisterFps() {
    if (!_isRegisteringFps) return;
    _isRegisteringFps = false;
    _fpsListener.release();
    if (engine::Engine::currentOrNull()) BrannicTools::Core::CoroutineService::Stop(_fpsLoop);
    _fpsLoop = {};
}

void AnalyticsService::GetFps(int fps) {
    // Bounded memory: once full, later samples are dropped rather than replacing older ones.
    if (static_cast<int>(_registeredFps.size()) >= MAX_REGISTERED_VALUES) return;
    _registeredFps.push_back(fps);
    // Reached only for stored samples, so the minimum and maximum describe the same set as the
    // average.
    if (fps < _minFps) _minFps = fps;
    if (fps > _maxFps) _maxFps = fps;
}

// Waits before sending, so the first summary comes one full period after the start. The loop has
// no exit of its own; StopRegisterFps stops it through the handle.
engine::Routine AnalyticsService::FpsEventLoop() {
    while (true) {
        co_await engine::WaitSeconds{SEND_EVENT_PERIOD};
        SendFpsEvent();
    }
}

// Samples are not cleared here, so each summary covers the registration from its start, up to the
// cap. The average is cut to a whole number: 60 and 59 give 59. With no samples it sends average 0
// and the starting values, minimum 300 and maximum 0.
void AnalyticsService::SendFpsEvent() {
    const long long sum = std::accumulate(_registeredFps.begin(), _registeredFps.end(), 0LL);
    _averageFps =
        _registeredFps.empty() ? 0 : static_cast<int>(sum / static_cast<long long>(_registeredFps.size()));
    AnalyticsFields fields;
    fields.Add("average", std::to_string(_averageFps))
        .Add("min", std::to_string(_minFps))
        .Add("max", std::to_string(_maxFps));
    SendCustomEvent(FPS_EVENT_NAME, fields);
}

void AnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsFields& data,
                                       float /*value*/) {
    _journal.RecordCustomEvent(name, 0.f, data);
    DebugEventDict(name, data);
}

std::string AnalyticsService::DebugEventDict(const std::string& tag, const AnalyticsFields& dictEvent) {
    std::string text = "DICT EVENT : " + tag + "\n";
    for (const auto& [key, value] : dictEvent.Entries())
        text += "(" + key + ", " + AnalyticsFields::Format(value) + ")\n";
    engine::Log::info(text);
    return text;
}

}  // namespace BrannicFramework
