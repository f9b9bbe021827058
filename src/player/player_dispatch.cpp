// UpdatePlayer: one row of steps for each movement mode and action state,
// run left to right. A state change inside a row restarts the state's frame
// count, and the row still finishes.
#include "player/anchor.h"
#include "player/block_contacts.h"
#include "player/combat.h"
#include "player/player.h"
#include "player/player_draw.h"

namespace {

using Step = void (*)();

// While the anchor is hooked, hanging takes the place of walking, and the walking keys only turn
// her.
void WalkOrHang() {
    if (AnchorIsHooked()) {
        HookedDrift();
    } else {
        WalkControl();
    }
}

// Mode 0 waits for more than 120 frames, the other modes for 120.
void RecoverAfterMoreThan120() {
    // EnterActionState sets 0 and CountFrame at the row's end adds 1, so the first later check
    // sees 1; Free therefore returns on the 121st frame of Recovering here and on the 120th in
    // RecoverAfter120.
    if (ThePlayer.stateFrames > 120) EnterActionState(ActionState::Free);
}
void RecoverAfter120() {
    if (ThePlayer.stateFrames >= 120) EnterActionState(ActionState::Free);
}
// Counted the same way, the pose ends on the 61st frame after it began.
void EndItemPose() {
    if (ThePlayer.stateFrames > 60) EnterActionState(ActionState::Free);
}

void Motion() { ApplyActionMotion(true); }
void MotionKeepGravity() { ApplyActionMotion(false); }
void Hazards0() { CheckHazards(MovementMode::Normal); }
void Hazards1() { CheckHazards(MovementMode::Carrier); }
void Hazards2() { CheckHazards(MovementMode::StageFall); }
void Resolve0() { ResolveBlockContacts(MovementMode::Normal); }
void Resolve1() { ResolveBlockContacts(MovementMode::Carrier); }
void Resolve2() { ResolveBlockContacts(MovementMode::StageFall); }
void Jump() { JumpAndGravity(true); }
void JumpWithoutGravity() { JumpAndGravity(false); }

// Moves by the velocity the earlier steps settled; each row but kTail runs it before
// UpdateHitShapes, so the shapes match the new position.
void Integrate() {
    ThePlayer.x += ThePlayer.vx;
    ThePlayer.y += ThePlayer.vy;
}

// A CameraLock of 1 holds the camera where it is.
void Camera() {
    if (CameraLock != 1) FollowCamera();
}

// Always the last step, so a state entered during the frame ends that frame at 1.
void CountFrame() { ThePlayer.stateFrames += 1; }

// The rows, each ending with nullptr.
const Step kNormalFree[] = {
    WalkOrHang,  Motion,           Hazards0,     Resolve0,     Jump,      HookTest,
    TouchBlocks, ChooseAnimation,  UpdateAnchor, UpdateSparks, Integrate, UpdateHitShapes,
    DeathChecks, RunDeathSequence, Camera,       CountFrame,   nullptr};
// Hit rows open with RunHitReaction and leave out walking, Motion, jumping, sparks and
// CheckHazards; here the anchor is updated after Integrate and UpdateHitShapes, while the other
// rows update it before.
const Step kNormalHit[] = {RunHitReaction,  HookTest,         TouchBlocks,     Resolve0,
                           ChooseAnimation, Integrate,        UpdateHitShapes, UpdateAnchor,
                           DeathChecks,     RunDeathSequence, Camera,          CountFrame,
                           nullptr};
// Recovering rows leave out the hazard step, so CheckHazards does no harm until she is Free or in
// the item pose again.
const Step kNormalRecovering[] = {
    WalkOrHang,  RecoverAfterMoreThan120, Motion,       Resolve0,     Jump,      HookTest,
    TouchBlocks, ChooseAnimation,         UpdateAnchor, UpdateSparks, Integrate, UpdateHitShapes,
    DeathChecks, RunDeathSequence,        Camera,       CountFrame,   nullptr};
// Item-pose rows walk with WalkControl rather than WalkOrHang, so a hooked anchor does not drive
// her during the pose.
const Step kNormalItemPose[] = {
    EndItemPose,     WalkControl, Motion,           Hazards0,     Resolve0,     Jump,
    HookTest,        TouchBlocks, ChooseAnimation,  UpdateAnchor, UpdateSparks, Integrate,
    UpdateHitShapes, DeathChecks, RunDeathSequence, Camera,       CountFrame,   nullptr};

// Carrier rows never hang: CarrierWalk stands where WalkOrHang would, and UpdateAnchorOnCarrier
// replaces UpdateAnchor; otherwise each row keeps the order of its mode 0 counterpart.
const Step kCarrierFree[] = {CarrierWalk,
                             Motion,
                             Hazards1,
                             Resolve1,
                             Jump,
                             HookTest,
                             TouchBlocks,
                             ChooseAnimation,
                             UpdateAnchorOnCarrier,
                             UpdateSparks,
                             Integrate,
                             UpdateHitShapes,
                             DeathChecks,
                             RunDeathSequence,
                             Camera,
                             CountFrame,
                             nullptr};
const Step kCarrierHit[] = {
    RunHitReaction,  HookTest,         TouchBlocks,     Resolve1,
    ChooseAnimation, Integrate,        UpdateHitShapes, UpdateAnchorOnCarrier,
    DeathChecks,     RunDeathSequence, Camera,          CountFrame,
    nullptr};
const Step kCarrierRecovering[] = {CarrierWalk,
                                   RecoverAfter120,
                                   Motion,
                                   Resolve1,
                                   Jump,
                                   HookTest,
                                   TouchBlocks,
                                   ChooseAnimation,
                                   UpdateAnchorOnCarrier,
                                   UpdateSparks,
                                   Integrate,
                                   UpdateHitShapes,
                                   DeathChecks,
                                   RunDeathSequence,
                                   Camera,
                                   CountFrame,
                                   nullptr};
const Step kCarrierItemPose[] = {
    EndItemPose,  CarrierWalk, Motion,          Hazards1,        Resolve1,
    Jump,         HookTest,    TouchBlocks,     ChooseAnimation, UpdateAnchorOnCarrier,
    UpdateSparks, Integrate,   UpdateHitShapes, DeathChecks,     RunDeathSequence,
    Camera,       CountFrame,  nullptr};

// Fall rows pass false to both ApplyActionMotion and JumpAndGravity, so p.gravity is not added
// here, though JumpAndGravity still caps the fall at 12 and cuts a released jump.
const Step kFallFree[] = {WalkOrHang,
                          MotionKeepGravity,
                          Hazards2,
                          Resolve2,
                          JumpWithoutGravity,
                          HookTest,
                          TouchBlocks,
                          ChooseAnimation,
                          UpdateAnchor,
                          UpdateSparks,
                          Integrate,
                          UpdateHitShapes,
                          DeathChecks,
                          RunDeathSequence,
                          Camera,
                          CountFrame,
                          nullptr};
const Step kFallHit[] = {RunHitReaction,  HookTest,         TouchBlocks,     Resolve2,
                         ChooseAnimation, Integrate,        UpdateHitShapes, UpdateAnchor,
                         DeathChecks,     RunDeathSequence, Camera,          CountFrame,
                         nullptr};
const Step kFallRecovering[] = {
    WalkOrHang, RecoverAfter120, MotionKeepGravity, Resolve2,         JumpWithoutGravity,
    HookTest,   TouchBlocks,     ChooseAnimation,   UpdateAnchor,     UpdateSparks,
    Integrate,  UpdateHitShapes, DeathChecks,       RunDeathSequence, Camera,
    CountFrame, nullptr};
// The item pose of the fall stage walks, falls and is hurt as in mode 0.
const Step kFallItemPose[] = {
    EndItemPose,     WalkControl, Motion,           Hazards0,     Resolve2,     Jump,
    HookTest,        TouchBlocks, ChooseAnimation,  UpdateAnchor, UpdateSparks, Integrate,
    UpdateHitShapes, DeathChecks, RunDeathSequence, Camera,       CountFrame,   nullptr};

// Dying, and any state outside the table.
const Step kTail[] = {RunDeathSequence, Camera, CountFrame, nullptr};

// The four rows of one movement mode, chosen by action state.
struct ModeRows {
    const Step* free;
    const Step* hit;
    const Step* recovering;
    const Step* itemPose;
};
// Indexed by movementMode, so the order has to match MovementMode: Normal 0, Carrier 1, StageFall
// 2.
const ModeRows kRows[3] = {
    {kNormalFree, kNormalHit, kNormalRecovering, kNormalItemPose},
    {kCarrierFree, kCarrierHit, kCarrierRecovering, kCarrierItemPose},
    {kFallFree, kFallHit, kFallRecovering, kFallItemPose},
};

// A mode outside 0..2 also falls back to kTail, whatever the state.
const Step* RowFor(int32_t mode, int32_t state) {
    if (mode < 0 || mode > 2) return kTail;
    const ModeRows& rows = kRows[mode];
    switch (state) {
        case ActionState::Free: return rows.free;
        case ActionState::HitReaction: return rows.hit;
        case ActionState::Recovering: return rows.recovering;
        case ActionState::ItemPose: return rows.itemPose;
        default: return kTail;
    }
}

}  // namespace

// Each row has to end with nullptr, or the walk runs past it; the row is picked once per call, so
// a mode or state change takes its row from the next call on.
void UpdatePlayer() {
    const Step* row = RowFor(ThePlayer.movementMode, ThePlayer.actionState);
    for (const Step* step = row; *step != nullptr; ++step) (*step)();
}
