/*
 * Drives the settings page. Start fills the labels, brings the three switches in line with
 * GameOptions, slides the page in and subscribes to four Reg events; after that the page reacts to
 * clicks and to those events. Cloud work is split in two: a click handler asks DataSyncMonitor for
 * it, and a Reg listener deals with the outcome. The listeners added in Start have to come off in
 * OnDestroy, and listening_ records whether they were added. Widgets are held weakly and tested
 * before use, so the page also runs when its template lacks some of them.
 */
#include "screens/settings_controller.h"

#include "data/game_options.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/language_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "screens/switch.h"

namespace bm {

// Pairs each member with the name the reader knows it by. A member left out here is not offered to
// the reader and keeps its default, an empty reference.
void SettingsController::Fields(FieldReader& f) {
    f("versionText", versionText)("langText", langText);
    f("soundSwitch", soundSwitch)("musicSwitch", musicSwitch)("notificationSwitch",
                                                              notificationSwitch);
    f("saveButton", saveButton)("loadButton", loadButton)("fbConnectObject", fbConnectObject);
    f("logoObj", logoObj)("loginObj", loginObj);
}

void SettingsController::Start() {
    if (versionText) versionText->text = PlatformUtils::GetVersionName();
    // Called directly for the first fill; the same handler is registered below for later changes
    // of language.
    OnLanguageChanged();

    GameOptions& options = GameOptions::Instance();
    ConnectSwitch(soundSwitch.Get(), &SettingsController::OnSoundSwitch, options.IsSoundOn());
    ConnectSwitch(musicSwitch.Get(), &SettingsController::OnMusicSwitch, options.IsMusicOn());
    ConnectSwitch(notificationSwitch.Get(), &SettingsController::OnNotificationSwitch,
                  options.IsNotificationOn());

    SlideIn();

    Reg& reg = Reg::Get();
    reg.OnLanguageChanged.AddListener(this, &SettingsController::OnLanguageChanged);
    reg.OnFBConnected.AddListener(this, &SettingsController::OnFBConnected);
    reg.OnUploadRecordComplete.AddListener(this, &SettingsController::OnUploadRecordComplete);
    reg.OnLoadRecordComplete.AddListener(this, &SettingsController::OnLoadRecordComplete);
    // Set once the four listeners are on, so OnDestroy removes them just when they were added.
    listening_ = true;

    // The account may have been connected before the page opened, so the state is read here as
    // well as in OnFBConnected.
    CheckAccount();
    bool vip = PlatformUtils::IsShowVIPFeatures();
    // These two swap places on one flag: the login object when VIP features are shown, the logo
    // when they are not.
    if (loginObj) loginObj->SetActive(vip);
    if (logoObj) logoObj->SetActive(!vip);
}

void SettingsController::OnDestroy() {
    // A page destroyed before Start has added nothing and leaves Reg alone.
    if (!listening_) return;
    Reg& reg = Reg::Get();
    reg.OnLanguageChanged.RemoveListener(this, &SettingsController::OnLanguageChanged);
    reg.OnFBConnected.RemoveListener(this, &SettingsController::OnFBConnected);
    reg.OnUploadRecordComplete.RemoveListener(this, &SettingsController::OnUploadRecordComplete);
    reg.OnLoadRecordComplete.RemoveListener(this, &SettingsController::OnLoadRecordComplete);
    listening_ = false;
}

// Clicks come from a Button on the same object as the switch. Without one the switch still shows
// its state but does not react.
void SettingsController::ConnectSwitch(Switch* s, void (SettingsController::*handler)(),
                                       bool state) {
    if (!s) return;
    if (auto* button = s->gameObject()->GetComponent<Button>())
        button->onClick.AddListener(this, handler);
    // Reset draws the state without running the handler, so opening the page does not flip the
    // option.
    s->Reset(state);
}

// The widget and the option are flipped separately and no value passes between them. They agree
// because Start drew the widget from IsSoundOn.
void SettingsController::OnSoundSwitch() {
    if (soundSwitch) soundSwitch->Toggle();
    GameOptions::Instance().ToggleSound();
}

void SettingsController::OnMusicSwitch() {
    if (musicSwitch) musicSwitch->Toggle();
    GameOptions::Instance().ToggleMusic();
}

// Unlike sound and music, the option is set from the widget's new state: an on switch flips to
// off, then false is stored. The flip must therefore come first, and without a widget nothing is
// stored.
void SettingsController::OnNotificationSwitch() {
    if (!notificationSwitch) return;
    notificationSwitch->Toggle();
    GameOptions::Instance().SetIsNotificationOn(notificationSwitch->IsOn());
}

void SettingsController::SlideIn() {
    // The page comes in from the right while the picture of the page left goes out to the left.
    float width = static_cast<float>(Screen::width());
    // Both moves get the same distance, -1080 on a screen 1080 wide. When there is no picture to
    // send out the panel stays where it is.
    if (!MoveAwayTransitionImage(-width)) return;
    MoveIn("Canvas/Panel", -width);
}

// False both when there is no monitor and when it is not connected, so a caller that gets true may
// use Instance() without testing it again.
bool SettingsController::IsAccountConnected() {
    DataSyncMonitor* sync = DataSyncMonitor::Instance();
    return sync && sync->IsFBConnected();
}

// Works in one direction: once connected, the connect object gives way to the save and load
// buttons. Otherwise they stay as they are.
void SettingsController::CheckAccount() {
    if (!IsAccountConnected()) return;
    if (fbConnectObject) fbConnectObject->SetActive(false);
    if (saveButton) saveButton->SetActive(true);
    if (loadButton) loadButton->SetActive(true);
}

void SettingsController::OnLangClicked() {
    DialogUtil::ShowDialog("LangDialog");
}

void SettingsController::OnRestoreClicked() {
    if (PaymentController* payment = PaymentController::Instance()) payment->RestorePurchases();
}

void SettingsController::OnFBConnectClicked() {
    if (DataSyncMonitor* sync = DataSyncMonitor::Instance()) sync->FBConnect();
    // Reports the click even when no monitor exists; success is reported apart from it, in
    // OnFBConnected.
    PlatformUtils::ReportEvent("sync", "fbconnect", "click");
}

void SettingsController::OnSaveDataClicked() {
    if (!IsAccountConnected()) return;
    DataSyncMonitor::Instance()->UploadRecordData();
    PlatformUtils::ReportEvent("sync", "save", "click");
}

void SettingsController::OnLoadDataClicked() {
    if (!IsAccountConnected()) return;
    DataSyncMonitor::Instance()->LoadRecordData();
    PlatformUtils::ReportEvent("sync", "load", "click");
}

void SettingsController::OnContactClicked() {
    SoundHelper::Button();
    PlatformUtils::ContactUs();
}

void SettingsController::OnRateClicked() {
    SoundHelper::Button();
    PlatformUtils::RateUs();
}

void SettingsController::OnShareClicked() {
    SoundHelper::Button();
    PlatformUtils::ShareApp();
}

void SettingsController::OnBackClicked() {
    SceneNavigator::GoHome();
}

void SettingsController::OnLanguageChanged() {
    if (!langText) return;
    // A language without a display name leaves the label empty.
    langText->text = LanguageManager::Instance().GetDisplayLang().value_or("");
}

void SettingsController::OnFBConnected() {
    PlatformUtils::ReportEvent("sync", "fbconnect", "success");
    CheckAccount();
}

void SettingsController::OnUploadRecordComplete(bool success) {
    PlatformUtils::showToastAndroid(success ? "Upload successful" : "Upload failed");
    PlatformUtils::ReportEvent("sync", "save", success ? "success" : "failed");
}

// The event carries the record text itself, not a success flag, and the text goes straight to
// GameRecord.
void SettingsController::OnLoadRecordComplete(std::string record) {
    GameRecord::RestoreRecordData(record);
}

}  // namespace bm
