#pragma once
// The slide of a list page behind a page change: its background, header and scroll view come in
// from the side while the screenshot of the page left slides away; nothing moves without that
// screenshot.

namespace bm {

void SlideInListPage();

}  // namespace bm
