#pragma once
// What the stage's item card is opened with: its picture, its texts, its button's action. The
// stage's upgrades open it, and so do the wheel's and the scratch cards' stage prizes.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct StageItemUpgradedDialogContext : DialogContext {
    std::string imagePrefab;  // stage object template, "" for none
    std::string imageSprite;  // sprite resource, "" for none
    std::optional<std::string> title;
    std::optional<std::string> name;
    std::optional<std::string> buttonName;
    float Scale = 0;
    std::function<void()> onButtonClick;
    // The card sent away without its button (the back key): whoever opened it goes on.
    std::function<void()> onClosedWithoutButton;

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

}  // namespace bm
