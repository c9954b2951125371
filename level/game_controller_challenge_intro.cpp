// The portal intro of a drawing-challenge level: the star appears beside the portal and is
// swallowed by it, and the ball drops in out of a portal of its own.
#include "data/challenge_infos.h"
#include "engine/core/game_object.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/objects/portal.h"

namespace bm {
namespace {

// Stages the opening in two timed parts. PlayPortalIntro places the star, flattens the ball to
// nothing and sets both timers. BallInAnim then builds a single tween sequence in which a copy of
// the portal grows, the ball appears and drops, and the copy shrinks away. Objects cross the
// delays as weak references, because one may be gone when its timer fires.
constexpr const char* kStarTemplate = "Prefabs/Target";
// The template the levels' portals are made from, so also their copies.
constexpr const char* kPortalTemplate = "Prefabs/Portal";
// Where the star appears beside the portal, and where a chapter's last portal goes.
constexpr float kStarBesidePortal = -2;
constexpr Vec3 kOutOfPlay{100000, 100000, 100000};
constexpr float kBallInDelay = 0.6f;
// Both delays count from the same call, so the star leaves 1.5 s after the ball's animation
// starts.
constexpr float kStarEscapeDelay = 2.1f;
constexpr float kBallDrop = 1.2f;

}  // namespace

void GameController::PlayPortalIntro(GameObject* portal) {
    GameObject* level = GameObject::Find("Level");
    const bool last = ChallengeInfos::Instance()->IsCurrentLevelChapterLast();
    Vec3 at = portal->transform().position();
    if (GameObject* star =
            Templates::Instantiate(kStarTemplate, level ? &level->transform() : nullptr)) {
        // With the portal at x 5 the star appears at x 3, or at x 5 itself in a chapter's last
        // level.
        star->transform().SetPosition(last ? at : Vec3{at.x + kStarBesidePortal, at.y, at.z});
        star->transform().SetRotation(0);
        targetStar = star;
    }
    // The position was copied into `at` beforehand, so the star keeps the portal's old place.
    if (last) portal->transform().SetPosition(kOutOfPlay);

    Ball* ball = Ball::Instance();
    // Without a ball neither timer is set, and the star is not sent off from here.
    if (!ball) return;
    // The full scale is saved before the ball is flattened, since BallInAnim needs it as the value
    // to grow back to.
    Vec3 ballScale = ball->transform().localScale();
    ball->transform().SetLocalScale({0, 0, 1});
    Weak<GameObject> ballObject(ball->gameObject());
    Weak<GameObject> portalObject(portal);
    Weak<GameObject> levelObject(level);
    Invoke(kBallInDelay, [this, ballObject, ballScale, portalObject, levelObject] {
        GameObject* p = portalObject.Get();
        GameObject* l = levelObject.Get();
        BallInAnim(ballObject.Get(), ballScale, p ? p->GetComponent<Portal>() : nullptr,
                   l ? &l->transform() : nullptr);
    });
    Invoke(kStarEscapeDelay,
           [this, portalObject] { StarEscapeAnim(targetStar.Get(), portalObject.Get()); });
}

void GameController::BallInAnim(GameObject* ball, Vec3 ballScale, Portal* portal,
                                Transform* level) {
    if (!ball) return;
    Transform& b = ball->transform();
    Vec3 rest = b.localPosition();
    // A ball resting at local y 0.5 is lifted to 1.7 here and falls back to 0.5 in the drop tween.
    b.SetLocalPosition({rest.x, rest.y + kBallDrop, rest.z});
    // In jump mode the copy lets the ball through.
    GameObject* copy = portal ? Templates::Instantiate(kPortalTemplate, level) : nullptr;
    if (copy) {
        copy->SetName(portal->gameObject()->name() + "(Clone)");
        // This has to follow the lift, so that the copy opens where the ball starts its fall.
        copy->transform().SetPosition(b.position());
        copy->transform().SetLocalScale(portal->transform().localScale());
        if (auto* jumped = copy->GetComponent<Portal>()) jumped->SetJume(true);
    }
    Vec3 copyScale = copy ? copy->transform().localScale() : Vec3{1, 1, 1};
    if (copy) copy->transform().SetLocalScale({0, 0, 1});

    auto sequence = Sequence::Create();
    if (copy) {
        auto grow = Tweens::Scale(copy->transform(), copyScale, 0.3f);
        grow->SetEase(Ease::InExpo).SetLink(copy);
        sequence->Append(grow);
    }
    auto appear = Tweens::Scale(b, ballScale, 0.67f);
    appear->SetEase(Ease::OutExpo).SetLink(ball);
    sequence->Append(appear);
    auto drop = Tweens::LocalMoveY(b, rest.y, 0.67f);
    drop->SetEase(Ease::OutExpo).SetLink(ball);
    // With a copy the ball grows from 0.3 s to 0.97 s, so the drop at 0.5 s begins while it is
    // still growing.
    sequence->Insert(0.5f, drop);
    if (copy) {
        auto shrink = Tweens::Scale(copy->transform(), 0, 0.3f);
        shrink->SetLink(copy);
        sequence->Append(shrink);
        Weak<GameObject> made(copy);
        sequence->AppendCallback([made] {
            if (GameObject* c = made.Get()) c->SetActive(false);
        });
    }
    sequence->SetLink(gameObject());
}

}  // namespace bm
