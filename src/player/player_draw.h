// The heroine's pictures: sheets, animation choice, drawing, the chain and
// her HUD pieces.
#pragma once

#include "platform/kit.h"

// Every sheet is one row of equal frames.
struct HeroineImages {
    GraphicHandle stand[4];                   // m00
    GraphicHandle walk[8];                    // m01
    GraphicHandle air[4];                     // m03
    GraphicHandle attackUnused[2][6];         // m05-0, m05-1
    GraphicHandle attack[6];                  // m05-2
    GraphicHandle airAttackUnused[2][6];      // m06-0, m06-1
    GraphicHandle airAttack[6];               // m06-2
    GraphicHandle groundThrow[3][8];          // m07-0..2: forward, up, diagonal
    GraphicHandle airThrow[4][8];             // m08-0..3 (the last is not drawn)
    GraphicHandle hanging[4];                 // m10
    GraphicHandle hurt[4];                    // m11
    GraphicHandle hangingAttackUnused[2][6];  // m12-0, m12-1
    GraphicHandle hangingAttack[6];           // m12-2
    GraphicHandle chainLink;
    GraphicHandle anchorHead;
    GraphicHandle spark;
    GraphicHandle hpFrame;
    GraphicHandle hpPoint;
    GraphicHandle portraits[3];  // normal, hurt, item pose
    GraphicHandle namePlate;
    GraphicHandle clockFront;  // t01 (t00 is TimeLabelImage)
    GraphicHandle clockBand;   // t02
    GraphicHandle scoreDigits[10];
    GraphicHandle scoreLabel;
    GraphicHandle timeDigits[10];
    GraphicHandle timeLabel;  // tm
};
extern HeroineImages TheHeroineImages;

// Digit pictures the chain popup and time bonus effects draw too.
extern GraphicHandle ChainDigitImages[10];
extern GraphicHandle ChainLabelImage;
extern GraphicHandle TimeLabelImage;  // "t00.png"

void LoadPlayerImages();
void ChooseAnimation();
void DrawPlayer();
void DrawChain();
void DrawHpAndPortrait();
void DrawTimeDisplay();
void DrawStageScore();
