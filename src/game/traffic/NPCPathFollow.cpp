// Driving a path vehicle along its path: start index, targets, pauses, the obstacle probe and
// the removal on leaving the spawning volume.
#include "NPCPathFollow.h"

#include <limits>

#include "NPCPath.h"
#include "NPCPathController.h"
#include "PathAdvance.h"
#include "TrafficTags.h"
#include "WayPoint.h"
#include "game/scene/RotateObject.h"
#include "platform/core/Log.h"
#include "platform/core/MessageDispatch.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {
namespace {

// Drives a vehicle node by node along an NPCPath. Update first settles the start index once
// through RecalcStartPoint and SetPath, then calls Move each frame while the path is started and
// unfinished. Move turns the vehicle towards its target and pushes the mover along the current
// heading; on arrival IfFinishPath takes the next index from AdvanceAlongPath and calls EndPath at
// an end. FixedUpdate runs beside this and rewrites forceStop from the obstacle probe, and Update
// does nothing while that flag is set.
platform::Quat LookRotation(platform::Vec3 direction) {
    if (glm::length(direction) < 1e-6f) return platform::QuatIdentity();
    direction = glm::normalize(direction);
    // An up vector parallel to the direction would leave no sideways axis to build the rotation
    // from, so a nearly vertical direction takes z as up.
    const platform::Vec3 up =
        std::abs(direction.y) > 0.9999f ? platform::Vec3(0, 0, 1) : platform::Vec3(0, 1, 0);
    // quatLookAtLH looks along +z, the forward axis of the runtime.
    return glm::quatLookAtLH(direction, up);
}

}  // namespace

void NPCPathFollow::Awake() {
    if (!characterController)
        characterController = Owner().GetComponent<platform::CharacterMover>();
}

void NPCPathFollow::Start() {
    if (autostartPath) pathStarted = true;
}

int NPCPathFollow::NodeCount() const {
    const NPCPath* path = npcPath.Get();
    return path ? static_cast<int>(path->listOfWaypoints.size()) : 0;
}

void NPCPathFollow::Update() {
    if (forceStop || cannotStart_) return;
    if (pathStarted && !pathFinished && startpointOk) {
        Move();
    } else if (NodeCount() > 0 && !startpointOk) {
        RecalcStartPoint();
    }
}

void NPCPathFollow::FixedUpdate() { DetectCollision(); }

// Needs npcPath to be set, which RecalcStartPoint checks first. The strict comparison keeps the
// lower index on a tie; empty entries are skipped, and -1 means that no even entry holds a node.
int NPCPathFollow::NearestEvenNode(platform::Vec3 marker) const {
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    const auto& nodes = npcPath->listOfWaypoints;
    for (std::size_t i = 0; i < nodes.size(); i += 2) {
        const WayPoint* node = nodes[i].Get();
        if (!node) continue;
        const float distance = glm::distance(node->GetTransform().Position(), marker);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void NPCPathFollow::RecalcStartPoint() {
    // Set before the search so that Update does not repeat it each frame, whether or not it
    // succeeds.
    startpointOk = true;
    if (startPoint >= 1 && npcPath) {
        const std::string markerName = "WayPoint_" + std::to_string(startPoint) + "_ref";
        const platform::SceneObject* marker = npcPath->Owner().Find(markerName);
        const int nearest = marker ? NearestEvenNode(marker->transform.Position()) : -1;
        if (nearest < 0) {
            platform::Log::Warning("path vehicle ", Owner().Path(), " has no start marker '",
                                   markerName, "' on its path: it stays where it is");
            cannotStart_ = true;
            return;
        }
        // startPoint changes meaning here, from marker number to node index: with 3, the marker
        // WayPoint_3_ref is looked up, and if node 4 is nearest, startPoint becomes 4 for SetPath.
        startPoint = nearest;
    }
    SetPath();
}

// The start index overrides the reverse default: with 8 nodes, reverse alone gives 7, but a
// startPoint of 4 gives 4. With neither, wayPointIndex keeps its value.
void NPCPathFollow::SetPath() {
    if (reverse) wayPointIndex = NodeCount() - 1;
    if (startPoint >= 1) wayPointIndex = startPoint;
}

void NPCPathFollow::IfFinishPath() {
    const PathAdvance next =
        AdvanceAlongPath(pathType, reverse, NodeCount(), wayPointIndex, indexStep);
    // The new index and flags are stored before EndPath, so receivers of its message already see
    // them. On a one-way path of 5 nodes, arriving at 4 gives index 5 and finishes; a loop gives
    // 0; ping-pong gives 3 and turns an indexStep of 1 into -1.
    wayPointIndex = next.index;
    indexStep = next.indexStep;
    if (next.finished) {
        pathFinished = true;
        pathStarted = false;
    }
    if (next.reachedEnd) EndPath();
}

void NPCPathFollow::EndPath() {
    platform::SceneObject* target = eventTarget.Get();
    if (!target) return;
    std::vector<platform::Ref<platform::Behaviour>> receivers =
        platform::MessageDispatch::Receivers(*target, false);
    platform::MessageDispatch::Deliver(receivers, eventTargetFuncstion,
                                       platform::detail::DescribeReference(&Owner()));
}

void NPCPathFollow::TurnTowards(platform::Vec3 target, platform::Vec3 node) {
    platform::Transform& t = GetTransform();
    if (smooth) {
        const platform::Quat goal = LookRotation(target - t.Position());
        // Each frame covers a share of the remaining turn: 0.02 s at rotationSpeed 2 gives 4
        // percent. The clamp keeps a long frame from turning past the goal.
        t.SetRotation(
            glm::slerp(t.Rotation(), goal,
                       std::clamp(platform::Time::DeltaTime() * rotationSpeed, 0.0f, 1.0f)));
    } else {
        t.LookAt(node);
    }
}

void NPCPathFollow::Move() {
    const int count = NodeCount();
    // NodeCount is 0 without a path, so this check also guards the use of npcPath below.
    if (wayPointIndex < 0 || wayPointIndex >= count) {
        SetPath();
        return;
    }
    const auto& nodes = npcPath->listOfWaypoints;
    WayPoint* target = nodes[wayPointIndex].Get();
    if (!target) return;
    // The wait happens where the vehicle stands as the pause node becomes its target.
    if (target->isPausePoint && !target->alreadyStopHere) {
        // alreadyStopHere lives on the node and keeps this branch from starting the wait again
        // once moveAgain has cleared stopMove.
        stopMove = true;
        target->alreadyStopHere = true;
        Invoke("moveAgain", target->pauseTime);
    }
    if (stopMove) return;
    const platform::Vec3 node = target->GetTransform().Position();
    const platform::Vec3 point = node + offset;
    TurnTowards(point, node);
    if (glm::distance(point, GetTransform().Position()) <= wayPointArrivedDistance) {
        // Arriving re-arms the pause of the node one index lower; index 0 wraps to the last, which
        // in a path of 6 nodes is node 5.
        WayPoint* before = nodes[wayPointIndex <= 0 ? count - 1 : wayPointIndex - 1].Get();
        if (before) before->alreadyStopHere = false;
        IfFinishPath();
    }
    const float dt = platform::Time::DeltaTime();
    platform::Vec3 velocity = GetTransform().Forward() * speed;
    velocity.y -= gravity * dt;
    if (platform::CharacterMover* mover = characterController.Get()) mover->Move(velocity * dt);
}

// forceStop is recomputed at each physics step, so a value set elsewhere lasts only until the next
// one. Without a physics world or a probe origin the way counts as free. The sweep starts at the
// probe origin but follows the vehicle's own forward axis.
void NPCPathFollow::DetectCollision() {
    platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    const platform::SceneObject* origin = raycastOrigem.Get();
    bool blocked = false;
    if (world && origin) {
        platform::RaycastHit hit;
        blocked = world->SphereCast(origin->transform.Position(), kProbeRadius,
                                    GetTransform().Forward(), kProbeDistance,
                                    layersToCollisionDetection, hit, characterController.Get());
    }
    forceStop = blocked;
    StopWheels(forceStop);
}

void NPCPathFollow::StopWheels(bool stop) {
    for (const platform::Ref<RotateObject>& wheel : listOfWheels) {
        if (wheel && wheel->Enabled() == stop) wheel->SetEnabled(!stop);
    }
}

// The controller is told before the object is destroyed; leaving a volume with another tag changes
// nothing.
void NPCPathFollow::OnTriggerExit(platform::Collider& other) {
    if (other.Owner().tag != TrafficTags::kNpcCreator) return;
    NPCPathController::VehicleRemoved();
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(Owner());
}

// Move passes "moveAgain" to Invoke as a string, so that spelling and the operation name
// registered here have to stay the same.
LONGHAUL_REGISTER_TYPE(NPCPathFollow) {
    type.Base<platform::Behaviour>()
        .Field("characterController", &NPCPathFollow::characterController)
        .Field("gravity", &NPCPathFollow::gravity)
        .Field("npcPath", &NPCPathFollow::npcPath)
        .Field("pathType", &NPCPathFollow::pathType)
        .Field("speed", &NPCPathFollow::speed)
        .Field("smooth", &NPCPathFollow::smooth)
        .Field("rotationSpeed", &NPCPathFollow::rotationSpeed)
        .Field("startPoint", &NPCPathFollow::startPoint)
        .Field("reverse", &NPCPathFollow::reverse)
        .Field("wayPointArrivedDistance", &NPCPathFollow::wayPointArrivedDistance)
        .Field("layersToCollisionDetection", &NPCPathFollow::layersToCollisionDetection)
        .Field("raycastOrigem", &NPCPathFollow::raycastOrigem)
        .Field("offset", &NPCPathFollow::offset)
        .Field("eventTarget", &NPCPathFollow::eventTarget)
        .Field("eventTargetFuncstion", &NPCPathFollow::eventTargetFuncstion)
        .Field("autostartPath", &NPCPathFollow::autostartPath)
        .Field("pathFinished", &NPCPathFollow::pathFinished)
        .Field("pathStarted", &NPCPathFollow::pathStarted)
        .Field("wayPointIndex", &NPCPathFollow::wayPointIndex)
        .Field("listOfWheels", &NPCPathFollow::listOfWheels)
        .Field("stopMove", &NPCPathFollow::stopMove)
        .Field("indexStep", &NPCPathFollow::indexStep)
        .Field("startpointOk", &NPCPathFollow::startpointOk)
        .Field("forceStop", &NPCPathFollow::forceStop)
        .Operation("StartPath", &NPCPathFollow::StartPath)
        .Operation("EndPath", &NPCPathFollow::EndPath)
        .Operation("RecalcStartPoint", &NPCPathFollow::RecalcStartPoint)
        .Operation("SetPath", &NPCPathFollow::SetPath)
        .Operation("IfFinishPath", &NPCPathFollow::IfFinishPath)
        .Operation("Move", &NPCPathFollow::Move)
        .Operation("DetectCollision", &NPCPathFollow::DetectCollision)
        .Operation("StopWheels", &NPCPathFollow::StopWheels)
        .Operation("moveAgain", &NPCPathFollow::moveAgain);
}

}  // namespace game
