// Tavin's and Ombrel's story portraits: busts of their puppets turned
// towards the middle of the screen, one pose per expression (Tavin: calm,
// smile, surprise, anger, hurt, resolve; Ombrel: watchful, amused, revealed),
// each with its own face, arms and marks so they read apart at a glance.
#include "images/heroine_parts.h"
#include "images/ombrel_puppet.h"
#include "images/portrait_bust.h"
#include "images/screen_art.h"

namespace forge {
namespace {

enum Expression { kCalm, kSmile, kSurprise, kAnger, kHurt, kResolve };

// What each expression does with her body, beyond the face.
struct Mood {
    Face face;
    double lean, headTilt;
    Limb frontArm;
    bool frontFist;
    Limb backArm;
    bool backFist;
    double hairSway, scarfLift, scarfPhase;
};

const Mood kMoods[] = {
    // calm: standing easy
    {Face::Calm, 0, 0, {{-6, 6}, -1}, true, {{7, 6}, -1}, true, 0, 0.4, 1.0},
    // smile: head tilted, waving
    {Face::Happy, 0.04, -0.1, {{-12, -14}, -1}, false, {{7, 6}, -1}, true, 0.8, 0.55, 1.0},
    // surprise: thrown back, hands up
    {Face::Surprise, -0.1, -0.06, {{-10, -8}, -1}, false, {{9, -4}, -1}, false, -1.6, 0.7, 2.4},
    // anger: leaning in, shaking a fist
    {Face::Angry, 0.1, 0.08, {{-14, -17}, -1}, true, {{7, 6}, -1}, true, 1.4, 0.75, 1.0},
    // hurt: hunched, holding her arm
    {Face::Wince, -0.04, 0.16, {{2, -1}, -1}, false, {{6, 7}, -1}, true, -1.0, 0.2, 1.0},
    // resolve: a fist before her chest, scarf in the wind
    {Face::Determined, 0.05, 0, {{-7, -6}, -1}, true, {{7, 6}, -1}, true, 1.8, 0.95, 2.0},
};

HeroinePose StoryPose(int expression) {
    const Mood& mood = kMoods[expression];
    HeroinePose pose;
    pose.face = mood.face;
    pose.lean = mood.lean;
    pose.headTilt = mood.headTilt;
    pose.frontArm = mood.frontArm;
    pose.frontFist = mood.frontFist;
    pose.backArm = mood.backArm;
    pose.backFist = mood.backFist;
    pose.hairSway = mood.hairSway;
    pose.scarfLift = mood.scarfLift;
    pose.scarfPhase = mood.scarfPhase;
    return pose;
}

}  // namespace

void PaintTavinPortrait(Canvas& canvas, const ImageAsset& asset) {
    cairo_t* cr = canvas.cr();
    // Files count from 01; a number past the moods falls back to calm.
    const int expression = asset.index >= 1 && asset.index <= 6 ? asset.index - 1 : kCalm;
    const PuppetStyle style = EnterBust(canvas, true);
    DrawHeroine(cr, StoryPose(expression), style);
    const CelStyle cel = HeroineCel(style);
    const Rgba gold = Palette().brass.light, white = Hex(0xffffff);
    // Marks in body space round her head (about (0, -20), facing left).
    switch (expression) {
        case kSmile:
            Sparkle(cr, {-16.5, -32}, 2.6, gold);
            Sparkle(cr, {-18.5, -24}, 1.8, white);
            break;
        case kSurprise: ShockLines(cr, {-5, -22}, 11, -2.9, -2.0, 0.9, Palette().ink); break;
        case kAnger: AngerMark(cr, {8, -33}, 5.5, cel); break;
        case kHurt:
            SweatDrop(cr, {-13.5, -24}, cel);
            SweatDrop(cr, {9, -28}, cel);
            break;
        case kResolve:
            Sparkle(cr, {-16, -10}, 2.6, gold);
            Sparkle(cr, {14, -36}, 2.0, gold);
            break;
        default: break;
    }
    cairo_restore(cr);
    FadeOutToBottom(canvas, kStoryFadeFrom, kStoryFadeTo);
}

void PaintOmbrelPortrait(Canvas& canvas, const ImageAsset& asset) {
    const OmbrelMood moods[] = {OmbrelMood::Watchful, OmbrelMood::Amused, OmbrelMood::Revealed};
    const int expression = asset.index < 1 ? 0 : (asset.index - 1) % 3;
    OmbrelPose pose;
    pose.mood = moods[expression];
    pose.headTilt = pose.mood == OmbrelMood::Amused     ? -0.08
                    : pose.mood == OmbrelMood::Revealed ? -0.04
                                                        : 0.05;
    const PuppetStyle style = EnterBust(canvas, false);
    DrawOmbrel(canvas.cr(), pose, style);
    cairo_restore(canvas.cr());
    FadeOutToBottom(canvas, kStoryFadeFrom, kStoryFadeTo);
}

}  // namespace forge
