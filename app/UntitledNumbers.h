#pragma once

#include <QString>

// "Untitled " followed by the number: the caption of a new numbered document.
QString untitledCaption(int number);

// The untitled counter after a file was loaded into the empty document
// captioned `caption`, given the counter before. The document's number is given
// out again only when it was the last one given out (counter - 1); any other
// number stays used, so no two tabs can ever share a caption.
int untitledCounterAfterLoad(const QString& caption, int counter);
