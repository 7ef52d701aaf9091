// A path vehicle: a kinematic capsule that turns towards its target node on an NPCPath and
// drives on at a steady speed, waits at pause nodes, stands while something is in front of it,
// and removes itself on leaving the spawning volume that travels with the player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PathType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class CharacterMover;
}  // namespace platform

namespace game {

class NPCPath;
class RotateObject;

class NPCPathFollow : public platform::Behaviour {
public:
    // The capsule on this object when the scene sets none.
    platform::Ref<platform::CharacterMover> characterController;
    float gravity = 20;
    platform::Ref<NPCPath> npcPath;
    PathType pathType = PathType::oneWay;
    float speed = 0;
    bool smooth = false;
    float rotationSpeed = 0;
    // The start marker "WayPoint_<n>_ref" among the path's children; 0: where it was placed.
    int startPoint = 0;
    bool reverse = false;
    float wayPointArrivedDistance = 0;
    uint32_t layersToCollisionDetection = 0;
    platform::Ref<platform::SceneObject> raycastOrigem;
    platform::Vec3 offset{0, 0, 0};
    platform::Ref<platform::SceneObject> eventTarget;
    std::string eventTargetFuncstion;
    bool autostartPath = false;
    bool pathFinished = false;
    bool pathStarted = false;
    int wayPointIndex = 0;
    std::vector<platform::Ref<RotateObject>> listOfWheels;
    bool stopMove = false;
    int indexStep = 1;
    bool startpointOk = false;
    bool forceStop = false;

    // The obstacle probe: a sphere this wide swept this far ahead of the probe origin.
    static constexpr float kProbeRadius = 2;
    static constexpr float kProbeDistance = 20;

    void StartPath() { pathStarted = true; }
    void EndPath();
    void RecalcStartPoint();
    void SetPath();
    void IfFinishPath();
    void Move();
    void DetectCollision();
    void StopWheels(bool stop);
    void moveAgain() { stopMove = false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    int NodeCount() const;
    // The index of the path's even-numbered node nearest the start marker, or -1.
    int NearestEvenNode(platform::Vec3 marker) const;
    void TurnTowards(platform::Vec3 target, platform::Vec3 node);

    // The start marker named by startPoint is missing: the vehicle stays where it is.
    bool cannotStart_ = false;
};

}  // namespace game
