/*
 * Fills one leaderboard row from a cell record and passes taps on to a callback. SetElementInfo
 * may be called again on the same row: it stores the record, rewrites the widgets that are set and
 * finishes with the portrait. ShowPortrait looks in the shared image cache, then on disk, and
 * falls back to a default picture. Nothing here downloads a portrait.
 */
#include "platform/leader_board_element.h"

#include <filesystem>

#include "data/image_util.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/reg.h"
#include "platform/community_image_cache.h"
#include "platform/player_star.h"

namespace bm {

void LeaderBoardElement::Fields(FieldReader& f) {
    f("rankText", rankText)("nameText", nameText)("inkText", inkText)("icon", icon);
    f("crownImage", crownImage)("rankImage", rankImage)("playButton", playButton);
    f("playStar", playStar)("item", item)("itemBg", itemBg);
}

// The file name is the decimal hash of the portrait's address, so whoever saves the file must use
// the same hash. An empty result means that no lookup is possible.
std::string LeaderBoardElement::PortraitPath(const std::string& url) {
    // Without the Android side's folder the name alone would be looked up in the working folder.
    if (Reg::Get().imgCachePath.empty()) return {};
    return ImageUtil::GetImageCachePath(
        std::to_string(Community::CommunityDataHelper::PortraitHash(url)));
}

void LeaderBoardElement::SetElementInfo(const LeaderBoardCellInfo& cellInfo) {
    // A copy is kept because the portrait and later taps read it after the caller's record may be
    // gone.
    info = cellInfo;
    if (rankText) rankText->text = std::to_string(info.Rank);
    if (nameText) nameText->text = info.Name;
    if (inkText) inkText->text = std::to_string(info.LikeCount);
    // Set both ways, since a reused row may still show the crown from an earlier first place.
    if (crownImage) crownImage->gameObject()->SetActive(info.Rank == 1);
    if (rankImage) {
        // Drops a texture left from an earlier fill, so the path set next names the only picture.
        rankImage->texture = nullptr;
        // Medals for the first three; a plain badge under the number of any later place.
        rankImage->texturePath = info.Rank == 1   ? "Images/ic_num_1"
                                 : info.Rank == 2 ? "Images/ic_num_2"
                                 : info.Rank == 3 ? "Images/ic_num_3"
                                                  : "Images/ic_num_other";
        rankImage->gameObject()->SetActive(true);
    }
    // A row filled again keeps one handler per button.
    for (const Weak<Button>* button : {&playButton, &itemBg}) {
        if (!*button) continue;
        (*button)->onClick.RemoveListener(this, &LeaderBoardElement::OnItemClicked);
        (*button)->onClick.AddListener(this, &LeaderBoardElement::OnItemClicked);
    }
    if (item) {
        float height = item->size().y;
        // Rank counts from 1 and rows run downwards: first place sits at 0, third place two steps
        // lower, a step being the row height plus the gap. With a height of 100, rank 3 lies at
        // -(100 + kRowGap) * 2.
        item->SetAnchoredPosition({0, -(height + kRowGap) * static_cast<float>(info.Rank - 1)});
    }
    if (playStar) playStar->SetStarCount(info.StarCount);
    ShowPortrait();
}

void LeaderBoardElement::ShowPortrait() {
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    std::string path = PortraitPath(info.ImgUrl);
    Community::ImageCache& cache = Community::ImageCache::Instance();
    // An empty path skips both the cache and the disk and leads straight to the default portrait.
    std::shared_ptr<Texture> texture = path.empty() ? nullptr : cache.GetCachedImage(path);
    if (!texture && !path.empty()) {
        if (auto image = ImageUtil::LoadImageFromFile(path)) {
            texture = Texture::FromImage(*image);
            // Rows with the same portrait, and later fills, then share this texture without
            // decoding the file again.
            cache.CacheImage(path, texture);
        }
    }
    // Assigned even when null, so a reused row does not keep the previous player's face.
    icon->texture = texture;
    // Not cached: a portrait that arrives later shows the next time a row is filled.
    icon->texturePath = texture ? "" : "Images/ic_default_portrait";
}

void LeaderBoardElement::OnItemClicked() {
    // Passes the record of the latest fill; without a callback a tap does nothing.
    if (clickCallback) clickCallback(info);
}

}  // namespace bm
