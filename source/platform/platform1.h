#pragma once

#include "platform/abstractplatform.h"

#include <cstddef>

// An installation with a shielded "gun" that loses its shield by script, a
// hidden "border-gun" that appears by script, and explosion zones that wait
// for its two "red1" and "red2" parts rather than for every head part.
class Platform1 : public AbstractPlatform
{
public:
    void update(float dt) override;
    bool isUserProtected() override;
    // "init": shields "gun"; "turn-off-shield": every non-head part loses
    // its shield with a shield-break effect; "turn-off-engine": the first
    // named animation stops on its frame; "explode-gun": shows
    // "border-gun". Events without their part or animation do nothing.
    void onAction(const std::string& name) override;

private:
    // Whether "red1" or "red2" is still there, looked up again only after a
    // part has left.
    bool redPartsLeft();

    bool mRedPartsLeft = false;
    // The part-removal count the answer was taken at; none yet.
    std::size_t mRedCheckedAt = static_cast<std::size_t>(-1);
};
