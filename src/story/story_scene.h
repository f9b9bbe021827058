// Story scenes: the script parser, the scene table and the player that types
// the text out under the portraits.
#pragma once

void LoadStoryImages();
// Reads "dat/adv/<first>_<second>.csv" into the scene table.
void ReadScene(int first, int second);
// One frame of the scene; at its end SceneState becomes `exitValue`.
void PlayScene(int exitValue);
