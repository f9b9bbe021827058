// The option screen's second page: the keys of jump, attack, anchor and
// pause, the picture's scaling and the shipped keys one press away. A key row
// takes the next key pressed on it; a key another button has, or one the
// game keeps, is refused with the cancel sound and a line saying why. Every
// change is kept at once.
#pragma once

void LoadKeyboardPageImages();
void DrawKeyboardPage();
// The action of the cursor's row on the second page, after the cursor moved.
void RunKeyboardPageRow();
