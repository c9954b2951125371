/*
 * Turns the ink used into a meter value and shows it on the slider and as a whole percentage. The
 * two ink limits must be set before the first update, because unset limits give 0.
 */
#include "level/hud/star_progress.h"

#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace bm {

void StarProgress::Fields(FieldReader& f) {
    f("slider", slider)("progressText", progressText)("threeStarLen", threeStarLen)("twoStarLen",
                                                                                    twoStarLen);
}

// The two-star limit comes first here but last in MeterValue; both are ints, so a swap compiles.
void StarProgress::SetTargetLength(int twoStarInk, int threeStarInk) {
    twoStarLen = twoStarInk;
    threeStarLen = threeStarInk;
}

float StarProgress::MeterValue(int inkUsed, int threeStarInk, int twoStarInk) {
    // A level must give 0 < three-star ink < two-star ink; anything else shows an empty meter
    // rather than dividing by zero.
    if (threeStarInk <= 0 || twoStarInk <= threeStarInk) return 0;
    float l = static_cast<float>(inkUsed);
    float t3 = static_cast<float>(threeStarInk);
    float t2 = static_cast<float>(twoStarInk);
    // With limits 100 and 200, ink 0 gives 0.99, 100 gives 0.66, 150 gives 0.495, 200 gives 0.33
    // and 300 gives 0.165. Neighbouring pieces meet at the limits, so the bar never jumps.
    if (l <= t3) return 0.66f + 0.33f * (t3 - l) / t3;
    if (l <= t2) return 0.33f + 0.33f * (t2 - l) / (t2 - t3);
    if (l < 2 * t2) return 0.33f * (2 * t2 - l) / t2;
    return 0;
}

void StarProgress::UpdateLineLength(int inkUsed) {
    float value = MeterValue(inkUsed, threeStarLen, twoStarLen);
    if (Slider* s = slider.Get()) s->SetValue(value);
    if (Text* t = progressText.Get()) t->text = Format("{0:P0}", value);
}

}  // namespace bm
