// The result page's funnel report: a player who asked for a reward video on the page and then
// leaves it by any of its ways on is reported once, with the level current at that moment.
#include <gtest/gtest.h>

#include <functional>

#include "data/game_record.h"
#include "engine/ui/button.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Opens a two-star win page at this display number, makes the reward video available, asks for it,
// leaves by one button and reads the click_ad_next events back from the recorded sendEvent calls.
// The video-loaded event has to come before the watch press, since it is what enables that button.
// Recorded calls can carry over from one case to the next, so the main test compares the number of
// reports before and after leaving. The second test skips the watch press and expects no report.
constexpr int kDisplay = 9;  // a coin-gift reward button

class ResultPageFunnelTest : public GameScenesFixture {
protected:
    WinPageDialog* OpenPage(int stars) {
        StartGame();
        OpenLevel(1);
        DismissLevelGreeting();
        // The play order runs five ahead of the display number here, so display 9 is order 14. The
        // highest passed level is set to the same order, which makes the win a first pass.
        order_ = kDisplay + 5;
        GameRecord::SetCurrentLevel(order_);
        GameRecord::SetMaxPassedLevel(order_);
        WinPageDialogContext context(true, 40, 0, stars, false, false, false, GiftType::None,
                                     nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) return p;
        return nullptr;
    }
    // The second argument of the event is JSON text of its own. It is parsed as ordered_json
    // because the plain json type sorts its keys, and the test compares their order.
    std::vector<nlohmann::ordered_json> Funnel() {
        std::vector<nlohmann::ordered_json> out;
        for (auto& call : CallsOf("sendEvent"))
            if (call["args"][0] == "click_ad_next")
                out.push_back(nlohmann::ordered_json::parse(call["args"][1].get<std::string>()));
        return out;
    }
    // ASSERT_TRUE leaves only this helper, so a missing button is reported without being
    // dereferenced and the calling test goes on.
    static void Press(const Weak<Button>& button) {
        ASSERT_TRUE(button) << "the page has the button";
        button->onClick.Invoke();
    }
    int order_ = 0;
};

TEST_F(ResultPageFunnelTest, EachWayOffThePageReportsTheFunnelAfterAVideoWasAsked) {
    struct Case {
        const char* way;
        int stars;
        std::function<void(WinPageDialog&)> press;
        int levelAfter;  // the level the report names, relative to the won one
    };
    const Case cases[] = {
        {"next", 2,
         [](WinPageDialog& p) {
             // Presses whichever next button the page shows. This is the one way on that changes
             // the level before the report, hence the 1 after it: won at order 14, it names level
             // 15.
             Press(p.nextLevelBtn->gameObject()->activeSelf() ? p.nextLevelBtn : p.smallNextBtn);
         },
         1},
        {"back", 2, [](WinPageDialog& p) { Press(p.backBtn); }, 0},
        {"retry", 2, [](WinPageDialog& p) { Press(p.retryBtn); }, 0},
        {"replay below three stars", 2, [](WinPageDialog& p) { Press(p.replayBtn); }, 0},
        {"no ads", 2, [](WinPageDialog& p) { Press(p.noAdsBtn); }, 0},
        {"challenge or stage", 2, [](WinPageDialog& p) { Press(p.challengeGuideBtn); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        WinPageDialog* page = OpenPage(c.stars);
        ASSERT_NE(page, nullptr);
        Reg::Get().EventDispatcher.DispatchEvent(EventName::DOUBLE_VIDEO_LOADED);
        ASSERT_TRUE(page->watchVideoBtn->interactable);
        Press(page->watchVideoBtn);
        // Counted after the watch press, so that the difference covers only what leaving the page
        // sends.
        size_t before = Funnel().size();
        c.press(*page);
        auto reports = Funnel();
        ASSERT_EQ(reports.size(), before + 1);
        const auto& r = reports.back();
        std::vector<std::string> keys;
        for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"level_name", "coin_volume", "use_hint_count",
                                                  "retry_times", "view_id"}));
        EXPECT_EQ(r["level_name"], GameRecord::GetLevelName(order_ + c.levelAfter));
        EXPECT_EQ(r["view_id"], 7);
        EXPECT_EQ(r["coin_volume"], GameRecord::CoinsVolume());
        Dialog::ClearAllDialogs();
        StepsFor(1);
    }
}

TEST_F(ResultPageFunnelTest, LeavingWithoutAskingForAVideoReportsNoFunnel) {
    // The list must still be empty in the second round, so neither way may have sent a report.
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "next" : "back");
        WinPageDialog* page = OpenPage(2);
        ASSERT_NE(page, nullptr);
        if (next)
            page->OnNextLevelClicked();
        else
            Press(page->backBtn);
        EXPECT_TRUE(Funnel().empty());
        StepsFor(1);
    }
}

}  // namespace
}  // namespace bm
