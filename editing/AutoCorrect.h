#pragma once

namespace platform {
class HtmlScheme;
}

// Adds the auto-correct pairs stored in the registry (one string value per
// word below the configuration's "AutoCorrect" key, the value's data being the
// replacement) to the scheme's auto-replace list. A missing key adds nothing.
void loadAutoCorrectList(platform::HtmlScheme& scheme);
