#pragma once

#include "entity/entity.h"

#include <string>

class MyFont;

// An entity that also draws a line of text centred on its position.
class TextEntity : public Entity
{
public:
    using Entity::Entity;

    void render() override;
    void setText(std::string text) { mText = std::move(text); }
    const std::string& getText() const { return mText; }

    // Not owned; needed only while the text is not empty.
    MyFont* mFont = nullptr;

protected:
    std::string mText;
};
