#include "level/hint/sensitive_zone.h"

#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "framework/timer.h"
#include "level/hint/geo_util.h"
#include "level/quillarc_painter.h"

namespace bm {

void SensitiveZone::SetPath(PathCreator* path, PathPlacer* placer) {
    pathCreator_ = path;
    pathPlacer_ = placer;
    if (!path) return;
    auto samples = path->pathInfo.CalculateEvenlySpacedPoints(kPathSpacing, kPathResolution);
    auto corners = GeoUtil::CalculateBounds(samples);
    // The outline is local: the zone stands at the origin, unturned and unscaled.
    if (auto* polygon = gameObject()->GetComponent<PolygonCollider2D>())
        polygon->SetPath(0, {corners.begin(), corners.end()});
}

void SensitiveZone::RenderPath() {
    PathPlacer* placer = pathPlacer_.Get();
    if (!placer) return;
    if (UserStrategy::IsHintDirectlyUse()) {
        if (QuillarcPainter* painter = QuillarcPainter::Instance()) painter->UseHint(this, true);
        return;
    }
    placer->RenderPath(pathCreator_.Get(), gameObject());
}

void SensitiveZone::DestroySelf() {
    // The zone is on its way out, so the placer owns the wait for the next one.
    if (SensitiveZone* following = next_.Get())
        if (PathPlacer* placer = pathPlacer_.Get()) {
            Weak<SensitiveZone> weak = following;
            Timer::Schedule(
                kNextZoneDelay,
                [weak] {
                    if (SensitiveZone* zone = weak.Get()) zone->RenderPath();
                },
                placer);
        }
    Destroy(gameObject());
}

void SensitiveZone::OnDestroy() {
    pathCreator_.Reset();
    pathPlacer_.Reset();
    next_.Reset();
}

}  // namespace bm
