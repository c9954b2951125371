#pragma once
// What the level list, the limited level list and the chapter list pages do alike: the slide-in
// behind the page change, the launches from a notification, a tap on a level cell and the
// next-chapter button.

#include <functional>

#include "data/level_cell_info.h"

namespace bm {

class ChapterInfo;
class Component;

namespace ListPage {

// The page's first layout, 0.01 s of game time after its start, while the owner lives.
void ScheduleFirstLayout(Component* owner, std::function<void()> layout);

// The page's background, header and scroll view come in from the side while the screenshot of
// the page left slides away; nothing moves without that screenshot.
void SlideIn();

// The chapter a level list shows for the navigator's target level; a target past the last level
// (every level passed) shows the last chapter. Null without chapters.
const ChapterInfo* ChapterOfTarget(int target);

// Answers the first notification launch of the process that nobody answered yet (hint video,
// liked video, stickman), then gives the bundle's daily coins when they are due.
void HandleNotificationLaunch();

// A locked level does nothing; any other starts.
void OpenLevel(const LevelCellInfo& info);

// The next-chapter button of a level list showing the chapter of startLevel with levelCount
// levels; chapter is filled in from startLevel when empty.
void NextChapter(bool isTutorial, const ChapterInfo*& chapter, int startLevel, int levelCount);

}  // namespace ListPage
}  // namespace bm
