/*
 * Drives the event bus through adding, removing, raising, tracing and disposing. Handlers append a
 * short tag to the shared list heard, and the tests compare that list, so both who ran and in what
 * order are checked. The fixture empties the list before each test, and tests with several rounds
 * empty it again between them. The trace sink and the mismatch warnings are static settings of the
 * bus, so the tests that change them set them again before they end.
 */
#include "framework/events/app_event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/engine_fixture.h"
#include "framework/events/event_name.h"

namespace bm {
namespace {

// Shared by the handlers below and outlives a single test, so tags left by one test would show up
// in the next if SetUp did not clear it.
std::vector<std::string> heard;

// The tag starts with the owner's name, so two owners running the same method can be told apart:
// OnPlain on a gives "a:e" for the event "e". Each handler takes a different event class, except
// OnPlain and OnOther, which share one so that they can be listeners of the same name.
struct Listener {
    std::string name;
    void OnPlain(const AppEvent<>& e) { heard.push_back(name + ":" + e.type()); }
    void OnOther(const AppEvent<>&) { heard.push_back(name + ":other"); }
    void OnBool(const AppEvent<bool>& e) {
        heard.push_back(name + (e.data() ? ":true" : ":false"));
    }
    void OnText(const AppEvent<std::string>& e) { heard.push_back(name + ":'" + e.data() + "'"); }
    void OnPair(const AppEvent<int, std::string>& e) {
        heard.push_back(name + ":" + std::to_string(e.first()) + e.second());
    }
    void OnArray(const AppArrayEvent<int>& e) {
        heard.push_back(name + ":array" + std::to_string(e.data().size()));
    }
    void OnList(const AppListEvent<int>& e) {
        heard.push_back(name + ":list" + std::to_string(e.data().size()));
    }
};

// A component owner, needed because its lifetime ends with its game object while the bus still
// holds the registration.
class Probe : public Component {
public:
    void OnPlain(const AppEvent<>&) { heard.push_back("probe"); }
};

class AppEventDispatcherTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        heard.clear();
    }
    AppEventDispatcher bus;
    Listener a{"a"}, b{"b"};
};

// Each case: the operations done on the name "e", then who runs when it is raised.
struct IdentityCase {
    const char* what;
    std::vector<std::string> ops;  // "+a", "-a", "+b", "-b", "+a2" (a's second method), "-a2"
    std::vector<std::string> runs;
};

TEST_F(AppEventDispatcherTest, ListenerIdentityAndRemovalOfTheLastAddedRegistration) {
    // The case with +a, +b, +a, -a shows which duplicate goes: the list a, b, a loses its third
    // entry and leaves a, b. Dropping the first instead would leave b, a and fail on order.
    const IdentityCase cases[] = {
        {"nobody hears: silent", {}, {}},
        {"one listener", {"+a"}, {"a:e"}},
        {"added twice runs twice", {"+a", "+a"}, {"a:e", "a:e"}},
        {"one removal leaves one", {"+a", "+a", "-a"}, {"a:e"}},
        {"removal takes the last-added", {"+a", "+b", "+a", "-a"}, {"a:e", "b:e"}},
        {"another method of the same owner is another listener", {"+a", "+a2", "-a"}, {"a:other"}},
        {"another owner with the same method is another listener", {"+a", "-b"}, {"a:e"}},
        {"removing one never added changes nothing", {"-a", "+b", "-a"}, {"b:e"}},
        {"removed to empty, then added as a first registration", {"+a", "-a", "+a"}, {"a:e"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case, so registrations left by one row cannot run in the next.
        AppEventDispatcher fresh;
        heard.clear();
        for (auto& op : c.ops) {
            // The second character picks the owner, and a third one picks the other method: "+a2"
            // adds OnOther on a, which reports "a:other".
            Listener& who = op[1] == 'a' ? a : b;
            bool second = op.size() > 2;
            // Both methods have the same signature, so one variable can hold either and the event
            // class is deduced as AppEvent<> in both cases.
            auto method = second ? &Listener::OnOther : &Listener::OnPlain;
            // Each call binds a new callback: identity must not depend on the callback object.
            if (op[0] == '+')
                fresh.AddEventListener("e", &who, method);
            else
                fresh.RemoveEventListener("e", &who, method);
        }
        fresh.DispatchEvent("e");
        EXPECT_EQ(heard, c.runs);
    }
}

TEST_F(AppEventDispatcherTest, EmptyNamesAreIgnored) {
    bus.AddEventListener("", &a, &Listener::OnPlain);
    bus.RemoveEventListener("", &a, &Listener::OnPlain);
    bus.DispatchEvent("");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(bus.ListenerCount(""), 0u);
}

// The list starts as a, m, b and the dispatch works on its copy. The meddler's changes leave a, m,
// late for the next raise.
TEST_F(AppEventDispatcherTest, DispatchRunsTheListAsItStoodWhenItBegan) {
    struct Meddler {
        AppEventDispatcher* bus;
        Listener* victim;
        Listener* late;
        void OnPlain(const AppEvent<>&) {
            heard.push_back("meddler");
            bus->RemoveEventListener("e", victim, &Listener::OnPlain);
            bus->AddEventListener("e", late, &Listener::OnPlain);
        }
    };
    Listener late{"late"};
    Meddler m{&bus, &b, &late};
    bus.AddEventListener("e", &a, &Listener::OnPlain);
    bus.AddEventListener("e", &m, &Meddler::OnPlain);
    bus.AddEventListener("e", &b, &Listener::OnPlain);
    bus.DispatchEvent("e");
    // b was removed during the dispatch and still runs in it; late was added and does not.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:e", "meddler", "b:e"}));

    heard.clear();
    // The meddler has to go first, or the second raise would run it again and register late a
    // second time.
    bus.RemoveEventListener("e", &m, &Meddler::OnPlain);
    bus.DispatchEvent("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:e", "late:e"}));
}

TEST_F(AppEventDispatcherTest, EachNameIsHeardWithOneEventClass) {
    // This first listener fixes the class of the name as AppEvent<bool> for as long as it stays
    // registered.
    bus.AddEventListener(EventName::EVENT_GAME_OVER, &a, &Listener::OnBool);
    // Raised as a plain record: the truth-value listeners are not called.
    bus.DispatchEvent(EventName::EVENT_GAME_OVER);
    EXPECT_TRUE(heard.empty());
    bus.DispatchEventWith(EventName::EVENT_GAME_OVER, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:true"}));

    // A listener of another class is refused with an error naming both classes.
    ClearLogs();
    bus.AddEventListener(EventName::EVENT_GAME_OVER, &b, &Listener::OnPlain);
    EXPECT_EQ(bus.ListenerCount(EventName::EVENT_GAME_OVER), 1u);
    EXPECT_TRUE(Logged("\"game_over\" is heard as AppEvent<bool>"));
    EXPECT_TRUE(Logged("AppEvent<>"));

    // The debug check names a raise that reaches nobody because of its class.
    AppEventDispatcher::SetMismatchWarnings(true);
    // The argument 1 is deduced as int, so the record is AppEvent<int>; it is not converted to the
    // bool that the listener takes.
    bus.DispatchEventWith(EventName::EVENT_GAME_OVER, 1);
    AppEventDispatcher::SetMismatchWarnings(false);
    EXPECT_TRUE(Logged("\"game_over\" raised as AppEvent<int> but heard as AppEvent<bool>"));
    // Still only the "a:true" from the earlier raise, so the mismatched one called nobody.
    EXPECT_EQ(heard.size(), 1u);

    // Once the last listener is gone the name may be heard with another class.
    bus.RemoveEventListener(EventName::EVENT_GAME_OVER, &a, &Listener::OnBool);
    bus.AddEventListener(EventName::EVENT_GAME_OVER, &b, &Listener::OnPlain);
    bus.DispatchEvent(EventName::EVENT_GAME_OVER);
    EXPECT_EQ(heard.back(), "b:game_over");
}

TEST_F(AppEventDispatcherTest, PayloadFormsReachTheirOwnClass) {
    bus.AddEventListener("text", &a, &Listener::OnText);
    bus.AddEventListener("pair", &a, &Listener::OnPair);
    bus.AddEventListener("array", &a, &Listener::OnArray);
    bus.AddEventListener("list", &a, &Listener::OnList);
    bus.DispatchEventWith(EventName::HINT_VIDEO_REWARDED, "");  // nobody: silent
    // The overload taking const char* is not a template and wins over the generic one, which would
    // have deduced const char* and missed the std::string listener.
    bus.DispatchEventWith("text", "");                          // a literal travels as a string
    bus.DispatchEventWith("text", std::string("id"));
    // The second value is built as std::string because the two-value overload has no special case
    // for literals: a bare "x" would raise AppEvent<int, const char*> and not reach OnPair.
    bus.DispatchEventWith("pair", 7, std::string("x"));
    // The vector and list overloads are more specialized than the generic one, so these raise
    // AppArrayEvent<int> and AppListEvent<int>, not an AppEvent holding a container.
    bus.DispatchEventWith("array", std::vector<int>{1, 2});
    bus.DispatchEventWith("list", std::list<int>{1, 2, 3});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:''", "a:'id'", "a:7x", "a:array2", "a:list3"}));
}

TEST_F(AppEventDispatcherTest, ListenerOfADestroyedComponentIsNotCalled) {
    GameObject* go = GameObject::Create("Probe");
    auto* probe = go->AddComponent<Probe>();
    bus.AddEventListener("e", probe, &Probe::OnPlain);
    bus.DispatchEvent("e");
    // The component is destroyed without removing its listener, so the second raise must skip the
    // expired registration.
    World::Get().DestroyImmediate(go);
    bus.DispatchEvent("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"probe"}));
    EXPECT_EQ(bus.ListenerCount("e"), 0u);
}

TEST_F(AppEventDispatcherTest, TraceSeesEveryDispatchWithItsPayload) {
    std::vector<std::string> lines;
    AppEventDispatcher::SetTraceSink(
        [&](const std::string& type, const std::string& cls, const nlohmann::json& payload) {
            lines.push_back(type + " " + cls + " " + payload.dump());
        });
    // No listener is added in this test: the sink runs before the listeners are looked up, so
    // unheard events are traced too.
    bus.DispatchEvent("plain");
    bus.DispatchEventWith(EventName::EVENT_GAME_OVER, false);
    bus.DispatchEventWith(EventName::PAYMENT_SUCCESSED, "week_card");
    bus.DispatchEventWith("pair", 3, 0.5f);
    // The sink captures lines by reference and is shared by all buses, so it has to be cleared
    // before lines goes out of scope.
    AppEventDispatcher::SetTraceSink(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"plain AppEvent<> null", "game_over AppEvent<bool> false",
                                        "payment_successed AppEvent<std::string> \"week_card\"",
                                        "pair AppEvent<int, float> [3,0.5]"}));
}

TEST_F(AppEventDispatcherTest, DisposeEmptiesOnce) {
    bus.AddEventListener("e", &a, &Listener::OnPlain);
    bus.Dispose();
    EXPECT_TRUE(bus.disposed());
    // A second call must do no harm, and a raise after it reaches nobody.
    bus.Dispose();
    bus.DispatchEvent("e");
    EXPECT_TRUE(heard.empty());
}

TEST(EventNameTest, PlacementNamesAndStageLevelUps) {
    EXPECT_STREQ(EventName::HINT_VIDEO_REWARDED, "hintVideoRewarded");
    EXPECT_STREQ(EventName::FLOAT_LUCKY_SPIN_VIDEO_CLOSED, "FLSVideoClosed");
    EXPECT_STREQ(EventName::HINT_3_FAIL_VIDEO_LOADED, "hint3failVideoLoaded");
    EXPECT_STREQ(EventName::TOP_HINT_VIDEO_CLICKED, "THVideoClicked");
    EXPECT_STREQ(EventName::EVENT_RETRY_GAME, "on_game_retry");
    // The types 0 and 4 lie on either side of the named range 1 to 3, and both fall to the hi-fi
    // name.
    const std::pair<int, const char*> levelUps[] = {{1, "stage_level_up_light"},
                                                    {2, "stage_level_up_dancer"},
                                                    {3, "stage_level_up_stickman"},
                                                    {0, "stage_level_up_hifi"},
                                                    {4, "stage_level_up_hifi"}};
    for (auto& [type, name] : levelUps) EXPECT_STREQ(EventName::StageLevelUpName(type), name);
}

}  // namespace
}  // namespace bm
