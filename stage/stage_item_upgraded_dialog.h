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
#include "framework/dialogs/dialog_context.h"

namespace bm {

class GameObject;
class Sequence;
class Text;
class Tween;
class UiImage;

struct StageItemUpgradedDialogContext : DialogContext {
    std::string imagePrefab;  // stage object template, "" for none
    std::string imageSprite;  // sprite resource, "" for none
    std::optional<std::string> title;
    std::optional<std::string> name;
    std::optional<std::string> buttonName;
    float Scale = 0;
    std::function<void()> onButtonClick;

    StageItemUpgradedDialogContext() = default;
    StageItemUpgradedDialogContext(std::string prefab, std::string sprite,
                                   std::optional<std::string> title_,
                                   std::optional<std::string> name_,
                                   std::optional<std::string> buttonName_,
                                   std::function<void()> onClick, float scale, std::string from)
        : DialogContext(std::move(from)),
          imagePrefab(std::move(prefab)),
          imageSprite(std::move(sprite)),
          title(std::move(title_)),
          name(std::move(name_)),
          buttonName(std::move(buttonName_)),
          Scale(scale),
          onButtonClick(std::move(onClick)) {}
    // For a stage object without sprite: the caption stays the template's.
    StageItemUpgradedDialogContext(std::string prefab, std::string sprite,
                                   std::optional<std::string> title_,
                                   std::optional<std::string> name_, std::function<void()> onClick,
                                   std::string from)
        : StageItemUpgradedDialogContext(std::move(prefab), std::move(sprite), std::move(title_),
                                         std::move(name_), std::nullopt, std::move(onClick), 0,
                                         std::move(from)) {}
};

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

    std::shared_ptr<Tween> popIn;
    bool holding_ = false;
};

}  // namespace bm
