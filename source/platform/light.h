#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// A searchlight: its named animation "light" (the beam, turned by the
// "angleLight" property) flashes for a moment after a random wait, over and
// over. A beam reaches past the lamp, so the lamp stays until the beam has
// left the screen too.
class Light : public AbstractPlatform, public Modifiable
{
public:
    void update(float dt) override;
    void render() override;
    void process() override;
    void updateScreenState() override;
    void onAction(const std::string& name) override;
};
