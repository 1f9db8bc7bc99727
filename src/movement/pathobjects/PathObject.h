#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/paths/PathCreator.h"

namespace mr {

// A level object pinned to a path at a distance along it, a sideways offset (along the
// path's normal) and a height (along its own up axis). While pinned it follows every change
// of the path's shape. An object pinned in a scene file is placed from its values when
// created.
class PathObject : public Component {
    MR_COMPONENT(PathObject)

public:
    // Pins to `pathCreator` with the given values; a null path throws std::invalid_argument
    // "pathCreator" and changes nothing.
    void Setup(PathCreator* pathCreator, float distance, float offset, float height);
    // Pins to the nearest path, keeping the object where it stands. No path: no change.
    void Attach();
    // Pins to the nearest path on its centre line, at the path's height.
    void AttachCenter();
    // Places and turns the object from its values; unpinned, it reports an error to the debug
    // log and stays where it is.
    void UpdatePosition();

    bool Attached() const { return static_cast<bool>(_pathCreator); }
    PathCreator* Path() const { return _pathCreator.Get(); }
    float Distance() const { return _distance; }
    float Offset() const { return _offset; }
    float Height() const { return _height; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Pin(PathCreator& path);
    void AttachNearest(bool keepPlace);

    ObjectRef<PathCreator> _pathCreator;
    float _distance = 0.0f;
    float _offset = 0.0f;
    float _height = 0.0f;

    Subscription _shapeChanged;
};

}  // namespace mr
