#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class Level;

// Reports a level scene's play to the analytics SDKs: its start, completion, failure and
// restart, and once per launch the game-start report with the session count, the
// registration day and retention. The store keeps "reg_day" ("dd/MM/yy"), "days_in_game"
// (the registration day's midnight as date-and-time text), "session_id" and "ReturningDay2".
//
// The game-start report runs in the first level scene of each launch, whatever its level:
// the day is registered on level 1 when no registration is stored yet, so "days_after" and
// "ret_1" are measured against the first day on every later launch. A stored value the game
// cannot read (an edited store) is kept aside under "<key>.unreadable" and removed; this
// launch leaves out what it measured.
class Analytics : public Component {
    MR_COMPONENT(Analytics)

public:
    static constexpr const char* ReturningDay2Key = "ReturningDay2";
    // What "fail" reports as its reason: three replacement characters, '-', two, ' ', five,
    // " = 0".
    static constexpr const char* FailReason =
        "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD-\xEF\xBF\xBD\xEF\xBF\xBD "
        "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD = 0";

    void Fields(FieldVisitor& v) override;

    // The launch's game-start report (see the class comment); `Start` runs it.
    void GameStart();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void SetStartedProperties(int sessionId, bool registrationLost);
    void ReportReturn(bool registrationLost);

    void OnLevelStarted();
    void OnLevelWon();
    void OnLevelLost();
    void OnLevelRestart();

    Level& TheLevel() const;
    int LevelNumber() const;
    int SecondsSpent() const;

    ObjectRef<Level> _level;
    bool _logging = false;
    SubscriptionSet _levelEvents;
};

}  // namespace mr
