#pragma once
// The card that presents a new stage item or a stage prize: a picture (a stage object or a
// sprite), a title, a description and one button; game time stands still while it is open.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "rewards/stage_item_upgraded_dialog_context.h"

namespace bm {

class GameObject;
class Sequence;
class Text;
class Tween;
class UiImage;

class StageItemUpgradedDialog : public TypedDialog<StageItemUpgradedDialogContext> {
public:
    static constexpr const char* kName = "StageItemUpgradedDialog";

    Weak<GameObject> dialogContainer;
    Weak<GameObject> center;
    Weak<UiImage> image;
    Weak<Text> titleText;
    Weak<Text> descText;
    Weak<Text> buttonText;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;
    void OnButtonClicked();

private:
    void Fill();
    void PlaceObject(const std::string& prefab);
    static void SetText(const Weak<Text>& widget, const std::optional<std::string>& text);

    std::shared_ptr<Tween> popIn;
    bool holding_ = false;
    bool buttonPressed_ = false;
    bool closed_ = false;
};

}  // namespace bm
