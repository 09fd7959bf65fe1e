#pragma once

#include "entity/abstractentity.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
class TextEntity;

// The banner that names the music track the level starts: a backdrop slides
// in from the left and the title from the right, two glints sweep across,
// and after a while both slide out and the banner stops drawing. The
// entity's visible flag says whether it shows.
class TitleMusic : public AbstractEntity, public Modifiable, public AppearanceListener
{
public:
    TitleMusic();
    ~TitleMusic() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // Starts the banner again from the beginning for the title.
    void show(std::string title);

    void onAction(const std::string& name) override;

    TextEntity* getText() const { return mText.get(); }
    Entity* getBackdrop() const { return mBackdrop.get(); }
    Entity* getGlint1() const { return mGlint1.get(); }
    Entity* getGlint2() const { return mGlint2.get(); }

private:
    std::unique_ptr<Entity> mBackdrop;
    std::unique_ptr<Entity> mGlint1;
    std::unique_ptr<Entity> mGlint2;
    std::unique_ptr<TextEntity> mText;
    // Backdrop, glint 1, glint 2, text: stepped and drawn in this order.
    std::vector<AbstractEntity*> mChildren;
};
