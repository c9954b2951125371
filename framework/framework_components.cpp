/*
 * Fills the registries that let templates name C++ types. Each component type goes into
 * ComponentRegistry under a string equal to its class name, and two types also have a method
 * entered in MethodBindings under the type's name plus the method's. The function also declares
 * the "UI" sorting layer and keeps no state of its own. Since the strings are the names that
 * templates use, changing one breaks the templates that hold it, while renaming a class and
 * keeping its string does not.
 */
#include "framework/framework_components.h"

#include "engine/render/renderer.h"
#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "framework/dialogs/loading_dialog.h"
#include "framework/dialogs/toast.h"
#include "framework/effects/add_coin_animation.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/effects/add_heart_amin.h"
#include "framework/effects/bounce_right_anim.h"
#include "framework/effects/coin_canvas.h"
#include "framework/effects/coins_gain_anim.h"
#include "framework/effects/fade_scale_away.h"
#include "framework/effects/fade_up_away.h"
#include "framework/effects/play_button.h"
#include "framework/effects/pop_animation.h"
#include "framework/effects/reward_image_anim.h"
#include "framework/effects/rotate_animation.h"
#include "framework/effects/scale_on_pressed_effect.h"
#include "framework/effects/shake_animation.h"
#include "framework/effects/star_animations.h"
#include "framework/effects/text_plus_anim.h"
#include "framework/effects/text_update_anim.h"
#include "framework/effects/unscaled_time_particle.h"
#include "framework/localization/lang_dialog.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/dont_destroy_loader.h"
#include "framework/navigation/transition_helper.h"
#include "framework/sound/audio_manager.h"
#include "framework/startup/splash_controller.h"

namespace bm {

// Call this before loading a template that names one of these types. A new framework component
// needs its own entry here to be reachable by name.
void RegisterFrameworkComponents() {
    ComponentRegistry::Register<TransitionHelper>("TransitionHelper");
    ComponentRegistry::Register<DontDestroyLoader>("DontDestroyLoader");
    ComponentRegistry::Register<SplashController>("SplashController");
    // Dialogs draw above the world's layers.
    SortingLayers::Declare("UI");
    ComponentRegistry::Register<LoadingDialog>("LoadingDialog");
    ComponentRegistry::Register<Toast>("Toast");
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    ComponentRegistry::Register<AutoLocalizedText>("AutoLocalizedText");
    ComponentRegistry::Register<LangDialog>("LangDialog");
    ComponentRegistry::Register<LangButton>("LangButton");
    // Registering the type does not expose its methods, so a click handler named in data needs
    // this second entry. Its first string repeats the component name registered above; change the
    // two together.
    MethodBindings::Register<LangButton>("LangButton", "OnClick", &LangButton::OnClick);
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<AddCoinsAnimation>("AddCoinsAnimation");
    ComponentRegistry::Register<AddCoinAnimation>("AddCoinAnimation");
    ComponentRegistry::Register<CoinsGainAnim>("CoinsGainAnim");
    // Fly is made callable by name in the same way as OnClick.
    MethodBindings::Register<CoinsGainAnim>("CoinsGainAnim", "Fly", &CoinsGainAnim::Fly);
    ComponentRegistry::Register<CoinCanvas>("CoinCanvas");
    ComponentRegistry::Register<FadeUpAway>("FadeUpAway");
    // The string follows the class's spelling, so a template has to write "AddHeartAmin" exactly.
    ComponentRegistry::Register<AddHeartAmin>("AddHeartAmin");
    ComponentRegistry::Register<RewardImageAnim>("RewardImageAnim");
    ComponentRegistry::Register<RotateAnimation>("RotateAnimation");
    ComponentRegistry::Register<StarAnimations>("StarAnimations");
    ComponentRegistry::Register<PlayButton>("PlayButton");
    ComponentRegistry::Register<BounceRightAnim>("BounceRightAnim");
    ComponentRegistry::Register<PopAnimation>("PopAnimation");
    ComponentRegistry::Register<ScaleOnPressedEffect>("ScaleOnPressedEffect");
    ComponentRegistry::Register<ShakeAnimation>("ShakeAnimation");
    ComponentRegistry::Register<TextPlusAnim>("TextPlusAnim");
    ComponentRegistry::Register<TextUpdateAnim>("TextUpdateAnim");
    ComponentRegistry::Register<UnscaledTimeParticle>("UnscaledTimeParticle");
    ComponentRegistry::Register<FadeScaleAway>("FadeScaleAway");
}

}  // namespace bm
