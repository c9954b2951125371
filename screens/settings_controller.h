#pragma once
// The settings page: version and language, the sound, music and notification switches, restore
// purchases, the social account with cloud save and load, contact, rating and sharing.

#include <string>

#include "engine/core/object.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {

class GameObject;
class Switch;
class Text;

class SettingsController : public BasePageController {
public:
    Weak<Text> versionText;
    Weak<Text> langText;
    Weak<Switch> soundSwitch;
    Weak<Switch> musicSwitch;
    Weak<Switch> notificationSwitch;
    Weak<GameObject> saveButton;
    Weak<GameObject> loadButton;
    Weak<GameObject> fbConnectObject;
    Weak<GameObject> logoObj;
    Weak<GameObject> loginObj;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void OnLangClicked();
    void OnRestoreClicked();
    void OnFBConnectClicked();
    void OnSaveDataClicked();
    void OnLoadDataClicked();
    void OnContactClicked();
    void OnRateClicked();
    void OnShareClicked();
    void OnBackClicked();

    void OnLanguageChanged();
    void OnFBConnected();
    void OnUploadRecordComplete(bool success);
    void OnLoadRecordComplete(std::string record);

private:
    void OnSoundSwitch();
    void OnMusicSwitch();
    void OnNotificationSwitch();
    void ConnectSwitch(Switch* s, void (SettingsController::*handler)(), bool state);
    void CheckAccount();
    void SlideIn();
    static bool IsAccountConnected();

    bool listening_ = false;
};

}  // namespace bm
