/*
 * Start records each row's resting height; every later step of the board lifts the rows by one
 * pitch and tweens them back to those heights. Rows and heights are matched by index, and the
 * subscription lives from enable to disable.
 */
#include "ui/leaderboard/LeaderBoardRowsSlide.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "ui/leaderboard/LeaderBoardScreen.h"

namespace mr {

MR_REGISTER_COMPONENT(LeaderBoardRowsSlide);

void LeaderBoardRowsSlide::Fields(FieldVisitor& v) {
    v("_leaderBoardScreen", _leaderBoardScreen);
    v("_rows", _rows);
    v("_pitch", _pitch);
    v("_duration", _duration);
}

void LeaderBoardRowsSlide::Start() {
    // The places the layout gave the rows, taken once they are laid out.
    _restY.clear();
    for (const ObjectRef<SceneObject>& row : _rows) {
        // An empty reference still gets an entry, which keeps both lists in step.
        _restY.push_back(row ? row->GetTransform().LocalPosition().y : 0.0f);
    }
}

void LeaderBoardRowsSlide::OnEnable() {
    Subscribe();
}

void LeaderBoardRowsSlide::OnDisable() {
    _stepped.Reset();
}

void LeaderBoardRowsSlide::Subscribe() {
    if (_leaderBoardScreen.Get() == nullptr) {
        _leaderBoardScreen = GetComponentInParent<LeaderBoardScreen>();
    }
    if (LeaderBoardScreen* board = _leaderBoardScreen.Get()) {
        _stepped = board->Stepped.Connect(this, &LeaderBoardRowsSlide::OnStepped);
    }
}

void LeaderBoardRowsSlide::OnStepped() {
    if (_restY.size() != _rows.size()) {
        return;  // a step before the first frame: nothing laid out to slide yet
    }
    for (size_t i = 0; i < _rows.size(); ++i) {
        SceneObject* row = _rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        Transform& transform = row->GetTransform();
        // Ends a slide left over from the previous step before two of them move the same row.
        Tweens::Kill(transform);
        Vec3 position = transform.LocalPosition();
        // Starts from the resting height, not the current one, so steps quicker than a slide add
        // no drift: rest -140 and pitch 70 give -70.
        position.y = _restY[i] + _pitch;
        transform.SetLocalPosition(position);
        Tweens::MoveLocalAxis(*this, transform, LocalAxis::Y, _restY[i], _duration);
    }
}

}  // namespace mr
