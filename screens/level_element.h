#pragma once
// One cell of the level list: display number, lock, stars and the picture of the level (its win
// screenshot once won), and the tap that starts it.

#include <functional>
#include <memory>
#include <string>

#include "data/level_cell_info.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "screens/cell_grid.h"

namespace bm {

class Button;
class RawImage;
class Text;
class Texture;
class UiImage;

class LevelElement : public Component {
public:
    Weak<Text> levelText;
    Weak<GameObject> passedImage;
    Weak<GameObject> lockedImage;
    Weak<RawImage> screenshotImage;
    Weak<Button> gameCenter;
    Weak<UiImage> star1, star2, star3;
    std::string starFill;
    std::string starEmpty;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    virtual void SetLevelListInfo(const LevelCellInfo& info);
    void RegisterClickListener(std::function<void(LevelCellInfo)> callback) {
        clickCallback = std::move(callback);
    }
    void OnButtonClicked();
    void OnGameCenterClicked();

    const LevelCellInfo& Info() const { return info; }

    // The picture of a level: its win screenshot, the picture folder's, else the resource one.
    static std::shared_ptr<Texture> LookUpScreenshot(const LevelCellInfo& info);

protected:
    // A locked cell of the small list shows neither its number nor stars it may hold.
    void Fill(const LevelCellInfo& record, bool lockHidesProgress);

private:
    LevelCellInfo info;
    std::function<void(LevelCellInfo)> clickCallback;
};

// A slot of the level grid; holds a cell while its row is in view.
class LevelElementContainer : public CellSlot<LevelElement> {};

}  // namespace bm
