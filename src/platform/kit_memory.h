// The kit's picture memory: pictures are decoded by the first draw that
// needs them, and these say which of them may be let go again. Part of the
// kit, in a header of its own so that only the shell that uses them depends
// on it.
#pragma once

// Every picture loaded so far stays in memory once drawn (the pictures of
// every stage); those loaded later may be released.
void KitPinLoadedImages();
// Frees the pixels of every releasable picture not drawn in the last
// `frames` frames; its handles stay valid and a later draw decodes the file
// again.
void KitReleaseIdleImages(int frames);
