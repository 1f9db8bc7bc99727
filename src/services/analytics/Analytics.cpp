/*
 * Reports launches, retention and level results to the analytics SDKs. Start sets up product
 * analytics and, when AnalyticsSession allows it, runs GameStart, which checks the stored dates,
 * registers the player if needed, raises the session count and sends the reports. The level
 * handlers run from the Level's events while the component is enabled and get their numbers
 * through TheLevel. The stored dates tie the launch steps together: Register writes them, and
 * SetStartedProperties and ReportReturn measure from them.
 */
#include "services/analytics/Analytics.h"

#include <stdexcept>

#include "frame/level/Level.h"
#include "platform/core/Calendar.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/storage/IKeyValueStore.h"
#include "platform/storage/StoredValues.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsSession.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppMetricsAnalytics.h"
#include "services/analytics/AttributionExtensions.h"
#include "services/analytics/ProductAnalyticsExtensions.h"

namespace mr {

MR_REGISTER_COMPONENT(Analytics);

void Analytics::Fields(FieldVisitor& v) {
    v("_level", _level);
    v("_logging", _logging);
}

void Analytics::Start() {
    IProductAnalytics& product = GetWorld().Require<AnalyticsSdks>().ProductAnalytics();
    // Logging and the key are set before GameStart, which sends its reports through this same
    // object.
    product.SetLogging(_logging);
    product.Initialize(AnalyticsSettings::ApiKey());
    if (GetWorld().Require<AnalyticsSession>().BeginGameStart()) {
        GameStart();
    }
}

void Analytics::OnEnable() {
    Level* level = _level.Get();
    // Without a Level there are no events to connect. GameStart still needs one, because
    // LevelNumber throws without it.
    if (level == nullptr) {
        return;
    }
    _levelEvents += level->LevelStarted.Connect(this, &Analytics::OnLevelStarted);
    _levelEvents += level->LevelWon.Connect(this, &Analytics::OnLevelWon);
    _levelEvents += level->LevelLost.Connect(this, &Analytics::OnLevelLost);
    _levelEvents += level->LevelRestart.Connect(this, &Analytics::OnLevelRestart);
}

void Analytics::OnDisable() {
    _levelEvents.Clear();
}

void Analytics::GameStart() {
    IKeyValueStore& store = GetWorld().Store();
    // Both dates are checked before the HasKey test below: an unreadable day is removed, so on
    // level 1 Register can write a new one in the same launch. The two results are kept because
    // the store no longer shows the loss afterwards.
    const bool regDayLost = KeepAsideUnreadableText(
        store, AnalyticsEvents::RegDay, [](auto& t) { return Date::ParseShort(t).has_value(); });
    const bool daysLost = KeepAsideUnreadableText(store, AnalyticsEvents::DaysInGame, [](auto& t) {
        return Date::ParseMidnightText(t).has_value();
    });
    // A player past level 1 with no stored day is not registered here, since today would be a
    // false first day.
    if (LevelNumber() == 1 && !store.HasKey(AnalyticsEvents::RegDay)) {
        Register();
    }
    // A missing count reads as 0, so the first session is number 1.
    const int sessionId = ReadOwnedInt(store, AnalyticsEvents::SessionId, 0, 0, MaxStoredCount) + 1;
    store.SetInt(AnalyticsEvents::SessionId, sessionId);
    SetStartedProperties(sessionId, daysLost);
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    ProductAnalyticsExtensions::LogGameStart(sdks.ProductAnalytics(), sessionId);
    AppMetricsAnalytics::LogGameStart(sdks.AppMetrics(), sessionId);
    ReportReturn(regDayLost);
}

void Analytics::Register() {
    IKeyValueStore& store = GetWorld().Store();
    const Date today = GetWorld().Require<Calendar>().Today();
    // One day is stored in two forms: ReportReturn parses the short text, and SetStartedProperties
    // parses the midnight text.
    store.SetString(AnalyticsEvents::RegDay, today.ShortText());
    store.SetString(AnalyticsEvents::DaysInGame, today.MidnightText());
    IProductAnalytics& product = GetWorld().Require<AnalyticsSdks>().ProductAnalytics();
    const std::string regDay = store.GetString(AnalyticsEvents::RegDay);
    product.SetOnceUserProperty(AnalyticsEvents::RegDay, regDay);
    // The event's name is the day's text itself, not a fixed name.
    product.LogEvent(regDay);
}

void Analytics::SetStartedProperties(int sessionId, bool registrationLost) {
    IProductAnalytics& product = GetWorld().Require<AnalyticsSdks>().ProductAnalytics();
    product.SetUserProperty(AnalyticsEvents::SessionId, sessionId);
    // Register may just have written today in place of the lost date; measuring from it would
    // report 0 days for a player who could have joined long ago.
    if (registrationLost) {
        return;
    }
    const Date today = GetWorld().Require<Calendar>().Today();
    // Absent: registered today.
    const std::string text =
        GetWorld().Store().GetString(AnalyticsEvents::DaysInGame, today.MidnightText());
    // The value is 0 on the registration day and 3 three days later. Text that does not parse
    // sends nothing.
    if (const std::optional<Date> registered = Date::ParseMidnightText(text)) {
        product.SetUserProperty(AnalyticsEvents::DaysAfter, today.DaysSince(*registered));
    }
}

void Analytics::ReportReturn(bool registrationLost) {
    IKeyValueStore& store = GetWorld().Store();
    if (store.HasKey(ReturningDay2Key)) {
        // Reported once, for good: any other value of the flag is kept aside, the flag stays.
        ReadOwnedInt(store, ReturningDay2Key, 1, 1, 1);
        return;
    }
    if (registrationLost) {
        return;
    }
    const Date today = GetWorld().Require<Calendar>().Today();
    // With no stored day this falls back to today, which gives 0 days and so no event.
    const std::string text = store.GetString(AnalyticsEvents::RegDay, today.ShortText());
    const std::optional<Date> registered = Date::ParseShort(text);
    // Any later day counts, not just the next one: a player who registered 4 days ago and comes
    // back now fires the event. On the registration day the flag stays unset, so a later launch
    // checks again.
    if (registered && today.DaysSince(*registered) >= 1) {
        AttributionExtensions::FireAttributionEvent(
            GetWorld().Require<AnalyticsSdks>().Attribution(), AnalyticsEvents::ReturningDay1);
        store.SetInt(ReturningDay2Key, 1);
    }
}

Level& Analytics::TheLevel() const {
    Level* level = _level.Get();
    // Checking the data here as well lets callers use LevelData without a test of their own.
    if (level == nullptr || !level->LevelData()) {
        throw std::logic_error("Analytics: no initialised Level to report");
    }
    return *level;
}

int Analytics::LevelNumber() const {
    return TheLevel().LevelData()->LevelNumber;
}

int Analytics::SecondsSpent() const {
    // Cut toward zero: 12.9 s is 12.
    return static_cast<int>(GetWorld().GetTime().Now() - TheLevel().StartTime());
}

void Analytics::OnLevelStarted() {
    // Starts are reported by LevelSerialNumber, while wins, losses and restarts use LevelNumber.
    const int serial = TheLevel().LevelData()->LevelSerialNumber;
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    ProductAnalyticsExtensions::LogLevelStart(sdks.ProductAnalytics(), serial);
    AppMetricsAnalytics::LogLevelStart(sdks.AppMetrics(), serial);
}

void Analytics::OnLevelWon() {
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    // The time runs from the Level's StartTime to now, so it has to be read while that level is
    // still the current one.
    ProductAnalyticsExtensions::LogLevelComplete(sdks.ProductAnalytics(), LevelNumber(),
                                                 SecondsSpent());
    AppMetricsAnalytics::LogLevelComplete(sdks.AppMetrics(), LevelNumber(), SecondsSpent());
}

void Analytics::OnLevelLost() {
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    ProductAnalyticsExtensions::LogLevelFail(sdks.ProductAnalytics(), LevelNumber(), FailReason,
                                             SecondsSpent());
    AppMetricsAnalytics::LogLevelFail(sdks.AppMetrics(), LevelNumber(), FailReason, SecondsSpent());
}

// A restart reports the level alone, without the seconds that a win or a loss carries.
void Analytics::OnLevelRestart() {
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    ProductAnalyticsExtensions::LogLevelRestart(sdks.ProductAnalytics(), LevelNumber());
    AppMetricsAnalytics::LogLevelRestart(sdks.AppMetrics(), LevelNumber());
}

}  // namespace mr
