// Templates: fields filled once from JSON, references by path, and refusals named precisely.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/component_registry.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/testing/engine_fixture.h"

namespace bm {

enum class Mood { Calm, Happy };
// The specialization must come before the first use of EnumNames<Mood>, so it stands ahead of
// Probe. A spelling absent from this table, such as "Grumpy", refuses the template.
template <>
struct EnumNames<Mood> {
    static constexpr std::pair<const char*, Mood> kNames[] = {{"Calm", Mood::Calm},
                                                              {"Happy", Mood::Happy}};
};

namespace {

// Shared by all Probe objects and kept between tests in one process, so SetUp zeroes it.
int awakes = 0;

// One component with a field of each kind the tests read: scalars, text, a vector, a colour, an
// enum, lists and weak references.
struct Probe : Component {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec2 offset;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    // References are written as "@" paths in the JSON. A Weak<GameObject> takes the object itself,
    // while a Weak<SpriteRenderer> also needs that object to carry the component.
    Weak<GameObject> target;
    Weak<SpriteRenderer> sprite;
    std::vector<Weak<GameObject>> others;
    void Fields(FieldReader& f) override {
        // The strings are the JSON keys, and each call returns something callable, which lets the
        // list chain. A key that is not named here, such as "speeed", is refused as an unknown
        // field of Probe.
        f("count", count)("speed", speed)("flag", flag)("label", label)("offset", offset)(
            "tint", tint)("mood", mood)("numbers", numbers)("target", target)("sprite", sprite)(
            "others", others);
    }
    void Awake() override { ++awakes; }
};

class TemplateTest : public EngineFixture {
protected:
    // The base SetUp has to run first: it starts the world and points the assets at tests/assets,
    // which UseAssets then replaces with the temporary folder.
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentRegistry::Register<Probe>("Probe");
        awakes = 0;
        UseAssets(TempDir());
    }
    // Takes a resource path without its extension, so "Broken/T" becomes Broken/T.json under the
    // temporary folder. Folders are created first because ofstream does not make them. The stream
    // is a temporary, closed at the end of its statement, so the text is on disk before a load.
    // Rewriting a path that was already loaded also needs Templates::ClearCache.
    void Write(const std::string& path, const std::string& json) {
        std::filesystem::create_directories((TempDir() / path).parent_path());
        std::ofstream(TempDir() / (path + ".json")) << json;
    }

    // Each template is refused with one log line holding the expected text, leaving nothing.
    struct Case {
        const char* json;
        const char* expected;
    };
    // N is deduced from the array, so a test passes its table without a count.
    template <size_t N>
    void ExpectRefusals(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.json);
            // All cases reuse one path, so without ClearCache the second case would get the first
            // one's cached document. Clearing the logs makes the count below cover this case
            // alone.
            Write("Broken/T", c.json);
            Templates::ClearCache();
            ClearLogs();
            size_t before = World::Get().objectCount();
            EXPECT_EQ(Templates::Instantiate("Broken/T"), nullptr);
            EXPECT_EQ(World::Get().objectCount(), before) << "a refused template leaves nothing";
            // Guards logs()[0] below. A failure here returns from this helper, skipping the
            // remaining cases, but the calling test goes on.
            ASSERT_EQ(logs().size(), 1u);
            EXPECT_NE(logs()[0].find(c.expected), std::string::npos) << logs()[0];
        }
    }
};

// Paths start at the object holding the component: from Thing, "@" is Thing itself, "@Body/Eye" a
// grandchild, and "@Body:SpriteRenderer" names the component on Body.
TEST_F(TemplateTest, FillsFieldsAndResolvesReferences) {
    Write("Prefabs/Thing", R"({
      "name": "Thing", "tag": "Finish", "layer": "UI",
      "transform": {"position": [1, 2], "rotation": 30, "scale": 2},
      "components": [{"type": "Probe", "count": 3, "speed": 1.5, "flag": true, "label": "hi",
                      "offset": [4, 5], "tint": "#FF800080", "mood": "Happy",
                      "numbers": [1, 2, 3], "target": "@Body/Eye", "sprite": "@Body:SpriteRenderer",
                      "others": ["@", "@Body"]}],
      "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}],
                    "children": [{"name": "Eye", "active": false}]}]
    })");
    GameObject* o = Templates::Instantiate("Prefabs/Thing");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), "Finish");
    // The layer was given by name: "UI" reads as number 5.
    EXPECT_EQ(o->layer(), 5);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(o->transform().localRotation(), 30);
    auto* p = o->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, (Vec2{4, 5}));
    // Colour text runs red, green, blue, alpha: in #FF800080 green and alpha are both hex 80,
    // which is 128 of 255, about 0.502.
    EXPECT_NEAR(p->tint.g, 128 / 255.f, 1e-6);
    EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(p->mood, Mood::Happy);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    // Eye is inactive, yet both the reference and FindChild reach it.
    EXPECT_EQ(p->target.Get(), o->FindChild("Body/Eye"));
    EXPECT_EQ(p->sprite.Get(), o->FindChild("Body")->GetComponent<SpriteRenderer>());
    ASSERT_EQ(p->others.size(), 2u);
    EXPECT_EQ(p->others[0].Get(), o);
    EXPECT_FALSE(o->FindChild("Body/Eye")->activeSelf());
    // Awake has already run, exactly once, when Instantiate returns.
    EXPECT_EQ(awakes, 1);
}

// Keys beside "template" override the included root: the name, active state and position come from
// Shop, while the Probe with count 7 and the child Shine come from Coin.
TEST_F(TemplateTest, IncludesAnotherTemplateWithOverrides) {
    Write("Prefabs/Coin", R"({"name": "Coin", "components": [{"type": "Probe", "count": 7}],
                              "children": [{"name": "Shine"}]})");
    Write("Dialogs/Shop", R"({"name": "Shop", "children": [
        {"template": "Prefabs/Coin", "name": "CoinText", "active": false,
         "transform": {"position": [0, 3]}}],
        "components": [{"type": "Probe", "target": "@CoinText/Shine"}]})");
    GameObject* shop = Templates::Instantiate("Dialogs/Shop");
    ASSERT_NE(shop, nullptr);
    GameObject* coin = shop->FindChild("CoinText");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->GetComponent<Probe>()->count, 7);
    EXPECT_FLOAT_EQ(coin->transform().localPosition().y, 3);
    // The reference uses the overriding name CoinText, then steps into a child that exists only in
    // the included file.
    EXPECT_EQ(shop->GetComponent<Probe>()->target.Get(), shop->FindChild("CoinText/Shine"));
    // Two Probes exist, on Shop and on CoinText, but only the active one has woken.
    EXPECT_EQ(awakes, 1) << "the inactive include has not woken";
}

TEST_F(TemplateTest, RefusalsNameTheFileAndThePlaceInside) {
    // The place reads as keys and zero-based indices from the root: /children/0/components/0/count
    // is the count of the first component of the first child. A missing include is reported
    // against the file that includes it. The "@" case fails because the object has a Probe but no
    // SpriteRenderer.
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})",
         "Broken/T: /components/0/type: unknown component type Nope"},
        {R"({"components": [{"type": "Probe", "speeed": 1}]})",
         "Broken/T: /components/0/speeed: unknown field of Probe"},
        {R"({"children": [{"components": [{"type": "Probe", "count": "three"}]}]})",
         "Broken/T: /children/0/components/0/count: expected a whole number"},
        {R"({"components": [{"type": "Probe", "target": "@Missing/Child"}]})",
         "Broken/T: /components/0/target: no object at @Missing/Child"},
        {R"({"components": [{"type": "Probe", "sprite": "@"}]})",
         "Broken/T: /components/0/sprite: @ lacks the component this field needs"},
        {R"({"components": [{"type": "Probe", "mood": "Grumpy"}]})",
         "Broken/T: /components/0/mood: unknown name \"Grumpy\""},
        {R"({"components": [{"type": "Probe", "offset": [1]}]})",
         "Broken/T: /components/0/offset: expected a list of 2 numbers"},
        {R"({"colour": 1})", "Broken/T: /colour: unknown key"},
        {R"({"transform": {"position": [0, 0], "spin": 3}})",
         "Broken/T: /transform/spin: unknown field"},
        {R"({"children": [{"template": "Prefabs/Absent"}]})",
         "Broken/T: /children/0/template: template not found: Prefabs/Absent"},
    };
    ExpectRefusals(cases);
    // Several cases hold a valid Probe type and fail later, on a field or reference. Awake must
    // not run until the whole template has been accepted.
    EXPECT_EQ(awakes, 0);
}

// Numbers that do not fit their field would be undefined behaviour (an int from 1e10) or reach
// physics as infinity (a float from 1e39): they refuse the template like any other wrong value.
TEST_F(TemplateTest, NumbersOutsideTheirFieldsRangeAreRefused) {
    // The JSON library stores signed, unsigned and floating numbers differently, so 1e10,
    // 10000000000 and 18446744073709551615 each need the range check. 1e39 fits a double but
    // exceeds the float maximum of about 3.4e38. Layer 4294967301 is 2^32 + 5: cut to 32 bits it
    // would pass as 5, the UI layer. For "rect", "padding" and "border" a colon, not a slash,
    // separates the key from the place inside it.
    const Case cases[] = {
        {R"({"components": [{"type": "Probe", "count": 1e10}]})",
         "Broken/T: /components/0/count: expected a whole number from -2147483648 to 2147483647"},
        {R"({"components": [{"type": "Probe", "count": 10000000000}]})",
         "Broken/T: /components/0/count: expected a whole number from"},
        {R"({"components": [{"type": "Probe", "count": 18446744073709551615}]})",
         "Broken/T: /components/0/count: expected a whole number from"},
        {R"({"components": [{"type": "Probe", "count": -2147483649}]})",
         "Broken/T: /components/0/count: expected a whole number from"},
        {R"({"components": [{"type": "Probe", "numbers": [1, 3e9]}]})",
         "Broken/T: /components/0/numbers/1: expected a whole number from"},
        {R"({"components": [{"type": "Probe", "mood": 1e12}]})",
         "Broken/T: /components/0/mood: expected a whole number from"},
        {R"({"components": [{"type": "Probe", "speed": 1e39}]})",
         "Broken/T: /components/0/speed: expected a finite number within the float range"},
        {R"({"components": [{"type": "Probe", "offset": [0, -1e39]}]})",
         "Broken/T: /components/0/offset/1: expected a finite number within the float range"},
        {R"({"transform": {"position": [1e39, 0]}})",
         "Broken/T: /transform/position/0: expected a finite number within the float range"},
        {R"({"transform": {"rotation": 1e300}})",
         "Broken/T: /transform/rotation: expected a finite number"},
        {R"({"transform": {"scale": 1e39}})", "Broken/T: /transform/scale: expected a finite"},
        {R"({"transform": {"scale": [1, 1e39]}})",
         "Broken/T: /transform/scale/1: expected a finite"},
        {R"({"layer": 4294967301})", "Broken/T: /layer: expected a layer number or name"},
        {R"({"rect": {"anchoredPosition": [0, 1e39]}})",
         "Broken/T: /rect: anchoredPosition/1: expected a finite"},
        {R"({"rect": {"rotation": -1e39}})", "Broken/T: /rect: rotation: expected a finite"},
        {R"({"rect": {"scale": [1, 1e39]}})", "Broken/T: /rect: scale/1: expected a finite"},
        {R"({"components": [{"type": "VerticalLayoutGroup", "padding": [0, 0, 1e39, 0]}]})",
         "Broken/T: /components/0/padding: 2: expected a finite"},
        {R"({"components": [{"type": "Image", "border": [0, 1e39, 0, 0]}]})",
         "Broken/T: /components/0/border: 1: expected a finite"},
    };
    ExpectRefusals(cases);

    // The edges of each range still read.
    Write("Prefabs/Edges", R"({"transform": {"position": [3.4e38, -3.4e38]},
        "components": [{"type": "Probe", "count": -2147483648, "numbers": [2147483647, 2e9],
                        "speed": -3.4e38}]})");
    GameObject* o = Templates::Instantiate("Prefabs/Edges");
    ASSERT_NE(o, nullptr);
    auto* p = o->GetComponent<Probe>();
    // Written as a subtraction because 2147483648 does not fit an int, so its negated literal
    // would have a wider type.
    EXPECT_EQ(p->count, -2147483647 - 1);
    // 2e9 is accepted for an int field: the value must be whole and in range, however it is
    // spelled.
    EXPECT_EQ(p->numbers, (std::vector<int>{2147483647, 2000000000}));
    EXPECT_FLOAT_EQ(p->speed, -3.4e38f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 3.4e38f);
}

// A path starting "@/" begins at the scene roots, while "@Inner" begins at the object holding the
// component. Controller comes before Level in the list, so its references can be resolved only
// once the later roots exist.
TEST_F(TemplateTest, SceneRootsNameObjectsUnderOtherRoots) {
    Write("Scenes/Two", R"([
      {"name": "Controller", "components": [{"type": "Probe", "target": "@/Level/Box",
                                             "others": ["@/Level", "@Inner"]}],
       "children": [{"name": "Inner"}]},
      {"name": "Level", "children": [{"name": "Box", "components": [{"type": "SpriteRenderer"}]}]}
    ])");
    auto scene = Templates::Load("Scenes/Two");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(Templates::InstantiateScene(*scene));
    auto* p = GameObject::Find("Controller")->GetComponent<Probe>();
    EXPECT_EQ(p->target.Get(), GameObject::Find("Level/Box"));
    ASSERT_EQ(p->others.size(), 2u);
    EXPECT_EQ(p->others[0].Get(), GameObject::Find("Level"));
    EXPECT_EQ(p->others[1].Get(), GameObject::Find("Controller/Inner"));

    // A root that is not there refuses the scene; a prefab has no scene roots at all.
    Write("Scenes/Broken", R"([{"name": "A", "components": [{"type": "Probe",
                                                               "target": "@/Nowhere/Box"}]}])");
    // The objects of Scenes/Two are still alive, so the refusal is measured against this count and
    // not against zero.
    size_t before = World::Get().objectCount();
    EXPECT_FALSE(Templates::InstantiateScene(*Templates::Load("Scenes/Broken")));
    EXPECT_EQ(World::Get().objectCount(), before);
    EXPECT_TRUE(Logged("Scenes/Broken: /0/components/0/target: no object at @/Nowhere/Box"));
    // A root named Level is alive in the world at this point, yet the prefab is refused: "@/"
    // looks at the roots of the scene being loaded, not at the world.
    Write("Prefabs/Loose", R"({"components": [{"type": "Probe", "target": "@/Level"}]})");
    EXPECT_EQ(Templates::Instantiate("Prefabs/Loose"), nullptr);
    EXPECT_TRUE(Logged("only scenes have them"));
}

// Logged searches every line since SetUp, so the fragments carry the path to tell one failure from
// another.
TEST_F(TemplateTest, MissingAndInvalidFilesGiveNothing) {
    EXPECT_EQ(Templates::Instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(Logged("not found: Prefabs/Nothing"));
    Write("Prefabs/Bad", "{ not json");
    EXPECT_EQ(Templates::Instantiate("Prefabs/Bad"), nullptr);
    EXPECT_TRUE(Logged("Prefabs/Bad is not valid JSON"));
    // A path that climbs out of the asset folder gives null as well.
    EXPECT_EQ(Templates::Instantiate("../escape"), nullptr);
}

}  // namespace
}  // namespace bm
