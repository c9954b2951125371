// The venue list and the stickman wardrobe on the real stage home, headless: what they list for
// the store's progress, choosing a stickman, the scroll to a won stickman, and game time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/reg.h"
#include "stage/home_controller_new.h"
#include "stage/stage_controller.h"
#include "stage/stage_showcase_dialog.h"
#include "stage/stickman_showcase_dialog.h"
#include "stage/testing/stage_fixture.h"

namespace bm {
namespace {

constexpr int kPurchasesPerItem = StickUpgradeManager::SUBLEVELS_IN_UPGRADE_LEVEL;

class StageShowcaseTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartGuidedPlayer();
        // Far enough for every entry of the home page.
        GameRecord::SetMaxPassedLevel(20);
        GameRecord::SetCurrentLevel(21);
    }
    // The home page with this much bought on the stickman track, at this venue.
    HomeControllerNew* Open(int stickmanPurchases = 0, int venue = 1) {
        CPlayerPrefs::SetInt(std::string(PrefKeys::StageStickmanLevel), stickmanPurchases);
        CPlayerPrefs::SetInt(std::string(PrefKeys::StageLevel), venue);
        return OpenHome();
    }
    template <class C>
    static std::vector<C*> Cells(GameObject* content) {
        std::vector<C*> cells;
        for (Transform* child : content->transform().children())
            if (auto* cell = child->gameObject()->GetComponent<C>()) cells.push_back(cell);
        return cells;
    }
    static StickUpgradeManager& Store() { return *StickUpgradeManager::Instance(); }
    static StickUpgradeItem Rare(const std::string& name) {
        for (const auto& item : Store().GetRareStickmanItems())
            if (item.name == name) return item;
        ADD_FAILURE() << "no rare stickman " << name;
        return {};
    }
};

TEST_F(StageShowcaseTest, TheVenueListShowsEachVenueWithItsThresholdAndStatus) {
    HomeControllerNew* home = Open(0, 2);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->stageStatusButton->activeSelf());
    home->OnStageStatusClicked();
    auto* list = Top<StageShowcaseDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);

    const auto& venues = Store().GetStageLevels();
    auto cells = Cells<StageShowcaseCell>(list->contenTransform.Get());
    ASSERT_EQ(cells.size(), venues.size());
    // A separator between each two cells, none before the first.
    EXPECT_EQ(list->contenTransform->transform().childCount(),
              2 * static_cast<int>(venues.size()) - 1);
    const struct {
        const char* status;
        bool gray;
    } expected[] = {{"Unlocked", false},
                    {"Current", false},
                    {"Next", true},
                    {"Locked", true},
                    {"Locked", true}};
    for (size_t i = 0; i < cells.size() && i < std::size(expected); ++i) {
        SCOPED_TRACE(venues[i].name);
        StageShowcaseCell* cell = cells[i];
        EXPECT_EQ(cell->nameText->text, venues[i].name);
        EXPECT_EQ(cell->statusText->text, expected[i].status);
        EXPECT_EQ(cell->previewImage->sprite, list->stageSprites[i]);
        EXPECT_EQ(cell->previewImage->color == cell->grayscaleMeterial, expected[i].gray);
        // The first venue needs no fans: no count.
        EXPECT_EQ(cell->heartsText->gameObject()->activeSelf(), venues[i].hearts != 0);
        if (venues[i].hearts != 0) {
            EXPECT_EQ(cell->heartsText->text, std::to_string(venues[i].hearts));
        }
    }

    // The list pops in on real time though game time stands still, and gives it back on close.
    StepSeconds(0.6f);
    EXPECT_NEAR(list->dialogContainer->transform().localScale().x, 1, 0.01);
    Dialog::TryCloseDialog();
    Step();
    EXPECT_EQ(Top<StageShowcaseDialog>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(StageShowcaseTest, TheVenueListAtTheFirstVenueReadsCurrentNextLocked) {
    Open(0, 1);
    DialogUtil::ShowDialog(StageShowcaseDialog::kName);
    auto* list = Top<StageShowcaseDialog>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> statuses;
    for (auto* cell : Cells<StageShowcaseCell>(list->contenTransform.Get()))
        statuses.push_back(cell->statusText->text);
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Current", "Next", "Locked", "Locked", "Locked"}));
}

TEST_F(StageShowcaseTest, TheWardrobeListsOnlyStickmenLockedByTrackProgressOrTheirUnlock) {
    // Two items done on the stickman track (the first dancer and the cap), a third under way;
    // one rare stickman won.
    StickUpgradeManager::UnlockStickman(103);
    HomeControllerNew* home = Open(2 * kPurchasesPerItem + 2);
    ASSERT_TRUE(home->stickmanEntryButton->activeSelf());
    home->OnStickmanEntryClicked();
    auto* wardrobe = Top<StickmanShowcaseDialog>();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);

    auto cells = Cells<StickmanDressCell>(wardrobe->stickmanContenTransform->gameObject());
    std::vector<std::string> names;
    std::vector<bool> open;
    for (auto* cell : cells) {
        names.push_back(cell->stickUpgradeItem.name);
        open.push_back(cell->bgButton->interactable);
    }
    // Dancers have no cell; the track's stickmen come first, then the rare ones.
    EXPECT_EQ(names, (std::vector<std::string>{"cap", "guitar", "star", "rocker", "chef", "astro",
                                               "king"}));
    EXPECT_EQ(open, (std::vector<bool>{true, false, false, false, false, true, false}));
    // Locked ones show their shade at native size, open ones their picture at twice the size.
    EXPECT_EQ(cells[0]->stickmanImage->sprite,
              Store().GetStickmanSprite(cells[0]->stickUpgradeItem));
    EXPECT_EQ(cells[0]->stickmanImage->transform().localScale().x, 2);
    EXPECT_EQ(cells[1]->stickmanImage->sprite,
              Store().GetStickmanShade(cells[1]->stickUpgradeItem));
    EXPECT_EQ(cells[1]->stickmanImage->transform().localScale().x, 1);
    EXPECT_FALSE(cells[0]->rareImage->activeSelf());
    EXPECT_TRUE(cells[5]->rareImage->activeSelf());
    // The cap is the track's stickman and so on stage: its cell is the worn one.
    EXPECT_TRUE(cells[0]->isWorn());
    EXPECT_EQ(cells[0]->bgButton->gameObject()->GetComponent<RectTransform>()->sizeDelta(),
              StickmanDressCell::kWornSize);
    EXPECT_FLOAT_EQ(cells[0]->contentImage->color.a, 0);
    EXPECT_FALSE(cells[5]->isWorn());
    EXPECT_EQ(cells[5]->bgButton->gameObject()->GetComponent<RectTransform>()->sizeDelta(),
              StickmanDressCell::kUnwornSize);
    EXPECT_FLOAT_EQ(cells[5]->contentImage->color.a, 1);
}

TEST_F(StageShowcaseTest, ChoosingAStickmanPutsItOnStageAndIsStoredTheWornOneChangesNothing) {
    StickUpgradeManager::UnlockStickman(103);
    Open(2 * kPurchasesPerItem);
    StageController* stage = GameObject::Find("Stage")->GetComponent<StageController>();
    DialogUtil::ShowDialog(StickmanShowcaseDialog::kName);
    auto* wardrobe = Top<StickmanShowcaseDialog>();
    ASSERT_NE(wardrobe, nullptr);
    Step();
    auto cells = Cells<StickmanDressCell>(wardrobe->stickmanContenTransform->gameObject());
    ASSERT_EQ(cells.size(), 7u);
    StickmanDressCell* cap = cells[0];
    StickmanDressCell* astro = cells[5];

    int raised = 0;
    struct Counter {
        int* count;
        void On(int) { ++*count; }
    } counter{&raised};
    Reg::Get().OnStageStickmanChanged.AddListener(&counter, &Counter::On);
    cap->OnClicked();  // already worn
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanId, -1), -1);

    GameObject* before = stage->stickmanObject();
    astro->OnClicked();
    Step(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Store().GetCurrentStickmanLevel(), astro->stickUpgradeItem.level);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanId, -1), 103);  // by id
    EXPECT_TRUE(astro->isWorn());
    EXPECT_FALSE(cap->isWorn());
    EXPECT_NE(stage->stickmanObject(), before);
    ASSERT_NE(stage->stickmanObject(), nullptr);
    auto* shown = stage->stickmanObject()->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sprite, Store().GetStickmanSprite(astro->stickUpgradeItem));

    // Back to the track's stickman: chosen by level.
    cap->OnClicked();
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanLevel, -1),
              cap->stickUpgradeItem.level);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::StageSelectedStickmanId, -1), 0);
    Reg::Get().OnStageStickmanChanged.RemoveListener(&counter, &Counter::On);
}

TEST_F(StageShowcaseTest, AWonRareStickmanOpensTheWardrobeAtItsRowWithDancersOnTheTrack) {
    // As a reward's "UPGRADE" leaves it for the next stage home start.
    Reg& reg = Reg::Get();
    Open();  // the store that knows the rare stickmen
    StickUpgradeManager::UnlockStickman(103);
    reg.isShowStickmanShowcaseDialog = true;
    reg.rareStickmanItem = std::make_shared<StickUpgradeItem>(Rare("astro"));
    HomeControllerNew* home = Open();
    ASSERT_NE(home, nullptr);
    auto* wardrobe = Top<StickmanShowcaseDialog>();
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_FALSE(reg.isShowStickmanShowcaseDialog);
    EXPECT_FALSE(reg.rareStickmanItem);
    ASSERT_TRUE(wardrobe->dialogContext && wardrobe->dialogContext->TargetItem);
    EXPECT_EQ(wardrobe->dialogContext->TargetItem->id, 103);
    // The astro is the sixth cell (two dancers come before it in the store's list): third row.
    EXPECT_EQ(StickmanShowcaseDialog::RowOf(Rare("astro")), 2);
    EXPECT_EQ(StickmanShowcaseDialog::RowOf(Rare("king")), 3);
    EXPECT_EQ(StickmanShowcaseDialog::RowOf(StickUpgradeItem{}), 0);  // not in the list
    EXPECT_EQ(StickmanShowcaseDialog::RowOf(std::nullopt), 0);
}

TEST_F(StageShowcaseTest, TheWardrobeScrollsItsContentToTheTargetRow) {
    Open();
    auto* wardrobe = static_cast<StickmanShowcaseDialog*>(DialogUtil::ShowDialogWithContext(
        StickmanShowcaseDialog::kName, StickmanShowcaseDialogContext(Rare("chef"), "")));
    ASSERT_NE(wardrobe, nullptr);
    const GridLayoutGroup* grid = wardrobe->gridLayoutGroup.Get();
    ASSERT_NE(grid, nullptr);
    // Right after opening: the chef is the fifth cell, so the third row starts at the top.
    EXPECT_FLOAT_EQ(wardrobe->stickmanContenTransform->anchoredPosition().y,
                    2 * (grid->cellSize.y + grid->spacing.y));
}

TEST_F(StageShowcaseTest, ShowcasesGiveGameTimeBackWhenTheSceneGoesUnderThem) {
    for (const char* name : {StageShowcaseDialog::kName, StickmanShowcaseDialog::kName}) {
        SCOPED_TRACE(name);
        Open();
        ASSERT_NE(DialogUtil::ShowDialog(name), nullptr);
        EXPECT_EQ(Time::timeScale(), 0);
        // A scene change destroys the dialog without Close.
        ASSERT_TRUE(LoadScene("Stage"));
        Step();
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(PauseHolds::Count(), 0);
    }
}

}  // namespace
}  // namespace bm
