#pragma once

class QBoxLayout;
class QWidget;

namespace platform {
class WebView;
}

// The web view a preview window shows its page in, added to the layout as
// its stretching part. When the engine cannot start, a label saying why
// stands there instead and the result is null.
platform::WebView* addPreviewView(QWidget* window, QBoxLayout* layout);
