#pragma once

// The texts of the planet description fade one after the other, each after
// its own delay; a text that has finished drops out of the fade, one per
// pass. The records belong to the description panel.

#include "modifier/appearance.h"

#include <vector>

struct FadeRecord;

class AboutPlanetFade : public Appearance
{
public:
    void update(float dt) override;
    void render() override {}
    // Drops the first record that has finished.
    void apply() override;
    bool isFinished() override { return mRecords.empty(); }
    void start() override {}

    const std::vector<FadeRecord*>& getRecords() const { return mRecords; }

protected:
    // direction > 0 fades in, otherwise out; the rate is alpha per second.
    AboutPlanetFade(const std::vector<FadeRecord*>& records, float rate, int direction);

    std::vector<FadeRecord*> mRecords;
    float mRate;

private:
    void step(FadeRecord& record, float dt) const;
    bool done(const FadeRecord& record) const;

    int mDirection;
};
