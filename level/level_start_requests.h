#pragma once
// What the start of a normal level asks of the Android side besides its ads.

namespace bm {

// The rating prompt, at the start of two display levels, once in the app's life.
void AskRatingAtStart(int level);
// The community list of a non-tutorial level; the answer is not used here, the result page
// reads it.
void RequestCommunityAtStart(int level);

}  // namespace bm
