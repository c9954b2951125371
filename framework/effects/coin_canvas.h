#pragma once
// The template record of the collected-coin effect: the image that flies.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/ui_image.h"

namespace bm {

class CoinCanvas : public Component {
public:
    Weak<UiImage> Coin;

    void Fields(FieldReader& f) override { f("Coin", Coin); }
};

}  // namespace bm
