#pragma once

namespace gcn {
class Widget;
}

// One text of the planet description as the cross-fades see it: its own
// delays and progress, and the widget whose foreground alpha follows. The
// description panel owns the records; the fades only point at them.
struct FadeRecord
{
    float mFadeOutDelay = 0.0f;
    float mFadeInDelay = 0.0f;
    float mTimer = 0.0f;
    float mAlpha = 255.0f;
    gcn::Widget* mWidget = nullptr;
};
