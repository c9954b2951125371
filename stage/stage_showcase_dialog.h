#pragma once
// The list of venues: each with its fan threshold and whether it is passed, the current one,
// the next or still locked; game time stands still while it is open.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "stage/stick_upgrade_types.h"

namespace bm {

class GameObject;
class Text;
class Tween;
class UiImage;

// The two segments of the showcase templates; nothing depends on it.
enum class ShowcaseSegmentType : int { Stage = 0, Dress = 1 };

// One venue row of the list.
class StageShowcaseCell : public Component {
public:
    Weak<Text> statusText;
    Weak<Text> nameText;
    Weak<Text> heartsText;
    Weak<UiImage> previewImage;
    // The engine draws no shaders: a locked venue's preview is tinted with this instead.
    Color grayscaleMeterial{0.45f, 0.45f, 0.45f, 1};
    StickStageLevel stageInfo;

    void Fields(FieldReader& f) override;
    void SetStageInfo(const StickStageLevel& venue, const std::string& sprite);
};

class StageShowcaseDialog : public Dialog {
public:
    static constexpr const char* kName = "StageShowcaseDialog";

    Weak<GameObject> dialogContainer;
    Weak<GameObject> contenTransform;
    std::string stageCellPrefab;
    std::string seperatorPrefab;
    std::vector<std::string> stageSprites;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

private:
    void BuildCells();

    std::shared_ptr<Tween> popIn;
    bool holding_ = false;
};

}  // namespace bm
