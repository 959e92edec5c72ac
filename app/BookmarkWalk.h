#pragma once

#include <array>

// What a click in the gutter on a line does to the ten bookmarks.
struct BookmarkToggle {
    enum Action { Clear, Set } action;
    int bookmark;
};

// lines[n] is the line of bookmark n, or -1 when it is not set. Walks the
// bookmarks in order: one on the clicked line found before a free one is
// cleared; otherwise one on the line anywhere is cleared, else the first free
// bookmark (0 when all are set, which moves it) is set on the line.
BookmarkToggle toggleBookmarkAt(const std::array<int, 10>& lines, int line);
