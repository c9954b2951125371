/*
 * Checks rect transforms together with canvases, scalers and templates by comparing sizes and
 * world positions with numbers worked out by hand. Some tests write JSON templates to a temporary
 * directory and instantiate them; the others build objects in code, attach them to a canvas and
 * then change sizes, parents or the camera. The expected values assume a screen of 1080 x 1920
 * unless a test sets another, with the canvas origin at the bottom left on overlay canvases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/template/template.h"
#include "engine/testing/engine_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace bm {
namespace {

class RectTransformTest : public EngineFixture {
protected:
    // The path comes without its extension, as Instantiate takes it. Directories are made first
    // because an ofstream does not create them, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    void Write(const std::string& path, const std::string& json) {
        std::filesystem::create_directories((TempDir() / path).parent_path());
        std::ofstream(TempDir() / (path + ".json")) << json;
    }
};

// Allows for float rounding in world positions; the label tells which case of a loop failed.
void ExpectNear(Vec2 expected, Vec2 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    UseAssets(TempDir());
    // On an overlay canvas world units are screen pixels, origin bottom left.
    Write("Dialogs/Anchors", R"({"name": "Root", "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Full", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"name": "Inset", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "offsetMin": [10, 20], "offsetMax": [-30, -40]}},
        {"name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                    "anchoredPosition": [-20, -20], "size": [120, 120]}},
        {"name": "Centre", "rect": {"size": [960, 1400]},
         "children": [{"name": "Close", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                 "size": [100, 100]}}]},
        {"name": "Bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                 "size": [0, 200]}},
        {"name": "Turned", "rect": {"anchoredPosition": [100, 0], "size": [10, 10],
                                    "scale": 2, "rotation": 90}}
      ]})");
    GameObject* root = Instantiate("Dialogs/Anchors");
    ASSERT_NE(nullptr, root);
    struct Case {
        const char* path;
        Vec2 size;
        Vec2 world;
    };
    // The world value is the pivot's position, not the centre. Inset spans 10 to 1050 and 20 to
    // 1880, so it is 1040 x 1860 around (530, 950). Close sits on the upper right corner of
    // Centre: 540 + 480 = 1020 and 960 + 700 = 1660. Bar has its pivot on its top edge, hence y =
    // 1920. Turned keeps size 10 x 10 because size() leaves out the scale.
    const std::vector<Case> cases = {
        {"Full", {1080, 1920}, {540, 960}},         {"Inset", {1040, 1860}, {530, 950}},
        {"Corner", {120, 120}, {1060, 1900}},       {"Centre", {960, 1400}, {540, 960}},
        {"Centre/Close", {100, 100}, {1020, 1660}}, {"Bar", {1080, 200}, {540, 1920}},
        {"Turned", {10, 10}, {640, 960}},
    };
    for (const Case& c : cases) {
        auto* rt = root->FindChild(c.path)->GetComponent<RectTransform>();
        ExpectNear(c.size, rt->size(), std::string(c.path) + " size");
        ExpectNear(c.world, rt->transform().position().xy(), std::string(c.path) + " position");
    }
    auto* inset = root->FindChild("Inset")->GetComponent<RectTransform>();
    // Offsets are not stored but derived from position and size delta, here (-10, -10) and (-40,
    // -60), so reading them back checks both directions of the conversion.
    ExpectNear({10, 20}, inset->offsetMin(), "offsetMin");
    ExpectNear({-30, -40}, inset->offsetMax(), "offsetMax");
    Vec3 corners[4];
    root->FindChild("Turned")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // The local corner (-5, -5) doubles to (-10, -10) and a quarter turn makes it (10, -10), which
    // is added to (640, 960).
    ExpectNear({650, 950}, corners[0].xy(), "turned lower left");
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizesAndDirectMovesAreKept) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&canvas->transform(), false);
    auto* p = RectTransform::Of(panel);
    p->SetSizeDelta({400, 400});
    GameObject* badge = GameObject::Create("Badge");
    badge->transform().SetParent(&panel->transform(), false);
    auto* b = RectTransform::Of(badge);
    b->SetAnchors({1, 1}, {1, 1});
    b->SetAnchoredPosition({-10, -10});
    // The panel's upper right corner is (200, 200) from its centre, less 10 on each axis. These
    // are small whole numbers, so exact comparison works.
    EXPECT_EQ(Vec2(190, 190), badge->transform().localPosition().xy());
    p->SetSizeDelta({600, 200});
    // Only the panel was touched: its corner is now (300, 100), and its Apply placed the badge
    // again.
    EXPECT_EQ(Vec2(290, 90), badge->transform().localPosition().xy());
    // A transform moved by hand (a tween, a drag) moves the anchored position with it.
    badge->transform().SetLocalPosition({300, 100, 0});
    // The move from (290, 90) adds (10, 10) to the anchored position (-10, -10). The getter takes
    // it in without any Apply.
    EXPECT_EQ(Vec2(0, 0), b->anchoredPosition());
    p->SetSizeDelta({800, 200});
    // The badge stays on the corner it was dragged to, now (400, 100), instead of returning to its
    // old inset.
    EXPECT_EQ(Vec2(400, 100), badge->transform().localPosition().xy());
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredPosition) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto make = [&](const char* name, Vec2 anchor, Vec2 size) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(&canvas->transform(), false);
        auto* rt = RectTransform::Of(o);
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        return o;
    };
    GameObject* left = make("Left", {0, 0.5f}, {200, 200});
    GameObject* top = make("Top", {0.5f, 1}, {300, 100});
    GameObject* coin = GameObject::Create("Coin");
    auto* rt = RectTransform::Of(coin);
    // With no parent the anchors have no rectangle to refer to, so they matter only once the coin
    // is attached.
    rt->SetAnchors({1, 1}, {1, 1});
    coin->transform().SetPosition({500, 700, 0});
    // A coin put under a container where it is (a coin flight's sprite).
    coin->transform().SetParent(&left->transform(), true);
    ExpectNear({500, 700}, coin->transform().position().xy(), "stays where it was");
    // Left is centred on (0, 960), so the coin's local position is (500, -260). Before the resize
    // its Sync measures that from the old corner (100, 100), giving (400, -360); the new corner
    // (200, 100) then yields (600, -260).
    RectTransform::Of(left)->SetSizeDelta({400, 200});
    // The container's right edge, the coin's anchor, moved 100 to the right.
    ExpectNear({600, 700}, coin->transform().position().xy(), "follows its anchors after");
    // A cell moved to another slot keeping its local values sits in the new slot's corner.
    rt->SetAnchoredPosition({-10, -10});
    // The local position stays equal to the last one applied, which is how Sync tells this case
    // from a move that kept the world place.
    coin->transform().SetParent(&top->transform(), false);
    // Places the coin against the new parent; until then it still has the local position (190, 90)
    // from the old container. Afterwards it is (150, 50) less 10 on each axis, (140, 40).
    rt->Apply();
    ExpectNear({-10, -10}, rt->anchoredPosition(), "anchored position kept");
    // The slot's upper right corner is at (690, 1970).
    ExpectNear({680, 1960}, coin->transform().position().xy(), "in the slot");
}

TEST_F(RectTransformTest, ScalerMatchesTheReferenceWidthOnEveryScreen) {
    struct Case {
        int width, height;
        float scale;
        Vec2 canvas;
    };
    // The scale is the screen width over 1080, and the canvas size is the screen size divided by
    // that scale. The width therefore stays 1080 while the height follows the screen's shape: 2048
    // / (1536 / 1080) = 1440.
    const std::vector<Case> cases = {
        {1080, 1920, 1, {1080, 1920}},
        {540, 960, 0.5f, {1080, 1920}},
        {1440, 2560, 4.f / 3, {1080, 1920}},
        {1080, 2340, 1, {1080, 2340}},
        {1536, 2048, 1536.f / 1080, {1080, 1440}},
    };
    for (const Case& c : cases) {
        Screen::Set(c.width, c.height, 420);
        GameObject* o = GameObject::Create("Canvas");
        auto* canvas = o->AddComponent<Canvas>();
        o->AddComponent<CanvasScaler>();
        // Updates the placement directly, so the checks need no frame in between.
        canvas->UpdatePlacement();
        EXPECT_NEAR(c.scale, canvas->scaleFactor(), 1e-4) << c.width << "x" << c.height;
        ExpectNear(c.canvas, RectTransform::Of(o)->size(), "canvas size");
        Destroy(o);
        // Runs a frame after the canvas is destroyed and before the next case changes the screen.
        Step();
    }
}

TEST_F(RectTransformTest, CameraCanvasPutsUiInWorldUnits) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({2, 0, -10});
    GameObject* o = GameObject::Create("Dialog");
    auto* canvas = o->AddComponent<Canvas>();
    o->AddComponent<CanvasScaler>();
    canvas->SetWorldCamera(Camera::main());
    GameObject* icon = GameObject::Create("CoinImage");
    icon->transform().SetParent(&o->transform(), false);
    auto* rt = RectTransform::Of(icon);
    rt->SetAnchors({1, 1}, {1, 1});
    // With meeting anchors a zero size delta makes the icon a bare point on the canvas corner.
    rt->SetSizeDelta({0, 0});
    // The top right corner of the view: half width 5.4 right of the camera, 9.6 up.
    ExpectNear({7.4f, 9.6f}, icon->transform().position().xy(), "coin target");
    Vec2 screen = canvas->WorldToScreen(icon->transform().position());
    // The same corner goes back to pixels as the top right of the screen, which ties world units
    // and screen pixels together at 100 pixels a unit.
    ExpectNear({1080, 1920}, screen, "on screen");
    // Where the camera goes, the canvas follows.
    cam->transform().SetPosition({0, -3, -10});
    // The canvas takes up the camera's new place during the frame. The corner is then 0 + 5.4 and
    // -3 + 9.6 = 6.6.
    Step();
    ExpectNear({5.4f, 6.6f}, icon->transform().position().xy(), "after the camera moved");
}

TEST_F(RectTransformTest, IncludedTemplateTakesTheRectOverride) {
    UseAssets(TempDir());
    Write("Prefabs/Counter", R"({"name": "CoinCounter",
        "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [300, 80]}})");
    // The outer rect gives only a position, so the anchors and size have to come from the included
    // template. Taking the defaults instead would centre the counter at 100 x 100.
    Write("Dialogs/Shop", R"({"name": "ShopDialog", "components": [{"type": "Canvas"}],
        "children": [{"template": "Prefabs/Counter", "name": "CoinText",
                      "rect": {"anchoredPosition": [-150, -40]}}]})");
    GameObject* shop = Instantiate("Dialogs/Shop");
    ASSERT_NE(nullptr, shop);
    auto* rt = shop->FindChild("CoinText")->GetComponent<RectTransform>();
    ExpectNear({300, 80}, rt->size(), "kept size");
    // The upper right corner (1080, 1920) plus (-150, -40).
    ExpectNear({930, 1880}, rt->transform().position().xy(), "placed");
}

TEST_F(RectTransformTest, BadRectIsRefusedWithItsPlace) {
    UseAssets(TempDir());
    Write("Dialogs/Bad",
          R"({"name": "Bad", "children": [{"name": "A", "rect": {"sise": [1, 2]}}]})");
    // One bad field in a child refuses the whole template, not just that child.
    EXPECT_EQ(nullptr, Instantiate("Dialogs/Bad"));
    // The message joins the template name, the path of the rect inside the JSON and the text
    // returned by the key's handler.
    EXPECT_TRUE(Logged("Dialogs/Bad: /children/0/rect: sise: unknown field"));
    Write("Dialogs/Bad2", R"({"name": "Bad", "rect": {"anchorMin": [0]}})");
    EXPECT_EQ(nullptr, Instantiate("Dialogs/Bad2"));
    // A known field with a value of the wrong shape fails in the reader itself, and its path
    // appears without a leading slash.
    EXPECT_TRUE(Logged("Dialogs/Bad2: /rect: anchorMin: expected a list of 2 numbers"));
}

}  // namespace
}  // namespace bm
