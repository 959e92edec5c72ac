/*
 * Chooses what a gutter click does by scanning the ten bookmark lines for the clicked line and for
 * the first free bookmark.
 */
#include "app/BookmarkWalk.h"

BookmarkToggle toggleBookmarkAt(const std::array<int, 10>& lines, int line)
{
    int free = 0;
    for (int n = 0; n < 10; ++n) {
        if (lines[n] < 0) {
            free = n;
            break;
        }
        if (lines[n] == line)
            return {BookmarkToggle::Clear, n};
    }
    for (int n = 0; n < 10; ++n)
        if (lines[n] == line)
            return {BookmarkToggle::Clear, n};
    return {BookmarkToggle::Set, free};
}
