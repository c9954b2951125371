// Every text of every template and scene under assets/, laid out in each of the eleven languages
// with the engine's own text layout: a text cut at the bottom, wider or taller than its
// rectangle, split inside a word, running over the picture it sits on or into another text or
// button fails, naming the file, the object and the language.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// The path of an object below root, for failure lines.
std::string PathBelow(const GameObject* root, const GameObject* o) {
    std::string path;
    for (const Transform* t = &o->transform(); t && t != &root->transform(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path.empty() ? root->name() : path;
}

// Why a text does not fit its rectangle as drawn now, or "" when it does.
std::string Misfit(const Text& text) {
    if (text.text.empty()) return "";
    const TextLayout& layout = text.layout();
    Vec2 extent = text.rectTransform()->size();
    char size[64];
    std::snprintf(size, sizeof size, " (rect %.0f x %.0f, size %d)", extent.x, extent.y,
                  text.resolvedFontSize());
    if (!layout.fits) return std::string("cut, split inside a word or wider than its rect") + size;
    if (layout.height > extent.y + 1) return std::string("taller than its rect") + size;
    return "";
}

// A local rectangle of an object in world space (the templates keep their UI unturned).
Rect WorldRect(const Transform& t, const Rect& r) {
    Vec3 a = t.TransformPoint({r.x, r.y, 0}),
         b = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where the text's lines are drawn, in world space.
Rect DrawnRect(const Text& text) {
    const TextLayout& layout = text.layout();
    Rect r = text.rectTransform()->rect();
    int anchor = static_cast<int>(text.alignment);
    float ax = (anchor % 3) * 0.5f, ay = (anchor / 3) * 0.5f;  // from the left, from the top
    float height = std::min(layout.height, r.height);
    Rect drawn{r.x + (r.width - layout.width) * ax,
               r.y + r.height - height - (r.height - height) * ay, layout.width, height};
    return WorldRect(text.transform(), drawn);
}

// The drawn lines without the space above and below the letters.
Rect InkRect(const Text& text) {
    Rect r = DrawnRect(text);
    return {r.x, r.y + r.height * 0.15f, r.width, r.height * 0.7f};
}

bool Intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The picture a text is drawn on: its nearest ancestor with an image (a button, a bubble, a
// badge), when the text's rectangle is centred on it.
const RectTransform* Backing(const Text& text) {
    Rect own = WorldRect(text.transform(), text.rectTransform()->rect());
    Vec2 centre{own.x + own.width / 2, own.y + own.height / 2};
    for (const Transform* t = text.transform().parent(); t; t = t->parent()) {
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!rt || !t->gameObject()->GetComponent<UiImage>()) continue;
        if (!WorldRect(*t, rt->rect()).Contains(centre)) return nullptr;
        return rt;
    }
    return nullptr;
}

// Why a text runs over the picture it sits on, or "" when it keeps inside with a margin.
std::string SpillsOut(const Text& text) {
    if (text.text.empty() || !text.gameObject()->activeInHierarchy()) return "";
    const RectTransform* backing = Backing(text);
    if (!backing) return "";
    Rect b = WorldRect(backing->transform(), backing->rect());
    float margin = std::min(std::min(b.width, b.height) * 0.08f, 16.f);
    Rect d = DrawnRect(text);
    if (d.width <= 0) return "";
    if (d.x < b.x + margin - 0.5f || d.x + d.width > b.x + b.width - margin + 0.5f)
        return "runs over the edge of " + backing->gameObject()->name();
    return "";
}

bool Covers(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool IsBelow(const Transform& t, const Transform& ancestor) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// What a text is shown on: its button, else its picture, else itself.
const Transform& Holder(const Text& text) {
    for (const Transform* t = &text.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Button>()) return *t;
    for (const Transform* t = &text.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<UiImage>()) return *t;
    return text.transform();
}

Rect OwnRect(const Transform& t) {
    auto* rt = t.gameObject()->GetComponent<RectTransform>();
    return rt ? WorldRect(t, rt->rect()) : Rect{};
}

// Two holders in one place are shown one at a time (a price and "In use", a free and a paid
// button): the page's code picks one.
bool Alternates(const Transform& a, const Transform& b) {
    if (&a == &b || IsBelow(a, b) || IsBelow(b, a)) return false;
    Rect ra = OwnRect(a), rb = OwnRect(b);
    float w = std::min(ra.x + ra.width, rb.x + rb.width) - std::max(ra.x, rb.x);
    float h = std::min(ra.y + ra.height, rb.y + rb.height) - std::max(ra.y, rb.y);
    float smaller = std::min(ra.width * ra.height, rb.width * rb.height);
    return w > 0 && h > 0 && w * h >= 0.5f * smaller;
}

// The mask a text scrolls under, if any.
const Transform* MaskOf(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p->gameObject()->GetComponent<Mask>() || p->gameObject()->GetComponent<RectMask2D>())
            return p;
    return nullptr;
}

// A button this text partly covers without being on it, or "".
std::string RunsIntoButton(const Text& text, const std::vector<Button*>& buttons) {
    Rect d = InkRect(text);
    if (d.width <= 0) return "";
    for (Button* button : buttons) {
        const Transform& bt = button->transform();
        if (IsBelow(text.transform(), bt) || IsBelow(bt, text.transform())) continue;
        if (Alternates(Holder(text), bt) || MaskOf(text.transform()) != MaskOf(bt)) continue;
        std::vector<Rect> parts;
        if (auto* rt = button->gameObject()->GetComponent<RectTransform>())
            parts.push_back(WorldRect(bt, rt->rect()));
        for (UiImage* image : button->gameObject()->GetComponentsInChildren<UiImage>(false))
            if (image->color.a > 0)
                parts.push_back(WorldRect(image->transform(), image->rectTransform()->rect()));
        for (const Rect& part : parts)
            // A button the text lies wholly on is its backdrop (a card, a shade).
            if (Intersects(part, d) && !Covers(part, d))
                return "runs into the button " + button->gameObject()->name();
    }
    return "";
}

// Texts the pages' code fills, with what they show in the active language.
struct CodeText {
    const char* file;
    const char* object;  // below the template's root, or below a scene root
    std::function<std::string()> text;
};
const std::vector<CodeText>& CodeTexts() {
    static const std::vector<CodeText> texts = {
        {"Dialogs/ShopDialog", "Container/Scroll/Viewport/SupplyGroup/VideoButton/Text",
         [] { return LocalizedText::Text("free"); }},
        {"Dialogs/WinPageDialog",
         "ScrollView/ScrollContainer/Content/ButtonArea/WatchVideoButton/Reminder",
         [] { return LocalizedText::UpperText("claim"); }},
        {"Dialogs/WinPageDialog",
         "ScrollView/ScrollContainer/Content/ButtonArea/WatchVideoButton/Reminder",
         [] { return std::string("OPEN"); }},
        {"Dialogs/WinPageDialog", "WinPageTopLayer/Card/VideoButton/Text",
         [] { return LocalizedText::UpperText("free"); }},
        {"Scenes/Settings", "Canvas/Panel/Language/LangText",
         [] { return LanguageManager::Instance().GetDisplayLang().value_or(""); }},
    };
    return texts;
}

// The templates and scenes under an assets folder that hold a text of their own.
std::vector<std::string> TemplatesWithTexts(const fs::path& assets) {
    std::vector<std::string> out;
    for (const char* folder : {"Dialogs", "Prefabs", "Scenes"}) {
        if (!fs::exists(assets / folder)) continue;
        for (auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::string content((std::istreambuf_iterator<char>(in)), {});
            if (content.find("\"Text\"") == std::string::npos) continue;
            out.push_back(fs::relative(entry.path(), assets).replace_extension().generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class TemplateTextsFitTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        UseAssets(SourceDir() / "assets");
    }
    void TearDown() override {
        LanguageManager::ResetForTests();
        GameScenesFixture::TearDown();
    }

    // A screen-sized canvas for templates that are not canvases themselves.
    GameObject* ScreenCanvas() {
        Template t{"ScreenCanvas", nlohmann::json::parse(R"({"name": "ScreenCanvas",
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}]})")};
        return Templates::Instantiate(t);
    }

    // The objects a template or scene makes, live in the world.
    std::vector<GameObject*> Make(const std::string& path) {
        if (path.rfind("Scenes/", 0) == 0) {
            if (!LoadScene(path.substr(7))) return {};
            Steps(1);
            return World::Get().roots();
        }
        auto t = Templates::Load(path);
        if (!t) return {};
        bool canvas = false;
        for (auto& c : t->root.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Canvas") canvas = true;
        GameObject* parent = canvas ? nullptr : ScreenCanvas();
        GameObject* o = Templates::Instantiate(*t, parent ? &parent->transform() : nullptr);
        if (!o) return {};
        return {parent ? parent : o};
    }

    // Every misfit of every text under the roots, in every language.
    std::vector<std::string> Misfits(const std::string& path,
                                     const std::vector<GameObject*>& roots) {
        std::vector<std::string> out;
        for (const auto& l : LanguageManager::kLanguages) {
            LanguageManager::Instance().SelectLang(l.code);
            for (GameObject* root : roots)
                for (LocalizedText* lt : root->GetComponentsInChildren<LocalizedText>(true))
                    lt->SetLocalizedText();
            if (UiSystem* ui = World::Get().GetSystem<UiSystem>()) ui->Layout();
            for (const CodeText& code : CodeTexts()) {
                if (path != code.file) continue;
                Text* text = nullptr;
                for (GameObject* root : roots) {
                    std::string object = code.object, own = root->name() + "/";
                    if (object.rfind(own, 0) == 0) object = object.substr(own.size());
                    if (GameObject* o = root->FindChild(object)) text = o->GetComponent<Text>();
                    if (text) break;
                }
                EXPECT_NE(text, nullptr) << path << ": no text at " << code.object;
                if (!text) continue;
                text->text = code.text();
                if (std::string why = Misfit(*text); !why.empty())
                    out.push_back(path + ": " + code.object + " in " + l.code + ": \"" +
                                  text->text + "\" " + why);
                if (std::string why = SpillsOut(*text); !why.empty())
                    out.push_back(path + ": " + code.object + " in " + l.code + ": \"" +
                                  text->text + "\" " + why);
                text->text.clear();  // checked once, here
            }
            std::vector<Button*> buttons;
            for (GameObject* root : roots)
                for (Button* button : root->GetComponentsInChildren<Button>(false))
                    buttons.push_back(button);
            std::vector<std::pair<GameObject*, Text*>> shown;
            for (GameObject* root : roots)
                for (Text* text : root->GetComponentsInChildren<Text>(true)) {
                    auto report = [&](const std::string& why) {
                        out.push_back(path + ": " + PathBelow(root, text->gameObject()) + " in " +
                                      l.code + ": \"" + text->text + "\" " + why);
                    };
                    if (std::string why = Misfit(*text); !why.empty()) report(why);
                    if (std::string why = SpillsOut(*text); !why.empty()) report(why);
                    if (!text->text.empty() && text->gameObject()->activeInHierarchy() &&
                        text->color.a > 0) {
                        shown.push_back({root, text});
                        if (std::string why = RunsIntoButton(*text, buttons); !why.empty())
                            report(why);
                    }
                }
            // Two texts on screen at once never draw over each other.
            for (size_t i = 0; i < shown.size(); ++i)
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    Text* a = shown[i].second;
                    Text* b = shown[j].second;
                    // Texts in one rectangle are placed by the page's code.
                    if (OwnRect(a->transform()) == OwnRect(b->transform())) continue;
                    if (Alternates(Holder(*a), Holder(*b)) ||
                        MaskOf(a->transform()) != MaskOf(b->transform()))
                        continue;
                    if (Intersects(InkRect(*a), InkRect(*b)))
                        out.push_back(path + ": " + PathBelow(shown[i].first, a->gameObject()) +
                                      " and " + PathBelow(shown[j].first, b->gameObject()) +
                                      " in " + l.code + ": \"" + a->text + "\" runs into \"" +
                                      b->text + "\"");
                }
        }
        return out;
    }

    std::vector<std::string> MisfitsUnder(const fs::path& assets) {
        std::vector<std::string> out;
        for (const std::string& path : TemplatesWithTexts(assets)) {
            std::vector<GameObject*> roots = Make(path);
            EXPECT_FALSE(roots.empty()) << path << " made nothing";
            auto found = Misfits(path, roots);
            out.insert(out.end(), found.begin(), found.end());
            if (path.rfind("Scenes/", 0) != 0)
                for (GameObject* root : roots) World::Get().DestroyImmediate(root);
        }
        return out;
    }
};

TEST_F(TemplateTextsFitTest, EveryTextFitsItsRectInEveryLanguage) {
    StartGame();
    auto found = MisfitsUnder(SourceDir() / "assets");
    std::string all;
    for (const auto& line : found) all += line + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " texts do not fit:\n" << all;
}

// A template added beside the game's is walked too, and a label that English fits but German
// does not is named with its file, object and language.
TEST_F(TemplateTextsFitTest, ALabelTooLongForItsRectIsNamedInTheLanguagesItOverflows) {
    fs::path assets = TempDir() / "assets";
    fs::create_directories(assets / "Dialogs");
    fs::create_directory_symlink(SourceDir() / "assets" / "Languages", assets / "Languages");
    std::ofstream(assets / "Dialogs" / "LongLabel.json") << R"({"name": "LongLabel",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
      "children": [{"name": "Button", "rect": {"size": [420, 120]},
        "components": [{"type": "Image"}, {"type": "Button"}],
        "children": [{"name": "Label", "rect": {"size": [380, 90]},
          "components": [{"type": "Text", "fontSize": 48, "alignment": "MiddleCenter"},
                         {"type": "LocalizedText", "localizedKey": "revives_left"}]}]}]})";
    UseAssets(assets);
    StartGame();
    auto found = MisfitsUnder(assets);
    auto named = [&](const std::string& start) {
        return std::any_of(found.begin(), found.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    EXPECT_FALSE(named("Dialogs/LongLabel: Button/Label in en:"));
    EXPECT_TRUE(named("Dialogs/LongLabel: Button/Label in de: \"Verbleibende Wiederbelebungen\""))
        << found.size();
}

// A label of a shipped page made longer than its rect is found.
TEST_F(TemplateTextsFitTest, ALongerLabelOnTheResultPageIsFound) {
    StartGame();
    std::vector<GameObject*> roots = Make("Dialogs/WinPageDialog");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(Misfits("Dialogs/WinPageDialog", roots), std::vector<std::string>{});
    GameObject* next =
        roots[0]->FindChild("ScrollView/ScrollContainer/Content/ButtonArea/NextButton/Text");
    ASSERT_NE(next, nullptr);
    next->GetComponent<LocalizedText>()->localizedKey = "remove_ad_5_min";
    auto found = Misfits("Dialogs/WinPageDialog", roots);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].rfind("Dialogs/WinPageDialog: "
                             "ScrollView/ScrollContainer/Content/ButtonArea/NextButton/Text in en:",
                             0),
              0u)
        << found[0];
}

}  // namespace
}  // namespace bm
